// The gold tiers and the free cash: cash into gold, the free tier that grows with every video of
// the day and starts again once a day, and the free cash video with its used-up look.
#include <gtest/gtest.h>

#include "data/FreeAdsTimer.h"
#include "data/GlobalConfig.h"
#include "home/shop/CashFreeElement.h"
#include "home/shop/ShopBuyCoin.h"
#include "home/shop/ShopPopup.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/home/shop/ShopScreens.h"

namespace {

// Puts the hub up with a chosen free-gold record and hands out the shop's two free offers. Tiers()
// and FreeCash() switch to the shop tab and look the component up on each call, so a reference
// taken before BackFromARun() belongs to the old scene and has to be fetched again.
class Gold : public shop_test::Hub {
 public:
  // The record is written in the set-up given to LaunchHome; Start(false, false) then launches
  // nothing and only resets the links, records shortfalls, raises the quest targets and seeds the
  // random numbers.
  void StartWith(int watchedToday, int countDay) {
    ASSERT_NO_FATAL_FAILURE(LaunchHome([&] {
      engine::PlayerPrefs::SetInt(USER_DATA::FreeCoinAdsWatchedToday, watchedToday);
      engine::PlayerPrefs::SetInt(ShopBuyCoin::kFreeCountDayKey, countDay);
    }));
    Start(false, false);
  }
  ShopBuyCoin& Tiers() {
    BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Shop);
    return *engine::GameObject::Find("Home/Canvas/Pages/Shop")->GetComponentInChildren<ShopBuyCoin>();
  }
  CashFreeElement& FreeCash() {
    BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Shop);
    // The `true` asks for inactive objects as well: the element turns its own object off when it
    // has nothing to offer.
    return *engine::GameObject::Find("Home/Canvas/Pages/Shop")->GetComponentInChildren<CashFreeElement>(true);
  }
  // The home scene built again, as after every run.
  void BackFromARun() {
    // Raised on every return, the same day or not, so the flag alone must not restart the free
    // tier; only a changed date may.
    GlobalConfig::Instance()->isNewDay = true;
    ASSERT_TRUE(engine::SceneManager::LoadScene("Home"));
    Frames(2);
  }
  int today() const { return now.Day(); }
};

TEST(GoldTierTest, TheFreeTierGrowsWithEveryVideoAndStartsAgainOnceADay) {
  Gold w;
  ASSERT_NO_FATAL_FAILURE(w.StartWith(3, 14));  // the test clock's day: 14 March
  w.User().SetIsNoAds(true);
  ShopBuyCoin& tiers = w.Tiers();
  // The free tier pays 500 plus 100 for each video already watched today: 500 + 3 * 100 = 800, and
  // 900 after one more.
  EXPECT_EQ(tiers.coinValueFreebie->text, "800");
  const int gold = DataManager::Instance()->Coin.GetValue();
  tiers.OnCashToGoldTier1FreebieClicked();
  w.Frames(90);
  EXPECT_EQ(DataManager::Instance()->Coin.GetValue(), gold + 800);
  EXPECT_EQ(tiers.coinValueFreebie->text, "900");
  EXPECT_EQ(w.User().FreeCoinAdsWatchedToday(), 4);
  EXPECT_EQ(FreeAdsTimer::Instance()->coin->showed_count(), 1);
  EXPECT_TRUE(tiers.fadePanel->activeSelf()) << "cooling down";
  tiers.OnCashToGoldTier1FreebieClicked();
  w.Frames(90);
  EXPECT_EQ(DataManager::Instance()->Coin.GetValue(), gold + 800) << "no video while it cools down";

  // Back from a run the same day the count stays...
  ASSERT_NO_FATAL_FAILURE(w.BackFromARun());
  EXPECT_EQ(w.Tiers().coinValueFreebie->text, "900");
  // ...and on another day it starts again.
  w.now = w.now.AddSeconds(86400);
  ASSERT_NO_FATAL_FAILURE(w.BackFromARun());
  // One day on, the date no longer matches the stored 14, so the count falls from 4 to 0 and the
  // tier is back at its base of 500.
  EXPECT_EQ(w.Tiers().coinValueFreebie->text, "500");
  EXPECT_EQ(w.User().FreeCoinAdsWatchedToday(), 0);
}

