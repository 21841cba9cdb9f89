/*
 * Shows one quest of one mission day and handles its button. Setup copies the quest's values into
 * the widgets, derives the row's state from the asset's stored data, then picks the button's look
 * from that state. A click either claims the reward and has the popup redraw itself, or closes the
 * popup and leads to the screen where the quest advances. A claimed row ignores clicks.
 */
#include "events/missions/BeginnerQuestElement.h"

#include "events/missions/BeginnerMissionAsset.h"
#include "events/missions/BeginnerMissionPopup.h"
#include "events/ui/EventsUi.h"
#include "home/BattlePanel.h"
#include "home/BottomUI.h"
#include "home/HomeLinks.h"
#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(BeginnerQuestElement)

namespace {

using ID = BeginnerMissionID;
using Tab = BottomButtonCustomIdentity;

// ShopPopup.TypePosScroll
constexpr int kScrollCash = 0;
constexpr int kScrollCoin = 3;

// Does nothing when the bottom bar does not exist.
void SwitchTab(Tab tab) {
  if (BottomUI::HasInstance()) BottomUI::Instance()->SwitchTab(tab);
}

}  // namespace

void BeginnerQuestElement::OnCreated() {
  if (engine::Button* b = btn.Get()) b->onClick.Connect(this, [this] { OnBtnClicked(); });
}

void BeginnerQuestElement::Setup(const BeginnerMissionData& data, int dayIndex) {
  day = dayIndex;
  missionID = data.id;
  // Progress is not capped, so the text can read 130/100.
  home_ui::SetText(questProgressText, std::to_string(data.currentProgress) + "/" + std::to_string(data.condition));
  events_ui::SetFill(fillProgress, events_ui::Fraction(data.currentProgress, data.condition));
  home_ui::SetText(rewardPoint, std::to_string(data.pointReward));
  home_ui::SetText(rewardCash, "x" + std::to_string(data.cashReward));
  home_ui::SetText(questNameText, data.name);
  // The state must be settled before SetVisual, which chooses colour, label and glow from it.
  SetState(data.condition);
  SetVisual();
}

void BeginnerQuestElement::SetState(int condition) {
  // IsClaimable takes a whole quest record, so a temporary one carries the kind and the condition.
  // Completed is worked out here rather than read from the store: progress 5 with condition 5 and
  // no earlier claim gives Completed, while progress 4 falls back to the stored state.
  BeginnerMissionData probe;
  probe.id = missionID;
  probe.condition = condition;
  state = BeginnerMissionAsset::IsClaimable(day, probe) ? BeginnerMissionData::State::Completed
                                                         : BeginnerMissionAsset::GetQuestState(day, missionID);
}

void BeginnerQuestElement::SetVisual() {
  using State = BeginnerMissionData::State;
  engine::Color color = goColor;
  const char* label = "GO";
  if (state == State::Claimed) {
    color = claimedColor;
    label = "CLAIMED";
  } else if (state == State::Completed) {
    color = claimColor;
    label = "CLAIM";
  } else if (missionID == ID::KillMonster || missionID == ID::ReachLv) {
    color = goToBattleColor;
    label = "BATTLE";
  }
  if (engine::Button* b = btn.Get())
    if (engine::Image* image = b->gameObject().GetComponent<engine::Image>()) image->color = color;
  home_ui::SetText(btnLabel, label);
  home_ui::Show(cashGlow, state != State::Claimed);
}

void BeginnerQuestElement::OnBtnClicked() {
  using State = BeginnerMissionData::State;
  if (state == State::Completed) {
    // Marked claimed before the reward is paid, so another click on this row cannot enter the
    // claim branch again.
    state = State::Claimed;
    SetVisual();
    home_ui::Click();
    BeginnerMissionPopup::Missions().AddReward(day, missionID);
    if (BeginnerMissionPopup* popup = BeginnerMissionPopup::instance()) {
      // This destroys the rows under the holder, this one included, so the calls after it go
      // through the local popup pointer and touch no member. They are needed because the points
      // just paid can reach a new threshold and move the bar.
      popup->SetupQuests(day);
      popup->SetupThresholdPoint();
      popup->SetFillProgress();
    }
  } else if (state == State::Incomplete) {
    home_ui::Click();
    OnGoButton();
  }
}

void BeginnerQuestElement::OnGoButton() {
  if (BeginnerMissionPopup* popup = BeginnerMissionPopup::instance()) popup->Close();
  switch (missionID) {
    case ID::KillMonster:
    case ID::ReachLv:
      if (BattlePanel::HasInstance()) BattlePanel::Instance()->OnPlayButtonClicked();
      break;
    case ID::ObtainGold:
      SwitchTab(Tab::InactiveShop);
      HomeLinks::shopMovePosScroll(kScrollCoin);
      break;
    case ID::ObtainCash:
      SwitchTab(Tab::InactiveShop);
      HomeLinks::shopMovePosScroll(kScrollCash);
      break;
    case ID::CompleteNormalEvo:
    case ID::CompleteSpecialEvo:
      SwitchTab(Tab::InactiveEvo);
      break;
    // A login quest has no screen to go to, so the button only closes the popup.
    case ID::LoginFor:
      break;
    default:  // the seven equipment kinds
      SwitchTab(Tab::InactiveEquipment);
      break;
  }
}
