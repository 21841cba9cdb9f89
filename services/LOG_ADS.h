// Analytics names of the ads: revenue events, rewarded placements and the rewarded funnel.
#pragma once

// Constants without state, passed by callers as plain text; InterstitialAds, for example, logs
// iad_show with the placement under LOG_ONGAME::where. It is the text that goes into the analytics
// call, so an identifier can be renamed freely, whereas a changed text reports under another name.
struct LOG_ADS {
  static constexpr const char* ad_impression = "ad_impression";
  static constexpr const char* ad_impression_abi = "ad_impression_abi";

  // From here to home_daily_mode the identifier and its text are the same.
  static constexpr const char* rad_gw_collect = "rad_gw_collect";
  static constexpr const char* evolve_special = "evolve_special";
  static constexpr const char* evolve_normal = "evolve_normal";
  static constexpr const char* shop_free_cash = "shop_free_cash";
  static constexpr const char* shop_free_coin = "shop_free_coin";
  static constexpr const char* win_claimx2 = "win_claimx2";
  static constexpr const char* lose_claimx2 = "lose_claimx2";
  static constexpr const char* open_metal_claimx2 = "open_metal_claimx2";
  static constexpr const char* shop_silverbox = "shop_silverbox";
  static constexpr const char* shop_metalbox = "shop_metalbox";
  static constexpr const char* game_healing = "game_healing";
  static constexpr const char* home_play = "home_play";
  static constexpr const char* game_revival = "game_revival";
  static constexpr const char* home_claimx2 = "home_claimx2";
  static constexpr const char* home_daily_mode = "home_daily_mode";

  // Identifier and text differ here: requests are reported as "RAD_Click", so search the analytics
  // for that name.
  static constexpr const char* RAD_Request = "RAD_Click";
  static constexpr const char* RAD_Show = "RAD_Show";
  static constexpr const char* RAD_Fail = "RAD_Fail";
  static constexpr const char* RAD_Watched = "RAD_Watched";
  static constexpr const char* RAD_NoAds = "RAD_NoAds";
  // The one interstitial name in this group, sent when an ad is ready and about to be shown, not
  // when a request finds none.
  static constexpr const char* iad_show = "IAD_Show";
};
