#include "battle/weapons/MolotovFire.h"

ENGINE_REGISTER_COMPONENT(MolotovFire)
