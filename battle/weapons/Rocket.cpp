#include "battle/weapons/Rocket.h"

ENGINE_REGISTER_COMPONENT(Rocket)
