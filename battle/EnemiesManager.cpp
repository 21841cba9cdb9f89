/*
 * Registers EnemiesManager as an engine component and defines nothing else here.
 */
#include "battle/EnemiesManager.h"

ENGINE_REGISTER_COMPONENT(EnemiesManager)
