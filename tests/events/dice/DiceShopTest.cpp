// The dice board's frame: the free coin of the day, the dice shop, the row of prizes won and the
// heroine's figure.
#include <gtest/gtest.h>

#include <string>

#include "data/USER_DATA.h"
#include "events/dice/ItemShopDice.h"
#include "events/dice/ManagerPrizzClaimed.h"
#include "events/dice/ShopDice.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/events/dice/DiceTestSupport.h"

namespace {

using dice_test::DiceWorld;
namespace Prefs = engine::PlayerPrefs;

// The visits share one world and run in order, so each row depends on the day stored by the row
// before it.
TEST(DiceFrameTest, TheFreeDiceCoinComesOnceADay) {
  struct Visit {
    const char* name;
    engine::DateTime when;
    int coinsGiven;
  } visits[] = {
      {"the first visit ever", {2024, 3, 14, 9, 0, 0}, 1},
      {"again the same day", {2024, 3, 14, 22, 0, 0}, 0},
      {"the next day", {2024, 3, 15, 8, 0, 0}, 1},
      // A return on the same day of a later month is another day.
      {"the same day of the next month", {2024, 4, 15, 8, 0, 0}, 1},
  };
  DiceWorld w;
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.name);
    w.now = v.when;
    w.LaunchHome();
    // Read after Home has launched and before the board is entered, so the difference holds just
    // what entering gave.
    const int before = w.DiceCoins();
    w.Enter();
    EXPECT_EQ(w.DiceCoins() - before, v.coinsGiven);
    // No cell is occupied yet: -1 stands before cell 0.
    EXPECT_EQ(w.Board().CurrentPosDice(), -1);
    EXPECT_EQ(UIDiceManager::Instance()->txtDiceCoin->text, std::to_string(w.DiceCoins()));
    w.Tap("EventDice/Canvas/TopBar/Home");
    w.Tap("EventDice/Canvas/TopBar/Home");  // a second tap while leaving starts no second change
    ASSERT_TRUE(w.RunUntil([] { return home_test::ActiveScene() == "Home" && !LoadingPanel::Instance()->IsLoading(); }, 15));
  }
  // The key holds the day of the month. It is 15 after both of the last two visits, yet the second
  // of them earned a coin, so this number alone cannot decide whether a day has passed.
  EXPECT_EQ(Prefs::GetInt(UIDiceManager::LastDayKey, -1), 15);
}

// The cash is set to exactly the price of the second package, which checks that an equal amount is
// enough: 100 - 100 leaves 0 cash, and 2 + 5 gives 7 dice coins.
TEST(DiceFrameTest, APackageIsBoughtWithCashOnlyWhenTheCashCoversIt) {
  DiceWorld w;
  w.LaunchAndEnter();
  w.Data().Cash.SetValue(100);
  w.Data().DiceCoin.SetValue(2);
  w.Tap("EventDice/Canvas/TopBar/Coins/Add");
  ShopDice& shop = *ShopDice::Instance();
  ASSERT_TRUE(shop.gameObject().activeInHierarchy());
  ItemShopDice& five = *shop.listPackages[1];
  ASSERT_EQ(five.amount, 5);
  ASSERT_EQ(five.priceCash, 100);
  // Green is the channel that tells the two looks apart: 0 for a price out of reach, 1 for one
  // that can be paid.
  EXPECT_EQ(shop.listPackages[2]->txtPrice->color.g, 0) << "the dearer package reads red";
  EXPECT_EQ(five.txtPrice->color.g, 1);

  w.Tap("EventDice/Canvas/Shop/Window/Package1/Buy");
  EXPECT_EQ(w.Cash(), 0);
  EXPECT_EQ(w.DiceCoins(), 7);
  EXPECT_EQ(shop.txtDiceCoinOwner->text, "7");
  EXPECT_EQ(UIDiceManager::Instance()->txtDiceCoin->text, "7");
  // The purchase must recolour the whole list and not just the package bought, since the cash left
  // no longer covers even the cheapest.
  for (const auto& package : shop.listPackages) EXPECT_EQ(package->txtPrice->color.g, 0) << "every price red";

  w.Tap("EventDice/Canvas/Shop/Window/Package0/Buy");
  EXPECT_EQ(w.DiceCoins(), 7) << "not enough cash: nothing";
  EXPECT_EQ(w.Cash(), 0);
  w.Tap("EventDice/Canvas/Shop/Window/Close");
  EXPECT_FALSE(shop.gameObject().activeInHierarchy());
}

