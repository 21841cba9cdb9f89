#include "battle/heroine/HeroineLinks.h"

#include "battle/run/OnGameManager.h"

std::function<int()> HeroineLinks::gunID;
std::function<float()> HeroineLinks::totalAttackByEquipment;
std::function<float()> HeroineLinks::totalHPByEquipment;
std::function<float()> HeroineLinks::immortalTime;
std::function<int()> HeroineLinks::totalCritDamageRatio;
std::function<int()> HeroineLinks::totalCritDamagePercent;
std::function<float()> HeroineLinks::armorAdded;
std::function<engine::Vec3()> HeroineLinks::enemiesReduceDamagePercent;
std::function<float()> HeroineLinks::regenHP;
std::function<float()> HeroineLinks::playerSpeedPercent;
std::function<float()> HeroineLinks::atkSpeedPercentByOne;
std::function<float()> HeroineLinks::oneHitChance;
std::function<int()> HeroineLinks::evoPlayerSpeed;
std::function<void(int, int, int)> HeroineLinks::displayPlayerLevel;
std::function<void(float)> HeroineLinks::levelUpBar;
std::function<void()> HeroineLinks::showHealingButton;
std::function<void(bool)> HeroineLinks::showHurtWarning;
std::function<void()> HeroineLinks::activeRevivePanel;
std::function<void()> HeroineLinks::openSkillDraft;
std::function<void(float, float)> HeroineLinks::fillHealthBar;
std::function<void()> HeroineLinks::clearPickups;
std::function<void(float)> HeroineLinks::setCompanionHealth;
std::function<void()> HeroineLinks::sendCompanionToGate;

void HeroineLinks::Reset() {
  gunID = [] { return 0; };
  totalAttackByEquipment = [] { return kStarterAttack; };
  totalHPByEquipment = [] { return kStarterHealth; };
  immortalTime = [] { return 0.0f; };
  totalCritDamageRatio = [] { return 10; };
  totalCritDamagePercent = [] { return 10; };
  armorAdded = [] { return 0.0f; };
  enemiesReduceDamagePercent = [] { return engine::Vec3{}; };
  regenHP = [] { return 0.0f; };
  playerSpeedPercent = [] { return 0.0f; };
  atkSpeedPercentByOne = [] { return 0.0f; };
  oneHitChance = [] { return 0.0f; };
  evoPlayerSpeed = [] { return 0; };
  displayPlayerLevel = [](int, int, int) {};
  levelUpBar = [](float) {};
  showHealingButton = [] {};
  showHurtWarning = [](bool) {};
  // Without a revive offer a death is the end of the run.
  activeRevivePanel = [] { OnGameManager::Instance()->GameOver(); };
  openSkillDraft = [] {};
  fillHealthBar = [](float, float) {};
  clearPickups = [] {};
  setCompanionHealth = [](float) {};
  sendCompanionToGate = [] {};
}

namespace {
const bool linksReady [[maybe_unused]] = (HeroineLinks::Reset(), true);
}
