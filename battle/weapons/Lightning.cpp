#include "battle/weapons/Lightning.h"

ENGINE_REGISTER_COMPONENT(Lightning)
