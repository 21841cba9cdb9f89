// The chest reveal: items come out one by one or in a grid, a skip puts them in place at once and
// stops only the reveal's own animations, and the next-opening offers follow the free turns, the
// cash and the video offer of the chest shown.
#include <gtest/gtest.h>

#include "data/FreeAdsTimer.h"
#include "data/GlobalConfig.h"
#include "data/TutorialManager.h"
#include "home/shop/ChestOpenVFX.h"
#include "platform/tween/Tween.h"
#include "tests/home/shop/ShopScreens.h"

namespace {

using Box = CaughtItemsPopup::SupplyBoxType;

using Reveal = shop_test::Hub;

TEST(ChestRevealTest, ItemsLeaveTheChestOneByOneAndOnlyASingleMetalPullOffersTheDouble) {
  Reveal w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  ChestOpenVFX& v = w.Open(Box::Metal, 10);
  // 1.05 s of chest, then one item every 0.36 s (0.08 s flight, 0.08 s settling, 0.2 s pause),
  // looked at halfway between two items, in short frames that keep the rounding small.
  constexpr int kFps = 240;
  // Total frames run so far. The lambda takes a time counted from the start and runs just the
  // missing frames, so rounding does not add up: 1.23 s is frame 295, 1.59 s is frame 382, and the
  // step between them is 87.
  int frames = 0;
  auto until = [&](float seconds) {
    const int to = static_cast<int>(seconds * kFps + 0.5f);
    w.Frames(to - frames, 1.0f / kFps);
    frames = to;
  };
  until(1.0f);
  EXPECT_EQ(Reveal::ItemsShown(), 0);
  for (int k = 0; k < 10; ++k) {
    // The extra 0.18 s is half the 0.36 s interval, which leaves the same margin on both sides of
    // an item's arrival. The first look is at 1.23 s and the tenth at 4.47 s.
    until(1.05f + 0.36f * k + 0.18f);
    EXPECT_EQ(Reveal::ItemsShown(), k + 1) << "halfway after item " << k + 1;
  }
  EXPECT_TRUE(Reveal::Shown(v.skipButton));
  // Time for the last item to settle and for the result to replace the skip button with the close
  // button.
  w.Frames(60);
  EXPECT_TRUE(v.ShowingResult());
  EXPECT_EQ(Reveal::Offers(v).find("x2"), std::string::npos);
  EXPECT_TRUE(Reveal::Shown(v.closeButton));
  EXPECT_FALSE(Reveal::Shown(v.skipButton));

  v.OnCloseClicked();
  w.Frames(2);
  // The same chest with a pull of one, so the pull count alone accounts for the x2 offer.
  ChestOpenVFX& one = w.Open(Box::Metal, 1);
  w.FinishReveal();
  EXPECT_NE(Reveal::Offers(one).find("x2"), std::string::npos);
}

TEST(ChestRevealTest, ASkipPutsEveryItemInPlaceAndLeavesOtherAnimationsRunning) {
  Reveal w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  engine::GameObject& other = engine::GameObject::Create("Elsewhere");
  bool otherDone = false;
  // Still under way when the skip comes. The 30, 13 and 70 frames run below outlast its 1.5 s, so
  // it must have completed by the final checks.
  engine::Tween::LocalMoveX(other.transform(), 50, 1.5f).OnComplete([&] { otherDone = true; });

  ChestOpenVFX& v = w.Open(Box::Super, 10);
  w.Frames(30);
  // No item may be out yet, otherwise the ten counted right after the skip could partly come from
  // the normal reveal.
  ASSERT_EQ(Reveal::ItemsShown(), 0);
  v.OnSkipClicked();
  EXPECT_EQ(Reveal::ItemsShown(), 10);
  // Checked with no frame run since the skip, so position and scale must be set directly and not
  // by a short animation.
  for (auto& e : CaughtItemsPopup::instance()->caughtItemElements) {
    EXPECT_EQ(e->transform().localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(e->transform().localScale().x, 1.0f);
  }
  EXPECT_TRUE(v.ShowingResult());
  ASSERT_TRUE(Reveal::Shown(v.closeButton));
  EXPECT_FALSE(v.closeButton->interactable) << "pressable only 0.2 s after it appears";
  w.Frames(13);
  EXPECT_TRUE(v.closeButton->interactable);
  // Long enough for leftover steps of the stopped reveal to show up, had some survived the skip.
  w.Frames(70);
  EXPECT_TRUE(otherDone) << "the skip stopped an animation that was not the reveal's";
  EXPECT_FLOAT_EQ(other.transform().localPosition().x, 50);
  EXPECT_EQ(Reveal::ItemsShown(), 10) << "the stopped reveal does not come back";

  // The single reveal's skip shows the item, its name and description at once.
  v.OnCloseClicked();
  w.Frames(2);
  ChestOpenVFX& one = w.Open(Box::Silver, 1);
  // Gets the single reveal under way before it is skipped.
  w.Frames(70);
  one.OnSkipClicked();
  const ChestOpenSingleItemVFX& single = *one.singlePullsPanel;
  EXPECT_TRUE(single.singleItem->gameObject().activeInHierarchy());
  EXPECT_TRUE(single.itemName->gameObject().activeInHierarchy());
  EXPECT_EQ(single.itemName->text, CaughtItemsPopup::instance()->caughtItemElements[0]->header->text);
  // The end scale is the one the panel recorded for its item, not a fixed 1 as in the grid.
  EXPECT_EQ(single.singleItem->transform().localScale(), single.singleItemStarterScale);
}

TEST(ChestRevealTest, TheOffersFollowTheChestTheFreeTurnsTheCashAndTheVideo) {
  // The offers text lists the visible next-opening buttons in the order Offers reports them; a
  // null free10Label means the label is not checked.
  struct Case {
    const char* name;
    Box box;
    int pull;
    int freeTurns;
    int cash;
    bool videoCooling;
    const char* offers;
    const char* free10Label;
  };
  // With one silver turn a single free opening takes the place of 10x. Seven turns offer both free
  // openings, the larger labelled with the seven there are, while twelve are capped at ten. The
  // video stands in for 10x when a silver chest is shown, cash is short and the cooldown is over.
  // The super chest ignores the free turns.
  const Case cases[] = {
      {"metal, no turns", Box::Metal, 1, 0, 300, false, "1x 10x x2", nullptr},
      {"metal 10x, no turns", Box::Metal, 10, 0, 300, false, "1x 10x", nullptr},
      {"silver, rich", Box::Silver, 1, 0, 5000, false, "1x 10x", nullptr},
      {"silver, poor, video ready", Box::Silver, 1, 0, 100, false, "1x video", nullptr},
      {"silver, poor, video cooling", Box::Silver, 1, 0, 100, true, "1x 10x", nullptr},
      {"silver, one turn", Box::Silver, 1, 1, 100, false, "1x free1", nullptr},
      {"silver, seven turns", Box::Silver, 1, 7, 100, false, "free1 free10", "Open 7x"},
      {"metal, twelve turns", Box::Metal, 10, 12, 100, false, "free1 free10", "Open 10x"},
      {"super", Box::Super, 1, 5, 100, false, "1x 10x", nullptr},
  };
  Reveal w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  UserData& user = w.User();
  AdTimer& silverVideo = *FreeAdsTimer::Instance()->silver_box;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both counters are written for each case, so turns from an earlier row cannot leak into the
    // next; the chest not shown gets zero.
    user.SetTurnFreeSilver(c.box == Box::Silver ? c.freeTurns : 0);
    user.SetTurnFreeMetal(c.box == Box::Metal ? c.freeTurns : 0);
    DataManager::Instance()->Cash.SetValue(c.cash);
    // Zero time left means the video is ready; a positive value means it is cooling down.
    silverVideo.set_time_left(c.videoCooling ? 100 : 0);
    ChestOpenVFX& v = w.Open(c.box, c.pull);
    w.FinishReveal();
    EXPECT_EQ(Reveal::Offers(v), c.offers);
    if (c.free10Label) EXPECT_EQ(v.txtBtn10xFree->text, c.free10Label);
    // The popup is closed before the next case changes the turns and cash and opens it again.
    v.OnCloseClicked();
    w.Frames(2);
  }
  // Prices read red where the cash does not cover them.
  DataManager::Instance()->Cash.SetValue(500);
  // 500 covers the 300 of a single opening but not the 2800 shown as 2.8K, so one price stays
  // white and the other turns red.
  ChestOpenVFX& v = w.Open(Box::Metal, 10);
  w.FinishReveal();
  EXPECT_EQ(v.roll1xTPrice->text, "300");
  EXPECT_EQ(v.roll10xPrice->text, "2.8K");
  EXPECT_EQ(v.roll1xTPrice->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(v.roll10xPrice->color, (engine::Color{1, 0, 0, 1}));
}

TEST(ChestRevealTest, OpeningAgainPaysOrUsesTheTurnsAndNeverGoesBelowNone) {
  Reveal w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  UserData& user = w.User();
  CCurrency& cash = DataManager::Instance()->Cash;

  // Seven free silver turns go in one opening of seven; twelve metal turns in one of ten.
  user.SetTurnFreeSilver(7);
  // The turns are set before the opening, so the result is laid out with them.
  ChestOpenVFX& v = w.Open(Box::Silver, 1);
  w.FinishReveal();
  int before = w.Copies();
  v.OnFree10xClicked();
  EXPECT_EQ(user.TurnFreeSilver(), 0);
  // The copies added equal the turns used, seven here and not a full ten.
  EXPECT_EQ(w.Copies(), before + 7);
  w.FinishReveal();
  before = w.Copies();
  v.OnFree1xClicked();  // no turn left: the handler checks for itself
  v.OnFree10xClicked();
  EXPECT_EQ(w.Copies(), before);
  v.OnCloseClicked();
  w.Frames(2);

  user.SetTurnFreeMetal(12);
  ChestOpenVFX& metal = w.Open(Box::Metal, 1);
  w.FinishReveal();
  metal.OnFree10xClicked();
  // Twelve less the ten of one opening leaves two, and the single opening below takes one more.
  EXPECT_EQ(user.TurnFreeMetal(), 2);
  w.FinishReveal();
  metal.OnFree1xClicked();
  EXPECT_EQ(user.TurnFreeMetal(), 1);
  w.FinishReveal();

  // Paid: too little cash spends nothing and asks for the difference.
  cash.SetValue(1000);
  // Kept as a baseline, since the openings before this may already have counted.
  const int spent = user.TotalCashSpend();
  before = w.Copies();
  metal.OnRoll10xClicked();
  EXPECT_EQ(cash.GetValue(), 1000);
  EXPECT_EQ(w.Copies(), before);
  ASSERT_EQ(w.shortfalls.size(), 1u);
  // The pair holds the currency, 1 for cash, and the missing amount: 2800 - 1000 = 1800.
  EXPECT_EQ(w.shortfalls[0], std::make_pair(1, 1800));
  metal.OnRoll1xClicked();
  EXPECT_EQ(cash.GetValue(), 700);
  EXPECT_EQ(user.TotalCashSpend(), spent + 300);
  EXPECT_EQ(w.Copies(), before + 1);
  // A paid opening starts a new reveal, so the old result is no longer showing.
  EXPECT_FALSE(metal.ShowingResult());
}

TEST(ChestRevealTest, TheVideoOpeningCountsAgainstTheSilverChestsDailyOffer) {
  Reveal w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  w.User().SetIsNoAds(true);  // videos answer at once
  AdTimer& offer = *FreeAdsTimer::Instance()->silver_box;
  // With no cash and the video ready, the offers show the video in place of 10x.
  DataManager::Instance()->Cash.SetValue(0);
  ChestOpenVFX& v = w.Open(Box::Silver, 1);
  w.FinishReveal();
  ASSERT_EQ(Reveal::Offers(v), "1x video");
  const int before = w.Copies();
  v.OnRollAdClicked();
  EXPECT_EQ(w.Copies(), before + 1);
  EXPECT_EQ(offer.showed_count(), 1);
  // One video raises the count and starts the full cooldown.
  EXPECT_EQ(offer.time_left(), offer.time_to_next);
  w.FinishReveal();
  EXPECT_EQ(Reveal::Offers(v), "1x 10x") << "the video cools down like the shop's";
  v.OnRollAdClicked();
  EXPECT_EQ(w.Copies(), before + 1) << "no video while it cools down";
  // Used up for the day: the handler refuses even with the cooldown over.
  offer.set_time_left(0);
  // The cooldown is cleared first, so the count at its no-ads limit is the sole reason left to
  // refuse.
  offer.set_showed_count(offer.max_time_with_removal);
  v.OnRollAdClicked();
  EXPECT_EQ(w.Copies(), before + 1);
}

TEST(ChestRevealTest, TheDoubleRewardAddsTheSameItemOnce) {
  Reveal w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  w.User().SetIsNoAds(true);
  ChestOpenVFX& v = w.Open(Box::Metal, 1);
  w.FinishReveal();
  // Copied by value before the press, because taking the double uses up the shared record.
  const ModelItem item = GlobalConfig::Instance()->itemForX2Reward;
  // A reference to the live definition, so a copy added by the press shows in its items.
  const IEquipment& definition = *EquipmentManager::Instance()->GetItemType(static_cast<IEquipment_TYPE>(item.itemType), item.itemID);
  const size_t copies = definition.items.size();
  v.OnX2Clicked();
  ASSERT_EQ(definition.items.size(), copies + 1);
  EXPECT_EQ(definition.items.back(), IEquipment::CodeOf(RankFromOne(item.rank), 1));
  EXPECT_TRUE(v.singlePullsPanel->secondItem->gameObject().activeInHierarchy());
  EXPECT_FALSE(Reveal::Shown(v.btnX2Rw));
  v.OnX2Clicked();
  EXPECT_EQ(definition.items.size(), copies + 1) << "the record is gone";
}

TEST(ChestRevealTest, DailyShopChestsAndTheTutorialOfferNoNextOpening) {
  Reveal w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  // A pull of two with the third argument true, the way a daily chest good opens; the whole button
  // group must stay hidden.
  ChestOpenVFX& daily = w.Open(Box::Silver, 2, true);
  w.FinishReveal();
  EXPECT_TRUE(daily.ShowingResult());
  EXPECT_FALSE(daily.buttonGroups->activeInHierarchy());
  daily.OnCloseClicked();
  w.Frames(2);

  // The flag lives in a shared singleton: set before the opening so the buttons see it, and
  // cleared at the end so it does not reach later tests.
  TutorialManager::Instance()->isInTutoral = true;
  ChestOpenVFX& tutorial = w.Open(Box::Metal, 1);
  w.FinishReveal();
  EXPECT_FALSE(Reveal::Shown(tutorial.roll1x));
  EXPECT_FALSE(Reveal::Shown(tutorial.roll10x));
  EXPECT_FALSE(Reveal::Shown(tutorial.btnX2Rw));
  TutorialManager::Instance()->isInTutoral = false;
}

TEST(ChestRevealScreenTest, TheMultipleRevealMatchesItsReference) {
  Reveal w;
  ASSERT_NO_FATAL_FAILURE(w.Start(true));
  DataManager::Instance()->Cash.SetValue(300);
  // The seed and cash are fixed before the opening, so the ten items and the price colours come
  // out the same on each run and the picture can be compared.
  engine::Random::InitState(11);
  w.Open(Box::Metal, 10);
  w.FinishReveal();
  shop_test::Screens::ExpectMatchesReference(w.Shot("reveal_multiple"), "reveal_multiple", {0, 0, 720, 1280});
}

}  // namespace
