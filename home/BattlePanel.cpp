/*
 * Runs the home scene's battle tab: stage display, the start of a campaign run, buttons that open
 * popups, and offers with countdowns. OnCreated connects timers and buttons and brings the offers
 * up to date; OnActivated goes back to the current stage whenever the tab is shown. A run is paid
 * with energy or a watched video, and both ways pass RunStarting, CurrentLevelPlayable and
 * CheckLevelForWarning before LoadingPanel changes the scene. stageSelect is just the stage on
 * display: paging moves it, while the checks before a run read LevelsConfig's current stage.
 */
#include "home/BattlePanel.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/run/GameModeConfigs.h"
#include "battle/results/ResultLinks.h"
#include "battle/results/WarningPopup.h"
#include "battle/run/OnGameManager.h"
#include "data/DataLinks.h"
#include "data/DataManager.h"
#include "data/EnergySystem.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "data/QuestNames.h"
#include "data/RemoteConfig.h"
#include "data/TimerConfig.h"
#include "data/TutorialManager.h"
#include "data/UserConfigs.h"
#include "data/UserData.h"
#include "equipment/EquipmentManager.h"
#include "events/missions/BeginnerMissionPopup.h"
#include "framework/UIHelper.h"
#include "home/BottomUI.h"
#include "home/HomeLinks.h"
#include "home/HomePanel.h"
#include "home/HomeUi.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/Clock.h"
#include "platform/tween/Tween.h"
#include "services/AdsManager.h"
#include "services/ComponentExtension.h"
#include "services/LoadingPanel.h"

ENGINE_REGISTER_COMPONENT(BattlePanel)

namespace {

// The reference can be empty, so callers test the result before they use it.
UserData* User() { return DataManager::Instance()->userData.Get(); }

// Without user data the first tutorial counts as done, so no step is started that could not be
// recorded.
bool TutorialOneDone() {
  UserData* user = User();
  return !user || user->IsCompleteTutor1();
}

// Returns the config's own row, not a copy, so handlers connected through it stay on the shared
// timer. An index outside the list gives nullptr.
TimerItem* Timer(int index) {
  TimerConfig* timers = TimerConfig::Instance();
  if (index < 0 || index >= static_cast<int>(timers->listTimer.size())) return nullptr;
  return &timers->listTimer[static_cast<size_t>(index)];
}

// Both ways of starting a run call this from the callback given to GotoScene, so a tap alone is
// not counted.
void CountStartedRun() {
  if (UserData* user = User()) user->SetTotalPlayedMainStage(user->TotalPlayedMainStage() + 1);
}

void OpenPopup(const char* name) { UIHelper::ShowPopUp(name); }

}  // namespace

void BattlePanel::Describe(engine::Fields<BattlePanel>& f) {
  f("txtNameMap", &BattlePanel::txtNameMap)("txtCurrentLevel", &BattlePanel::txtCurrentLevel)(
      "txtLongestSurvival", &BattlePanel::txtLongestSurvival)("imgMapBG", &BattlePanel::imgMapBG)(
      "mapSprites", &BattlePanel::mapSprites)("btnSelectMap", &BattlePanel::btnSelectMap)(
      "btnPreviosMap", &BattlePanel::btnPreviosMap)("btnNextMap", &BattlePanel::btnNextMap)(
      "btnDailyMode", &BattlePanel::btnDailyMode)("btnQuest", &BattlePanel::btnQuest)(
      "btnDailyReward", &BattlePanel::btnDailyReward)("btnAdventure", &BattlePanel::btnAdventure)(
      "btnSetting", &BattlePanel::btnSetting)("btnPack", &BattlePanel::btnPack)(
      "btnSubcription", &BattlePanel::btnSubcription)("btnBeginnerMissions", &BattlePanel::btnBeginnerMissions)(
      "btnGrant", &BattlePanel::btnGrant)("txtTimeBeginner", &BattlePanel::txtTimeBeginner)(
      "txtSubcriptionTimer", &BattlePanel::txtSubcriptionTimer)("btnNewbiePack", &BattlePanel::btnNewbiePack)(
      "timerNewbiePack", &BattlePanel::timerNewbiePack)("btnInfinityPack", &BattlePanel::btnInfinityPack)(
      "btnPiggyBank", &BattlePanel::btnPiggyBank)("txtTimerPiggy", &BattlePanel::txtTimerPiggy)(
      "txtProcessValuePiggy", &BattlePanel::txtProcessValuePiggy)("fillPiggy", &BattlePanel::fillPiggy)(
      "btnPlay", &BattlePanel::btnPlay)("btnAdsPlay", &BattlePanel::btnAdsPlay)(
      "txtLockStage", &BattlePanel::txtLockStage)("listNotiIcon", &BattlePanel::listNotiIcon);
}

