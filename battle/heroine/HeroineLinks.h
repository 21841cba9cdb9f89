// What the heroine asks of neighbours that are not part of the battle core: the equipment and
// grade totals, the HUD, the skill draft, her health bar, the pickups and the escort. Each
// neighbour installs its function when it exists; the stand-ins give a starter kit without
// grades, and a death without a revive offer ends the run.
#pragma once

#include <functional>

#include "platform/engine/Math.h"

struct HeroineLinks {
  // EquipmentManager: equipped gun id, attack and health totals, immortal-time grades (whole
  // seconds), critical ratio and percent (both already "+ 10").
  static std::function<int()> gunID;
  static std::function<float()> totalAttackByEquipment;
  static std::function<float()> totalHPByEquipment;
  static std::function<float()> immortalTime;
  static std::function<int()> totalCritDamageRatio;
  static std::function<int()> totalCritDamagePercent;
  // GradleSkillHandler: armor, per-mode reductions (fractions of one), regeneration per
  // second, move-speed percent, attack speed (fraction of one), one-hit chance (percent).
  static std::function<float()> armorAdded;
  static std::function<engine::Vec3()> enemiesReduceDamagePercent;
  static std::function<float()> regenHP;
  static std::function<float()> playerSpeedPercent;
  static std::function<float()> atkSpeedPercentByOne;
  static std::function<float()> oneHitChance;
  // SpecialEvoAssetData.GetValueToIngame(IncreasePlayerSpeed).
  static std::function<int()> evoPlayerSpeed;

  // GamePanel: level readout, empty experience bar, low-health button, hurt warning, and the
  // revive offer after a death (the stand-in ends the run).
  static std::function<void(int require, int exp, int level)> displayPlayerLevel;
  static std::function<void(float)> levelUpBar;
  static std::function<void()> showHealingButton;
  static std::function<void(bool)> showHurtWarning;
  static std::function<void()> activeRevivePanel;
  // SkillSelctionManager.PanelOn.
  static std::function<void()> openSkillDraft;
  // The world-space health bar's fill (Billboard).
  static std::function<void(float health, float maxHealth)> fillHealthBar;
  // PlayerItemPicker: empties the run's pickup list.
  static std::function<void()> clearPickups;
  // HotGirl: the companion's health and maximum.
  static std::function<void(float)> setCompanionHealth;
  static std::function<void()> sendCompanionToGate;

  static constexpr float kStarterAttack = 30;
  static constexpr float kStarterHealth = 300;

  // Puts every link back to its stand-in (tests).
  static void Reset();
};
