// The window that describes an equipment item the heroine has just picked up inside a level: its
// picture, rank, stat bonus and grade lines. The pickup has already handed her the item and
// stopped time; Equip lets the run go on, and a picked gun becomes the gun shown as her base
// attack skill.
#pragma once

#include <string>
#include <vector>

#include "equipment/IEquipment.h"
#include "equipment/screens/InfomationItemUI.h"
#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class InfoInfinityPopup : public PopupUI<InfoInfinityPopup> {
 public:
  engine::Ref<engine::Button> btEquip;
  engine::Ref<engine::Text> txtName, txtDescript, txtValue;
  engine::Ref<engine::Image> previewItem, rankImage;
  engine::Ref<engine::GameObject> atkBox, hpBox;
  // Row k describes grade k; row 0 is the layout's own.
  std::vector<engine::Ref<InfomationItemUI>> listUI;
  // Rank badge sprite per row.
  std::vector<std::string> ranks;
  int typeGun = -1;
  IEquipment _item;
  int _statsValue = 0;

  static void Describe(engine::Fields<InfoInfinityPopup>& f);

  // Opens the popup by name and fills it for the picked item; false when no popup could open
  // here (the caller then gives the run its time back itself).
  static bool ShowPicked(int type, int id, int rank);

  void OnCreated() override;
  // type: the equipment kind (gun 0 .. shoe 5); id: the definition within the kind; rank from 0.
  void CheckItem(int type, int id, int rank);
  void SetupUI(const IEquipment& item, int rank);
  void Equip();

  bool HasEquipped() const { return equipped_; }

 private:
  bool equipped_ = false;
};
