// Text helpers offered to screens: shortening, comma lists, title case, Base64, MD5 digests,
// date parsing and word splitting. Text is UTF-8.
#pragma once

#include <string>
#include <vector>

#include "platform/prefs/DateTime.h"

class StringExtensions {
 public:
  // Text longer than `length` characters becomes its first `length` characters plus "...".
  static std::string TruncateString(const std::string& text, int length);
  // The pieces between commas, trimmed, without empty ones and without repeats, in order.
  static std::vector<std::string> ToList(const std::string& text);
  // Every word capitalised and the rest lower case ("hELLO wORLD" -> "Hello World"); letters
  // outside ASCII are left as they are.
  static std::string FirstCharToUpper(const std::string& text);
  static std::string Base64Encode(const std::string& text);
  // Text that is not Base64 gives "" and one log line.
  static std::string Base64Decode(const std::string& encoded);
  // MD5 of the text's bytes as 32 lowercase hexadecimal digits.
  static std::string MD5Hash(const std::string& text);
  static std::string ComputeHash(const std::string& text) { return MD5Hash(text); }
  // "yyyy-MM-dd HH:mm:ss" or "dd-MM-yyyy"; `fallback` for empty or unreadable text.
  static engine::DateTime ConvertToDateTime(const std::string& text, const engine::DateTime& fallback);
  // Splits at runs of characters other than letters, digits and '_', lower-cases each word and
  // returns it Base64-encoded.
  static std::vector<std::string> SplitWords(const std::string& text);
};
