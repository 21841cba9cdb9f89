// The death effects: a small ring of effects that deaths take in turn, and the boss's own.
#pragma once

#include <vector>

#include "framework/Tesk_Singleton.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

class DeadFxPooling : public Tesk_Singleton<DeadFxPooling> {
 public:
  // Deaths use at most this many effects in turn.
  static constexpr int kMaxEffects = 7;

  std::vector<engine::Ref<engine::ParticleSystem>> deadEffects;
  engine::Ref<engine::ParticleSystem> bossDead;
  int counting = 0;

  void SpawDeadEffect(engine::Vec3 pos);
  void ShowBossDieEffect(engine::Vec3 pos);

  static void Describe(engine::Fields<DeadFxPooling>& f) {
    f("deadEffects", &DeadFxPooling::deadEffects);
    f("bossDead", &DeadFxPooling::bossDead);
  }
};
