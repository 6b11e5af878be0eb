/*
 * Parses profile text into a list of sections, each holding its lines in file order, answers reads
 * and applies writes on that list, and turns it back into bytes. Parse always creates a nameless
 * head section at index 0 for lines before the first header, and the other methods rely on it:
 * SectionNames skips it and DeleteSection empties it rather than removing it. A UTF-8 file is
 * converted to Windows-1252 on parse and flagged, so lookups work on single bytes and Serialize
 * converts back. FindSection and FindLine trim the wanted name and compare it with ASCII case
 * folding.
 */
#include "platform/sim/ini_file.h"

#include <cstdint>
#include <cstring>

namespace sim {
namespace {

// Unicode code points of the Windows-1252 bytes 0x80-0x9F; the five unassigned bytes map to the
// control characters of the same number, as the system's conversion does.
const std::uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes below 0x80 and 0xA0–0xFF are the same number in both sets; the rest is a linear search of
// the 32-entry table, and anything not found becomes '?'.
char CodePointToCp1252(std::uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kCp1252High[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// Only 0x80–0x9F need the table; every other byte is its own code point.
std::uint32_t Cp1252ToCodePoint(unsigned char b) {
  return (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : b;
}

// Trims from both ends using the profile notion of blank, not just spaces; an all-blank string
// gives an empty one.
std::string TrimBlanks(const std::string& s) {
  std::size_t begin = 0, end = s.size();
  while (begin < end && IsProfileBlank(s[begin])) ++begin;
  while (end > begin && IsProfileBlank(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

// Only the space character is removed, so a trailing tab survives.
std::string TrimTrailingSpaces(const std::string& s) {
  std::size_t end = s.size();
  while (end > 0 && s[end - 1] == ' ') --end;
  return s.substr(0, end);
}

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Length is checked first, so names differing only in size never match; folding touches ASCII
// letters only, so accented bytes must match exactly.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string Utf8ToCp1252(const std::string& in) {
  std::string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const unsigned char b = static_cast<unsigned char>(in[i]);
    // The lead byte fixes how many continuation bytes follow and supplies the top bits of the code
    // point; bytes 0x80–0xC1 and 0xF5–0xFF cannot start a sequence and become '?'.
    int extra = 0;
    std::uint32_t cp = 0;
    if (b < 0x80) {
      cp = b;
    } else if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
      cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2;
      cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3;
      cp = b & 0x07;
    } else {
      out += '?';
      ++i;
      continue;
    }
    // The whole sequence must fit in the input. On any bad byte only the lead is consumed, so the
    // following byte is tried again as a lead.
    bool valid = i + static_cast<std::size_t>(extra) < in.size();
    for (int k = 1; valid && k <= extra; ++k) {
      const unsigned char c = static_cast<unsigned char>(in[i + k]);
      if ((c & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    // Rejects three-byte forms of values below 0x800, which fit in fewer bytes, and the surrogate
    // range.
    if (valid && extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
    // Rejects overlong four-byte forms and values past 0x10FFFF; valid ones above 0xFFFF still
    // become '?' in CodePointToCp1252.
    if (valid && extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) valid = false;
    if (!valid) {
      out += '?';
      ++i;
      continue;
    }
    out += CodePointToCp1252(cp);
    i += 1 + extra;
  }
  return out;
}

std::string Cp1252ToUtf8(const std::string& in) {
  std::string out;
  // Reserves room for growth, since each byte from 0x80 up expands to two or three bytes.
  out.reserve(in.size() + in.size() / 2);
  for (char ch : in) {
    const std::uint32_t cp = Cp1252ToCodePoint(static_cast<unsigned char>(ch));
    // Every code point the conversion yields is below 0x10000, so three bytes suffice; byte 0xE9
    // comes out as C3 A9.
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

const char kUtf8Mark[] = "\xEF\xBB\xBF";

bool IsProfileBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\x1A'; }

IniFile IniFile::Parse(const std::string& bytes) {
  IniFile ini;
  std::string text = bytes.substr(0, std::strlen(bytes.c_str()));  // reading stops at a NUL byte
  // A text shorter than the mark simply compares unequal, so a file under three bytes is read as
  // plain.
  if (text.compare(0, 3, kUtf8Mark) == 0) {
    ini.utf8_ = true;
    text = Utf8ToCp1252(text.substr(3));
  }
  ini.sections_.push_back(Section());
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = TrimBlanks(text.substr(pos, end - pos));
    // CR LF is consumed as one break, a lone CR or LF as one; when end equals the size, pos passes
    // it and the loop stops.
    pos = (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ? end + 2 : end + 1;
    if (line.empty()) continue;
    if (line[0] == '[') {
      // The name runs to the last ']': "[ Main ] x" gives close 7, then " Main ", trimmed to
      // "Main".
      const std::size_t close = line.rfind(']');
      if (close != std::string::npos) {
        Section section;
        section.name = TrimBlanks(line.substr(1, close - 1));
        ini.sections_.push_back(section);
        continue;
      }
    }
    Line entry;
    // Splits at the first '=', so "a=b=c" is key "a" with value "b=c".
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) {
      entry.name = line;
    } else {
      entry.name = TrimBlanks(line.substr(0, eq));
      entry.hasValue = true;
      entry.value = TrimBlanks(line.substr(eq + 1));
    }
    // back() is the section opened last, or the head if none was.
    ini.sections_.back().lines.push_back(entry);
  }
  return ini;
}

std::string IniFile::Serialize() const {
  std::string out;
  for (const Section& section : sections_) {
    // Any section with an empty name, the head included, is written without a header line; blank
    // lines dropped by Parse do not come back.
    if (!section.name.empty()) out += "[" + section.name + "]\r\n";
    for (const Line& line : section.lines) {
      out += line.name;
      if (line.hasValue) out += "=" + line.value;
      out += "\r\n";
    }
  }
  return utf8_ ? kUtf8Mark + Cp1252ToUtf8(out) : out;
}

// Returns the first match only, so later duplicates cannot be reached by name; an empty name finds
// the head.
IniFile::Section* IniFile::FindSection(const std::string& name) {
  const std::string wanted = TrimBlanks(name);
  for (Section& section : sections_) {
    if (SameName(section.name, wanted)) return &section;
  }
  return nullptr;
}

// Reuses the non-const search so the loop exists once; the result is handed back as const.
const IniFile::Section* IniFile::FindSection(const std::string& name) const {
  return const_cast<IniFile*>(this)->FindSection(name);
}

const IniFile::Line* IniFile::FindLine(const Section& section, const std::string& key) {
  const std::string wanted = TrimBlanks(key);
  for (const Line& line : section.lines) {
    if (SameName(line.name, wanted)) return &line;
  }
  return nullptr;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  const Section* s = FindSection(section);
  const Line* line = s ? FindLine(*s, key) : nullptr;
  if (!line || !line->hasValue) return TrimTrailingSpaces(defaultValue);
  const std::string& v = line->value;
  // One matching pair is removed: "\"abc\"" gives abc, while a lone quote or "'abc\"" is returned
  // as is.
  if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) return v.substr(1, v.size() - 2);
  return v;
}

std::vector<std::string> IniFile::SectionLines(const std::string& section) const {
  std::vector<std::string> out;
  const Section* s = FindSection(section);
  if (!s) return out;
  for (const Line& line : s->lines) {
    if (!line.name.empty() && line.name[0] == ';') continue;
    out.push_back(line.hasValue ? line.name + "=" + line.value : line.name);
  }
  return out;
}

std::vector<std::string> IniFile::KeyNames(const std::string& section) const {
  std::vector<std::string> out;
  const Section* s = FindSection(section);
  if (!s) return out;
  for (const Line& line : s->lines) {
    if (!line.hasValue || (!line.name.empty() && line.name[0] == ';')) continue;
    out.push_back(line.name);
  }
  return out;
}

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> out;
  // Starting at 1 skips the head; sections from an empty "[]" header are left out too.
  for (std::size_t i = 1; i < sections_.size(); ++i) {
    if (!sections_[i].name.empty()) out.push_back(sections_[i].name);
  }
  return out;
}

bool IniFile::Write(const std::string& section, const std::string& key, const std::string& value) {
  std::size_t start = 0;
  while (start < value.size() && IsProfileBlank(value[start])) ++start;
  const std::string stored = value.substr(start);
  Section* s = FindSection(section);
  if (!s) {
    Section created;
    created.name = TrimBlanks(section);
    sections_.push_back(created);
    // push_back may move the sections, so the pointer is taken only after it.
    s = &sections_.back();
  }
  Line* line = const_cast<Line*>(FindLine(*s, key));
  if (line) {
    // An identical value reports no change so no rewrite is needed; a matching line without '=' is
    // turned into a key line.
    if (line->hasValue && line->value == stored) return false;
    line->hasValue = true;
    line->value = stored;
    return true;
  }
  Line added;
  added.name = TrimBlanks(key);
  added.hasValue = true;
  added.value = stored;
  s->lines.push_back(added);
  return true;
}

bool IniFile::DeleteKey(const std::string& section, const std::string& key) {
  Section* s = FindSection(section);
  if (!s) return false;
  const Line* line = FindLine(*s, key);
  if (!line) return false;
  // Converts the found pointer back to an index; only the first matching line is removed.
  s->lines.erase(s->lines.begin() + (line - s->lines.data()));
  return true;
}

bool IniFile::DeleteSection(const std::string& section) {
  Section* s = FindSection(section);
  if (!s) return false;
  if (s == &sections_.front()) {  // the nameless head keeps its place
    // Reports a change only if the head had lines to drop.
    const bool had = !s->lines.empty();
    s->lines.clear();
    return had;
  }
  // Only the first section of that name is removed; duplicates stay.
  sections_.erase(sections_.begin() + (s - sections_.data()));
  return true;
}

int ParseProfileInt(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  unsigned base = 10;
  // Prefix letters count only in lower case: "0X10" reads 0, since 'X' is not a decimal digit and
  // stops the scan.
  if (i + 1 < text.size() && text[i] == '0') {
    if (text[i + 1] == 'x') base = 16;
    else if (text[i + 1] == 'o') base = 8;
    else if (text[i + 1] == 'b') base = 2;
    if (base != 10) i += 2;
  }
  std::uint32_t total = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    unsigned digit;
    if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'z') digit = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'Z') digit = static_cast<unsigned>(c - 'A' + 10);
    else break;
    // A digit too large for the base ends the number: "0b102" reads binary 10, which is 2.
    if (digit >= base) break;
    total = total * base + digit;
  }
  // Negation and overflow wrap modulo 2^32: "-5" becomes 4294967291, which converts back to -5.
  if (negative) total = 0u - total;
  return static_cast<int>(total);
}

}  // namespace sim
