/*
 * Tests turning plain structs into JSON text and back, where the list a struct gives in its static
 * Describe drives both directions. Sample() and kSampleText are the two forms of one record, and
 * the tests compare, damage or trim one of them and look at the other. A failed read must leave
 * the target as it was, so failing cases start from a filled record and compare all of it
 * afterwards. The fixture records log lines, which lets a test require silence on success and a
 * single line on refusal.
 */
#include "platform/prefs/RecordJson.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "support/LogRecorder.h"

namespace engine {
namespace {

enum class Element { None = 0, Fire = 1, Ice = 2 };
// The underlying type sets the range a read accepts: 300 would fit an int but is refused here as
// outside [0, 255]. Epic is 200 so that a mix-up with a signed byte would show, as 200 would then
// turn into -56.
enum class Rarity : uint8_t { Common = 0, Epic = 200 };

struct Stats {
  int hp = 0;
  float speed = 0.0f;
  bool operator==(const Stats&) const = default;
  static void Describe(RecordFields<Stats>& f) { f.Field("hp", &Stats::hp).Field("speed", &Stats::speed); }
};

struct Item {
  int id = 0;
  int count = 0;
  Rarity rarity = Rarity::Common;
  bool operator==(const Item&) const = default;
  static void Describe(RecordFields<Item>& f) {
    f.Field("id", &Item::id).Field("count", &Item::count).Field("rarity", &Item::rarity);
  }
};

// Fields are declared out of alphabetical order on purpose: the text must follow Describe.
struct Hero {
  std::string name;
  int level = 0;
  int64_t gold = 0;
  float speed = 0.0f;
  double ratio = 0.0;
  bool alive = false;
  Element element = Element::None;
  std::vector<int> skills;
  std::vector<std::string> tags;
  Stats stats;
  std::vector<Item> items;
  bool operator==(const Hero&) const = default;
  static void Describe(RecordFields<Hero>& f) {
    f.Field("name", &Hero::name)
        .Field("level", &Hero::level)
        .Field("gold", &Hero::gold)
        .Field("speed", &Hero::speed)
        .Field("ratio", &Hero::ratio)
        .Field("alive", &Hero::alive)
        .Field("element", &Hero::element)
        .Field("skills", &Hero::skills)
        .Field("tags", &Hero::tags)
        .Field("stats", &Hero::stats)
        .Field("items", &Hero::items);
  }
};

// Has no operator==, and the tests don't miss it: == takes -0.0 for 0.0 and calls NaN unequal to
// itself, so the values are compared by their bits or with isnan.
struct Numbers {
  float f = 0.0f;
  double d = 0.0;
  static void Describe(RecordFields<Numbers>& fields) { fields.Field("f", &Numbers::f).Field("d", &Numbers::d); }
};

Hero Sample() {
  Hero hero;
  hero.name = "Robin";
  hero.level = 12;
  hero.gold = 9007199254740993;  // 2^53 + 1: not representable as a double
  // Widened to double, 0.1f is about 0.10000000149. The expected text says 0.1, so a float has to
  // be written with its own shortest digits and not by way of a double.
  hero.speed = 0.1f;
  hero.ratio = 0.1;
  hero.alive = true;
  hero.element = Element::Ice;
  hero.skills = {3, 1, 2};
  hero.tags = {"a", "b"};
  hero.stats = {100, 1.5f};
  hero.items = {{7, 2, Rarity::Epic}, {9, 1, Rarity::Common}};
  return hero;
}

// Must be kept in step with Sample() and with the order in Describe, down to the byte, as there is
// no spacing between tokens. Enums appear as their numbers. The strict test cuts literal pieces
// out of this text, so a change here may need one there too.
constexpr const char* kSampleText =
    R"({"name":"Robin","level":12,"gold":9007199254740993,"speed":0.1,"ratio":0.1,"alive":true,"element":2,)"
    R"("skills":[3,1,2],"tags":["a","b"],"stats":{"hp":100,"speed":1.5},)"
    R"("items":[{"id":7,"count":2,"rarity":200},{"id":9,"count":1,"rarity":0}]})";

class RecordJsonTest : public ::testing::Test {
 protected:
  testing_support::LogRecorder recorder_;
  // A reference into recorder_, which has to stay declared above it, since members are initialised
  // in declaration order.
  std::vector<std::string>& log_ = recorder_.lines;
};

TEST_F(RecordJsonTest, RecordRoundTripsInDeclarationOrder) {
  EXPECT_EQ(ToJson(Sample()), kSampleText);
  Hero read;
  ASSERT_TRUE(FromJson(kSampleText, read));
  EXPECT_EQ(read, Sample());
  EXPECT_TRUE(log_.empty());
}

TEST_F(RecordJsonTest, ListRoundTrips) {
  const std::vector<Item> items = Sample().items;
  const std::string text = ToJson(items);
  EXPECT_EQ(text, R"([{"id":7,"count":2,"rarity":200},{"id":9,"count":1,"rarity":0}])");
  std::vector<Item> read;
  ASSERT_TRUE(FromJson(text, read));
  EXPECT_EQ(read, items);

  EXPECT_EQ(ToJson(std::vector<Item>{}), "[]");
  // The list still holds two items from the read above, so an empty result shows that a read
  // replaces the contents and doesn't append.
  ASSERT_TRUE(FromJson("[]", read));
  EXPECT_TRUE(read.empty());
}

TEST_F(RecordJsonTest, NumbersReadBackBitForBit) {
  const std::vector<float> floats = {0.1f,
                                     1.0f / 3.0f,
                                     FLT_MAX,
                                     -FLT_MAX,
                                     FLT_MIN,
                                     std::numeric_limits<float>::denorm_min(),
                                     -0.0f,
                                     16777216.0f,
                                     123456.789f,
                                     // Their shortest digits, read as a double, round to a neighbour.
                                     std::bit_cast<float>(0x15ae43fdu),
                                     std::bit_cast<float>(0x95ae43fdu)};
  const std::vector<double> doubles = {0.1, DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min(), -0.0, 1e300};
  // Walks the longer list and wraps round the shorter one. With 11 floats and 6 doubles there are
  // 11 rounds, and round 6 pairs its float with doubles[0] again.
  for (std::size_t i = 0; i < std::max(floats.size(), doubles.size()); ++i) {
    Numbers written;
    written.f = floats[i % floats.size()];
    written.d = doubles[i % doubles.size()];
    const std::string text = ToJson(written);
    Numbers read;
    ASSERT_TRUE(FromJson(text, read)) << text;
    // Comparing bits catches a lost sign on -0.0, which a comparison by value would let through.
    EXPECT_EQ(std::bit_cast<uint32_t>(read.f), std::bit_cast<uint32_t>(written.f)) << text;
    EXPECT_EQ(std::bit_cast<uint64_t>(read.d), std::bit_cast<uint64_t>(written.d)) << text;
  }

  // JSON has no NaN: it is written as null and read back as NaN, not rejected.
  Numbers nan;
  nan.f = std::numeric_limits<float>::quiet_NaN();
  nan.d = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(ToJson(nan), R"({"f":null,"d":null})");
  Numbers read;
  ASSERT_TRUE(FromJson(ToJson(nan), read));
  EXPECT_TRUE(std::isnan(read.f));
  EXPECT_TRUE(std::isnan(read.d));
}

// A read is all or nothing. In the case with "changed", the name is valid and stands before the
// bad level, yet the hero must still be called Robin afterwards. The log line names the member by
// its path: a dot for nesting, a zero-based index for lists, as in 'items[1].id', and '(top)' for
// the whole text.
TEST_F(RecordJsonTest, BadTextChangesNothingAndLogsOneLine) {
  struct Case {
    std::string text;
    const char* logged;
  };
  // The 200 brackets are balanced, so only their depth can be the reason for refusal. The number
  // cases lie just past a type's reach: 3000000000 is above the int limit of 2147483647,
  // 18446744073709551615 is 2^64 - 1 and too large for int64_t, and 1e39 is above FLT_MAX, about
  // 3.4e38.
  const std::vector<Case> cases = {
      {"", "not JSON"},
      {R"({"name":"x")", "not JSON"},
      {std::string(200, '[') + std::string(200, ']'), "nested deeper than"},
      {"[1,2]", "'(top)' should be an object"},
      {R"({"name":"changed","level":"12"})", "'level' should be an integer"},
      {R"({"level":1,"stats":{"hp":1,"speed":"x"}})", "'stats.speed' should be a number"},
      {R"({"level":12.5})", "'level' should be an integer"},
      {R"({"level":3000000000})", "'level' should be an integer in [-2147483648, 2147483647]"},
      {R"({"gold":18446744073709551615})", "'gold' should be an integer"},
      {R"({"alive":1})", "'alive' should be true or false"},
      {R"({"speed":1e39})", "'speed' should be a number in float range"},
      {R"({"ratio":"0.5"})", "'ratio' should be a number"},
      {R"({"name":5})", "'name' should be a string"},
      {R"({"skills":[1,"2"]})", "'skills[1]' should be an integer"},
      {R"({"tags":"a"})", "'tags' should be an array"},
      {R"({"stats":[]})", "'stats' should be an object"},
      {R"({"items":[{"id":1},{"id":"x"}]})", "'items[1].id' should be an integer"},
      {R"({"items":[{"rarity":300}]})", "'items[0].rarity' should be an integer in [0, 255]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    // The recorder gathers lines for the whole test, so it is emptied here for the count below to
    // cover this case alone.
    log_.clear();
    Hero hero = Sample();
    EXPECT_FALSE(FromJson(c.text, hero));
    EXPECT_EQ(hero, Sample());
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find(c.logged), std::string::npos) << log_[0];
  }

  // Lists follow the same rule: in the second text the first element is fine and the next one is
  // not, and the list keeps both of its old items.
  std::vector<Item> items = Sample().items;
  EXPECT_FALSE(FromJson(R"({"id":1})", items));
  EXPECT_FALSE(FromJson(R"([{"id":1},2])", items));
  EXPECT_EQ(items, Sample().items);
}

TEST_F(RecordJsonTest, MissingMembersKeepTheirValueAndExtraOnesAreIgnored) {
  Hero hero = Sample();
  ASSERT_TRUE(FromJson(R"({"level":5,"unknown":[1],"stats":{"hp":7}})", hero));
  Hero expected = Sample();
  expected.level = 5;
  expected.stats.hp = 7;  // stats.speed kept too
  EXPECT_EQ(hero, expected);

  // List elements start from a default record, not from what the list held.
  std::vector<Item> items = {{1, 5, Rarity::Epic}};
  // The old element had count 5 and rarity Epic. Both are missing from the text and come back as 0
  // and Common.
  ASSERT_TRUE(FromJson(R"([{"id":3}])", items));
  EXPECT_EQ(items, (std::vector<Item>{{3, 0, Rarity::Common}}));
}

TEST_F(RecordJsonTest, StrictReadNeedsEveryField) {
  struct Case {
    const char* name;
    std::string text;
    bool applies;
  };
  const std::string full = kSampleText;
  // Cuts the first occurrence of part out of the full text. The part must be there: find would
  // otherwise give npos and erase would throw. Each part takes one comma with it so that the rest
  // stays valid JSON, and ',"count":1' first matches in the second item, because the first has a
  // count of 2.
  const auto without = [&](const std::string& part) {
    std::string text = full;
    text.erase(text.find(part), part.size());
    return text;
  };
  const std::vector<Case> cases = {
      {"all fields, plus an extra one", R"({"extra":1,)" + full.substr(1), true},
      {"top-level field missing", without(R"("tags":["a","b"],)"), false},
      {"nested record field missing", without(R"(,"speed":1.5)"), false},
      {"field missing in a list element", without(R"(,"count":1)"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hero hero;
    hero.name = "before";
    EXPECT_EQ(FromJsonStrict(c.text, hero), c.applies);
    // The name shows whether anything was applied, since each text still contains "Robin" and a
    // refused one must leave "before".
    EXPECT_EQ(hero.name, c.applies ? "Robin" : "before");
    if (c.applies) {
      EXPECT_EQ(hero, Sample());
    }
  }
}

// A record that names a member twice; only the tree's dump says what that writes.
struct Twice {
  // The values differ, so text and dump would disagree if they settled the repeated name
  // differently.
  int a = 1, b = 2;
  static void Describe(RecordFields<Twice>& f) { f.Field("x", &Twice::a).Field("x", &Twice::b); }
};

// The reference route for the test below: it fills a node tree from the value and dumps that,
// where ToJson makes its text directly.
template <class V>
std::string TreeText(const V& value) {
  JsonNode node;
  record_json::Write(value, node);
  return node.Dump();
}

// The text is made without the tree; it must be exactly the tree's dump.
TEST_F(RecordJsonTest, TextIsTheTreesDump) {
  Hero escaped = Sample();
  // Covers the characters JSON must escape, DEL, which it need not, and a two-byte UTF-8 letter.
  // The space after \x07 is needed: a hex escape takes in as many hex digits as follow, so the
  // "de" of "del" would become part of it.
  escaped.name = "quote \" back \\ tab \t nl \n bell \x07 del \x7f e\xC3\xA9";
  escaped.tags = {"", "\x01\x1f", "\xE2\x82\xAC"};
  EXPECT_EQ(ToJson(escaped), TreeText(escaped));
  EXPECT_EQ(ToJson(Sample().items), TreeText(Sample().items));
  for (const float f : {0.1f, -0.0f, FLT_MAX, std::numeric_limits<float>::denorm_min(), std::bit_cast<float>(0x15ae43fdu),
                        std::numeric_limits<float>::infinity()}) {
    Numbers n;
    n.f = f;
    // Dividing by 3 gives the double a long run of digits of its own. Infinity stays infinity, so
    // both members then hold a value JSON has no number for.
    n.d = static_cast<double>(f) / 3;
    EXPECT_EQ(ToJson(n), TreeText(n)) << f;
  }
  EXPECT_EQ(ToJson(Twice{}), TreeText(Twice{}));
  EXPECT_TRUE(log_.empty());
}

// The bytes FF and FE can't occur in UTF-8. Each becomes its own U+FFFD, which is EF BF BD in
// UTF-8, so two bad bytes give two marks but one log line, and the text can still be read back.
TEST_F(RecordJsonTest, BytesThatAreNotUtf8AreWrittenReplaced) {
  Hero hero;
  hero.name = "bad \xFF\xFE name";
  const std::string text = ToJson(hero);
  EXPECT_EQ(log_.size(), 1u);
  Hero read;
  ASSERT_TRUE(FromJson(text, read));
  EXPECT_EQ(read.name, "bad \xEF\xBF\xBD\xEF\xBF\xBD name");
}

}  // namespace
}  // namespace engine
