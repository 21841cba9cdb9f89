// The heroine's run data: her guns, her in-run level and experience, the gold bonus of the run
// and her combat record, filled afresh from the equipment totals when a run is prepared.
#pragma once

#include <vector>

#include "battle/heroine/IAttributes.h"
#include "battle/weapons/IWeapon.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

class PlayerData : public engine::Component {
 public:
  static constexpr int kFirstLevelRequire = 200;
  // Share of the maximum at or below which a landed hit offers the healing button.
  static constexpr float kLowHealthRatio = 0.3f;
  static constexpr float kDraftDelay = 0.3f;

  float lootRadius = 5;
  // Indexed by gun definition id (WeaponID), one list per character gender.
  std::vector<engine::Ref<IWeapon>> weaponsPlayer;
  std::vector<engine::Ref<IWeapon>> weaponsGirl;
  engine::Ref<IWeapon> weaponPlayer;
  int currentLevel = 1;
  int currentExp = 0;
  int nextLvRequire = kFirstLevelRequire;
  int ExpLoot = 10;
  int CoinPerCent = 0;
  IAttributes attributes;

  void Setup();
  // None (with a log line) when the list has no gun at that id.
  IWeapon* GetWeapon(int id);
  void UpdateExp();
  void LevelUp();
  bool Beaten(EnemyMode mode, float damage, const std::function<void(bool)>& onDie);
  float GetHealth() const { return attributes.Health; }
  float GetMaxHealth() const { return attributes.MaxHealth; }
  float GetDamage() const { return attributes.Damage; }

  // Invulnerability for immortalTime + extra seconds of game time. Overlapping windows end
  // together with the one that ends last, so a short window never cuts a longer one short.
  void StartImmortal(float extra);

  void IncreaseDamageInPercentage(float percent) { attributes.IncreaseDamageInPercentage(percent); }
  void IncreaseMaxHealthInPercentage(float percent) { attributes.IncreaseMaxHealthInPercentage(percent); }
  void IncreaseExpLootInPercentage(float percent);
  void IncreaseCoinInPercentage(int percent) { CoinPerCent = percent; }
  void ReduceBeatenDamageInPercentage(float percent) {
    attributes.ReduceBeatenDamageInPercentage(static_cast<int>(percent));
  }

  // The selected character is the male one (his gun list is used).
  static bool IsMaleSelected();

  static void Describe(engine::Fields<PlayerData>& f) {
    f("lootRadius", &PlayerData::lootRadius);
    f("weaponsPlayer", &PlayerData::weaponsPlayer);
    f("weaponsGirl", &PlayerData::weaponsGirl);
  }

 private:
  engine::Routine IEImmortal(float seconds, double end);
  engine::Routine IEOpenDraft();
  double immortalEnd_ = 0;
};
