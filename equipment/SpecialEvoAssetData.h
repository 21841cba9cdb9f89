// The special evolutions in unlock order and what the unlocked ones add, by identity: battle reads
// the sums when a run is set up, every equipment copy adds the gun share of its definition id.
// On the talent track entry i sits at talent level 2 (i = 0) or 5 x i; the unlocked count is
// UserData::PlayerSpecialEvoIndex, and every lookup stays inside the list whatever it holds.
#pragma once

#include <map>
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
  // What each identity's slot says, {0} standing for the entry's value. The two kill bonuses
  // have none: an entry that carries one shows its header instead.
  std::map<SpecialEvoIdentity, std::string> description = DefaultDescriptions();

  // Sum of the values of the unlocked entries with this identity; 0 when none.
  int GetValueToIngame(SpecialEvoIdentity identity) const;
  // The unlocked damage share of the gun with this definition id, as a fraction of one (any id
  // other than 1..4 reads the first gun's identity).
  float GetGunDamagePercentByOne(int id) const;
  bool IsEvoUpgraded(SpecialEvoIdentity identity) const;

  // ---- entries and talent levels: entry i belongs to level 2 for i = 0, else 5 x i ----
  static int GetLevel(int index) { return index <= 0 ? firstLevel : 5 * index; }
  static int GetFirstLevel() { return firstLevel; }
  // Level 2 and the multiples of 5 carry a special evolution.
  static bool HasSpecialEvo(int level) { return level == firstLevel || (level > 0 && level % 5 == 0); }
  // The entry of a special level (level / 5); null for another level or one past the list.
  const SpecialEvoData* EntryAtLevel(int level) const;
  // The fields of the entry at a special level: empty text, 0 and the first identity when it has none.
  std::string GetHeaderTitle(int level) const;
  int GetValue(int level) const;
  SpecialEvoIdentity GetEvoIdentity(int level) const;
  std::string GetIconResourceName(int level) const;
  // Prices of an entry that does not exist are out of reach (no badge, no unlock).
  int GetTokenPrice(int level) const;
  int GetEvoTokenPriceWithPrefIndex(int index) const;
  int GetAdWatchTimesRequire(int index) const;
  // The entry's description format with {0} replaced by its value; its header without a format.
  std::string GetDescription(int level) const;

  // ---- the player's progress (UserData::PlayerSpecialEvoIndex, read clamped to the list) ----
  int UnlockedCount() const;
  bool AllUnlocked() const { return UnlockedCount() >= static_cast<int>(data.size()); }
  // N: the level of the next entry (past the list once every entry is unlocked).
  int NextLevel() const { return GetLevel(UnlockedCount()); }
  // S: the level of the last unlocked entry, -5 while none is.
  int LastUnlockedLevel() const;
  // The entry that follows this talent level is unlocked, or no entry follows it.
  bool AfterSpecialTalentUpgraded(int level) const;
  // This level's entry is the next one to unlock and the player level has reached it.
  bool IsCurrentTarget(int level) const;

  static std::map<SpecialEvoIdentity, std::string> DefaultDescriptions();

  static void Describe(engine::RecordFields<SpecialEvoAssetData>& f) { f.Field("data", &SpecialEvoAssetData::data); }
};
