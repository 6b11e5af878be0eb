/*
 * Runs the installation of one product, either from a copied request or from the wizard's shared
 * state, which is then cleared at the end. Run creates an Impl that holds everything one run
 * needs. StepsUpToCopy checks the folders, loads the installation data, prepares the folders for
 * the chosen mode, creates the target folders, pre-scans the files and settles the overwrite
 * questions. CopyPass, the shortcuts and the settings follow. Every step adds its failures to one
 * shared list. Finish turns that list, or a Stop, into the outcome, the log file and the final
 * warning.
 */
#include "wizard/install_engine.h"

#include <set>
#include <utility>

#include "common/product_version.h"
#include "common/system_helpers.h"
#include "common/text_utils.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "shell/installer_state.h"
#include "shell/product_tables.h"
#include "wizard/install_data.h"
#include "wizard/product_settings.h"
#include "wizard/shortcuts.h"

// Joined to the program folder by WriteLog, which Finish calls only for a stopped run or one with
// failures.
const char* const kInstallLogName = "Installazione.log";

namespace {

const char kCaption[] = "Installazione prodotti";  // the application's title, as every message box
const char kMissingSourceCaption[] = "ATTENZIONE";
const char kTextPreparing[] = "Inizializzazione installazione in corso...";
const char kTextCopying[] = "Installazione in corso...";
const char kTextCompleted[] = "Installazione completata";
const char kTextCompletedWithErrors[] = "Installazione completata con errori";
const char kTextStopped[] = "Installazione interrotta";
// The count handed to failures.Summary for the final warning; the log file gets the whole list
// through failures.WriteLog.
const std::size_t kFailuresShown = 20;
// Base name, at the root of the data folder's volume, where a complete reinstallation parks the
// data; when it is taken, 2, 3, … is appended.
const char kTemporaryDataName[] = "xdata_old_tmp";

// Filled by the step that ends the run early; Finish shows the reason in the phase label and the
// message in the warning and the log.
struct Stop {
  std::string reason;   // short, after "Installazione interrotta: "
  std::string message;  // the whole message box text
};

// The length limit keeps a drive root intact: "D:\Prog\Dati\" becomes "D:\Prog\Dati", while "C:\"
// (three characters) is returned unchanged.
std::string WithoutTrailingSeparators(std::string path) {
  while (path.size() > 3 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  return path;
}

}  // namespace

// The early return covers a total of 0 before any division; otherwise, for example, done 37 of
// total 200 gives 3700 / 200 = 18.
int ProgressPercent(std::uint64_t done, std::uint64_t total) {
  if (done >= total) return 100;
  return static_cast<int>(done * 100 / total);
}

// When no catalogue entry is selected, product keeps its default value.
InstallRequest InstallRequestFromState(const InstallerState& state) {
  InstallRequest r;
  r.mediumRoot = state.MediumRoot;
  if (const ListaOggetti* entry = state.SelectedEntry()) r.product = *entry;
  r.productCode = state.ProductCodes;
  r.demoMode = state.DemoMode;
  r.installMode = state.InstallMode;
  r.programFolder = state.ProgramFolder;
  r.dataFolder = state.DataFolder;
  return r;
}

void ClearInstallationState(InstallerState& state) {
  state.DemoMode = false;
  state.SelectedProduct = InstallerState::kNoProduct;
  state.ProductCodes.clear();
  state.InstallMode = 0;
  state.ProgramFolder.clear();
  state.DataFolder.clear();
}

// One run of the procedure.
struct InstallEngine::Impl {
  // Keeps references to the request and the window, so both must outlive the Impl; Run builds it
  // on its own stack, so it lives only for one Run.
  Impl(const InstallRequest& request, InstallUi& userInterface, InstallerState* installerState)
      : req(request), ui(userInterface), state(installerState) {}

  const InstallRequest& req;
  InstallUi& ui;
  InstallerState* state;

