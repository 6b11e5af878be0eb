// File operations of an installation that never leave a half-written file behind and never fail
// silently: every failure is collected with the system's reason, to be shown and logged at the end.
//
// - A copy that replaces a file goes to a temporary name in the target's folder and is then renamed
//   over the target, so a copy that breaks off (disk full, unreadable medium) leaves the old target
//   intact; a new file is copied to its name directly and removed again when the copy breaks off.
//   The installed file ends with the archive attribute only, whatever the source had.
// - A backup copies the existing target to its name + ".OLD" (+ ".OLD" again while that is taken).
// - Folders are created with every missing level.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/error.h"

enum class FileAction {
  CopyFile, BackupFile, DeleteFile, CreateFolder, MoveFolder, DeleteFolder, ReadFile,
  SetAttributes,   // the file or folder keeps the attributes it had
  WriteSettings,   // a key of an INI file (other: "[section] key")
  CreateShortcut,  // a shell link
};

struct FileFailure {
  FileAction action = FileAction::CopyFile;
  std::string path;   // the file or folder that could not be written (read, for ReadFile)
  std::string other;  // the source of a copy, the destination of a move, the key of a setting; may be empty
  plat::Failure reason;
};

// The reason in words a user can act on: "il file è in uso da un altro programma", "disco pieno",
// "accesso negato (file di sola lettura?)", ...
std::string FailureReasonText(const plat::Failure& reason);
// Windows reaches no file whose full path is longer than this (MAX_PATH less its ending zero).
constexpr std::size_t kLongestSystemPath = 259;
bool PathTooLongForSystem(const std::string& path);
// The warning for a source file missing from the medium: "File <name> non trovato in dir <folder>",
// and why on a second line when the full path is too long for the system to reach.
std::string MissingSourceText(const std::string& name, const std::string& folder);
// One line for the user: what could not be done, to what, and why; a path too long for the system
// is said so rather than "not found".
std::string FailureLine(const FileFailure& failure);

class FailureList {
 public:
  void Add(FileAction action, const std::string& path, const plat::Failure& reason, const std::string& other = "");
  bool Empty() const { return items_.empty(); }
  std::size_t Count() const { return items_.size(); }
  const std::vector<FileFailure>& Items() const { return items_; }
  // The lines of the first `shown` failures, one a line, then "... e altri N." for the rest.
  std::string Summary(std::size_t shown) const;
  // Writes `header`, then one line per failure (CR LF ends). false when the file cannot be written.
  bool WriteLog(const std::string& path, const std::vector<std::string>& header) const;

 private:
  std::vector<FileFailure> items_;
};

enum class CopyOutcome { Copied, Kept, Failed };

// Copies `source` to `target`, over an existing target through a temporary file in its folder.
// With `keepExisting` an existing target is kept (Kept) and only made archive-only, as a copy from
// the medium would be. A read-only or hidden target is replaced like any other. On failure an
// existing target is untouched, no partial or temporary file is left, and the failure is in
// `failures`.
CopyOutcome CopyFileSafely(const std::string& source, const std::string& target, bool keepExisting,
                           FailureList& failures);

// The first of target + ".OLD", + ".OLD.OLD", ... that names nothing on the disk.
std::string BackupName(const std::string& target);
// Copies the existing target to BackupName(target), archive only. false (and a failure) when the
// copy could not be made; the caller must then leave the target as it is.
bool BackupFile(const std::string& target, FailureList& failures);

// Gives the file or folder the attributes; false (and a failure) when the system refuses.
bool SetAttributesReporting(const std::string& path, unsigned attributes, FailureList& failures);

// Deletes a file when it exists; true when it is gone.
bool DeleteFileReporting(const std::string& path, FailureList& failures);

// Creates the folder with every missing level ("C:\A\B\C" creates A, A\B, A\B\C as needed); a
// trailing backslash is allowed. true when the folder exists at the end; otherwise the first level
// that could not be made is in `failures` (when given).
bool CreateFolderLevels(const std::string& folder, FailureList* failures);

// The root of the volume a path lies on: "C:\" for "C:\A\B", "\\server\share\" for a network path;
// empty for a relative path.
std::string VolumeRoot(const std::string& path);

// Whether anything (file or folder) has this name.
bool PathTaken(const std::string& path);
