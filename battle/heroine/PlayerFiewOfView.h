// The heroine's targeting: every scan collects the enemies inside her scan capsule that she can
// see (no obstacle on the straight line to them), nearest first. The nearest is the gun's
// target; the second nearest, when there is one, the drones'.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsSystem.h"

class PlayerFiewOfView : public engine::Component {
 public:
  static constexpr float kSightHeight = 1;

  float turnSpeed = 10;
  uint32_t targetMask = engine::PhysicsSystem::kAllLayers;
  uint32_t obstacleMask = engine::PhysicsSystem::kAllLayers;
  bool enemyDetected = false;
  bool droneDetected = false;
  std::vector<engine::Ref<engine::GameObject>> visibleTargets;
  engine::Ref<engine::GameObject> currentTarget;
  engine::Ref<engine::GameObject> droneTarget;
  float distantToTarget = 0;
  // Sets the targeting range; keep it disabled so it is no body of its own.
  engine::Ref<engine::CapsuleCollider> col;
  engine::Vec3 localPoint0;
  engine::Vec3 localPoint1;

  void OnFirstFrame() override;
  void FindTargets();
  void FaceToTarget();
  engine::Vec3 DirFromAngle(float degrees, bool isGlobal) const;

  static void Describe(engine::Fields<PlayerFiewOfView>& f) {
    f("turnSpeed", &PlayerFiewOfView::turnSpeed);
    f("targetMask", &PlayerFiewOfView::targetMask);
    f("obstacleMask", &PlayerFiewOfView::obstacleMask);
    f("col", &PlayerFiewOfView::col);
  }

 private:
  void ComputeCapsulePoints();
  bool InSight(engine::Vec3 from, const engine::GameObject& target, float distance) const;
  bool pointsReady_ = false;
};
