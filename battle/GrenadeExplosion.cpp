/*
 * Makes GrenadeExplosion available to the engine as a registered component.
 */
#include "battle/GrenadeExplosion.h"

ENGINE_REGISTER_COMPONENT(GrenadeExplosion)
