/*
 * Turns weapon-skill levels into changes on the heroine's current gun and the gun sound. The gun
 * is looked up afresh for each tier, so a tier lands on whichever gun she holds then; without one,
 * only the volume step is passed on.
 */
#include "battle/weapons/WeaponUpgradeInfo.h"

#include "battle/heroine/Player.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(WeaponUpgradeInfo)

IWeapon* WeaponUpgradeInfo::Gun() {
  if (!Player::HasInstance() || !Player::Instance()->playerData) return nullptr;
  return Player::Instance()->playerData->weaponPlayer.Get();
}

void WeaponUpgradeInfo::Volume(int tier) {
  if (SoundManager::HasInstance()) SoundManager::Instance()->UpdateGunVolum(tier);
}

void WeaponUpgradeInfo::UpgradeTierOne() {
  if (IWeapon* gun = Gun()) gun->SetBulletSize(0.65f);
  Volume(1);
}

void WeaponUpgradeInfo::UpgradeTierTwo() {
  if (IWeapon* gun = Gun()) gun->AddMuzzleFlashSizePercent(0.3f);
  Volume(2);
}

void WeaponUpgradeInfo::UpgradeTierThree() {
  if (IWeapon* gun = Gun()) gun->SetBulletSize(1);
  Volume(3);
}

void WeaponUpgradeInfo::UpgradeTierFour() {
  if (IWeapon* gun = Gun()) gun->AddMuzzleFlashSizePercent(0.5f);
  Volume(4);
}

void WeaponUpgradeInfo::UpgradeTierFive() {
  if (IWeapon* gun = Gun()) gun->AddMuzzleFlashSizePercent(0.75f);
  Volume(5);
}

void WeaponUpgradeInfo::ApplyLevel(int level) {
  switch (level) {
    case 1: UpgradeTierOne(); break;
    case 2: UpgradeTierTwo(); break;
    case 3: UpgradeTierThree(); break;
    default: break;
  }
}

void WeaponUpgradeInfo::SetupWeaponUpgradePickItem(int lvSkill) {
  // Tiers run upwards because later ones overwrite earlier ones: level 5 stops at tier 3, leaving
  // bullet size 1 rather than 0.65, and level 0 applies nothing.
  for (int i = 1; i <= lvSkill && i <= kLevelledTiers; ++i) ApplyLevel(i);
}
