// Files and folders on Windows path strings ("C:\Velto\Dati", "/" accepted as a separator).
// Implemented once for Win32 (platform/win32) and once for the simulated machine (platform/sim).
// Every call below that can fail (all but the existence checks, DriveTypeOf and the current
// directory and module queries) records why in plat::LastFailure (platform/error.h).
#pragma once
#include <string>
#include <vector>

#include "platform/error.h"

// <windows.h> maps this name to its ANSI function; the platform's own must keep its name.
#ifdef SetCurrentDirectory
#undef SetCurrentDirectory
#endif

namespace plat {

// DOS attribute bits, with the values Windows uses.
enum : unsigned {
  kAttrReadOnly = 0x01,
  kAttrHidden = 0x02,
  kAttrSystem = 0x04,
  kAttrDirectory = 0x10,
  kAttrArchive = 0x20,
  kAttrNormal = 0x80,
};
constexpr long kInvalidAttributes = -1;

enum class DriveType { Unknown = 0, Absent = 1, Removable = 2, Fixed = 3, Remote = 4, CdRom = 5, RamDisk = 6 };

struct DirEntry {
  std::string name;      // name only, as the file system spells it
  unsigned attributes;   // DOS attribute bits
};

bool FileExists(const std::string& path);       // an existing file (not a folder)
bool DirectoryExists(const std::string& path);  // an existing folder (a drive root counts)
bool CreateOneDirectory(const std::string& path);  // one level; false when it exists or the parent is missing
// Copies a file; the copy gets the source's attributes plus archive. keepExisting: an existing
// target is left alone and the call fails. A read-only or hidden target is never replaced.
bool CopyOneFile(const std::string& source, const std::string& target, bool keepExisting);
// A file or folder (with everything in it); fails when the target exists (unless only the case
// differs). A file may go to another drive (copied, then deleted); a folder may not.
bool MoveOrRename(const std::string& source, const std::string& target);
// Renames a file over another on the same drive, typically a finished temporary copy over the file
// it replaces, in one step: a missing target is simply created. Like CopyOneFile it refuses
// (access denied) to replace a read-only or hidden target, or a folder; the source must be a file.
bool MoveReplacing(const std::string& source, const std::string& target);
bool DeleteOneFile(const std::string& path);  // fails on a read-only file
// A folder with all its contents, read-only ones too, for good. false for a file or a missing folder.
bool DeleteTree(const std::string& path);
long GetAttributes(const std::string& path);  // kInvalidAttributes when missing (not found)
bool SetAttributes(const std::string& path, unsigned attributes);
DriveType DriveTypeOf(const std::string& root);  // "C:\" style root
// Entries of a folder matching a pattern such as "C:\M_ACAD\*.*" or "D:\Set\*.lst", in the
// file system's order; "." and ".." are reported like the system does. Nothing matching is no
// failure; a missing folder is (not found).
std::vector<DirEntry> ListDirectory(const std::string& pattern);
// A text file as lines (CR LF, LF or CR ends, none kept). false when the file cannot be read.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);
// CR LF after each line. Fails on a read-only file. When the write fails, a file the call created
// is removed again; an existing one may be left partly written.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines);
bool SetCurrentDirectory(const std::string& path);
std::string CurrentDirectory();
std::string ModuleFileName();  // full path of the running executable

// A whole file's bytes, as they are. false (bytes empty) when it cannot be read: missing, a
// folder, held by another program, or too big to hold in memory.
bool ReadFileBytes(const std::string& path, std::string& bytes);

}  // namespace plat
