#include "platform/prefs/JsonNode.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Deeper documents are refused rather than walked recursively into a stack overflow.
constexpr int kMaxDepth = 128;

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
      for (const auto& [name, value] : node.Members()) object[name] = ToJson(value);
      return object;
    }
  }
  return nullptr;
}

}  // namespace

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
  JsonNode node;
  if (!FromJson(json, node, 0)) {
    error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return false;
  }
  out = std::move(node);
  return true;
}

std::string JsonNode::Dump() const {
  const Json json = ToJson(*this);
  try {
    return json.dump();
  } catch (const Json::exception& e) {
    Log::Warning(std::string("JsonNode: text is not valid UTF-8, replacing bad bytes (") +
                                           e.what() + ")");
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

}  // namespace engine
