/*
 * Drives the heroine from the run's broadcast and from her own frame. GamePrepare fills her data
 * while she is not live, GameStart lets Tick work, and a pause, a death or the end of the run
 * stops it again through isLive. Each live frame goes in order: regeneration, a target scan on
 * some frames, movement, then shooting at the target found. A hit goes through PlayerData, which
 * decides whether it lands, and comes back here for the bar, the warning and the revive offer.
 */
#include "battle/heroine/Player.h"

#include <algorithm>

#include "battle/effects/HurtFlash.h"
#include "battle/heroine/HeroineLinks.h"
#include "battle/heroine/PlayerParts.h"
#include "battle/hud/GamePanel.h"
#include "battle/run/OnGameManager.h"
#include "data/GlobalConfig.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/physics/BoxCollider.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(Player)
ENGINE_REGISTER_COMPONENT(PlayerAction)
ENGINE_REGISTER_COMPONENT(PlayerPhysical)
ENGINE_REGISTER_COMPONENT(PlayerGradeOnGame)

namespace {
void ShowHurtWarning(bool on) {
  if (GamePanel::HasInstance()) GamePanel::Instance()->ShowHurtWarning(on);
}
}  // namespace

bool Player::SeesEnemy() {
  if (!HasInstance()) return false;
  Player* p = Instance();
  return p->isLive && p->fovPlayer && p->fovPlayer->enemyDetected;
}

std::optional<engine::Vec3> Player::RandomVisibleTarget() {
  if (!HasInstance() || !Instance()->fovPlayer) return std::nullopt;
  std::vector<engine::Vec3> seen;
  // The list is the result of the last scan, up to kScanFrames frames old, so entries that have
  // gone empty since then are left out.
  for (const auto& t : Instance()->fovPlayer->visibleTargets)
    if (t) seen.push_back(t->transform().position());
  if (seen.empty()) return std::nullopt;
  // The index stays inside the list only because the integer Range leaves out its upper bound; the
  // empty case has returned above.
  return seen[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(seen.size())))];
}

std::optional<engine::Vec3> Player::CurrentTargetPosition() {
  if (!HasInstance() || !Instance()->fovPlayer || !Instance()->fovPlayer->currentTarget) return std::nullopt;
  return Instance()->fovPlayer->currentTarget->transform().position();
}

void Player::ShowArrow(bool show) {
  if (!HasInstance() || !Instance()->playerMovement) return;
  if (show)
    Instance()->playerMovement->ActiveArrow();
  else
    Instance()->playerMovement->DeActiveArrow();
}

void Player::OnFirstFrame() { OnGameManager::Instance()->AddSubcriber(this); }

void Player::Tick() {
  if (!isLive || !playerData) return;
  IAttributes& a = playerData->attributes;
  // Scaled by the frame time, so the rate does not depend on the frame rate: 5 per second over a
  // 0.02 s frame adds 0.1. The cap stops it at MaxHealth.
  a.Health = std::min(a.MaxHealth, a.Health + a.healingPerSecond * engine::Time::deltaTime());
  // Between scans enemyDetected and currentTarget keep their last values, which is why the target
  // is tested separately below even when an enemy was detected.
  if (fovPlayer && engine::Time::frameCount() % kScanFrames == 0) fovPlayer->FindTargets();
  const bool detected = fovPlayer && fovPlayer->enemyDetected;
  engine::Transform* target = fovPlayer && fovPlayer->currentTarget ? &fovPlayer->currentTarget->transform() : nullptr;
  // Runs without a target too, since walking does not depend on seeing an enemy. It comes before
  // the shot so that she has begun turning to the target when the gun is told to fire.
  if (playerMovement) playerMovement->Movement(detected, target);
  if (detected && target && playerData->weaponPlayer) playerData->weaponPlayer->StartShoot(target);
}

void Player::GamePrepare() {
  isLive = false;
  if (playerMovement) {
    const float s = EquipmentManager::Instance()->gradleSkillHandler.GetHpSkillPlayerSpeedPercent();
    // Both bonuses are percentages and are added before they multiply the speed: 10 and 5 give a
    // factor of 1.15. Without the config the second one counts as 0.
    const float e = static_cast<float>(
        GlobalConfig::HasInstance() ? GlobalConfig::Instance()->specialEvoData.GetValueToIngame(SpecialEvoIdentity::IncreasePlayerSpeed) : 0);
    playerMovement->moveSpeed = playerMovement->moveSpeed * (1.0f + s / 100.0f + e / 100.0f);
  }
  if (!playerData) return;
  // Has to run before the lines below, which read the health it fills in.
  playerData->Setup();
  if (HealthUI) HealthUI->HealthBarFiller(playerData->GetMaxHealth(), playerData->GetMaxHealth());
  if (OnGameManager::Instance()->isHotGirlMode) HeroineLinks::setCompanionHealth(playerData->GetHealth() * 10);
}

