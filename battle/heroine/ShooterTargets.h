// A stand-alone target list a scene may carry: enemies that touch it join the list, and every
// frame the nearest becomes the current target. Entries stay until removed by name, even after
// the enemy dies or leaves.
#pragma once

#include <vector>

#include "battle/enemies/EnemyData.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class ShooterTargets : public engine::Component {
 public:
  std::vector<engine::Ref<EnemyData>> listTargets;
  engine::Ref<EnemyData> currentTarget;
  bool enemyDetected = false;

  void RemoveTarget(EnemyData* enemy);

  void OnFirstFrame() override { listTargets.clear(); }
  void Tick() override;
  void OnTriggerEnter(engine::Collider& other) override { OnContactEnter(other); }
  void OnCollisionEnter(engine::Collider& other) override { OnContactEnter(other); }

  static void Describe(engine::Fields<ShooterTargets>&) {}

 private:
  void OnContactEnter(engine::Collider& other);
};
