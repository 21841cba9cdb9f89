/*
 * Ties one shop cell to the cash timer of FreeAdsTimer. UpdateUI redraws the whole cell from that
 * timer, while SetCountDown starts following the cooldown and CountDown ends it. A claim runs
 * through a rewarded video, whose callback pays, records the showing on the timer and then
 * redraws, in that order.
 */
#include "home/shop/CashFreeElement.h"

#include "data/DataManager.h"
#include "data/FreeAdsTimer.h"
#include "data/GlobalConfig.h"
#include "data/QuestNames.h"
#include "data/RemoteConfig.h"
#include "data/UserData.h"
#include "home/HomeUi.h"
#include "home/TopUI.h"
#include "home/shop/ShopLinks.h"
#include "services/AdsManager.h"

ENGINE_REGISTER_COMPONENT(CashFreeElement)

namespace {
AdTimer* CashVideo() { return FreeAdsTimer::Instance()->cash.Get(); }
}  // namespace

video_offer::Views CashFreeElement::Offer() const { return {FreeAdsTimer::Instance()->cash, fadeObj, txtTime, notiImage}; }

void CashFreeElement::OnCreated() {
  if (btnClaim) btnClaim->onClick.Connect(this, [this] { OnClickClaimCash(); });
  home_ui::SetText(txtAmount, std::to_string(RemoteConfig::Instance()->CashFlow.Earn.shop_free));
  SetCountDown();
  UpdateUI();
}

void CashFreeElement::OnActivated() { UpdateUI(); }

void CashFreeElement::SetCountDown() { video_offer::Follow(*this, kCountdown, Offer()); }
void CashFreeElement::CountDown() {
  // Any state but Cooling, be it Ready or UsedUp, ends the following, and StopCountDown then
  // redraws the parts that Show is not given, such as freeObj and boughtObj.
  if (video_offer::Show(Offer()) != video_offer::State::Cooling) StopCountDown();
}
void CashFreeElement::StopCountDown() {
  video_offer::StopFollowing(*this, kCountdown, Offer());
  UpdateUI();
}

void CashFreeElement::UpdateUI() {
  const AdTimer* video = CashVideo();
  // Without a timer the cell keeps its present look.
  if (!video) return;
  home_ui::SetText(txtTimeClick, video_offer::TodayText(*video));
  const video_offer::State state = video_offer::Show(Offer());
  home_ui::Show(freeObj, state == video_offer::State::Ready);
  home_ui::Show(adsObj, true);
  home_ui::Show(boughtObj, state == video_offer::State::UsedUp);
  const UserData* user = DataManager::Instance()->userData.Get();
  // A no-ads player whose timer has max_time_with_removal at 0 does not see the cell at all.
  gameObject().SetActive(!(user && user->IsNoAds() && video->max_time_with_removal == 0));
}

void CashFreeElement::OnClickClaimCash() {
  AdTimer* video = CashVideo();
  if (waitingForVideo_ || !video || !video->isActive()) return;
  waitingForVideo_ = true;
  engine::Ref<CashFreeElement> self(this);
  AdsManager::Instance()->ShowRewardedVideo("shop_free_cash", [self](bool rewarded) {
    if (!self) return;
    // Cleared before the reward is checked, so a video that ended without one can be tried again.
    self->waitingForVideo_ = false;
    if (!rewarded) return;
    TopUI::Instance()->AddGem(RemoteConfig::Instance()->CashFlow.Earn.shop_free, "shop_free_video_reward");
    if (AdTimer* t = CashVideo()) {
      t->Showed();
      // Asked after Showed, so the answer includes this claim; when no further showing is
      // possible, no countdown starts and UpdateUI alone sets the look.
      if (t->IsCanShow()) self->SetCountDown();
    }
    self->UpdateUI();
    if (!ShopLinks::checkNotiShopAll()) ShopLinks::shopNotiActive(false);
    GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Daily, DAILY_NAME::OpenRewardAds, 1);
  });
}
