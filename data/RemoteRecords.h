// The records of the remote configuration: the values of its record-typed keys and the rows of
// its JSON tables. Field names are the JSON keys; a record value from the server takes effect
// only when it carries every field.
#pragma once

#include <string>

#include "platform/prefs/RecordJson.h"

// Plain data records, each paired with a static Describe that ties JSON key strings to the members
// they fill. Nothing here parses JSON: a caller hands Describe a RecordFields object, and the
// chained Field calls give it the keys and member pointers. The member initialisers are what a
// record holds before anything fills it. Since an incomplete record value is not applied, adding a
// Field line makes server values without the new key stop taking effect. A member can be renamed
// freely, but its key string has to keep matching the server's JSON.
struct InterstitialRemoteConfig {
  bool forcedShowOnDailyMode = true;
  bool forcedShowOnChallenge = true;
  int chapter = 1;
  int level = 1;
  int capping = 300;  // seconds between two paced interstitials
  static void Describe(engine::RecordFields<InterstitialRemoteConfig>& f) {
    f.Field("forcedShowOnDailyMode", &InterstitialRemoteConfig::forcedShowOnDailyMode)
        .Field("forcedShowOnChallenge", &InterstitialRemoteConfig::forcedShowOnChallenge)
        .Field("chapter", &InterstitialRemoteConfig::chapter)
        .Field("level", &InterstitialRemoteConfig::level)
        .Field("capping", &InterstitialRemoteConfig::capping);
  }
};

// The zeros only mark an unfilled record; there is no built-in tuning here, unlike
// LevelDesignRemoteConfig, whose initialisers form a complete set.
struct SkillRemoteConfig {
  float live_time = 0;
  float cooldown = 0;
  float radius = 0;
  static void Describe(engine::RecordFields<SkillRemoteConfig>& f) {
    f.Field("live_time", &SkillRemoteConfig::live_time)
        .Field("cooldown", &SkillRemoteConfig::cooldown)
        .Field("radius", &SkillRemoteConfig::radius);
  }
};

// Same columns as HPItemRemoteConfig, with attack in place of hp. Neither struct derives from the
// other, so a change to the shared upgrade columns has to be made in both.
struct AttackItemRemoteConfig {
  int id = 0;
  std::string name;
  int attack = 0;
  int upgrade_value = 0;
  int upgrade_coin = 0;
  int upgrade_design_book = 0;
  static void Describe(engine::RecordFields<AttackItemRemoteConfig>& f) {
    f.Field("id", &AttackItemRemoteConfig::id)
        .Field("name", &AttackItemRemoteConfig::name)
        .Field("attack", &AttackItemRemoteConfig::attack)
        .Field("upgrade_value", &AttackItemRemoteConfig::upgrade_value)
        .Field("upgrade_coin", &AttackItemRemoteConfig::upgrade_coin)
        .Field("upgrade_design_book", &AttackItemRemoteConfig::upgrade_design_book);
  }
};

struct HPItemRemoteConfig {
  int id = 0;
  std::string name;
  int hp = 0;
  int upgrade_value = 0;
  int upgrade_coin = 0;
  int upgrade_design_book = 0;
  // The member pointers must name this struct, so lines copied from AttackItemRemoteConfig need
  // their qualifier changed as well as their key.
  static void Describe(engine::RecordFields<HPItemRemoteConfig>& f) {
    f.Field("id", &HPItemRemoteConfig::id)
        .Field("name", &HPItemRemoteConfig::name)
        .Field("hp", &HPItemRemoteConfig::hp)
        .Field("upgrade_value", &HPItemRemoteConfig::upgrade_value)
        .Field("upgrade_coin", &HPItemRemoteConfig::upgrade_coin)
        .Field("upgrade_design_book", &HPItemRemoteConfig::upgrade_design_book);
  }
};

// UserRemoteConfig has an exp_multiple key too; the two belong to separate records and do not
// affect each other.
struct EndLevelRewardRemoteConfig {
  int exp = 0;
  int exp_multiple = 0;
  int equipment = 0;
  int book_design = 0;
  static void Describe(engine::RecordFields<EndLevelRewardRemoteConfig>& f) {
    f.Field("exp", &EndLevelRewardRemoteConfig::exp)
        .Field("exp_multiple", &EndLevelRewardRemoteConfig::exp_multiple)
        .Field("equipment", &EndLevelRewardRemoteConfig::equipment)
        .Field("book_design", &EndLevelRewardRemoteConfig::book_design);
  }
};

