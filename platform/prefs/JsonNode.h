// A small JSON value tree, so code that reads or writes JSON text never includes a JSON library.
// Object members keep their document order; numbers keep whether they were integers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class JsonNode {
 public:
  enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
  using Member = std::pair<std::string, JsonNode>;

  static JsonNode MakeBool(bool value);
  static JsonNode MakeInteger(int64_t value);
  static JsonNode MakeReal(double value);
  static JsonNode MakeString(std::string value);
  static JsonNode MakeArray();
  static JsonNode MakeObject();

  // Parses JSON text; on failure returns false, leaves `out` alone and explains in `error`.
  static bool Parse(std::string_view text, JsonNode& out, std::string& error);
  // Compact text. Non-finite reals are written as null (JSON has no NaN or infinity); bytes that
  // are not UTF-8 are replaced with U+FFFD and logged.
  std::string Dump() const;
  // Pieces of that text, for writers that make it without a tree: a string (false, with nothing
  // written, for bytes that are not UTF-8, which only Dump's own handling covers), an integer
  // and a real.
  static bool DumpString(std::string_view text, std::string& out);
  static void DumpInteger(int64_t value, std::string& out);
  static void DumpReal(double value, std::string& out);

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsInteger() const { return kind_ == Kind::Integer; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  bool AsBool() const { return bool_; }
  int64_t AsInteger() const { return integer_; }
  // Either kind of number as a double.
  double AsReal() const { return kind_ == Kind::Integer ? static_cast<double>(integer_) : real_; }
  const std::string& AsString() const { return text_; }

  const std::vector<JsonNode>& Items() const { return items_; }
  void Append(JsonNode item) { items_.push_back(std::move(item)); }
  void Reserve(std::size_t count) { items_.reserve(count); }

  const std::vector<Member>& Members() const { return members_; }
  void AddMember(std::string name, JsonNode value) { members_.emplace_back(std::move(name), std::move(value)); }
  // The first member with this name, or nullptr.
  const JsonNode* Find(std::string_view name) const;

 private:
  Kind kind_ = Kind::Null;
  bool bool_ = false;
  int64_t integer_ = 0;
  double real_ = 0.0;
  std::string text_;
  std::vector<JsonNode> items_;
  std::vector<Member> members_;
};

}  // namespace engine
