/*
 * Fills one slot of a talent row from its ability and the player's stored place. SetUp hands the
 * data to the slot's upgrade panel, then compares the slot with the stored place: an upgraded slot
 * loses its badge and may move the row's fill bar, while any other slot gets its badge checked.
 * The looks come from the live TalentPanel, and a tap only opens the upgrade panel, which does the
 * buying.
 */
#include "equipment/talents/TalentSlotUI.h"

#include "equipment/talents/TalentEvoScrollerCellView.h"
#include "equipment/talents/TalentPanel.h"
#include "equipment/talents/UpgradeTalentUI.h"
#include "home/HomeUi.h"
#include "platform/engine/GameObject.h"

ENGINE_REGISTER_COMPONENT(TalentSlotUI)

void TalentSlotUI::Describe(engine::Fields<TalentSlotUI>& f) {
  f("iconNoti", &TalentSlotUI::iconNoti)("btnOpenUpgrade", &TalentSlotUI::btnOpenUpgrade)(
      "upgradeTalentUI", &TalentSlotUI::upgradeTalentUI)("imgUpgradeAbilities", &TalentSlotUI::imgUpgradeAbilities)(
      "txtKind", &TalentSlotUI::txtKind)("txtGain", &TalentSlotUI::txtGain)(
      "talentEvoScrollerCellView", &TalentSlotUI::talentEvoScrollerCellView);
}


void TalentSlotUI::OnCreated() {
  if (engine::Button* b = btnOpenUpgrade.Get()) b->onClick.Connect(this, [this] { OnUpgradeButtonClick(); });
}

void TalentSlotUI::SetUp(int levelIndex, int rankIndex, const AbilitiesPlayerModel& ability, int videosRequired) {
  abilities_ = ability;
  currentRank = rankIndex;
  indexLevel = levelIndex;
  // The panel comes first because CheckUpgradeNoti below asks it about the price and level it was
  // given here.
  if (UpgradeTalentUI* panel = upgradeTalentUI.Get()) panel->SetUp(ability, Identity(), videosRequired);

  const TalentSlot stored = TalentTrack::Stored();
  const bool upgraded = TalentTrack::IsUpgraded(Identity(), stored);
  SetAbilityVisual(upgraded);
  if (!upgraded) {
    CheckUpgradeNoti();
    return;
  }
  home_ui::Show(iconNoti, false);
  TalentEvoScrollerCellView* row = talentEvoScrollerCellView.Get();
  if (!row) return;
  // The first slot of the next row being upgraded means this row is complete, so its bar is full.
  // For indexLevel 0 the slot asked about is (2, 1).
  if (TalentTrack::IsUpgraded({indexLevel + 2, 1}, stored)) {
    row->SetFillBarNotUpgrade(TalentTrack::kSlotsPerLevel);
    return;
  }
  // The row's slots share valueMax, so the bar follows the highest upgraded index and a lower slot
  // set up later cannot pull it back.
  if (currentRank >= row->valueMax) {
    row->valueMax = currentRank;
    row->SetFillBarNotUpgrade(currentRank);
  }
}

// The slot itself checks that it is next in order; the panel adds the player level and the gold.
// Without a panel there is no badge.
void TalentSlotUI::CheckUpgradeNoti() {
  UpgradeTalentUI* panel = upgradeTalentUI.Get();
  const bool next = TalentTrack::IsNext(Identity(), TalentTrack::Stored(), TalentTrack::RowCount());
  home_ui::Show(iconNoti, next && panel && panel->IsCheckNotiUpgrade());
}

void TalentSlotUI::OnUpgradeButtonClick() {
  home_ui::Click();
  if (UpgradeTalentUI* panel = upgradeTalentUI.Get()) panel->Show();
}

void TalentSlotUI::SetAbilityVisual(bool upgraded) {
  using Kind = UpgradeTalentUI::AbilityType;
  const AbilitiesPlayerModel& a = abilities_;
  // An ability with neither gain leaves the texts and the icon as they were.
  if (a.Atk <= 0 && a.HP <= 0) return;
  Kind kind = a.Atk > 0 ? Kind::Atk : Kind::Hp;
  // Only the first slot of every fifth level counts as a power-up, and only with both gains:
  // indexLevel 4 is level 5. Elsewhere a slot with both gains is shown as ATK.
  if (a.Atk > 0 && a.HP > 0 && currentRank == 0 && (indexLevel + 1) % 5 == 0) kind = Kind::PowerUp;

  if (engine::Text* t = txtKind.Get()) t->SetText(kind == Kind::Atk ? "ATK" : kind == Kind::Hp ? "HP" : "POWER");
  if (engine::Text* t = txtGain.Get()) {
    std::string gain;
    if (a.Atk > 0) gain = "+" + std::to_string(a.Atk) + " ATK";
    // Gains of 5 and 20 read "+5 ATK  +20 HP"; with HP alone the text is "+20 HP".
    if (a.HP > 0) gain += (gain.empty() ? "+" : "  +") + std::to_string(a.HP) + " HP";
    t->SetText(gain);
  }
  engine::Image* icon = imgUpgradeAbilities.Get();
  TalentPanel* look = TalentPanel::Instance();
  if (!icon || !look) return;
  if (!upgraded) {
    icon->sprite = kind == Kind::Atk ? look->objSymbolATKIconClose : kind == Kind::Hp ? look->objSymbolHPIconClose : look->threshholdEvoIconClose;
    icon->color = look->iconCloseColor;
    return;
  }
  icon->sprite = kind == Kind::Atk ? look->objSymbolATKIconOpen : kind == Kind::Hp ? look->objSymbolHPIconOpen : look->threshholdEvoIconOpen;
  icon->color = kind == Kind::Atk ? look->atkIconOpenColor : kind == Kind::Hp ? look->hpIconOpenColor : look->threshholdIconOpenColor;
}
