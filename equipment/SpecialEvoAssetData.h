// The special evolutions in unlock order and what the unlocked ones add, by identity: battle reads
// the sums when a run is set up, every equipment copy adds the gun share of its definition id.
// The unlocked count is UserData::PlayerSpecialEvoIndex.
#pragma once

#include <string>
#include <vector>

#include "platform/prefs/RecordJson.h"

enum class SpecialEvoIdentity {
  IncreaseScarLDamg = 2,
  IncreaseGrenadeDamg = 5,
  IncreasePlayerSpeed = 10,
  IncreaseDroneFDamg = 15,
  IncreaseM4A1Damg = 20,
  IncreaseThunderDamg = 25,
  IncreaseMineDamg = 30,
  IncreaseRocketDamg = 35,
  IncreaseShotgunDamg = 40,
  IncreaseRadarExistTime = 45,
  IncreaseRocketExplodeRange = 50,
  ReduceMolotovCoolDown = 55,
  IncreaseGatlingGunDamg = 60,
  IncreaseThunderExplodeRange = 65,
  IncreaseDroneSDamg = 70,
  IncreaseMolotovExplodeRange = 75,
  IncreaseInfinityGunDamg = 80,
  IncreaseMineExplodeRange = 85,
  KillEnemyEarnX2Gold = 95,
  KillEnemyEarnX2DesignBook = 100,
};

class SpecialEvoAssetData {
 public:
  struct SpecialEvoData {
    SpecialEvoIdentity identity = SpecialEvoIdentity::IncreaseScarLDamg;
    int value = 0;
    std::string header;
    std::string iconResource;
    int tokenPrice = 0;
    int adRewardRequiredTimes = 0;
    static void Describe(engine::RecordFields<SpecialEvoData>& f) {
      f.Field("identity", &SpecialEvoData::identity)
          .Field("value", &SpecialEvoData::value)
          .Field("header", &SpecialEvoData::header)
          .Field("iconResource", &SpecialEvoData::iconResource)
          .Field("tokenPrice", &SpecialEvoData::tokenPrice)
          .Field("adRewardRequiredTimes", &SpecialEvoData::adRewardRequiredTimes);
    }
  };

  std::vector<SpecialEvoData> data;
  static constexpr int firstLevel = 2;

  // Sum of the values of the unlocked entries with this identity; 0 when none.
  int GetValueToIngame(SpecialEvoIdentity identity) const;
  // The unlocked damage share of the gun with this definition id, as a fraction of one (any id
  // other than 1..4 reads the first gun's identity).
  float GetGunDamagePercentByOne(int id) const;

  static void Describe(engine::RecordFields<SpecialEvoAssetData>& f) { f.Field("data", &SpecialEvoAssetData::data); }
};
