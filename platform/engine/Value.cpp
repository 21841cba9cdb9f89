/*
 * Implements the Value tree and its conversion to and from JSON text. ParseJson first tries
 * DirectReader, which fills the tree in a single pass over the text and gives up on whatever it
 * cannot take. In that case the JSON library parses the same text from the start, and FromJson
 * copies its result. Writing goes the other way, through ToJson and the library's dump. Both paths
 * build objects with Value::Set, so member order and repeated names come out alike.
 */
#include "platform/engine/Value.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/engine/JsonText.h"

namespace engine {

// A linear search, since members are kept in document order. The pointer refers into the member
// list, so adding a member may invalidate it.
const Value* Value::Find(const std::string& key) const {
  for (const auto& m : members_)
    if (m.first == key) return &m.second;
  return nullptr;
}

void Value::Set(const std::string& key, Value v) {
  // Setting a member on any other kind of value discards its content and turns it into an object.
  if (type_ != Type::Object) {
    *this = MakeObject();
  }
  for (auto& m : members_) {
    if (m.first == key) {
      // Replacing in place keeps the member's position; only new names go to the end.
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
    // Signed and unsigned integers are separate library types, but both become int64 here, which
    // keeps them apart from reals.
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
      // Integers go out through the library's integer type, because it would print a double such
      // as 3 as "3.0".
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
      // The ordered JSON type keeps insertion order, so members are written in the order they are
      // held.
      for (const auto& m : v.Members()) o[m.first] = ToJson(m.second);
      return o;
    }
  }
  return nullptr;
}
}  // namespace

namespace {

// Reads JSON text straight into the tree, without the library's own tree in between (scene and
// template documents run to megabytes). It only answers for text it reads exactly as the library
// does: the same numbers, the same strings, a member named twice keeping its last value in its
// first place. Anything else (malformed text, a byte-order mark, an integer too long to be sure
// of its conversion, very deep nesting) makes it give up, and the library reads the text and
// words the error.
class DirectReader {
 public:
  // Keeps only pointers into the text, which must outlive the reader.
  explicit DirectReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool Read(Value& out) {
    SkipSpace();
    if (!ReadAny(out, 0)) return false;
    SkipSpace();
    // Only white space may follow the value, so "1 2" is refused even though its start is valid.
    return p_ == end_;
  }

