/*
 * Installs one AutoCAD menu set from the medium into AutoCAD's folders. AcadMenuInstaller::Run
 * builds a fresh Impl and drives it in a fixed order: folder checks, then the LT or the full
 * AutoCAD menu preparation, then a pass over the set's file list that adds up sizes and collects
 * overwrite questions, then the questions, a copy pass, AutoCAD's configuration and Finish. Impl's
 * fields carry state between these steps. questionOf links each list entry to its question so the
 * copy pass can read the answer, and result counts files, bytes and backups. Rewritten text files
 * go through a temporary file that is then moved over the target.
 */
#include "acad/menu_install.h"

#include "acad/acad_config.h"
#include "acad/acad_releases.h"
#include "acad/menu_list.h"
#include "common/system_helpers.h"
#include "common/text_utils.h"
#include "platform/files.h"
#include "shell/installer_state.h"
#include "wizard/install_data.h"

// PatchMenuLines later finds this line by its upper-cased text "CAMBIA MENU VELTO", so a second
// run inserts nothing.
const char* const kMenuSwitchLine =
    "[CAMBIA MENU VELTO](SETVAR\"CMDECHO\"0)(COMMAND\"_MENU\"\"VELTO1\")(SETVAR\"CMDECHO\"1)(PRINC)";
// This separator follows the switch line only when the switch line is inserted before the exit
// marker.
const char* const kMenuSeparatorLine = "             [--]";
const char* const kProfileUpdateFailed = "Si sono verificati degli errori nella fase di\raggiornamento dei registri di sistema";

namespace {

const char kCaption[] = "ATTENZIONE";
const char kTextPreparing[] = "Inizializzazione installazione in corso...";
const char kTextCopying[] = "Installazione in corso...";
const char kTextCompleted[] = "Installazione completata";
const char kTextCompletedWithErrors[] = "Installazione completata con errori";
const char kTextStopped[] = "Installazione interrotta";
const char kAnswerMark[] = "§";
// Entries with this source are never asked about and always go to the "tabset" folder.
const char kVeltoSet[] = "VELTO.SET";
// The first copies of AutoCAD's menu files are kept in this folder under the installation folder.
const char kFirstCopyFolder[] = "vlold";
// At most this many failures are listed in the closing warning.
const std::size_t kFailuresShown = 20;

// AutoCAD's own menu files whose first copies are kept, in this order; the compiled ones are then
// removed so that AutoCAD compiles the menu again.
const char* const kAcadMenuFiles[] = {"Acad.mnu", "Acad.dcl", "Acad.mnr", "Acad.mns", "Acad.mnc"};
// In full preparation these files are deleted from the support folder before anything is copied.
const char* const kVeltoMenuFiles[] = {"velto1.mnu", "velto1.mnr", "velto1.mnc", "velto1.mns", "velto1.dcl"};
// These are copied from the support folder into the installation folder's "Support" when that is a
// different folder.
const char* const kLtCustomFiles[] = {"aclt.cui", "acadlt.cui", "Custom.cui", "aclt.dcl", "acadlt.dcl"};
// In LT preparation these extensions of the new menu's base name are deleted from the support
// folder.
const char* const kCompiledMenuExtensions[] = {".mnu", ".mns", ".mnc", ".mnr"};

// LastFailure may report nothing after a failed call; Other is put in its place so every recorded
// failure carries an error.
plat::Failure FailureOrOther() {
  plat::Failure f = plat::LastFailure();
  if (!f) f.error = plat::Error::Other;
  return f;
}

std::string TemporaryNameFor(const std::string& path) {
  const std::string base = path + ".~tmp";
  std::string name = base;
  // The names tried are path.~tmp, then path.~tmp2 and so on up to path.~tmp999. The search stops
  // there and returns that last name.
  for (int n = 2; PathTaken(name) && n < 1000; ++n) name = base + std::to_string(n);
  return name;
}

bool SameFolder(const std::string& a, const std::string& b) {
  // Both folders are upper-cased after the trailing backslash is dropped, so "C:\Acad\Support\"
  // and "c:\acad\support" count as the same.
  return UpperText(StripTrailingBackslash(a)) == UpperText(StripTrailingBackslash(b));
}

// The answer the prompt appended to a record: the text after its last "§" (a question may hold
// the sign itself); empty while unanswered.
std::string AnswerOf(const std::string& record) {
  const std::size_t mark = record.rfind(kAnswerMark);
  // The last mark is used, so a record ending in "§0" gives "0" even when the question text holds
  // a "§".
  return mark == std::string::npos ? std::string() : record.substr(mark + 1);
}

struct Stop {
  std::string reason;
  std::string message;
};

}  // namespace

