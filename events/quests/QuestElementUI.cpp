/*
 * Shows one quest record as a row and handles its claim and go buttons. SetUp stores which list
 * and index the row stands for, and the record is looked up again at each use instead of being
 * held. A claim marks the record, saves the lists and then tells the row's listener; a go tap
 * leads to the place where the quest is played and then does the same.
 */
#include "events/quests/QuestElementUI.h"

#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "events/quests/QuestPopup.h"
#include "events/rewards/RewardGrants.h"
#include "events/ui/EventsUi.h"
#include "home/BattlePanel.h"
#include "home/BottomUI.h"
#include "home/HomeUi.h"
#include "home/NotificationControllerUI.h"
#include "services/AnalyticHelperCore.h"

ENGINE_REGISTER_COMPONENT(QuestElementUI)

namespace {

using Tab = BottomButtonCustomIdentity;

void SwitchTab(Tab tab) {
  if (BottomUI::HasInstance()) BottomUI::Instance()->SwitchTab(tab);
}

const char* TabNameOf(QUESTTYPE type) {
  switch (type) {
    case QUESTTYPE::Daily: return QuestPopup::TabName(QuestPopup::Type_Tab::DAILY);
    case QUESTTYPE::Weekly: return QuestPopup::TabName(QuestPopup::Type_Tab::WEEKLY);
    case QUESTTYPE::Achievement: return QuestPopup::TabName(QuestPopup::Type_Tab::ARCHIEMENT);
  }
  return "";
}

// No stage cleared and the first stage not finished.
bool ChallengeStillLocked() {
  LevelsConfig* levels = LevelsConfig::Instance();
  // Without stages the level counts as -1, which is below 5 and so still locked. With no stage
  // cleared, level 4 keeps the challenge locked and level 5 opens it.
  const int firstStageLevel = levels->stages.empty() ? -1 : levels->stages[0].ClearedLevelInStage();
  return levels->CleardStage() == -1 && firstStageLevel < 5;
}

}  // namespace

void QuestElementUI::OnCreated() {
  if (engine::Button* b = btnClaim.Get()) b->onClick.Connect(this, [this] { OnClaimClicked(); });
  if (engine::Button* b = btnGoNow.Get()) b->onClick.Connect(this, [this] { OnGoNowClicked(); });
}

// Null when the list is missing or the index is outside it. The pointer leads into the stored
// list, so changes made through it are what SaveQuestData later saves.
AchievementData* QuestElementUI::Record() const {
  std::vector<AchievementData>* rows = GlobalConfig::Instance()->QuestList(list);
  if (!rows || index < 0 || index >= static_cast<int>(rows->size())) return nullptr;
  return &(*rows)[index];
}

void QuestElementUI::SetUp(bool IsAchievement, QUESTTYPE type, int recordIndex, bool isReshowQuest) {
  isAchievement = IsAchievement;
  list = type;
  index = recordIndex;
  const AchievementData* quest = Record();
  // Without a record the row keeps the texts and buttons it had.
  if (!quest) return;
  home_ui::SetText(txtDescription, quest->Description);
  home_ui::SetText(txtProgressValue, std::to_string(quest->ProgressCurrent) + "/" + std::to_string(quest->ProgressTarget));
  events_ui::SetSlider(sliProgress, events_ui::Fraction(quest->ProgressCurrent, quest->ProgressTarget));
  questTarget = quest->questTarget;
  const bool done = quest->ProgressCurrent >= quest->ProgressTarget;
  // Progress 3/5 shows the go button, 5/5 shows claim, and 5/5 with UnlockedStatus set shows
  // claimed. isReshowQuest forces the claimed look whatever the progress.
  const bool claimed = isReshowQuest || (done && quest->UnlockedStatus);
  home_ui::Show(btnClaim, !claimed && done);
  home_ui::Show(btnGoNow, !claimed && !done);
  home_ui::Show(objClaimed, claimed);
  home_ui::SetText(txtPointValue, std::to_string(quest->Points));
  home_ui::Show(cashObj, isAchievement);
  home_ui::Show(starObj, !isAchievement);
  events_ui::SetColor(imageQuestBorder, isAchievement ? achiveColor : questColor);
  home_ui::SetText(txtGoNow, questTarget == QuestTarget::PlayGame ? "PLAY" : "GO");
}

void QuestElementUI::OnClaimClicked() {
  AchievementData* quest = Record();
  // Tested on the stored record at the moment of the tap, not on what the row last showed.
  if (!quest || !QuestPopup::IsClaimable(*quest)) return;
  home_ui::Click();
  // On a finished quest this flag means claimed, not unlocked: SetUp reads it that way. It is set
  // before the lists are saved so that the claim is part of what is stored.
  quest->UnlockedStatus = true;
  // Only achievements pay their points as gems here; for the other lists the row pays nothing
  // itself.
  if (isAchievement) RewardGrants::AddGem(quest->Points, "Achievement reward");
  GlobalConfig& store = *GlobalConfig::Instance();
  store.SaveQuestData(QUESTTYPE::Daily);
  store.SaveQuestData(QUESTTYPE::Weekly);
  store.SaveQuestData(QUESTTYPE::Achievement);
  const std::string tab = TabNameOf(list);
  AnalyticHelperCore::LogEvent("Quest_" + tab, "Quest_" + tab + "_Name", quest->Title);
  home_ui::Show(objClaimed, true);
  // Called through a copy, so the listener may reset this row's handler. It runs after the record
  // is marked and saved, and so finds the claim done.
  if (auto claimed = EvtClaimClick) claimed();
  NotificationControllerUI::Run(&NotificationControllerUI::CheckNotiMissionCenter);
}

void QuestElementUI::OnGoNowClicked() {
  switch (questTarget) {
    case QuestTarget::None: break;
    case QuestTarget::Shop: SwitchTab(Tab::Shop); break;
    case QuestTarget::Equipment:
    case QuestTarget::MergEquipment: SwitchTab(Tab::Equipment); break;
    case QuestTarget::Challenge:
      // A locked challenge closes the popup and shows the hint instead. It returns before the code
      // below the switch, so EvtGoNowClick does not run.
      if (ChallengeStillLocked()) {
        if (QuestPopup* popup = QuestPopup::instance()) popup->Close();
        if (BottomUI::HasInstance()) BottomUI::Instance()->ShowChallengLockedTextBoxInfo();
        return;
      }
      SwitchTab(Tab::Challenge);
      break;
    case QuestTarget::PlayGame:
      if (BattlePanel::HasInstance()) BattlePanel::Instance()->OnPlayButtonClicked();
      break;
    case QuestTarget::DailyEvent:
      if (BattlePanel::HasInstance()) BattlePanel::Instance()->SetupDailyEventPanel();
      break;
  }
  home_ui::Click();
  // Runs after the tab or panel has been switched, also for a quest without a target.
  if (auto go = EvtGoNowClick) go();
}
