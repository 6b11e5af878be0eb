/*
 * Parses INI text from a file, a byte string or a list of lines, passing each line with its number
 * to AddLine. AddLine fills sections with their keys in file order, plus indexes from folded names
 * to first positions. Lookups trim and fold the asked name the same way, so they find the first
 * match. inSection_ tells AddLine whether a header has been seen yet. UTF-8 text marked by a
 * byte-order mark is turned into Windows-1252 before parsing.
 */
#include "common/ini_text.h"

#include <cstdint>
#include <cstring>

#include "platform/files.h"

namespace {

// Besides spaces and tabs, the 0x1A byte also counts as a blank.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\x1A'; }

std::string Trim(const std::string& s) {
  std::size_t begin = 0, end = s.size();
  while (begin < end && IsBlank(s[begin])) ++begin;
  while (end > begin && IsBlank(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

// Only ASCII letters are folded. Bytes above 0x7F stay as they are, so accented names must match
// exactly.
std::string Fold(const std::string& s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// For example, 'abc' and "abc" both give abc. "abc' stays as written, and so does a lone quote,
// because it is shorter than two characters.
std::string Unquote(const std::string& v) {
  if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) return v.substr(1, v.size() - 2);
  return v;
}

// Unicode code points of the Windows-1252 bytes 0x80-0x9F.
const std::uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A code point outside Latin-1 and the table becomes '?'.
char ToCp1252(std::uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kCp1252High[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// The lead byte gives the number of continuation bytes. For example, C3 A9 gives extra 1 and cp =
// (0x03 << 6) | 0x29 = 0xE9, which is written as byte 0xE9. A bad or cut-off sequence gives '?'
// and moves on by only one byte, so its other bytes are read again as new characters.
std::string Utf8ToCp1252(const std::string& in) {
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size();) {
    const unsigned char b = static_cast<unsigned char>(in[i]);
    const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= in.size()) {
      out += '?';
      ++i;
      continue;
    }
    std::uint32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char c = static_cast<unsigned char>(in[i + static_cast<std::size_t>(k)]);
      if ((c & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!valid) {
      out += '?';
      ++i;
      continue;
    }
    out += ToCp1252(cp);
    i += 1 + static_cast<std::size_t>(extra);
  }
  return out;
}

}  // namespace

const IniText::Key* IniText::Section::Find(const std::string& key) const {
  const auto it = index_.find(Fold(Trim(key)));
  return it == index_.end() ? nullptr : &keys[it->second];
}

void IniText::AddLine(const std::string& raw, int number) {
  const std::string line = Trim(raw);
  if (line.empty() || line[0] == ';') return;
  // A "[" line without any "]" is not a header; it falls through to the key test.
  if (line[0] == '[') {
    const std::size_t close = line.rfind(']');
    if (close != std::string::npos) {
      Section section;
      section.name = Trim(line.substr(1, close - 1));
      section.line = number;
      index_.emplace(Fold(section.name), sections_.size());  // a duplicate keeps the first
      sections_.push_back(std::move(section));
      inSection_ = true;
      return;
    }
  }
  const std::size_t eq = line.find('=');
  // Keys before the first header are dropped.
  if (!inSection_ || eq == std::string::npos) return;
  Section& section = sections_.back();
  // Trimming comes before unquoting, so a = ' x ' gives the value " x " with its inner spaces
  // kept.
  Key key{Trim(line.substr(0, eq)), Unquote(Trim(line.substr(eq + 1))), number};
  // emplace leaves an earlier key of the same name in the index, while the vector keeps every
  // duplicate.
  section.index_.emplace(Fold(key.name), section.keys.size());
  section.keys.push_back(std::move(key));
}

IniText IniText::FromLines(const std::vector<std::string>& lines) {
  IniText ini;
  int number = 0;
  for (const std::string& line : lines) ini.AddLine(line, ++number);
  return ini;
}

IniText IniText::FromBytes(const std::string& bytes) {
  // The text is cut at the first NUL byte, as Load stops there too.
  std::string text = bytes.substr(0, std::strlen(bytes.c_str()));
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text = Utf8ToCp1252(text.substr(3));
  IniText ini;
  std::size_t pos = 0;
  int number = 0;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    ini.AddLine(text.substr(pos, end - pos), ++number);
    pos = end + 1;
    if (end < text.size() && text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;  // CR LF ends one line
  }
  return ini;
}

bool IniText::Load(const std::string& path) {
  std::vector<std::string> lines;
  *this = IniText();
  if (!plat::ReadTextLines(path, lines)) return false;
  // Only the first line can carry the byte-order mark. Once it is found, every line is converted.
  const bool utf8 = !lines.empty() && lines[0].compare(0, 3, "\xEF\xBB\xBF") == 0;
  if (utf8) lines[0].erase(0, 3);
  int number = 0;
  for (std::string& line : lines) {
    const std::size_t nul = line.find('\0');
    if (nul != std::string::npos) line.resize(nul);
    AddLine(utf8 ? Utf8ToCp1252(line) : line, ++number);
    if (nul != std::string::npos) break;  // reading stops at a NUL byte
  }
  return true;
}

const IniText::Section* IniText::FindSection(const std::string& name) const {
  const auto it = index_.find(Fold(Trim(name)));
  return it == index_.end() ? nullptr : &sections_[it->second];
}

bool IniText::HasKey(const std::string& section, const std::string& key) const {
  const Section* s = FindSection(section);
  return s && s->Find(key);
}

std::string IniText::Read(const std::string& section, const std::string& key, const std::string& defaultValue) const {
  const Section* s = FindSection(section);
  const Key* k = s ? s->Find(key) : nullptr;
  return k ? k->value : defaultValue;
}