// ---- Helpers ------------------------------------------------------------------------------------------

AcadMenuRequest AcadMenuRequestFromState(const InstallerState& state) {
  AcadMenuRequest r;
  r.mediumRoot = state.MediumRoot;
  r.menuFolder = state.AcadMenuFolder;
  // When characters 3 to 5 of the folder name are not a number, r.code keeps the value it was
  // initialised with.
  ParseMenuSetCode(state.AcadMenuFolder, r.code);
  r.job = state.AcadMenuJob;
  return r;
}

void AnswerWithDefaults(std::vector<std::string>& records, int questionField) {
  for (std::string& record : records) {
    // Field 2 of the question, split on "|", being "1" decides the default answer given to
    // AnswerQuestionRecord.
    const std::string question = FieldAt(record, questionField, ",");
    AnswerQuestionRecord(record, FieldAt(question, 2, "|") == "1");
  }
}

std::string InvalidSupportFolderMessage(const std::string& instDirSup) {
  return "Directory " + instDirSup + " non valida.\rLa directory deve essere quella dei file di supporto di AutoCAD\r"
         "Selezionare la directory corretta e riprovare";
}

std::string NoInsertionPointMessage(const std::string& path, int code) {
  return "Nel file " + path + " non è stato trovato il punto in cui inserire il comando per passare ai menù Velto\r"
         "(nessuna riga contiene \"CAMBIA MENU\" o \"" + std::string(AcadExitMarker(code)) + "\").\r"
         "Il file non è stato modificato: i menù Velto si caricano comunque con il comando _menuload.";
}

bool WriteTextFileSafely(const std::string& path, const std::vector<std::string>& lines, FailureList& failures) {
  const std::string temporary = TemporaryNameFor(path);
  if (!plat::WriteTextLines(temporary, lines)) {
    const plat::Failure why = FailureOrOther();
    // why is taken before the cleanup, so the delete's own result cannot replace the reported
    // cause. A partial temporary file is removed.
    if (plat::FileExists(temporary)) plat::DeleteOneFile(temporary);
    failures.Add(FileAction::CopyFile, path, why);
    return false;
  }
  // The target is touched only by this move, so a failed write leaves the old file whole.
  if (!plat::MoveReplacing(temporary, path)) {
    const plat::Failure why = FailureOrOther();
    plat::DeleteOneFile(temporary);
    failures.Add(FileAction::CopyFile, path, why);
    return false;
  }
  return true;
}

bool CopyTextFile(const std::string& source, const std::string& target, FailureList& failures) {
  std::vector<std::string> lines;
  if (!plat::ReadTextLines(source, lines)) {
    failures.Add(FileAction::ReadFile, source, FailureOrOther());
    return false;
  }
  return WriteTextFileSafely(target, lines, failures);
}

