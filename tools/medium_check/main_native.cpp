// velto-medium-check on Linux: the medium folder becomes drive M: of the simulated machine, which
// resolves names without regard to case as Windows does on a CD, and the checker reads it through
// the installer's own readers. The report goes out in UTF-8.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/sim/sim.h"
#include "tools/medium_check/check.h"

namespace {

// Windows-1252 bytes 0x80-0x9F as Unicode code points (0 where the code page has none).
const std::uint16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::string Utf8(const std::string& cp1252) {
  std::string out;
  for (char ch : cp1252) {
    const unsigned char b = static_cast<unsigned char>(ch);
    std::uint32_t cp = b;
    if (b >= 0x80 && b < 0xA0) cp = kCp1252High[b - 0x80] ? kCp1252High[b - 0x80] : '?';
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

}  // namespace

int main(int argc, char** argv) {
  const MediumCheckCommand command = ParseMediumCheckCommand(std::vector<std::string>(argv + 1, argv + argc));
  if (command.help) {
    std::cout << Utf8(kMediumCheckUsage);
    return kMediumCheckClean;
  }
  if (!command.error.empty()) {
    std::cerr << "velto-medium-check: " << Utf8(command.error) << "\n\n" << Utf8(kMediumCheckUsage);
    return kMediumCheckBadCommand;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(command.folder, ec)) {
    std::cerr << "velto-medium-check: " << Utf8("la cartella " + command.folder + " non c'è") << "\n";
    return kMediumCheckBadCommand;
  }

  sim::SetFailureHandler([](const std::string& m) { std::cerr << "velto-medium-check: " << m << "\n"; });
  sim::Reset();
  sim::MapDrive('M', std::filesystem::absolute(command.folder).string(), plat::DriveType::CdRom);
  const std::vector<MediumProblem> problems = CheckMedium("M:\\", command.options);
  for (const MediumProblem& p : problems) std::cout << Utf8(FormatProblem(p, command.folder, '/')) << "\n";
  std::cout.flush();
  std::cerr << command.folder << ": " << Utf8(ProblemSummary(problems)) << "\n";
  return HasErrors(problems) ? kMediumCheckErrors : kMediumCheckClean;
}