  // program and data are the request's folders without a trailing backslash; code is the request's
  // product code until Run may replace it after the copy pass.
  std::string program, data, code;
  InstallData installData;
  std::vector<DirectoryEntry> working;  // the directory entries of this product, in order
  std::vector<std::string> questions;   // question records, answered before the copy pass
  std::set<std::pair<int, int>> badModes;  // (directory number, file number) skipped for their mode code
  // Source path on the medium of the last file entry whose source name is CAD.INI, compared in
  // upper case; empty when there is none.
  std::string mediumCadIni;
  // Read only for an update (mode 2), from the data file already in the program folder.
  std::string previousVersion, previousBuild;
  std::string movedDataFolder;  // where a complete reinstallation put the data folder meanwhile
  bool programRecycled = false; // a complete reinstallation sent the earlier program folder to the recycle bin
  // Every step appends here; the stop messages read its last item as the failure that just
  // happened, and Finish picks the outcome by whether it is empty.
  FailureList failures;
  InstallResult result;

  // Falls back to the catalogue name when the product tables give no name for the code.
  std::string DisplayName() const {
    const std::string name = ProductDisplayNameOf(code);
    return name.empty() ? req.product.name : name;
  }
  std::string MediumFolder(const DirectoryEntry& dir) const { return req.mediumRoot + req.product.dir + "\\" + dir.sourceSubPath; }
  std::string TargetFolder(const DirectoryEntry& dir) const { return ResolveTargetFolder(dir.targetFolder, program, data); }

  // Called after result.done is incremented, so the percentage already counts the file being
  // handled.
  void Report(const FileEntry& file, const DirectoryEntry& dir) {
    InstallProgress p;
    p.targetName = file.target;
    p.category = dir.category;
    p.total = result.total;
    p.done = result.done;
    p.percent = ProgressPercent(result.done, result.total);
    ui.Progress(p);
  }

