/*
 * Draws a framed bar centred on a projected world point and turns bar objects to the camera. The
 * drawing keeps no state, while the turning shares one cached rotation between all its callers.
 */
#include "battle/effects/WorldBar.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"

namespace WorldBar {

void Draw(engine::Renderer& renderer, const engine::Camera& camera, engine::Vec3 world, engine::Vec2 sizePx,
          float fill, engine::Color fillColor) {
  const engine::Vec3 s = camera.WorldToScreen(world);
  if (s.z <= 0) return;
  const float border = 2;
  // The frame is wider than the fill by the border on every side: a 64 by 8 bar gets a 68 by 12
  // frame.
  const engine::Rect frame{s.x - sizePx.x * 0.5f - border, s.y - sizePx.y * 0.5f - border, sizePx.x + 2 * border,
                           sizePx.y + 2 * border};
  renderer.FillRect(frame, {0.05f, 0.05f, 0.07f, 0.85f});
  const float f = std::clamp(fill, 0.0f, 1.0f);
  // The left edge stays put and the width scales, so the bar empties from the right; at zero the
  // dark frame alone remains.
  if (f > 0) renderer.FillRect({s.x - sizePx.x * 0.5f, s.y - sizePx.y * 0.5f, sizePx.x * f, sizePx.y}, fillColor);
}

void FaceCamera(engine::Transform& bar, const engine::Quat& cameraRotation) {
  // Every bar of a frame faces the same camera: the turn is worked out once per camera pose.
  static engine::Quat lastCamera{}, lastFacing{};
  // Before the first call the cached rotations hold nothing computed, so a camera that happens to
  // equal the initial value must still be worked out.
  static bool known = false;
  // The comparison is exact, so the slightest camera turn refreshes the cache.
  if (!known || !(cameraRotation == lastCamera)) {
    const engine::Vec3 forward = cameraRotation * engine::Vec3{0, 0, 1};
    const engine::Vec3 up = cameraRotation * engine::Vec3{0, 1, 0};
    lastFacing = engine::Quat::LookRotation(forward, up);
    lastCamera = cameraRotation;
    known = true;
  }
  bar.SetRotation(lastFacing);
}

}  // namespace WorldBar
