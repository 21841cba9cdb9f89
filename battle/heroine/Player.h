// The heroine in a run: she hears the run's broadcast, regenerates, scans for targets, moves and
// fires every frame while she is live, takes hits, dies, is revived and is healed.
#pragma once

#include <optional>
#include <vector>

#include "battle/effects/Billboard.h"
#include "battle/enemies/EnemyMode.h"
#include "battle/run/IGameSubscriber.h"
#include "battle/heroine/PlayerCostume.h"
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

  engine::Ref<PlayerCostume> playerCostume;
  engine::Ref<PlayerMovement> playerMovement;
  engine::Ref<PlayerFiewOfView> fovPlayer;
  engine::Ref<PlayerData> playerData;
  engine::Ref<Billboard> HealthUI;
  bool isLive = false;
  engine::Ref<engine::GameObject> healingEffect;
  std::vector<engine::Ref<engine::GameObject>> molotovTransform;
  bool isShowFirstArrow = false;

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

  // What the skills and the room chain ask of the heroine of the moment: alive with an enemy in
  // view; a uniformly random visible enemy's position (none when she sees none); her current
  // target's position; the guide arrow to the next door shown or hidden.
  static bool SeesEnemy();
  static std::optional<engine::Vec3> RandomVisibleTarget();
  static std::optional<engine::Vec3> CurrentTargetPosition();
  static void ShowArrow(bool show);
  // The distance within which experience seeds fly to her (0 without her run data).
  float LootRadius() const { return playerData ? playerData->lootRadius : 0.0f; }

  static void Describe(engine::Fields<Player>& f) {
    f("playerCostume", &Player::playerCostume);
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
};
