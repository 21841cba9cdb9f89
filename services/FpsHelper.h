// A frame-rate readout in the top-left corner: smoothed frame time, frames per second and their
// running average, green while the average stays above 55. Pressing it starts the average again.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {
class Text;
}

class FpsHelper : public engine::Component {
 public:
  // The last one created.
  static FpsHelper* Instance() { return instance_.Get(); }

  static void Describe(engine::Fields<FpsHelper>&) {}

  void OnCreated() override;
  void Tick() override;
  void LateTick() override { DrawOverlay(); }

  // One readout: updates the average and the label; returns the label's text.
  std::string DrawOverlay();
  // What a press on the readout does.
  void ResetAverage();

  float SmoothedFrameTime() const { return deltaTime_; }
  float Average() const { return average_; }
  int Count() const { return count_; }
  engine::Rect ButtonRect() const { return buttonRect_; }
  engine::Color TextColor() const { return textColor_; }
  static std::string Format(float ms, float fps, float average);

 private:
  inline static engine::Ref<FpsHelper> instance_;
  engine::Rect buttonRect_;
  int fontSize_ = 0;
  engine::Color textColor_{1, 0, 0, 1};
  float deltaTime_ = 0;
  int count_ = 0;
  float average_ = 0;
  engine::Ref<engine::Text> label_;
};
