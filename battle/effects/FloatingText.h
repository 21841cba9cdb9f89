// A damage number shown over a hit; it hides itself a second after it appears.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class FloatingText : public engine::Component {
 public:
  static constexpr float kShowTime = 1.0f;
  std::string text;

  void OnActivated() override;

  static void Describe(engine::Fields<FloatingText>& f) {}
};
