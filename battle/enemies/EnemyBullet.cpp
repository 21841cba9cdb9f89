#include "battle/enemies/EnemyBullet.h"

ENGINE_REGISTER_COMPONENT(EnemyBullet)
