#include "battle/weapons/ExplosiveMine.h"

ENGINE_REGISTER_COMPONENT(ExplosiveMine)
