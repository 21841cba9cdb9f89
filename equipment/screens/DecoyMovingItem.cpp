/*
 * Registers the flying item's component; its look comes from the base class.
 */
#include "equipment/screens/DecoyMovingItem.h"

ENGINE_REGISTER_COMPONENT(DecoyMovingItem)
