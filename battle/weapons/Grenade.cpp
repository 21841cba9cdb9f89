#include "battle/weapons/Grenade.h"

ENGINE_REGISTER_COMPONENT(Grenade)
