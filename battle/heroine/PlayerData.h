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

  // The support skills' raisers. Each is remembered for the run, so that a rebuild of the
  // record (an equipment pickup) applies them again instead of losing them.
  void IncreaseDamageInPercentage(float percent);
  void IncreaseMaxHealthInPercentage(float percent);
  void IncreaseExpLootInPercentage(float percent);
  void IncreaseCoinInPercentage(int percent) { CoinPerCent = percent; }
  void ReduceBeatenDamageInPercentage(float percent);

  // The run's attack and health totals: the equipment's at set-up, replaced by an in-run
  // pickup. They live in the run only; the stored PlayerATK and PlayerHP are the equipment
  // screens' values and a pickup leaves them alone.
  float runAttack = 0;
  float runHealth = 0;
  // Refills the record from the run's totals with this armor, as at set-up, keeps her current
  // health and invulnerability, then applies again every support raise made in this run.
  void RebuildFromRunTotals(float armor);

  // The selected character is the male one (his gun list is used).
  static bool IsMaleSelected();

  static void Describe(engine::Fields<PlayerData>& f) {
    f("lootRadius", &PlayerData::lootRadius);
    f("weaponsPlayer", &PlayerData::weaponsPlayer);
    f("weaponsGirl", &PlayerData::weaponsGirl);
  }

 private:
  struct Raise {
    enum class Kind { Damage, MaxHealth, Reduction } kind;
    float percent;
  };
  void FillRecord(float armor);
  void Apply(const Raise& raise);

  std::vector<Raise> raises_;
  engine::Routine IEImmortal(float seconds, double end);
  engine::Routine IEOpenDraft();
  double immortalEnd_ = 0;
};
