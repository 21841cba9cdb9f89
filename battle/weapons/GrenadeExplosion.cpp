#include "battle/weapons/GrenadeExplosion.h"

ENGINE_REGISTER_COMPONENT(GrenadeExplosion)