void BattlePanel::OnCreated() {
  // The base registers this panel as the instance; without it the links set below would find no
  // panel.
  Tesk_Singleton<BattlePanel>::OnCreated();
  // The link holds no pointer to this panel. It looks the panel up when called, and HasInstance
  // keeps Instance() from making a bare one after the home scene is gone.
  ResultLinks::directToUpgrade = [] {
    if (BattlePanel::HasInstance()) BattlePanel::Instance()->DirectToUpgrade();
  };
  if (GameModeConfigs::Instance()->game_mode == GAME_MODE::Daily) SetupDailyEventPanel();
  DataLinks::expansionGrantBought = [] {
    if (BattlePanel::HasInstance()) BattlePanel::Instance()->DoOpenExpansionGrant();
  };

  const std::pair<int, void (BattlePanel::*)(int, int)> handlers[] = {
      {kTimerNewbie, &BattlePanel::UpdateTimePackNewbie},
      {kTimerPiggy, &BattlePanel::UpdateTimePackPiggy},
      {kTimerBeginner, &BattlePanel::UpdateBeginnerTimer}};
  // One loop serves the three countdowns; a row missing from the config is skipped and the others
  // still connect.
  for (auto [index, handler] : handlers) {
    TimerItem* timer = Timer(index);
    if (!timer) continue;
    // Clear drops every listener of the row, not just this panel's, so that one tick does not run
    // a handler twice.
    timer->OnTimerChange.Clear();
    timer->OnTimerChange.Connect(this, [this, handler](int h, int m) { (this->*handler)(h, m); });
  }

  if (!TutorialOneDone()) HomeLinks::doShopTutorial(TutorialManager::Instance()->CacheTutor1());

  WireButtons();
  UpdateUIBtnStart();
  SetupBtnBenginner();
  SetupBtnNewbie();
  SetupBtnPiggy();
  DoOpenExpansionGrant();

  UserData* user = User();
  HomePanel* home = HomePanel::HasInstance() ? HomePanel::Instance() : nullptr;
  // Has to be read after the Daily mode check above, which may just have opened this panel; the
  // tutorial must not point at a button that the panel replaces.
  const bool dailyPanelShown = home && home->dailyEventPanel && home->dailyEventPanel->activeSelf();
  if (user && !GlobalConfig::Instance()->isShowWarning && user->TotalTimePlayInGame() >= 3600 &&
      !user->IsCompleteTutor2() && user->IsCompleteTutor1() && !dailyPanelShown)
    HomeLinks::doTutorialDailyMode(0);
}

