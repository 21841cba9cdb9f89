/*
 * Registers the rating panel as a component; its fields are described in the header.
 */
#include "home/settings/RateUsPopup.h"

ENGINE_REGISTER_COMPONENT(RateUsPopup)
