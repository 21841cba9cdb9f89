/*
 * Registers LightningExplosion with the engine; no methods are defined here.
 */
#include "battle/LightningExplosion.h"

ENGINE_REGISTER_COMPONENT(LightningExplosion)
