// Attribution event and parameter names, and the ad-revenue report's fixed values.
#pragma once

// Gathers reporting strings as compile-time constants, so callers share one spelling and need no
// instance. A caller gets the literal, not the constant's name: renaming a constant leaves the
// reported text alone, while editing a literal changes what is sent.
struct ATTRIBUTION_CONFIG {
  // The mediation service's name as the revenue reports carry it.
  static constexpr const char* MediationPlatform = "applovin_max_sdk";

  static constexpr const char* ad_platform = "ad_platform";
  static constexpr const char* ad_source = "ad_source";
  static constexpr const char* ad_unit_name = "ad_unit_name";
  static constexpr const char* ad_placement = "ad_placement";
  static constexpr const char* ad_format = "ad_format";
  static constexpr const char* value = "value";
  static constexpr const char* currency = "currency";

  // Fixed values rather than keys; the text of usd is upper case, as currency codes are written.
  static constexpr const char* video_reward = "video_reward";
  static constexpr const char* interstitial = "interstitial";
  static constexpr const char* usd = "USD";

  // The rewarded constants and the interstitial ones below cover the same steps: API called,
  // eligible, displayed, clicked and impression. Keep the two groups in step when adding one.
  static constexpr const char* af_rewarded_api_called = "af_rewarded_api_called";
  static constexpr const char* af_rewarded_eligible = "af_rewarded_eligible";
  static constexpr const char* af_rewarded_displayed = "af_rewarded_displayed";
  static constexpr const char* af_rewarded_clicked = "af_rewarded_clicked";
  static constexpr const char* af_rewarded_impression = "event_rewarded_impression";

  static constexpr const char* af_inters_api_called = "af_inters_api_called";
  static constexpr const char* af_inters_eligible = "af_inters_eligible";
  static constexpr const char* af_inters_displayed = "af_inters_displayed";
  static constexpr const char* af_inters_clicked = "af_inters_clicked";
  static constexpr const char* af_inters_impression = "af_inters_impression";

  // Level progress, separate from the ad events above.
  static constexpr const char* af_level_achieved = "af_level_achieved";
  static constexpr const char* af_stage = "af_stage";
  static constexpr const char* af_level = "af_level";
  static constexpr const char* af_score = "af_score";
};
