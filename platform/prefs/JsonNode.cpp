/*
 * Turns JSON text into a JsonNode tree and back, keeping the nlohmann types out of the interface.
 * Parse lets the library build its own tree, which FromJson then copies node by node. Dump first
 * tries WriteCompact, which appends straight to a string; when that refuses, ToJson rebuilds the
 * library's tree and the library writes it. DumpString, DumpInteger and DumpReal also serve
 * WriteCompact, so text made piece by piece matches the text of a tree.
 */
#include "platform/prefs/JsonNode.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Deeper documents are refused rather than walked recursively into a stack overflow.
constexpr int kMaxDepth = 128;

// Assigns `out` only on success. The root has depth 0, so a value at depth 129 fails the whole
// document.
bool FromJson(const Json& json, JsonNode& out, int depth) {
  if (depth > kMaxDepth) return false;
  switch (json.type()) {
    case Json::value_t::null:
      out = JsonNode();
      return true;
    case Json::value_t::boolean:
      out = JsonNode::MakeBool(json.get<bool>());
      return true;
    case Json::value_t::number_integer:
      out = JsonNode::MakeInteger(json.get<int64_t>());
      return true;
    case Json::value_t::number_unsigned: {
      const auto value = json.get<uint64_t>();
      // The library parses numbers without a minus sign as unsigned. Up to 9223372036854775807
      // they stay integers; a larger one becomes a double and may lose its last digits.
      out = value <= static_cast<uint64_t>(INT64_MAX) ? JsonNode::MakeInteger(static_cast<int64_t>(value))
                                                      : JsonNode::MakeReal(static_cast<double>(value));
      return true;
    }
    case Json::value_t::number_float:
      out = JsonNode::MakeReal(json.get<double>());
      return true;
    case Json::value_t::string:
      out = JsonNode::MakeString(json.get<std::string>());
      return true;
    case Json::value_t::array: {
      JsonNode array = JsonNode::MakeArray();
      array.Reserve(json.size());
      for (const Json& item : json) {
        JsonNode node;
        if (!FromJson(item, node, depth + 1)) return false;
        array.Append(std::move(node));
      }
      out = std::move(array);
      return true;
    }
    case Json::value_t::object: {
      JsonNode object = JsonNode::MakeObject();
      for (const auto& [name, value] : json.items()) {
        JsonNode node;
        if (!FromJson(value, node, depth + 1)) return false;
        // Appending without a lookup is enough, because the library's object already holds one
        // member per name.
        object.AddMember(name, std::move(node));
      }
      out = std::move(object);
      return true;
    }
    default:  // binary values and discarded parses never come out of text parsing
      return false;
  }
}

Json ToJson(const JsonNode& node) {
  switch (node.GetKind()) {
    case JsonNode::Kind::Null:
      return nullptr;
    case JsonNode::Kind::Bool:
      return node.AsBool();
    case JsonNode::Kind::Integer:
      return node.AsInteger();
    case JsonNode::Kind::Real:
      return node.AsReal();
    case JsonNode::Kind::String:
      return node.AsString();
    case JsonNode::Kind::Array: {
      Json array = Json::array();
      for (const JsonNode& item : node.Items()) array.push_back(ToJson(item));
      return array;
    }
    case JsonNode::Kind::Object: {
      Json object = Json::object();
      // Assigning by name merges repeated members: the last value wins, in the place of the first.
      for (const auto& [name, value] : node.Members()) object[name] = ToJson(value);
      return object;
    }
  }
  return nullptr;
}

}  // namespace

// The makers fill only the field that belongs to their kind, and the accessors do not check the
// kind: AsInteger() on a string node gives 0.
JsonNode JsonNode::MakeBool(bool value) {
  JsonNode node;
  node.kind_ = Kind::Bool;
  node.bool_ = value;
  return node;
}

JsonNode JsonNode::MakeInteger(int64_t value) {
  JsonNode node;
  node.kind_ = Kind::Integer;
  node.integer_ = value;
  return node;
}

JsonNode JsonNode::MakeReal(double value) {
  JsonNode node;
  node.kind_ = Kind::Real;
  node.real_ = value;
  return node;
}

JsonNode JsonNode::MakeString(std::string value) {
  JsonNode node;
  node.kind_ = Kind::String;
  node.text_ = std::move(value);
  return node;
}

JsonNode JsonNode::MakeArray() {
  JsonNode node;
  node.kind_ = Kind::Array;
  return node;
}

JsonNode JsonNode::MakeObject() {
  JsonNode node;
  node.kind_ = Kind::Object;
  return node;
}