MenuPatch PatchMenuLines(std::vector<std::string>& lines, int code) {
  std::vector<std::string> upper;
  upper.reserve(lines.size());
  // The search runs on upper-cased copies while inserts go into the original lines. Their indexes
  // match because each insert is followed at once by a return.
  for (const std::string& line : lines) upper.push_back(UpperText(line));
  // The whole file is checked for the switch line first, so one already anywhere wins over every
  // insertion point.
  for (const std::string& line : upper)
    if (line.find("CAMBIA MENU VELTO") != std::string::npos) return MenuPatch::AlreadyThere;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    // The new line goes right after the first other "CAMBIA MENU" line.
    if (upper[i].find("CAMBIA MENU") != std::string::npos) {
      lines.insert(lines.begin() + static_cast<long>(i) + 1, kMenuSwitchLine);
      return MenuPatch::AfterMenuSwitch;
    }
  }
  const std::string marker = AcadExitMarker(code);
  for (std::size_t i = 0; i < upper.size(); ++i) {
    if (upper[i].find(marker) != std::string::npos) {
      // Both lines go before the marker. ["A", "ID_APP_EXIT"] with code 4 becomes ["A", switch
      // line, separator, "ID_APP_EXIT"].
      lines.insert(lines.begin() + static_cast<long>(i), {kMenuSwitchLine, kMenuSeparatorLine});
      return MenuPatch::BeforeExitMarker;
    }
  }
  return MenuPatch::NoInsertionPoint;
}

MenuPatch PatchAcadMnu(const std::string& path, int code, FailureList& failures) {
  // A missing menu is no failure and is not recorded.
  if (!plat::FileExists(path)) return MenuPatch::NoMenuFile;
  std::vector<std::string> lines;
  if (!plat::ReadTextLines(path, lines)) {
    failures.Add(FileAction::ReadFile, path, FailureOrOther());
    return MenuPatch::Failed;
  }
  const MenuPatch patch = PatchMenuLines(lines, code);
  // Only an actual insertion is written back; AlreadyThere, NoInsertionPoint and NoMenuFile leave
  // the file untouched.
  if (patch != MenuPatch::AfterMenuSwitch && patch != MenuPatch::BeforeExitMarker) return patch;
  return WriteTextFileSafely(path, lines, failures) ? patch : MenuPatch::Failed;
}

// ---- The installation ------------------------------------------------------------------------------

struct AcadMenuInstaller::Impl {
  Impl(const AcadMenuRequest& request, AcadMenuUi& userInterface) : req(request), ui(userInterface) {}

  // req and ui are references, so Impl must not outlive the request; Run keeps it on its own
  // stack.
  const AcadMenuRequest& req;
  AcadMenuUi& ui;
  int code = 0;
  std::string instDir, instDirSup, veltoDir, blocksDir;
  std::string setFolder;  // the set's folder on the medium, with its backslash
  AcadMenuList list;
  // For each entry of each section, the position of its question record (-1: none).
  std::vector<std::vector<int>> questionOf;
  std::vector<std::string> questions;
  FailureList failures;
  AcadMenuResult result;

  std::string Folder(AcadMenuSection s) const {
    switch (s) {
      case AcadMenuSection::Acad: return instDir;
      case AcadMenuSection::Support: return instDirSup;
      case AcadMenuSection::Velto: return veltoDir;
      case AcadMenuSection::Blocks: return blocksDir;
    }
    return std::string();
  }

  bool PrepareFolders(Stop& stop);
  void LtPreparation();
  void FullPreparation();
  void PreparationPass();
  void AskQuestions();
  void CopyPass();
  void CopyEntry(const AcadMenuFileSection& section, std::size_t index);
  void Replace(const std::string& source, const std::string& target, bool backUp);
  void Copy(const std::string& source, const std::string& target, bool keepExisting);
  void Show(const AcadMenuFileSection& section, const AcadMenuFileEntry& entry);
  void Configure();
  AcadMenuResult Finish(const Stop* stop);
};

AcadMenuInstaller::AcadMenuInstaller(const AcadMenuRequest& request, AcadMenuUi& ui) : request_(request), ui_(ui) {}

