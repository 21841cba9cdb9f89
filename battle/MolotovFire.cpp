/*
 * Makes MolotovFire a registered engine component, with nothing else defined.
 */
#include "battle/MolotovFire.h"

ENGINE_REGISTER_COMPONENT(MolotovFire)
