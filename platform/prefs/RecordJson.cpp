#include "platform/prefs/RecordJson.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/engine/Log.h"

namespace engine::record_json {

namespace {

// Floats within half an ulp above FLT_MAX still round to FLT_MAX; from 2^128 - 2^103 on they
// would overflow (the shortest text of FLT_MAX itself reads back as a double above FLT_MAX).
constexpr double kFloatOverflow = 3.4028235677973366e38;

std::string TypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string Preview(const JsonNode& node) {
  constexpr std::size_t kMax = 60;
  std::string text = node.Dump();
  if (text.size() > kMax) text = text.substr(0, kMax) + "...";
  return text;
}

}  // namespace

bool ReadContext::Fail(const char* expected, const JsonNode& got) {
  error = "member '" + (path.empty() ? std::string("(top)") : path) + "' should be " + expected + ", got " +
          Preview(got);
  return false;
}

bool ReadContext::Missing(std::string_view member) {
  error = "member '" + path + (path.empty() ? "" : ".") + std::string(member) + "' is missing";
  return false;
}

double FloatAsWritten(float value) {
  // The shortest digits read as a double, unless rounding that double to float lands on a
  // neighbour (7.038531e-26 does): then the float's exact value, which always reads back.
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof(digits), value);
  double shortest = 0.0;
  std::from_chars(digits, written.ptr, shortest);
  return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

JsonNode WriteFloat(float value) {
  if (!std::isfinite(value)) return JsonNode();
  return JsonNode::MakeReal(FloatAsWritten(value));
}

void WriteFloatText(float value, std::string& out) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  JsonNode::DumpReal(FloatAsWritten(value), out);
}

bool ReadInteger(const JsonNode& node, int64_t min, int64_t max, int64_t& out, ReadContext& context) {
  if (!node.IsInteger() || node.AsInteger() < min || node.AsInteger() > max) {
    const std::string expected = "an integer in [" + std::to_string(min) + ", " + std::to_string(max) + "]";
    return context.Fail(expected.c_str(), node);
  }
  out = node.AsInteger();
  return true;
}

bool ReadReal(const JsonNode& node, bool asFloat, double& out, ReadContext& context) {
  if (node.IsNull()) {
    out = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (!node.IsNumber()) return context.Fail("a number", node);
  const double value = node.AsReal();
  if (asFloat && !(std::fabs(value) < kFloatOverflow)) return context.Fail("a number in float range", node);
  out = value;
  return true;
}

bool ParseText(std::string_view text, JsonNode& out, const std::type_info& type) {
  std::string error;
  if (JsonNode::Parse(text, out, error)) return true;
  Log::Error("RecordJson: rejected " + TypeName(type) + " text, it is not JSON (" + error + ")");
  return false;
}

void LogRejected(const std::type_info& type, const ReadContext& context) {
  Log::Error("RecordJson: rejected " + TypeName(type) + " text, " + context.error);
}

}  // namespace engine::record_json
