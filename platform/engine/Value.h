// A small JSON value tree used by content documents and field codecs. It keeps object members
// in document order and is cheap to include, so component headers never pull in a JSON library.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Value {
 public:
  enum class Type { Null, Bool, Number, String, Array, Object };
  using Member = std::pair<std::string, Value>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : type_(Type::Bool), bool_(b) {}
  Value(int v) : type_(Type::Number), number_(v), isInteger_(true) {}
  Value(int64_t v) : type_(Type::Number), number_(static_cast<double>(v)), isInteger_(true) {}
  Value(unsigned v) : type_(Type::Number), number_(v), isInteger_(true) {}
  Value(float v) : type_(Type::Number), number_(v) {}
  Value(double v) : type_(Type::Number), number_(v) {}
  Value(const char* s) : type_(Type::String), string_(s) {}
  Value(std::string s) : type_(Type::String), string_(std::move(s)) {}

  static Value MakeArray() { Value v; v.type_ = Type::Array; return v; }
  static Value MakeObject() { Value v; v.type_ = Type::Object; return v; }

  Type GetType() const { return type_; }
  bool IsNull() const { return type_ == Type::Null; }
  bool IsBool() const { return type_ == Type::Bool; }
  bool IsNumber() const { return type_ == Type::Number; }
  bool IsInteger() const { return type_ == Type::Number && isInteger_; }
  bool IsString() const { return type_ == Type::String; }
  bool IsArray() const { return type_ == Type::Array; }
  bool IsObject() const { return type_ == Type::Object; }

  bool AsBool() const { return bool_; }
  double AsNumber() const { return number_; }
  const std::string& AsString() const { return string_; }

  // Arrays.
  const std::vector<Value>& Items() const { return items_; }
  std::vector<Value>& Items() { return items_; }
  void Push(Value v) { items_.push_back(std::move(v)); }
  size_t Size() const { return type_ == Type::Array ? items_.size() : members_.size(); }
  const Value& operator[](size_t i) const { return items_[i]; }

  // Objects (members in insertion order; lookups are linear, documents are small per object).
  const std::vector<Member>& Members() const { return members_; }
  const Value* Find(const std::string& key) const;
  bool Has(const std::string& key) const { return Find(key) != nullptr; }
  void Set(const std::string& key, Value v);

  static const char* TypeName(Type t);

 private:
  Type type_ = Type::Null;
  bool bool_ = false;
  double number_ = 0;
  bool isInteger_ = false;
  std::string string_;
  std::vector<Value> items_;
  std::vector<Member> members_;
};

// Parses JSON text; on failure returns false and sets `error` to a short reason.
bool ParseJson(const std::string& text, Value& out, std::string* error = nullptr);
std::string DumpJson(const Value& v, int indent = -1);

}  // namespace engine
