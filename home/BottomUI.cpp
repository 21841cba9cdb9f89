/*
 * Keeps one button of the bar selected and runs what goes with a change of tab. OnCreated numbers
 * the buttons, hooks them to SwitchTab and selects home; from then on a tap or a call goes through
 * SwitchTab, which updates the notifications and the top bar before OnButtonClicked moves the
 * selection. _currentButton is the state that CurrentTab and the repeat check rely on.
 */
#include "home/BottomUI.h"

#include <algorithm>
#include <cctype>

#include "data/LevelsConfig.h"
#include "data/UserData.h"
#include "data/DataManager.h"
#include "home/HomeLinks.h"
#include "home/HomeUi.h"
#include "home/TopUI.h"
#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(BottomUI)

namespace {

using Id = BottomButtonCustomIdentity;

bool TutorialOneDone() {
  UserData* user = DataManager::Instance()->userData.Get();
  // Missing user data counts as a finished tutorial, so the tutorial steps are skipped.
  return !user || user->IsCompleteTutor1();
}

}  // namespace

bool BottomUI::ChallengeLocked() {
  LevelsConfig* levels = LevelsConfig::Instance();
  // The -1 stands in for an empty stage list, which must not be indexed.
  const int firstStageCleared = levels->stages.empty() ? -1 : levels->stages[0].ClearedLevelInStage();
  return firstStageCleared < IStage::MaxLevelInStage && levels->CleardStage() < 0;
}

void BottomUI::OnCreated() {
  Tesk_PersistentSingleton<BottomUI>::OnCreated();
  SetUpButton();
  if (bottomButtons.size() != kButtonCount)
    engine::Log::Warning("BottomUI: " + std::to_string(bottomButtons.size()) + " buttons set, the bar needs " +
                         std::to_string(kButtonCount));
  for (size_t i = 0; i < bottomButtons.size(); ++i) {
    BottomButtonCustom* b = bottomButtons[i].Get();
    if (!b) continue;
    b->botBtnIdentity = static_cast<Id>(i);
    b->EvtButtonClicked = [this](Id id) { SwitchTab(id); };
    // Every look starts idle, so only the shown tab's page and highlight are up whatever the
    // content left active.
    b->SetActiveButton(false);
  }
  // Selects home directly, without the notification and top bar calls that SwitchTab makes.
  if (BottomButtonCustom* home = ButtonAt(static_cast<int>(Id::Home))) OnButtonClicked(*home);
}

void BottomUI::OnFirstFrame() {
  if (!previewTab) return;
  const Id tab = *previewTab;
  // The request is static and would outlive this bar, so it is copied and cleared first and serves
  // one bar only.
  previewTab.reset();
  SwitchTab(tab);
}

BottomButtonCustom* BottomUI::ButtonAt(int index) const {
  if (index < 0 || index >= static_cast<int>(bottomButtons.size())) return nullptr;
  return bottomButtons[static_cast<size_t>(index)].Get();
}

BottomButtonCustomIdentity BottomUI::CurrentTab() const {
  BottomButtonCustom* b = _currentButton.Get();
  if (!b) return Id::Home;
  // Clearing the lowest bit maps both buttons of a tab to the even one: 7 becomes 6, and 4 stays
  // 4.
  return static_cast<Id>(static_cast<int>(b->botBtnIdentity) & ~1);
}

void BottomUI::SwitchTab(BottomButtonCustomIdentity identity) {
  BottomButtonCustom* button = ButtonAt(static_cast<int>(identity));
  if (!button) {
    engine::Log::Warning("BottomUI.SwitchTab: no button for identity " + std::to_string(static_cast<int>(identity)));
    return;
  }
  HomeLinks::checkHomeNoti(static_cast<int>(identity));
  CheckEvoTab(identity);
  OnButtonClicked(*button);
}

void BottomUI::CheckEvoTab(BottomButtonCustomIdentity identity) {
  TopUI* top = TopUI::HasInstance() ? TopUI::Instance() : nullptr;
  if (!top) return;
  switch (identity) {
    case Id::Evo:
    case Id::InactiveEvo:
      top->CheckAtEvoTab(true);
      break;
    case Id::Challenge:
    case Id::InactiveChallenge:
      // A locked tab does not open, so the bar keeps the look of the tab that stays shown.
      if (!ChallengeLocked()) top->CheckAtEvoTab(false);
      break;
    default:
      top->CheckAtEvoTab(false);
      break;
  }
}

void BottomUI::OnButtonClicked(BottomButtonCustom& button) {
  const int index = static_cast<int>(button.botBtnIdentity);
  // Leaves before _currentButton changes, so the tab on show stays selected behind the hint.
  if (index == static_cast<int>(Id::InactiveChallenge) && ChallengeLocked()) {
    ShowChallengLockedTextBoxInfo();
    return;
  }
  // Compares buttons, not tabs: going from identity 4 to 5 still counts as a switch, while a
  // repeat tap on the same button stops here and triggers no tutorial step.
  if (_currentButton.Get() == &button) return;
  // The old button must go idle before the new one lights up. If both buttons of a tab name the
  // same page, the other order would hide the page just shown.
  if (BottomButtonCustom* current = _currentButton.Get()) current->SetActiveButton(false);
  _currentButton = &button;
  button.SetActiveButton(true);

  if (index == static_cast<int>(Id::InactiveShop)) {
    HomeLinks::shopShowTutorialMetalChest();
  } else if (index == static_cast<int>(Id::InactiveEquipment) && !TutorialOneDone()) {
    HomeLinks::doneTutorial(2);
    HomeLinks::doShopTutorial(4);
  } else if (index == static_cast<int>(Id::InactiveHome) && !TutorialOneDone()) {
    HomeLinks::doneTutorial(5);
    HomeLinks::doShopTutorial(6);
  }
}

void BottomUI::ShowChallengLockedTextBoxInfo() {
  home_ui::Show(textBox, true);
  // Drops the pending hide so that a new tap gets its full second. With taps at 0 and 0.8 seconds
  // the hint closes at 1.8, not at 1.0.
  CancelInvoke("HideChallengeHint");
  Invoke("HideChallengeHint", 1.0f, [this] { home_ui::Show(textBox, false); });
}

void BottomUI::SetUpButton() { home_ui::Show(lockObj, ChallengeLocked()); }

std::optional<BottomButtonCustomIdentity> BottomUI::TabByName(const std::string& name) {
  std::string n = name;
  // The unsigned char parameter matters, as std::tolower is undefined for negative values other
  // than EOF.
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (n == "shop") return Id::Shop;
  if (n == "equipment") return Id::Equipment;
  if (n == "home" || n == "battle") return Id::Home;
  if (n == "challenge") return Id::Challenge;
  if (n == "evo" || n == "evolution") return Id::Evo;
  return std::nullopt;
}
