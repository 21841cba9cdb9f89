// The smaller records GlobalConfig holds: the talent table and the offer catalogue (parsed from
// their text assets), stage-clear rewards, and what the screens hand each other between scenes.
#pragma once

#include <string>
#include <vector>

#include "data/GameEnums.h"
#include "platform/prefs/RecordJson.h"

// Fields start at zero, so a freshly made row grants and costs nothing.
struct AbilitiesPlayerModel {
  int Atk = 0;
  int HP = 0;
  int Gold = 0;
  static void Describe(engine::RecordFields<AbilitiesPlayerModel>& f) {
    f.Field("Atk", &AbilitiesPlayerModel::Atk).Field("HP", &AbilitiesPlayerModel::HP).Field("Gold", &AbilitiesPlayerModel::Gold);
  }
};

// Nests the ability rows, so one level in the JSON is an object holding an abilities array beside
// its own rewardAdsRequire number.
struct TalentLevelModel {
  std::vector<AbilitiesPlayerModel> abilities;
  int rewardAdsRequire = 0;
  static void Describe(engine::RecordFields<TalentLevelModel>& f) {
    f.Field("abilities", &TalentLevelModel::abilities).Field("rewardAdsRequire", &TalentLevelModel::rewardAdsRequire);
  }
};

// Supplies the outer talentList key of the text; GlobalConfig parses into a temporary of this type
// and then moves the list out through TalentTrack::Validated.
struct TalentListData {
  std::vector<TalentLevelModel> talentList;
  static void Describe(engine::RecordFields<TalentListData>& f) { f.Field("talentList", &TalentListData::talentList); }
};

// The price is fractional, while cash and bonusCash are whole amounts kept apart.
struct IAPProductModel {
  std::string packId;
  std::string name;
  float price = 0;
  int cash = 0;
  int bonusCash = 0;
  static void Describe(engine::RecordFields<IAPProductModel>& f) {
    f.Field("packId", &IAPProductModel::packId)
        .Field("name", &IAPProductModel::name)
        .Field("price", &IAPProductModel::price)
        .Field("cash", &IAPProductModel::cash)
        .Field("bonusCash", &IAPProductModel::bonusCash);
  }
};

struct StageReward {
  int exp = 0;
  int gold = 0;
  int gem = 0;
  int quantityItem = 0;
  int quantityBook = 0;
  // A value from the asset does not last: after loading, GlobalConfig overwrites it with the
  // number saved for that stage, or with 0, which is Lock.
  StageRewardIndentity status = StageRewardIndentity::Lock;
  int typeItem = 0;
  int itemRank = 0;
  static void Describe(engine::RecordFields<StageReward>& f) {
    f.Field("exp", &StageReward::exp)
        .Field("gold", &StageReward::gold)
        .Field("gem", &StageReward::gem)
        .Field("quantityItem", &StageReward::quantityItem)
        .Field("quantityBook", &StageReward::quantityBook)
        .Field("status", &StageReward::status)
        .Field("typeItem", &StageReward::typeItem)
        .Field("itemRank", &StageReward::itemRank);
  }
};

// Has no Describe, so unlike the records above it has no JSON mapping and lives in memory only.
struct ModelChallengePlay {
  int stage = 0;
  int typeMode = 0;
  // Declared because the two-argument constructor below would otherwise suppress the default one.
  ModelChallengePlay() = default;
  ModelChallengePlay(int s, int t) : stage(s), typeMode(t) {}
};

struct DailyModeReward {
  int valueBookAtk = 0;
  int valueBookHp = 0;
  int valueGoldRw = 0;
  int valueCashRw = 0;
  int valueBookRandom = 0;
  static void Describe(engine::RecordFields<DailyModeReward>& f) {
    f.Field("valueBookAtk", &DailyModeReward::valueBookAtk)
        .Field("valueBookHp", &DailyModeReward::valueBookHp)
        .Field("valueGoldRw", &DailyModeReward::valueGoldRw)
        .Field("valueCashRw", &DailyModeReward::valueCashRw)
        .Field("valueBookRandom", &DailyModeReward::valueBookRandom);
  }
};

// Plain in-memory values without a JSON mapping, like ModelItem below.
struct ItemDataTutor {
  int typeItem = 0;
  int indexItem = 0;
  int rankItem = 0;
};

struct ModelItem {
  int rank = 0;
  int itemType = 0;
  int itemID = 0;
};

// Lists of the stage-clear rewards and the login milestones, as their content files hold them.
struct StageRewardList {
  // Position is the stage number: entry 0 gets the status saved for stage 0, so reordering the
  // asset would attach saved statuses to other rewards.
  std::vector<StageReward> rewards;
  static void Describe(engine::RecordFields<StageRewardList>& f) { f.Field("rewards", &StageRewardList::rewards); }
};
