/*
 * Checks line breaking and piece placement against a fake font whose widths can be worked out by
 * hand. Styled runs go through TextLayout::Build with a maximum width and the measurer, and the
 * resulting lines are compared as joined text, widths, heights and piece positions. The wrapping
 * table uses one plain run of size 10, while the later tests mix weights and sizes to cover words
 * and baselines that span runs.
 */
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {
namespace {

// Every byte is size/2 wide; ascent is 0.8 of the size, lines are 1.2 of it.
class FixedMeasurer : public TextLayout::Measurer {
 public:
  // Bold adds 1 px for the whole measured string, not for each byte: at size 10, "lo" is 10 px
  // plain and 11 px bold. The result therefore depends on how bold text is cut into pieces.
  float Width(std::string_view text, float size, bool bold) const override {
    return text.size() * size * 0.5f + (bold ? 1 : 0);
  }
  TextLayout::FontMetrics Metrics(float size, bool) const override { return {size * 0.8f, size * 1.2f}; }
};

// Joins the pieces of each line, so the wrapping checks do not depend on how many pieces a line
// was cut into.
std::vector<std::string> LineTexts(const TextLayout::Result& r) {
  std::vector<std::string> out;
  for (const auto& line : r.lines) {
    std::string s;
    for (const auto& p : line.pieces) s += p.text;
    out.push_back(s);
  }
  return out;
}

std::vector<TextRun> Plain(const char* text) { return {TextRun{text, 10, Color::White(), false}}; }

struct WrapCase {
  const char* name;
  const char* text;
  float maxWidth;  // 5 px per character
  std::vector<std::string> lines;
};
// CTest lists cases by name; without this the parameter prints as raw bytes.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class TextLayoutWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextLayoutWrap, BreaksLines) {
  const WrapCase& c = GetParam();
  FixedMeasurer m;
  TextLayout::Result r = TextLayout::Build(Plain(c.text), c.maxWidth, m);
  EXPECT_EQ(LineTexts(r), c.lines);
  for (const auto& line : r.lines) {
    // A box narrower than one character still gets one per line.
    if (c.maxWidth >= 5) {
      EXPECT_LE(line.width, c.maxWidth) << c.text;
    }
  }
}

// At 5 px a byte, "a b" is exactly 15 px and still fits a 15 px box, so the limit is inclusive. In
// the UTF-8 case each character is two bytes and 10 px wide, so one fits per line. A maximum width
// of 0 turns wrapping off.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutWrap,
    ::testing::Values(
        WrapCase{"fits", "hello world", 100, {"hello world"}},
        WrapCase{"breaksAtSpace", "hello world", 40, {"hello", "world"}},
        WrapCase{"dropsSpacesAtBreak", "aa   bb", 15, {"aa", "bb"}},
        WrapCase{"greedy", "a b c d e", 15, {"a b", "c d", "e"}},
        WrapCase{"longWordBrokenByCharacter", "abcdefgh", 15, {"abc", "def", "gh"}},
        WrapCase{"longWordAfterShort", "ab abcdefgh", 15, {"ab", "abc", "def", "gh"}},
        WrapCase{"narrowerThanOneCharacter", "ab", 2, {"a", "b"}},
        WrapCase{"newline", "a\nb", 100, {"a", "b"}},
        WrapCase{"emptyLines", "a\n\nb\n", 100, {"a", "", "b", ""}},
        WrapCase{"leadingSpacesAfterNewlineKept", "a\n  b", 100, {"a", "  b"}},
        WrapCase{"noWrapKeepsLongLine", "hello world again", 0, {"hello world again"}},
        WrapCase{"utf8NotSplitInsideCharacter", "\xC3\xA9\xC3\xA9", 10, {"\xC3\xA9", "\xC3\xA9"}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(TextLayout, EmptyTextHasNoLines) {
  FixedMeasurer m;
  TextLayout::Result r = TextLayout::Build({}, 100, m);
  EXPECT_TRUE(r.lines.empty());
  EXPECT_EQ(r.height, 0);
}

TEST(TextLayout, WordAcrossStyleRunsIsNotBrokenAtTheRunBoundary) {
  FixedMeasurer m;
  // "Hel" and "lo" form one word in two styles. The whole text would take 40 + 1 = 41 px, over the
  // limit of 30, so the break must fall at the space and carry both pieces down together.
  std::vector<TextRun> runs{{"xx Hel", 10, Color::White(), false}, {"lo", 10, Color::White(), true}};
  TextLayout::Result r = TextLayout::Build(runs, 30, m);
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(LineTexts(r)[1], "Hello");
  ASSERT_EQ(r.lines[1].pieces.size(), 2u);
  EXPECT_TRUE(r.lines[1].pieces[1].bold);
  // The second piece starts where "Hel" ends, at 3 * 5 = 15 px from the start of its line.
  EXPECT_FLOAT_EQ(r.lines[1].pieces[1].x, 15);
}

TEST(TextLayout, MixedSizesShareTheBaselineAndTheTallestLineHeight) {
  FixedMeasurer m;
  std::vector<TextRun> runs{{"a", 10, Color::White(), false}, {"B", 30, Color::White(), false},
                            {"\nc", 10, Color::White(), false}};
  TextLayout::Result r = TextLayout::Build(runs, 0, m);
  ASSERT_EQ(r.lines.size(), 2u);
  const auto& first = r.lines[0];
  ASSERT_EQ(first.pieces.size(), 2u);
  // Baselines: small piece top + its ascent == big piece top + its ascent.
  EXPECT_FLOAT_EQ(first.pieces[0].y + 8, first.pieces[1].y + 24);
  // The larger piece sets the line's ascent of 24 and sits at the top; the smaller one, with an
  // ascent of 8, is pushed down to y = 16.
  EXPECT_FLOAT_EQ(first.pieces[1].y, 0);
  EXPECT_FLOAT_EQ(first.height, 36);
  EXPECT_FLOAT_EQ(r.lines[1].height, 12);
  // The line heights add up, 30 * 1.2 = 36 and 10 * 1.2 = 12, while the width is that of the
  // widest line.
  EXPECT_FLOAT_EQ(r.height, 48);
  EXPECT_FLOAT_EQ(r.width, 5 + 15);
}

}  // namespace
}  // namespace engine
