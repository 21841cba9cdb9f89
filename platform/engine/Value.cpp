#include "platform/engine/Value.h"

#include <nlohmann/json.hpp>

namespace engine {

const Value* Value::Find(const std::string& key) const {
  for (const auto& m : members_)
    if (m.first == key) return &m.second;
  return nullptr;
}

void Value::Set(const std::string& key, Value v) {
  if (type_ != Type::Object) {
    *this = MakeObject();
  }
  for (auto& m : members_) {
    if (m.first == key) {
      m.second = std::move(v);
      return;
    }
  }
  members_.emplace_back(key, std::move(v));
}

const char* Value::TypeName(Type t) {
  switch (t) {
    case Type::Null: return "null";
    case Type::Bool: return "bool";
    case Type::Number: return "number";
    case Type::String: return "string";
    case Type::Array: return "array";
    case Type::Object: return "object";
  }
  return "?";
}

namespace {
using Json = nlohmann::ordered_json;

Value FromJson(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return Value();
    case Json::value_t::boolean: return Value(j.get<bool>());
    case Json::value_t::number_integer: return Value(static_cast<int64_t>(j.get<int64_t>()));
    case Json::value_t::number_unsigned: return Value(static_cast<int64_t>(j.get<uint64_t>()));
    case Json::value_t::number_float: return Value(j.get<double>());
    case Json::value_t::string: return Value(j.get<std::string>());
    case Json::value_t::array: {
      Value v = Value::MakeArray();
      for (const auto& e : j) v.Push(FromJson(e));
      return v;
    }
    case Json::value_t::object: {
      Value v = Value::MakeObject();
      for (auto it = j.begin(); it != j.end(); ++it) v.Set(it.key(), FromJson(it.value()));
      return v;
    }
    default: return Value();
  }
}

Json ToJson(const Value& v) {
  switch (v.GetType()) {
    case Value::Type::Null: return nullptr;
    case Value::Type::Bool: return v.AsBool();
    case Value::Type::Number:
      if (v.IsInteger()) return static_cast<int64_t>(v.AsNumber());
      return v.AsNumber();
    case Value::Type::String: return v.AsString();
    case Value::Type::Array: {
      Json a = Json::array();
      for (const auto& e : v.Items()) a.push_back(ToJson(e));
      return a;
    }
    case Value::Type::Object: {
      Json o = Json::object();
      for (const auto& m : v.Members()) o[m.first] = ToJson(m.second);
      return o;
    }
  }
  return nullptr;
}
}  // namespace

bool ParseJson(const std::string& text, Value& out, std::string* error) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    if (error) {
      // Parse again with exceptions only to get the position for the message.
      try {
        Json again = Json::parse(text);
        static_cast<void>(again);
      } catch (const std::exception& e) {
        *error = e.what();
      }
    }
    return false;
  }
  out = FromJson(j);
  return true;
}

std::string DumpJson(const Value& v, int indent) { return ToJson(v).dump(indent); }

}  // namespace engine
