// The gold tiers of the shop: two tiers that turn cash into gold, and a free tier of gold for a
// rewarded video whose amount grows by 100 with every video watched that day. The free tier has
// a daily count and a cooldown; its count starts again once a day, whatever the runs between.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "home/shop/VideoOfferView.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ShopBuyCoin : public engine::Component {
 public:
  static constexpr const char* kCountdown = "CountDown";
  static constexpr int kGoldPerVideo = 100;
  // The day of the month on which the free tier's count last started again.
  static constexpr const char* kFreeCountDayKey = "FreeCoinAdsDay";

  // (cash price, gold) by tier: the free tier, then the two paid ones.
  std::vector<std::pair<int, int>> transferPriceFromCashToGold;
  engine::Ref<engine::Button> cashToGoldButtonTier1Free, cashToGoldButtonTier2, cashToGoldButtonTier3;
  std::string adButton;
  engine::Ref<engine::Text> noticeFreebie, timerFreebie, coinValueFreebie;
  engine::Ref<engine::GameObject> fadePanel, notiImage;
  // The paid tiers' prices and gold, as the tier list has them.
  std::vector<engine::Ref<engine::Text>> tierPrices, tierGold;

  void OnCreated() override;

  void OnCashToGoldTier1FreebieClicked();
  void OnCashToGoldTier2Clicked();
  void OnCashToGoldTier3Clicked();
  void UpdateFreebieCoinButton();
  void StartCountDown();
  void CountDown();
  void StopCountDown();
  void AddFreeCoinValue();
  // The free tier's gold now.
  int FreeGold() const { return transferPriceFromCashToGold.empty() ? 0 : transferPriceFromCashToGold[0].second; }

  static void Describe(engine::Fields<ShopBuyCoin>& f);

 private:
  video_offer::Views Offer() const;
  void BuyTier(int tier, const char* where, const char* earned, const engine::Ref<engine::Button>& button);
  bool waitingForVideo_ = false;
};