// Members sit in a vector to keep their order, so a lookup compares names one by one. The returned
// pointer may dangle once a member is added to this node or the node is assigned anew.
const JsonNode* JsonNode::Find(std::string_view name) const {
  for (const auto& [memberName, value] : members_) {
    if (memberName == name) return &value;
  }
  return nullptr;
}

bool JsonNode::Parse(std::string_view text, JsonNode& out, std::string& error) {
  Json json;
  try {
    json = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    error = e.what();
    return false;
  }
  // Converting into a local node keeps `out` as it was when the depth limit stops the copy
  // halfway.
  JsonNode node;
  // Depth is the one reason FromJson has to refuse parsed text, hence the fixed message.
  if (!FromJson(json, node, 0)) {
    error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return false;
  }
  out = std::move(node);
  return true;
}

namespace {

void WriteString(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  // Runs of bytes that need no escape are copied whole (quest lists are dumped on every kill).
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The test needs the unsigned byte: where char is signed, the bytes of non-ASCII characters
    // are negative and would pass for control bytes.
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + plain, i - plain);
    // `plain` is where the next uncopied run starts: for a quote at index 1, one byte is copied
    // and the run restarts at 2.
    plain = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:  // the other control bytes
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
  }
  out.append(text.data() + plain, text.size() - plain);
  out += '"';
}

// Compares each pair of names, which allocates nothing but grows with the square of the member
// count.
bool HasDuplicateNames(const std::vector<JsonNode::Member>& members) {
  for (std::size_t i = 0; i < members.size(); ++i)
    for (std::size_t j = i + 1; j < members.size(); ++j)
      if (members[i].first == members[j].first) return true;
  return false;
}

// Writes what nlohmann's compact dump writes, without building its tree first (the game dumps
// its quest lists on every kill). False, with `out` unfinished, for what only the library's
// own handling covers: bytes that are not UTF-8 and objects that name a member twice.
bool WriteCompact(const JsonNode& node, std::string& out) {
  switch (node.GetKind()) {
    case JsonNode::Kind::Null:
      out += "null";
      return true;
    case JsonNode::Kind::Bool:
      out += node.AsBool() ? "true" : "false";
      return true;
    case JsonNode::Kind::Integer:
      JsonNode::DumpInteger(node.AsInteger(), out);
      return true;
    case JsonNode::Kind::Real:
      JsonNode::DumpReal(node.AsReal(), out);
      return true;
    case JsonNode::Kind::String:
      return JsonNode::DumpString(node.AsString(), out);
    case JsonNode::Kind::Array: {
      out += '[';
      bool first = true;
      for (const JsonNode& item : node.Items()) {
        if (!first) out += ',';
        first = false;
        if (!WriteCompact(item, out)) return false;
      }
      out += ']';
      return true;
    }
    case JsonNode::Kind::Object: {
      // Repeated names have to be merged, which ToJson does and a writer that goes straight
      // through cannot.
      if (HasDuplicateNames(node.Members())) return false;
      out += '{';
      bool first = true;
      for (const auto& [name, value] : node.Members()) {
        if (!first) out += ',';
        first = false;
        // Names need the same check as string values, because WriteString itself makes none.
        if (!IsUtf8(name)) return false;
        WriteString(name, out);
        out += ':';
        if (!WriteCompact(value, out)) return false;
      }
      out += '}';
      return true;
    }
  }
  return false;
}

}  // namespace

bool JsonNode::DumpString(std::string_view text, std::string& out) {
  if (!IsUtf8(text)) return false;
  WriteString(text, out);
  return true;
}

void JsonNode::DumpInteger(int64_t value, std::string& out) {
  // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
  // room. It writes no terminator, so the end it returns sets the length.
  char digits[24];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, written.ptr);
}

// The library's shortest-digits format, kept exactly as it writes it.
void JsonNode::DumpReal(double value, std::string& out) { out += Json(value).dump(); }

std::string JsonNode::Dump() const {
  std::string text;
  // After a refusal `text` holds a half-written document; it is dropped and the library starts
  // over from the tree.
  if (WriteCompact(*this, text)) return text;
  const Json json = ToJson(*this);
  try {
    // The strict dump throws on bytes that are not UTF-8. A tree refused only for repeated names
    // gets through here, already merged.
    return json.dump();
  } catch (const Json::exception& e) {
    Log::Warning(std::string("JsonNode: text is not valid UTF-8, replacing bad bytes (") +
                                           e.what() + ")");
    // Keeps the compact form: -1 turns indentation off, and false leaves non-ASCII characters
    // unescaped.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

}  // namespace engine