AcadMenuResult AcadMenuInstaller::Run() {
  // A new Impl for each run means the counters, questions and failures start empty every time.
  Impl run(request_, ui_);
  run.ui.Hourglass(true);
  run.ui.Phase(InstallPhase::Preparing, kTextPreparing);
  run.code = request_.code;
  // Trailing backslashes are stripped so that paths joined with "\\" get exactly one.
  run.instDir = StripTrailingBackslash(request_.job.InstDir);
  run.instDirSup = StripTrailingBackslash(request_.job.InstDirSup);
  run.veltoDir = StripTrailingBackslash(request_.job.VeltoDir);
  run.blocksDir = StripTrailingBackslash(request_.job.BlocksDir);
  run.setFolder = MenuSetFolder(request_.mediumRoot, request_.menuFolder);

  Stop stop;
  // A stop here comes before any menu file is touched.
  if (!run.PrepareFolders(stop)) return run.Finish(&stop);

  if (UsesLtMenuPreparation(run.code)) {
    run.LtPreparation();
  } else {
    run.FullPreparation();
  }
  run.PreparationPass();
  run.AskQuestions();
  // The hourglass is set again because AskQuestions turns it off.
  run.ui.Hourglass(true);
  run.ui.Phase(InstallPhase::Copying, kTextCopying);
  run.CopyPass();
  // Configuration runs even after failed copies; the failures only change the outcome.
  run.Configure();
  return run.Finish(nullptr);
}

// AutoCAD's, the blocks' and the family's folders are made with every missing level; AutoCAD's
// support folder must already be there (it is AutoCAD's own), except for the releases without one.
bool AcadMenuInstaller::Impl::PrepareFolders(Stop& stop) {
  // An empty folder is skipped. A missing one is created with every level.
  for (const std::string* folder : {&instDir, &blocksDir, &veltoDir}) {
    if (folder->empty() || plat::DirectoryExists(*folder)) continue;
    if (CreateFolderLevels(*folder, &failures)) {
      SetAttributesReporting(*folder, plat::kAttrDirectory, failures);
      continue;
    }
    // The message names the path of the last recorded failure.
    const FileFailure& f = failures.Items().back();
    stop.reason = "impossibile creare la directory " + f.path;
    stop.message = "Impossibile creare la directory " + f.path + " (" + FailureReasonText(f.reason) +
                   ").\rL'installazione dei menù è stata interrotta: nessun file è stato copiato.\r"
                   "Scegliere un'altra directory e riprovare.";
    ui.Warning(kCaption, stop.message);
    return false;
  }
  // The support folder is checked only after the other folders were made, and it is never created.
  if (!AcadSupportFolderSkipped(code) && !plat::DirectoryExists(instDirSup)) {
    result.supportFolderInvalid = true;
    stop.reason = "directory dei file di supporto non valida";
    stop.message = InvalidSupportFolderMessage(instDirSup);
    ui.Warning(kCaption, stop.message);
    return false;
  }
  return true;
}

void AcadMenuInstaller::Impl::LtPreparation() {
  result.menuPatch = MenuPatch::NotApplicable;
  const std::string oldBase = instDir + "\\" + MenuBaseName(req.job.OldMnu);
  // The .dc1 file becomes .old only while no .old exists, so later runs keep the first copy.
  if (!plat::FileExists(oldBase + ".old") && plat::FileExists(oldBase + ".dc1")) {
    CopyFileSafely(oldBase + ".dc1", oldBase + ".old", true, failures);
  }
  const std::string newBase = instDirSup + "\\" + MenuBaseName(req.job.NewMnu);
  for (const char* extension : kCompiledMenuExtensions) DeleteFileReporting(newBase + extension, failures);

  const std::string oldMenu = instDirSup + "\\" + req.job.OldMnu;
  const std::string custom = instDirSup + "\\Custom.cui";
  const std::string support = instDir + "\\Support";
  // All three must exist, and Support must be a different folder from the support folder.
  if (plat::FileExists(oldMenu) && plat::FileExists(custom) && plat::DirectoryExists(support) &&
      !SameFolder(support, instDirSup)) {
    CopyTextFile(oldMenu, support + "\\" + req.job.OldMnu, failures);
    CopyTextFile(custom, support + "\\Custom.cui", failures);
  }
  ui.Pump();
}

