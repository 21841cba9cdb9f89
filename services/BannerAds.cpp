/*
 * Drives one banner unit through the ads SDK. OnCreated settles the unit id, which creation,
 * loading, showing and hiding then use, so it must run first and the id must not change
 * afterwards.
 */
#include "services/BannerAds.h"

#include "platform/engine/Log.h"
#include "platform/services/AdsNetwork.h"
#include "platform/services/ServiceSettings.h"
#include "services/AdsManager.h"

ENGINE_REGISTER_COMPONENT(BannerAds)

void BannerAds::OnCreated() {
  // An id already set on the component wins over the service settings.
  if (bannerAdUnitId.empty()) bannerAdUnitId = engine::ServiceSettings::Load().GetString("ads.bannerAdUnitId");
}

void BannerAds::InitializeBannerAds() {
  // A repeated start would create the banner again and connect a second reload listener.
  if (initialized_) return;
  initialized_ = true;
  engine::AdsNetwork& network = engine::AdsNetwork::Get();
  network.CreateBanner(bannerAdUnitId, engine::BannerPosition::BottomCenter);
  network.SetBannerExtraParameter(bannerAdUnitId, "adaptive_banner", "false");
  network.SetBannerBackgroundColor(bannerAdUnitId, engine::Color::White());
  // Connected before the first load so its failure is caught too. The signal names the unit, and
  // failures of other units are ignored.
  network.banner.loadFailed.Connect(this, [this](const std::string& unit, const engine::AdError&) {
    if (unit == bannerAdUnitId) LoadBanner();
  });
  LoadBanner();
}

void BannerAds::LoadBanner() { engine::AdsNetwork::Get().LoadBanner(bannerAdUnitId); }

void BannerAds::ShowBanner() {
  engine::Log::Info("Show Banner Ads");
  if (AdsManager::IsNoAds()) return;
  engine::AdsNetwork::Get().ShowBanner(bannerAdUnitId);
}

void BannerAds::HideBanner() {
  engine::Log::Info("Hide Banner Ads");
  engine::AdsNetwork::Get().HideBanner(bannerAdUnitId);
}
