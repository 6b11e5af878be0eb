// The medium checker: finds the mistakes of a Velto CD before it is pressed, reading the medium
// with the installer's own readers (catalogue, product tables, installation data, menu lists,
// release table, pictures and window regions), so that it judges the files exactly as the
// installer will read them.
//
// It works on Windows path strings, like the rest of the logic: the Windows console program hands
// it the medium folder itself, the Linux program maps the folder as a drive of the simulated machine.
// Every problem names the file it is in (relative to the medium root, as the medium spells it) and
// the line (0 for the file as a whole: a picture, a file that is missing), and says in Italian what
// is wrong and what the installer would do with it.
#pragma once
#include <string>
#include <vector>

struct MediumProblem {
  enum class Severity { Error, Warning };
  std::string file;  // relative to the medium root: "STRADE\Strade.lst"
  int line = 0;      // from 1; 0: the file as a whole
  Severity severity = Severity::Error;
  std::string message;  // Windows-1252
};

struct MediumCheckOptions {
  // The product programs (the catalogue's "exe" of each product, in the product folder) are put on
  // the medium when the CD is assembled: their absence is no mistake of the medium's files.
  bool programsAddedAtAssembly = false;
};

// Checks the medium at `mediumRoot` (a Windows path ending with a backslash: "D:\"), in this order:
// the catalogue, each listed product (description, picture, installation data), the AutoCAD menu
// sets, the window backgrounds.
std::vector<MediumProblem> CheckMedium(const std::string& mediumRoot, const MediumCheckOptions& options = {});

bool HasErrors(const std::vector<MediumProblem>& problems);

// One line of the report, "<folder><sep>STRADE<sep>Strade.lst:23: errore: ..." with `shownFolder`
// the medium folder as the user named it and `separator` the one of the user's system.
std::string FormatProblem(const MediumProblem& problem, const std::string& shownFolder, char separator);

// The closing summary: "2 errori, 1 avviso" or "nessun problema".
std::string ProblemSummary(const std::vector<MediumProblem>& problems);

// ---- Command line ----------------------------------------------------------------------------------

struct MediumCheckCommand {
  std::string folder;          // the medium folder
  MediumCheckOptions options;
  bool help = false;           // -h / --help / /?
  std::string error;           // a command line that cannot be run: why (Italian)
};

MediumCheckCommand ParseMediumCheckCommand(const std::vector<std::string>& args);

// The help text, lines ending with "\n".
extern const char kMediumCheckUsage[];

// Exit codes.
constexpr int kMediumCheckClean = 0;      // no error (warnings may have been printed)
constexpr int kMediumCheckErrors = 1;     // at least one error
constexpr int kMediumCheckBadCommand = 2; // the command line or the folder is wrong
