#include "battle/heroine/HeroineLinks.h"

#include "battle/run/OnGameManager.h"

std::function<void(int, int, int)> HeroineLinks::displayPlayerLevel;
std::function<void(float)> HeroineLinks::levelUpBar;
std::function<void()> HeroineLinks::showHealingButton;
std::function<void(bool)> HeroineLinks::showHurtWarning;
std::function<void()> HeroineLinks::activeRevivePanel;
std::function<void()> HeroineLinks::openSkillDraft;
std::function<void()> HeroineLinks::clearPickups;
std::function<void(float)> HeroineLinks::setCompanionHealth;
std::function<void()> HeroineLinks::sendCompanionToGate;

void HeroineLinks::Reset() {
  displayPlayerLevel = [](int, int, int) {};
  levelUpBar = [](float) {};
  showHealingButton = [] {};
  showHurtWarning = [](bool) {};
  // Without a revive offer a death is the end of the run.
  activeRevivePanel = [] { OnGameManager::Instance()->GameOver(); };
  openSkillDraft = [] {};
  clearPickups = [] {};
  setCompanionHealth = [](float) {};
  sendCompanionToGate = [] {};
}

namespace {
const bool linksReady [[maybe_unused]] = (HeroineLinks::Reset(), true);
}
