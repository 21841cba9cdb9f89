/*
 * Tests the text helpers: hashing, Base64, truncation, splitting, capitalising and date parsing,
 * and the string builder shared through static calls. The conversions take text and return a new
 * value, and bad input gives a fixed result (an empty string or the caller's fallback) rather than
 * an exception. The builder keeps its content between calls, so the order of its calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "services/CachedString.h"
#include "services/StringBuilderSpecialist.h"
#include "services/StringExtensions.h"

namespace {

TEST(StringExtensionsTest, MD5MatchesTheReferenceDigests) {
  // The 80 digits are longer than one 64-byte MD5 block, so they also cover input spread over
  // several blocks.
  const std::pair<const char*, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (auto [text, digest] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(StringExtensions::MD5Hash(text), digest);
    EXPECT_EQ(StringExtensions::ComputeHash(text), digest);
  }
}

TEST(StringExtensionsTest, Base64RoundTripsWithPadding) {
  // One, two and three bytes need two, one and no padding signs. The last entry is two characters
  // in three bytes.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"h\xC3\xA9", "aMOp"}};
  for (auto [text, encoded] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(StringExtensions::Base64Encode(text), encoded);
    EXPECT_EQ(StringExtensions::Base64Decode(encoded), text);
  }
}

TEST(StringExtensionsTest, Base64DecodeRejectsWhatIsNotBase64) {
  // In order: a length that is not a multiple of four, too much padding, data after padding, a
  // foreign character, and padding at the front.
  for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zm9v!A==", "=Zm9"}) {
    SCOPED_TRACE(bad);
    engine::LogCapture log;
    EXPECT_EQ(StringExtensions::Base64Decode(bad), "");
    // Empty text also decodes to an empty string, so only the log line tells a refusal from a real
    // empty result.
    EXPECT_TRUE(log.Contains("not Base64"));
  }
}

TEST(StringExtensionsTest, TruncateCountsCharactersNotBytes) {
  EXPECT_EQ(StringExtensions::TruncateString("abcdef", 3), "abc...");
  EXPECT_EQ(StringExtensions::TruncateString("abc", 3), "abc");
  // The text is three characters in five bytes. Keeping two characters keeps three bytes and never
  // splits the two-byte letter. The dots come on top of the limit.
  EXPECT_EQ(StringExtensions::TruncateString("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t...");
  EXPECT_EQ(StringExtensions::TruncateString("abc", 0), "...");
}

TEST(StringExtensionsTest, ToListTrimsDropsEmptiesAndRepeats) {
  // Entries are trimmed before they are compared, so "a " counts as a repeat of " a" and only the
  // first is kept.
  EXPECT_EQ(StringExtensions::ToList(" a, b,,a , c ,"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(StringExtensions::ToList("").empty());
}

TEST(StringExtensionsTest, FirstCharToUpperTitleCasesEveryWord) {
  EXPECT_EQ(StringExtensions::FirstCharToUpper("hELLO wORLD-wide"), "Hello World-Wide");
  // A hyphen starts a new word, but an apostrophe or a digit does not, so the s and the n stay
  // small.
  EXPECT_EQ(StringExtensions::FirstCharToUpper("it's 2nd"), "It's 2nd");
}

TEST(StringExtensionsTest, SplitWordsLowerCasesAndEncodesEachWord) {
  // The underscore belongs to a word; spaces and punctuation only separate. Lower-casing comes
  // before encoding, so words differing only in case give equal codes.
  EXPECT_EQ(StringExtensions::SplitWords("Hi, THERE!! _x"),
            (std::vector<std::string>{StringExtensions::Base64Encode("hi"), StringExtensions::Base64Encode("there"),
                                      StringExtensions::Base64Encode("_x")}));
  EXPECT_TRUE(StringExtensions::SplitWords(" ,.; ").empty());
}

TEST(StringExtensionsTest, ConvertToDateTimeFallsBackOnBadText) {
  engine::DateTime fallback(2020, 1, 2);
  EXPECT_EQ(StringExtensions::ConvertToDateTime("2024-03-05 06:07:08", fallback), engine::DateTime(2024, 3, 5, 6, 7, 8));
  EXPECT_EQ(StringExtensions::ConvertToDateTime("05-03-2024", fallback), engine::DateTime(2024, 3, 5));
  // The last one has a valid form but names a day that does not exist.
  for (const char* bad : {"", "yesterday", "2024-02-30 00:00:00"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(StringExtensions::ConvertToDateTime(bad, fallback), fallback);
  }
}

TEST(StringBuilderSpecialistTest, SetReplacesAndAppendsGoThroughTheBuilder) {
  StringBuilderSpecialist::Set(CachedString::levelUpperCase);
  // stringbuilder() gives a reference to the shared builder, so += changes what GetString returns.
  StringBuilderSpecialist::stringbuilder() += CachedString::whiteSpace;
  StringBuilderSpecialist::stringbuilder() += "12";
  EXPECT_EQ(StringBuilderSpecialist::GetString(), "LV 12");
  StringBuilderSpecialist::Set(-7);
  EXPECT_EQ(StringBuilderSpecialist::GetString(), "-7");
  EXPECT_EQ(StringBuilderSpecialist::SetAndGet("x"), "x");
  StringBuilderSpecialist::Clear();
  EXPECT_EQ(StringBuilderSpecialist::GetString(), "");
}

}  // namespace
