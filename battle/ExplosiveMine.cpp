/*
 * Enters ExplosiveMine among the engine's components and does nothing more.
 */
#include "battle/ExplosiveMine.h"

ENGINE_REGISTER_COMPONENT(ExplosiveMine)