struct UserRemoteConfig {
  int exp_base = 0;
  int exp_multiple = 0;
  static void Describe(engine::RecordFields<UserRemoteConfig>& f) {
    f.Field("exp_base", &UserRemoteConfig::exp_base).Field("exp_multiple", &UserRemoteConfig::exp_multiple);
  }
};

// add_per_room here and addPerRoom in LevelRemoteConfig are different keys with different starting
// values, 50 and 20. The spelling style follows the JSON, so it cannot be unified on this side
// alone.
struct LevelDesignRemoteConfig {
  int enemies = 200;
  int exp_loot = 10;
  int add_per_room = 50;
  int min_spawn = 1;
  int max_spawn = 8;
  static void Describe(engine::RecordFields<LevelDesignRemoteConfig>& f) {
    f.Field("enemies", &LevelDesignRemoteConfig::enemies)
        .Field("exp_loot", &LevelDesignRemoteConfig::exp_loot)
        .Field("add_per_room", &LevelDesignRemoteConfig::add_per_room)
        .Field("min_spawn", &LevelDesignRemoteConfig::min_spawn)
        .Field("max_spawn", &LevelDesignRemoteConfig::max_spawn);
  }
};

struct PackRemote {
  int coin_value = 5000;
  int cash_value = 300;
  int silver_value = 10;
  int metal_value = 10;
  // type_item, index_item and rank_item are bare ints, so renumbering whatever they refer to gives
  // no compile error here.
  int type_item = 1;
  int index_item = 0;
  int rank_item = 3;
  static void Describe(engine::RecordFields<PackRemote>& f) {
    f.Field("coin_value", &PackRemote::coin_value)
        .Field("cash_value", &PackRemote::cash_value)
        .Field("silver_value", &PackRemote::silver_value)
        .Field("metal_value", &PackRemote::metal_value)
        .Field("type_item", &PackRemote::type_item)
        .Field("index_item", &PackRemote::index_item)
        .Field("rank_item", &PackRemote::rank_item);
  }
};

struct LevelRemoteConfig {
  // The level number is data inside the row, independent of where the row stands in its table.
  int level = 0;
  float rate = 1;
  int timerSpawnPerRoom = 60;
  int addPerRoom = 20;
  int enemyAmount = 120;
  static void Describe(engine::RecordFields<LevelRemoteConfig>& f) {
    f.Field("level", &LevelRemoteConfig::level)
        .Field("rate", &LevelRemoteConfig::rate)
        .Field("timerSpawnPerRoom", &LevelRemoteConfig::timerSpawnPerRoom)
        .Field("addPerRoom", &LevelRemoteConfig::addPerRoom)
        .Field("enemyAmount", &LevelRemoteConfig::enemyAmount);
  }
};

// One ad offer's limits, taken by position (see FreeAdsTimer::SetupRemoteConfig).
struct RemoteAdsTimer {
  // Since rows are taken by position, the name does not select the offer: a row inserted in the
  // middle shifts the limits of all those after it.
  std::string name;
  // Starts at -1 so that an unfilled row can be told from one that was sent 0.
  int timeSaw = -1;
  int maxTime = 0;
  static void Describe(engine::RecordFields<RemoteAdsTimer>& f) {
    f.Field("name", &RemoteAdsTimer::name).Field("timeSaw", &RemoteAdsTimer::timeSaw).Field("maxTime", &RemoteAdsTimer::maxTime);
  }
};

// One step of the level grant track.
struct ExpansionGrant {
  // USER_DATA also has a constant called ExpansionGrant; it is scoped to that struct, so the two
  // names do not clash.
  int id = 0;
  int level = 0;
  int cashValue = 0;
  int coinValue = 0;
  static void Describe(engine::RecordFields<ExpansionGrant>& f) {
    f.Field("id", &ExpansionGrant::id)
        .Field("level", &ExpansionGrant::level)
        .Field("cashValue", &ExpansionGrant::cashValue)
        .Field("coinValue", &ExpansionGrant::coinValue);
  }
};
