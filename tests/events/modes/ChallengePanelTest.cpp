// The challenge tab: its rows and difficulty looks, the play panel, the start for 10 energy and
// the claim of a won difficulty.
#include <gtest/gtest.h>

#include "battle/run/GameModeConfigs.h"
#include "events/modes/ChallengePanel.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/events/modes/ModesTestSupport.h"

namespace {

using modes_test::ModesWorld;
using Id = BottomButtonCustomIdentity;
namespace Prefs = engine::PlayerPrefs;

// The looks of a row's difficulties, as "P" play, "C" claim, "L" locked, "D" claimed (done), "-" none.
std::string Looks(const ChallengeLevelUI& row) {
  // Checks run in a fixed order, so each tile gives one letter: a tile that is itself inactive
  // reads "-" whatever its children's flags say, and "?" marks an active tile showing none of the
  // four looks, which fails the comparisons below.
  std::string s;
  for (const auto& ref : row.listChallengeMode) {
    const RewardChallengeBtnUI& b = *ref;
    if (!b.gameObject().activeSelf()) s += '-';
    else if (b.btnPlay->gameObject().activeSelf()) s += 'P';
    else if (b.btnClaim->gameObject().activeSelf()) s += 'C';
    else if (b.lockObj->activeSelf()) s += 'L';
    else if (b.claimedObj->activeSelf()) s += 'D';
    else s += '?';
  }
  return s;
}

// Stage prefs and difficulty states must be written before this call, as the tests expect the rows
// to reflect them. A failed ASSERT here returns from this helper only, and the calling test goes
// on.
void OpenTab(ModesWorld& w) {
  BottomUI::Instance()->SwitchTab(Id::Challenge);
  w.Frames(2);
  ASSERT_TRUE(home_test::PageShown("Challenge"));
}

TEST(ChallengePanelTest, RowsFollowTheStagesReachedThatHaveChallenges) {
  struct Case {
    const char* name;
    int cleared, current;
    // One string per row, one letter per difficulty. In the last case stage 5 is current, yet
    // three rows are expected, because rows stop where the challenge data does.
    std::vector<std::string> rows;
  } cases[] = {
      {"a fresh install: stage 0, its first difficulty open", -1, 0, {"PLL"}},
      {"stages 0 and 1 cleared, stage 2 current", 1, 2, {"PLL", "PLL", "PLL"}},
      {"past the stages that have challenge data", 4, 5, {"PLL", "PLL", "PLL"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModesWorld w;
    w.LaunchHome();
    Prefs::SetInt("CleardStage", c.cleared);
    Prefs::SetInt("CurrentStage", c.current);
    OpenTab(w);
    const ChallengePanel& panel = *ChallengePanel::Instance();
    // Fatal on a mismatch, since the loop below indexes the panel's rows by the expected count.
    ASSERT_EQ(panel._listChallengeElementUI.size(), c.rows.size());
    for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(Looks(*panel._listChallengeElementUI[i]), c.rows[i]) << i;
    // rfind with position 0 is a starts-with test: stage 0 is shown to the player as 1.
    EXPECT_EQ(panel._listChallengeElementUI[0]->txtLevel->text.rfind("1. ", 0), 0u) << panel._listChallengeElementUI[0]->txtLevel->text;
  }
}

TEST(ChallengePanelTest, APlayStartsTheStagesChallengeForTenEnergyOnce) {
  // The two values sit on either side of the cost: 9 is refused, 10 is spent down to 0.
  for (int energy : {9, 10}) {
    SCOPED_TRACE(energy);
    ModesWorld w;
    w.LaunchHome();
    // Difficulty 1 of stage 0 is locked on a fresh install ("PLL"), so it is unlocked first to
    // give its row a play button.
    w.Config().SaveDataStateChallenge(0, 1, static_cast<int>(ChallengeStateMode::Unlocked));
    OpenTab(w);
    ChallengePanel& panel = *ChallengePanel::Instance();
    w.User().SetCurrentEnergy(energy);
    const int quests = w.Quest(QUESTTYPE::Daily, "Daily_09");
    w.TapOn(*panel._listChallengeElementUI[0]->listChallengeMode[1]->btnPlay);
    ASSERT_TRUE(w.Shown("Home/Canvas/Pages/Challenge/Play"));
    EXPECT_EQ(panel.txtLevel->text, "1") << "the stage number alone";
    EXPECT_EQ(panel.listTxtDescript[0]->text, "25%") << "health";
    EXPECT_EQ(panel.listTxtDescript[1]->text, "10%") << "speed";
    EXPECT_EQ(panel.listTxtDescript[2]->text, "20%") << "attack";
    EXPECT_EQ(panel.textCashReward->text, "200");
    EXPECT_EQ(panel.textEvoTokenReward->text, "2");
    w.TapOn(*panel.btnPlay);
    if (energy < ChallengePanel::kEnergyCost) {
      // Gives a wrongly started load time to show before the scene is checked.
      w.Seconds(1);
      EXPECT_EQ(home_test::ActiveScene(), "Home") << "no run, no message";
      EXPECT_EQ(w.User().CurrentEnergy(), energy);
      continue;
    }
    w.TapOn(*panel.btnPlay);  // a second tap while the run loads
    // Mode, stage and difficulty are checked before the run is awaited: the tap itself has to set
    // them.
    EXPECT_EQ(GameModeConfigs::Instance()->game_mode, GAME_MODE::Challenge);
    EXPECT_EQ(w.Config().challengePlayed.stage, 0);
    EXPECT_EQ(w.Config().challengePlayed.typeMode, 1);
    ASSERT_TRUE(w.InARun());
    EXPECT_EQ(w.User().CurrentEnergy(), 0) << "taken once, after the load";
    EXPECT_EQ(w.Quest(QUESTTYPE::Daily, "Daily_09"), quests + 1);
    EXPECT_EQ(RewardChallengeBtnUI::OnClickPlay, nullptr) << "the tab went with its scene, and so did its callbacks";
  }
  // Scene names are the stage number padded to two digits.
  EXPECT_EQ(ChallengePanel::SceneName(3), "03");
  EXPECT_EQ(ChallengePanel::SceneName(12), "12");
}

TEST(ChallengePanelTest, AStageWhoseSceneIsMissingStartsNothingAndTakesNothing) {
  ModesWorld w;
  w.LaunchHome();
  std::vector<EnemyChallengeSpawnAsset>& list = w.Config().challengeDataList;
  // The old size is the index the copy gets when pushed: with three entries the new stage is 3 and
  // its scene would be "03".
  const int stage = static_cast<int>(list.size());
  ASSERT_FALSE(engine::SceneManager::SceneExists(ChallengePanel::SceneName(stage)));
  list.push_back(list.front());
  // With the stage before it cleared and the added one current, rows 0 to stage appear, hence
  // stage + 1 of them.
  Prefs::SetInt("CleardStage", stage - 1);
  Prefs::SetInt("CurrentStage", stage);
  OpenTab(w);
  ChallengePanel& panel = *ChallengePanel::Instance();
  ASSERT_EQ(static_cast<int>(panel._listChallengeElementUI.size()), stage + 1);
  const int energy = w.User().CurrentEnergy();
  engine::LogCapture log;
  w.TapOn(*panel._listChallengeElementUI[stage]->listChallengeMode[0]->btnPlay);
  w.TapOn(*panel.btnPlay);
  w.Seconds(1);
  EXPECT_EQ(home_test::ActiveScene(), "Home");
  EXPECT_EQ(w.User().CurrentEnergy(), energy);
  // The refused start must leave the mode alone too, not just the scene and the energy.
  EXPECT_EQ(GameModeConfigs::Instance()->game_mode, GAME_MODE::Campaign);
  EXPECT_TRUE(log.Contains("no challenge scene")) << log.Text();
  // The list is a reference to the config's own vector, so the added entry is taken off again.
  list.pop_back();
}

TEST(ChallengePanelTest, AWonDifficultyIsClaimedOnceForItsCashAndTokens) {
  ModesWorld w;
  w.LaunchHome();
  w.Config().SaveDataStateChallenge(0, 0, static_cast<int>(ChallengeStateMode::Completed));
  w.Config().SaveDataStateChallenge(0, 1, static_cast<int>(ChallengeStateMode::Unlocked));
  OpenTab(w);
  ChallengePanel& panel = *ChallengePanel::Instance();
  ChallengeLevelUI& row = *panel._listChallengeElementUI[0];
  EXPECT_EQ(Looks(row), "CPL");
  DataManager& data = *DataManager::Instance();
  // Balances are compared as differences, so the starting amounts don't matter.
  const int gems = data.Cash.GetValue(), tokens = data.EvoToken.GetValue();
  w.TapOn(*row.listChallengeMode[0]->btnClaim);
  EXPECT_EQ(Looks(row), "DPL");
  // The key ends in the stage and then the difficulty. The default of -1 makes an unsaved state
  // fail instead of passing as a real one.
  EXPECT_EQ(Prefs::GetInt("DataChallengeBtn00", -1), 3);
  EXPECT_EQ(data.Cash.GetValue() - gems, 100);
  EXPECT_EQ(data.EvoToken.GetValue() - tokens, 1);
  // Called directly because the claim button is no longer active once the tile reads "D".
  panel.OnCLickClaim(0, 0);  // a claimed difficulty pays no more
  EXPECT_EQ(data.Cash.GetValue() - gems, 100);
}

}  // namespace
