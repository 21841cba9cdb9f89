// The equipment tab of the home hub: what the inventory list shows (all, one kind, a sorted
// cycle, books only), whether the merge screen covers it, the weapon models on the heroine's
// preview, and the one entry that opens a copy's information popup.
#pragma once

#include <string>
#include <vector>

#include "equipment/screens/DefinitionRef.h"
#include "equipment/screens/EquipmentRowData.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"

class EquipmentPopup;
class MergeItemPopup;
class PlayerCostume;

class EquipmentPanel : public Tesk_Singleton<EquipmentPanel> {
 public:
  static constexpr const char* storage = "Storage";
  static constexpr const char* level = "Level";
  static constexpr const char* rank = "Rank";
  static constexpr const char* weapon = "Weapon";

  bool isInSelectingEquipFilter = false;
  bool isInMergeState = false;
  bool isInFilter = false;
  InventorySortFilter filter = InventorySortFilter::Default;
  // The header view the list handed out last; none until the header was first shown.
  engine::Ref<EquipmentPopup> equipmentPopup;
  engine::Ref<MergeItemPopup> mergePopup;
  std::string btnActive, btnDeactive;  // pressed and unpressed button sprites
  int idClicked = 0;
  // One weapon model per gun definition, on each character's preview.
  std::vector<engine::Ref<engine::GameObject>> listWeapon;
  std::vector<engine::Ref<engine::GameObject>> girlListWeapon;
  // The heroine's dressed preview shown in the header's model view.
  engine::Ref<PlayerCostume> playerCostume;

  void OnCreated() override;
  void OnActivated() override;

  void ShowEquipmentInfo(IEquipment& item, int index);
  void ShowOnlyTypeOfEquip(IEquipment_TYPE type);
  void RefreshEquipmentContent();
  void RefreshMergeContent();
  void SetUpEquipmentSlot(const IEquipment* equipment);
  // `itemPos` is the tapped cell's centre on the screen, where the flying copy starts.
  void UpdateAfterAddItemToMerge(IEquipment& item, int index, engine::Vec2 itemPos);
  void UpdateAfterRemoveItemOnMerge(IEquipment& item, int index) {}
  void SetAnimIdle() {}
  void OnChangeWeapon(int id);
  void ActiveWeapon(int id, bool isDeactive);
  void SetWeapon(const std::vector<engine::Ref<engine::GameObject>>& list, int id, bool isDeactive);
  PlayerCostume* GetPlayerCostume() const { return playerCostume.Get(); }

  static void Describe(engine::Fields<EquipmentPanel>& f);

 private:
  void CheckAllAtRankB() const;
};
