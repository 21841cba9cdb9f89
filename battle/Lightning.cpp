/*
 * Registers Lightning as an engine component, adding no logic here.
 */
#include "battle/Lightning.h"

ENGINE_REGISTER_COMPONENT(Lightning)
