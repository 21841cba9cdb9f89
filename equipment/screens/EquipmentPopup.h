// The tall header row of the equipment tab's list: the two characters with the selected one's
// special ability, the six equipped slots around the heroine's preview, the attack and health
// totals that count up to their new values, the list's four buttons and the merge badge. The list
// binds it on every reload, which is how each equip, upgrade, sale or merge shows up here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "equipment/screens/ChangeCharacterIcon.h"
#include "equipment/screens/EquipmentEnhancedCellRowViewBase.h"
#include "equipment/screens/ItemSlotUI.h"
#include "platform/engine/Signal.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class EquipmentPopup : public EquipmentEnhancedCellRowViewBase {
 public:
  static constexpr float kCountUpTime = 0.75f;

  std::vector<engine::Ref<ChangeCharacterIcon>> characterIcons;  // by CharacterID
  engine::Ref<engine::Text> characterInfo;
  engine::Ref<ItemSlotUI> HelmetSlot, GloveSlot, BeltSlot, GunSlot, ArmorSlot, ShoeSlot;
  engine::Ref<engine::Text> playerAtk, playerHp;
  engine::Ref<engine::Text> filterText;
  engine::Ref<engine::Button> btnAll, btnFilter, btnBook, btnMerge;
  engine::Ref<engine::Image> filterIcon;
  std::string filterActive, filterDeactive;
  engine::Ref<engine::GameObject> mergeNoti;
  int weaponEquip = -1;
  // The equipped gun's definition index, or -1; the equipment tab shows the matching weapon
  // model. Its one listener belongs to the tab and ends with it.
  inline static engine::Signal<int> OnEquipWeapon;
  // Where the heroine's preview is shown inside the header.
  engine::Ref<engine::GameObject> modelView;

  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void LateTick() override;

  void SetData(std::shared_ptr<EquipmentRowDataBase> _data, int _dataIndex) override;
  void SetUpCharacterIcons();
  void UpdatePlayerStats();
  void SetupEquipmentSlot(const IEquipment* _equipment);
  void SetupEquipedItemSlot(std::vector<IEquipment>& _listItems, ItemSlotUI* _itemSlotUI);
  void TurnOffAllSmallPopupsInCharacterIcon();
  engine::Routine IAnimChangeNumber(engine::Ref<engine::Text> textNumber, int startValue, int endValue, float time,
                                    std::function<void()> callback);

  // The looks of the four buttons and the filter label for the tab's filter.
  void SetFilterButtons(InventorySortFilter filter);
  void OnBtnAllClicked();
  void OnBtnFilterClicked();
  void OnBtnBookClicked();
  void OnBtnMergeClicked();

  static void Describe(engine::Fields<EquipmentPopup>& f);

 private:
  void PlaceModel(bool shown);
  bool statsPending_ = false;
};