 private:
  // Bounds the recursion, and with it the stack used. Containers at depths 0 to 255 are read; one
  // nested deeper hands the text to the library.
  static constexpr int kMaxDepth = 256;
  // Up to 18 digits an integer is exact in int64 whichever way the library stores it.
  static constexpr std::ptrdiff_t kSafeDigits = 18;

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  void SkipSpace() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool Literal(std::string_view word) {
    // The length is checked first so that the comparison cannot run past the end of the text. A
    // longer word such as "truex" passes here, and the caller then stops at the x.
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  // Expects white space to be skipped already and picks the reader by the first character. On
  // false, both the position and `out` may be half advanced, so the whole attempt has to be
  // dropped.
  bool ReadAny(Value& out, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{':
        return ReadObject(out, depth);
      case '[':
        return ReadArray(out, depth);
      case '"': {
        std::string text;
        if (!ReadString(text)) return false;
        out = Value(std::move(text));
        return true;
      }
      case 't':
        if (!Literal("true")) return false;
        out = Value(true);
        return true;
      case 'f':
        if (!Literal("false")) return false;
        out = Value(false);
        return true;
      case 'n':
        if (!Literal("null")) return false;
        out = Value();
        return true;
      default:
        // Any other character lands here too, and ReadNumber refuses it unless it is a digit or a
        // minus sign.
        return ReadNumber(out);
    }
  }

  bool ReadArray(Value& out, int depth) {
    if (depth >= kMaxDepth) return false;
    ++p_;
    out = Value::MakeArray();
    SkipSpace();
    if (p_ < end_ && *p_ == ']') {
      ++p_;
      return true;
    }
    while (true) {
      SkipSpace();
      // The element is read in its final place, which saves a move. The reference stays valid
      // because nothing else is added to this array until the nested call returns.
      out.Items().emplace_back();
      if (!ReadAny(out.Items().back(), depth + 1)) return false;
      SkipSpace();
      if (p_ == end_) return false;
      const char c = *p_++;
      if (c == ']') return true;
      // After a comma the loop demands another element, so the trailing comma in "[1,]" fails when
      // ReadAny meets the bracket.
      if (c != ',') return false;
    }
  }

  bool ReadObject(Value& out, int depth) {
    if (depth >= kMaxDepth) return false;
    ++p_;
    out = Value::MakeObject();
    SkipSpace();
    if (p_ < end_ && *p_ == '}') {
      ++p_;
      return true;
    }
    std::string key;
    while (true) {
      SkipSpace();
      if (p_ == end_ || *p_ != '"') return false;
      // ReadString appends, so the key must be emptied; reusing one string also saves allocations.
      key.clear();
      if (!ReadString(key)) return false;
      SkipSpace();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      SkipSpace();
      Value member;
      if (!ReadAny(member, depth + 1)) return false;
      out.Set(key, std::move(member));  // a repeated name: last value, first place
      SkipSpace();
      if (p_ == end_) return false;
      const char c = *p_++;
      if (c == '}') return true;
      if (c != ',') return false;
    }
  }

  bool ReadHex4(std::uint32_t& out) {
    if (end_ - p_ < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *p_++;
      std::uint32_t digit;
      if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f') digit = static_cast<std::uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
      else return false;
      // Each digit shifts the earlier ones up by four bits: "00e9" runs 0, 0, 14, 233.
      out = out * 16 + digit;
    }
    return true;
  }

  // Spreads the code point over one to four bytes, with six bits in each byte after the first.
  // 0xE9 takes two: 0xC0 | 3 gives C3 and 0x80 | 0x29 gives A9. Surrogates must be joined
  // beforehand, as they are not checked here.
  static void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  bool ReadString(std::string& out) {
    ++p_;  // the opening quote
    while (true) {
      // A run of plain bytes ends only at a quote, a backslash or a control byte, none of which
      // can sit inside a UTF-8 sequence, so each run can be checked on its own.
      const char* run = p_;
      bool wide = false;
      while (p_ < end_) {
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '"' || c == '\\' || c < 0x20) break;
        wide = wide || c >= 0x80;
        ++p_;
      }
      // Plain ASCII runs skip the UTF-8 check, which keeps the common case fast.
      if (wide && !IsUtf8(std::string_view(run, static_cast<std::size_t>(p_ - run)))) return false;
      out.append(run, p_);
      // The text ended before a closing quote.
      if (p_ == end_) return false;
      const char c = *p_++;
      if (c == '"') return true;
      if (c != '\\' || p_ == end_) return false;  // a raw control byte, or text ending in a backslash
      switch (*p_++) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          std::uint32_t cp;
          if (!ReadHex4(cp)) return false;
          if (cp >= 0xDC00 && cp <= 0xDFFF) return false;  // a low surrogate alone
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            std::uint32_t low;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!ReadHex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            // Each half carries ten bits above 0x10000. D83D and DE00 give 0x10000 + 0xF400 +
            // 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          AppendUtf8(out, cp);
          break;
        }
        default:
          return false;
      }
    }
  }

  // Checks the JSON grammar by hand before converting, since from_chars alone would accept forms
  // JSON forbids, such as "1." or "007". The caller guarantees at least one character.
  bool ReadNumber(Value& out) {
    const char* start = p_;
    if (*p_ == '-') ++p_;
    if (p_ == end_) return false;
    if (*p_ == '0') {
      // Nothing may follow a leading zero but a fraction or exponent. In "012" the number ends
      // after the 0, and the caller then fails on the 1.
      ++p_;
    } else if (*p_ >= '1' && *p_ <= '9') {
      while (p_ < end_ && IsDigit(*p_)) ++p_;
    } else {
      return false;
    }
    const char* integerEnd = p_;
    bool real = false;
    if (p_ < end_ && *p_ == '.') {
      ++p_;
      if (p_ == end_ || !IsDigit(*p_)) return false;
      while (p_ < end_ && IsDigit(*p_)) ++p_;
      real = true;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !IsDigit(*p_)) return false;
      while (p_ < end_ && IsDigit(*p_)) ++p_;
      // An exponent alone makes the value real, so 1e5 is stored as a double although it is whole.
      real = true;
    }
    if (!real) {
      // The sign is not a digit: "-123" counts as three. Eighteen nines still fit in int64, while
      // some numbers of nineteen digits do not.
      if (integerEnd - start - (*start == '-' ? 1 : 0) > kSafeDigits) return false;
      std::int64_t value = 0;
      const auto parsed = std::from_chars(start, integerEnd, value);
      if (parsed.ec != std::errc() || parsed.ptr != integerEnd) return false;
      out = Value(value);
      return true;
    }
    // Correctly rounded, as the C library's strtod the JSON library uses; out of range gives up.
    double value = 0;
    const auto parsed = std::from_chars(start, p_, value);
    // Values too large or too small for a double, such as 1e999, are reported as out of range and
    // left to the library.
    if (parsed.ec != std::errc() || parsed.ptr != p_) return false;
    out = Value(value);
    return true;
  }

  const char* p_;
  const char* end_;
};

}  // namespace

// Returns false on malformed text and leaves `out` unchanged. `error` may be null, and is written
// only on failure.
bool ParseJson(const std::string& text, Value& out, std::string* error) {
  {
    // Read into a separate value so that an abandoned attempt does not reach `out`. The inner
    // scope frees the partial tree before the library builds its own.
    Value direct;
    if (DirectReader(text).Read(direct)) {
      out = std::move(direct);
      return true;
    }
  }
  // With exceptions off, a failed parse yields a discarded value, so callers that pass no `error`
  // pay nothing for a message.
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

// A negative indent gives one compact line; zero or more puts members on separate lines. The
// library throws if a string is not valid UTF-8.
std::string DumpJson(const Value& v, int indent) { return ToJson(v).dump(indent); }

}  // namespace engine