void AcadMenuInstaller::Impl::FullPreparation() {
  const std::string firstCopies = instDir + "\\" + kFirstCopyFolder;
  // A failed creation is recorded but does not stop the preparation; the copies below then fail or
  // are skipped.
  if (!plat::DirectoryExists(firstCopies) && CreateFolderLevels(firstCopies, &failures))
    SetAttributesReporting(firstCopies, plat::kAttrDirectory, failures);

  for (const char* name : kVeltoMenuFiles) DeleteFileReporting(instDirSup + "\\" + name, failures);

  for (std::size_t i = 0; i < sizeof kAcadMenuFiles / sizeof *kAcadMenuFiles; ++i) {
    const std::string file = instDirSup + "\\" + kAcadMenuFiles[i];
    const std::string firstCopy = firstCopies + "\\" + kAcadMenuFiles[i];
    // A first copy is made only when none exists yet, so a rerun never overwrites the original
    // with a patched file.
    if (!plat::FileExists(firstCopy) && plat::FileExists(file)) CopyFileSafely(file, firstCopy, true, failures);
    // The compiled menus go (AutoCAD makes them again from the patched menu), but only once their
    // first copy is safe.
    if (i >= 2 && plat::FileExists(firstCopy)) DeleteFileReporting(file, failures);
  }
  ui.Pump();

  const std::string menu = instDirSup + "\\" + kAcadMenuFiles[0];
  // Patching follows the deletion of the compiled menus, so AutoCAD rebuilds them from the patched
  // file.
  result.menuPatch = PatchAcadMnu(menu, code, failures);
  // Only the missing insertion point gets its own warning; read or write failures go to failures.
  if (result.menuPatch == MenuPatch::NoInsertionPoint) ui.Warning(kCaption, NoInsertionPointMessage(menu, code));

  const std::string support = instDir + "\\Support";
  if (plat::DirectoryExists(support) && !SameFolder(support, instDirSup)) {
    for (const char* name : kLtCustomFiles) {
      const std::string file = instDirSup + "\\" + name;
      if (plat::FileExists(file)) CopyTextFile(file, support + "\\" + name, failures);
    }
  }
  ui.Pump();
}

void AcadMenuInstaller::Impl::PreparationPass() {
  // The list is read again on each run from the set's folder on the medium.
  list = ReadMenuList(setFolder);
  for (const AcadMenuSkippedEntry& skipped : list.skipped) ui.Warning(kCaption, list.SkippedMessage(skipped));

  // questionOf is reset to one -1 per entry of each section, including sections that get skipped.
  questionOf.assign(list.sections.size(), {});
  for (std::size_t s = 0; s < list.sections.size(); ++s) {
    const AcadMenuFileSection& section = list.sections[s];
    questionOf[s].assign(section.entries.size(), -1);
    const std::string folder = Folder(section.which);
    // A section without a folder is skipped here and again in CopyPass. It is warned about only
    // when it has entries.
    if (folder.empty()) {
      if (!section.entries.empty()) {
        ui.Warning(kCaption, std::string("Non è stata indicata la directory dei file della sezione ") +
                                 AcadMenuSectionName(section.which) + ": i suoi file non vengono installati.");
      }
      continue;
    }
    for (std::size_t i = 0; i < section.entries.size(); ++i) {
      const AcadMenuFileEntry& entry = section.entries[i];
      // Delete entries add nothing to the total and are never asked about.
      if (entry.mode == kModeDelete) continue;
      const std::string source = setFolder + entry.source;
      if (!plat::FileExists(source)) {
        // Modes 10 and above mark optional sources, so only lower modes warn.
        if (entry.mode < 10) ui.Warning(kCaption, MissingSourceText(entry.source, setFolder));
        continue;
      }
      // The total is the sum of FileWeight over existing sources, against which result.done is
      // measured.
      result.total += static_cast<std::uint64_t>(FileWeight(source));
      // A question is asked only when the target already exists, and never for VELTO.SET. The
      // record is the folder, then ",", then the entry's text.
      if ((entry.mode == kModeAsk || entry.mode == kModeAskIfSource) && entry.source != kVeltoSet &&
          plat::FileExists(folder + "\\" + entry.target)) {
        // The question's index among all questions links the entry to its answer.
        questionOf[s][i] = static_cast<int>(questions.size());
        questions.push_back(folder + "," + entry.text);
      }
      ui.Pump();
    }
  }
}

