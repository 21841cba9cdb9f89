/*
 * Stateless text helpers resting on a few byte classifiers and an MD5 routine private to this
 * file. Case changes touch ASCII letters only, and bytes from 0x80 up count as parts of words, so
 * multi-byte characters stay whole. SplitWords encodes its words through Base64Encode, and
 * Base64Decode shortens a rejected input through TruncateString before logging it.
 */
#include "services/StringExtensions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "platform/engine/Log.h"

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so ASCII and lead bytes fail this test and mark
// where a character starts.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
// OR with 0x20 folds 'A' (0x41) onto 'a' (0x61), so one range covers both cases.
bool IsAsciiAlnum(unsigned char c) { return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }
// Bytes of non-ASCII characters count as word characters: letters of other scripts are words too.
bool IsWordByte(unsigned char c) { return IsAsciiAlnum(c) || c == '_' || c >= 0x80; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

std::string Trim(const std::string& s) {
  const char* ws = " \t\r\n\f\v";
  size_t b = s.find_first_not_of(ws);
  // Empty or all-blank text leaves here, before `b` is used in the length below.
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for '=' as well, so the decoder has to deal with padding before it asks for a value.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// RFC 1321.
std::array<uint8_t, 16> Md5(const std::string& text) {
  static constexpr uint32_t K[64] = {
      0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
      0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
      0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
      0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
      0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
      0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
      0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
      0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
  static constexpr int S[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
  std::string msg = text;
  // The length is taken in bits before padding. Then come 0x80, zeros up to 56 modulo 64 and eight
  // length bytes: "abc" becomes 3 + 1 + 52 + 8 = 64 bytes, while a 56-byte text needs a second
  // block.
  uint64_t bits = static_cast<uint64_t>(text.size()) * 8;
  msg += static_cast<char>(0x80);
  while (msg.size() % 64 != 56) msg += '\0';
  for (int i = 0; i < 8; ++i) msg += static_cast<char>((bits >> (8 * i)) & 0xFF);

  uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  for (size_t block = 0; block < msg.size(); block += 64) {
    uint32_t m[16];
    for (int i = 0; i < 16; ++i) {
      m[i] = 0;
      // Words are read low byte first. The cast to uint8_t keeps a byte above 0x7F from
      // sign-extending over the bytes already merged.
      for (int b = 0; b < 4; ++b) m[i] |= static_cast<uint32_t>(static_cast<uint8_t>(msg[block + i * 4 + b])) << (8 * b);
    }
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
    for (int i = 0; i < 64; ++i) {
      uint32_t f;
      int g;
      if (i < 16) {
        f = (b & c) | (~b & d);
        g = i;
      } else if (i < 32) {
        f = (d & b) | (~d & c);
        g = (5 * i + 1) % 16;
      } else if (i < 48) {
        f = b ^ c ^ d;
        g = (3 * i + 5) % 16;
      } else {
        f = c ^ (b | ~d);
        g = (7 * i) % 16;
      }
      // Relies on unsigned wrap-around modulo 2^32; signed arithmetic would overflow here.
      uint32_t sum = a + f + K[i] + m[g];
      a = d;
      d = c;
      c = b;
      // Rotates left. Shifts run from 4 to 23, so neither half shifts by 0 or 32, the latter being
      // undefined.
      b = b + ((sum << S[i]) | (sum >> (32 - S[i])));
    }
    // The state carries into the next block, so blocks must be processed in order.
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
  }
  std::array<uint8_t, 16> out{};
  for (int i = 0; i < 16; ++i) out[i] = static_cast<uint8_t>((h[i / 4] >> (8 * (i % 4))) & 0xFF);
  return out;
}

}  // namespace

std::string StringExtensions::TruncateString(const std::string& text, int length) {
  if (length < 0) length = 0;
  // Count characters, not bytes, so a character is never cut in half.
  size_t chars = 0, cut = text.size();
  // The limit is tested before counting, so a cut needs one character more than `length`. "héllo"
  // with 2 stops at byte 3, after the two bytes of "é", and gives "hé...".
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
    if (chars == static_cast<size_t>(length)) {
      cut = i;
      break;
    }
    ++chars;
  }
  if (cut == text.size()) return text;
  return text.substr(0, cut) + "...";
}

std::vector<std::string> StringExtensions::ToList(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  // `<=` admits an empty piece after a trailing comma, which is then dropped; after the last piece
  // `start` is size + 1 and the loop ends. "a, b,,a" gives "a" and "b".
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string piece = Trim(text.substr(start, end - start));
    if (!piece.empty() && std::find(out.begin(), out.end(), piece) == out.end()) out.push_back(piece);
    start = end + 1;
  }
  return out;
}

std::string StringExtensions::FirstCharToUpper(const std::string& text) {
  std::string out = text;
  bool wordStart = true;
  for (char& c : out) {
    auto u = static_cast<unsigned char>(c);
    // The apostrophe belongs to the word, so "don't" becomes "Don't" and not "Don'T". A leading
    // digit uses up the capital, leaving "3d" as it is, and '_' starts a new word here, unlike in
    // SplitWords.
    if (IsAsciiAlnum(u) || u >= 0x80 || c == '\'') {
      c = wordStart ? Upper(c) : Lower(c);
      wordStart = false;
    } else {
      wordStart = true;
    }
  }
  return out;
}

std::string StringExtensions::Base64Encode(const std::string& text) {
  std::string out;
  out.reserve((text.size() + 2) / 3 * 4);
  for (size_t i = 0; i < text.size(); i += 3) {
    // Bytes past the end stay zero and their digits become '='. "A" (0x41) gives n = 0x410000,
    // digits 16 and 16, hence "QQ==".
    uint32_t n = static_cast<uint8_t>(text[i]) << 16;
    if (i + 1 < text.size()) n |= static_cast<uint8_t>(text[i + 1]) << 8;
    if (i + 2 < text.size()) n |= static_cast<uint8_t>(text[i + 2]);
    out += kBase64[(n >> 18) & 63];
    out += kBase64[(n >> 12) & 63];
    out += i + 1 < text.size() ? kBase64[(n >> 6) & 63] : '=';
    out += i + 2 < text.size() ? kBase64[n & 63] : '=';
  }
  return out;
}

std::string StringExtensions::Base64Decode(const std::string& encoded) {
  auto reject = [&] {
    engine::Log::Warning("StringExtensions: not Base64: \"" + TruncateString(encoded, 40) + "\"");
    return std::string();
  };
  // Empty text passes this check and returns "" without a log line.
  if (encoded.size() % 4 != 0) return reject();
  std::string out;
  for (size_t i = 0; i < encoded.size(); i += 4) {
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      char c = encoded[i + k];
      bool last = i + 4 == encoded.size();
      // Padding is accepted only in the last two places of the final group.
      if (c == '=' && last && k >= 2) {
        v[k] = 0;
        ++pad;
        continue;
      }
      // Once a '=' was seen no digit may follow, so "QQ=A" is rejected.
      if (pad > 0 || (v[k] = Base64Value(c)) < 0) return reject();
    }
    uint32_t n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out += static_cast<char>((n >> 16) & 0xFF);
    // Each '=' drops one output byte: "QQ==" yields only 0x41.
    if (pad < 2) out += static_cast<char>((n >> 8) & 0xFF);
    if (pad < 1) out += static_cast<char>(n & 0xFF);
  }
  return out;
}

