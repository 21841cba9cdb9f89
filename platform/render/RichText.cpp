/*
 * Splits marked-up text into runs that each have one size, colour and weight. A single
 * left-to-right scan either consumes a tag, which changes the style state, or appends one byte in
 * the style then in force. Sizes and colours are stacks and bold is a counter, so closing one kind
 * of tag leaves the others alone and different kinds may overlap.
 */
#include "platform/render/RichText.h"

#include <charconv>

namespace engine {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Positive whole number of pixels; anything else (signs, units, fractions) is not a size tag.
bool ParseSize(std::string_view text, float& out) {
  if (text.empty() || text.size() > 6) return false;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first non-digit, so the end check rejects "12px" and "1.5"; it does
  // accept a minus sign, which leaves "-4" to the last test.
  if (ec != std::errc() || end != text.data() + text.size() || value <= 0) return false;
  out = static_cast<float>(value);
  return true;
}

class Parser {
 public:
  explicit Parser(const TextRun& base) : base_(base) {}

  std::vector<TextRun> Run(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '<') {
        // In "a < b <b>c" the first candidate is " b <b", which fails, and the later "<b>" is
        // still found.
        size_t close = text.find('>', i + 1);
        if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      // Not a tag we know: the '<' is text, and scanning resumes right after it so that a real tag
      // inside the bad one still counts.
      Append(text[i]);
      ++i;
    }
    return std::move(runs_);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    if (tag == "b") {
      ++boldDepth_;
      return true;
    }
    // A closing tag with nothing open is refused and so stays in the output as text.
    if (tag == "/b") return Pop(boldDepth_);
    if (tag == "/color") return PopBack(colors_);
    if (tag == "/size") return PopBack(sizes_);
    constexpr std::string_view kColor = "color=";
    constexpr std::string_view kSize = "size=";
    if (tag.starts_with(kColor)) {
      Color c;
      if (!RichText::ParseHexColor(tag.substr(kColor.size()), c)) return false;
      colors_.push_back(c);
      return true;
    }
    if (tag.starts_with(kSize)) {
      float s;
      if (!ParseSize(tag.substr(kSize.size()), s)) return false;
      sizes_.push_back(s);
      return true;
    }
    return false;
  }

  static bool Pop(int& depth) {
    if (depth == 0) return false;
    --depth;
    return true;
  }
  template <class T>
  static bool PopBack(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  void Append(char c) {
    TextRun style;
    style.size = sizes_.empty() ? base_.size : sizes_.back();
    style.color = colors_.empty() ? base_.color : colors_.back();
    // A bold base stays bold, since tags can only add to it.
    style.bold = base_.bold || boldDepth_ > 0;
    // Comparing with the last run means "a<b></b>c" gives one run, "ac".
    if (runs_.empty() || runs_.back().size != style.size || runs_.back().color != style.color ||
        runs_.back().bold != style.bold) {
      runs_.push_back(style);
    }
    runs_.back().text.push_back(c);
  }

  TextRun base_;
  std::vector<TextRun> runs_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int boldDepth_ = 0;
};

}  // namespace

bool RichText::ParseHexColor(std::string_view text, Color& out) {
  if (text.empty() || text[0] != '#') return false;
  text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0, 255.
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const TextRun& base) {
  return Parser(base).Run(text);
}

}  // namespace engine
