/*
 * Checks how marked-up text is split into runs of one style. A table pairs each input with the
 * runs expected from a white, non-bold base of size 20, and one parameterised test compares the
 * two lists, so the number and order of runs count as well as their content. Unknown or malformed
 * tags are expected back as plain text.
 */
#include "platform/render/RichText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {
namespace {

const Color kWhite = Color::White();
const Color kRed = Color::FromBytes(255, 0, 0);
const Color kGreen = Color::FromBytes(0, 255, 0);
const Color kHalfBlue = Color::FromBytes(0, 0, 255, 128);

// The defaults equal the base style that the table test passes to Parse, so an expected run names
// only what its tags change.
TextRun MakeRun(std::string text, float size = 20, Color color = kWhite, bool bold = false) {
  return {std::move(text), size, color, bold};
}

struct ParseCase {
  const char* name;
  const char* text;
  std::vector<TextRun> expected;
};
// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns) {
  const ParseCase& c = GetParam();
  // The base run supplies style only. For an empty input the expected result is no runs at all,
  // not one blank run.
  EXPECT_EQ(RichText::Parse(c.text, MakeRun("", 20)), c.expected) << c.text;
}

// Neighbouring text of equal style is expected as one run. In nestedBold the inner close leaves
// one bold level open, so x and y come back as "xy" and only z is plain. In colorWithAlpha the
// last two hex digits, 80, are 128, the alpha of kHalfBlue.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        ParseCase{"plain", "Hello", {MakeRun("Hello")}},
        ParseCase{"empty", "", {}},
        ParseCase{"color", "a<color=#FF0000>b</color>c", {MakeRun("a"), MakeRun("b", 20, kRed), MakeRun("c")}},
        ParseCase{"colorWithAlpha", "<color=#0000ff80>x</color>", {MakeRun("x", 20, kHalfBlue)}},
        ParseCase{"size", "<size=40>big</size>", {MakeRun("big", 40)}},
        ParseCase{"bold", "<b>B</b>n", {MakeRun("B", 20, kWhite, true), MakeRun("n")}},
        ParseCase{"nested",
                  "<color=#FF0000>r<color=#00FF00>g<b>gb</b></color>r</color>",
                  {MakeRun("r", 20, kRed), MakeRun("g", 20, kGreen), MakeRun("gb", 20, kGreen, true), MakeRun("r", 20, kRed)}},
        ParseCase{"nestedBold", "<b><b>x</b>y</b>z", {MakeRun("xy", 20, kWhite, true), MakeRun("z")}},
        // Each closing tag closes its own kind, whatever the order.
        ParseCase{"crossedClose",
                  "<b><color=#FF0000>x</b>y</color>",
                  {MakeRun("x", 20, kRed, true), MakeRun("y", 20, kRed)}},
        ParseCase{"unclosed", "a<b>rest", {MakeRun("a"), MakeRun("rest", 20, kWhite, true)}},
        ParseCase{"unknownTag", "<i>x</i>", {MakeRun("<i>x</i>")}},
        ParseCase{"strayClose", "x</b></color></size>", {MakeRun("x</b></color></size>")}},
        ParseCase{"badColor", "<color=red>x</color>", {MakeRun("<color=red>x</color>")}},
        ParseCase{"shortColor", "<color=#F00>x", {MakeRun("<color=#F00>x")}},
        ParseCase{"badSize", "<size=-3>x<size=1.5>y<size=>z", {MakeRun("<size=-3>x<size=1.5>y<size=>z")}},
        ParseCase{"noClosingBracket", "a < b", {MakeRun("a < b")}},
        // A real tag inside a broken one still counts.
        ParseCase{"tagInsideBrokenTag", "<x<b>y", {MakeRun("<x"), MakeRun("y", 20, kWhite, true)}},
        ParseCase{"newlinesKept", "a\n<b>b</b>", {MakeRun("a\n"), MakeRun("b", 20, kWhite, true)}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// Closing the tag returns to the base style, which is bold here, so both letters share a style and
// must merge into a single run.
TEST(RichTextBase, BoldBaseStaysBoldAfterClose) {
  auto runs = RichText::Parse("<b>a</b>b", MakeRun("", 20, kWhite, true));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].bold);
  EXPECT_EQ(runs[0].text, "ab");
}

}  // namespace
}  // namespace engine
