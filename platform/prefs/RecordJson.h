// Plain records to and from JSON text: a record lists its fields once, in a static Describe, and
// is written as an object whose members follow that order (enums as numbers, bools as
// true/false). Lists of records are arrays of such objects.
//
//   struct Item {
//     int id = 0;
//     std::string name;
//     static void Describe(engine::RecordFields<Item>& f) { f.Field("id", &Item::id).Field("name", &Item::name); }
//   };
//   std::string text = engine::ToJson(items);
//
// Members may be int, int64_t (and other integers up to 32 bits), float, double, bool,
// std::string, enums, other described records, and std::vector of any of these.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/prefs/JsonNode.h"

namespace engine {

template <class T>
class RecordFields;

template <class T>
concept DescribedRecord = std::is_class_v<T> && requires(RecordFields<T>& fields) { T::Describe(fields); };

namespace record_json {

// State of one read: the member path (for the log line) and, once a read fails, why.
struct ReadContext {
  bool strict = false;
  std::string path;
  std::string error;

  bool Fail(const char* expected, const JsonNode& got);
  bool Missing(std::string_view member);
};

JsonNode WriteFloat(float value);
void WriteFloatText(float value, std::string& out);
bool ReadInteger(const JsonNode& node, int64_t min, int64_t max, int64_t& out, ReadContext& context);
bool ReadReal(const JsonNode& node, bool asFloat, double& out, ReadContext& context);
bool ParseText(std::string_view text, JsonNode& out, const std::type_info& type);
void LogRejected(const std::type_info& type, const ReadContext& context);

template <class M>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class M>
constexpr bool kUnsupported = false;

template <class M>
void Write(const M& value, JsonNode& out);
template <class M>
bool WriteText(const M& value, std::string& out);
template <class M>
bool Read(const JsonNode& node, M& value, ReadContext& context);

template <class I>
constexpr void CheckIntegerWidth() {
  static_assert(std::is_signed_v<I> || sizeof(I) < sizeof(int64_t), "64-bit unsigned members are not supported");
}

}  // namespace record_json

template <class T>
class RecordFields {
 public:
  // Declares one member; the name is the JSON member name.
  template <class M, class C>
    requires std::is_base_of_v<C, T>
  RecordFields& Field(const char* name, M C::*member) {
    for (const Entry& entry : entries_) uniqueNames_ = uniqueNames_ && entry.name != name;
    entries_.push_back(Entry{
        name,
        [member](const T& record, JsonNode& out) { record_json::Write(record.*member, out); },
        [member](const T& record, std::string& out) { return record_json::WriteText(record.*member, out); },
        [member](const JsonNode& node, T& record, record_json::ReadContext& context) {
          return record_json::Read(node, record.*member, context);
        }});
    return *this;
  }

  // The fields of T, described once on first use.
  static const RecordFields& Get() {
    static const RecordFields fields = [] {
      RecordFields described;
      T::Describe(described);
      return described;
    }();
    return fields;
  }

  void Write(const T& record, JsonNode& out) const {
    out = JsonNode::MakeObject();
    for (const Entry& entry : entries_) {
      JsonNode value;
      entry.write(record, value);
      out.AddMember(entry.name, std::move(value));
    }
  }

  // The compact text Write's tree dumps to, made directly (quest lists are saved on every kill);
  // false, with `out` unfinished, where only the tree's dump applies (see JsonNode::DumpString).
  bool WriteText(const T& record, std::string& out) const {
    if (!uniqueNames_) return false;
    out += '{';
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (i > 0) out += ',';
      if (!JsonNode::DumpString(entries_[i].name, out)) return false;
      out += ':';
      if (!entries_[i].text(record, out)) return false;
    }
    out += '}';
    return true;
  }

  // Applies the members present in `node` onto `record`; stops at the first bad one.
  bool Read(const JsonNode& node, T& record, record_json::ReadContext& context) const {
    if (!node.IsObject()) return context.Fail("an object", node);
    for (const Entry& entry : entries_) {
      const JsonNode* value = node.Find(entry.name);
      if (!value) {
        if (context.strict) return context.Missing(entry.name);
        continue;
      }
      const std::size_t pathLength = context.path.size();
      context.path += context.path.empty() ? "" : ".";
      context.path += entry.name;
      if (!entry.read(*value, record, context)) return false;
      context.path.resize(pathLength);
    }
    return true;
  }

 private:
  struct Entry {
    std::string name;
    std::function<void(const T&, JsonNode&)> write;
    std::function<bool(const T&, std::string&)> text;
    std::function<bool(const JsonNode&, T&, record_json::ReadContext&)> read;
  };
  std::vector<Entry> entries_;
  bool uniqueNames_ = true;
};

