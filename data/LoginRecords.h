// The seven-day login calendar, the login-points milestones and the rewards they show.
#pragma once

#include <vector>

#include "platform/prefs/RecordJson.h"

// Plain records for the login calendar and its rewards, each naming its stored fields in a static
// Describe for the record layer. Their defaults are an unclaimed day worth one point and a reward
// of zero GOLD. They hold state only: whoever fills them decides when a day can be claimed.
struct DailyData {
  int idDay = 0;
  int type = 1;  // login points added when the day is claimed
  bool isClaim = false;
  bool canClaim = false;
  static void Describe(engine::RecordFields<DailyData>& f) {
    f.Field("idDay", &DailyData::idDay)
        .Field("type", &DailyData::type)
        .Field("isClaim", &DailyData::isClaim)
        .Field("canClaim", &DailyData::canClaim);
  }
};

struct RewardDailyData {
  bool isClaim = false;
  static void Describe(engine::RecordFields<RewardDailyData>& f) { f.Field("isClaim", &RewardDailyData::isClaim); }
};

// A scope for the reward kinds of RewardClaim. GOLD to EQUIPMENT have the same numbers as in
// RewardTotalData::Type, but BOX (4) has no counterpart there.
struct RewardDaily {
  enum class Type { GOLD = 0, GEMS = 1, BOOK = 2, EQUIPMENT = 3, BOX = 4 };
};

struct RewardClaim {
  RewardDaily::Type type = RewardDaily::Type::GOLD;
  int valueReward = 0;
  // Needed because the two-argument constructor suppresses the implicit default one.
  RewardClaim() = default;
  RewardClaim(RewardDaily::Type t, int value) : type(t), valueReward(value) {}
  static void Describe(engine::RecordFields<RewardClaim>& f) {
    f.Field("type", &RewardClaim::type).Field("valueReward", &RewardClaim::valueReward);
  }
};

struct RewardTotalData {
  enum class Type { GOLD = 0, GEMS = 1, BOOK = 2, EQUIPMENT = 3 };
  Type rewardType = Type::GOLD;
  int rewardValue = 0;
  static void Describe(engine::RecordFields<RewardTotalData>& f) {
    f.Field("rewardType", &RewardTotalData::rewardType).Field("rewardValue", &RewardTotalData::rewardValue);
  }
};
