// The single-reward popup over its template: each claim path of the waiting reward, and a reward
// of books or an item that is granted once however the popup ends before its claim.
#include <gtest/gtest.h>

#include <string>

#include "data/GlobalConfig.h"
#include "equipment/EquipmentManager.h"
#include "events/calendar/RewardPopup.h"
#include "framework/POPUP_NAME.h"
#include "services/AdsManager.h"
#include "tests/events/EventsTestSupport.h"

namespace {

using Type = RewardDaily::Type;

// What the player holds that the popup can add to.
struct Holdings {
  int coins = 0, cash = 0, books = 0, itemsAtRankC = 0;
  // Books and items are summed over all six kinds, so a random grant shows as the same gain
  // whichever kind it falls on.
  static Holdings Now() {
    Holdings h;
    h.coins = DataManager::Instance()->Coin.GetValue();
    h.cash = DataManager::Instance()->Cash.GetValue();
    for (int kind = 0; kind < 6; ++kind) {
      h.books += EquipmentManager::Instance()->GetBookDesignValue(static_cast<BookType>(kind));
      // A copy counts if its code is exactly rank C, level 1. A grant at another rank or level
      // would therefore show up as no gain.
      for (const IEquipment& item : *EquipmentManager::Instance()->GetListItem(kind))
        for (int code : item.items) h.itemsAtRankC += code == IEquipment::CodeOf(RankFromOne(1), 1);
    }
    return h;
  }
};

class RewardPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    l.Start();
    // The popup's video claim goes through AdsManager, which the test has to create itself. Videos
    // start as not watched, and a case changes that just before its tap.
    engine::GameObject::Create("Ads").AddComponent<AdsManager>();
    Videos(false);
  }
  // The context is set through a static call and belongs to no fixture, so it is cleared here to
  // keep one test's answer from reaching the next.
  void TearDown() override { AdsManager::SetContext({}); }
  // Without a rewarded controller a video counts as watched exactly when ads are switched off.
  static void Videos(bool watched) {
    AdsManager::Context c;
    // The flag is captured by value because the function is called long after Videos has returned.
    c.isNoAds = [watched] { return watched; };
    AdsManager::SetContext(c);
  }
  // Returns a reference, so assigning to it places the waiting reward in the store. That has to
  // happen before Open, which reads it.
  RewardClaim& record() { return GlobalConfig::Instance()->rewardClaimned; }
  RewardPopup& Open() { return l.Open<RewardPopup>(POPUP_NAME::RewardPopup); }
  events_test::Launches l;
};

enum class Tap { Claim, ClaimX2 };

// gained lists coins, cash, books and rank C items in that order. closes tells whether the tap
// ends the popup, and the flags for the tile and the double offer describe it before the tap.
struct ClaimCase {
  const char* name;
  RewardClaim reward;
  Tap tap;
  bool videoWatched;
  Holdings gained;
  bool tileShown, doubleOffered;
  bool recordLeft;  // the reward still waits afterwards
  bool closes;
};

class RewardPopupClaimTest : public RewardPopupTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(RewardPopupClaimTest, PaysTheWaitingRewardOnceAndClosesAfterAClaim) {
  const ClaimCase& c = GetParam();
  record() = c.reward;
  // Taken before the popup opens, since books and items are granted at the opening. A later
  // snapshot would miss them.
  const Holdings before = Holdings::Now();
  RewardPopup& popup = Open();
  EXPECT_EQ(popup.rewardElement->gameObject().activeSelf(), c.tileShown);
  EXPECT_EQ(popup.btnClaimX2->gameObject().activeSelf(), c.doubleOffered);
  if (c.tileShown) {
    // Books and items show fixed amounts, X6 and X1, although their records carry a value of 0.
    // Gold and gems show the record's value.
    const std::string amount = c.reward.type == Type::BOOK ? "X6" : c.reward.type == Type::EQUIPMENT ? "X1"
                                                                    : "X" + std::to_string(c.reward.valueReward);
    EXPECT_EQ(popup.rewardElement->txtValue->text, amount);
  }

