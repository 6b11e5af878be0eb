/*
 * Implements the shared text helpers over std::string with 1-based positions, plus tolerant number
 * parsing. FieldAt and NonEmptyFieldAt share the FieldOf walk. The four number functions go
 * through ParseInteger or ParseNumber, which trim the text, check its exact grammar by hand and
 * only then pass the digits to std::from_chars, so no result depends on the locale. ReplaceText
 * keeps a masked search copy beside its result, so skipped or replaced text is never matched
 * again.
 */
#include "common/text_utils.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Field walk shared by FieldAt and NonEmptyFieldAt.
std::string FieldOf(const std::string& text, int index, const std::string& separator, bool skipEmpty) {
  if (index <= 0) return std::string();
  const std::string sep = separator.empty() ? std::string(",") : separator;
  int count = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(sep, start);
    const std::size_t stop = end == std::string::npos ? text.size() : end;
    // With skipEmpty set, a field of zero length is passed over without being counted. Example
    // with text "a,,b" and separator ",": FieldAt index 3 and NonEmptyFieldAt index 2 both give
    // "b".
    if (!(skipEmpty && stop == start)) {
      if (++count == index) return text.substr(start, stop - start);
    }
    if (end == std::string::npos) return std::string();
    start = end + sep.size();
  }
}

// Digits with an optional sign and nothing else.
bool IsSignedDigits(const std::string& s) {
  std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  // An empty text or a lone sign is not a number.
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (!IsDigit(s[i])) return false;
  return true;
}

