// A profile (INI) file held in memory, read and rewritten the way the system's private-profile
// functions do it. Pure: bytes in, bytes out, no file system. The simulated machine's profile
// functions load a file into an IniFile, ask it, change it and write it back when it changed.
//
// What it follows:
// - Lines end at CR LF, LF or CR. Blanks (space, tab, the other ASCII spaces and the DOS end-of-file
//   mark 0x1A) around section names, keys and values are ignored; blank lines are dropped on a rewrite.
//   Reading stops at the first NUL byte.
// - "[name]" opens a section; the name runs to the last "]", anything after it is ignored. A "[" line
//   without "]" is an ordinary line. Lines before the first section belong to a nameless section.
// - "key=value" splits at the first "="; a line without "=" is kept but is no key. Lines starting
//   with ";" are kept, are left out of key lists and section reads, yet can be read as keys.
// - Names compare without regard to ASCII case. Of duplicate sections only the first is searched;
//   of duplicate keys the first wins.
// - A value read as a single key loses one pair of matching double or single quotes around it.
// - A UTF-8 byte-order mark makes the file UTF-8: texts are converted to and from Windows-1252, and
//   a rewrite keeps the mark. Otherwise bytes pass unchanged.
// - A rewrite writes "[name]", "key=value" and the other lines, each ended by CR LF.
#pragma once
#include <string>
#include <vector>

namespace sim {

// Windows-1252 text as UTF-8, and UTF-8 as Windows-1252 ("?" for what is not valid UTF-8 or has no
// place in the code page). The five bytes the code page leaves unassigned pass as the control
// characters of the same number, as the system's conversion does.
std::string Cp1252ToUtf8(const std::string& in);
std::string Utf8ToCp1252(const std::string& in);

class IniFile {
 public:
  static IniFile Parse(const std::string& bytes);
  std::string Serialize() const;

  // Value of a key, quotes removed; `defaultValue` without its trailing spaces (tabs stay) when the
  // section, the key or its "=" is missing.
  std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const;
  // Lines of the (first) section: "key=value" with blanks trimmed and quotes kept, and lines without
  // "=" as they are; comment lines left out. Empty when the section is missing.
  std::vector<std::string> SectionLines(const std::string& section) const;
  // Names of the keys of the (first) section, without comment lines and lines without "=".
  std::vector<std::string> KeyNames(const std::string& section) const;
  // Names of the sections in file order, duplicates included, the nameless head section left out.
  std::vector<std::string> SectionNames() const;

  // Each returns true when the content changed (and the file must be rewritten).
  // Sets a key, creating the section at the end of the file and the key at the end of its section.
  bool Write(const std::string& section, const std::string& key, const std::string& value);
  bool DeleteKey(const std::string& section, const std::string& key);
  bool DeleteSection(const std::string& section);

 private:
  struct Line {
    std::string name;  // the key, or the whole line when it has no "="
    bool hasValue = false;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Line> lines;
  };

  Section* FindSection(const std::string& name);
  const Section* FindSection(const std::string& name) const;
  static const Line* FindLine(const Section& section, const std::string& key);

  std::vector<Section> sections_;
  bool utf8_ = false;
};

// The system's reading of a profile value as a whole number: leading blanks, a sign, then decimal
// digits, or "0x" / "0o" / "0b" with hexadecimal, octal or binary digits, up to the first other
// character; 32-bit wrap-around; no digits gives 0.
int ParseProfileInt(const std::string& text);

// Whether a byte counts as a blank for the profile functions.
bool IsProfileBlank(char c);

}  // namespace sim
