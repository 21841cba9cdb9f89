// The shop tab: scroll targets, the chest section's buttons for cash, videos and free turns, the
// pity read-outs, the video cooldowns, the cash-pack tiles and the shop tutorial's chest step.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/FreeAdsTimer.h"
#include "data/GlobalConfig.h"
#include "data/RemoteConfig.h"
#include "data/TutorialManager.h"
#include "home/shop/ShopPopup.h"
#include "tests/home/shop/ShopScreens.h"
#include "tests/home/shop/ShopTestSupport.h"

namespace {

using Target = ShopPopup::TypePosScroll;

// Opens the shop tab of a launched hub and reads its buttons. The popup outlives a change of tab,
// so a reference from Tab() stays good after Reopen(), which tests use to make the shop read
// changed data again.
class Shop : public shop_test::Hub {
 public:
  ShopPopup& Tab() {
    BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Shop);
    Frames(1);
    return *ShopPopup::Instance();
  }
  // Leaves the tab and comes back, as the player does.
  ShopPopup& Reopen() {
    BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Home);
    Frames(1);
    return Tab();
  }
  // These two hide the Hub's Shown(), which asks whether the object is active in the hierarchy.
  // Here only the object's own switch counts, so the answer does not depend on its parents; an
  // empty reference counts as not shown.
  static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject().activeSelf(); }
  static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
  // Does no harm when no chest is open, so loops can call it after a refused purchase too. The
  // frames let the closing finish before the next step.
  void CloseChest() {
    if (CaughtItemsPopup* popup = CaughtItemsPopup::instance()) popup->Close();
    Frames(2);
  }
  // Takes a member pointer so that a table of cases can name its offer before the timer instance
  // is looked up.
  static AdTimer& Video(engine::Ref<AdTimer> FreeAdsTimer::*which) { return *(FreeAdsTimer::Instance()->*which); }
};

TEST(ShopPopupTest, OtherScreensSendThePlayerToASection) {
  Shop w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  ShopPopup& shop = w.Tab();
  // The position runs from 1 at the top to 0 at the bottom.
  EXPECT_FLOAT_EQ(shop.VerticalNormalizedPosition(), 1);
  const std::pair<Target, float> targets[] = {
      {Target::BOX, 0.875f}, {Target::DAILY_SHOP, 0.55f}, {Target::IAP_CASH, 0.1f}, {Target::COIN, 0}, {Target::STAGE_PACK, 1}};
  for (auto [target, position] : targets) {
    shop.MovePosScroll(target);
    EXPECT_NEAR(shop.VerticalNormalizedPosition(), position, 1e-3) << static_cast<int>(target);
  }
  // The loop ended at the top, so the scroll is first moved to 0.55; an unknown target that jumped
  // to either end would then be noticed.
  shop.MovePosScroll(Target::DAILY_SHOP);
  shop.MovePosScroll(static_cast<Target>(7));
  EXPECT_NEAR(shop.VerticalNormalizedPosition(), 0.55f, 1e-3) << "an unknown target leaves the scroll alone";

  // The battle tab's pack button: switch to the shop, then scroll through the hub's link.
  BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Home);
  BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Shop);
  HomeLinks::shopMovePosScroll(static_cast<int>(Target::BOX));
  EXPECT_NEAR(shop.VerticalNormalizedPosition(), 0.875f, 1e-3);
}

