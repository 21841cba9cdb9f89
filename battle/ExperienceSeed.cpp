/*
 * Registers ExperienceSeed as a component, with no behaviour defined here.
 */
#include "battle/ExperienceSeed.h"

ENGINE_REGISTER_COMPONENT(ExperienceSeed)
