/*
 * Turns the player's count of unlocked special evolutions into bonus sums, and talent levels into
 * entries, prices and texts. Progress is a single number: the entries in front of that index are
 * the unlocked ones, so reordering the list changes what a player owns. The bonus queries scan
 * that leading part, while the getters by level go through EntryAtLevel and fall back to a default
 * when it finds nothing.
 */
#include "equipment/SpecialEvoAssetData.h"

#include <algorithm>
#include <limits>

#include "data/DataManager.h"
#include "equipment/talents/TalentTrack.h"

namespace {

// The largest int, so a smaller balance or watch count never reaches it. Adding to it would
// overflow.
constexpr int kOutOfReach = std::numeric_limits<int>::max();

}  // namespace

std::map<SpecialEvoIdentity, std::string> SpecialEvoAssetData::DefaultDescriptions() {
  using I = SpecialEvoIdentity;
  return {
      {I::IncreaseScarLDamg, "Increase {0}% ScarL Damage"},
      {I::IncreaseGrenadeDamg, "Increase {0}% Grenade Damage"},
      {I::IncreasePlayerSpeed, "Increase {0}% Player's Movement"},
      {I::IncreaseDroneFDamg, "Increase {0}% Drone F Damage"},
      {I::IncreaseM4A1Damg, "Increase {0}% M4A1 Damage"},
      {I::IncreaseThunderDamg, "Increase {0}% Thunder Damage"},
      {I::IncreaseMineDamg, "Increase {0}% Explosive Mine Damage"},
      {I::IncreaseRocketDamg, "Increase {0}% Rocket Damage"},
      {I::IncreaseShotgunDamg, "Increase {0}% Shotgun Damage"},
      {I::IncreaseRadarExistTime, "Increase {0}s Radar's Duration"},
      {I::IncreaseRocketExplodeRange, "Increase Rocket's Attack Range"},
      {I::ReduceMolotovCoolDown, "Reduce Molotov CoolDown Timer"},
      {I::IncreaseGatlingGunDamg, "Increase {0}% GaltingGun Damage"},
      {I::IncreaseThunderExplodeRange, "Increase Thunder Damage Range"},
      {I::IncreaseDroneSDamg, "Increase {0}% Drone S Damage"},
      {I::IncreaseMolotovExplodeRange, "Increase {0}% Molotov Attack Range"},
      {I::IncreaseInfinityGunDamg, "Increase {0}% Infinity Gun Damage"},
      {I::IncreaseMineExplodeRange, "Increase {0}% Explosive Mine Attack Range"},
  };
}

// Without user data nothing counts as unlocked. The clamp makes the result usable as a loop bound
// over the list: with 18 entries, a stored 25 reads as 18 and a stored -1 as 0.
int SpecialEvoAssetData::UnlockedCount() const {
  UserData* user = DataManager::Instance()->userData.Get();
  return user ? std::clamp(user->PlayerSpecialEvoIndex(), 0, static_cast<int>(data.size())) : 0;
}

// Unlocked entries that share an identity add up: values of 10 and 15 give 25.
int SpecialEvoAssetData::GetValueToIngame(SpecialEvoIdentity identity) const {
  const int unlocked = UnlockedCount();
  int sum = 0;
  for (int i = 0; i < unlocked; ++i)
    if (data[i].identity == identity) sum += data[i].value;
  return sum;
}

float SpecialEvoAssetData::GetGunDamagePercentByOne(int id) const {
  // Ids 1 to 4 become identities 20, 40, 60 and 80 (M4A1, shotgun, Gatling gun, infinity gun), so
  // those enum numbers must stay multiples of 20 in this order.
  const SpecialEvoIdentity identity = id >= 1 && id <= 4 ? static_cast<SpecialEvoIdentity>(id * 20) : SpecialEvoIdentity::IncreaseScarLDamg;
  return static_cast<float>(GetValueToIngame(identity)) / 100.0f;
}

bool SpecialEvoAssetData::IsEvoUpgraded(SpecialEvoIdentity identity) const {
  const int unlocked = UnlockedCount();
  for (int i = 0; i < unlocked; ++i)
    if (data[i].identity == identity) return true;
  return false;
}

const SpecialEvoAssetData::SpecialEvoData* SpecialEvoAssetData::EntryAtLevel(int level) const {
  if (!HasSpecialEvo(level)) return nullptr;
  // Integer division undoes GetLevel: level 2 gives entry 0, level 5 entry 1, level 10 entry 2.
  // The check above has to come first, or level 7 would also land on entry 1.
  const std::size_t index = static_cast<std::size_t>(level / 5);
  return index < data.size() ? &data[index] : nullptr;
}

std::string SpecialEvoAssetData::GetHeaderTitle(int level) const {
  const SpecialEvoData* e = EntryAtLevel(level);
  return e ? e->header : std::string();
}

int SpecialEvoAssetData::GetValue(int level) const {
  const SpecialEvoData* e = EntryAtLevel(level);
  return e ? e->value : 0;
}

SpecialEvoIdentity SpecialEvoAssetData::GetEvoIdentity(int level) const {
  const SpecialEvoData* e = EntryAtLevel(level);
  return e ? e->identity : SpecialEvoIdentity::IncreaseScarLDamg;
}

std::string SpecialEvoAssetData::GetIconResourceName(int level) const {
  const SpecialEvoData* e = EntryAtLevel(level);
  return e ? e->iconResource : std::string();
}

int SpecialEvoAssetData::GetTokenPrice(int level) const {
  const SpecialEvoData* e = EntryAtLevel(level);
  return e ? e->tokenPrice : kOutOfReach;
}

int SpecialEvoAssetData::GetEvoTokenPriceWithPrefIndex(int index) const {
  return index >= 0 && index < static_cast<int>(data.size()) ? data[index].tokenPrice : kOutOfReach;
}

int SpecialEvoAssetData::GetAdWatchTimesRequire(int index) const {
  return index >= 0 && index < static_cast<int>(data.size()) ? data[index].adRewardRequiredTimes : kOutOfReach;
}

std::string SpecialEvoAssetData::GetDescription(int level) const {
  const SpecialEvoData* e = EntryAtLevel(level);
  if (!e) return {};
  const auto format = description.find(e->identity);
  if (format == description.end()) return e->header;
  std::string text = format->second;
  const std::string value = std::to_string(e->value);
  // The search resumes behind the inserted value, so each placeholder is filled once and a format
  // without one stays as it is.
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
    text.replace(at, 3, value);
  return text;
}

int SpecialEvoAssetData::LastUnlockedLevel() const {
  const int unlocked = UnlockedCount();
  return unlocked == 0 ? -5 : GetLevel(unlocked - 1);
}

// Finds the first entry level above the given one. With two entries unlocked NextLevel is 10, so
// level 2 (followed by 5) gives true and level 5 (followed by 10) gives false. When no entry
// follows, the 0 stays below any NextLevel and the answer is true.
bool SpecialEvoAssetData::AfterSpecialTalentUpgraded(int level) const {
  int following = 0;
  for (int i = 0; i < static_cast<int>(data.size()); ++i) {
    if (GetLevel(i) > level) {
      following = GetLevel(i);
      break;
    }
  }
  return following < NextLevel();
}

bool SpecialEvoAssetData::IsCurrentTarget(int level) const {
  // The entry check matters once everything is unlocked, because NextLevel then names a level past
  // the list.
  return EntryAtLevel(level) && level == NextLevel() && TalentTrack::LevelReached(level);
}
