/*
 * Records which copy of a kind is worn as a pair of definition id and copy index, which the
 * methods here compare, set and clear together.
 */
#include "equipment/EquipUtilities.h"

#include "equipment/EquipAnalytics.h"
#include "equipment/IEquipment.h"
#include "equipment/LOG_EQUIP.h"
#include "platform/engine/Log.h"

bool EquipUtilities::IsEquiped(const IEquipment& mainItem, int index) {
  // Both parts must match: another definition of the same kind may have a copy at the same index.
  return mainItem.id == mainItem.EquipID() && index == mainItem.EquipIndex();
}

bool EquipUtilities::EquipItem(IEquipment& mainItem, int _index) {
  // Checked first because items[_index] is read below for the log.
  if (!mainItem.HasCopy(_index)) {
    engine::Log::Warning("EquipUtilities: " + mainItem._itemString + " has no copy " + std::to_string(_index) + " to wear");
    return false;
  }
  mainItem.SetEquipID(mainItem.id);
  mainItem.SetEquipIndex(_index);
  EquipAnalytics::LogChange(LOG_EQUIP::EquipItem, LOG_EQUIP::EquipItemParam, mainItem.items[_index], LOG_EQUIP::EquipItemLevel,
                            LOG_EQUIP::EquipItemLevelParam);
  return true;
}

void EquipUtilities::UnEquipItem(IEquipment& mainItem) {
  mainItem.SetEquipID(0);
  mainItem.SetEquipIndex(-1);
}
