/*
 * Registers Rocket with the engine as a component and nothing else.
 */
#include "battle/Rocket.h"

ENGINE_REGISTER_COMPONENT(Rocket)
