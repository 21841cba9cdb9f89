#include "battle/weapons/Molotov.h"

ENGINE_REGISTER_COMPONENT(Molotov)
