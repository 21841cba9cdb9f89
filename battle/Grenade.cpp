/*
 * Registers the Grenade component with the engine and nothing more.
 */
#include "battle/Grenade.h"

ENGINE_REGISTER_COMPONENT(Grenade)
