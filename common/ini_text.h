// A whole INI file read once into memory and looked up with the reading rules of the system's
// profile functions, for files with many keys (installation data, menu lists) where asking the
// system key by key would rescan the file on every call.
//
// Reading rules, as the system applies them:
// - blanks (spaces, tabs) around section names, keys and values are ignored;
// - section and key names compare without regard to ASCII case;
// - of duplicate sections only the first counts, of duplicate keys the first wins;
// - a value loses one pair of matching double or single quotes around it;
// - a line starting with ";" is a comment; a line without "=" is no key;
// - "[name]" runs to the last "]"; lines before the first section belong to no section;
// - reading stops at a NUL byte; a UTF-8 byte-order mark makes the file UTF-8, read as Windows-1252.
//
// Sections and keys remember the line they were read from (1 for the first line; CR LF, LF and CR
// each end one line), so that a checker can point at the line of a problem.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

class IniText {
 public:
  struct Key {
    std::string name;   // as written, blanks trimmed
    std::string value;  // blanks trimmed, quotes removed
    int line = 0;       // line of the file, from 1
  };
  struct Section {
    std::string name;       // as written
    int line = 0;           // line of the "[name]" header, from 1
    std::vector<Key> keys;  // in file order, duplicates included
    const Key* Find(const std::string& key) const;  // the first of that name, or nullptr

   private:
    friend class IniText;
    std::unordered_map<std::string, std::size_t> index_;  // folded name -> first position
  };

  // Reads the file; false when it cannot be read (the text is then empty, like a missing file).
  bool Load(const std::string& path);
  static IniText FromBytes(const std::string& bytes);
  static IniText FromLines(const std::vector<std::string>& lines);

  const Section* FindSection(const std::string& name) const;  // the first of that name
  bool HasKey(const std::string& section, const std::string& key) const;
  // The value of a key, or `defaultValue` when the section or the key is missing.
  std::string Read(const std::string& section, const std::string& key, const std::string& defaultValue = "") const;
  // Sections in file order, duplicates included.
  const std::vector<Section>& Sections() const { return sections_; }

 private:
  void AddLine(const std::string& line, int number);

  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> index_;
  bool inSection_ = false;
};
