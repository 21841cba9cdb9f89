// Cash prices and cash rewards; the field names are the remote JSON keys.
#pragma once

#include "platform/prefs/RecordJson.h"

// Holds cash amounts in two groups, prices and rewards, each with defaults in code and a
// Describe() that ties a JSON key to its member. CashRemoteConfig nests both groups, so a price
// sits under "Spend" and a reward under "Earn". A new amount needs a member and a Field() entry,
// since a member without an entry is unknown to the record code.
struct SpendCash {
  int shop_equipment_1 = 30;
  int shop_equipment_pack3 = 80;
  int silver_box_1 = 50;
  // By default ten cost less than ten singles: 450 against 500 here, 2800 against 3000 for metal
  // and 9000 against 10000 for super.
  int silver_box_10 = 450;
  int metal_box_1 = 300;
  int metal_box_10 = 2800;
  int super_box_1 = 1000;
  int super_box_10 = 9000;
  int shop_daily_weapon = 60;
  int shop_daily_clothe = 50;
  int shop_buy_coin_normal = 90;
  int shop_buy_coin_big = 288;
  static void Describe(engine::RecordFields<SpendCash>& f) {
    // The key is a separate string, so renaming a member leaves the JSON key as it was until this
    // text changes too.
    f.Field("shop_equipment_1", &SpendCash::shop_equipment_1)
        .Field("shop_equipment_pack3", &SpendCash::shop_equipment_pack3)
        .Field("silver_box_1", &SpendCash::silver_box_1)
        .Field("silver_box_10", &SpendCash::silver_box_10)
        .Field("metal_box_1", &SpendCash::metal_box_1)
        .Field("metal_box_10", &SpendCash::metal_box_10)
        .Field("super_box_1", &SpendCash::super_box_1)
        .Field("super_box_10", &SpendCash::super_box_10)
        .Field("shop_daily_weapon", &SpendCash::shop_daily_weapon)
        .Field("shop_daily_clothe", &SpendCash::shop_daily_clothe)
        .Field("shop_buy_coin_normal", &SpendCash::shop_buy_coin_normal)
        .Field("shop_buy_coin_big", &SpendCash::shop_buy_coin_big);
  }
};

struct EarnCash {
  int adventure_clear_level = 20;
  int adventure_5minutes = 10;
  int adventure_3minutes = 50;
  int shop_free = 30;
  int clear_stage = 200;
  int iap_cooper_pack = 1000;
  int iap_silver_pack = 3000;
  int iap_gold_pack = 6000;
  int iap_diamond_pack = 10000;
  static void Describe(engine::RecordFields<EarnCash>& f) {
    f.Field("adventure_clear_level", &EarnCash::adventure_clear_level)
        .Field("adventure_5minutes", &EarnCash::adventure_5minutes)
        .Field("adventure_3minutes", &EarnCash::adventure_3minutes)
        .Field("shop_free", &EarnCash::shop_free)
        .Field("clear_stage", &EarnCash::clear_stage)
        .Field("iap_cooper_pack", &EarnCash::iap_cooper_pack)
        .Field("iap_silver_pack", &EarnCash::iap_silver_pack)
        .Field("iap_gold_pack", &EarnCash::iap_gold_pack)
        .Field("iap_diamond_pack", &EarnCash::iap_diamond_pack);
  }
};

struct CashRemoteConfig {
  SpendCash Spend;
  EarnCash Earn;
  static void Describe(engine::RecordFields<CashRemoteConfig>& f) {
    // These two keys name nested objects, each read through its own Describe().
    f.Field("Spend", &CashRemoteConfig::Spend).Field("Earn", &CashRemoteConfig::Earn);
  }
};
