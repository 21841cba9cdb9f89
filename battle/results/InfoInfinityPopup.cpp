/*
 * Opens the pickup window, fills it from an equipment definition and lets the run continue.
 * ShowPicked opens the popup by name and calls CheckItem, which checks the kind and looks up the
 * definition before SetupUI draws it. The kind and the item are kept in fields because Equip reads
 * them when the button is tapped.
 */
#include "battle/results/InfoInfinityPopup.h"

#include "battle/skills/SkillSelctionManager.h"
#include "equipment/EquipmentManager.h"
#include "equipment/screens/ItemLook.h"
#include "framework/POPUP_NAME.h"
#include "framework/UIHelper.h"
#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(InfoInfinityPopup)

void InfoInfinityPopup::Describe(engine::Fields<InfoInfinityPopup>& f) {
  PopupUI::Describe(f);
  f("btEquip", &InfoInfinityPopup::btEquip)("txtName", &InfoInfinityPopup::txtName)(
      "txtDescript", &InfoInfinityPopup::txtDescript)("txtValue", &InfoInfinityPopup::txtValue)(
      "previewItem", &InfoInfinityPopup::previewItem)("rankImage", &InfoInfinityPopup::rankImage)(
      "atkBox", &InfoInfinityPopup::atkBox)("hpBox", &InfoInfinityPopup::hpBox)("listUI", &InfoInfinityPopup::listUI)(
      "ranks", &InfoInfinityPopup::ranks)("typeGun", &InfoInfinityPopup::typeGun);
}

bool InfoInfinityPopup::ShowPicked(int type, int id, int rank) {
  engine::GameObject* go = UIHelper::ShowPopUp(POPUP_NAME::InfinityItemInfoPopup);
  InfoInfinityPopup* popup = go ? go->GetComponent<InfoInfinityPopup>() : nullptr;
  if (!popup || popup->IsStripped()) return false;
  popup->CheckItem(type, id, rank);
  // True means the window is open, even if CheckItem found no definition and left it unfilled;
  // Equip still restores time.
  return true;
}

void InfoInfinityPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (btEquip) btEquip->onClick.Connect(this, [this] { Equip(); });
}

void InfoInfinityPopup::CheckItem(int type, int id, int rank) {
  typeGun = type;
  // Both ends are inclusive: with SHOE at 5, kinds 0 to 5 pass, while -1 and 6 are logged and
  // dropped before the cast.
  if (type < 0 || type > static_cast<int>(IEquipment_TYPE::SHOE)) {
    engine::Log::Warning("InfoInfinityPopup: no equipment kind " + std::to_string(type));
    return;
  }
  const IEquipment* item = EquipmentManager::Instance()->GetItemType(static_cast<IEquipment_TYPE>(type), id);
  if (!item) {
    engine::Log::Warning("InfoInfinityPopup: no definition " + std::to_string(id) + " of kind " + std::to_string(type));
    return;
  }
  SetupUI(*item, rank);
}

void InfoInfinityPopup::SetupUI(const IEquipment& item, int rank) {
  // Kept as a copy, so Equip does not depend on the pointer from the lookup.
  _item = item;
  const bool attack = item.stats_type() == EQUIPMENT_STATS::ATK;
  if (atkBox) atkBox->SetActive(attack);
  if (hpBox) hpBox->SetActive(!attack);
  ItemLook::SetRankBackground(rankImage.Get(), rank);
  // The level is fixed at 1, so for a given item only the rank changes the bonus.
  _statsValue = item.GetStatsWithRankAndLevel(rank, 1);
  if (txtValue) txtValue->SetText("+" + std::to_string(_statsValue));
  ItemLook::SetIcon(previewItem.Get(), item, rank);
  if (txtName) txtName->SetText(item.itemName);
  if (txtDescript) txtDescript->SetText(item.Description);
  InfomationItemUI::SetupRows(listUI, ranks, item, _statsValue, rank);
}

void InfoInfinityPopup::Equip() {
  // The pickup stopped time once; a second tap during the close must not act again.
  if (equipped_) return;
  equipped_ = true;
  Close();
  // Runs for every kind, ahead of the gun-only step, so the run also resumes after a shoe is
  // picked up.
  engine::Time::SetTimeScale(1);
  // The skill panel names the gun that was picked up, not a fixed one.
  if (typeGun == static_cast<int>(IEquipment_TYPE::GUN) && SkillSelctionManager::HasInstance())
    SkillSelctionManager::Instance()->ShowUIGunBePicked(_item.id);
}