void BattlePanel::WireButtons() {
  // A button left unset is skipped, so a layout without it still works.
  auto wire = [this](const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* b = button.Get()) b->onClick.Connect(this, std::move(action));
  };
  wire(btnQuest, [] {
    home_ui::Click("quest_popup");
    OpenPopup("QuestPopup");
  });
  wire(btnDailyReward, [] {
    home_ui::Click("daily_reward_popup");
    OpenPopup("DailyRewardPopUp");
  });
  wire(btnSelectMap, [] {
    home_ui::Click();
    OpenPopup("SelectLevelPopup");
  });
  wire(btnPlay, [this] { OnPlayButtonClicked(); });
  wire(btnAdventure, [] {
    home_ui::Click("adventure_popup");
    OpenPopup("AdventureChestPopup");
  });
  wire(btnNextMap, [this] { NextMapClick(); });
  wire(btnPreviosMap, [this] { PreviousMapClick(); });
  wire(btnBeginnerMissions, [] {
    home_ui::Click();
    OpenPopup("BeginnerMissionPopup");
    // ShowPopUp creates the popup before it returns, so instance() can already find it. If the
    // template could not be opened and none is registered, Setup is skipped.
    if (BeginnerMissionPopup* popup = BeginnerMissionPopup::instance()) popup->Setup();
  });
  wire(btnAdsPlay, [this] { OnPlayByVideoClicked(); });
  wire(btnSetting, [] {
    home_ui::Click();
    OpenPopup("SettingPopup");
  });
  wire(btnPack, [] {
    if (BottomUI::HasInstance()) BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Shop);
    HomeLinks::shopMovePosScroll(1);  // STAGE_PACK
  });
  wire(btnNewbiePack, [] {
    home_ui::Click();
    OpenPopup("NewbiePackPopup");
  });
  wire(btnInfinityPack, [] {
    home_ui::Click();
    OpenPopup("InfinityPackPopup");
  });
  wire(btnPiggyBank, [] {
    home_ui::Click();
    OpenPopup("PiggyBankPopup");
  });
  wire(btnDailyMode, [this] {
    home_ui::Click();
    SetupDailyEventPanel();
    UserData* user = User();
    // During the second tutorial this tap is what step 0 waits for: it is finished before step 1
    // begins.
    if (TutorialManager::Instance()->isInTutoral && user && !user->IsCompleteTutor2()) {
      HomeLinks::doneTutorialDailyMode(0);
      HomeLinks::doTutorialDailyMode(1);
    }
  });
  wire(btnSubcription, [] {
    home_ui::Click();
    OpenPopup("NoAdsPopup");
  });
  wire(btnGrant, [] {
    home_ui::Click();
    OpenPopup("ExpansionGrantPopup");
  });
}

void BattlePanel::OnActivated() {
  // Shown again, the tab is no longer on its way into a run (a load that never came).
  runStarting_ = false;
  // Drops the stage the arrows had reached. It must be set before SetUpLevelInfo, which draws from
  // stageSelect.
  stageSelect = LevelsConfig::Instance()->CurrentStage();
  SetUpLevelInfo();
  CheckNewDay();
}

void BattlePanel::OnDestroyed() {
  // The handlers hold a raw pointer to this panel, so they must not outlive it. HasInstance keeps
  // teardown from creating a new config just to clear it.
  if (TimerConfig::HasInstance())
    for (TimerItem& timer : TimerConfig::Instance()->listTimer) timer.OnTimerChange.Clear();
  if (EnergySystem::HasInstance()) EnergySystem::Instance()->StopRechargeEnergy();
}

// The calendar's own test of a new login day.
void BattlePanel::CheckNewDay() {
  GlobalConfig* config = GlobalConfig::Instance();
  if (!config->IsNewLoginDay()) return;
  config->isNewDay = true;
  // In a tutorial the new day stays marked and only the automatic popup is left out.
  if (TutorialManager::Instance()->isInTutoral) return;
  ComponentExtension::ActionWaitForSeconds(*this, 0.5f, [] { OpenPopup("DailyRewardPopUp"); });
}

// ---------------------------------------------------------------- stage display

void BattlePanel::SetUpLevelInfo() {
  LevelsConfig* levels = LevelsConfig::Instance();
  const int stageCount = static_cast<int>(levels->stages.size());
  // With no stages the clamp below would get an upper bound of -1, under its lower bound, which
  // std::clamp does not allow.
  if (stageCount == 0) return;
  const int s = std::clamp(stageSelect, 0, stageCount - 1);
  stageSelect = s;
  const int cleared = levels->CleardStage();
  engine::GameObject* levelInfo = txtCurrentLevel ? txtCurrentLevel->gameObject().Parent() : nullptr;
  // Nothing cleared yet and the first stage on display: the lock text goes, and the level line
  // keeps whatever state it has.
  if (cleared == -1 && s == 0) {
    home_ui::Show(txtLockStage, false);
  } else {
    // The stage right after the last cleared one is open. With cleared = 2, stage 3 shows its
    // level line and no lock, stage 4 shows both, and stage 2 shows neither.
    home_ui::Show(txtLockStage, s > cleared + 1);
    if (levelInfo) levelInfo->SetActive(s > cleared);
  }
  ChangeMapSprite(s);
  const IStage& stage = levels->stages[static_cast<size_t>(s)];
  home_ui::SetText(txtNameMap, stage.stagename);
  // Both numbers count from 0, so each gets 1 added: level 0 with a MaxLevelInStage of 4 reads
  // "Level: 1/5".
  home_ui::SetText(txtCurrentLevel, "Level: " + std::to_string(stage.CurrentLevelInStage() + 1) + "/" +
                                        std::to_string(IStage::MaxLevelInStage + 1));
  home_ui::Show(btnPreviosMap, s != 0);
  home_ui::Show(btnNextMap, s != stageCount - 1);
}

