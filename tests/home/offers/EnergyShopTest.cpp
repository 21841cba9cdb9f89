// The energy shop: energy for cash or a video, a few times a day, stored at once.
#include <gtest/gtest.h>

#include "data/DataLinks.h"
#include "framework/UIHelper.h"
#include "home/offers/DirectDailyShopPopup.h"
#include "home/offers/EnergyShopPopup.h"
#include "tests/home/HomeTestSupport.h"

namespace {

TEST(EnergyShopTest, CashAndVideosBuyEnergyWhileTurnsLast) {
  home_test::HomeWorld w;
  ASSERT_NO_FATAL_FAILURE(w.LaunchHome());
  UserData& user = w.User();
  UIHelper::ShowPopUp("EnergyShopPopup");
  w.Frames(30);
  EnergyShopPopup& shop = *EnergyShopPopup::instance();
  EXPECT_EQ(shop.costTxt->text, "x50");
  EXPECT_EQ(shop.turnBuyTxt->text, "3 left today");
  user.SetCurrentEnergy(10);
  DataManager::Instance()->Cash.SetValue(120);
  shop.OnClickBuy();
  EXPECT_EQ(user.CurrentEnergy(), 25) << "stored at once, before the counter runs";
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), 70);
  EXPECT_EQ(user.TurnBuyEnergy(), 2);
  EXPECT_EQ(user.TimesPurchaseEnergy(), 1);
  user.SetCurrentEnergy(DataLinks::maxEnergy() - 3);
  shop.OnClickBuy();
  EXPECT_EQ(user.CurrentEnergy(), DataLinks::maxEnergy()) << "capped at the maximum";
  // Short of cash: the redirect, no turn used.
  shop.OnClickBuy();
  EXPECT_EQ(user.TurnBuyEnergy(), 1);
  w.Frames(30);
  ASSERT_NE(DirectDailyShopPopup::instance(), nullptr);
  EXPECT_EQ(DirectDailyShopPopup::instance()->val, 50 - 20);
  DirectDailyShopPopup::instance()->Close();
  w.Frames(30);

  // Videos (instant under no-ads) give 5 each until the day's turns are used.
  user.SetIsNoAds(true);
  user.SetCurrentEnergy(0);
  user.SetTurnAdsEnergy(2);
  for (int i = 0; i < 3; ++i) {
    shop.OnClickAds();
    w.Frames(2);
  }
  EXPECT_EQ(user.CurrentEnergy(), 10);
  EXPECT_EQ(user.TurnAdsEnergy(), 0);
  EXPECT_FALSE(shop.btnAds->interactable);
}

}  // namespace
