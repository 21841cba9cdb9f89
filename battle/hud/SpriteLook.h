// A picture as content gives it: the sprite when content has one, and the colour its placeholder
// takes while it has none, so that a switched look (on/off, attack/support) shows without art.
#pragma once

#include <string>

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"

struct SpriteLook {
  std::string sprite;
  engine::Color color = engine::Color::White();

  void ApplyTo(engine::Image& image) const {
    image.sprite = sprite;
    image.color = color;
  }
  void ApplyTo(engine::Image* image) const {
    if (image) ApplyTo(*image);
  }

  static void Describe(engine::Fields<SpriteLook>& f) { f("sprite", &SpriteLook::sprite)("color", &SpriteLook::color); }
};
