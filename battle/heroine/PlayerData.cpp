/*
 * Holds what changes about the heroine during a run and turns equipment totals into her combat
 * record. Setup starts a run from the stored totals; support skills then raise the record and are
 * remembered in raises_, so that RebuildFromRunTotals can refill it after a pickup and replay
 * them. Experience leads to LevelUp and, after a short delay, the skill draft. A landed hit may
 * offer healing and opens a window of invulnerability, whose end is shared by all the running
 * timers.
 */
#include "battle/heroine/PlayerData.h"

#include "battle/heroine/HealingGameplayButton.h"
#include "battle/heroine/HeroineLinks.h"
#include "battle/hud/GamePanel.h"
#include "battle/skills/SkillSelctionManager.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/CharacterQuirkConfig.h"
#include "data/RemoteConfig.h"
#include "data/UserData.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(PlayerData)

namespace {
// The HUD's level label and experience bar.
void ShowLevel(int require, int exp, int level) {
  if (GamePanel::HasInstance()) GamePanel::Instance()->DisplayPlayerLevel(require, exp, level);
}

// A hit that leaves her low brings in the scene's healing offer.
void OfferHealing() {
  if (HealingGameplayButton* button = engine::FindObjectOfType<HealingGameplayButton>()) button->Show();
}
}  // namespace

bool PlayerData::IsMaleSelected() {
  // The config's answer comes first, then the saved selection; with no user data the male list is
  // used.
  if (GlobalConfig::HasInstance() && GlobalConfig::Instance()->charactersQuirk)
    return GlobalConfig::Instance()->charactersQuirk->IsMale();
  UserData* user = DataManager::Instance()->userData.Get();
  return !user || user->CharacterIDSelectedEnum() == CharacterID::Ryder;
}

IWeapon* PlayerData::GetWeapon(int id) {
  const bool male = IsMaleSelected();
  auto& list = male ? weaponsPlayer : weaponsGirl;
  // The id indexes the list directly, so both bounds and an empty entry are checked. Setup then
  // leaves weaponPlayer empty, and its users test for that.
  if (id < 0 || id >= static_cast<int>(list.size()) || !list[id]) {
    engine::Log::Warning(gameObject().name() + ": no gun with id " + std::to_string(id) + " in " +
                         (male ? "weaponsPlayer" : "weaponsGirl"));
    return nullptr;
  }
  return list[id].Get();
}

void PlayerData::Setup() {
  const EquipmentManager* equipment = EquipmentManager::Instance();
  const GradleSkillHandler& grades = equipment->gradleSkillHandler;
  weaponPlayer = engine::Ref<IWeapon>(GetWeapon(equipment->GetGunID()));
  ExpLoot = RemoteConfig::HasInstance() ? RemoteConfig::Instance()->LevelDesign.exp_loot
                                        : LevelDesignRemoteConfig{}.exp_loot;

  // The stored totals are what the equipment screens show; the record is filled from them.
  const int atk = static_cast<int>(equipment->TotalAttackByEquipment());
  const int hp = static_cast<int>(equipment->TotalHPByEquipment());
  int storedAtk = atk, storedHp = hp;
  if (UserData* user = DataManager::Instance()->userData.Get()) {
    user->SetPlayerATK(atk);
    user->SetPlayerHP(hp);
    // Read back instead of reusing atk and hp, so the run works with what the user data really
    // holds after the two setters.
    storedAtk = user->PlayerATK();
    storedHp = user->PlayerHP();
  }
  runAttack = static_cast<float>(storedAtk);
  runHealth = static_cast<float>(storedHp);
  // Cleared before the record is filled, or the next rebuild would bring back the raises of an
  // earlier run.
  raises_.clear();
  FillRecord(static_cast<float>(grades.GetHpSkillArmorAdded()));

  currentLevel = 1;
  currentExp = 0;
  nextLvRequire = kFirstLevelRequire;
  ShowLevel(nextLvRequire, currentExp, currentLevel);
  if (weaponPlayer) weaponPlayer->gameObject().SetActive(true);
  HeroineLinks::clearPickups();
}

void PlayerData::FillRecord(float armor) {
  const EquipmentManager* equipment = EquipmentManager::Instance();
  // The three reductions are scaled by 100 for the record, so 0.05 is handed over as 5. One second
  // is added to the equipment's immortal time.
  const auto [normal, miniBoss, boss] = equipment->GetReduceDamageByEquiped();
  attributes.Setup(runAttack, runHealth, armor, 0, equipment->GetImmortalTime() + 1.0f,
                   equipment->GetRegenHPPerSecond(), engine::Vec3{normal, miniBoss, boss} * 100.0f);
}

