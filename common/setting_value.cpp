/*
 * Encodes and decodes settings values with a key from 1 to 8. EncodeSettingValue writes the
 * prefix, the key digit, an underscore, one shifted byte per character and the suffix.
 * DecodeSettingValue reads the digit back and reverses the shift. The keyless overload tests every
 * key with SurvivesWith and draws one at random from those that round-trip.
 */
#include "common/setting_value.h"

#include <random>
#include <vector>

namespace {

const char kPrefix[] = "\xA3_\xA7_";
const std::size_t kPrefixLength = 4;
const char kSuffix[] = "_\xA3";

char EncodeChar(unsigned char c, int key) {
  // Example with key 3: '5' (53) becomes 28 and 'A' (65) becomes 141. DecodeChar tells them apart
  // because only shifted digits land below 37.
  const int shift = (c >= '0' && c <= '9') ? -22 - key : 79 - key;
  return static_cast<char>((c + shift) & 0xFF);
}

char DecodeChar(unsigned char e, int key) {
  const int shift = e < 37 ? 22 + key : -79 + key;
  return static_cast<char>((e + shift) & 0xFF);
}

bool SurvivesWith(const std::string& text, int key) {
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Byte 200 under key 1 encodes to 22 (278 modulo 256), which decodes as a digit to 45, so key
    // 1 is rejected for that text.
    if (DecodeChar(static_cast<unsigned char>(EncodeChar(u, key)), key) != c) return false;
  }
  return true;
}

int RandomIndex(int count) {
  // The generator is seeded once per process. count must be at least 1, which both callers ensure:
  // they pass 8 or a non-empty key list.
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, count - 1)(generator);
}

}  // namespace

std::string EncodeSettingValue(const std::string& text) {
  std::vector<int> keys;
  for (int k = 1; k <= 8; ++k)
    if (SurvivesWith(text, k)) keys.push_back(k);
  // A text that no key carries intact still gets an encoding, with any key.
  if (keys.empty()) return EncodeSettingValue(text, 1 + RandomIndex(8));
  return EncodeSettingValue(text, keys[static_cast<std::size_t>(RandomIndex(static_cast<int>(keys.size())))]);
}

std::string EncodeSettingValue(const std::string& text, int key) {
  if (key < 1) key = 1;
  if (key > 8) key = 8;
  std::string out(kPrefix);
  out += static_cast<char>('0' + key);
  out += '_';
  for (char c : text) out += EncodeChar(static_cast<unsigned char>(c), key);
  out += kSuffix;
  return out;
}

std::string DecodeSettingValue(const std::string& encoded) {
  if (encoded.compare(0, kPrefixLength, kPrefix) != 0 || encoded.size() < kPrefixLength + 1) return std::string();
  const char digit = encoded[kPrefixLength];
  if (digit < '0' || digit > '9') return std::string();
  const int key = digit - '0';
  // From the seventh character on, without the two suffix bytes.
  std::string body = encoded.size() > 6 ? encoded.substr(6) : std::string();
  body.resize(body.size() >= 2 ? body.size() - 2 : 0);
  std::string out;
  out.reserve(body.size());
  for (char e : body) out += DecodeChar(static_cast<unsigned char>(e), key);
  return out;
}
