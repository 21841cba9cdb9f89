// Currency event prefixes and the sources that callers pass as the events' "Where".
#pragma once

// Holds compile-time strings only, with no state. CCurrency::SetupCurrency joins the two prefixes
// to a currency's class name, so "Earn_" and "CoinCurrency" give the event "Earn_CoinCurrency".
// The other strings are meant as the source argument of CCurrency's Add and Minus, which pass it
// unchanged as the event's "Where" value; editing one therefore changes what analytics receives,
// not just a label in the code.
struct CURRENCY_CONFIG {
  static constexpr const char* earn = "Earn_";
  static constexpr const char* spend = "Spend_";
  static constexpr const char* shop_box_silver = "shop_box_silver";
  static constexpr const char* shop_box_metal = "shop_box_metal";
  static constexpr const char* shop_box_metal_10 = "shop_box_metal_10";
  static constexpr const char* shop_box_super = "shop_box_super";
  static constexpr const char* shop_box_super_10 = "shop_box_super_10";
  static constexpr const char* shop_chest = "shop_chest";
  static constexpr const char* shop_chest_10 = "shop_chest_10";
  static constexpr const char* level_complete = "level_complete";
  static constexpr const char* level_fail = "level_fail";
  static constexpr const char* dailyreward_day1 = "dailyreward_day1";
  static constexpr const char* dailyreward_day2 = "dailyreward_day2";
  static constexpr const char* dailyreward_day3 = "dailyreward_day3";
  static constexpr const char* dailyreward_day4 = "dailyreward_day4";
  static constexpr const char* dailyreward_day5 = "dailyreward_day5";
  static constexpr const char* dailyreward_day6 = "dailyreward_day6";
  static constexpr const char* dailyreward_day7 = "dailyreward_day7";
  static constexpr const char* adventure_claim = "adventure_claim";
  static constexpr const char* shop_free_video_reward = "shop_free_video_reward";
  static constexpr const char* equipment_sell = "equipment_sell";
};
