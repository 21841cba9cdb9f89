// A fighter's hurt flash: for a moment after a hit the shapes of `model` are drawn in the flash
// colour, so a hit reads on screen even when the damage number is covered.
#pragma once

#include <vector>

#include "battle/run/ShapeRenderer.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class HurtFlash : public engine::Component {
 public:
  // The object whose shapes flash (this object when none is set).
  engine::Ref<engine::GameObject> model;
  engine::Color flashColor{1, 1, 1, 1};
  float flashTime = 0.08f;

  // A flash during a flash only lengthens it.
  void Flash();
  bool IsFlashing() const { return flashing_; }

  void OnDeactivated() override { Restore(); }

  static void Describe(engine::Fields<HurtFlash>& f) {
    f("model", &HurtFlash::model);
    f("flashColor", &HurtFlash::flashColor);
    f("flashTime", &HurtFlash::flashTime);
  }

 private:
  void Restore();
  void QueueRestore(float delay);
  // A restore that comes this little before the end of the flash ends it (clock rounding).
  static constexpr double kEarly = 1e-6;
  struct Saved {
    engine::Ref<ShapeRenderer> shape;
    engine::Color color;
  };
  std::vector<Saved> saved_;
  bool flashing_ = false;
  bool restoreQueued_ = false;
  double restoreAt_ = 0;  // game time the flash ends
};
