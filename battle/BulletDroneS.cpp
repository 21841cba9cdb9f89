/*
 * Registers BulletDroneS with the engine's components; its code here ends there.
 */
#include "battle/BulletDroneS.h"

ENGINE_REGISTER_COMPONENT(BulletDroneS)
