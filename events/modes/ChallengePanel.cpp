/*
 * Builds the rows of challenge stages and carries a tap on one of their buttons through to a run
 * or a payout. The rows report taps through two static callbacks on RewardChallengeBtnUI, which
 * this panel sets and clears. A play tap only fills the play panel and stores the chosen stage and
 * difficulty; the play button then tests that choice, records it in GlobalConfig and loads the
 * scene. A claim goes straight to the stored record, marks it Claimed and pays it out.
 */
#include "events/modes/ChallengePanel.h"

#include <cstdio>

#include "battle/run/GameModeConfigs.h"
#include "battle/run/OnGameManager.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "events/rewards/RewardGrants.h"
#include "events/ui/EventsUi.h"
#include "home/HomeUi.h"
#include "home/TopUI.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "services/LoadingPanel.h"
#include "services/NumberExtension.h"

ENGINE_REGISTER_COMPONENT(ChallengePanel)

namespace {

// Gives the stored record itself, not a copy, or null when either index is out of range. That
// covers the -1 that _levelSelect and _id hold before a choice is made. The pointer reaches into
// GlobalConfig's vectors, so use it at once and do not keep it.
ChallengeDifficulty* Difficulty(int stage, int id) {
  std::vector<EnemyChallengeSpawnAsset>& list = GlobalConfig::Instance()->challengeDataList;
  if (stage < 0 || stage >= static_cast<int>(list.size())) return nullptr;
  std::vector<ChallengeDifficulty>& difficulties = list[stage].challengeDifficultyList;
  if (id < 0 || id >= static_cast<int>(difficulties.size())) return nullptr;
  return &difficulties[id];
}

}  // namespace

void ChallengePanel::Describe(engine::Fields<ChallengePanel>& f) {
  f("content", &ChallengePanel::content)("challengeElement", &ChallengePanel::challengeElement)("scrollObj", &ChallengePanel::scrollObj)(
      "playPanel", &ChallengePanel::playPanel)("btnPlay", &ChallengePanel::btnPlay)("btnClose", &ChallengePanel::btnClose)(
      "textCashReward", &ChallengePanel::textCashReward)("textEvoTokenReward", &ChallengePanel::textEvoTokenReward)(
      "listTxtDescript", &ChallengePanel::listTxtDescript)("txtLevel", &ChallengePanel::txtLevel)("mapSprite", &ChallengePanel::mapSprite)(
      "rowSpacing", &ChallengePanel::rowSpacing);
}

void ChallengePanel::OnCreated() {
  Tesk_PersistentSingleton::OnCreated();
  // A second panel is on its way out: it must not take the rows' callbacks over.
  if (_instance.Get() != this) return;
  SetUp();
  if (engine::Button* b = btnPlay.Get()) b->onClick.Connect(this, [this] { OnClickPlayBtn(); });
  if (engine::Button* b = btnClose.Get()) b->onClick.Connect(this, [this] { OnCloseBntClicked(); });
}

void ChallengePanel::OnDestroyed() {
  // The rows' callbacks would otherwise outlive the panel they call.
  if (_instance.Get() == this || !_instance) {
    // A duplicate that goes while another panel is the instance leaves that panel's callbacks in
    // place. An instance that is already empty means no panel is left to serve them, so they are
    // cleared then too.
    RewardChallengeBtnUI::OnClickPlay = nullptr;
    RewardChallengeBtnUI::OnClickClaim = nullptr;
  }
}

void ChallengePanel::SetUp() {
  _listChallengeElementUI.clear();
  const LevelsConfig* levels = LevelsConfig::Instance();
  const int withData = static_cast<int>(GlobalConfig::Instance()->challengeDataList.size());
  // With no stage cleared (-1) there is just the row of stage 0. Otherwise the current stage is
  // included: CurrentStage() 2 gives rows 0, 1 and 2.
  const int last = levels->CleardStage() == -1 ? 0 : levels->CurrentStage();
  for (int stage = 0; stage <= last; ++stage) {
    // Stages count up, so once one is past the end of the data the later ones are too. With 2
    // entries and last = 3, rows 0 and 1 are made, stage 2 is logged and the loop ends.
    if (stage >= withData) {
      engine::Log::Warning("ChallengePanel: stage " + std::to_string(stage) + " has no challenge data; no row for it");
      break;
    }
    GenerateElement(stage);
  }
  if (engine::GameObject* rows = content.Get()) events_ui::StackChildren(*rows, rowSpacing);
  engine::Ref<ChallengePanel> self(this);
  // The callbacks are static and hold a Ref instead of this, so a tap that comes when the panel no
  // longer exists finds null and does nothing.
  RewardChallengeBtnUI::OnClickPlay = [self](int stage, int id) {
    if (ChallengePanel* panel = self.Get()) panel->OnClickPlay(stage, id);
  };
  RewardChallengeBtnUI::OnClickClaim = [self](int stage, int id) {
    if (ChallengePanel* panel = self.Get()) panel->OnCLickClaim(stage, id);
  };
}

