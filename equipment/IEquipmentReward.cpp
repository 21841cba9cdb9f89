/*
 * Registers the reward line component with the engine by its type.
 */
#include "equipment/IEquipmentReward.h"

ENGINE_REGISTER_COMPONENT(IEquipmentReward)
