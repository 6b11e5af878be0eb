/*
 * Copies files into place without leaving half-written targets, makes numbered backups, deletes
 * files and builds folder chains, recording every failure in a FailureList. Each operation calls
 * the plat layer; on failure it takes the system's last failure and adds a FileFailure holding the
 * action, the path, an optional second path and the reason. FailureLine turns each entry into an
 * Italian line. Summary shows a limited number of these lines, and WriteLog writes all of them
 * after a header.
 */
#include "wizard/safe_copy.h"

#include "platform/files.h"

namespace {

const unsigned long kNativeFileNotFound = 2;  // the system's own number for a missing file

// Gives the system's last failure, or Other when none is recorded, so a list entry always carries
// a reason.
plat::Failure FailureOrOther() {
  plat::Failure f = plat::LastFailure();
  if (!f) f.error = plat::Error::Other;
  return f;
}

// The file is set to archive only first, so a read-only file can still be deleted; the result is
// not checked, since this only clears leftovers.
void RemoveIfPresent(const std::string& path) {
  if (plat::FileExists(path)) {
    plat::SetAttributes(path, plat::kAttrArchive);
    plat::DeleteOneFile(path);
  }
}

}  // namespace

// A path is taken when the system returns attributes for it, whether it is a file or a folder.
bool PathTaken(const std::string& path) { return plat::GetAttributes(path) != plat::kInvalidAttributes; }

// Known error kinds get a fixed message. None and Other fall back to the native code, so
// nativeCode 123 gives "errore di sistema 123", and only a zero code gives the generic text.
std::string FailureReasonText(const plat::Failure& reason) {
  switch (reason.error) {
    case plat::Error::NotFound: return "file o cartella non trovati";
    case plat::Error::AccessDenied: return "accesso negato (file di sola lettura o cartella protetta?)";
    case plat::Error::InUse: return "il file è in uso da un altro programma: chiudere il programma e ripetere l'installazione";
    case plat::Error::DiskFull: return "disco pieno: liberare spazio e ripetere l'installazione";
    case plat::Error::Exists: return "esiste già un file o una cartella con lo stesso nome";
    case plat::Error::None:
    case plat::Error::Other: break;
  }
  if (reason.nativeCode != 0) return "errore di sistema " + std::to_string(reason.nativeCode);
  return "errore non previsto";
}

bool PathTooLongForSystem(const std::string& path) { return path.size() > kLongestSystemPath; }

namespace {
const char kTooLong[] = "supera la lunghezza massima di 259 caratteri ammessa da Windows";
}

// The full path is folder + name with nothing between them, and the length note is added only when
// that joined path is over the limit.
std::string MissingSourceText(const std::string& name, const std::string& folder) {
  std::string text = "File " + name + " non trovato in dir " + folder;
  if (PathTooLongForSystem(folder + name)) text += std::string("\nIl percorso completo del file ") + kTooLong + ".";
  return text;
}

// A NotFound reason on a path over the limit is shown as the length problem instead of the
// system's message.
std::string FailureLine(const FileFailure& f) {
  const bool notFound = f.reason.error == plat::Error::NotFound;
  const std::string why = notFound && PathTooLongForSystem(f.path) ? std::string("il percorso ") + kTooLong
                                                                    : FailureReasonText(f.reason);
  switch (f.action) {
    // For copies, `other` is the source path, and a missing or overlong source is named before the
    // generic reason is used.
    case FileAction::CopyFile:
      if (notFound && !f.other.empty() && PathTooLongForSystem(f.other)) {
        return "Copia di " + f.path + " non riuscita: il percorso del file di origine " + f.other + " " + kTooLong;
      }
      if (notFound && !f.other.empty()) {
        return "Copia di " + f.path + " non riuscita: manca il file di origine " + f.other;
      }
      return "Copia di " + f.path + " non riuscita: " + why;
    case FileAction::BackupFile:
      return "Copia di sicurezza di " + f.path + " non riuscita, il file non è stato sostituito: " + why;
    case FileAction::DeleteFile: return "Eliminazione di " + f.path + " non riuscita: " + why;
    case FileAction::CreateFolder: return "Creazione della cartella " + f.path + " non riuscita: " + why;
    case FileAction::MoveFolder:
      return "Spostamento della cartella " + f.path + " in " + f.other + " non riuscito: " + why;
    case FileAction::DeleteFolder: return "Eliminazione della cartella " + f.path + " non riuscita: " + why;
    case FileAction::ReadFile: return "Lettura di " + f.path + " non riuscita: " + why;
    case FileAction::SetAttributes: return "Impostazione degli attributi di " + f.path + " non riuscita: " + why;
    case FileAction::WriteSettings:
      return "Scrittura delle impostazioni nel file " + f.path + (f.other.empty() ? "" : " (" + f.other + ")") +
             " non riuscita: " + why;
    case FileAction::CreateShortcut: return "Creazione del collegamento " + f.path + " non riuscita: " + why;
  }
  // Reached only for an action value outside the listed cases.
  return f.path + ": " + why;
}

