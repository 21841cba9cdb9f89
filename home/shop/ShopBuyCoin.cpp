/*
 * Sells gold for cash in two paid tiers and gives it for rewarded videos in a free one. OnCreated
 * builds the tier list from the remote config, and the texts, BuyTier and FreeGold all read from
 * it. The free tier's entry also depends on the day's saved video count, so the count and the
 * entry must change together. A finished video pays the gold, raises the next amount, marks the
 * timer as shown and restarts the countdown, which runs until the offer is no longer cooling.
 */
#include "home/shop/ShopBuyCoin.h"

#include "data/DataManager.h"
#include "data/FreeAdsTimer.h"
#include "data/GlobalConfig.h"
#include "data/QuestNames.h"
#include "data/RemoteConfig.h"
#include "data/UserData.h"
#include "home/HomeUi.h"
#include "home/TopUI.h"
#include "home/shop/ShopLinks.h"
#include "home/shop/VideoOfferView.h"
#include "platform/prefs/Clock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/AdsManager.h"
#include "services/NumberExtension.h"

ENGINE_REGISTER_COMPONENT(ShopBuyCoin)

namespace {

UserData& User() { return *DataManager::Instance()->userData; }
// Can be null, so callers test it before use.
AdTimer* CoinVideo() { return FreeAdsTimer::Instance()->coin.Get(); }

engine::Vec2 CentreOf(const engine::Ref<engine::Button>& button) {
  return button ? CurrencyAnim::ScreenCentre(button->gameObject()) : engine::Vec2{};
}

}  // namespace

void ShopBuyCoin::Describe(engine::Fields<ShopBuyCoin>& f) {
  f("cashToGoldButtonTier1Free", &ShopBuyCoin::cashToGoldButtonTier1Free)(
      "cashToGoldButtonTier2", &ShopBuyCoin::cashToGoldButtonTier2)("cashToGoldButtonTier3", &ShopBuyCoin::cashToGoldButtonTier3)(
      "adButton", &ShopBuyCoin::adButton)("noticeFreebie", &ShopBuyCoin::noticeFreebie)(
      "timerFreebie", &ShopBuyCoin::timerFreebie)("coinValueFreebie", &ShopBuyCoin::coinValueFreebie)(
      "fadePanel", &ShopBuyCoin::fadePanel)("notiImage", &ShopBuyCoin::notiImage)("tierPrices", &ShopBuyCoin::tierPrices)(
      "tierGold", &ShopBuyCoin::tierGold);
}

void ShopBuyCoin::OnCreated() {
  const RemoteConfig& remote = *RemoteConfig::Instance();
  // The position in this list is the tier number that BuyTier takes; 0 is the free tier, with no
  // cash price.
  transferPriceFromCashToGold = {{0, remote.CoinFlow.Earn.shop_earn_coin_small},
                                 {remote.CashFlow.Spend.shop_buy_coin_normal, remote.CoinFlow.Earn.shop_earn_coin_normal},
                                 {remote.CashFlow.Spend.shop_buy_coin_big, remote.CoinFlow.Earn.shop_earn_coin_big}};
  auto wire = [this](const engine::Ref<engine::Button>& button, void (ShopBuyCoin::*handler)()) {
    if (engine::Button* b = button.Get()) b->onClick.Connect(this, [this, handler] { (this->*handler)(); });
  };
  wire(cashToGoldButtonTier2, &ShopBuyCoin::OnCashToGoldTier2Clicked);
  wire(cashToGoldButtonTier3, &ShopBuyCoin::OnCashToGoldTier3Clicked);
  wire(cashToGoldButtonTier1Free, &ShopBuyCoin::OnCashToGoldTier1FreebieClicked);

  // The free tier starts again once a day: the home scene is built anew after every run, and a
  // day's count must survive those.
  const int today = engine::Clock::Now().Day();
  // The reset has to come before the count is added to the free tier below, or yesterday's videos
  // would still raise today's gold.
  if (engine::PlayerPrefs::GetInt(kFreeCountDayKey, 0) != today) {
    User().SetFreeCoinAdsWatchedToday(0);
    engine::PlayerPrefs::SetInt(kFreeCountDayKey, today);
  }
  // The list was just filled with the base amount, so the day's growth is put back: a base of 500
  // and three videos give 500 + 3 * 100 = 800.
  transferPriceFromCashToGold[0].second += kGoldPerVideo * User().FreeCoinAdsWatchedToday();
  home_ui::SetText(coinValueFreebie, std::to_string(FreeGold()));
  // The text lists hold only the paid tiers, so text 0 belongs to tier 1. The bounds allow for a
  // list shorter or longer than the tiers.
  for (size_t i = 0; i < tierPrices.size() && i + 1 < transferPriceFromCashToGold.size(); ++i)
    home_ui::SetText(tierPrices[i], std::to_string(transferPriceFromCashToGold[i + 1].first));
  for (size_t i = 0; i < tierGold.size() && i + 1 < transferPriceFromCashToGold.size(); ++i)
    home_ui::SetText(tierGold[i], NumberExtension::FormatNumber(transferPriceFromCashToGold[i + 1].second));
  StartCountDown();
  UpdateFreebieCoinButton();
}

