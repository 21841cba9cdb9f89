/*
 * Registers EnemiesManager as an engine component; the class itself is written wholly in its
 * header.
 */
#include "battle/enemies/EnemiesManager.h"

ENGINE_REGISTER_COMPONENT(EnemiesManager)