void FailureList::Add(FileAction action, const std::string& path, const plat::Failure& reason, const std::string& other) {
  FileFailure f;
  f.action = action;
  f.path = path;
  f.other = other;
  f.reason = reason;
  items_.push_back(f);
}

// With 7 failures and shown 5, this gives five lines followed by "... e altri 2.".
std::string FailureList::Summary(std::size_t shown) const {
  std::string text;
  for (std::size_t i = 0; i < items_.size() && i < shown; ++i) {
    if (i > 0) text += "\n";
    text += FailureLine(items_[i]);
  }
  if (items_.size() > shown) text += "\n... e altri " + std::to_string(items_.size() - shown) + ".";
  return text;
}

// Unlike Summary, every entry is written; the result is whatever WriteTextLines returns.
bool FailureList::WriteLog(const std::string& path, const std::vector<std::string>& header) const {
  std::vector<std::string> lines(header);
  for (const FileFailure& f : items_) lines.push_back(FailureLine(f));
  return plat::WriteTextLines(path, lines);
}

CopyOutcome CopyFileSafely(const std::string& source, const std::string& target, bool keepExisting,
                           FailureList& failures) {
  const long targetAttributes = plat::GetAttributes(target);
  // No file or folder exists at the target.
  if (targetAttributes == plat::kInvalidAttributes) {
    // Nothing to protect: the copy goes straight to its name, and a broken copy is removed.
    if (plat::CopyOneFile(source, target, true)) {
      SetAttributesReporting(target, plat::kAttrArchive, failures);
      return CopyOutcome::Copied;
    }
    const plat::Failure why = FailureOrOther();
    // A missing source is reported as NotFound with the file-not-found code, whatever the copy
    // itself returned, so FailureLine names the source.
    if (!plat::FileExists(source)) {
      failures.Add(FileAction::CopyFile, target, plat::Failure{plat::Error::NotFound, kNativeFileNotFound}, source);
    } else {
      // An Exists failure means some other file holds the name, and that file is not removed.
      if (why.error != plat::Error::Exists) RemoveIfPresent(target);
      failures.Add(FileAction::CopyFile, target, why, source);
    }
    return CopyOutcome::Failed;
  }
  // A kept file is left as it is apart from its attributes; a folder at the target is never
  // reported as kept.
  if (keepExisting && !(targetAttributes & plat::kAttrDirectory)) {
    SetAttributesReporting(target, plat::kAttrArchive, failures);
    return CopyOutcome::Kept;
  }
  // An existing target is replaced only by a complete copy: the copy goes to a name in the target's
  // own folder (so the final rename stays on one volume) and is then renamed over it. A file of that
  // name can only be a copy an earlier run left behind: it is replaced.
  const std::string temporary = target + ".~tmp";
  bool copied = plat::CopyOneFile(source, temporary, true);
  plat::Failure why = copied ? plat::Failure() : FailureOrOther();
  // A leftover temporary from an earlier run can block the copy, so it is removed and the copy is
  // tried exactly once more.
  if (!copied && PathTaken(temporary)) {
    RemoveIfPresent(temporary);
    copied = plat::CopyOneFile(source, temporary, true);
    if (!copied) why = FailureOrOther();
  }
  if (!copied) {
    if (!plat::FileExists(source)) {
      failures.Add(FileAction::CopyFile, target, plat::Failure{plat::Error::NotFound, kNativeFileNotFound}, source);
    } else {
      RemoveIfPresent(temporary);  // a broken copy
      failures.Add(FileAction::CopyFile, target, why, source);
    }
    return CopyOutcome::Failed;
  }
  // The copy takes the source's attributes; the installed file is to have archive only.
  if (!plat::SetAttributes(temporary, plat::kAttrArchive)) failures.Add(FileAction::SetAttributes, target, FailureOrOther());
  bool placed;
  if (keepExisting) {
    placed = plat::MoveOrRename(temporary, target);  // never over a file that appeared meanwhile
  } else {
    placed = plat::MoveReplacing(temporary, target);
    if (!placed) why = FailureOrOther();
    // A read-only or hidden target is replaced like any other: installed files end archive-only.
    const long attributes = placed ? plat::kInvalidAttributes : plat::GetAttributes(target);
    // A read-only or hidden file is cleared to archive only, and the replace is tried once more.
    if (attributes != plat::kInvalidAttributes && !(attributes & plat::kAttrDirectory) &&
        (attributes & (plat::kAttrReadOnly | plat::kAttrHidden)) && plat::SetAttributes(target, plat::kAttrArchive)) {
      placed = plat::MoveReplacing(temporary, target);
      if (!placed) why = FailureOrOther();
    } else if (!placed && why.error == plat::Error::AccessDenied && attributes != plat::kInvalidAttributes &&
               !(attributes & (plat::kAttrDirectory | plat::kAttrReadOnly | plat::kAttrHidden))) {
      // The system refuses to rename over a plain file that another program holds open with
      // "access denied"; the copy beside it was just written, so the folder is not what is protected.
      why.error = plat::Error::InUse;
    }
  }
  // In the keepExisting branch no reason was taken after a failed rename, so it is fetched here.
  if (!placed) {
    if (!why) why = FailureOrOther();
    RemoveIfPresent(temporary);
    failures.Add(FileAction::CopyFile, target, why, source);
    return CopyOutcome::Failed;
  }
  return CopyOutcome::Copied;
}