void ShopBuyCoin::BuyTier(int tier, const char* where, const char* earned, const engine::Ref<engine::Button>& button) {
  home_ui::Click(where);
  const auto [price, gold] = transferPriceFromCashToGold[static_cast<size_t>(tier)];
  CCurrency& cash = DataManager::Instance()->Cash;
  // A price above the balance ends here, before any payment starts; with a price of 50 and 30 in
  // hand the shortfall is 20.
  if (!cash.IsCanMinus(price)) {
    ShopLinks::shortfall(1, price - cash.GetValue());
    return;
  }
  const engine::Vec2 from = CentreOf(button);
  const std::string earnedSource = earned;
  const int goldAmount = gold;
  // The callback holds copies of the amount, source and position and does not use this component.
  // Gold is added only once the cash has been paid.
  TopUI::Instance()->AddGem(-price, where, [goldAmount, earnedSource, from](bool paid) {
    if (paid) TopUI::Instance()->AddCoin(goldAmount, earnedSource, {}, true, from);
  });
}

void ShopBuyCoin::OnCashToGoldTier2Clicked() {
  BuyTier(1, "shop_buy_coin_tier2", "shop_buy_coin_tier2_earned", cashToGoldButtonTier2);
}

void ShopBuyCoin::OnCashToGoldTier3Clicked() {
  BuyTier(2, "shop_buy_coin_tier3", "shop_buy_coin_tier3_earned", cashToGoldButtonTier3);
}

void ShopBuyCoin::OnCashToGoldTier1FreebieClicked() {
  home_ui::Click("cash_gold_tier1_freebie");
  // Set before the checks below, so a click shows the day's count even when no video can start.
  home_ui::SetText(noticeFreebie, "Today: " + std::to_string(User().FreeCoinAdsWatchedToday()) + " times");
  AdTimer* video = CoinVideo();
  if (waitingForVideo_ || !video || !video->isActive()) return;
  // Set before the request, so a callback that comes at once can clear it again. Until then
  // further clicks ask for no second video.
  waitingForVideo_ = true;
  engine::Ref<ShopBuyCoin> self(this);
  AdsManager::Instance()->ShowRewardedVideo("shop_free_coin", [self](bool rewarded) {
    // The component may be gone by the time the video ends, so self is tested before its members
    // are touched.
    if (!self) return;
    self->waitingForVideo_ = false;
    if (!rewarded) return;
    // Paid before AddFreeCoinValue, so the player gets the amount that was on show: 800 now, and
    // 900 for the next video.
    TopUI::Instance()->AddCoin(self->FreeGold(), "cash_gold_tier1_freebie_earned", {}, true,
                               CentreOf(self->cashToGoldButtonTier1Free));
    self->AddFreeCoinValue();
    if (AdTimer* t = CoinVideo()) t->Showed();
    self->StartCountDown();
    // The shop's notice goes out only when no other offer still calls for it.
    if (!ShopLinks::checkNotiShopAll()) ShopLinks::shopNotiActive(false);
    GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Daily, DAILY_NAME::OpenRewardAds, 1);
  });
}

// Raises the saved count and the amount in step, so OnCreated arrives at the same gold when the
// scene is built again.
void ShopBuyCoin::AddFreeCoinValue() {
  User().SetFreeCoinAdsWatchedToday(User().FreeCoinAdsWatchedToday() + 1);
  transferPriceFromCashToGold[0].second += kGoldPerVideo;
  home_ui::SetText(coinValueFreebie, std::to_string(FreeGold()));
}

video_offer::Views ShopBuyCoin::Offer() const { return {FreeAdsTimer::Instance()->coin, fadePanel, timerFreebie, notiImage}; }

void ShopBuyCoin::UpdateFreebieCoinButton() {
  const AdTimer* video = CoinVideo();
  if (!video) return;
  if (video->IsCanShow())
    if (engine::Button* b = cashToGoldButtonTier1Free.Get())
      if (auto* image = b->GetComponent<engine::Image>(); image && !adButton.empty()) image->sprite = adButton;
  video_offer::Show(Offer());
  // Hidden only when both hold: a player without ads still sees the tier if max_time_with_removal
  // is not 0.
  home_ui::Show(cashToGoldButtonTier1Free, !(User().IsNoAds() && video->max_time_with_removal == 0));
}

void ShopBuyCoin::StartCountDown() { video_offer::Follow(*this, kCountdown, Offer()); }
void ShopBuyCoin::CountDown() {
  // Any state but Cooling ends the countdown, whether the offer is ready or used up.
  if (video_offer::Show(Offer()) != video_offer::State::Cooling) StopCountDown();
}
void ShopBuyCoin::StopCountDown() { video_offer::StopFollowing(*this, kCountdown, Offer()); }
