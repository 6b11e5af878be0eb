// The installation procedure of one product: prepares the program and data folders for the chosen
// mode, reads the installation data from the medium, creates the target folders, counts the files,
// asks the overwrite questions of an update, copies with ".OLD" backups, makes the shortcuts and
// writes the product's settings.
//
// The engine is a plain class. It talks to the user only through InstallUi, which the installation
// window implements (tests script it; an unattended run can log instead), and it returns what it
// did as an InstallResult.
//
// Failures never pass for success: every copy, backup, delete, folder creation or move that fails
// is collected with the system's reason; the run goes on where the data allows it and ends as
// "Installazione completata con errori", with a warning listing the failures and a log file in the
// program folder. Where going on could lose the user's data (the data folder cannot be moved aside)
// or cannot work (a folder that cannot be created), the run stops before deleting anything and
// says why ("Installazione interrotta").
//
// Threads and responsiveness: the engine runs on whichever thread calls Run and makes every
// InstallUi call on that thread. It calls InstallUi::Pump after each file and each folder it
// handles, so a window that runs it on the GUI thread can let painting, timers and messages sent by
// the system through there (keeping user input blocked) and never turns "Not responding" for longer
// than one file operation. Each copy is one call of the system's copy function; the engine holds no
// file contents.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/catalogue.h"
#include "wizard/safe_copy.h"

struct InstallerState;

// What the wizard hands to the engine (the shared installation state).
struct InstallRequest {
  std::string mediumRoot;    // ends with a backslash
  ListaOggetti product;      // the catalogue entry being installed
  std::string productCode;   // ProductCodes
  bool demoMode = false;
  int installMode = 0;       // 0 none chosen, 1 new installation, 2 update, 3 complete reinstallation
  std::string programFolder;
  std::string dataFolder;    // may be empty
};

InstallRequest InstallRequestFromState(const InstallerState& state);
// Clears what one installation used, for the next run: DemoMode, SelectedProduct, ProductCodes,
// the installation mode and both folders.
void ClearInstallationState(InstallerState& state);

struct InstallProgress {
  std::string targetName;  // the file's target name
  std::string category;    // the directory entry's category label
  std::uint64_t total = 0;
  std::uint64_t done = 0;
  int percent = 0;  // done / total truncated, 100 when done reaches total (also for a total of 0)
};

enum class InstallPhase {
  Preparing,            // "Inizializzazione installazione in corso..." (the text its layout gives the label)
  Copying,              // "Installazione in corso...": the file and category labels are shown
  Completed,            // "Installazione completata"
  CompletedWithErrors,  // "Installazione completata con errori"
  Stopped,              // "Installazione interrotta: " and why
};

class InstallUi {
 public:
  virtual ~InstallUi() = default;
  virtual void Hourglass(bool on) = 0;
  // The phase and its text for the message label. The last three end the run: the window shows
  // its completion state and lets the user leave.
  virtual void Phase(InstallPhase phase, const std::string& text) = 0;
  virtual void Progress(const InstallProgress& progress) = 0;
  // A message box with an OK button and the exclamation icon.
  virtual void Warning(const std::string& caption, const std::string& text) = 0;
  // The overwrite prompt, modal: appends "§1" or "§0" to every record the user answered (a record
  // left without an answer counts as no).
  virtual void AskQuestions(std::vector<std::string>& records) = 0;
  // The font compatibility question of the CAD settings; true for Yes.
  virtual bool AskFontCompatibility() = 0;
  // Called between file operations: let the window paint and answer the system.
  virtual void Pump() = 0;
};

enum class InstallOutcome { Completed, CompletedWithErrors, Stopped };

struct InstallResult {
  InstallOutcome outcome = InstallOutcome::Completed;
  std::string stopReason;   // Stopped: the short reason shown after "Installazione interrotta: "
  std::string stopMessage;  // Stopped: the full message shown to the user
  std::uint64_t total = 0;  // the progress counts at the end
  std::uint64_t done = 0;
  int filesCopied = 0;
  int filesKept = 0;        // existing targets left in place (modes 1 and 10)
  int backupsMade = 0;
  int filesDeleted = 0;     // mode -1
  std::vector<FileFailure> failures;
  std::string logFile;             // the failure log written in the program folder; empty when none
  std::string previousDataFolder;  // where the earlier work data was put (Dati_old1, Dati_old, ...)
  std::string productCode;         // the code the settings and shortcuts were made for
};

class InstallEngine {
 public:
  // Runs on a request; the caller's state is left alone.
  InstallEngine(const InstallRequest& request, InstallUi& ui);
  // Runs on the wizard's state and clears it at the end (ClearInstallationState), also after a stop.
  InstallEngine(InstallerState& state, InstallUi& ui);

  InstallResult Run();

 private:
  struct Impl;
  InstallRequest request_;
  InstallUi& ui_;
  InstallerState* state_ = nullptr;
};

// The percentage of the progress display: done / total truncated to a whole percent; 100 once done
// reaches total, so a total of 0 shows 100.
int ProgressPercent(std::uint64_t done, std::uint64_t total);

// The name of the failure log in the program folder.
extern const char* const kInstallLogName;
