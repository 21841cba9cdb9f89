#include "platform/ui/Text.h"

#include "platform/render/Renderer.h"

namespace engine {

void Text::DrawGraphic(Renderer& renderer, const RectTransform::Layout& layout, float alpha) {
  if (text.empty()) return;
  TextStyle style;
  // Text follows the vertical scale so that a label keeps fitting its box.
  style.size = fontSize * layout.scale.y;
  style.color = DrawColor(alpha);
  style.bold = bold;
  style.horizontal = horizontalAlign;
  style.vertical = verticalAlign;
  style.wrap = wrap;
  style.richText = richText;
  if (style.size <= 0.5f || style.color.a <= 0) return;
  renderer.DrawText(text, layout.rect, style);
}

ENGINE_REGISTER_COMPONENT(Text)

}  // namespace engine