namespace record_json {

template <class M>
void Write(const M& value, JsonNode& out) {
  if constexpr (std::is_same_v<M, bool>) {
    out = JsonNode::MakeBool(value);
  } else if constexpr (std::is_enum_v<M>) {
    CheckIntegerWidth<std::underlying_type_t<M>>();
    out = JsonNode::MakeInteger(static_cast<int64_t>(static_cast<std::underlying_type_t<M>>(value)));
  } else if constexpr (std::is_integral_v<M>) {
    CheckIntegerWidth<M>();
    out = JsonNode::MakeInteger(static_cast<int64_t>(value));
  } else if constexpr (std::is_same_v<M, float>) {
    out = WriteFloat(value);
  } else if constexpr (std::is_same_v<M, double>) {
    out = JsonNode::MakeReal(value);
  } else if constexpr (std::is_same_v<M, std::string>) {
    out = JsonNode::MakeString(value);
  } else if constexpr (IsVector<M>::value) {
    out = JsonNode::MakeArray();
    out.Reserve(value.size());
    for (const auto& item : value) {
      JsonNode node;
      Write<typename M::value_type>(item, node);
      out.Append(std::move(node));
    }
  } else if constexpr (DescribedRecord<M>) {
    RecordFields<M>::Get().Write(value, out);
  } else {
    static_assert(kUnsupported<M>, "record member type not supported");
  }
}

template <class M>
bool WriteText(const M& value, std::string& out) {
  if constexpr (std::is_same_v<M, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_enum_v<M>) {
    CheckIntegerWidth<std::underlying_type_t<M>>();
    JsonNode::DumpInteger(static_cast<int64_t>(static_cast<std::underlying_type_t<M>>(value)), out);
  } else if constexpr (std::is_integral_v<M>) {
    CheckIntegerWidth<M>();
    JsonNode::DumpInteger(static_cast<int64_t>(value), out);
  } else if constexpr (std::is_same_v<M, float>) {
    WriteFloatText(value, out);
  } else if constexpr (std::is_same_v<M, double>) {
    JsonNode::DumpReal(value, out);
  } else if constexpr (std::is_same_v<M, std::string>) {
    return JsonNode::DumpString(value, out);
  } else if constexpr (IsVector<M>::value) {
    out += '[';
    bool first = true;
    for (const auto& item : value) {
      if (!first) out += ',';
      first = false;
      if (!WriteText<typename M::value_type>(item, out)) return false;
    }
    out += ']';
  } else if constexpr (DescribedRecord<M>) {
    return RecordFields<M>::Get().WriteText(value, out);
  } else {
    static_assert(kUnsupported<M>, "record member type not supported");
  }
  return true;
}

template <class M>
bool Read(const JsonNode& node, M& value, ReadContext& context) {
  if constexpr (std::is_same_v<M, bool>) {
    if (!node.IsBool()) return context.Fail("true or false", node);
    value = node.AsBool();
    return true;
  } else if constexpr (std::is_enum_v<M> || std::is_integral_v<M>) {
    using I = typename std::conditional_t<std::is_enum_v<M>, std::underlying_type<M>, std::type_identity<M>>::type;
    int64_t number = 0;
    if (!ReadInteger(node, static_cast<int64_t>(std::numeric_limits<I>::min()),
                     static_cast<int64_t>(std::numeric_limits<I>::max()), number, context)) {
      return false;
    }
    value = static_cast<M>(static_cast<I>(number));
    return true;
  } else if constexpr (std::is_same_v<M, float> || std::is_same_v<M, double>) {
    double number = 0.0;
    if (!ReadReal(node, std::is_same_v<M, float>, number, context)) return false;
    value = static_cast<M>(number);
    return true;
  } else if constexpr (std::is_same_v<M, std::string>) {
    if (!node.IsString()) return context.Fail("a string", node);
    value = node.AsString();
    return true;
  } else if constexpr (IsVector<M>::value) {
    if (!node.IsArray()) return context.Fail("an array", node);
    M items;
    items.reserve(node.Items().size());
    const std::size_t pathLength = context.path.size();
    for (std::size_t i = 0; i < node.Items().size(); ++i) {
      context.path += "[" + std::to_string(i) + "]";
      typename M::value_type item{};
      if (!Read(node.Items()[i], item, context)) return false;
      items.push_back(std::move(item));
      context.path.resize(pathLength);
    }
    value = std::move(items);
    return true;
  } else if constexpr (DescribedRecord<M>) {
    return RecordFields<M>::Get().Read(node, value, context);
  } else {
    static_assert(kUnsupported<M>, "record member type not supported");
    return false;
  }
}

template <class V>
bool ReadText(const std::string& text, V& value, const std::type_info& type, bool strict) {
  JsonNode node;
  if (!ParseText(text, node, type)) return false;
  ReadContext context;
  context.strict = strict;
  V result = value;
  if (!Read(node, result, context)) {
    LogRejected(type, context);
    return false;
  }
  value = std::move(result);
  return true;
}

}  // namespace record_json

template <DescribedRecord T>
std::string ToJson(const T& record) {
  std::string text;
  if (record_json::WriteText(record, text)) return text;
  JsonNode node;
  record_json::Write(record, node);
  return node.Dump();
}

template <DescribedRecord T>
std::string ToJson(const std::vector<T>& records) {
  std::string text;
  if (record_json::WriteText(records, text)) return text;
  JsonNode node;
  record_json::Write(records, node);
  return node.Dump();
}

// Reads `text` into `record`. A missing member keeps its current value and an extra one is
// ignored; text that does not parse or has a member of the wrong kind changes nothing, logs one
// line and returns false. Floats read back bit for bit; a NaN is written as null and read back
// as NaN (so are infinities, which JSON cannot hold either).
template <DescribedRecord T>
bool FromJson(const std::string& text, T& record) {
  return record_json::ReadText(text, record, typeid(T), false);
}

// Same for a list: every element starts from a default-constructed record.
template <DescribedRecord T>
bool FromJson(const std::string& text, std::vector<T>& records) {
  return record_json::ReadText(text, records, typeid(T), false);
}

// Like FromJson, but the record changes only if every declared field is present (in nested
// records too) with the right kind.
template <DescribedRecord T>
bool FromJsonStrict(const std::string& text, T& record) {
  return record_json::ReadText(text, record, typeid(T), true);
}

// Same for a list: every element must carry every field.
template <DescribedRecord T>
bool FromJsonStrict(const std::string& text, std::vector<T>& records) {
  return record_json::ReadText(text, records, typeid(T), true);
}

}  // namespace engine
