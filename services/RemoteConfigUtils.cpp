/*
 * Converts loosely typed remote values into the types a record needs, and runs the fetch and the
 * push of the defaults. The remote_fields converters return whether they succeeded and pass the
 * result through an out parameter, so a caller can keep a field's present value when the
 * conversion fails. ConformToShape applies similar rules to a whole JSON object, member by member
 * and into nested objects, using the Node helpers. RemoteConfigUtils adds the text helpers for
 * colours and lists and the calls to the back end.
 */
#include "services/RemoteConfigUtils.h"

#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/RemoteConfigBackend.h"
#include "services/MainThreadDispatcher.h"

namespace remote_fields {

// Takes six or eight hexadecimal digits, with or without a leading '#'. `out` is written only on
// success, and the HexStringToColor overload that returns a colour relies on that for its
// fallback.
bool HexToColor(const std::string& input, engine::Color& out) {
  std::string text = input;
  if (!text.empty() && text[0] == '#') text.erase(0, 1);
  // Six digits carry no alpha, so the colour is made opaque.
  if (text.size() == 6) text += "FF";
  if (text.size() != 8) return false;
  uint32_t value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return false;
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  // The first pair of digits ends up in the highest byte. "#FF8000" becomes FF8000FF, which gives
  // red 255/255 = 1, green 128/255 = about 0.502, blue 0 and alpha 1.
  out = engine::Color(static_cast<float>((value >> 24) & 0xFF) / 255.0f, static_cast<float>((value >> 16) & 0xFF) / 255.0f,
                      static_cast<float>((value >> 8) & 0xFF) / 255.0f, static_cast<float>(value & 0xFF) / 255.0f);
  return true;
}

// A leading '#' selects the hexadecimal form and anything else is looked up by name, so "FF0000"
// without the '#' is refused here although HexToColor would take it.
bool ParseHtmlColor(const std::string& text, engine::Color& out) {
  if (!text.empty() && text[0] == '#') return HexToColor(text, out);
  static const std::pair<const char*, engine::Color> kNames[] = {
      {"red", {1, 0, 0, 1}},    {"cyan", {0, 1, 1, 1}},     {"blue", {0, 0, 1, 1}},  {"darkblue", {0, 0, 160.f / 255, 1}},
      {"lightblue", {173.f / 255, 216.f / 255, 230.f / 255, 1}}, {"purple", {128.f / 255, 0, 128.f / 255, 1}},
      {"yellow", {1, 1, 0, 1}}, {"lime", {0, 1, 0, 1}},     {"fuchsia", {1, 0, 1, 1}}, {"white", {1, 1, 1, 1}},
      {"silver", {192.f / 255, 192.f / 255, 192.f / 255, 1}}, {"grey", {128.f / 255, 128.f / 255, 128.f / 255, 1}},
      {"black", {0, 0, 0, 1}},  {"orange", {1, 165.f / 255, 0, 1}}, {"brown", {165.f / 255, 42.f / 255, 42.f / 255, 1}},
      {"maroon", {128.f / 255, 0, 0, 1}}, {"green", {0, 128.f / 255, 0, 1}}, {"olive", {128.f / 255, 128.f / 255, 0, 1}},
      {"navy", {0, 0, 128.f / 255, 1}}, {"teal", {0, 128.f / 255, 128.f / 255, 1}}, {"aqua", {0, 1, 1, 1}},
      {"magenta", {1, 0, 1, 1}},
  };
  std::string lower;
  // The cast matters: tolower is undefined for negative values, which a plain char can hold for
  // bytes outside ASCII.
  for (char c : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  for (const auto& [name, colour] : kNames) {
    if (lower == name) {
      out = colour;
      return true;
    }
  }
  return false;
}

// Text for any kind of value: null becomes empty, booleans are capitalised, and objects and lists
// come out as JSON.
std::string ValueText(const engine::Value& v) {
  if (v.IsString()) return v.AsString();
  if (v.IsNull()) return std::string();
  if (v.IsBool()) return v.AsBool() ? "True" : "False";
  if (v.IsNumber()) return engine::InvariantNumber::Format(v.AsNumber());
  return engine::DumpJson(v);
}

bool ValueToInt32(const engine::Value& v, int32_t& out) {
  double d = 0;
  if (v.IsNumber()) {
    d = v.AsNumber();
  } else if (v.IsString()) {
    int64_t i = 0;
    // Text goes through the integer parser and is not rounded; the rounding below matters for JSON
    // numbers.
    if (!engine::InvariantNumber::ParseInt64(v.AsString(), i)) return false;
    d = static_cast<double>(i);
  } else if (v.IsBool()) {
    d = v.AsBool() ? 1 : 0;
  } else {
    return false;
  }
  // Banker's rounding, as the record's integer conversion does: 1.5 -> 2, 2.5 -> 2.
  const double r = std::nearbyint(d);
  // NaN and infinity pass through the rounding unchanged. They and values too large for the type
  // must be stopped here, because casting them to an integer is undefined.
  if (!std::isfinite(r) || r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int32_t>(r);
  return true;
}

bool ValueToFloat(const engine::Value& v, float& out) {
  double d = 0;
  if (v.IsNumber()) d = v.AsNumber();
  else if (v.IsString()) {
    // Parsing into the local double keeps `out` untouched when the text is not a number.
    if (!engine::InvariantNumber::ParseDouble(v.AsString(), d)) return false;
  } else if (v.IsBool()) d = v.AsBool() ? 1 : 0;
  else return false;
  out = static_cast<float>(d);
  return true;
}

// As a number, anything but 0 is true. As text only "true" and "false" count, in any letter case,
// so the number 1 is accepted while the text "1" is refused.
bool ValueToFlag(const engine::Value& v, bool& out) {
  if (v.IsBool()) out = v.AsBool();
  else if (v.IsNumber()) out = v.AsNumber() != 0;
  else if (v.IsString()) {
    std::string t;
    for (char c : v.AsString()) t.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (t == "true") out = true;
    else if (t == "false") out = false;
    else return false;
  } else {
    return false;
  }
  return true;
}

// Writes all four channels, alpha last, in the form HexToColor reads back. ToByte drops fractions,
// so a channel of 0.5 is written as 7F.
std::string ColorText(const engine::Color& c) {
  char text[16];
  auto byte = [](float f) { return static_cast<unsigned>(Tesk::Framework::RemoteConfigUtils::ToByte(f)); };
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return text;
}

namespace {

// The counterpart of ValueText for JSON nodes. Integers have their own case, so a large one keeps
// all its digits instead of passing through a double.
std::string NodeText(const engine::JsonNode& v) {
  switch (v.GetKind()) {
    case engine::JsonNode::Kind::String: return v.AsString();
    case engine::JsonNode::Kind::Null: return std::string();
    case engine::JsonNode::Kind::Bool: return v.AsBool() ? "True" : "False";
    case engine::JsonNode::Kind::Integer: return std::to_string(v.AsInteger());
    case engine::JsonNode::Kind::Real: return engine::InvariantNumber::Format(v.AsReal());
    default: return v.Dump();
  }
}

bool NodeToReal(const engine::JsonNode& v, double& out) {
  if (v.IsNumber()) out = v.AsReal();
  else if (v.IsString()) return engine::InvariantNumber::ParseDouble(v.AsString(), out);
  else if (v.IsBool()) out = v.AsBool() ? 1 : 0;
  else return false;
  return true;
}

// Integer nodes are copied directly, since a double holds whole numbers exactly only up to 2^53.
// Other numbers and booleans go through NodeToReal and are rounded.
bool NodeToInteger(const engine::JsonNode& v, int64_t& out) {
  if (v.IsInteger()) {
    out = v.AsInteger();
    return true;
  }
  if (v.IsString()) return engine::InvariantNumber::ParseInt64(v.AsString(), out);
  double d = 0;
  if (!NodeToReal(v, d)) return false;
  // Half to even (1.5 -> 2, 2.5 -> 2); the member's own width is checked when the record is read.
  const double r = std::nearbyint(d);
  // The limits lie just inside the 64-bit range of about 9.22e18, so the cast below is always
  // defined.
  if (!std::isfinite(r) || r < -9.2e18 || r > 9.2e18) return false;
  out = static_cast<int64_t>(r);
  return true;
}

// Wraps the node in a Value so that both kinds of input follow the one set of rules in
// ValueToFlag.
bool NodeToFlag(const engine::JsonNode& v, bool& out) {
  engine::Value value;
  if (v.IsBool()) value = engine::Value(v.AsBool());
  else if (v.IsNumber()) value = engine::Value(v.AsReal());
  else if (v.IsString()) value = engine::Value(v.AsString());
  else return false;
  return ValueToFlag(value, out);
}

// Null and empty text both count as not given, which lets a nested member fall back to its
// default.
bool IsEmptyText(const engine::JsonNode& v) { return v.IsNull() || (v.IsString() && v.AsString().empty()); }

// A nested record or list may come as JSON or as JSON text.
bool Nested(const engine::JsonNode& v, engine::JsonNode& out) {
  if (!v.IsString()) {
    out = v;
    return true;
  }
  std::string error;
  return engine::JsonNode::Parse(v.AsString(), out, error);
}

}  // namespace

// Builds an object with exactly the members of `shape`, each converted to the kind it has there.
// Members found only in the input are dropped, and one that is missing or does not convert rejects
// the whole object. With shape {"a": 1}, the input {"a": "5", "b": 2} gives {"a": 5}. `out` is
// assigned only at the end, so a failed call leaves it as it was.
bool ConformToShape(const engine::JsonNode& shape, const engine::JsonNode& input, engine::JsonNode& out) {
  using Kind = engine::JsonNode::Kind;
  if (!shape.IsObject() || !input.IsObject()) return false;
  engine::JsonNode result = engine::JsonNode::MakeObject();
  for (const auto& [name, member] : shape.Members()) {
    const engine::JsonNode* value = input.Find(name);
    if (!value) return false;
    engine::JsonNode converted;
    switch (member.GetKind()) {
      case Kind::Bool: {
        bool b = false;
        if (!NodeToFlag(*value, b)) return false;
        converted = engine::JsonNode::MakeBool(b);
        break;
      }
      case Kind::Integer: {
        int64_t i = 0;
        if (!NodeToInteger(*value, i)) return false;
        converted = engine::JsonNode::MakeInteger(i);
        break;
      }
      // A null in the shape is handled as a real number, so the input must hold something that
      // reads as one.
      case Kind::Real:
      case Kind::Null: {
        double d = 0;
        if (!NodeToReal(*value, d)) return false;
        converted = engine::JsonNode::MakeReal(d);
        break;
      }
      // The one kind that accepts any input: numbers and booleans become text, and nested JSON is
      // dumped.
      case Kind::String: converted = engine::JsonNode::MakeString(NodeText(*value)); break;
      case Kind::Object: {
        // No text: the nested record keeps its defaults.
        if (IsEmptyText(*value)) {
          converted = member;
          break;
        }
        engine::JsonNode nested;
        // The recursion holds the nested object to the same strict rules, so one bad member deep
        // inside fails the outer call too.
        if (!Nested(*value, nested) || !ConformToShape(member, nested, converted)) return false;
        break;
      }
      case Kind::Array: {
        if (IsEmptyText(*value)) {
          // As with a nested record, an empty value keeps the list the shape brings along.
          converted = member;
          break;
        }
        // Only being a list is checked. The elements are passed on unconverted, because the loop
        // compares object members and does not look inside lists.
        if (!Nested(*value, converted) || !converted.IsArray()) return false;
        break;
      }
    }
    result.AddMember(name, std::move(converted));
  }
  out = std::move(result);
  return true;
}

}  // namespace remote_fields

namespace Tesk::Framework {

namespace {
constexpr const char* kDefaultsKey = "isSetDefaultRemoteValues";

// One piece more than there are separators, so empty text is one empty piece (which is not a
// number) rather than an empty list.
std::vector<std::string> Split(const std::string& text, char separator) {
  // Starting with one piece makes each separator open the next one, so "1,,2" gives "1", "" and
  // "2".
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) parts.emplace_back();
    else parts.back().push_back(c);
  }
  return parts;
}
}  // namespace

// An absent preference reads as 0, so a new install counts as not yet pushed.
bool RemoteConfigUtils::isSetDefaultRemoteValues() { return engine::PlayerPrefs::GetInt(kDefaultsKey, 0) == 1; }
void RemoteConfigUtils::SetIsSetDefaultRemoteValues(bool value) { engine::PlayerPrefs::SetInt(kDefaultsKey, value ? 1 : 0); }

bool RemoteConfigUtils::HexStringToColor(const std::string& text, engine::Color& out) { return remote_fields::HexToColor(text, out); }

engine::Color RemoteConfigUtils::HexStringToColor(const std::string& text) {
  // This colour is what the caller gets when the text does not parse, along with the warning.
  engine::Color c = engine::Color::Clear();
  if (!remote_fields::HexToColor(text, c)) engine::Log::Warning("RemoteConfigUtils: \"" + text + "\" is not a hexadecimal colour");
  return c;
}

uint8_t RemoteConfigUtils::ToByte(float channel) {
  const float clamped = channel < 0 ? 0 : channel > 1 ? 1 : channel;
  // The cast cuts off the fraction instead of rounding: 0.5 * 255 = 127.5 becomes 127. Clamping
  // first keeps the product within 0 to 255, which a byte can hold.
  return static_cast<uint8_t>(clamped * 255.0f);
}

std::string RemoteConfigUtils::ToHexString(engine::Color colour) {
  // '#', six digits and the terminator fill the eight characters exactly. Alpha is left out,
  // unlike in ColorText.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", ToByte(colour.r), ToByte(colour.g), ToByte(colour.b));
  return text;
}

// All or nothing: a single piece that is not a number, or does not fit an int, returns the default
// list in place of a partial one. "1,x,3" therefore gives defaultValue, and so does empty text.
std::vector<int> RemoteConfigUtils::GetIntArray(const std::string& text, char separator, const std::vector<int>& defaultValue) {
  std::vector<int> out;
  for (const std::string& part : Split(text, separator)) {
    int64_t v = 0;
    if (!engine::InvariantNumber::ParseInt64(part, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      return defaultValue;
    out.push_back(static_cast<int>(v));
  }
  return out;
}

// Follows the same rule as GetIntArray, without a range check on the pieces.
std::vector<float> RemoteConfigUtils::GetFloatArray(const std::string& text, char separator, const std::vector<float>& defaultValue) {
  std::vector<float> out;
  for (const std::string& part : Split(text, separator)) {
    double v = 0;
    if (!engine::InvariantNumber::ParseDouble(part, v)) return defaultValue;
    out.push_back(static_cast<float>(v));
  }
  return out;
}

// Expects a JSON object and returns its member values as text, dropping the keys: {"a": "x", "b":
// true} gives "x" and "True". Text that does not parse, or a JSON list at the top level, gives an
// empty result.
std::vector<std::string> RemoteConfigUtils::GetStringArray(const std::string& json) {
  std::vector<std::string> out;
  engine::Value doc;
  if (!engine::ParseJson(json, doc) || !doc.IsObject()) return out;
  for (const auto& [key, value] : doc.Members()) out.push_back(remote_fields::ValueText(value));
  return out;
}

void RemoteConfigUtils::PushDefaultsOnce(std::map<std::string, std::string> defaults) {
  if (isSetDefaultRemoteValues()) return;
  engine::RemoteConfigBackend::Get().SetDefaultsAsync(std::move(defaults), [](bool succeeded) {
    if (succeeded) {
      // The flag is stored from the callback and only on success, so a failed push, or a process
      // that ends before the answer, leaves it unset for the next launch.
      SetIsSetDefaultRemoteValues(true);
    } else {
      engine::Log::Warning("RemoteConfigSDK: pushing the remote defaults failed; it is tried again next launch");
    }
  });
}

// `complete` receives no result, so the caller has to read the fetch status from the back end
// itself, as RemoteConfigSDK::FetchComplete does.
void RemoteConfigUtils::FetchToMainThread(std::function<void()> complete) {
  // Without a dispatcher the fetch's continuation would be dropped and the launch would stop here.
  if (!MainThreadDispatcher::instance()) {
    engine::Log::Warning("RemoteConfigSDK: no MainThreadDispatcher in the scene; one is made for the fetch");
    engine::GameObject& go = engine::GameObject::Create("MainThreadDispatcher");
    go.AddComponent<MainThreadDispatcher>();
    // The fetch may outlast the current scene, and its continuation still needs the dispatcher
    // then.
    go.KeepAcrossScenes();
  }
  engine::Task task = engine::RemoteConfigBackend::Get().FetchAsync(0);
  // Passing the continuation through the dispatcher lets it change record fields and raise events
  // on the main thread, whichever thread the fetch finishes on.
  MainThreadDispatcher::ContinueWithOnMainThread(std::move(task), std::move(complete));
}

}  // namespace Tesk::Framework