// Appends ".OLD" until the name is free, so when X.OLD exists the backup is X.OLD.OLD.
std::string BackupName(const std::string& target) {
  std::string name = target + ".OLD";
  while (PathTaken(name)) name += ".OLD";
  return name;
}

// The target itself is never changed here. On failure it returns false and records BackupFile,
// with the backup name as the second path.
bool BackupFile(const std::string& target, FailureList& failures) {
  const std::string backup = BackupName(target);
  if (!plat::CopyOneFile(target, backup, true)) {
    const plat::Failure why = FailureOrOther();
    RemoveIfPresent(backup);  // the name was free: anything there now is a broken copy
    failures.Add(FileAction::BackupFile, target, why, backup);
    return false;
  }
  SetAttributesReporting(backup, plat::kAttrArchive, failures);
  return true;
}

bool SetAttributesReporting(const std::string& path, unsigned attributes, FailureList& failures) {
  if (plat::SetAttributes(path, attributes)) return true;
  failures.Add(FileAction::SetAttributes, path, FailureOrOther());
  return false;
}

// An absent file counts as deleted, and nothing is recorded.
bool DeleteFileReporting(const std::string& path, FailureList& failures) {
  if (!plat::FileExists(path)) return true;
  if (plat::DeleteOneFile(path)) return true;
  failures.Add(FileAction::DeleteFile, path, FailureOrOther());
  return false;
}

// "C:\Prog" gives "C:\", "\\srv\share\dir" gives "\\srv\share\", and "\\srv" or a relative path
// gives "".
std::string VolumeRoot(const std::string& path) {
  if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2) + "\\";
  if (path.size() > 2 && (path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/')) {
    const std::size_t server = path.find_first_of("\\/", 2);
    if (server == std::string::npos) return std::string();
    const std::size_t share = path.find_first_of("\\/", server + 1);
    return (share == std::string::npos ? path : path.substr(0, share)) + "\\";
  }
  return std::string();
}

// Starts from the root without its trailing backslash and adds one level at a time, creating each
// missing one. For "C:\A\B" the root is "C:\" and pos is 2. The empty part at index 2 is skipped,
// then "C:\A" and "C:\A\B" are checked or created.
bool CreateFolderLevels(const std::string& folder, FailureList* failures) {
  const std::string root = VolumeRoot(folder);
  std::string current = root.empty() ? std::string() : root.substr(0, root.size() - 1);
  std::size_t pos = root.empty() ? 0 : root.size() - 1;
  bool any = false;
  // The `<=` reads a final empty part when the folder ends with a separator; that part and doubled
  // separators are skipped.
  while (pos <= folder.size()) {
    std::size_t end = folder.find_first_of("\\/", pos);
    if (end == std::string::npos) end = folder.size();
    const std::string part = folder.substr(pos, end - pos);
    pos = end + 1;
    if (part.empty()) continue;
    any = true;
    current = current.empty() ? part : current + "\\" + part;
    if (plat::DirectoryExists(current)) continue;
    // A failed create is accepted when the folder exists on a second check; otherwise the first
    // level that could not be made is recorded and creation stops.
    if (!plat::CreateOneDirectory(current) && !plat::DirectoryExists(current)) {
      if (failures) failures->Add(FileAction::CreateFolder, current, FailureOrOther());
      return false;
    }
  }
  // A path with no levels after its root, such as "C:\", succeeds only if the root exists; an
  // empty path returns false.
  return any || (!root.empty() && plat::DirectoryExists(root));
}