void Player::GameStart() {
  isLive = true;
  // Only the first start shows the arrow from here; afterwards ShowArrow decides.
  if (!isShowFirstArrow) {
    if (playerMovement) playerMovement->ActiveArrow();
    isShowFirstArrow = true;
  }
}

void Player::GameRevival() {
  if (!playerData) return;
  // The window opens before isLive is set, so she is already invulnerable when hits are accepted
  // again. With an immortalTime of 1 it lasts 1 + 3 = 4 seconds.
  playerData->StartImmortal(kReviveImmortalExtra);
  isLive = true;
  IAttributes& a = playerData->attributes;
  a.Health = std::min(a.MaxHealth, a.MaxHealth + a.Health);
  if (HealthUI) HealthUI->HealthBarFiller(a.MaxHealth, a.MaxHealth);
  if (OnGameManager::Instance()->isHotGirlMode) HeroineLinks::setCompanionHealth(a.Health * 10);
}

void Player::GameOver() {
  isLive = false;
  // Bodies walk through her once the run is lost.
  if (auto* box = GetComponent<engine::BoxCollider>()) box->isTrigger = true;
}

void Player::GameCompleted() {
  isLive = false;
  // Tick stops writing to the animator once isLive is false, so without this her last walking
  // values would stay in place.
  if (playerMovement) playerMovement->SetFloatAnimator(0, 0);
}

void Player::Beaten(EnemyMode mode, float damage) {
  // Hits after her death or after the run has ended would offer a second revive.
  if (!isLive || !playerData) return;
  // Clearing isLive on a death makes the guard above turn down later hits, so the revive panel is
  // asked for once per death.
  const bool landed = playerData->Beaten(mode, damage, [this](bool died) {
    if (died) {
      isLive = false;
      // Without a HUD to offer a revive, a death is the end of the run.
      if (GamePanel::HasInstance())
        GamePanel::Instance()->ActiveRevivePanel();
      else
        OnGameManager::Instance()->GameOver();
    } else {
      StartRoutine(IEHurt());
    }
  });
  // A hit that did not land leaves the health bar as it was.
  if (!landed) return;
  // The bar is shown when there is no config to say otherwise.
  const bool barOn = !GlobalConfig::HasInstance() || GlobalConfig::Instance()->HPBarActive;
  if (HealthUI) HealthUI->ShowUIHP(barOn);
  if (barOn) FillHealthBar();
}

// The flash and the sound are started and left to themselves; the warning has to be switched off
// again, which is what the wait is for.
engine::Routine Player::IEHurt() {
  if (auto* flash = GetComponent<HurtFlash>()) flash->Flash();
  ShowHurtWarning(true);
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayPlayerHurting();
  co_await engine::WaitForSeconds{kHurtWarningTime};
  ShowHurtWarning(false);
}

void Player::HealByPercent(float percent) {
  if (!playerData) return;
  playerData->attributes.HealingByPercent(percent);
  FillHealthBar();
}

void Player::Healing() { StartRoutine(IEHealing()); }

engine::Routine Player::IEHealing() {
  // Five steps of 10 percent, one second apart: the first at 0.5 s, the last at 4.5 s, and the
  // effect goes off at 5.5 s. The references are tested again after each wait because they may
  // have changed meanwhile.
  co_await engine::WaitForSeconds{0.5f};
  if (HealthUI) HealthUI->ShowUIHP(true);
  if (healingEffect) healingEffect->SetActive(true);
  for (int i = 0; i < kHealSteps; ++i) {
    if (playerData) playerData->attributes.HealingByPercent(kHealStepPercent);
    FillHealthBar();
    co_await engine::WaitForSeconds{1};
  }
  if (healingEffect) healingEffect->SetActive(false);
}

// The flag is passed on as it is: true shows the bar and false hides it.
void Player::DeActiveHPBar(bool active) {
  if (HealthUI) HealthUI->ShowUIHP(active);
}

void Player::FillHealthBar() {
  if (playerData && HealthUI) HealthUI->HealthBarFiller(playerData->GetHealth(), playerData->GetMaxHealth());
}