TEST(ShopPopupTest, ReadOutsCountTheItemsToTheNextPityResult) {
  Shop w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  ShopPopup& shop = w.Tab();
  auto read = [&] {
    std::string s;
    for (auto& label : shop.textValueOpenBox) s += (s.empty() ? "" : " ") + label->text;
    return s;
  };
  // The first two numbers count down the super chest's pities, every 10 and every 50 items; the
  // third is the metal chest's, every 20.
  EXPECT_EQ(read(), "10 50 20");
  w.User().SetSuperBoxPity(37);
  w.User().SetMetalBoxPity(5);
  w.Reopen();
  // With 37 super items, 7 of the current ten are used, leaving 3, and 50 - 37 = 13. Metal gives
  // 20 - 5 = 15.
  EXPECT_EQ(read(), "3 13 15");

  // A metal 10x bought here counts down by ten, or starts again after the pity's S.
  DataManager::Instance()->Cash.SetValue(10000);
  // The balance covers both purchases at 2800 each. No Reopen() follows, so the purchase itself
  // has to refresh the read-outs: 5 + 10 = 15 metal items, 5 to go.
  shop.OnCashMetal10xBtnClicked();
  EXPECT_EQ(read(), "3 13 5");
  w.CloseChest();
  shop.OnCashMetal10xBtnClicked();
  // The fifth item of this ten is the 20th and resets the count; the other five count towards the
  // next pity, so 20 - 5 = 15 remain.
  EXPECT_EQ(read(), "3 13 15") << "the 20th item reset the metal pity";
  for (auto& odds : shop.textOdds) EXPECT_FALSE(odds->text.empty());
}