void PlayerData::RebuildFromRunTotals(float armor) {
  // FillRecord writes the whole record afresh, so the two values that belong to the present moment
  // are saved and put back. A running invulnerability timer still ends the restored flag. The
  // raises come last because they build on the refilled base values.
  const float health = attributes.Health;
  const bool immortal = attributes.immortal;
  FillRecord(armor);
  attributes.Health = health;
  attributes.immortal = immortal;
  for (const Raise& raise : raises_) Apply(raise);
}

void PlayerData::Apply(const Raise& raise) {
  switch (raise.kind) {
    case Raise::Kind::Damage: attributes.IncreaseDamageInPercentage(raise.percent); break;
    case Raise::Kind::MaxHealth: attributes.IncreaseMaxHealthInPercentage(raise.percent); break;
    // The cast drops a fraction: 7.5 percent counts as 7.
    case Raise::Kind::Reduction: attributes.ReduceBeatenDamageInPercentage(static_cast<int>(raise.percent)); break;
  }
}

void PlayerData::IncreaseDamageInPercentage(float percent) {
  // Recorded first and applied from the record, so a rebuild later takes exactly the same path.
  // The two raisers below do likewise.
  raises_.push_back({Raise::Kind::Damage, percent});
  Apply(raises_.back());
}

void PlayerData::IncreaseMaxHealthInPercentage(float percent) {
  raises_.push_back({Raise::Kind::MaxHealth, percent});
  Apply(raises_.back());
}

void PlayerData::ReduceBeatenDamageInPercentage(float percent) {
  raises_.push_back({Raise::Kind::Reduction, percent});
  Apply(raises_.back());
}

void PlayerData::UpdateExp() {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayExp();
  currentExp += ExpLoot;
  // With 10 per pickup the first level takes 20 of them.
  if (currentExp >= nextLvRequire) LevelUp();
  else ShowLevel(nextLvRequire, currentExp, currentLevel);
}

void PlayerData::LevelUp() {
  if (GamePanel::HasInstance()) GamePanel::Instance()->LevelUp(0);
  ++currentLevel;
  // Uses the level just reached: level 2 asks for 500, level 3 for 700. Experience beyond the old
  // requirement is not carried over, as the count restarts at 0.
  nextLvRequire = 200 * currentLevel + 100;
  StartRoutine(IEOpenDraft());
  currentExp = 0;
}

engine::Routine PlayerData::IEOpenDraft() {
  co_await engine::WaitForSeconds{kDraftDelay};
  if (SkillSelctionManager::HasInstance()) SkillSelctionManager::Instance()->PanelOn();
}

bool PlayerData::Beaten(EnemyMode mode, float damage, const std::function<void(bool)>& onDie) {
  // A refused hit returns here, without a healing offer and without a new invulnerable window.
  if (!attributes.Beaten(mode, damage, onDie)) return false;
  // The first test keeps the division from running on a zero maximum. At 30 of 100 the offer
  // appears, at 31 it does not.
  if (attributes.MaxHealth > 0 && attributes.Health / attributes.MaxHealth <= kLowHealthRatio)
    OfferHealing();
  StartImmortal(0);
  return true;
}

void PlayerData::StartImmortal(float extra) {
  const float seconds = attributes.immortalTime + extra;
  // With an immortalTime of 1, a hit at 10 s ends its window at 11; a revive at 10.5 with 3 extra
  // moves immortalEnd_ to 14.5. The first timer wakes at 11, finds its own end earlier than that
  // and leaves the flag on; the second one clears it.
  const double end = engine::Engine::Current().time() + seconds;
  if (end > immortalEnd_) immortalEnd_ = end;
  attributes.immortal = true;
  StartRoutine(IEImmortal(seconds, end));
}

engine::Routine PlayerData::IEImmortal(float seconds, double end) {
  co_await engine::WaitForSeconds{seconds};
  if (end >= immortalEnd_) attributes.immortal = false;
}

// Works on the current value and drops the fraction: 10 raised by 15 percent gives 11. It is not
// kept in raises_ because a rebuild does not touch ExpLoot.
void PlayerData::IncreaseExpLootInPercentage(float percent) {
  ExpLoot = static_cast<int>(static_cast<float>(ExpLoot) * (1.0f + percent / 100.0f));
}
