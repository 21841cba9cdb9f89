// A picture widget: the named sprite (content/sprites/<name>.png) when content has it, otherwise
// a rounded placeholder in the image's colour with the sprite name's first letters as its icon
// text. A filled image draws only the part its fill amount covers, for bars and cooldown rings.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Filled = 1 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

  std::string sprite;
  // Not "type": that key names the component in content documents.
  Type imageType = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
  // 2 top, 3 left.
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  float cornerRadius = 12;  // of the placeholder, canvas units
  bool showPlaceholderIcon = true;

  static void Describe(Fields<Image>& f) {
    Graphic::Describe(f);
    f("sprite", &Image::sprite)("imageType", &Image::imageType)("fillMethod", &Image::fillMethod)("fillOrigin", &Image::fillOrigin)(
        "fillAmount", &Image::fillAmount)("fillClockwise", &Image::fillClockwise)("cornerRadius", &Image::cornerRadius)(
        "showPlaceholderIcon", &Image::showPlaceholderIcon);
  }

  // Clamped to 0..1, as bars expect.
  void SetFillAmount(float amount);

  void DrawGraphic(Renderer& renderer, const RectTransform::Layout& layout, float alpha) override;

 private:
  bool warnedMethod_ = false;
};

}  // namespace engine
