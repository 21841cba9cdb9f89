// Gold prices and gold rewards; the field names are the remote JSON keys.
#pragma once

#include "platform/prefs/RecordJson.h"

// The initial values are the prices in force until a parsed record overwrites them.
struct SpendCoin {
  int shop_design_book = 2000;
  int shop_design_book_x3 = 2000;
  int shop_design_book_x5 = 2000;
  int talent_upgrade = 500;
  // Each string is a JSON key tied to its member, so changing the string alone cuts the price off
  // from configuration that still sends the old key.
  static void Describe(engine::RecordFields<SpendCoin>& f) {
    f.Field("shop_design_book", &SpendCoin::shop_design_book)
        .Field("shop_design_book_x3", &SpendCoin::shop_design_book_x3)
        .Field("shop_design_book_x5", &SpendCoin::shop_design_book_x5)
        .Field("talent_upgrade", &SpendCoin::talent_upgrade);
  }
};

// Amounts the player receives, with the same rule for initial values as the prices above.
struct EarnCoin {
  int end_level = 1000;
  int clear_stage = 5000;
  int iap_cooper_pack = 10000;
  int iap_silver_pack = 15000;
  int iap_gold_pack = 20000;
  int iap_diamond_pack = 25000;
  int shop_earn_coin_small = 500;
  int shop_earn_coin_normal = 9000;
  int shop_earn_coin_big = 28000;
  static void Describe(engine::RecordFields<EarnCoin>& f) {
    f.Field("end_level", &EarnCoin::end_level)
        .Field("clear_stage", &EarnCoin::clear_stage)
        .Field("iap_cooper_pack", &EarnCoin::iap_cooper_pack)
        .Field("iap_silver_pack", &EarnCoin::iap_silver_pack)
        .Field("iap_gold_pack", &EarnCoin::iap_gold_pack)
        .Field("iap_diamond_pack", &EarnCoin::iap_diamond_pack)
        .Field("shop_earn_coin_small", &EarnCoin::shop_earn_coin_small)
        .Field("shop_earn_coin_normal", &EarnCoin::shop_earn_coin_normal)
        .Field("shop_earn_coin_big", &EarnCoin::shop_earn_coin_big);
  }
};

// Nests the two groups as JSON objects, so the talent price is found under Spend and then
// talent_upgrade, and the level reward under Earn and then end_level.
struct CoinRemoteConfig {
  SpendCoin Spend;
  EarnCoin Earn;
  static void Describe(engine::RecordFields<CoinRemoteConfig>& f) {
    f.Field("Spend", &CoinRemoteConfig::Spend).Field("Earn", &CoinRemoteConfig::Earn);
  }
};
