#include "battle/weapons/LightningExplosion.h"

ENGINE_REGISTER_COMPONENT(LightningExplosion)
