// velto-medium-check on Linux: the medium folder becomes drive M: of the simulated machine, which
// resolves names without regard to case as Windows does on a CD, and the checker reads it through
// the installer's own readers. The report goes out in UTF-8.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/sim/ini_file.h"
#include "platform/sim/sim.h"
#include "tools/medium_check/check.h"

namespace {

std::string Utf8(const std::string& cp1252) { return sim::Cp1252ToUtf8(cp1252); }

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
