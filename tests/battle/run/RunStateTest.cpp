// The run's state machine: which calls change the state and what each broadcasts, the end
// states absorbing every later call, the broadcast order, and the play time a run records.
#include <gtest/gtest.h>

#include "data/GlobalConfig.h"
#include "platform/engine/Engine.h"
#include "services/LoadingPanel.h"
#include "tests/battle/BattleTestSupport.h"

namespace battle_test {
namespace {

// The tests drive the run manager inside a fresh BattleWorld, whose subscribers append
// "name:event" to one shared log; comparing that log checks the content and the order of
// broadcasts together. Tables feed the parametrised tests with call sequences, run lengths and
// daily goals, and the remaining tests cover registration, destroyed subscribers, preparing,
// pausing and the mode flags. Where time matters, frames with a fixed step are run between the
// manager's calls.
struct StateCase {
  const char* name;
  // GoogleTest finds this by argument lookup and prints the case by name instead of dumping its
  // bytes.
  friend void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }
  const char* calls;  // S start, P pause, R resume, V revival, C completed, O over
  GAME_STATE state;
  // Entries hold the bare event; the test puts "A:" in front before it compares.
  std::vector<std::string> heard;  // what subscriber "A" hears
  // The scale after the last call: 0 only for the row that ends paused.
  float timeScale;
};

class RunStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(RunStateTest, CallsMoveTheStateAndBroadcastOnce) {
  const StateCase& c = GetParam();
  BattleWorld w;
  w.Subscriber("A");
  // Each letter makes one call, in order: "SPR" starts, pauses and resumes. A letter without a
  // case would be skipped silently.
  for (const char* p = c.calls; *p; ++p) {
    switch (*p) {
      case 'S':
        w.game->GameStart();
        break;
      case 'P':
        w.game->GamePause();
        break;
      case 'R':
        w.game->GameResume();
        break;
      case 'V':
        w.game->GameRevival();
        break;
      case 'C':
        w.game->GameCompleted();
        break;
      case 'O':
        w.game->GameOver();
        break;
    }
  }
  // Comparing names rather than enum values makes a failure readable.
  EXPECT_EQ(Name(w.game->game_State), std::string(Name(c.state)));
  std::vector<std::string> expected;
  for (const auto& h : c.heard) expected.push_back("A:" + h);
  EXPECT_EQ(w.log, expected);
  EXPECT_EQ(engine::Time::timeScale(), c.timeScale);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores. The "CO" row expects GAME_COMPLETE although no run was started, so there
// the empty log is what shows that both calls were ignored. In "SOPRVC" the run ends at the second
// letter, and the four calls after it must change neither the state nor the log nor the time
// scale.
INSTANTIATE_TEST_SUITE_P(
    Calls, RunStateTest,
    ::testing::Values(
        StateCase{"EndCallsBeforeAnyRunAreIgnored", "CO", GAME_STATE::GAME_COMPLETE, {}, 1},
        StateCase{"PauseTwiceBroadcastsOnce", "SPP", GAME_STATE::GAME_PAUSE, {"Start", "Pause"}, 0},
        StateCase{"ResumeWhilePlayingDoesNothing", "SR", GAME_STATE::GAME_PLAY, {"Start"}, 1},
        StateCase{"PauseThenResume", "SPR", GAME_STATE::GAME_PLAY, {"Start", "Pause", "Resume"}, 1},
        StateCase{"RevivalTwiceBroadcastsOnce", "SVV", GAME_STATE::GAME_REVIVAL, {"Start", "Revival"}, 1},
        StateCase{"ReviveOfferResumesThenRevives",
                  "SPRVO",
                  GAME_STATE::GAME_OVER,
                  {"Start", "Pause", "Resume", "Revival", "Over"},
                  1},
        StateCase{"CompletedTwiceCountsOnce", "SCC", GAME_STATE::GAME_COMPLETE, {"Start", "Completed"}, 1},
        StateCase{"OverAfterCompletedIsIgnored", "SCO", GAME_STATE::GAME_COMPLETE, {"Start", "Completed"}, 1},
        StateCase{"NothingRevivesAFinishedRun", "SOPRVC", GAME_STATE::GAME_OVER, {"Start", "Over"}, 1},
        StateCase{"StartAfterTheRunEndedIsRefused", "SOSO", GAME_STATE::GAME_OVER, {"Start", "Over"}, 1},
        StateCase{"StartAfterAWinIsRefused", "SCSC", GAME_STATE::GAME_COMPLETE, {"Start", "Completed"}, 1},
        StateCase{"PauseAfterWinKeepsTimeRunning", "SCP", GAME_STATE::GAME_COMPLETE, {"Start", "Completed"}, 1}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST(RunBroadcastTest, SubscribersHearInRegistrationOrderAndTwiceWhenAddedTwice) {
  BattleWorld w;
  auto& a = w.Subscriber("A");
  w.Subscriber("B");
  // "A" is already registered by the helper, so this gives the list A, B, A.
  w.game->AddSubcriber(&a);
  w.game->GameStart();
  EXPECT_EQ(w.log, (std::vector<std::string>{"A:Start", "B:Start", "A:Start"}));
  w.log.clear();
  // Removal takes out only the first matching entry: A, B, A becomes B, A, which is the order the
  // pause is heard in.
  w.game->RemoveSubcriber(&a);
  w.game->GamePause();
  EXPECT_EQ(w.log, (std::vector<std::string>{"B:Pause", "A:Pause"}));
}

TEST(RunBroadcastTest, ASubscriberDestroyedMidRunIsPassedOver) {
  BattleWorld w;
  auto& a = w.Subscriber("A");
  w.Subscriber("B");
  w.game->GameStart();
  engine::Destroy(a.gameObject());
  // The frame lets the destruction take effect before the next broadcast.
  w.eng.Frames(1);
  w.log.clear();
  w.game->GamePause();
  EXPECT_EQ(w.log, (std::vector<std::string>{"B:Pause"}));
  // After the broadcast the list holds just "B"; the destroyed subscriber's entry does not linger.
  EXPECT_EQ(w.game->SubscriberCount(), 1u);
}

TEST(RunBroadcastTest, PrepareReachesFirstFrameSubscribersThenHidesTheLoadingScreen) {
  BattleWorld w;
  auto& canvas = engine::GameObject::Create("LoadingCanvas");
  LoadingPanel::Instance()->canvas = &canvas;
  // This subscriber is not registered on creation but during its first frame, so it would miss a
  // broadcast sent straight from the prepare call.
  w.Subscriber("Late", false).registerOnFirstFrame = true;
  w.game->isLoaded = true;
  // The level load's completion callback reaches the manager through the data layer's link.
  DataLinks::gamePrepare();
  EXPECT_TRUE(w.game->IsPreparing());
  // The prepare call only marks the run as preparing; the broadcast waits for the next frame.
  EXPECT_TRUE(w.log.empty());
  w.eng.Frames(1);
  EXPECT_EQ(w.log, (std::vector<std::string>{"Late:Prepare"}));
  EXPECT_FALSE(w.game->isLoaded);
  // Two steps of 20 x 0.02 s bracket the hiding: the canvas is still up after 0.4 s and gone by
  // 0.8 s.
  w.eng.Frames(20, 0.02f);
  EXPECT_TRUE(canvas.activeSelf());
  w.eng.Frames(20, 0.02f);
  EXPECT_FALSE(canvas.activeSelf());
}

struct DurationCase {
  const char* name;
  friend void PrintTo(const DurationCase& c, std::ostream* os) { *os << c.name; }
  int quarterSeconds;  // run length in steps of 0.25 s, exact in binary
  int recorded;
};

class PlayTimeTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(PlayTimeTest, RoundsHalvesToEvenAndAddsOnce) {
  const DurationCase& c = GetParam();
  BattleWorld w;
  // Time passes before the start, 0.75 s here, to show that it is not counted into the run.
  w.eng.Frames(3, 0.25f);
  // Only the difference is checked, so the total the user data begins with does not matter.
  const int before = w.User().TotalTimePlayInGame();
  w.game->GameStart();
  // 50 steps make 12.5 s and record 12, while 54 make 13.5 s and record 14; rounding halves up
  // would give 13 for the first.
  w.eng.Frames(c.quarterSeconds, 0.25f);
  w.game->GameOver();
  // The run is already over, so these two calls must not add its time again.
  w.game->GameCompleted();
  w.game->GameOver();
  EXPECT_EQ(w.User().TotalTimePlayInGame() - before, c.recorded);
}

INSTANTIATE_TEST_SUITE_P(Runs, PlayTimeTest,
                         ::testing::Values(DurationCase{"TwelveAndAHalfGivesTwelve", 50, 12},
                                           DurationCase{"ThirteenAndAHalfGivesFourteen", 54, 14},
                                           DurationCase{"TwelveAndAQuarterGivesTwelve", 49, 12},
                                           DurationCase{"TwelveAndThreeQuartersGivesThirteen", 51, 13},
                                           DurationCase{"ZeroGivesZero", 0, 0}),
                         [](const ::testing::TestParamInfo<DurationCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(RunStateTest, PausedTimeIsLeftOutOfThePlayTime) {
  BattleWorld w;
  const int before = w.User().TotalTimePlayInGame();
  w.game->GameStart();
  w.eng.Frames(8, 0.25f);
  w.game->GamePause();
  // The pause lasts 40 x 0.25 = 10 s. With 2 s played on either side the run records 4, where
  // counting the pause would give 14.
  w.eng.Frames(40, 0.25f);
  w.game->GameResume();
  w.eng.Frames(8, 0.25f);
  w.game->GameCompleted();
  EXPECT_EQ(w.User().TotalTimePlayInGame() - before, 4);
}

struct DailyCase {
  const char* name;
  friend void PrintTo(const DailyCase& c, std::ostream* os) { *os << c.name; }
  DAILY_MODE_TYPE type;
  int killsToWin;
  std::vector<int> spawnEventAfter;  // the kills after which the director is asked to spawn (first 6)
};

class DailyGoalTest : public ::testing::TestWithParam<DailyCase> {};

// The link is replaced by a recorder that notes the kill count at each request. Since it reads
// killedEnemy from inside KillEnemy, it also fixes the order there: count the kill, raise the
// event, then check for the win. On Normal the tenth kill therefore still raises the event before
// it wins.
TEST_P(DailyGoalTest, KillsRaiseTheSpawnEventAndWinAtTheGoal) {
  const DailyCase& c = GetParam();
  BattleWorld w;
  GameModeConfigs::Instance()->SetupCurrentMode(GAME_MODE::Daily);
  GlobalConfig::Instance()->modeType = c.type;
  std::vector<int> raised;
  BattleLinks::dailySpawnEnemy = [&] {
    raised.push_back(w.game->killedEnemy);
    EXPECT_NE(w.game->game_State, GAME_STATE::GAME_COMPLETE) << "the event comes before the win check";
  };
  w.game->GameStart();
  // The loop stops one kill short of the goal, so the run must still be playing; the single kill
  // after it has to win.
  for (int k = 1; k < c.killsToWin; ++k) w.game->KillEnemy();
  EXPECT_EQ(w.game->game_State, GAME_STATE::GAME_PLAY);
  w.game->KillEnemy();
  EXPECT_EQ(w.game->game_State, GAME_STATE::GAME_COMPLETE);
  // Only the leading entries are compared. The min keeps resize from padding a short list with
  // zeros, so missing events show up as a length mismatch.
  raised.resize(std::min(raised.size(), c.spawnEventAfter.size()));
  EXPECT_EQ(raised, c.spawnEventAfter);
}

INSTANTIATE_TEST_SUITE_P(Modes, DailyGoalTest,
                         ::testing::Values(DailyCase{"Easy", DAILY_MODE_TYPE::EASY, 300, {}},
                                           DailyCase{"Normal", DAILY_MODE_TYPE::NORMAL, 10, {2, 4, 6, 8, 10}},
                                           DailyCase{"Hard", DAILY_MODE_TYPE::HARD, 3, {1, 2, 3}}),
                         [](const ::testing::TestParamInfo<DailyCase>& info) { return std::string(info.param.name); });

TEST(GameModeConfigsTest, OnlyCampaignAndAdventureAreMainModes) {
  BattleWorld w;
  GameModeConfigs& modes = *GameModeConfigs::Instance();
  for (auto [mode, main] : {std::pair{GAME_MODE::Campaign, true}, std::pair{GAME_MODE::Adventure, true},
                            std::pair{GAME_MODE::Daily, false}, std::pair{GAME_MODE::Challenge, false}}) {
    SCOPED_TRACE(Name(mode));
    modes.SetupCurrentMode(mode);
    EXPECT_EQ(modes.isMainMode, main);
    // The data layer's link must report the mode just set, so both ways of asking agree.
    EXPECT_EQ(DataLinks::currentMode(), mode);
  }
}

}  // namespace
}  // namespace battle_test
