// The detail window of one owned copy: picture, name, description, rank, level out of its
// maximum, its attack or health, the books and gold the next level needs and the grade skills of
// its definition, with equip, unequip, upgrade (or the shop redirect when gold or books are
// short), merge (as the merge screen's main copy) and sell. Each change refreshes the inventory
// list and the equipment badge. Its tweens and routines end with it.
#pragma once

#include <functional>
#include <string>

#include "equipment/screens/DefinitionRef.h"
#include "equipment/screens/GradeSkillsContent.h"
#include "equipment/screens/SellItemUI.h"
#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class EquipmentInfoPopup : public PopupUI<EquipmentInfoPopup> {
 public:
  static constexpr const char* plus = "+ ";
  static constexpr int kTutorialLift = 4;
  static constexpr int kTutorialRest = 2;

  DefinitionRef equipmentItem;
  int equipmentItemIndex = -1;
  engine::Ref<engine::Image> imgCurrentItemRank;
  engine::Ref<engine::Image> imgCurrentItemIcon;
  engine::Ref<engine::Image> imgStatsChange;
  std::string atkIcon, hpIcon;
  engine::Ref<engine::Text> txtCurrentItemLevel;
  engine::Ref<engine::Text> txtCurrentItemName;
  engine::Ref<engine::Text> txtCurrentItemDescription;
  engine::Ref<engine::Text> txtStatsValue;
  int currentStatValue = 0;
  engine::Ref<engine::Button> btnEquip, btnUnEquip, btnUpgrade, btnMerge;
  engine::Ref<engine::Text> txtCoinUpgradeValue;
  engine::Ref<engine::Button> btnSell;
  engine::Ref<SellItemUI> sellItemUI;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Image> imgBookDesign;
  engine::Ref<engine::Text> txtBookValue;
  engine::Ref<GradeSkillsContent> gradeContent;
  engine::Ref<engine::GameObject> handAnimTutor;
  engine::Ref<engine::Canvas> canvasEquip;
  engine::Ref<engine::GameObject> handAnimTutorUpgrade;
  engine::Ref<engine::Canvas> canvasUpgrade;
  // Says why an action is missing: the level cap of the rank, a worn copy that cannot be sold.
  engine::Ref<engine::Text> txtHint;
  engine::Ref<engine::Text> txtRank;
  bool isIteratingUpgrade = false;  // not read
  std::function<void(bool)> calback;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  void Setup(IEquipment& _item, int _index, std::function<void(bool)> _cal);
  void Setup(bool _currentlyActive);
  void EquipItem();
  void UnEquip();
  void Upgrade();
  void ShowSellItemPopup();
  void OnButtonMergeClicked();
  void OnButtonCloseClicked();
  void UpdateEquipmentPanel();
  void SetEquipmentLevel();
  void TweeningUpgrade();

  static void Describe(engine::Fields<EquipmentInfoPopup>& f);

 private:
  engine::Routine SetStatValue(bool _currentlyActive);
  bool InFirstTutorial() const;
  void SetTutorialOrders(int equipOrder, int upgradeOrder);
  // Refilters the inventory list the way the tab shows it now (the filter cycle's choice while
  // it is on, else everything).
  void RefilterInventory();
  void StopOwnTweens();
  engine::RoutineHandle statRoutine_;
};
