/*
 * Makes EnemyBullet known to the engine as a component.
 */
#include "battle/EnemyBullet.h"

ENGINE_REGISTER_COMPONENT(EnemyBullet)
