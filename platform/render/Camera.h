// A perspective camera's projection between the world and the logical screen. Plain data: the scene
// fills it from its camera object each frame, and the world shape renderers project through it.
// Y is up, left-handed; the camera looks along its rotation's +Z, screen y grows downwards.
#pragma once

#include <optional>

#include "platform/engine/Math.h"

namespace engine {

struct Camera {
  struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
  };

  Vec3 position;
  Quat rotation;
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  Vec2 viewportSize{720, 1280};  // logical pixels

  // x, y in logical pixels; z is the depth along the view direction. z <= 0 means the point is
  // behind the camera, and x, y are then not a position on screen.
  Vec3 WorldToScreen(Vec3 world) const;
  // The ray through a logical screen point, starting on the near plane.
  Ray ScreenToWorldRay(Vec2 screen) const;
  // Where that ray meets the horizontal plane y = groundY; nothing when it runs parallel to the
  // plane or away from it.
  std::optional<Vec3> ScreenToGroundPoint(Vec2 screen, float groundY = 0) const;
};

}  // namespace engine
