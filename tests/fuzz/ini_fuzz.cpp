// Fuzz target for the simulated machine's profile (INI) reader and writer: any bytes must parse,
// every key of every section must read, a rewrite must be stable, and a key written must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sim/ini_file.h"

namespace {

// A name or value taken from the input, in an alphabet that survives a write unchanged: no line
// ends, no "=", "[", ";" or quotes, no blanks at the ends.
std::string Pick(const std::uint8_t*& data, std::size_t& size, std::size_t most, const char* alphabet) {
  const std::string letters(alphabet);
  std::string out;
  while (size > 0 && out.size() < most) {
    const std::uint8_t b = *data++;
    --size;
    if (b == 0xFF) break;
    out += letters[b % letters.size()];
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  while (!out.empty() && out.front() == ' ') out.erase(out.begin());
  return out;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  sim::IniFile ini = sim::IniFile::Parse(bytes);

  std::vector<std::string> sections = ini.SectionNames();
  sections.push_back(std::string());
  for (const std::string& section : sections) {
    for (const std::string& key : ini.KeyNames(section)) (void)ini.ReadString(section, key, "d");
    (void)ini.SectionLines(section);
    (void)sim::ParseProfileInt(ini.ReadString(section, "n", ""));
  }

  // A rewrite reads back as itself. (Except when dropping blank lines brings bytes that look like
  // a UTF-8 mark to the front: then, as on the system, the rewritten file reads as UTF-8.)
  const std::string once = ini.Serialize();
  const std::string mark = "\xEF\xBB\xBF";
  if (once.compare(0, 3, mark) == 0 && bytes.compare(0, 3, mark) != 0) return 0;
  Check(sim::IniFile::Parse(once).Serialize() == once);

  // The last bytes of the input choose a section, a key and a value to write.
  const std::size_t tail = size < 48 ? size : 48;
  const std::uint8_t* cursor = data + size - tail;
  std::size_t left = tail;
  const std::string section = Pick(cursor, left, 12, "ABCabc xyz_1]#\xE0\xC8");
  const std::string key = Pick(cursor, left, 12, "KEYkey 09_.#\xF9");
  const std::string value = Pick(cursor, left, 20, "value VALUE 0123456789=;[]'\"\\/\xE8\x80");
  const std::string stored = value.empty() || (value.front() != '"' && value.front() != '\'') ? value : "x" + value;
  ini.Write(section, key, stored);
  const sim::IniFile again = sim::IniFile::Parse(ini.Serialize());
  Check(again.ReadString(section, key, "<missing>") == stored);
  return 0;
}