TEST(ShopPopupTest, ChestsForCashSpendOrAskForTheDifference) {
  Shop w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  ShopPopup& shop = w.Tab();
  CCurrency& cash = DataManager::Instance()->Cash;
  // A refused case has `spent` 0 and gives in `missing` the price less the balance: 300 - 100 =
  // 200 for the metal chest, 9000 - 8999 = 1 for the super ten.
  struct Case {
    const char* name;
    void (ShopPopup::*press)();
    int balance;
    int spent;    // 0: refused
    int missing;  // asked for when refused
    int items;
  };
  const Case cases[] = {
      {"metal 1x short", &ShopPopup::OnCashMetalBtnClicked, 100, 0, 200, 0},
      {"metal 1x", &ShopPopup::OnCashMetalBtnClicked, 300, 300, 0, 1},
      {"silver 1x", &ShopPopup::OnCashSilverBtnClicked, 60, 50, 0, 1},
      {"super 10x short", &ShopPopup::OnSupper10xBtnClicked, 8999, 0, 1, 0},
      {"super 1x", &ShopPopup::OnSupper1xBtnClicked, 1000, 1000, 0, 1},
      {"metal 10x", &ShopPopup::OnCashMetal10xBtnClicked, 2800, 2800, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cash.SetValue(c.balance);
    // Emptied for each case, so that the single shortfall expected below is this case's own.
    w.shortfalls.clear();
    const int items = w.Copies(), total = w.User().TotalCashSpend();
    (shop.*c.press)();
    EXPECT_EQ(cash.GetValue(), c.balance - c.spent);
    // The lifetime total has to grow by exactly the price paid, and stay put on a refusal.
    EXPECT_EQ(w.User().TotalCashSpend(), total + c.spent);
    EXPECT_EQ(w.Copies(), items + c.items);
    if (c.spent == 0) {
      ASSERT_EQ(w.shortfalls.size(), 1u);
      EXPECT_EQ(w.shortfalls[0], std::make_pair(1, c.missing));
      EXPECT_EQ(CaughtItemsPopup::instance(), nullptr);
    }
    w.CloseChest();
  }
}

TEST(ShopPopupTest, TheButtonsFollowTheFreeTurnsAndTheVideoLimits) {
  Shop w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  w.User().SetIsNoAds(true);  // limited videos: max_time_with_removal a day
  AdTimer& metalVideo = Shop::Video(&FreeAdsTimer::metal_box);
  // `shown` lists the visible buttons. Two fit at a time, taken in the order free turn, video, 1x,
  // 10x: with a turn and videos left both cash buttons give way, and with neither the two cash
  // buttons show.
  struct Case {
    const char* name;
    int freeMetal;
    bool videosLeft;
    const char* shown;
  };
  const Case cases[] = {
      {"turn and videos", 1, true, "free video"},
      {"videos, no turn", 0, true, "1x video"},
      {"turn, no videos", 1, false, "free 1x"},
      {"nothing", 0, false, "1x 10x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.User().SetTurnFreeMetal(c.freeMetal);
    // A count of 0 leaves the whole day's allowance, 3 videos; a count equal to the limit leaves
    // none.
    metalVideo.set_showed_count(c.videosLeft ? 0 : metalVideo.max_time_with_removal);
    ShopPopup& shop = w.Reopen();
    std::string s;
    // The names are joined in this fixed order, which the expected strings in the table must
    // follow.
    for (auto [name, shown] : {std::pair{"free", Shop::Shown(shop.freeBtnMetal)}, {"1x", Shop::Shown(shop.btn_Cash_MetalBox)},
                               {"10x", Shop::Shown(shop.btn_Cash_MetalBox_10x)}, {"video", Shop::Shown(shop.btn_Ads_MetalBox)}})
      if (shown) s += std::string(s.empty() ? "" : " ") + name;
    EXPECT_EQ(s, c.shown);
    if (c.freeMetal) EXPECT_EQ(shop.txtfreeBtnMetal->text, "1 boxes");
    EXPECT_EQ(shop.txtTimeLeft->text, c.videosLeft ? "Today: 3 times" : "Today: 0 times");
  }
  // Silver: the free button takes the cash button's place.
  w.User().SetTurnFreeSilver(3);
  ShopPopup& shop = w.Reopen();
  EXPECT_TRUE(Shop::Shown(shop.freeBtnSilver));
  EXPECT_FALSE(Shop::Shown(shop.btn_Cash_SilverBox));
  EXPECT_EQ(shop.txtfreeBtnSilver->text, "3 boxes");
}

TEST(ShopPopupTest, TheSuperVideoIsOfferedWhileAllowedAndItsCashButtonOtherwise) {
  Shop w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  ShopPopup& shop = w.Tab();
  // The game's offer has no daily limit: it shows.
  EXPECT_TRUE(Shop::Shown(shop.btn_SuperBox_Ads));
  EXPECT_FALSE(Shop::Shown(shop.btn_SupperBox_1x));
  EXPECT_TRUE(Shop::Shown(shop.btn_SupperBox_10x));
  // Nothing but the remote switch changes here, so it alone swaps the video button for the 1x cash
  // button.
  RemoteConfig::Instance()->IsShowBtnAdsSuperBox = false;
  w.Reopen();
  EXPECT_FALSE(Shop::Shown(shop.btn_SuperBox_Ads));
  EXPECT_TRUE(Shop::Shown(shop.btn_SupperBox_1x));
  const int items = w.Copies();
  // With ads removed a press on a ready offer opens its chest at once, so the unchanged inventory
  // shows that the handler checks the remote switch itself and does not rely on the hidden button.
  w.User().SetIsNoAds(true);
  shop.OnAdsSuperBtnClicked();
  EXPECT_EQ(w.Copies(), items) << "switched off remotely, the video opens nothing";
  RemoteConfig::Instance()->IsShowBtnAdsSuperBox = true;
}

TEST(ShopPopupTest, VideoChestsCountTheirOfferAndRefuseWhileItCoolsDown) {
  Shop w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  w.User().SetIsNoAds(true);
  ShopPopup& shop = w.Tab();
  // Member pointers let one loop drive all three chests. `quest` says whether the video also moves
  // the daily quest Daily_12: silver and metal do, super does not.
  struct Case {
    const char* name;
    void (ShopPopup::*press)();
    engine::Ref<AdTimer> FreeAdsTimer::*offer;
    engine::Ref<engine::GameObject> ShopPopup::*cover;  // null: no cover to look at
    bool quest;
  };
  const Case cases[] = {
      {"silver", &ShopPopup::OnAdsSilverBtnClicked, &FreeAdsTimer::silver_box, &ShopPopup::fadeObj, true},
      {"metal", &ShopPopup::OnAdsMetalBtnClicked, &FreeAdsTimer::metal_box, &ShopPopup::fadeObjMetal, true},
      {"super", &ShopPopup::OnAdsSuperBtnClicked, &FreeAdsTimer::super_box, &ShopPopup::fadeObjSuper, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdTimer& offer = Shop::Video(c.offer);
    const int items = w.Copies();
    const int quest = shop_test::Chests::Quest(QUESTTYPE::Daily, "Daily_12");
    (shop.*c.press)();
    EXPECT_EQ(w.Copies(), items + 1);
    EXPECT_EQ(offer.showed_count(), 1);
    // Compared before any frame runs, while the new cooldown is still at its full length.
    EXPECT_EQ(offer.time_left(), offer.time_to_next);
    EXPECT_EQ(shop_test::Chests::Quest(QUESTTYPE::Daily, "Daily_12"), quest + (c.quest ? 1 : 0));
    w.CloseChest();
    w.Frames(60);
    EXPECT_TRUE(Shop::Shown(shop.*c.cover)) << "covered while it cools down";
    (shop.*c.press)();
    EXPECT_EQ(w.Copies(), items + 1) << "a press while it cools down opens nothing";
    // With the cooldown gone and the count at its limit, only the daily allowance can refuse the
    // third press.
    offer.set_time_left(0);
    offer.set_showed_count(offer.max_time_with_removal);
    (shop.*c.press)();
    EXPECT_EQ(w.Copies(), items + 1) << "nor once the day's videos are used";
  }
}

TEST(ShopPopupTest, FreeTurnsOpenOneChestEachAndNeverGoBelowNone) {
  Shop w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  ShopPopup& shop = w.Tab();
  const int items = w.Copies();
  w.User().SetTurnFreeSilver(2);
  // The turns were set with the tab already open, so the buttons have to be refreshed by hand.
  shop.UpdateUIBoxContent();
  shop.OnFreeSilverBtnClicked();
  EXPECT_EQ(w.User().TurnFreeSilver(), 1);
  EXPECT_EQ(w.Copies(), items + 1);
  EXPECT_EQ(shop.txtfreeBtnSilver->text, "1 boxes");
  w.CloseChest();
  w.User().SetTurnFreeMetal(0);
  // The handler is called directly although there is no turn left; it must open nothing and leave
  // the count at 0, not -1.
  shop.OnFreeMetalBtnClicked();
  EXPECT_EQ(w.User().TurnFreeMetal(), 0);
  EXPECT_EQ(w.Copies(), items + 1);
}

TEST(ShopPopupTest, CooldownsCatchUpOnTheTimeAwayOnceAtLaunch) {
  Shop w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  Shop::Video(&FreeAdsTimer::silver_box).set_time_left(900);
  Shop::Video(&FreeAdsTimer::metal_box).set_time_left(2400);
  // The game runs ten minutes with the shop unopened: its own clock counts them.
  w.Frames(600 * 60, 1.0f / 60);
  // 36000 frames of 1/60 s are 600 s, so silver goes from 900 to 300 and metal from 2400 to 1800.
  EXPECT_EQ(Shop::Video(&FreeAdsTimer::silver_box).time_left(), 300);
  ShopPopup& shop = w.Tab();
  EXPECT_EQ(Shop::Video(&FreeAdsTimer::silver_box).time_left(), 300) << "opening the shop takes nothing off again";
  EXPECT_TRUE(Shop::Shown(shop.fadeObj));

  // Closed for 20 minutes: the silver cooldown is over at the next launch, the metal one is not.
  w.eng->SendAppQuit();
  w.now = w.now.AddSeconds(1200);
  ASSERT_NO_FATAL_FAILURE(w.Start());
  // Silver had 300 s left and stops at 0 instead of going negative; metal keeps 1800 - 1200 = 600.
  EXPECT_EQ(Shop::Video(&FreeAdsTimer::silver_box).time_left(), 0);
  EXPECT_EQ(Shop::Video(&FreeAdsTimer::metal_box).time_left(), 600);
  std::vector<bool> badges;
  // Set after Start(), which resets the shop's links and would drop the recorder, and before the
  // tab opens and reports its badge.
  ShopLinks::shopNotiActive = [&](bool on) { badges.push_back(on); };
  ShopPopup& again = w.Tab();
  EXPECT_FALSE(Shop::Shown(again.fadeObj));
  EXPECT_TRUE(Shop::Shown(again.imageNoti)) << "ready: the red dot";
  EXPECT_FALSE(badges.empty());
  EXPECT_TRUE(badges.back()) << "and the shop badges on";
  EXPECT_TRUE(Shop::Shown(again.fadeObjMetal));
  EXPECT_EQ(Shop::Video(&FreeAdsTimer::metal_box).time_left(), 600) << "taken off once";
}

TEST(ShopPopupTest, CashTilesStayClosedUntilTheStoreIsConnected) {
  Shop w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  ShopPopup& shop = w.Tab();
  const auto& catalogue = GlobalConfig::Instance()->listIapProducts;
  std::vector<ShopCashElementUI*> tiles;
  for (auto* tile : shop.rtfContentCashIapElement->GetComponentsInChildren<ShopCashElementUI>()) tiles.push_back(tile);
  ASSERT_EQ(tiles.size(), 5u);
  // The tiles begin at the catalogue's second entry: tile k - 1 sells product k and shows icon k.
  // Entry 0 has no tile here.
  for (int k = 1; k <= 5; ++k) {
    ShopCashElementUI& tile = *tiles[k - 1];
    EXPECT_EQ(tile.bundleId, catalogue[k].packId);
    EXPECT_EQ(tile.textValueCash->text, std::to_string(catalogue[k].cash));
    EXPECT_TRUE(tile.listCashIcons[k]->activeSelf());
    EXPECT_FALSE(tile.btnBuy->interactable);
    EXPECT_EQ(tile.textValueBuy->text, ShopCashElementUI::kStoreClosed);
  }
  std::vector<std::string> bought;
  // The first callback receives the id of the pack being bought, the second supplies the price
  // text for a pack.
  ShopLinks::ConnectStore([&](const std::string& id) { bought.push_back(id); }, [](const std::string&) { return "$0.99"; });
  w.Reopen();
  // Tile 2 stands for catalogue entry 3. The tile pointers are still good after the reopening,
  // which refreshes the tiles in place.
  EXPECT_TRUE(tiles[2]->btnBuy->interactable);
  EXPECT_EQ(tiles[2]->textValueBuy->text, "$0.99");
  tiles[2]->btnBuy->Press();
  EXPECT_EQ(bought, std::vector<std::string>{catalogue[3].packId});
}

TEST(ShopPopupTest, TheTutorialLeadsToTheMetalChest) {
  Shop w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  std::vector<std::string> steps;
  // Both links only write down their calls, so the exact order of finished and shown steps can be
  // compared.
  HomeLinks::doneTutorial = [&](int step) { steps.push_back("done " + std::to_string(step)); };
  HomeLinks::doShopTutorial = [&](int step) { steps.push_back("show " + std::to_string(step)); };
  ShopPopup& shop = w.Tab();
  const int items = w.Copies();
  shop.ShowTutorialMetalChestUI();
  EXPECT_TRUE(steps.empty()) << "no tutorial is running";
  // The step needs a first tutorial that is not complete and one marked as running; the call
  // above, made without them, did nothing.
  w.User().SetIsCompleteTutor1(false);
  TutorialManager::Instance()->isInTutoral = true;
  HomeLinks::shopShowTutorialMetalChest();
  EXPECT_NEAR(shop.VerticalNormalizedPosition(), 0.875f, 1e-3);
  // Whatever the configured price and the player's cash, the tutorial's chest opens for free.
  DataManager::Instance()->Cash.Minus(DataManager::Instance()->Cash.GetValue(), "test", {});
  shop.OnCashMetalBtnClicked();
  // There is no "show 2" yet: the press finishes step 1, but the next step waits until the chest
  // is closed.
  EXPECT_EQ(steps, (std::vector<std::string>{"done 0", "show 1", "done 1"}));
  EXPECT_EQ(TutorialManager::Instance()->CacheTutor1(), 2);
  EXPECT_EQ(w.Copies(), items + 1);
  // The balance was emptied before the press, so a chest charged at its usual 300 would have been
  // refused or left a debt.
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), 0);
  w.CloseChest();
  EXPECT_EQ(steps.back(), "show 2") << "closing the tutorial's chest moves the tutorial on";
  TutorialManager::Instance()->isInTutoral = false;
}

}  // namespace
