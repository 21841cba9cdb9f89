// The piggy board as the end-of-run popups show it: the run's share goes into the bank at once,
// the bar and its cash label end at the new fill, and only a bank that has just become full shows
// its mark and starts the countdown during which it can be taken.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/results/GameLosePopup.h"
#include "battle/results/GameWinPopup.h"
#include "data/GlobalConfig.h"
#include "data/TimerConfig.h"
#include "home/PiggyBoardUI.h"
#include "tests/home/HomeTestSupport.h"

namespace {

struct BoardCase {
  float fill;
  int level;
  float storedAfter;
  bool full;
};

class PiggyBoardTest : public testing::TestWithParam<BoardCase> {};

TEST_P(PiggyBoardTest, TheRunsShareFillsTheBankAndAFullOneStartsItsCountdown) {
  const BoardCase& c = GetParam();
  home_test::HomeWorld w;
  w.LaunchHome([&] {
    engine::PlayerPrefs::SetFloat("PiggyBankProcess", c.fill);
    engine::PlayerPrefs::SetInt("PiggyBankLevel", c.level);
  });
  ASSERT_FALSE(TimerConfig::Instance()->listTimer.at(PiggyBoardUI::kTimerPiggy).IsStarted());
  engine::GameObject* canvas = engine::GameObject::Find("Home/Canvas");
  ASSERT_NE(canvas, nullptr);
  engine::GameObject* board = engine::Instantiate("Popups/Elements/PiggyBoard", &canvas->transform());
  ASSERT_NE(board, nullptr);
  PiggyBoardUI* ui = board->GetComponent<PiggyBoardUI>();
  ASSERT_NE(ui, nullptr);
  EXPECT_FLOAT_EQ(w.User().PiggyBankProcess(), c.storedAfter) << "stored before any animation";
  EXPECT_EQ(ui->txtEnd->text, std::to_string(GlobalConfig::Instance()->listValuePiggy.at(c.level)));
  w.Frames(60 * 4);
  EXPECT_FLOAT_EQ(ui->fillProcess->fillAmount, c.storedAfter);
  const int full = GlobalConfig::Instance()->listValuePiggy.at(c.level);
  EXPECT_EQ(ui->txtProcess->text, std::to_string(static_cast<int>(std::lround(c.storedAfter * full))));
  EXPECT_EQ(ui->completeObj->activeSelf(), c.full);
  EXPECT_EQ(TimerConfig::Instance()->listTimer.at(PiggyBoardUI::kTimerPiggy).IsStarted(), c.full);
  EXPECT_FALSE(ui->processObj->activeSelf()) << "the board ends on the piggy alone";
  for (auto& coin : ui->cashElement) EXPECT_FALSE(coin->activeSelf()) << "every coin landed";
  EXPECT_NEAR(ui->fillPiggy->fillAmount, c.storedAfter, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Fills, PiggyBoardTest,
                         testing::Values(BoardCase{0, 0, 0.1f, false},
                                         BoardCase{0.5f, 2, 0.6f, false},
                                         BoardCase{0.95f, 1, 1.0f, true},
                                         BoardCase{0.97f, 3, 1.0f, true}),
                         [](const testing::TestParamInfo<BoardCase>& i) { return "case" + std::to_string(i.index); });

// Both result popups carry the board, hidden until they show it.
TEST(PiggyBoardContentTest, BothResultPopupsCarryAHiddenBoard) {
  home_test::HomeWorld w;
  w.LaunchHome();
  auto check = [](engine::GameObject* popup, engine::GameObject* board) {
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->activeSelf());
    EXPECT_NE(board->GetComponent<PiggyBoardUI>(), nullptr);
  };
  engine::GameObject* win = engine::GetTemplate("Popups/GameWinPopup");
  ASSERT_NE(win, nullptr);
  check(win, win->GetComponent<GameWinPopup>()->piggyBoard.Get());
  engine::GameObject* lose = engine::GetTemplate("Popups/GameLosePopup");
  ASSERT_NE(lose, nullptr);
  check(lose, lose->GetComponent<GameLosePopup>()->piggyBoard.Get());
}

}  // namespace
