// The newbie, infinity and no-ads popups: what they show, their prices, and what taking them does.
#include <gtest/gtest.h>

#include "data/GlobalConfig.h"
#include "data/RemoteConfig.h"
#include "framework/UIHelper.h"
#include "home/offers/IAPHelper.h"
#include "home/offers/InfinityPackPopup.h"
#include "home/offers/NewbiePackPopup.h"
#include "home/offers/NoAdsPopup.h"
#include "home/offers/PiggyBankPopup.h"
#include "platform/services/StoreService.h"
#include "services/NumberExtension.h"
#include "tests/home/HomeTestSupport.h"

namespace {

class Popups : public home_test::HomeWorld {
 public:
  void Start() {
    ASSERT_NO_FATAL_FAILURE(LaunchHome());
    engine::StoreService::Get().SetPresenter(nullptr);  // the store answers without its dialog
  }
  template <class P>
  P& Show(const char* name) {
    UIHelper::ShowPopUp(name);
    Frames(30);
    P* popup = P::instance();
    EXPECT_NE(popup, nullptr) << name;
    return *popup;
  }
};

TEST(OfferPopupsTest, TheNewbiePackShowsWhatItGrantsAndClosesOnceBought) {
  Popups w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  NewbiePackPopup& popup = w.Show<NewbiePackPopup>("NewbiePackPopup");
  const PackRemote& pack = RemoteConfig::Instance()->NewbiePack;
  EXPECT_EQ(popup.coinValue->text, "x" + NumberExtension::FormatNumber(pack.coin_value));
  EXPECT_EQ(popup.cashValue->text, "x" + NumberExtension::FormatNumber(pack.cash_value));
  EXPECT_EQ(popup.valueSilver->text, "x" + NumberExtension::FormatNumber(pack.silver_value));
  EXPECT_EQ(popup.valueMetal->text, "x" + NumberExtension::FormatNumber(pack.metal_value));
  EXPECT_EQ(popup.priceTxt->text, "$1.99");
  EXPECT_EQ(popup.originPriceTxt->text, "$9.95");
  ASSERT_TRUE(popup.btnBuy->interactable);
  const int gold = DataManager::Instance()->Coin.GetValue();
  popup.btnBuy->Press();
  w.Frames(60);
  EXPECT_EQ(DataManager::Instance()->Coin.GetValue(), gold + pack.coin_value);
  EXPECT_TRUE(w.User().IsBuyPackNewbie());
  EXPECT_EQ(NewbiePackPopup::instance(), nullptr);
}

TEST(OfferPopupsTest, TheInfinityPackShowsItsPricesAndClosesOnceBought) {
  Popups w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  InfinityPackPopup& popup = w.Show<InfinityPackPopup>("InfinityPackPopup");
  EXPECT_EQ(popup.priceTxt->text, "$19.99");
  EXPECT_EQ(popup.originPriceTxt->text, "$99.95");
  popup.btnBuy->Press();
  w.Frames(60);
  EXPECT_EQ(InfinityPackPopup::instance(), nullptr);
}

TEST(OfferPopupsTest, TheNoAdsPopupHidesEachPackOnceTakenAndStaysOpen) {
  Popups w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  NoAdsPopup& popup = w.Show<NoAdsPopup>("NoAdsPopup");
  EXPECT_EQ(popup.txtPriceNorm->text, "$2.99");
  EXPECT_EQ(popup.txtPriceSuper->text, "$9.99");
  auto shown = [&] {
    return std::string(popup.btnBuyNorm->gameObject().activeSelf() ? "normal" : "") + (popup.btnBuySuper->gameObject().activeSelf() ? " super" : "");
  };
  EXPECT_EQ(shown(), "normal super");
  popup.btnBuySuper->Press();
  w.Frames(3);
  EXPECT_EQ(shown(), "normal");
  EXPECT_TRUE(w.User().IsNoAds());
  EXPECT_FALSE(w.User().IsBuyNormalSubcriptionIAP());
  popup.btnBuyNorm->Press();
  w.Frames(3);
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(NoAdsPopup::instance(), &popup) << "it stays open";
}

}  // namespace

namespace {

TEST(OfferPopupsTest, ThePiggyBankIsSoldOnlyFullAndAtItsLevel) {
  Popups w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  w.User().SetPiggyBankLevel(2);
  w.User().SetPiggyBankProcess(0.5f);
  {
    PiggyBankPopup& popup = w.Show<PiggyBankPopup>("PiggyBankPopup");
    EXPECT_EQ(popup.txtSizePiggy->text, "(L)");
    EXPECT_EQ(popup.txtPrice->text, "$5.99");
    EXPECT_FALSE(popup.buttonBuy->interactable);
    EXPECT_TRUE(popup.remainObj->activeSelf());
    EXPECT_FALSE(popup.completeObj->activeSelf());
    EXPECT_EQ(popup.txtRemainValue->text, std::to_string(popup.maxCash / 2));
    w.Frames(70);
    EXPECT_NEAR(popup.fillProcess->fillAmount, 0.5f, 0.01f);
    popup.Close();
    w.Frames(30);
  }
  w.User().SetPiggyBankProcess(1.0f);
  PiggyBankPopup& popup = w.Show<PiggyBankPopup>("PiggyBankPopup");
  EXPECT_TRUE(popup.completeObj->activeSelf());
  ASSERT_TRUE(popup.buttonBuy->interactable);
  const int cash = DataManager::Instance()->Cash.GetValue();
  popup.buttonBuy->Press();
  w.Frames(60);
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), cash + 1600);
  EXPECT_EQ(w.User().PiggyBankLevel(), 3);
  EXPECT_FLOAT_EQ(w.User().PiggyBankProcess(), 0);
  EXPECT_EQ(PiggyBankPopup::instance(), nullptr);
}

}  // namespace
