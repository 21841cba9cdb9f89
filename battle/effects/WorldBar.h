// The look shared by the bars that float over fighters (the enemies' health bars and the
// heroine's): a dark frame with a coloured fill, drawn flat on screen above a world point.
#pragma once

#include "platform/engine/Math.h"
#include "platform/render/Camera.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace WorldBar {

// `fill` is clamped to 0..1 for drawing; nothing is drawn for a point behind the camera.
void Draw(engine::Renderer& renderer, const engine::Camera& camera, engine::Vec3 world, engine::Vec2 sizePx,
          float fill, engine::Color fillColor);

// Turns `bar` to the camera's orientation, so it reads flat on screen whatever its owner's turn.
void FaceCamera(engine::Transform& bar, const engine::Quat& cameraRotation);

}  // namespace WorldBar