// Seven prizes go into six slots, so the oldest has to drop out and the others move down by one.
TEST(DiceFrameTest, TheRowOfPrizesWonShowsTheNewestSix) {
  DiceWorld w;
  w.LaunchAndEnter();
  ManagerPrizzClaimed& row = *w.Board().managerPrizzClaimed;
  IDataTurn bonus;
  bonus.typePrizz = TYPEPRIZZDICE::DICE;
  row.SetDatClaimed(bonus);
  EXPECT_TRUE(row.idataHandle.empty()) << "a bonus move is no prize won";
  for (int i = 1; i <= 7; ++i) {
    IDataTurn prize;
    prize.typePrizz = TYPEPRIZZDICE::COIN;
    prize.coinPrizz.amount = i * 100;
    row.SetDatClaimed(prize);
    // Checked half way: three prizes fill slots 0 to 2 from the left, and slot 3 stays hidden.
    if (i == 3) {
      EXPECT_TRUE(row.listItemClaimed[2]->gameObject().activeSelf());
      EXPECT_FALSE(row.listItemClaimed[3]->gameObject().activeSelf());
    }
  }
  ASSERT_EQ(row.listItemClaimed.size(), 6u);
  // Slot 0 holds the second prize, 200, and slot 5 the seventh, 700. The 100 is gone.
  for (int s = 0; s < 6; ++s) EXPECT_EQ(row.listItemClaimed[s]->txtAmount->text, std::to_string((s + 2) * 100)) << s;
}

// A new world is built for each character, so the figure is set up from the stored choice and
// nothing carries over from the other one.
TEST(DiceFrameTest, TheHeroineWalksAsTheSelectedCharacterWithHerGun) {
  for (CharacterID who : {CharacterID::Ryder, CharacterID::Cassia}) {
    SCOPED_TRACE(static_cast<int>(who));
    DiceWorld w;
    w.LaunchHome([&] { Prefs::SetInt(USER_DATA::CharacterSelected, static_cast<int>(who)); });
    w.Enter();
    PlayerMovementInDice& heroine = *w.Board().playerMovement;
    // The figure has two animators, one of which is in use at a time; the other must stay hidden
    // and still.
    engine::Animator& walking = who == CharacterID::Ryder ? *heroine.animator : *heroine.girlAnimator;
    engine::Animator& other = who == CharacterID::Ryder ? *heroine.girlAnimator : *heroine.animator;
    EXPECT_TRUE(walking.gameObject().activeInHierarchy());
    EXPECT_FALSE(other.gameObject().activeInHierarchy());
    ASSERT_NE(heroine.weaponPlayer.Get(), nullptr);
    EXPECT_TRUE(heroine.weaponPlayer->activeInHierarchy());
    EXPECT_EQ(heroine.GetWeapon(99), nullptr) << "no gun model past the list";
    // A board without bonus cells, so the walk ends after the one roll and Settle does not wait
    // through a further move.
    w.KnownBoard();
    w.Data().DiceCoin.SetValue(1);
    w.Roll(3);
    // Long enough to be in the middle of the walk. Later the board may be at rest and "forward"
    // back at 0.
    w.Seconds(1.2f);
    EXPECT_EQ(walking.GetFloat("forward"), 1);
    EXPECT_EQ(other.GetFloat("forward"), 0);
    w.Settle();
    EXPECT_EQ(walking.GetFloat("forward"), 0);
  }
}

}  // namespace