bool ParseInteger(const std::string& text, int& value) {
  const std::string s = TrimText(text);
  if (!IsSignedDigits(s)) return false;
  // from_chars rejects a leading '+', so parsing starts after it; a '-' is left for from_chars to
  // read.
  const char* first = s.data() + (s[0] == '+' ? 1 : 0);
  long long v = 0;
  // The value is parsed into long long so that values just beyond int can be caught by the range
  // test below. A text too long even for long long fails through r.ec.
  const auto r = std::from_chars(first, s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  if (v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

// [sign] (digits [. digits] | . digits) [(e|E) [sign] digits], "." whatever the locale says.
bool ParseNumber(const std::string& text, double& value) {
  const std::string s = TrimText(text);
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t mantissa = i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  // Digits on either side of the point count together, so "5." and ".5" pass but "." and "-" do
  // not.
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != s.size()) return false;
  // The sign is handled here: from_chars takes no leading "+".
  const bool negative = s[0] == '-';
  double v = 0.0;
  // Parsing starts after the sign, at mantissa, and sees only text that has already matched the
  // grammar.
  const auto r = std::from_chars(s.data() + mantissa, s.data() + s.size(), v, std::chars_format::general);
  // Beyond the range of a double (either way) counts as not a number.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
  value = negative ? -v : v;
  return true;
}

}  // namespace

int TextPos(const std::string& find, const std::string& text) {
  if (find.empty()) return 0;
  const std::size_t p = text.find(find);
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

std::string PadOrCut(const std::string& text, int width, char fill) {
  const std::size_t w = width < 0 ? 0 : static_cast<std::size_t>(width);
  if (text.size() >= w) return text.substr(0, w);
  return text + std::string(w - text.size(), fill);
}

std::string RepeatText(const std::string& text, int count) {
  std::string out;
  if (count <= 0) return out;
  out.reserve(text.size() * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

std::string Spaces(int count) { return std::string(static_cast<unsigned>(count) & 0xFFu, ' '); }

std::string ReplaceAt(const std::string& text, int position, int length, const std::string& insertion) {
  std::string out = text;
  // erase cuts the count down to the characters left, so an over-long length deletes to the end.
  // Example: ("abcdef", 3, 2, "XY") erases "cd" and gives "abXYef".
  if (position >= 1 && static_cast<std::size_t>(position) <= out.size() && length > 0)
    out.erase(static_cast<std::size_t>(position) - 1, static_cast<std::size_t>(length));
  std::size_t at = position < 1 ? 0 : static_cast<std::size_t>(position) - 1;
  if (at > out.size()) at = out.size();
  out.insert(at, insertion);
  return out;
}

std::string TrimText(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlankOrControl(text[b])) ++b;
  while (e > b && IsBlankOrControl(text[e - 1])) --e;
  return text.substr(b, e - b);
}

std::string UpperText(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string ReplaceText(const std::string& text, const std::string& find, const std::string& replacement,
                        int mostReplacements, int firstOccurrence, bool caseSensitive) {
  std::string result = text;
  if (find.empty()) return result;
  const std::string key = caseSensitive ? find : UpperText(find);
  // The search copy runs beside the result, position for position. Skipped and replaced stretches
  // are masked in it ("_") and never match again. The mask is kept as flags rather than trusted
  // to the "_" characters, so a text to find that itself holds "_" cannot match masked text either.
  std::string search = caseSensitive ? text : UpperText(text);
  std::vector<bool> masked(search.size(), false);

  // The search steps one character at a time, so an overlapping candidate is still tried when an
  // earlier one touches masked text.
  auto findUnmasked = [&]() -> std::size_t {
    for (std::size_t p = search.find(key); p != std::string::npos; p = search.find(key, p + 1)) {
      const auto first = masked.begin() + static_cast<std::ptrdiff_t>(p);
      if (std::find(first, first + static_cast<std::ptrdiff_t>(key.size()), true) ==
          first + static_cast<std::ptrdiff_t>(key.size()))
        return p;
    }
    return std::string::npos;
  };
  // Replaces the key's span with newLength masked positions. This keeps search and masked exactly
  // as long as result, so all three share positions.
  auto mask = [&](std::size_t p, std::size_t newLength) {
    search.replace(p, key.size(), newLength, '_');
    const auto first = masked.begin() + static_cast<std::ptrdiff_t>(p);
    masked.erase(first, first + static_cast<std::ptrdiff_t>(key.size()));
    masked.insert(masked.begin() + static_cast<std::ptrdiff_t>(p), newLength, true);
  };

  // Skipped matches are masked with the key's own length, so result is unchanged. Example:
  // ("aXaXa", "a", "b", 2, 2, true) skips the 'a' at 0 and replaces the ones at 2 and 4, giving
  // "aXbXb".
  for (int i = 1; i < firstOccurrence; ++i) {
    const std::size_t p = findUnmasked();
    if (p == std::string::npos) return result;
    mask(p, key.size());
  }
  // A mostReplacements of 0 or less replaces nothing.
  for (int n = 0; n < mostReplacements; ++n) {
    const std::size_t p = findUnmasked();
    if (p == std::string::npos) break;
    result.replace(p, key.size(), replacement);
    mask(p, replacement.size());
  }
  return result;
}

std::string FieldAt(const std::string& text, int index, const std::string& separator) {
  return FieldOf(text, index, separator, false);
}

std::string NonEmptyFieldAt(const std::string& text, int index, const std::string& separator) {
  return FieldOf(text, index, separator, true);
}

int CountChar(const std::string& text, const std::string& character) {
  if (character.size() != 1) return 0;
  return static_cast<int>(std::count(text.begin(), text.end(), character[0]));
}

int PosAfterSeparator(const std::string& text, int n, const std::string& separator) {
  std::size_t current = 0;  // 0-based position of the current character
  if (n <= 0) return 1;
  if (separator.empty()) return 0;
  for (int i = 0; i < n; ++i) {
    const std::size_t p = text.find(separator, current);
    if (p == std::string::npos) return 0;
    // The next search begins after the whole separator, so separators never overlap: "aaa" with
    // separator "aa" holds one, not two.
    current = p + separator.size();
  }
  return static_cast<int>(current) + 1;
}

std::string StripTrailingBackslash(const std::string& path) {
  std::string out = TrimText(path);
  // Only one backslash is removed: a path ending in two backslashes keeps one.
  if (!out.empty() && out.back() == '\\') out.pop_back();
  return out;
}

// There is no trimming here, unlike in the number tests, so a leading blank gives false.
bool StartsWithDigit(const std::string& text) { return !text.empty() && IsDigit(text[0]); }

bool IsInteger(const std::string& text) {
  int v = 0;
  return ParseInteger(text, v);
}

bool IsNumber(const std::string& text) {
  double v = 0.0;
  return ParseNumber(text, v);
}

int IntegerOrZero(const std::string& text) {
  int v = 0;
  return ParseInteger(text, v) ? v : 0;
}

double NumberOrZero(const std::string& text) {
  double v = 0.0;
  return ParseNumber(text, v) ? v : 0.0;
}
