#include "battle/weapons/BulletDroneS.h"

ENGINE_REGISTER_COMPONENT(BulletDroneS)
