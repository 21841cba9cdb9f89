/*
 * Pins the text JsonNode::Dump writes, byte for byte, and how it treats strings that are not
 * UTF-8. Short builders let a table row spell a whole tree in place, and each test dumps its rows
 * and compares or searches the result. The log lines gathered by the fixture are part of the
 * expectation: an ordinary dump stays silent, while one that has to replace bytes logs one line.
 */
#include "platform/prefs/JsonNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "support/LogRecorder.h"

namespace engine {
namespace {

JsonNode Str(std::string text) { return JsonNode::MakeString(std::move(text)); }
JsonNode Int(int64_t value) { return JsonNode::MakeInteger(value); }

JsonNode Array(std::vector<JsonNode> items) {
  JsonNode array = JsonNode::MakeArray();
  for (JsonNode& item : items) array.Append(std::move(item));
  return array;
}

// Passes repeated names straight on to AddMember, so the table can test how JsonNode merges them:
// a=1, b=2, a=3 must dump as a=3, b=2.
JsonNode Object(std::vector<JsonNode::Member> members) {
  JsonNode object = JsonNode::MakeObject();
  for (auto& [name, value] : members) object.AddMember(name, std::move(value));
  return object;
}

class JsonNodeTest : public ::testing::Test {
 protected:
  testing_support::LogRecorder recorder_;
  // A reference into recorder_, so recorder_ has to stay declared first.
  std::vector<std::string>& log_ = recorder_.lines;
};

// The text is stored in the player's preferences and read by older builds: it must stay
// exactly what it always was, down to the escapes and the number formats.
TEST_F(JsonNodeTest, DumpWritesCompactText) {
  struct Case {
    const char* what;
    JsonNode node;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"null", JsonNode(), "null"},
      {"bools", Array({JsonNode::MakeBool(true), JsonNode::MakeBool(false)}), "[true,false]"},
      {"integers", Array({Int(0), Int(-7), Int(INT64_MAX), Int(INT64_MIN)}),
       "[0,-7,9223372036854775807,-9223372036854775808]"},
      {"reals", Array({JsonNode::MakeReal(1.0), JsonNode::MakeReal(0.1), JsonNode::MakeReal(-2.5e-7),
                       JsonNode::MakeReal(1e20), JsonNode::MakeReal(-0.0)}),
       "[1.0,0.1,-2.5e-07,1e+20,-0.0]"},
      {"non-finite reals", Array({JsonNode::MakeReal(std::nan("")),
                                  JsonNode::MakeReal(std::numeric_limits<double>::infinity())}),
       "[null,null]"},
      {"escapes", Str("q\"b\\s/\b\f\n\r\t\x01\x1f\x7f"), R"("q\"b\\s/\b\f\n\r\t\u0001\u001f)" "\x7f\""},
      {"UTF-8 kept as it is", Str("\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"), "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\""},
      {"empty containers", Array({JsonNode::MakeArray(), JsonNode::MakeObject(), Str("")}), R"([[],{},""])"},
      {"members in document order", Object({{"z", Int(1)}, {"a", Array({Object({{"k\n", Int(2)}})})}}),
       R"({"z":1,"a":[{"k\n":2}]})"},
      {"a repeated member keeps its first place and its last value",
       Object({{"a", Int(1)}, {"b", Int(2)}, {"a", Int(3)}}), R"({"a":3,"b":2})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.node.Dump(), c.text) << c.what;
  // Covers the whole table, so writing null for NaN or infinity must not log either.
  EXPECT_TRUE(log_.empty());
}

TEST_F(JsonNodeTest, DumpReplacesBytesThatAreNotUtf8) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"stray continuation", "a\x80"},       {"overlong", "a\xc0\xaf"},       {"surrogate", "a\xed\xa0\x80"},
      {"above U+10FFFF", "a\xf4\x90\x80\x80"}, {"cut short", "a\xe2\x82"},
  };
  for (const Case& c : cases) {
    log_.clear();
    const std::string text = Object({{"k", Array({Str(c.bytes)})}}).Dump();
    // rfind with position 0 can match only at the start, so this checks the prefix: the valid 'a'
    // before the bad bytes has to survive.
    EXPECT_EQ(text.rfind(R"({"k":["a)", 0), 0u) << c.what << ": " << text;
    // EF BF BD is U+FFFD, the replacement character; how many of them a bad sequence turns into is
    // left open.
    EXPECT_NE(text.find("\xef\xbf\xbd"), std::string::npos) << c.what << ": " << text;
    EXPECT_EQ(log_.size(), 1u) << c.what;
    JsonNode read;
    std::string error;
    EXPECT_TRUE(JsonNode::Parse(text, read, error)) << c.what << ": " << error;
  }
  log_.clear();
  // Member names go through the same replacement as string values and also log once.
  EXPECT_NE(Object({{"\xff", Int(1)}}).Dump().find("\xef\xbf\xbd"), std::string::npos);
  EXPECT_EQ(log_.size(), 1u);
}

}  // namespace
}  // namespace engine
