// The remote keys of a remote-configuration record: each public field listed once, in
// declaration order, with how a remote value converts into it. A record lists its fields in
//   static void DescribeRemote(RemoteFields<Self>& f) { f.Field("IsShowBtnAdsSuperBox", &Self::IsShowBtnAdsSuperBox); ... }
// Field kinds: text, float, 32-bit integer, flag, colour, nested records (with a DescribeRemote
// of their own, or else a RecordJson Describe) and anything else, which the merge leaves alone.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Value.h"
#include "platform/prefs/RecordJson.h"
#include "platform/services/InvariantNumber.h"
#include "platform/services/RemoteConfigBackend.h"

template <class T>
class RemoteFields;

template <class T>
concept RemoteDescribed = std::is_class_v<T> && requires(RemoteFields<T>& f) { T::DescribeRemote(f); };

enum class RemoteFieldKind { Text, Float, Int, Flag, Colour, Record, Other };

namespace remote_fields {
// Conversions shared by every record (RemoteConfigUtils.cpp).
bool ParseHtmlColor(const std::string& text, engine::Color& out);
bool HexToColor(const std::string& text, engine::Color& out);
bool ValueToInt32(const engine::Value& v, int32_t& out);
bool ValueToFloat(const engine::Value& v, float& out);
bool ValueToFlag(const engine::Value& v, bool& out);
std::string ValueText(const engine::Value& v);
std::string ColorText(const engine::Color& c);
// A record's JSON object converted member by member as remote values convert (numbers from
// text, integers rounded half to even, flags from "true"/"false", any value as text), each
// member's kind taken from `shape`, the record's own defaults written out. A member that is
// missing or does not convert makes it false; extra members are dropped.
bool ConformToShape(const engine::JsonNode& shape, const engine::JsonNode& input, engine::JsonNode& out);

template <class M>
constexpr RemoteFieldKind KindOf() {
  if constexpr (std::is_same_v<M, std::string>) return RemoteFieldKind::Text;
  else if constexpr (std::is_same_v<M, float>) return RemoteFieldKind::Float;
  else if constexpr (std::is_same_v<M, int32_t>) return RemoteFieldKind::Int;
  else if constexpr (std::is_same_v<M, bool>) return RemoteFieldKind::Flag;
  else if constexpr (std::is_same_v<M, engine::Color>) return RemoteFieldKind::Colour;
  else if constexpr (RemoteDescribed<M> || engine::DescribedRecord<M>) return RemoteFieldKind::Record;
  else return RemoteFieldKind::Other;
}
}  // namespace remote_fields

// A record of type S from a JSON object text. Every public field of S must be present and
// convert, else the result is empty (the caller keeps what it had).
template <class S>
std::optional<S> DeserializeRemoteRecord(const std::string& json);

template <class T>
class RemoteFields {
 public:
  struct Entry {
    std::string name;
    RemoteFieldKind kind;
    // Text pushed as the field's default.
    std::function<std::string(const T&)> defaultText;
    // Writes the back end's value into the field; returns false when it did not convert.
    std::function<bool(T&, const engine::RemoteValue&)> merge;
    // Writes a JSON member into the field (record conversion); false when it does not convert.
    std::function<bool(T&, const engine::Value&)> read;
  };

  template <class M, class C>
    requires std::is_base_of_v<C, T>
  RemoteFields& Field(const char* name, M C::*member) {
    using namespace remote_fields;
    Entry e;
    e.name = name;
    e.kind = KindOf<M>();
    e.defaultText = [member](const T& t) -> std::string {
      const M& m = t.*member;
      if constexpr (std::is_same_v<M, std::string>) return m;
      else if constexpr (std::is_same_v<M, float>) return engine::InvariantNumber::Format(m);
      else if constexpr (std::is_same_v<M, int32_t>) return std::to_string(m);
      else if constexpr (std::is_same_v<M, bool>) return m ? "true" : "false";
      else if constexpr (std::is_same_v<M, engine::Color>) return ColorText(m);
      else return std::string();
    };
    e.merge = [member](T& t, const engine::RemoteValue& v) -> bool {
      M& m = t.*member;
      if constexpr (std::is_same_v<M, std::string>) {
        m = v.StringValue();
      } else if constexpr (std::is_same_v<M, float>) {
        double d = 0;
        if (!v.TryDouble(d)) return false;
        m = static_cast<float>(d);
      } else if constexpr (std::is_same_v<M, int32_t>) {
        int64_t n = 0;
        if (!v.TryLong(n)) return false;
        m = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(n)));
      } else if constexpr (std::is_same_v<M, bool>) {
        bool b = false;
        if (!v.TryBoolean(b)) return false;
        m = b;
      } else if constexpr (std::is_same_v<M, engine::Color>) {
        engine::Color c;
        if (!ParseHtmlColor(v.StringValue(), c)) return false;
        m = c;
      } else if constexpr (KindOf<M>() == RemoteFieldKind::Record) {
        std::optional<M> r = DeserializeRemoteRecord<M>(v.StringValue());
        if (!r) return false;
        m = std::move(*r);
      }
      return true;
    };
    e.read = [member](T& t, const engine::Value& v) -> bool {
      M& m = t.*member;
      if constexpr (std::is_same_v<M, std::string>) {
        m = ValueText(v);
        return true;
      } else if constexpr (std::is_same_v<M, float>) {
        return ValueToFloat(v, m);
      } else if constexpr (std::is_same_v<M, int32_t>) {
        return ValueToInt32(v, m);
      } else if constexpr (std::is_same_v<M, bool>) {
        return ValueToFlag(v, m);
      } else if constexpr (std::is_same_v<M, engine::Color>) {
        const std::string text = ValueText(v);
        if (text.empty()) return true;
        return HexToColor(text, m);
      } else if constexpr (KindOf<M>() == RemoteFieldKind::Record) {
        if (v.IsNull() || (v.IsString() && v.AsString().empty())) return true;
        std::optional<M> r = DeserializeRemoteRecord<M>(v.IsString() ? v.AsString() : engine::DumpJson(v));
        if (!r) return false;
        m = std::move(*r);
        return true;
      } else {
        return true;  // present; this kind is not converted
      }
    };
    entries.push_back(std::move(e));
    return *this;
  }

  static const RemoteFields& Get() {
    static const RemoteFields fields = [] {
      RemoteFields f;
      T::DescribeRemote(f);
      return f;
    }();
    return fields;
  }

  std::vector<Entry> entries;
};

template <class S>
std::optional<S> DeserializeRemoteRecord(const std::string& json) {
  if constexpr (RemoteDescribed<S>) {
    engine::Value doc;
    if (!engine::ParseJson(json, doc) || !doc.IsObject()) return std::nullopt;
    S record{};
    for (const auto& entry : RemoteFields<S>::Get().entries) {
      const engine::Value* v = doc.Find(entry.name);
      if (!v || !entry.read(record, *v)) return std::nullopt;
    }
    return record;
  } else if constexpr (engine::DescribedRecord<S>) {
    // The same lenient conversion as a DescribeRemote record: the record's typed reader alone
    // would turn down 1.5 for an integer or "true" for a flag.
    S record{};
    engine::JsonNode shape, input, conformed;
    engine::record_json::Write(record, shape);
    std::string error;
    if (!engine::JsonNode::Parse(json, input, error) || !remote_fields::ConformToShape(shape, input, conformed))
      return std::nullopt;
    engine::record_json::ReadContext context;
    context.strict = true;
    if (!engine::record_json::Read(conformed, record, context)) return std::nullopt;
    return record;
  } else {
    return std::nullopt;
  }
}