void AcadMenuInstaller::Impl::AskQuestions() {
  // Without questions no dialog appears and the hourglass stays on.
  if (questions.empty()) return;
  ui.Hourglass(false);
  ui.AskQuestions(questions);
}

void AcadMenuInstaller::Impl::CopyPass() {
  for (const AcadMenuFileSection& section : list.sections) {
    // The same sections are skipped as in the preparation pass.
    if (Folder(section.which).empty()) continue;
    for (std::size_t i = 0; i < section.entries.size(); ++i) {
      CopyEntry(section, i);
      ui.Pump();
    }
  }
}

void AcadMenuInstaller::Impl::Show(const AcadMenuFileSection& section, const AcadMenuFileEntry& entry) {
  InstallProgress p;
  p.targetName = entry.target;
  p.category = AcadMenuSectionName(section.which);
  p.total = result.total;
  p.done = result.done;
  p.percent = ProgressPercent(result.done, result.total);
  ui.Progress(p);
}

void AcadMenuInstaller::Impl::CopyEntry(const AcadMenuFileSection& section, std::size_t index) {
  const AcadMenuFileEntry& entry = section.entries[index];
  const std::string folder = Folder(section.which);
  const std::string source = setFolder + entry.source;
  const std::string target = folder + "\\" + entry.target;

  // A deleted file counts only when it existed and the delete succeeded.
  if (entry.mode == kModeDelete) {
    if (plat::FileExists(target) && DeleteFileReporting(target, failures)) ++result.filesDeleted;
    return;
  }
  if (entry.source == kVeltoSet) {
    // The family's settings always go to the "tabset" folder, whatever the entry says.
    Show(section, entry);
    const std::string tabset = folder + "\\tabset";
    // A failed creation is recorded, and the copy below is then skipped because the folder is
    // missing.
    CreateFolderLevels(tabset, &failures);
    ++result.done;
    // keepExisting is false, so an existing VELTO.SET is overwritten.
    if (plat::FileExists(source) && plat::DirectoryExists(tabset)) Copy(source, tabset + "\\" + kVeltoSet, false);
    return;
  }

  // Here done is incremented before Show, so the progress includes the current file; for VELTO.SET
  // it is shown first.
  ++result.done;
  Show(section, entry);
  // A missing source was told about in the preparation pass (or is optional, modes 10 to 12).
  if (!plat::FileExists(source)) return;
  switch (entry.mode) {
    case kModeReplace:
    case kModeReplaceIfSource: Copy(source, target, false); break;
    case kModeKeep:
    case kModeKeepIfSource: Copy(source, target, true); break;
    case kModeAsk:
    case kModeAskIfSource: {
      const int question = questionOf[static_cast<std::size_t>(section.which)][index];
      // Without a question, or when the target has gone since then, the copy keeps any existing
      // target.
      if (question < 0 || !plat::FileExists(target)) {
        Copy(source, target, true);
      } else if (AnswerOf(questions[static_cast<std::size_t>(question)]) == "1") {
        Replace(source, target, true);
      }
      break;
    }
    // A backup is made only when there is a target to back up.
    case kModeBackupReplace: Replace(source, target, plat::FileExists(target)); break;
    default: break;  // a mode without a meaning: counted, nothing copied
  }
}

