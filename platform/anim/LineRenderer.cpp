/*
 * Holds the points of a line and runs its play clock. Activation may call Play, Tick feeds
 * Advance, and Advance either wraps the clock or ends the playing when the duration is reached.
 */
#include "platform/anim/LineRenderer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index < 0 || index >= positionCount()) {
    Log::Warning("LineRenderer on " + gameObject().name() + ": SetPosition index " + std::to_string(index) +
                 " out of 0.." + std::to_string(positionCount() - 1));
    return;
  }
  positions[index] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions[index];
}

void LineRenderer::Play() {
  playing_ = true;
  time_ = 0;
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
  // World-space points are returned as stored; local ones go through the object's transform at
  // each call, so they follow its movement.
  if (useWorldSpace) return positions;
  std::vector<Vec3> out;
  out.reserve(positions.size());
  for (const Vec3& p : positions) out.push_back(transform().TransformPoint(p));
  return out;
}

float LineRenderer::WidthAt(float t) const { return Mathf::LerpUnclamped(startWidth, endWidth, Mathf::Clamp01(t)); }
Color LineRenderer::ColorAt(float t) const { return Color::Lerp(startColor, endColor, Mathf::Clamp01(t)); }

void LineRenderer::Advance(float dt) {
  if (!playing_ || duration <= 0) return;
  time_ += dt;
  if (time_ < duration) return;
  // Whole cycles are dropped at once and the rest is kept: with duration 1, a time of 2.5 becomes
  // 0.5.
  if (loop) time_ -= duration * static_cast<int>(time_ / duration);
  else playing_ = false;
}

void LineRenderer::OnActivated() {
  if (playOnAwake) Play();
}

void LineRenderer::Tick() { Advance(Time::deltaTime()); }

}  // namespace engine

using engine::LineRenderer;
ENGINE_REGISTER_COMPONENT(LineRenderer)
