#include "battle/heroine/ExperienceSeed.h"

ENGINE_REGISTER_COMPONENT(ExperienceSeed)
