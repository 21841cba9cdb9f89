/*
 * Turns an enemy's base numbers into the ones it fights with, then keeps its health and bar in
 * step as hits arrive. SetUpData applies level scaling, the challenge row and the equipped grades
 * in that order, each working on the result of the one before. These steps change Speed and
 * FireRate in place, so isSetupFirst limits them to one pass per object; repeated on reuse, they
 * would pile up.
 */
#include "battle/enemies/EnemyData.h"

#include "battle/enemies/EnemyUtility.h"
#include "battle/run/GameModeConfigs.h"
#include "data/GlobalConfig.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(EnemyData)

namespace {
// Without a GlobalConfig the bars count as switched on.
bool BarsOn() { return !GlobalConfig::HasInstance() || GlobalConfig::Instance()->HPBarActive; }
}  // namespace

// The result points into the config's own list, so it holds only as long as that list is
// unchanged. Callers must handle null by keeping their plain numbers.
const ChallengeDifficulty* EnemyData::PlayedChallengeRow() {
  GlobalConfig* config = GlobalConfig::Instance();
  const ModelChallengePlay& played = config->challengePlayed;
  const auto& stages = config->challengeDataList;
  if (played.stage >= 0 && played.stage < static_cast<int>(stages.size())) {
    const auto& rows = stages[static_cast<size_t>(played.stage)].challengeDifficultyList;
    if (played.typeMode >= 0 && played.typeMode < static_cast<int>(rows.size()))
      return &rows[static_cast<size_t>(played.typeMode)];
  }
  // Shared by all callers, enemies and bullets alike, so a missing row is logged once and not for
  // each spawn.
  static bool reported = false;
  if (!reported) {
    reported = true;
    engine::Log::Warning("EnemyData: no challenge difficulty for stage " + std::to_string(played.stage) + " mode " +
                         std::to_string(played.typeMode) + "; enemies keep their plain numbers");
  }
  return nullptr;
}

void EnemyData::SetUpData(float multipler) {
  if (!isSetupFirst) {
    MaxHealth = EnemyUtility::GetMaxHP(*this, base_hp) * multipler;
    Damage = EnemyUtility::GetATK(*this, base_damage) * multipler;
    if (GameModeConfigs::Instance()->game_mode == GAME_MODE::Challenge) CheckEnemyInChallengeMode();
    CheckPlayerEquippedItemInfluence();
    isSetupFirst = true;
  }
  Health = MaxHealth;
  if (HpBar* bar = hpBar.Get()) {
    bar->SetMaxHealth(MaxHealth);
    // A normal enemy starts with its bar hidden, and TakeHit shows it at the first hit that it
    // survives.
    bar->ShowUIHpBar(mode != EnemyMode::Normal && BarsOn());
  }
}

void EnemyData::CheckEnemyInChallengeMode() {
  const ChallengeDifficulty* row = PlayedChallengeRow();
  if (!row) return;
  Speed += Speed * static_cast<float>(row->speedPercent) / 100.0f;
  Damage += Damage * static_cast<float>(row->atkPercent) / 100.0f;
  // Percentages add to the scaled value: 200 health with an hpPercent of 50 becomes 300, and a
  // grade reducing health by 20 percent then leaves 240.
  MaxHealth += MaxHealth * static_cast<float>(row->hpPercent) / 100.0f;
}

void EnemyData::CheckPlayerEquippedItemInfluence() {
  const GradleSkillHandler& g = EquipmentManager::Instance()->gradleSkillHandler;
  switch (mode) {
    case EnemyMode::Normal:
      // FireRate is a pause, so raising it slows the attacks: 2 s with 25 percent becomes 2.5 s.
      // Mini-bosses have no such step and keep theirs.
      FireRate += FireRate * g.GetAttackSkillDecreaseEnemyAtkSpeedPercent() / 100.0f;
      MaxHealth -= MaxHealth * g.GetHpSkillReduceEnemyHPPercent() / 100.0f;
      Speed -= Speed * g.GetHpSkillSlowEnemyPercent() / 100.0f;
      break;
    case EnemyMode::MiniBoss:
      MaxHealth -= MaxHealth * g.GetHpSkillReduceMiniBossHPPercent() / 100.0f;
      Speed -= Speed * g.GetHpSkillSlowMiniBossPercent() / 100.0f;
      break;
    case EnemyMode::Boss:
      FireRate += FireRate * g.GetAttackSkillDecreaseBossAtkSpeedPercent() / 100.0f;
      MaxHealth -= MaxHealth * g.GetHpSkillReduceBossHpPercent() / 100.0f;
      Speed -= Speed * g.GetHpSkillSlowBossPercent() / 100.0f;
      break;
  }
}

void EnemyData::Beaten(float _damage, const std::function<void(bool)>& died) {
  const bool killed = TakeHit(_damage);
  if (died) died(killed);
}

bool EnemyData::TakeHit(float _damage) {
  Health -= _damage;
  // The limit is 1, not 0: from 10 health a hit of 9 kills, while a hit of 8.5 leaves 1.5 and the
  // enemy lives.
  if (Health <= 1) {
    Health = 0;
    if (HpBar* bar = hpBar.Get()) bar->ShowUIHpBar(false);
    return true;
  }
  // A hit of 0 does not bring up a hidden bar.
  if (_damage > 0)
    if (HpBar* bar = hpBar.Get()) {
      bar->SetHealth(Health);
      bar->ShowUIHpBar(BarsOn());
    }
  return false;
}