  Videos(c.videoWatched);
  (c.tap == Tap::Claim ? popup.btnClaim : popup.btnClaimX2)->Press();
  // The popup may be destroyed during the frames that follow. The Ref then tests as empty, whereas
  // the plain reference must not be used any more.
  engine::Ref<RewardPopup> open(&popup);
  l.Frames(60);
  const Holdings after = Holdings::Now();
  EXPECT_EQ(after.coins - before.coins, c.gained.coins);
  EXPECT_EQ(after.cash - before.cash, c.gained.cash);
  EXPECT_EQ(after.books - before.books, c.gained.books);
  EXPECT_EQ(after.itemsAtRankC - before.itemsAtRankC, c.gained.itemsAtRankC);
  EXPECT_EQ(!RewardPopup::IsEmpty(record()), c.recordLeft);
  EXPECT_EQ(!open, c.closes);
  // One case comes here, the gems whose video was not watched, which is why cash alone is
  // compared: the single claim then pays 20, not 40.
  if (!c.closes) {
    // The single claim is still there and pays what waited.
    open->btnClaim->Press();
    l.Frames(60);
    EXPECT_EQ(Holdings::Now().cash - after.cash, c.reward.valueReward);
    EXPECT_TRUE(RewardPopup::IsEmpty(record()));
  }

  // Nothing is left for a popup opened again.
  const Holdings end = Holdings::Now();
  RewardPopup& again = Open();
  EXPECT_FALSE(again.rewardElement->gameObject().activeSelf());
  // The claim on an empty popup has to be harmless, so every holding is compared with its value
  // before the reopening.
  again.btnClaim->Press();
  l.Frames(60);
  const Holdings last = Holdings::Now();
  EXPECT_EQ(last.coins, end.coins);
  EXPECT_EQ(last.cash, end.cash);
  EXPECT_EQ(last.books, end.books);
  EXPECT_EQ(last.itemsAtRankC, end.itemsAtRankC);
}

// A doubled row expects twice its record, 50 gold giving {100, 0, 0, 0}. Gold with an amount of 0
// behaves like the empty record: no tile, no double offer and nothing paid.
INSTANTIATE_TEST_SUITE_P(
    Paths, RewardPopupClaimTest,
    ::testing::Values(
        ClaimCase{"Gold", {Type::GOLD, 50}, Tap::Claim, false, {50, 0, 0, 0}, true, true, false, true},
        ClaimCase{"Gems", {Type::GEMS, 20}, Tap::Claim, false, {0, 20, 0, 0}, true, true, false, true},
        ClaimCase{"GoldDoubledByAWatchedVideo", {Type::GOLD, 50}, Tap::ClaimX2, true, {100, 0, 0, 0}, true, true, false, true},
        ClaimCase{"GemsDoubledByAWatchedVideo", {Type::GEMS, 20}, Tap::ClaimX2, true, {0, 40, 0, 0}, true, true, false, true},
        ClaimCase{"VideoNotWatchedKeepsTheReward", {Type::GEMS, 20}, Tap::ClaimX2, false, {0, 0, 0, 0}, true, true, true, false},
        ClaimCase{"SixBooksAtOpening", {Type::BOOK, 0}, Tap::Claim, false, {0, 0, 6, 0}, true, false, false, true},
        ClaimCase{"AnItemAtRankCLevel1AtOpening", {Type::EQUIPMENT, 0}, Tap::Claim, false, {0, 0, 0, 1}, true, false, false, true},
        ClaimCase{"EmptyRecord", {}, Tap::Claim, false, {0, 0, 0, 0}, false, false, false, true},
        ClaimCase{"GoldOfNoAmount", {Type::GOLD, 0}, Tap::Claim, false, {0, 0, 0, 0}, false, false, false, true}),
    [](const ::testing::TestParamInfo<ClaimCase>& i) { return std::string(i.param.name); });

TEST_F(RewardPopupTest, BooksAreGrantedOnceWhenThePopupGoesWithoutItsClaim) {
  record() = {Type::BOOK, 0};
  const int books = Holdings::Now().books;
  // The popup is destroyed directly, with neither a button press nor a regular close.
  engine::Destroy(Open().gameObject());  // the scene left, say, before the claim
  l.Frames(1);
  // Exactly one grant is expected, and the record must be empty by now. Otherwise the reopening
  // below would grant the books again.
  EXPECT_EQ(Holdings::Now().books - books, RewardPopup::kBooks);
  EXPECT_TRUE(RewardPopup::IsEmpty(record()));
  RewardPopup& again = Open();
  EXPECT_FALSE(again.rewardElement->gameObject().activeSelf());
  EXPECT_EQ(Holdings::Now().books - books, RewardPopup::kBooks);
}

}  // namespace
