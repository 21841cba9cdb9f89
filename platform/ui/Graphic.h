// Base of the widgets that draw (images, labels): a colour, whether the pointer can hit it, and
// a tint that controls such as buttons set to show their pressed or disabled state.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Renderer;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  template <class S>
  static void Describe(Fields<S>& f) {
    f("color", &Graphic::color)("raycastTarget", &Graphic::raycastTarget);
  }

  // `alpha` is the product of the canvas groups above.
  virtual void DrawGraphic(Renderer& renderer, const RectTransform::Layout& layout, float alpha) = 0;

  void SetStateTint(Color tint) { stateTint_ = tint; }
  Color StateTint() const { return stateTint_; }
  // The colour to draw with: own colour, state tint and group alpha together.
  Color DrawColor(float alpha) const {
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b, color.a * stateTint_.a * alpha};
  }

 private:
  Color stateTint_ = Color::White();
};

}  // namespace engine