// The row is filled before it is made active and then appended. SetUp calls this with stages
// counting up from 0, and OnCLickClaim relies on that order when it uses the stage as the index
// into the list.
void ChallengePanel::GenerateElement(int stage) {
  engine::GameObject* parent = content.Get();
  ChallengeLevelUI* row = parent ? events_ui::CreateElement<ChallengeLevelUI>(challengeElement, *parent, "ChallengePanel") : nullptr;
  if (!row) return;
  row->SetUp(stage);
  row->gameObject().SetActive(true);
  _listChallengeElementUI.emplace_back(row);
}

// Opens the play panel without starting a run. The stored pair is what OnClickPlayBtn reads later;
// an unknown pair returns early and leaves the earlier choice standing.
void ChallengePanel::OnClickPlay(int stage, int id) {
  const ChallengeDifficulty* d = Difficulty(stage, id);
  if (!d) return;
  home_ui::Show(playPanel, true);
  _levelSelect = stage;
  _id = id;
  // Stages count from 0 but are shown from 1: stage 0 reads "1" here, while its scene is "00".
  home_ui::SetText(txtLevel, std::to_string(stage + 1));
  home_ui::SetText(textCashReward, NumberExtension::FormatNumber(d->cash));
  home_ui::SetText(textEvoTokenReward, std::to_string(d->evoToken));
  const int lines[] = {d->hpPercent, d->speedPercent, d->atkPercent};
  // Stops at the shorter of the labels and the three values, so a panel with fewer labels still
  // works. A value of 150 reads "150%".
  for (size_t i = 0; i < listTxtDescript.size() && i < 3; ++i) home_ui::SetText(listTxtDescript[i], std::to_string(lines[i]) + "%");
}

// Pads to at least two digits: 7 gives "07", 12 gives "12" and 123 stays "123". The buffer has
// room for the longest 32-bit int with its sign.
std::string ChallengePanel::SceneName(int stage) {
  char name[16];
  std::snprintf(name, sizeof name, "%02d", stage);
  return name;
}

void ChallengePanel::OnClickPlayBtn() {
  home_ui::Click("start_game_challenge");
  // Also stops a tap made before a difficulty was chosen, since both indices are still -1 then.
  if (starting_ || !Difficulty(_levelSelect, _id)) return;
  UserData* user = DataManager::Instance()->userData.Get();
  // Exactly kEnergyCost is enough: 10 passes, 9 does not. Nothing is taken at this point.
  if (!user || user->CurrentEnergy() < kEnergyCost) return;
  const std::string scene = SceneName(_levelSelect);
  if (!engine::SceneManager::SceneExists(scene)) {
    // Challenge data without its scene: nothing is taken and the mode stays as it was.
    engine::Log::Error("ChallengePanel: no challenge scene \"" + scene + "\" in the content; no run is started");
    return;
  }
  GlobalConfig::Instance()->challengePlayed = ModelChallengePlay(_levelSelect, _id);
  GameModeConfigs::Instance()->SetupCurrentMode(GAME_MODE::Challenge);
  starting_ = true;
  // The energy is taken in this callback, not at the tap, and from the balance read at that
  // moment. The callback captures nothing, so it does not need the panel to be alive.
  LoadingPanel::Instance()->GotoScene(scene, [] {
    if (UserData* u = DataManager::Instance()->userData.Get()) u->SetCurrentEnergy(u->CurrentEnergy() - kEnergyCost);
    OnGameManager::Instance()->GamePrepare();
    GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Daily, "Daily_09", 1);
  });
}

void ChallengePanel::OnCLickClaim(int stage, int id) {
  ChallengeDifficulty* d = Difficulty(stage, id);
  // Locked, Unlocked and already Claimed records stop here, so a reward is paid only from the
  // Completed state.
  if (!d || d->stateMode != ChallengeStateMode::Completed) return;
  // Updating the button is optional: if the row or button is missing, the claim is still stored
  // and paid. Neither index can be negative, because Difficulty has found the record.
  if (stage < static_cast<int>(_listChallengeElementUI.size()))
    if (ChallengeLevelUI* row = _listChallengeElementUI[stage].Get())
      if (id < static_cast<int>(row->listChallengeMode.size()))
        if (RewardChallengeBtnUI* button = row->listChallengeMode[id].Get()) button->ShowState(ChallengeStateMode::Claimed);
  // The new state is stored before the rewards are added.
  GlobalConfig::Instance()->SaveDataStateChallenge(stage, id, static_cast<int>(ChallengeStateMode::Claimed));
  RewardGrants::AddGem(d->cash, "challenge_panel");
  DataManager::Instance()->EvoToken.Add(d->evoToken, "challenge_panel");
  if (TopUI::HasInstance()) TopUI::Instance()->UpdateEvoToken(true);
}

// Leaves the play panel for the list of rows. The tab stays open, and the stored choice is kept
// until another play tap replaces it.
void ChallengePanel::OnCloseBntClicked() {
  home_ui::Click();
  home_ui::Show(playPanel, false);
  home_ui::Show(scrollObj, true);
}
