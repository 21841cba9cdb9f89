// A damage number shown over a hit: it rises a little and fades, and hides itself a second
// after the pool shows it. Drawn bold with a dark edge so it reads over any floor.
#pragma once

#include <string>

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/WorldDrawable.h"

class FloatingText : public engine::WorldDrawable {
 public:
  static constexpr float kShowTime = 1.0f;
  // World units the number rises over its second.
  static constexpr float kRise = 1.2f;
  // World units over which the numbers of one target fan out.
  static constexpr float kSpread = 1.2f;

  std::string text;
  // The number shown.
  float value = 0;
  float fontSize = 32;
  engine::Color color{1, 1, 1, 1};
  // Critical hits: larger and warmer.
  float criticalFontSize = 42;
  engine::Color criticalColor{1, 0.78f, 0.15f, 1};
  bool critical = false;

  // The number as players read it: "250", "12.5", "1234567"; never an exponent, a grouping mark
  // or float noise such as "0.100000001".
  void Seek(float dmg);
  // Hides it kShowTime from now. Its own tick keeps the clock: a crowd under fire shows hundreds
  // of numbers at once, and a waiting routine each would be walked by every routine phase.
  void AutoDisable();
  engine::Routine Disable(float time);

  void OnActivated() override;
  void Tick() override;
  void Draw(engine::Renderer& renderer, const engine::Camera& camera) override;

  static void Describe(engine::Fields<FloatingText>& f) {
    WorldDrawable::Describe(f);
    f("fontSize", &FloatingText::fontSize);
    f("color", &FloatingText::color);
    f("criticalFontSize", &FloatingText::criticalFontSize);
    f("criticalColor", &FloatingText::criticalColor);
  }

 private:
  float age_ = 0;
  engine::Vec3 offset_;
  // Game time at which it hides; negative while no hiding is due.
  double hideAt_ = -1;
};
