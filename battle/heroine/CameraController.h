// The battle camera: it keeps a fixed tilt and follows the heroine at a fixed offset.
#pragma once

#include <cstdint>

#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/ui/CameraRig.h"

class CameraController : public Tesk_Singleton<CameraController> {
 public:
  static constexpr float kPitch = 40;
  static constexpr float kYaw = -40;

  // Behind and above her along the view, a little raised so more of the way ahead shows.
  engine::Vec3 offset{19.35f, 35.7f, -23.05f};
  engine::Ref<engine::CameraRig> _camera;
  uint32_t obstacleMask = engine::PhysicsSystem::kAllLayers;
  engine::PhysicsHit depthCheck;

  void OnCreated() override;
  void LateTick() override;
  // In the view and not hidden behind anything on the obstacle mask.
  bool PointInCameraView(engine::Vec3 point);
  static bool Is01(float value) { return value > 0 && value < 1; }

  template <class S>
  static void Describe(engine::Fields<S>& f) {
    f("offset", &CameraController::offset);
    f("obstacleMask", &CameraController::obstacleMask);
  }
};
