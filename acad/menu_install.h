// The AutoCAD menu installation: prepares AutoCAD's menu files (first copies kept in "vlold",
// compiled menus removed, and for full AutoCAD a menu-switch entry in "Acad.mnu"), copies the menu
// set's files from the medium into AutoCAD's installation and support folders, the family's program
// folder and the blocks folder as its menu list file says, asks before overwriting the files marked
// for it, and has AutoCAD's configuration updated for the release.
//
// The installer is a plain class that talks to the user through AcadMenuUi (the menu installation
// window implements it; tests script it). It shares the product installation's copy, backup and
// failure report (wizard/safe_copy.h): a copy goes through a temporary file, a replaced file is
// backed up first, and nothing that fails passes for success. Text files it rewrites ("Acad.mnu",
// the copies made as text) are written to a temporary file and renamed over the old one, so a
// failure never leaves a half-written menu file.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "acad/menu_job.h"
#include "wizard/install_engine.h"
#include "wizard/safe_copy.h"

struct InstallerState;

struct AcadMenuRequest {
  std::string mediumRoot;  // ends with a backslash
  std::string menuFolder;  // the set's folder inside M_ACAD
  int code = 0;            // the release code of the set
  TAcadMenuJob job;        // the folders as the user confirmed them (trailing backslashes allowed)
};
AcadMenuRequest AcadMenuRequestFromState(const InstallerState& state);

class AcadMenuUi {
 public:
  virtual ~AcadMenuUi() = default;
  virtual void Hourglass(bool on) = 0;
  // Preparing and Copying change the message; Completed, CompletedWithErrors and Stopped end the run.
  virtual void Phase(InstallPhase phase, const std::string& text) = 0;
  virtual void Progress(const InstallProgress& progress) = 0;
  // A message box with an OK button and the exclamation icon.
  virtual void Warning(const std::string& caption, const std::string& text) = 0;
  // The overwrite prompt, modal: appends "§1" (overwrite) or "§0" (keep) to every record it
  // answers; the question of a record is its field kAcadQuestionField ("text|1").
  virtual void AskQuestions(std::vector<std::string>& records) = 0;
  // Called between file operations.
  virtual void Pump() = 0;
};

// A question record of the menu installation: the section's destination folder, a comma, the file
// entry as the menu list file writes it. Its question is field 5.
constexpr int kAcadQuestionField = 5;
// Answers every record with the default its question carries ("|1" ticks it), as the prompt does
// when the user goes on without changing anything.
void AnswerWithDefaults(std::vector<std::string>& records, int questionField);

// ---- Acad.mnu -----------------------------------------------------------------------------------------

// The line that switches AutoCAD to the family's menu, and the separator put after it.
extern const char* const kMenuSwitchLine;  // [CAMBIA MENU VELTO](SETVAR"CMDECHO"0)...(PRINC)
extern const char* const kMenuSeparatorLine;  // 13 blanks and "[--]"

enum class MenuPatch {
  NotApplicable,     // AutoCAD LT: no Acad.mnu is patched
  NoMenuFile,        // no Acad.mnu in the support folder
  AlreadyThere,      // a line holds "CAMBIA MENU VELTO": the file is left as it is
  AfterMenuSwitch,   // inserted after the first "CAMBIA MENU" line of another menu
  BeforeExitMarker,  // inserted, with a separator, before the first line holding the exit marker
  NoInsertionPoint,  // neither: the file is left byte for byte as it was
  Failed,            // the file could not be read or written back (it is unchanged)
};
// The insertion on the lines of a menu (compared in capitals); the lines change only for
// AfterMenuSwitch and BeforeExitMarker.
MenuPatch PatchMenuLines(std::vector<std::string>& lines, int code);
// The same on the file: read, patched, and written back through a temporary file only when a line
// was inserted.
MenuPatch PatchAcadMnu(const std::string& path, int code, FailureList& failures);
// What the user is told when the menu has no insertion point.
std::string NoInsertionPointMessage(const std::string& path, int code);

// Writes the lines (CR LF) to a temporary file beside `path`, then renames it over `path`.
bool WriteTextFileSafely(const std::string& path, const std::vector<std::string>& lines, FailureList& failures);
// Reads `source` as lines and writes them to `target` the same way (an existing target is replaced).
bool CopyTextFile(const std::string& source, const std::string& target, FailureList& failures);

// ---- The installation ------------------------------------------------------------------------------

struct AcadMenuResult {
  InstallOutcome outcome = InstallOutcome::Completed;
  std::string stopReason;   // Stopped: the short reason after "Installazione interrotta: "
  std::string stopMessage;  // Stopped: what the user was told
  bool supportFolderInvalid = false;  // Stopped because AutoCAD's support folder is not there
  std::uint64_t total = 0, done = 0;
  int filesCopied = 0, filesKept = 0, backupsMade = 0, filesDeleted = 0;
  MenuPatch menuPatch = MenuPatch::NotApplicable;
  bool configured = false;             // the release's configuration was updated without error (if not:
                                       // told at once, and the run ends CompletedWithErrors)
  std::vector<std::string> questions;  // the question records, with their answers
  std::vector<FileFailure> failures;
};

class AcadMenuInstaller {
 public:
  AcadMenuInstaller(const AcadMenuRequest& request, AcadMenuUi& ui);
  AcadMenuResult Run();

 private:
  struct Impl;
  AcadMenuRequest request_;
  AcadMenuUi& ui_;
};

// Messages.
std::string InvalidSupportFolderMessage(const std::string& instDirSup);
extern const char* const kProfileUpdateFailed;  // "Si sono verificati degli errori nella fase di\r..."
