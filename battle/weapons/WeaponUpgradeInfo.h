// The gun's upgrade tiers, applied to the heroine's active gun: bigger bullets, a bigger muzzle
// flash and a louder shot.
#pragma once

#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"

class IWeapon;

class WeaponUpgradeInfo : public Tesk_Singleton<WeaponUpgradeInfo> {
 public:
  // Levels of the weapon skill that apply a tier; higher levels add nothing.
  static constexpr int kLevelledTiers = 3;

  void UpgradeTierOne();
  void UpgradeTierTwo();
  void UpgradeTierThree();
  void UpgradeTierFour();
  void UpgradeTierFive();
  // Re-applies the tiers of the weapon skill's level to a gun picked up in the run.
  void SetupWeaponUpgradePickItem(int lvSkill);
  // Tier 1..3 as a weapon-skill level reaches it.
  void ApplyLevel(int level);

  static void Describe(engine::Fields<WeaponUpgradeInfo>&) {}

 private:
  static IWeapon* Gun();
  static void Volume(int tier);
};
