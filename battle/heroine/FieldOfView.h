// A stand-alone target finder a scene may carry: every frame it collects the colliders within
// its view radius and view angle that no obstacle hides, nearest first.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/PhysicsSystem.h"

// One ray of the view: what it hit (or where it ended), how far, at which angle.
struct ViewCastInfo {
  bool hit = false;
  engine::Vec3 point;
  float dst = 0;
  float angle = 0;
};

struct EdgeInfo {
  engine::Vec3 pointA;
  engine::Vec3 pointB;
};

class FieldOfView : public engine::Component {
 public:
  float viewRadius = 10;
  float viewAngle = 90;
  float turnSpeed = 10;
  uint32_t targetMask = engine::PhysicsSystem::kAllLayers;
  uint32_t obstacleMask = engine::PhysicsSystem::kAllLayers;
  bool enemyDetected = false;
  std::vector<engine::Ref<engine::GameObject>> visibleTargets;
  engine::Ref<engine::GameObject> currentTarget;
  float distantToTarget = 0;

  void FindTargets();
  ViewCastInfo ViewCast(float globalAngle) const;
  void FaceToTarget();
  engine::Vec3 DirFromAngle(float degrees, bool isGlobal) const;

  void Tick() override { FindTargets(); }

  static void Describe(engine::Fields<FieldOfView>& f) {
    f("viewRadius", &FieldOfView::viewRadius);
    f("viewAngle", &FieldOfView::viewAngle);
    f("turnSpeed", &FieldOfView::turnSpeed);
    f("targetMask", &FieldOfView::targetMask);
    f("obstacleMask", &FieldOfView::obstacleMask);
  }
};
