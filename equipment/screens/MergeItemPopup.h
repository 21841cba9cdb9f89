// The merge screen of the equipment tab: the player picks a main copy and two further copies of
// the same definition and rank from the candidate list (each flies into its slot), sees what the
// next rank gains, and merges: the main copy rises one rank keeping its level, the two others are
// used up. Emptying the screen (closing, the filter, removing the main copy) also cancels a copy
// still in flight.
#pragma once

#include <sstream>
#include <string>

#include "equipment/screens/DecoyMovingItem.h"
#include "equipment/screens/DefinitionRef.h"
#include "equipment/screens/ItemSlotUI.h"
#include "framework/Tesk_Singleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class MergeFilter;

class MergeItemPopup : public Tesk_Singleton<MergeItemPopup> {
 public:
  static constexpr float kFlightTime = 0.3f;
  static constexpr const char* cantUseEquippedItemForMerging = "Cant not use Equipped Item for Merging";
  static constexpr const char* notSameRank = "Equipment's not at the same rank";

  bool isProcessing = false;
  bool isMerging = false;
  bool readyToMerge = false;
  engine::Ref<DecoyMovingItem> decoyMovingItem;
  engine::Ref<ItemSlotUI> mainItemUI, subItemUI, subItemUI2, resultItemUI;
  engine::Ref<engine::Text> txtItemName;
  engine::Ref<engine::Text> txtDescription;
  engine::Ref<engine::Button> btnMerge, closeBtn;
  engine::Ref<MergeFilter> mergeFilter;
  DefinitionRef mainItem, subItem, subItem2, resultItem;
  int mainIndex = -1, subIndex = -1, subIndex2 = -1, resultIndex = -1;
  std::string gradeSkill, core, textD;

  void OnCreated() override;
  // The panel starts hidden: the equipment tab makes it the instance and binds its buttons.
  void Init();
  void Show();
  void AddMainItemImmediately(IEquipment& item, int index);
  // Puts the copy into the next free slot, flying from `startPosition` (screen pixels); false
  // (and an explanation where one applies) when it cannot join.
  bool SetupItem(IEquipment& item, int index, engine::Vec2 startPosition);
  void RemoveItem(const IEquipment& item, int index);
  void ResetPopup();
  void ActiveMergeButton(bool on);
  void OnButtonMergeClicked();
  void OnCloseButtonClicked();
  void ShowNotificationError(const std::string& text);
  void CheckFailureMergeCondition(const IEquipment& item, int index);
  void SetupItemResult();
  void SetupDescription();
  // Empties the grade, stat and full description texts before they are built again.
  void ClearStringBuilders();
  // A copy is in flight to its slot.
  bool IsFlying() const;

  static void Describe(engine::Fields<MergeItemPopup>& f);

 private:
  enum class Target { Main, Sub, Sub2 };
  void SetDecoyItem(const IEquipment& item, int index, engine::Vec2 startPosition);
  void MoveFxWithDecoyItem(ItemSlotUI* slot, Target target);
  void Arrive(Target target);
  void ClearSlot(const engine::Ref<ItemSlotUI>& slot);
  void CancelFlight();
  bool bound_ = false;
  int flightSerial_ = 0;
};
