/*
 * Draws a sprite, or a rounded placeholder when no valid sprite image is found, limited to the
 * fill amount. Simple images are drawn whole; horizontal and vertical fills draw the same whole
 * picture under a clip, while a radial fill uses the renderer's radial call or a polygon fan.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/Tessellator.h"
#include "platform/ui/Screen.h"

namespace engine {

namespace {

// Radial origins in the renderer's angles (0 = 12 o'clock, clockwise): bottom, right, top, left.
float RadialStart(int origin) {
  static constexpr float kStarts[] = {180, 90, 0, 270};
  return kStarts[std::clamp(origin, 0, 3)];
}

Color IconColor(Color background) {
  // Weighted brightness picks dark text on light backgrounds: yellow (1, 1, 0) gives 0.886 and
  // dark text, pure green 0.587 and white text.
  float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
  Color c = luminance > 0.6f ? Color{0.1f, 0.1f, 0.12f, 1} : Color{1, 1, 1, 1};
  c.a = background.a;
  return c;
}

}  // namespace

// NaN and infinity become 0, since clamping would let NaN through.
void Image::SetFillAmount(float amount) { fillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0; }

void Image::DrawGraphic(Renderer& renderer, const RectTransform::Layout& layout, float alpha) {
  const Rect& r = layout.rect;
  const Color c = DrawColor(alpha);
  if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
  Screen* screen = Screen::Find();
  const ImageId id = sprite.empty() || !screen ? ImageId{} : screen->SpriteImage(sprite);

  auto drawWhole = [&] {
    if (id.IsValid()) {
      renderer.DrawImage(id, r, c);
      return;
    }
    // The radius scales with the canvas but stops at half the shorter side: 12 units at scale 2
    // ask for 24 pixels, and a box 40 pixels high allows 20.
    float radius = std::min(cornerRadius * std::min(layout.scale.x, layout.scale.y), std::min(r.width, r.height) * 0.5f);
    renderer.FillRoundedRect(r, std::max(radius, 0.0f), c);
    if (showPlaceholderIcon && !sprite.empty() && r.height >= 12) {
      TextStyle style;
      style.size = std::min(r.height * 0.4f, r.width * 0.4f);
      style.color = IconColor(c);
      style.bold = true;
      style.horizontal = HorizontalAlign::Center;
      style.vertical = VerticalAlign::Middle;
      style.wrap = false;
      style.overflow = TextOverflow::Truncate;
      style.richText = false;
      // Whole characters only: a name may start with a multi-byte UTF-8 sequence.
      size_t end = 0;
      for (int chars = 0; chars < 2 && end < sprite.size(); ++chars) {
        ++end;
        while (end < sprite.size() && (static_cast<unsigned char>(sprite[end]) & 0xC0) == 0x80) ++end;
      }
      renderer.DrawText(sprite.substr(0, end), r, style);
    }
  };

  if (imageType != Type::Filled) {
    drawWhole();
    return;
  }
  // The field is public and also filled through Describe, so it may not have passed SetFillAmount.
  const float amount = std::isfinite(fillAmount) ? std::clamp(fillAmount, 0.0f, 1.0f) : 0;
  if (amount <= 0) return;
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      float w = r.width * amount;
      // The clip cuts the picture instead of squeezing it. At 0.25 a width of 200 leaves a strip
      // of 50, which starts at r.x + 150 for origin 1.
      Rect clip{fillOrigin == 1 ? r.x + r.width - w : r.x, r.y, w, r.height};
      renderer.PushClip(clip);
      drawWhole();
      renderer.PopClip();
      return;
    }
    case FillMethod::Vertical: {
      float h = r.height * amount;
      // Screen y grows downwards, so filling from the bottom moves the top edge of the clip.
      Rect clip{r.x, fillOrigin == 1 ? r.y : r.y + r.height - h, r.width, h};
      renderer.PushClip(clip);
      drawWhole();
      renderer.PopClip();
      return;
    }
    case FillMethod::Radial360: {
      RadialFill fill{RadialStart(fillOrigin), amount, fillClockwise};
      if (id.IsValid()) {
        renderer.DrawImageRadial(id, r, fill, c);
      } else {
        auto fan = Tessellator::RadialRect(r, fill);
        if (fan.size() >= 3) renderer.FillPolygon(fan, c);
      }
      return;
    }
  }
  // Reached when the stored number matches no case; the flag keeps it to one warning per image,
  // not one per draw.
  if (!warnedMethod_) {
    warnedMethod_ = true;
    Log::Warning("Image '" + gameObject().name() + "': unknown fill method " +
                 std::to_string(static_cast<int>(fillMethod)) + ", drawn unfilled");
  }
  drawWhole();
}

ENGINE_REGISTER_COMPONENT(Image)

}  // namespace engine