  bool StepsUpToCopy(Stop& stop);
  bool PrepareFolder(const std::string& folder, Stop& stop, bool& stopped);
  void PrepareNewInstallation(Stop& stop, bool& stopped);
  void PrepareReinstallation(Stop& stop, bool& stopped);
  void FolderPass();
  void PreScan();
  void AskQuestions();
  void CopyPass();
  void CopyOne(const DirectoryEntry& dir, const FileEntry& file);
  void Replace(const std::string& source, const std::string& target, bool backUp);
  void Copy(const std::string& source, const std::string& target, bool keepExisting);
  void RestorePreviousData();
  ProductSettingsInput SettingsInput(const TextSnapshot& snapshot) const;
  InstallResult Finish(const Stop* stop);
  bool WriteLog(const std::string& headline);
};

// state_ stays null here, so Finish clears no wizard state.
InstallEngine::InstallEngine(const InstallRequest& request, InstallUi& ui) : request_(request), ui_(ui) {}

InstallEngine::InstallEngine(InstallerState& state, InstallUi& ui)
    : request_(InstallRequestFromState(state)), ui_(ui), state_(&state) {}

InstallResult InstallEngine::Run() {
  Impl run(request_, ui_, state_);
  Stop stop;
  // A stop before copying skips the copy pass, the shortcuts and the settings entirely.
  if (!run.StepsUpToCopy(stop)) return run.Finish(&stop);

  run.ui.Hourglass(true);
  run.ui.Phase(InstallPhase::Copying, kTextCopying);
  // Taken after the program folder has been prepared but before CopyPass, so it records the
  // settings file as it was before any copy could overwrite it.
  const TextSnapshot snapshot = TakeTextSnapshot(run.program + "\\" + request_.product.ini, request_.product.ts2d,
                                                 request_.product.tps);
  run.CopyPass();

  // Two products share their medium folder name with the product tables only through their name.
  if (request_.product.dir == "Sondra" || request_.product.dir == "PORTIS") run.code = ProductCodeOf(request_.product.name);
  // Overwrites the code set in StepsUpToCopy, so the result reports the code the shortcuts and
  // settings were actually made for.
  run.result.productCode = run.code;

  CreateProductShortcuts(run.program, request_.product.exe, run.code, run.DisplayName(), &run.failures);
  const ProductSettingsInput settings = run.SettingsInput(snapshot);
  WriteProductSettings(settings, &run.failures);
  // Only after a complete reinstallation, and after the settings are written.
  if (request_.installMode == 3) run.RestorePreviousData();
  InstallUi& ui = run.ui;
  // The lambda captures the window by reference; WriteCadSettings decides whether to call it.
  WriteCadSettings(settings, [&ui] { return ui.AskFontCompatibility(); }, &run.failures);
  return run.Finish(nullptr);
}

// Returns false with stop filled when the run must end; the checks come first so that no file has
// changed when they fail.
bool InstallEngine::Impl::StepsUpToCopy(Stop& stop) {
  ui.Hourglass(true);
  ui.Phase(InstallPhase::Preparing, kTextPreparing);
  program = StripTrailingBackslash(req.programFolder);
  // An empty data folder stays empty; the later steps read empty as "no data folder".
  data = req.dataFolder.empty() ? std::string() : StripTrailingBackslash(req.dataFolder);
  code = req.productCode;
  result.productCode = code;

  // Read before anything changes: without its installation data a product cannot be installed, and
  // a complete reinstallation must not delete the old one for nothing.
  const std::string dataFile = req.mediumRoot + req.product.dir + "\\" + req.product.lst;
  if (program.empty()) {
    stop.reason = "nessuna cartella di installazione indicata";
    stop.message = "Non è stata indicata la cartella in cui installare il programma.\n"
                   "L'installazione è stata interrotta: nessun file è stato modificato.";
    return false;
  }
  if (!installData.Load(dataFile)) {
    // Read at once, before any other call can change it; an empty failure is replaced by Other so
    // the message still gives a reason.
    const plat::Failure why = plat::LastFailure();
    stop.reason = "impossibile leggere i dati di installazione";
    stop.message = "Impossibile leggere il file dei dati di installazione " + dataFile + " (" +
                   FailureReasonText(why ? why : plat::Failure{plat::Error::Other, 0}) +
                   ").\nL'installazione è stata interrotta: nessun file è stato modificato.\n"
                   "Controllare il CD-ROM e ripetere l'installazione.";
    return false;
  }

  // The missing levels above the program folder.
  if (!plat::DirectoryExists(program)) {
    // Only the parent levels are made here, e.g. "D:\Prog" for "D:\Prog\Prod"; the program folder
    // itself comes from the mode's preparation or from FolderPass. cut > 0 skips a path whose only
    // separator is the first character.
    const std::size_t cut = program.find_last_of("\\/");
    if (cut != std::string::npos && cut > 0 && !CreateFolderLevels(program.substr(0, cut), &failures)) {
      // CreateFolderLevels has just added the failure, so the last item names the level that could
      // not be made.
      const std::string folder = failures.Items().back().path;
      stop.reason = "impossibile creare la cartella " + folder;
      stop.message = "Impossibile creare la cartella " + folder + " (" + FailureReasonText(failures.Items().back().reason) +
                     ").\nL'installazione è stata interrotta: nessun file è stato modificato.\n"
                     "Scegliere un'altra cartella di installazione.";
      return false;
    }
  }

  bool stopped = false;
  // Any other mode, including 0, does no preparation and goes straight to the folder pass.
  if (req.installMode == 1) {
    PrepareNewInstallation(stop, stopped);
  } else if (req.installMode == 2) {
    // Read before the copy pass can replace this file with the medium's copy.
    const std::string previous = program + "\\" + req.product.lst;
    previousVersion = plat::ProfileReadString(previous, "General", "Versione");
    previousBuild = plat::ProfileReadString(previous, "General", "Built");
  } else if (req.installMode == 3) {
    PrepareReinstallation(stop, stopped);
  }
  if (stopped) return false;

  FolderPass();
  PreScan();
  AskQuestions();
  return true;
}

// A folder of the preparation, made when missing; a failure stops the run, telling where the
// earlier program and data went.
bool InstallEngine::Impl::PrepareFolder(const std::string& folder, Stop& stop, bool& stopped) {
  // Returns true when the folder is already there or has been created; on failure it sets stopped.
  if (plat::DirectoryExists(folder)) return true;
  if (CreateFolderLevels(folder, &failures)) {
    SetAttributesReporting(folder, plat::kAttrDirectory, failures);
    return true;
  }
  const FileFailure& f = failures.Items().back();
  stop.reason = "impossibile creare la cartella " + f.path;
  stop.message = "Impossibile creare la cartella " + f.path + " (" + FailureReasonText(f.reason) + ").";
  // The message reports what the preparation already did to the earlier program and data folders,
  // so the user knows where to find them.
  if (!result.previousDataFolder.empty() || programRecycled) {
    stop.message += "\nL'installazione è stata interrotta.";
    if (programRecycled) stop.message += " La cartella precedente del programma " + program + " è nel Cestino.";
    if (!result.previousDataFolder.empty())
      stop.message += " I dati di lavoro precedenti sono stati spostati nella cartella " + result.previousDataFolder + ".";
  } else {
    stop.message += "\nL'installazione è stata interrotta: nessun file è stato modificato.";
  }
  stopped = true;
  return false;
}

// A new installation: the program folder, and a fresh data folder; earlier data goes to
// data folder + "_old" + N.
void InstallEngine::Impl::PrepareNewInstallation(Stop& stop, bool& stopped) {
  auto createFolder = [&](const std::string& folder) { return PrepareFolder(folder, stop, stopped); };
  if (!createFolder(program)) return;
  // Without a data folder, only the program folder is prepared.
  if (data.empty()) return;
  if (plat::DirectoryExists(data)) {
    std::string old;
    // Takes the first free number: with Dati_old1 and Dati_old2 taken, the data goes to Dati_old3.
    for (int n = 1;; ++n) {
      old = data + "_old" + std::to_string(n);
      if (!PathTaken(old)) break;
    }
    // A failed rename stops the run before the program folder is touched beyond its creation, and
    // the data stays in place.
    if (!plat::MoveOrRename(data, old)) {
      plat::Failure why = plat::LastFailure();
      if (!why) why.error = plat::Error::Other;
      failures.Add(FileAction::MoveFolder, data, why, old);
      stop.reason = "impossibile rinominare la cartella dei dati " + data;
      stop.message = "Impossibile rinominare la cartella dei dati " + data + " in " + old + " (" + FailureReasonText(why) +
                     ").\nL'installazione è stata interrotta: nessun file è stato modificato e i dati di lavoro sono "
                     "ancora nella cartella " + data + ".\nChiudere i programmi che usano quei dati e ripetere "
                     "l'installazione.";
      stopped = true;
      return;
    }
    result.previousDataFolder = old;
  }
  // Its result is not needed: PrepareFolder sets stopped and fills stop itself.
  createFolder(data);
}

// A complete reinstallation: the data folder is moved aside (to a free name on its own volume, so
// the move is a rename), then the program folder goes to the recycle bin.
void InstallEngine::Impl::PrepareReinstallation(Stop& stop, bool& stopped) {
  if (!data.empty() && plat::DirectoryExists(data)) {
    std::string root = VolumeRoot(data);
    // Falls back to the first drive's root when no volume root can be found for the data path.
    if (root.empty()) root = FirstDriveRoot();
    std::string temporary = root + kTemporaryDataName;
    // Tries xdata_old_tmp, then xdata_old_tmp2, xdata_old_tmp3, … until a name is free.
    for (int n = 2; PathTaken(temporary); ++n) temporary = root + kTemporaryDataName + std::to_string(n);
    if (!plat::MoveOrRename(data, temporary)) {
      plat::Failure why = plat::LastFailure();
      if (!why) why.error = plat::Error::Other;
      failures.Add(FileAction::MoveFolder, data, why, temporary);
      stop.reason = "impossibile mettere da parte la cartella dei dati " + data;
      stop.message = "Impossibile spostare la cartella dei dati " + data + " in " + temporary + " (" +
                     FailureReasonText(why) +
                     ").\nL'installazione è stata interrotta prima di eliminare qualsiasi file: nessun file è stato "
                     "modificato e i dati di lavoro sono ancora nella cartella " + data +
                     ".\nChiudere i programmi che usano quei dati e ripetere l'installazione.";
      stopped = true;
      return;
    }
    // Kept so that RestorePreviousData and Finish can find the parked data.
    movedDataFolder = temporary;
    result.previousDataFolder = temporary;
  }
  if (plat::DirectoryExists(program)) {
    if (!DeleteToRecycleBin(program)) {
      // Copying over the earlier program would replace its files for good: the run stops, and
      // the data goes back where it was.
      plat::Failure why = plat::LastFailure();
      if (!why) why.error = plat::Error::Other;
      failures.Add(FileAction::DeleteFolder, program, why);
      stop.reason = "impossibile spostare nel Cestino la cartella " + program;
      stop.message = "Impossibile spostare nel Cestino la cartella del programma " + program + " (" +
                     FailureReasonText(why) + ").\nL'installazione è stata interrotta prima di copiare qualsiasi file.";
      if (!movedDataFolder.empty()) {
        // On success the parked name is cleared from both fields, so no later step or message
        // points to it.
        if (plat::MoveOrRename(movedDataFolder, data)) {
          movedDataFolder.clear();
          result.previousDataFolder.clear();
          stop.message += " I dati di lavoro sono ancora nella cartella " + data + ".";
        } else {
          plat::Failure back = plat::LastFailure();
          if (!back) back.error = plat::Error::Other;
          failures.Add(FileAction::MoveFolder, movedDataFolder, back, data);
          stop.message += " I dati di lavoro sono stati spostati nella cartella " + movedDataFolder + ".";
        }
      }
      stop.message += "\nChiudere i programmi che usano quei file e ripetere l'installazione.";
      stopped = true;
      return;
    }
    // Read by PrepareFolder to mention the recycle bin if making the folder again fails.
    programRecycled = true;
  }
  // The program folder is made again at once, as for a new installation: the settings go there
  // even when the data lists no file for it.
  PrepareFolder(program, stop, stopped);
}

// Builds the working list in data order from the entries that apply to the code, and makes each
// target folder. A folder that cannot be made is only recorded; the run goes on.
void InstallEngine::Impl::FolderPass() {
  for (const DirectoryEntry& dir : installData.directories) {
    if (!dir.AppliesTo(code)) continue;
    working.push_back(dir);
    // Appending a separator and then stripping it gives the same path whether or not the resolved
    // folder ends with one.
    const std::string folder = WithoutTrailingSeparators(TargetFolder(dir) + "\\");
    if (CreateFolderLevels(folder, &failures)) SetAttributesReporting(folder, plat::kAttrArchive, failures);
    ui.Pump();
  }
}

// Sets result.total, collects the entries with an invalid mode and the question records, and warns
// about problems before anything is copied.
void InstallEngine::Impl::PreScan() {
  const std::string dataFile = req.mediumRoot + req.product.dir + "\\" + req.product.lst;
  for (const DirectoryEntry& dir : working) {
    const std::string sourceFolder = MediumFolder(dir);
    const std::string targetFolder = TargetFolder(dir);
    const FileSection& section = installData.Files(dir);
    for (const FileEntry& file : section.entries) {
      ui.Pump();
      const std::string source = sourceFolder + file.source;
      const std::string target = targetFolder + file.target;
      if (UpperText(file.source) == "CAD.INI") mediumCadIni = source;
      // Every entry with an invalid mode is skipped by CopyOne, but the warning appears only for
      // entries that apply to the code.
      if (!file.modeValid) {
        badModes.insert({dir.number, file.number});
        if (file.AppliesTo(code)) {
          ui.Warning(kMissingSourceCaption,
                     "Nel file dei dati di installazione " + dataFile + ", sezione [" + section.name + "], la voce File" +
                         std::to_string(file.number) + " non ha un codice di copia valido (\"" + file.modeText +
                         "\").\nIl file " + file.source + " non viene installato.");
        }
        continue;
      }
      // Delete entries add nothing to the total.
      if (file.mode == kModeDelete) continue;
      if (!plat::FileExists(source)) {
        // Sources missing for modes 10 and above are expected and skipped without a warning; in
        // every case the file adds nothing to the total.
        if (file.mode < 10) {
          ui.Warning(kMissingSourceCaption, MissingSourceText(file.source, sourceFolder));
        }
        continue;
      }
      // The total is the sum of FileWeight over the sources present on the medium.
      result.total += static_cast<std::uint64_t>(FileWeight(source));
      if (file.mode == kModeAsk || file.mode == kModeAskIfSource) {
        if (!file.AppliesTo(code)) continue;
        // In an update, a question exists only when the target is already there; for a new
        // installation or a reinstallation every asking entry gets a record.
        if (plat::FileExists(target) || req.installMode == 1 || req.installMode == 3) {
          questions.push_back(MakeQuestionRecord(dir, file));
        }
      }
    }
  }
}

// The hourglass goes off before the prompt. Only an update asks the user; modes 1 and 3 answer yes
// to every record.
void InstallEngine::Impl::AskQuestions() {
  ui.Hourglass(false);
  if (questions.empty()) return;
  if (req.installMode == 2) {
    ui.AskQuestions(questions);
  } else {
    for (std::string& record : questions) AnswerQuestionRecord(record, true);
  }
}

void InstallEngine::Impl::CopyPass() {
  for (const DirectoryEntry& dir : working) {
    for (const FileEntry& file : installData.Files(dir).entries) {
      CopyOne(dir, file);
      ui.Pump();
    }
  }
}

// Entries that do not apply to the code, or that have an invalid mode, are skipped without
// counting.
void InstallEngine::Impl::CopyOne(const DirectoryEntry& dir, const FileEntry& file) {
  if (!file.AppliesTo(code) || badModes.count({dir.number, file.number})) return;
  const std::string source = MediumFolder(dir) + file.source;
  const std::string target = TargetFolder(dir) + file.target;
  int mode = file.mode;
  if (mode == kModeDelete) {
    if (plat::FileExists(target) && DeleteFileReporting(target, failures)) ++result.filesDeleted;
    return;
  }
  // With no target to overwrite there is nothing to ask: mode kModeAsk becomes kModeKeep, and
  // kModeAskIfSource becomes kModeKeepIfSource.
  if ((mode == kModeAsk || mode == kModeAskIfSource) && !plat::FileExists(target)) {
    mode = mode == kModeAsk ? kModeKeep : kModeKeepIfSource;
  }
  if (mode == kModeAsk || mode == kModeAskIfSource) {
    // Each record matching this entry counts once; an answer of "1" replaces the target after
    // backing it up, and any other answer leaves it untouched.
    for (const std::string& record : questions) {
      if (!QuestionRecordBelongsTo(record, dir, file)) continue;
      ++result.done;
      Report(file, dir);
      if (QuestionRecordAnswer(record) == "1") Replace(source, target, true);
    }
    return;
  }
  ++result.done;
  Report(file, dir);
  switch (mode) {
    case kModeReplace: Copy(source, target, false); break;
    case kModeKeep: Copy(source, target, true); break;
    case kModeBackupReplace: Replace(source, target, plat::FileExists(target)); break;
    case kModeKeepIfSource:
      if (plat::FileExists(source)) Copy(source, target, true);
      break;
    case kModeReplaceIfSource:
      if (plat::FileExists(source)) Copy(source, target, false);
      break;
    // Other modes still count toward done and the progress display.
    default: break;  // counted, nothing to copy
  }
}

// A replacement with a backup first; a target that could not be backed up is left as it is.
void InstallEngine::Impl::Replace(const std::string& source, const std::string& target, bool backUp) {
  // When the backup fails, the target is left as it is rather than overwritten without a copy.
  if (backUp) {
    if (!BackupFile(target, failures)) return;
    ++result.backupsMade;
  }
  Copy(source, target, false);
}

// A failed copy is already in failures through CopyFileSafely, so only the successful outcomes are
// counted here.
void InstallEngine::Impl::Copy(const std::string& source, const std::string& target, bool keepExisting) {
  switch (CopyFileSafely(source, target, keepExisting, failures)) {
    case CopyOutcome::Copied: ++result.filesCopied; break;
    case CopyOutcome::Kept: ++result.filesKept; break;
    case CopyOutcome::Failed: break;
  }
}

// The data a complete reinstallation moved aside takes the name data folder + "_old".
void InstallEngine::Impl::RestorePreviousData() {
  // An existing data folder + "_old" is sent to the recycle bin first; if that fails, the failure
  // is recorded and the move is still tried.
  if (movedDataFolder.empty() || !plat::DirectoryExists(movedDataFolder)) return;
  const std::string old = data + "_old";
  if (plat::DirectoryExists(old) && !DeleteToRecycleBin(old)) {
    plat::Failure why = plat::LastFailure();
    if (!why) why.error = plat::Error::Other;
    failures.Add(FileAction::DeleteFolder, old, why);
  }
  if (!plat::MoveOrRename(movedDataFolder, old)) {
    plat::Failure why = plat::LastFailure();
    if (!why) why.error = plat::Error::Other;
    failures.Add(FileAction::MoveFolder, movedDataFolder, why, old);
    return;  // the data stays where it is; the final message says where
  }
  // After the move, movedDataFolder no longer exists, so Finish does not mention it.
  result.previousDataFolder = old;
  SetAttributesReporting(old, plat::kAttrDirectory, failures);
}

// Each directory key's target comes from its comma-separated field at index 3, resolved like the
// entries' targets; the toolbar template folder on the medium comes from field 2 of key 1, or the
// product folder itself when there is no key 1.
ProductSettingsInput InstallEngine::Impl::SettingsInput(const TextSnapshot& snapshot) const {
  ProductSettingsInput in;
  in.programFolder = program;
  in.dataFolder = data;
  in.productCode = code;
  in.settingsFileName = req.product.ini;
  const std::string version = ProductVersion(code);
  in.hasVersion = !version.empty();
  in.versionThousandths = IntegerOrZero(version);
  in.built = installData.built;
  in.previousVersion = previousVersion;
  in.previousBuild = previousBuild;
  for (const auto& key : installData.directoryKeys) {
    in.directoryTargets[key.first] = ResolveTargetFolder(FieldAt(key.second, 3, ","), program, data);
  }
  in.snapshot = snapshot;
  in.mediumCadIni = mediumCadIni;
  const auto first = installData.directoryKeys.find(1);
  in.toolbarTemplateFolder = req.mediumRoot + req.product.dir + "\\" +
                             (first == installData.directoryKeys.end() ? std::string() : FieldAt(first->second, 2, ","));
  return in;
}

// Returns false without writing when the program folder is missing, so result.logFile stays empty
// and the warning does not mention a log.
bool InstallEngine::Impl::WriteLog(const std::string& headline) {
  if (!plat::DirectoryExists(program)) return false;
  const std::string log = program + "\\" + kInstallLogName;
  std::vector<std::string> header = {"Installazione di " + DisplayName() + (req.demoMode ? " (DEMO)" : "")};
  std::size_t start = 0;
  // Each line of the headline becomes one header line: "A\nB" adds "A" and then "B".
  for (std::size_t end; (end = headline.find('\n', start)) != std::string::npos; start = end + 1) {
    header.push_back(headline.substr(start, end - start));
  }
  header.push_back(headline.substr(start));
  header.push_back("Cartella del programma: " + program);
  header.push_back("Cartella dei dati: " + data);
  header.push_back(std::string());
  if (!failures.WriteLog(log, header)) return false;
  result.logFile = log;
  return true;
}

InstallResult InstallEngine::Impl::Finish(const Stop* stop) {
  ui.Hourglass(false);
  // Clears the wizard's state on every path, including a stop.
  if (state) ClearInstallationState(*state);
  result.failures = failures.Items();

  if (stop) {
    result.outcome = InstallOutcome::Stopped;
    result.stopReason = stop->reason;
    result.stopMessage = stop->message;
    WriteLog(std::string(kTextStopped) + ": " + stop->message);
    ui.Phase(InstallPhase::Stopped, std::string(kTextStopped) + ": " + stop->reason);
    ui.Warning(kCaption, stop->message);
    return result;
  }

  // A clean completion writes no log and shows no warning.
  if (failures.Empty()) {
    result.outcome = InstallOutcome::Completed;
    ui.Phase(InstallPhase::Completed, kTextCompleted);
    return result;
  }
  result.outcome = InstallOutcome::CompletedWithErrors;
  WriteLog(kTextCompletedWithErrors);
  ui.Phase(InstallPhase::CompletedWithErrors, kTextCompletedWithErrors);
  std::string text = "L'installazione è terminata, ma non è stato possibile scrivere alcuni file o cartelle (" +
                     std::to_string(failures.Count()) + "):\n\n" + failures.Summary(kFailuresShown);
  // Still present only when RestorePreviousData could not move the parked data.
  if (!movedDataFolder.empty() && plat::DirectoryExists(movedDataFolder)) {
    text += "\n\nI dati di lavoro della precedente installazione sono stati conservati nella cartella " +
            movedDataFolder + ".";
  }
  if (!result.logFile.empty()) text += "\n\nL'elenco completo è nel file " + result.logFile + ".";
  ui.Warning(kCaption, text);
  return result;
}
