// The heroine in a run: she hears the run's broadcast, regenerates, scans for targets, moves and
// fires every frame while she is live, takes hits, dies, is revived and is healed.
#pragma once

#include <vector>

#include "battle/enemies/EnemyMode.h"
#include "battle/run/IGameSubscriber.h"
#include "battle/heroine/PlayerData.h"
#include "battle/heroine/PlayerFiewOfView.h"
#include "battle/heroine/PlayerMovement.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

class Player : public Tesk_Singleton<Player>, public IGameSubscriber {
 public:
  // Frames between two target scans.
  static constexpr int kScanFrames = 6;
  static constexpr float kHurtWarningTime = 1;
  static constexpr float kReviveImmortalExtra = 3;
  static constexpr int kHealSteps = 5;
  static constexpr float kHealStepPercent = 10;

  engine::Ref<PlayerMovement> playerMovement;
  engine::Ref<PlayerFiewOfView> fovPlayer;
  engine::Ref<PlayerData> playerData;
  engine::Ref<engine::GameObject> HealthUI;
  bool isLive = false;
  engine::Ref<engine::GameObject> healingEffect;
  std::vector<engine::Ref<engine::GameObject>> molotovTransform;
  bool isShowFirstArrow = false;

  void OnCreated() override;
  void OnFirstFrame() override;
  void Tick() override;

  void GamePrepare() override;
  void GameStart() override;
  void GameRevival() override;
  void GamePause() override { isLive = false; }
  void GameResume() override { isLive = true; }
  void GameOver() override;
  void GameCompleted() override;

  // A hit from an enemy body (its mode), an enemy bullet (Normal) or a boss zone (Boss).
  void Beaten(EnemyMode mode, float damage);
  void HealByPercent(float percent);
  void Healing();
  void DeActiveHPBar(bool active);

  static void Describe(engine::Fields<Player>& f) {
    f("playerMovement", &Player::playerMovement);
    f("fovPlayer", &Player::fovPlayer);
    f("playerData", &Player::playerData);
    f("HealthUI", &Player::HealthUI);
    f("healingEffect", &Player::healingEffect);
    f("molotovTransform", &Player::molotovTransform);
  }

 private:
  engine::Routine IEHurt();
  engine::Routine IEHealing();
  void FillHealthBar();
  void InstallLinks();
};
