// A polyline effect (a beam, a chain of lightning): points, width and colour along it. With a
// `duration` it shows for that long after Play and then stops (again and again when `loop`);
// with none it shows until stopped. Drawers read WorldPositions() while isPlaying().
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

class LineRenderer : public Component {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;  // otherwise the points are in the object's local space
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  float duration = 0;  // 0: until stopped
  bool loop = false;
  bool playOnAwake = true;

  static void Describe(Fields<LineRenderer>& f) {
    f("positions", &LineRenderer::positions);
    f("useWorldSpace", &LineRenderer::useWorldSpace);
    f("startWidth", &LineRenderer::startWidth);
    f("endWidth", &LineRenderer::endWidth);
    f("startColor", &LineRenderer::startColor);
    f("endColor", &LineRenderer::endColor);
    f("duration", &LineRenderer::duration);
    f("loop", &LineRenderer::loop);
    f("playOnAwake", &LineRenderer::playOnAwake);
  }

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int n) { positions.resize(n < 0 ? 0 : n); }
  // Out of range indices are logged and ignored.
  void SetPosition(int index, Vec3 p);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }

  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_ && IsActiveAndEnabled(); }
  float time() const { return time_; }

  std::vector<Vec3> WorldPositions() const;
  // Width and colour at a point along the line, t from 0 (first point) to 1 (last).
  float WidthAt(float t) const;
  Color ColorAt(float t) const;

  void Advance(float dt);
  void OnActivated() override;
  void Tick() override;

 private:
  bool playing_ = false;
  float time_ = 0;
};

}  // namespace engine