TEST(GoldTierTest, PaidTiersTurnCashIntoGoldOrAskForTheDifference) {
  Gold w;
  ASSERT_NO_FATAL_FAILURE(w.StartWith(0, 14));
  ShopBuyCoin& tiers = w.Tiers();
  CCurrency& cash = DataManager::Instance()->Cash;
  CCurrency& coin = DataManager::Instance()->Coin;
  // One short of tier 3's price of 288, yet enough for tier 2's 90, so the same balance tests both
  // the refusal and the purchase.
  cash.SetValue(287);
  const int gold = coin.GetValue();
  tiers.OnCashToGoldTier3Clicked();
  w.Frames(60);
  EXPECT_EQ(cash.GetValue(), 287);
  EXPECT_EQ(coin.GetValue(), gold);
  ASSERT_EQ(w.shortfalls.size(), 1u);
  // The pair is (currency, missing amount): 288 - 287 = 1 cash is asked for, and neither balance
  // has moved.
  EXPECT_EQ(w.shortfalls[0], std::make_pair(1, 1));
  tiers.OnCashToGoldTier2Clicked();
  w.Frames(90);
  EXPECT_EQ(cash.GetValue(), 287 - 90);
  EXPECT_EQ(coin.GetValue(), gold + 9000);
  // Index 1 belongs to tier 3, as the free tier has no entry in the price list.
  EXPECT_EQ(tiers.tierPrices[1]->text, "288");
  EXPECT_EQ(tiers.tierGold[1]->text, "28K");
}

TEST(GoldTierTest, WithNoAdsAndNoAllowanceTheFreeOffersHide) {
  Gold w;
  ASSERT_NO_FATAL_FAILURE(w.StartWith(0, 14));
  w.User().SetIsNoAds(true);
  // The daily limit counts only for a player with ads removed; a limit of 0 then means the offer
  // can never be used, so it hides instead of showing as used up.
  FreeAdsTimer::Instance()->coin->max_time_with_removal = 0;
  FreeAdsTimer::Instance()->cash->max_time_with_removal = 0;
  ShopBuyCoin& tiers = w.Tiers();
  tiers.UpdateFreebieCoinButton();
  EXPECT_FALSE(tiers.cashToGoldButtonTier1Free->gameObject().activeSelf());
  EXPECT_TRUE(tiers.cashToGoldButtonTier2->gameObject().activeSelf());
  EXPECT_TRUE(tiers.cashToGoldButtonTier3->gameObject().activeSelf());
  CashFreeElement& cash = w.FreeCash();
  cash.UpdateUI();
  EXPECT_FALSE(cash.gameObject().activeSelf());
}

TEST(GoldTierTest, FreeCashPaysOncePerCooldownAndShowsWhenTheDayIsUsedUp) {
  Gold w;
  ASSERT_NO_FATAL_FAILURE(w.StartWith(0, 14));
  w.User().SetIsNoAds(true);
  AdTimer& offer = *FreeAdsTimer::Instance()->cash;
  CashFreeElement& element = w.FreeCash();
  CCurrency& cash = DataManager::Instance()->Cash;
  const int before = cash.GetValue();
  EXPECT_TRUE(element.notiImage->activeSelf());
  // The label shows what is left, the limit less the videos shown: 3 - 0 here, 3 - 1 = 2 after the
  // claim.
  EXPECT_EQ(element.txtTimeClick->text, "Today: 3 times");
  element.OnClickClaimCash();
  EXPECT_EQ(cash.GetValue(), before + 30);
  EXPECT_EQ(offer.showed_count(), 1);
  EXPECT_TRUE(element.fadeObj->activeSelf());
  EXPECT_FALSE(element.notiImage->activeSelf());
  EXPECT_EQ(element.txtTimeClick->text, "Today: 2 times");
  element.OnClickClaimCash();
  EXPECT_EQ(cash.GetValue(), before + 30) << "refused while it cools down";

  // The cooldown is cleared first, so that only the used-up count can refuse the next press.
  offer.set_time_left(0);
  offer.set_showed_count(offer.max_time_with_removal);
  element.UpdateUI();
  EXPECT_TRUE(element.boughtObj->activeSelf());
  EXPECT_FALSE(element.notiImage->activeSelf());
  element.OnClickClaimCash();
  EXPECT_EQ(cash.GetValue(), before + 30);
}

}  // namespace