void BattlePanel::ChangeMapSprite(int stage) {
  engine::Image* img = imgMapBG.Get();
  if (!img) return;
  // A stage without a picture keeps the previous one on screen instead of reading past the list.
  if (stage < 0 || stage >= static_cast<int>(mapSprites.size())) {
    engine::Log::Warning("BattlePanel: no stage picture for stage " + std::to_string(stage) + " (" +
                         std::to_string(mapSprites.size()) + " set)");
    return;
  }
  img->sprite = mapSprites[static_cast<size_t>(stage)];
}

void BattlePanel::PreviousMapClick() {
  home_ui::Click();
  stageSelect = std::max(stageSelect - 1, 0);
  SetUpLevelInfo();
}

void BattlePanel::NextMapClick() {
  home_ui::Click();
  const int last = static_cast<int>(LevelsConfig::Instance()->stages.size()) - 1;
  // The outer max matters for an empty list: last is then -1, and stageSelect ends at 0 rather
  // than below it. On the last stage the value stays where it is.
  stageSelect = std::max(std::min(stageSelect + 1, last), 0);
  SetUpLevelInfo();
}

// ---------------------------------------------------------------- starting a run

void BattlePanel::UpdateUIBtnStart() {
  // Missing user data counts as 0 energy. The two conditions below are exact opposites, so the two
  // play buttons are never shown together.
  UserData* user = User();
  const int energy = user ? user->CurrentEnergy() : 0;
  home_ui::Show(btnPlay, energy >= kEnergyPerRun);
  home_ui::Show(btnAdsPlay, energy < kEnergyPerRun);
}

// A second tap while the level loads (or while its video plays) would start a second change and
// spend twice; a run is under way from the first tap until the level scene replaces this one.
bool BattlePanel::RunStarting() const { return waitingForVideo_ || runStarting_; }

// A stage whose level scenes are not in the content yet says so instead of leaving the player on a
// loading screen that goes nowhere.
bool BattlePanel::CurrentLevelPlayable() {
  LevelsConfig* levels = LevelsConfig::Instance();
  IStage* stage = levels->CurrentStageData();
  // Without stage data the check falls back to level 0 of the current stage.
  const std::string scene = LevelsConfig::SceneName(levels->CurrentStage(), stage ? stage->CurrentLevelInStage() : 0);
  if (engine::SceneManager::SceneExists(scene)) return true;
  engine::Log::Warning("BattlePanel: no level scene \"" + scene + "\" in the content");
  UIHelper::ShowSmallMessage("This level is not open yet. Choose another stage.");
  return false;
}

void BattlePanel::OnPlayButtonClicked() {
  home_ui::Click();
  // The tutorial moves on with the tap itself, before the energy and level checks, so it does not
  // depend on a run starting.
  if (TutorialManager::Instance()->isInTutoral && !TutorialOneDone()) {
    HomeLinks::doneTutorial(6);
    HomeLinks::doShopTutorial(7);
  }
  UserData* user = User();
  // Energy is tested again because the button's visibility dates from the last UpdateUIBtnStart
  // and energy may have changed since.
  if (!user || user->CurrentEnergy() < kEnergyPerRun) return;
  // RunStarting comes first, so a repeated tap ends quietly and does not open the "not open yet"
  // message.
  if (RunStarting() || !CurrentLevelPlayable()) return;
  CheckLevelForWarning(false, [this] { StartRunWithEnergy(); });
}

void BattlePanel::StartRunWithEnergy() {
  // Set before GotoScene, so that a further tap is already refused while the scene loads.
  // OnActivated clears it.
  runStarting_ = true;
  GameModeConfigs::Instance()->SetupCurrentMode(GAME_MODE::Campaign);
  LoadingPanel::Instance()->GotoScene(LevelsConfig::Instance()->GetLevelSceneName(), [] {
    CountStartedRun();
    OnGameManager::Instance()->GamePrepare();
    // Energy is taken in the load's callback, so a load whose callback never runs costs nothing.
    // The callback captures nothing from the panel, which the scene change may have destroyed.
    if (UserData* user = User()) user->SetCurrentEnergy(user->CurrentEnergy() - kEnergyPerRun);
    GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Daily, DAILY_NAME::PlayMainStage, 1);
  });
}

