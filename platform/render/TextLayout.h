// Breaks styled runs into lines that fit a box width and places each piece on its line's baseline.
// Measuring is passed in, so the breaking rules do not depend on fonts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/RichText.h"

namespace engine {

class TextLayout {
 public:
  struct FontMetrics {
    float ascent = 0;      // baseline below the top of a rendered piece
    float lineHeight = 0;  // distance between baselines
  };

  class Measurer {
   public:
    virtual ~Measurer() = default;
    virtual float Width(std::string_view text, float size, bool bold) const = 0;
    virtual FontMetrics Metrics(float size, bool bold) const = 0;
  };

  // Text of one run on one line.
  struct Piece {
    std::string text;
    float size = 0;
    Color color;
    bool bold = false;
    float x = 0;  // from the line's left edge
    float y = 0;  // top of the piece from the line's top (baseline alignment)
    float width = 0;
  };

  struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float height = 0;
  };

  struct Result {
    std::vector<Line> lines;
    float width = 0;
    float height = 0;
  };

  // maxWidth <= 0 breaks only at newlines. Lines break at spaces; a word wider than the whole box
  // is broken between characters. Spaces at a wrap point are dropped.
  static Result Build(const std::vector<TextRun>& runs, float maxWidth, const Measurer& measurer);
};

}  // namespace engine
