// The heroine's pickups of a run: each replaces the equipped item of its kind for the rest of
// the run (its stat and grades, for a gun the gun itself, for the wearable kinds the look). The
// run's totals live in her record, rebuilt from them with her raises kept; the stored totals
// that the equipment screens show are left as they are.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "battle/pickups/EquipmentPicked.h"
#include "equipment/IGrade.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class PlayerItemPicker : public engine::Component {
 public:
  std::vector<EquipmentPicked> listEquipmentPicked;

  void OnCreated() override;
  void OnDestroyed() override;

  void PickItem(EquipmentPicked e);
  float TotalAttackNewIngamePickupItem() const;
  float TotalHPNewIngamePickupItem() const;
  int GetHpSkillArmorPickItemAdded() const;
  // Brings the heroine's record to the run's totals: the pickup neither heals nor wounds.
  void SetupPlayer();
  float GetIdentifiedAttackSkillValue(Grade_Attack_Type gradeType, IEquipment_TYPE kind, int id, int rank) const;
  float GetIdentifiedHpSkillValuePickItem(Grade_Def_Type gradeType, IEquipment_TYPE kind, int id, int rank) const;
  // Each pair (definition, rank) of armor, belt and shoe.
  float GetHpSkillPlayerSpeedPercent(std::pair<int, int> armor, std::pair<int, int> belt, std::pair<int, int> shoe) const;

  static void Describe(engine::Fields<PlayerItemPicker>&) {}

 private:
  struct Slot {
    int stat = 0;
    float grades = 0;
    int id = -1, rank = -1;
  };
  // What counts for a kind: the equipped copy, replaced by the last pickup of the kind.
  Slot SlotOf(IEquipment_TYPE kind) const;
  float SpeedPercent() const;
};
