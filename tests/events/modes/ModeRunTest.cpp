// From Home through the panels into a daily run and a challenge run, to their win and back to
// Home with the reward the panel showed: the daily difficulty's level raised only for its current
// level, the challenge's next difficulty open and its reward claimed on the tab.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle/enemies/EnemyController.h"
#include "battle/hud/GamePanel.h"
#include "battle/results/GameWinPopup.h"
#include "battle/results/ResultReward.h"
#include "battle/run/OnGameManager.h"
#include "battle/skills/SkillCardUI.h"
#include "battle/skills/SkillSelctionManager.h"
#include "equipment/EquipmentManager.h"
#include "events/modes/ChallengePanel.h"
#include "events/modes/DailyEventPopup.h"
#include "home/HomePanel.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/AdOverlay.h"
#include "tests/events/modes/ModesTestSupport.h"

namespace {

using modes_test::ModesWorld;
namespace Prefs = engine::PlayerPrefs;

std::array<int, 6> Books() {
  std::array<int, 6> out{};
  for (int k = 0; k < 6; ++k) out[k] = EquipmentManager::Instance()->GetBookDesignValue(static_cast<BookType>(k));
  return out;
}

std::vector<EnemyController*> Alive(EnemyMode mode) {
  std::vector<EnemyController*> out;
  for (EnemyController* e : engine::FindObjectsOfType<EnemyController>())
    if (!e->isDead && e->mode() == mode && e->gameObject().activeInHierarchy()) out.push_back(e);
  return out;
}

// Taps the HUD's play control and takes the first card of an opening draft, if one comes.
void StartTheRun(ModesWorld& w) {
  w.Seconds(1);  // the loading screen fades out
  w.Tap(GamePanel::Instance()->btnTapToPlay->gameObject());
  SkillSelctionManager* draft = SkillSelctionManager::Instance();
  if (w.RunUntil([&] { return draft->IsOpen(); }, 1)) {
    w.Frames(30);
    w.Tap(draft->listCardUI.front()->skillButton->gameObject());
    ASSERT_TRUE(w.RunUntil([&] { return !draft->IsOpen(); }, 5));
  }
  ASSERT_EQ(OnGameManager::Instance()->game_State, GAME_STATE::GAME_PLAY);
}

bool AdOnScreen() {
  for (AdOverlay* ad : engine::FindObjectsOfType<AdOverlay>())
    if (ad->IsShowing()) return true;
  return false;
}

// From the win popup by its Home button back to the hub.
void LeaveTheWin(ModesWorld& w) {
  ASSERT_TRUE(w.RunUntil([] { return GameWinPopup::instance() != nullptr; }, 10)) << "no win popup";
  // The modes' result brings an ad once it is shown: the player sits it out before tapping.
  w.RunUntil(AdOnScreen, 5);
  ASSERT_TRUE(w.RunUntil([] { return !AdOnScreen(); }, 40)) << "the ad stayed";
  w.Frames(30);
  w.Tap(GameWinPopup::instance()->btnHome->gameObject());
  ASSERT_TRUE(GameWinPopup::instance()->HasLeft()) << "home not taken";
  ASSERT_TRUE(w.ArriveIn("Home")) << home_test::ActiveScene();
}

TEST(ModeRunTest, ADailyRunWonPaysTheCardsRewardAndRaisesOnlyTheCurrentLevel) {
  struct Case {
    const char* name;
    DAILY_MODE_TYPE difficulty;
    EnemyMode target;
    int kills, stored, back;  // stored level, level arrows back before the play
    int levelAfter;
  } cases[] = {
      {"hard at its current level", DAILY_MODE_TYPE::HARD, EnemyMode::Boss, 3, 2, 0, 3},
      {"normal at a level passed", DAILY_MODE_TYPE::NORMAL, EnemyMode::MiniBoss, 10, 3, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int d = static_cast<int>(c.difficulty);
    ModesWorld w;
    w.LaunchHome([&] { Prefs::SetInt("MissionDaily" + std::to_string(d), c.stored); });
    w.Tap("Home/Canvas/Pages/Battle/Column/DailyMode");
    DailyMissionElement& card = *HomePanel::Instance()->dailyEventPanel->GetComponent<DailyEventPopup>()->listMission[d];
    for (int i = 0; i < c.back; ++i) w.TapOn(*card.btnPrevious);
    const DailyModeReward reward = card.dailyModeReward;
    w.TapOn(*card.btnFree);
    ASSERT_TRUE(w.ArriveIn("Daily")) << "in " << home_test::ActiveScene();
    StartTheRun(w);

    DataManager& data = *DataManager::Instance();
    const int coins = data.Coin.GetValue(), cash = data.Cash.GetValue();
    const std::array<int, 6> books = Books();
    for (int kill = 0; kill < c.kills; ++kill) {
      std::vector<EnemyController*> left = Alive(c.target);
      ASSERT_FALSE(left.empty()) << "kill " << kill;
      left.front()->Die();
      w.Frames(1);
    }
    EXPECT_EQ(OnGameManager::Instance()->game_State, GAME_STATE::GAME_COMPLETE);
    LeaveTheWin(w);

    EXPECT_EQ(w.User().GetCurrentLevelDailyMode(d), c.levelAfter);
    // A claim pays its coin total several times over; a card without gold leaves the popup's own.
    if (reward.valueGoldRw != 0) EXPECT_EQ(data.Coin.GetValue() - coins, ResultReward::kCoinFactor * reward.valueGoldRw);
    EXPECT_EQ(data.Cash.GetValue() - cash, reward.valueCashRw);
    const std::array<int, 6> after = Books();
    int random = 0;
    for (int k = 0; k < 6; ++k) {
      const int fixed = k < 3 ? reward.valueBookAtk : reward.valueBookHp;
      EXPECT_GE(after[k] - books[k], fixed) << "book kind " << k;
      random += after[k] - books[k] - fixed;
    }
    EXPECT_EQ(random, reward.valueBookRandom) << "the random books, dealt among the kinds";
  }
}

TEST(ModeRunTest, AChallengeWonOpensTheNextDifficultyAndItsRewardIsClaimedOnTheTab) {
  ModesWorld w;
  w.LaunchHome();
  const float clock = GamePanel::challengeSeconds;
  GamePanel::challengeSeconds = 30;  // the first mark of the countdown ends it
  BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Challenge);
  w.Frames(2);
  w.TapOn(*ChallengePanel::Instance()->_listChallengeElementUI[0]->listChallengeMode[0]->btnPlay);
  const int energy = w.User().CurrentEnergy();
  w.TapOn(*ChallengePanel::Instance()->btnPlay);
  ASSERT_TRUE(w.ArriveIn(ChallengePanel::SceneName(0))) << "in " << home_test::ActiveScene();
  EXPECT_EQ(w.User().CurrentEnergy(), energy - ChallengePanel::kEnergyCost);
  StartTheRun(w);
  ASSERT_TRUE(w.RunUntil([] { return OnGameManager::Instance()->IsEnded(); }, 40));
  EXPECT_EQ(OnGameManager::Instance()->game_State, GAME_STATE::GAME_COMPLETE) << "she outlived the clock";
  EXPECT_GE(engine::Time::time() - OnGameManager::Instance()->startTime, 29.0f) << "the whole clock was played";
  LeaveTheWin(w);
  GamePanel::challengeSeconds = clock;

  EXPECT_EQ(Prefs::GetInt("DataChallengeBtn00", -1), static_cast<int>(ChallengeStateMode::Completed));
  EXPECT_EQ(Prefs::GetInt("DataChallengeBtn01", -1), static_cast<int>(ChallengeStateMode::Unlocked));
  BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Challenge);
  w.Frames(2);
  const ChallengeDifficulty won = w.Config().challengeDataList[0].challengeDifficultyList[0];
  DataManager& data = *DataManager::Instance();
  const int cash = data.Cash.GetValue(), tokens = data.EvoToken.GetValue();
  RewardChallengeBtnUI& first = *ChallengePanel::Instance()->_listChallengeElementUI[0]->listChallengeMode[0];
  ASSERT_TRUE(first.btnClaim->gameObject().activeSelf()) << "the won difficulty waits to be claimed";
  w.TapOn(*first.btnClaim);
  EXPECT_EQ(data.Cash.GetValue() - cash, won.cash);
  EXPECT_EQ(data.EvoToken.GetValue() - tokens, won.evoToken);
  EXPECT_TRUE(ChallengePanel::Instance()->_listChallengeElementUI[0]->listChallengeMode[1]->btnPlay->gameObject().activeSelf());
}

}  // namespace