void BattlePanel::OnPlayByVideoClicked() {
  home_ui::Click();
  if (RunStarting() || !CurrentLevelPlayable()) return;
  CheckLevelForWarning(true, [this] { StartRunAfterVideo(); });
}

// The free run is the video's reward: without a watched video nothing starts.
void BattlePanel::StartRunAfterVideo() {
  // Set before the request: if the callback came at once, a later assignment would leave the flag
  // standing and block further runs.
  waitingForVideo_ = true;
  // The panel may be destroyed while the video plays. The callback then finds an empty reference
  // and skips the flags, but a watched video still starts its run.
  engine::Ref<BattlePanel> self(this);
  AdsManager::Instance()->ShowRewardedVideo(kPlayVideo, [self](bool watched) {
    if (BattlePanel* waiting = self.Get()) waiting->waitingForVideo_ = false;
    if (!watched) {
      UIHelper::ShowSmallMessage("No video is ready yet. Try again in a moment.");
      return;
    }
    BattlePanel* panel = self.Get();
    if (panel) panel->runStarting_ = true;
    // The mode is set before the load, so the level scene's objects see the campaign from the start.
    GameModeConfigs::Instance()->SetupCurrentMode(GAME_MODE::Campaign);
    // The same steps as a run paid with energy, except that no energy is taken: the video was the
    // price.
    LoadingPanel::Instance()->GotoScene(LevelsConfig::Instance()->GetLevelSceneName(), [] {
      CountStartedRun();
      OnGameManager::Instance()->GamePrepare();
      GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Daily, DAILY_NAME::PlayMainStage, 1);
    });
  });
}

// Runs the callback at once, or opens the warning and drops the callback. In that case nothing is
// marked as starting, and the popup receives isPlayAds to know which kind of run was asked for.
void BattlePanel::CheckLevelForWarning(bool isPlayAds, std::function<void()> callback) {
  LevelsConfig* levels = LevelsConfig::Instance();
  IStage* stage = levels->CurrentStageData();
  const float hp = EquipmentManager::Instance()->TotalHPByEquipment();
  // The threat of the level about to be played, not of whichever level set the rate last.
  if (stage) levels->SetCurrentDifficultRate(levels->CurrentStage(), stage->CurrentLevelInStage());
  const int n = levels->GetFormularForEnemy();
  // With a rate of 1.5 and n = 2 the threat is 1.5 * 72 = 108. Equipment worth 108 HP is at risk,
  // since equality counts; 109 is not, unless the level's play count has reached 3.
  const float threat = levels->CurrentRate * static_cast<float>(36 * n);
  const bool atRisk = hp <= threat || (stage && stage->PlayTimeOnLevel(-1) >= 3);
  // A level already marked as warned goes straight to its run, however weak the equipment.
  if (atRisk && stage && !stage->ShowedWarningLevel(-1)) {
    // Without the warning's template the run must still start.
    if (UIHelper::ShowPopUp("WarningPopup")) {
      if (WarningPopup* warning = WarningPopup::instance()) warning->SetupBtn(true, isPlayAds);
      return;
    }
  }
  if (callback) callback();
}

void BattlePanel::DirectToUpgrade() {
  if (BottomUI::HasInstance()) BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Equipment);
  // OnCreated offers the daily mode tutorial only while this flag is false, so clearing it lets
  // that offer come again.
  GlobalConfig::Instance()->isShowWarning = false;
}

void BattlePanel::SetupDailyEventPanel() {
  // Leaving here also keeps the bottom bar on: it is hidden only when there is a panel to take its
  // place.
  if (!HomePanel::HasInstance()) return;
  HomePanel* home = HomePanel::Instance();
  home_ui::Show(home->dailyEventPanel, true);
  if (BottomUI::HasInstance()) BottomUI::Instance()->gameObject().SetActive(false);
}

// ---------------------------------------------------------------- offers and timers

