// What the heroine asks of neighbours that are not part of the battle core: the HUD, the skill
// draft, the pickups and the escort. Each neighbour installs its function when it
// exists; the stand-ins do nothing, and a death without a revive offer ends the run.
#pragma once

#include <functional>

#include "platform/engine/Math.h"

struct HeroineLinks {
  // GamePanel: level readout, empty experience bar, low-health button, hurt warning, and the
  // revive offer after a death (the stand-in ends the run).
  static std::function<void(int require, int exp, int level)> displayPlayerLevel;
  static std::function<void(float)> levelUpBar;
  static std::function<void()> showHealingButton;
  static std::function<void(bool)> showHurtWarning;
  static std::function<void()> activeRevivePanel;
  // SkillSelctionManager.PanelOn.
  static std::function<void()> openSkillDraft;
  // PlayerItemPicker: empties the run's pickup list.
  static std::function<void()> clearPickups;
  // HotGirl: the companion's health and maximum.
  static std::function<void(float)> setCompanionHealth;
  static std::function<void()> sendCompanionToGate;

  // Puts every link back to its stand-in (tests).
  static void Reset();
};
