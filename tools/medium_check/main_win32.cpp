// velto-medium-check.exe, the Windows console program: checks the medium folder given (a CD drive
// such as D:\ or a folder being prepared) and writes the report in the Windows-1252 code page,
// switching a console to it for the run so that accented letters show as written.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tools/medium_check/check.h"

namespace {

void Write(FILE* out, const std::string& text) { std::fwrite(text.data(), 1, text.size(), out); }

// The folder as a full Windows path ending with a backslash.
std::string FullFolder(const std::string& folder) {
  char buffer[MAX_PATH * 4];
  const DWORD n = GetFullPathNameA(folder.c_str(), sizeof buffer, buffer, nullptr);
  std::string full = n > 0 && n < sizeof buffer ? std::string(buffer, n) : folder;
  if (full.back() != '\\' && full.back() != '/') full += '\\';
  return full;
}

}  // namespace

int main(int argc, char** argv) {
  const MediumCheckCommand command = ParseMediumCheckCommand(std::vector<std::string>(argv + 1, argv + argc));
  const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
  const bool toConsole = GetFileType(console) == FILE_TYPE_CHAR;
  const UINT codePage = GetConsoleOutputCP();
  if (toConsole) SetConsoleOutputCP(1252);
  struct Restore {
    bool on;
    UINT cp;
    ~Restore() {
      if (on) SetConsoleOutputCP(cp);
    }
  } restore{toConsole, codePage};

  if (command.help) {
    Write(stdout, kMediumCheckUsage);
    return kMediumCheckClean;
  }
  if (!command.error.empty()) {
    Write(stderr, "velto-medium-check: " + command.error + "\n\n" + kMediumCheckUsage);
    return kMediumCheckBadCommand;
  }
  const std::string root = FullFolder(command.folder);
  if (!plat::DirectoryExists(root)) {
    Write(stderr, "velto-medium-check: la cartella " + command.folder + " non c'è\n");
    return kMediumCheckBadCommand;
  }
  const std::vector<MediumProblem> problems = CheckMedium(root, command.options);
  for (const MediumProblem& p : problems) Write(stdout, FormatProblem(p, command.folder, '\\') + "\n");
  std::fflush(stdout);
  Write(stderr, command.folder + ": " + ProblemSummary(problems) + "\n");
  return HasErrors(problems) ? kMediumCheckErrors : kMediumCheckClean;
}
