// The rich-text tags the game's labels use: <color=#RRGGBB[AA]>, <size=NN> and <b>, each closed by
// its own </...> and freely nested. Anything else that looks like a tag is kept as text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// A stretch of text drawn with one style; it may contain newlines.
struct TextRun {
  std::string text;
  float size = 32;
  Color color;
  bool bold = false;
  bool operator==(const TextRun&) const = default;
};

class RichText {
 public:
  // Splits `text` into runs starting from the base style. An unclosed tag styles the rest of the
  // text; a closing tag with nothing open, or a tag with a bad value, is kept as text. Neighbouring
  // runs with the same style are merged, and empty runs are dropped.
  static std::vector<TextRun> Parse(std::string_view text, const TextRun& base);
  // "#RRGGBB" or "#RRGGBBAA"; false for anything else.
  static bool ParseHexColor(std::string_view text, Color& out);
};

}  // namespace engine
