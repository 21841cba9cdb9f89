/*
 * Sets the camera's tilt once on creation, then only moves it, so the view never turns with the
 * heroine. PointInCameraView is a separate query that tests the screen bounds first and casts a
 * ray only for points inside them.
 */
#include "battle/heroine/CameraController.h"

#include "battle/heroine/Player.h"
#include "platform/engine/Transform.h"

ENGINE_REGISTER_COMPONENT(CameraController)

void CameraController::OnCreated() {
  Tesk_Singleton<CameraController>::OnCreated();
  _camera = engine::Ref<engine::CameraRig>(GetComponent<engine::CameraRig>());
  transform().SetEulerAngles({kPitch, kYaw, 0});
}

void CameraController::LateTick() {
  if (!Player::HasInstance()) return;
  transform().SetPosition(Player::Instance()->transform().position() + offset);
}

bool CameraController::PointInCameraView(engine::Vec3 point) {
  if (!_camera) return false;
  const engine::Camera cam = _camera->ToCamera();
  const engine::Vec3 screen = cam.WorldToScreen(point);
  // Scales pixels to 0..1 and flips y: 250 of 1000 becomes 0.75.
  const engine::Vec3 v{screen.x / cam.viewportSize.x, 1 - screen.y / cam.viewportSize.y, screen.z};
  if (!Is01(v.x) || !Is01(v.y) || v.z <= 0) return false;
  const engine::Vec3 from = transform().position();
  const engine::Vec3 to = point - from;
  const float distance = to.Magnitude();
  if (distance <= 0) return true;
  // The extra 0.05 lets the ray reach a surface lying exactly at the point.
  auto hit = engine::PhysicsSystem::Get().Raycast(from, to / distance, distance + 0.05f, obstacleMask);
  if (!hit) return true;
  depthCheck = *hit;
  // A hit within 0.00001 units of the point is the point's own surface, not something in front of
  // it.
  return (hit->point - point).SqrMagnitude() < 1e-10f;
}
