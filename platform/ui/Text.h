// A label: rich text (<color>, <size>, <b>) laid out in the widget's rectangle with its font
// size, colour and alignment. Labels do not take the pointer unless asked to.
#pragma once

#include <string>

#include "platform/render/RenderTypes.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 32;  // canvas units
  bool bold = false;
  HorizontalAlign horizontalAlign = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool richText = true;
  bool wrap = true;

  Text() { raycastTarget = false; }

  static void Describe(Fields<Text>& f) {
    Graphic::Describe(f);
    f("text", &Text::text)("fontSize", &Text::fontSize)("bold", &Text::bold)("horizontalAlign", &Text::horizontalAlign)(
        "verticalAlign", &Text::verticalAlign)("richText", &Text::richText)("wrap", &Text::wrap);
  }

  void SetText(std::string value) { text = std::move(value); }

  void DrawGraphic(Renderer& renderer, const RectTransform::Layout& layout, float alpha) override;
};

}  // namespace engine