std::string BattlePanel::FormatHoursMinutes(int hours, int minutes) {
  // Numbers are not padded: 5 and 7 give "5h 7m".
  return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
}

std::string BattlePanel::FormatBeginnerTime(int hours, int minutes) {
  // From 24 hours on, days replace the minutes: 50 h 30 m becomes "2d 2h", and 24 h becomes "1d
  // 0h", while 23 h 59 m keeps its minutes.
  if (hours > 23) return std::to_string(hours / 24) + "d " + std::to_string(hours % 24) + "h";
  return FormatHoursMinutes(hours, minutes);
}

void BattlePanel::SetupBtnNewbie() {
  UserData* user = User();
  TimerItem* timer = Timer(kTimerNewbie);
  // The offer needs user data, a pack not yet bought and time left; if one is missing the button
  // is hidden.
  home_ui::Show(btnNewbiePack, user && !user->IsBuyPackNewbie() && timer && timer->curTime > 0);
  if (timer && timer->curTime > 0) {
    // Splits seconds into whole hours and minutes: 7325 gives h = 2 and (7325 - 7200) / 60 = 2,
    // shown as "2h 2m". The text is set here so that it is right before the first tick.
    const int h = timer->curTime / 3600;
    home_ui::SetText(timerNewbiePack, FormatHoursMinutes(h, (timer->curTime - 3600 * h) / 60));
  }
}

void BattlePanel::SetupBtnBenginner() {
  TimerItem* timer = Timer(kTimerBeginner);
  home_ui::Show(btnBeginnerMissions, timer && timer->curTime > 0);
  if (timer && timer->curTime > 0) {
    const int h = timer->curTime / 3600;
    home_ui::SetText(txtTimeBeginner, FormatBeginnerTime(h, (timer->curTime - 3600 * h) / 60));
  }
}

void BattlePanel::UpdateTimePackNewbie(int hours, int minutes) {
  home_ui::SetText(timerNewbiePack, FormatHoursMinutes(hours, minutes));
  if (hours != 0 || minutes != 0) return;
  // An expired offer is stored as bought, which keeps SetupBtnNewbie from showing the button again
  // the next time the panel is created.
  if (UserData* user = User()) user->SetIsBuyPackNewbie(true);
  home_ui::Show(btnNewbiePack, false);
}

void BattlePanel::UpdateTimePackPiggy(int hours, int minutes) {
  home_ui::SetText(txtTimerPiggy, FormatHoursMinutes(hours, minutes));
  // The last minute reports 0 h 0 m every second; only the end of the count resets the bank.
  TimerItem* timer = Timer(kTimerPiggy);
  if (hours == 0 && minutes == 0 && timer && timer->curTime <= 0) ResetPiggyBank();
}

void BattlePanel::UpdateBeginnerTimer(int hours, int minutes) {
  // Checked on each report of the timer, so a change of day is noticed while the home scene stays
  // open.
  GlobalConfig::Instance()->beginnerMission.CheckAtDay();
  home_ui::SetText(txtTimeBeginner, FormatBeginnerTime(hours, minutes));
  if (hours == 0 && minutes == 0) home_ui::Show(btnBeginnerMissions, false);
}

void BattlePanel::ResetPiggyBank() {
  if (UserData* user = User()) {
    user->SetPiggyBankLevel(user->PiggyBankLevel() + 1);
    // Emptying the bank before SetupBtnPiggy is what ends the mutual call: SetupBtnPiggy calls
    // back here only for a process of at least 1, and it now finds 0.
    user->SetPiggyBankProcess(0);
  }
  TimerConfig::Instance()->ResetTimer(kTimerPiggy);
  SetupBtnPiggy();
}