// A replacement with a backup first; a target that could not be backed up is left as it is.
void AcadMenuInstaller::Impl::Replace(const std::string& source, const std::string& target, bool backUp) {
  if (backUp) {
    // backupsMade counts only backups that succeeded.
    if (!BackupFile(target, failures)) return;
    ++result.backupsMade;
  }
  Copy(source, target, false);
}

void AcadMenuInstaller::Impl::Copy(const std::string& source, const std::string& target, bool keepExisting) {
  // Failed is already in failures, so only the other two outcomes are counted here.
  switch (CopyFileSafely(source, target, keepExisting, failures)) {
    case CopyOutcome::Copied: ++result.filesCopied; break;
    case CopyOutcome::Kept: ++result.filesKept; break;
    case CopyOutcome::Failed: break;
  }
}

void AcadMenuInstaller::Impl::Configure() {
  // release is dereferenced only in the AcadIni case, which AcadConfigOf returns only for a row
  // found in the table.
  const TAcadRelease* release = FindAcadRelease(code);
  switch (AcadConfigOf(code)) {
    case AcadConfigKind::AcadIni:
      // The alternative menu is the support folder's "velto1", given without an extension.
      result.configured = UpdateAcadIni(instDir, blocksDir, instDirSup + "\\velto1", release->iniSection);
      if (!result.configured)
        ui.Warning(kCaption, "Si sono verificati degli errori nell'aggiornamento del file " + AcadIniPath(instDir) +
                                 ":\rcontrollare che il file non sia di sola lettura e ripetere l'installazione.");
      break;
    case AcadConfigKind::AcltIni:
      result.configured = UpdateAcltIni(instDir, blocksDir);
      if (!result.configured)
        ui.Warning(kCaption, "Si sono verificati degli errori nell'aggiornamento del file " + AcltIniPath(instDir) +
                                 ":\rcontrollare che il file non sia di sola lettura e ripetere l'installazione.");
      break;
    case AcadConfigKind::RegistryProfile:
      result.configured = UpdateAcadProfile(code, blocksDir, instDirSup, req.job.NewMnu);
      if (!result.configured) ui.Warning(kCaption, kProfileUpdateFailed);
      break;
    // A release without configuration counts as configured, so it cannot cause
    // CompletedWithErrors.
    case AcadConfigKind::None: result.configured = true; break;
  }
}

AcadMenuResult AcadMenuInstaller::Impl::Finish(const Stop* stop) {
  // The hourglass is turned off on every path out.
  ui.Hourglass(false);
  // The questions come back as records that carry their answers.
  result.questions = questions;
  result.failures = failures.Items();
  if (stop) {
    result.outcome = InstallOutcome::Stopped;
    result.stopReason = stop->reason;
    result.stopMessage = stop->message;
    ui.Phase(InstallPhase::Stopped, std::string(kTextStopped) + ": " + stop->reason);
    return result;
  }
  // Completed needs both an empty failure list and a successful configuration.
  if (failures.Empty() && result.configured) {
    result.outcome = InstallOutcome::Completed;
    ui.Phase(InstallPhase::Completed, kTextCompleted);
    return result;
  }
  // AutoCAD's configuration that could not be updated was told about when it happened.
  result.outcome = InstallOutcome::CompletedWithErrors;
  ui.Phase(InstallPhase::CompletedWithErrors, kTextCompletedWithErrors);
  // A configuration failure alone already had its warning, so only file failures lead to the
  // summary.
  if (failures.Empty()) return result;
  ui.Warning(kCaption, "L'installazione dei menù è terminata, ma non è stato possibile scrivere alcuni file o cartelle (" +
                           std::to_string(failures.Count()) + "):\r\r" + failures.Summary(kFailuresShown));
  return result;
}
