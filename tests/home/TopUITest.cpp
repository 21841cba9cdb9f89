// The top bar: gold and cash spends that go through or are refused, counter runs that end on the
// exact balance, coins that fly into the bar (as a won run's reward arrives), and the energy tick.
#include <gtest/gtest.h>

#include "data/CCurrency.h"
#include "data/EnergySystem.h"
#include "home/TopUI.h"
#include "services/NumberExtension.h"
#include "tests/home/HomeTestSupport.h"

namespace {

std::string Label(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }

struct SpendCase {
  const char* name;
  friend void PrintTo(const SpendCase& c, std::ostream* os) { *os << c.name; }
  bool cash;
  int balance;
  int spend;
  bool accepted;
  int after;
  const char* shownAtEnd;
};

class TopUISpendTest : public testing::TestWithParam<SpendCase> {};

TEST_P(TopUISpendTest, ASpendShowsOnlyTheBalanceThereIs) {
  const SpendCase& c = GetParam();
  home_test::HomeWorld w;
  w.LaunchHome();
  TopUI* top = TopUI::Instance();
  CCurrency& currency = c.cash ? static_cast<CCurrency&>(DataManager::Instance()->Cash) : DataManager::Instance()->Coin;
  currency.SetValue(c.balance);
  if (c.cash) top->UpdateCash();
  else top->UpdateCoin();
  const int spentBefore = w.User().TotalCashSpend();

  std::vector<bool> outcome;
  auto canMinus = [&outcome](bool ok) { outcome.push_back(ok); };
  if (c.cash) top->AddGem(-c.spend, "test", canMinus);
  else top->AddCoin(-c.spend, "test", canMinus);

  EXPECT_EQ(outcome, std::vector<bool>{c.accepted});
  EXPECT_EQ(currency.GetValue(), c.after);
  const engine::Ref<engine::Text>& label = c.cash ? top->textGem : top->textCoin;
  // A refused spend never shows a balance that is not there, not even for a frame.
  for (int i = 0; i < 40; ++i) {
    if (!c.accepted) {
      ASSERT_EQ(Label(label), NumberExtension::FormatNumber(c.balance)) << "frame " << i;
    }
    w.Frames(1);
  }
  EXPECT_EQ(Label(label), c.shownAtEnd);
  EXPECT_EQ(w.User().TotalCashSpend() - spentBefore, c.cash && c.accepted ? c.spend : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Spends, TopUISpendTest,
    testing::Values(SpendCase{"GoldRefused", false, 40, 50, false, 40, "40"},
                    // Tenths of 333 summed as floats fall short of the end; the run still ends on it.
                    SpendCase{"GoldEndsOnTheExactBalance", false, 1000, 333, true, 667, "667"},
                    SpendCase{"CashRefused", true, 40, 50, false, 40, "40"},
                    SpendCase{"CashCountedAsSpent", true, 60, 50, true, 10, "10"}),
    [](const testing::TestParamInfo<SpendCase>& info) { return std::string(info.param.name); });

TEST(TopUITest, CoinsFlyIntoTheBarAndItsLabelEndsOnTheBalance) {
  home_test::HomeWorld w;
  w.LaunchHome();
  TopUI* top = TopUI::Instance();
  DataManager::Instance()->Coin.SetValue(500);
  top->UpdateCoin();

  top->AddCoin(95, "result", {}, true, {360, 700});
  EXPECT_EQ(DataManager::Instance()->Coin.GetValue(), 595) << "the balance holds the gain at once";
  EXPECT_TRUE(top->IsCoinAnimating());
  std::vector<std::string> shown;
  while (top->IsCoinAnimating() && shown.size() < 600) {
    w.Frames(1);
    shown.push_back(Label(top->textCoin));
  }
  ASSERT_FALSE(top->IsCoinAnimating());
  // The label climbs from the old balance and never past the new one.
  EXPECT_EQ(shown.front(), "500");
  for (size_t i = 1; i < shown.size(); ++i) {
    EXPECT_LE(std::stoi(shown[i - 1]), std::stoi(shown[i])) << "frame " << i;
    EXPECT_LE(std::stoi(shown[i]), 595) << "frame " << i;
  }
  EXPECT_EQ(shown.back(), "595");
  // Every icon has landed and hidden itself again.
  for (auto& icon : top->coinAnim->icons) EXPECT_FALSE(icon->activeSelf());
}

TEST(TopUITest, TheEnergyTickShowsTheRefillTimeAndOnlyRaisesTheLabel) {
  home_test::HomeWorld w;
  w.LaunchHome();
  TopUI* top = TopUI::Instance();
  const int max = EnergySystem::Instance()->maxEnergy;
  top->txtEnergy->SetText("12");

  top->OnChangeEnergy(13, 125);
  EXPECT_EQ(Label(top->txtTime), "02:05");
  EXPECT_TRUE(top->txtTime->gameObject().activeSelf());
  EXPECT_EQ(Label(top->txtEnergy), "13");
  EXPECT_NE(top->txtEnergy->color, engine::Color::White());
  w.Frames(20);
  EXPECT_EQ(top->txtEnergy->color, engine::Color::White());

  top->OnChangeEnergy(11, 60);
  EXPECT_EQ(Label(top->txtEnergy), "13") << "spending is shown by the scene that spends";

  top->OnChangeEnergy(max, 300);
  EXPECT_FALSE(top->txtTime->gameObject().activeSelf());
}

}  // namespace
