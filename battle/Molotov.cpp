/*
 * Registers Molotov among the engine's components and holds no other code.
 */
#include "battle/Molotov.h"

ENGINE_REGISTER_COMPONENT(Molotov)