std::string StringExtensions::MD5Hash(const std::string& text) {
  std::string hex;
  for (uint8_t b : Md5(text)) {
    char buf[3];
    // The leading zero keeps each byte at two digits and the digest at 32.
    std::snprintf(buf, sizeof buf, "%02x", b);
    hex += buf;
  }
  return hex;
}

engine::DateTime StringExtensions::ConvertToDateTime(const std::string& text, const engine::DateTime& fallback) {
  engine::DateTime out;
  // The day form is tried only when the full form fails; when both fail, `out` is ignored whatever
  // the parsers left in it.
  if (engine::DateTime::Parse(text, out) || engine::DateTime::ParseDayText(text, out)) return out;
  return fallback;
}

std::vector<std::string> StringExtensions::SplitWords(const std::string& text) {
  std::vector<std::string> out;
  std::string word;
  auto flush = [&] {
    // Skipping empty words keeps runs of separators from adding entries. "Hi, Bob" gives "aGk="
    // and "Ym9i".
    if (!word.empty()) out.push_back(Base64Encode(word));
    word.clear();
  };
  for (char c : text) {
    if (IsWordByte(static_cast<unsigned char>(c)))
      word += Lower(c);
    else
      flush();
  }
  // A word that reaches the end of the text has no separator to flush it.
  flush();
  return out;
}
