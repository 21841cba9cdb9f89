// The ad-revenue report of a paid impression: "ad_impression" and "ad_impression_abi" to the
// analytics back end (straight, whatever its start-up said) and an ad-revenue call to the
// attribution SDK, each with the same seven parameters.
#pragma once

#include "platform/services/AdsNetwork.h"

class AdRevenueReport {
 public:
  // `format`: ATTRIBUTION_CONFIG::video_reward or ATTRIBUTION_CONFIG::interstitial.
  static void Send(const engine::AdInfo& info, const char* format);
  // The attribution SDK's code for the mediation SDK.
  static constexpr const char* kMediationCode = "applovin_max";
};