void BattlePanel::SetupBtnPiggy() {
  UserData* user = User();
  if (!user) return;
  const float process = user->PiggyBankProcess();
  // A full bank whose countdown ran out while the hub was not loaded (during a run, or with the
  // game closed) never heard its last tick: it expires now, once, since the reset restarts the
  // countdown's row.
  TimerItem* timer = Timer(kTimerPiggy);
  if (process >= 1.0f && timer && timer->IsStarted() && timer->curTime <= 0) {
    ResetPiggyBank();
    // ResetPiggyBank has already drawn the emptied bank through its own call of SetupBtnPiggy;
    // going on would draw the old process over it.
    return;
  }
  const std::vector<int>& values = GlobalConfig::Instance()->listValuePiggy;
  const int level = user->PiggyBankLevel();
  // Stays 0 for a level outside the list, so the text then reads 0 while the fill still follows
  // process.
  int full = 0;
  if (level >= 0 && level < static_cast<int>(values.size())) {
    full = values[static_cast<size_t>(level)];
  } else {
    engine::Log::Warning("BattlePanel: no piggy bank value for level " + std::to_string(level) + " (" +
                         std::to_string(values.size()) + " set)");
  }
  // process is the filled share of the bank: 0.5 of a bank of 25 is 12.5, which lround turns into
  // 13.
  home_ui::SetText(txtProcessValuePiggy, std::to_string(static_cast<int>(std::lround(process * static_cast<float>(full)))));
  if (engine::Image* fill = fillPiggy.Get()) {
    engine::Ref<engine::Image> ref(fill);
    // Runs from the fill shown now to process in half a second, so a refresh moves the bar on from
    // where it stands.
    engine::Tween::To<float>(*fill, [ref] { return ref->fillAmount; }, [ref](float v) { ref->SetFillAmount(v); },
                             process, 0.5f);
  }
  // The countdown text is shown for a full bank only.
  home_ui::Show(txtTimerPiggy, process == 1.0f);
}

// ---------------------------------------------------------------- grant track

void BattlePanel::DoOpenExpansionGrant() {
  UserData* user = User();
  if (!user) return;
  const std::vector<ExpansionGrant>& rows = RemoteConfig::Instance()->ListExpansionGrantCol1;
  // Rows are compared with the level counted from 1: a GetUserLevel of 9 reaches rows up to and
  // including level 10.
  const int shownLevel = UserConfigs::GetUserLevel() + 1;
  // The tiers' ranges end or begin at rows 10, 20 and 21 of the remote list; a tier whose row is
  // missing from a short list opens nothing rather than reading past the list.
  auto levelOfRow = [&rows](size_t row) -> std::optional<int> {
    if (row < rows.size()) return rows[row].level;
    return std::nullopt;
  };
  const std::optional<int> row10 = levelOfRow(10), row20 = levelOfRow(20), row21 = levelOfRow(21);
  if (!row21 && !rows.empty())
    engine::Log::Warning("BattlePanel: the grant track has " + std::to_string(rows.size()) +
                         " rows; its bought tiers need 22");
  struct Tiers {
    TYPE_GRANT t45, t65, t84;
  };
  // The first two ranges overlap. With rows 10, 20 and 21 at levels 11, 21 and 22, level 5 opens
  // with the t45 or the t65 purchase, level 15 with t65 alone, and level 22 with t84.
  auto opens = [&](const Tiers& tiers, int level) {
    return (row10 && level <= *row10 && user->IsBuyExpansionGrant(tiers.t45)) ||
           (row20 && level <= *row20 && user->IsBuyExpansionGrant(tiers.t65)) ||
           (row21 && level >= *row21 && user->IsBuyExpansionGrant(tiers.t84));
  };
  const Tiers expansion{TYPE_GRANT::Expansion45, TYPE_GRANT::Expansion65, TYPE_GRANT::Expansion84};
  const Tiers elite{TYPE_GRANT::Elite45, TYPE_GRANT::Elite65, TYPE_GRANT::Elite84};
  for (const ExpansionGrant& row : rows) {
    // Stopping at the first row above the player's level relies on the list being in ascending
    // order of level.
    if (row.level > shownLevel) break;
    // Only Lock is turned into Unlock, so other states survive and the pass can be repeated after
    // each purchase. Column 1 needs the level alone; columns 2 and 3 also need a purchase that
    // covers the row.
    if (user->GetStatusButtonGrant(1, row.level) == Status_Button::Lock)
      user->SetStatusButtonGrant(1, row.level, Status_Button::Unlock);
    if (user->GetStatusButtonGrant(2, row.level) == Status_Button::Lock && opens(expansion, row.level))
      user->SetStatusButtonGrant(2, row.level, Status_Button::Unlock);
    if (user->GetStatusButtonGrant(3, row.level) == Status_Button::Lock && opens(elite, row.level))
      user->SetStatusButtonGrant(3, row.level, Status_Button::Unlock);
  }
}
