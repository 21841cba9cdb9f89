#include "equipment/SpecialEvoAssetData.h"

#include <algorithm>

#include "data/DataManager.h"

int SpecialEvoAssetData::GetValueToIngame(SpecialEvoIdentity identity) const {
  UserData* user = DataManager::Instance()->userData.Get();
  const int unlocked = user ? std::clamp(user->PlayerSpecialEvoIndex(), 0, static_cast<int>(data.size())) : 0;
  int sum = 0;
  for (int i = 0; i < unlocked; ++i)
    if (data[i].identity == identity) sum += data[i].value;
  return sum;
}

float SpecialEvoAssetData::GetGunDamagePercentByOne(int id) const {
  const SpecialEvoIdentity identity = id >= 1 && id <= 4 ? static_cast<SpecialEvoIdentity>(id * 20) : SpecialEvoIdentity::IncreaseScarLDamg;
  return static_cast<float>(GetValueToIngame(identity)) / 100.0f;
}
