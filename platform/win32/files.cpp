// Files and folders through kernel32; the fallible calls go through the table of system calls.
#include "platform/win32/system_calls.h"

#include <new>
#include <vector>

#include "platform/files.h"
#include "platform/text_lines.h"

namespace {

using plat::faults::Op;
using plat::win32::Failed;
using plat::win32::FailedLast;
using plat::win32::FaultScope;
using plat::win32::Succeeded;
using plat::win32::Sys;

// Yields INVALID_FILE_ATTRIBUTES when the path is missing or cannot be queried, and every caller
// tests for that value.
DWORD Attributes(const std::string& path) { return GetFileAttributesA(path.c_str()); }

// Windows refuses to replace a read-only file (and CopyFile a hidden one); checked here as well, so
// that the rule holds whatever file system or account the program runs on.
bool Protected(const std::string& path, DWORD which) {
  // A target that does not exist counts as not protected.
  const DWORD a = Attributes(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & which) != 0;
}

// True only for something that exists and is not a folder.
bool IsFile(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// GetFullPathNameA returns the length without the NUL when the path fits, else the size it needs
// with the NUL. For example, a 300-character path and a 261-char buffer give n = 301; the buffer
// grows to 302, and the second call returns 300. If the call fails, the input comes back
// unchanged.
std::string FullPath(const std::string& path) {
  std::vector<char> buffer(MAX_PATH + 1);
  for (;;) {
    const DWORD n = GetFullPathNameA(path.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    if (n == 0) return path;
    if (n < buffer.size()) return std::string(buffer.data(), n);
    buffer.resize(n + 1);
  }
}

// The root a full path lies under: "C:" or "\\server\share", in capitals.
std::string VolumeOf(const std::string& path) {
  const std::string full = FullPath(path);
  std::string root;
  // "c:\dir\f" gives "c:", which becomes "C:" below.
  if (full.size() >= 2 && full[1] == ':') {
    root = full.substr(0, 2);
  } else if (full.compare(0, 2, "\\\\") == 0) {
    std::size_t end = full.find('\\', 2);
    if (end != std::string::npos) end = full.find('\\', end + 1);
    root = full.substr(0, end);
  }
  // A path of neither form leaves the root empty. Capitals let two roots be compared regardless of
  // case.
  CharUpperBuffA(&root[0], static_cast<DWORD>(root.size()));
  return root;
}

// A drive root or a network share's root: a tree there is never deleted whole.
bool IsRootPath(const std::string& path) {
  // "C:\" trims to "C:", which is 2 characters long, so it is a root. "\\server\share\" trims to a
  // string as long as its volume, so it is a root too. "C:\dir" is longer than "C:", so it is not.
  std::string full = FullPath(path);
  while (full.size() > 1 && (full.back() == '\\' || full.back() == '/')) full.pop_back();
  return full.size() <= 2 || VolumeOf(full).size() >= full.size();
}

// Deletes a folder's contents and the folder, read-only items too, and goes on past what cannot be
// deleted. `firstFailure` gets the error number of the first item that stayed.
void RemoveTree(const std::string& folder, DWORD& firstFailure) {
  // The fallback to ERROR_GEN_FAILURE keeps firstFailure non-zero whenever a removal failed, even
  // if the system left no error number.
  auto note = [&firstFailure](BOOL ok) {
    if (!ok && firstFailure == 0) firstFailure = GetLastError() != 0 ? GetLastError() : ERROR_GEN_FAILURE;
  };
  WIN32_FIND_DATAA data;
  // If the folder cannot be listed, the loop is skipped, and removing the folder itself below
  // still reports the error.
  HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = data.cFileName;
      if (name == "." || name == "..") continue;
      const std::string child = folder + "\\" + name;
      const DWORD a = data.dwFileAttributes;
      // The read-only flag is cleared first so that the removal below is not refused for it. A
      // failure to clear it shows up in that removal.
      if (a & FILE_ATTRIBUTE_READONLY) Sys().SetFileAttributesA(child.c_str(), a & ~FILE_ATTRIBUTE_READONLY);
      // Real subfolders are emptied recursively. Reparse points are never followed.
      if ((a & FILE_ATTRIBUTE_DIRECTORY) && !(a & FILE_ATTRIBUTE_REPARSE_POINT)) {
        RemoveTree(child, firstFailure);
      } else if (a & FILE_ATTRIBUTE_DIRECTORY) {
        note(Sys().RemoveDirectoryA(child.c_str()));  // a linked folder: the link goes, not what it points to
      } else {
        note(Sys().DeleteFileA(child.c_str()));
      }
    } while (FindNextFileA(find, &data));
    FindClose(find);
  }
  // If a child stayed, this removal fails because the folder is not empty, but firstFailure
  // already holds the child's error.
  const DWORD a = Attributes(folder);
  if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY)) {
    Sys().SetFileAttributesA(folder.c_str(), a & ~FILE_ATTRIBUTE_READONLY);
  }
  note(Sys().RemoveDirectoryA(folder.c_str()));
}

}  // namespace

namespace plat {

bool FileExists(const std::string& path) {
  const DWORD a = Attributes(path);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
  const DWORD a = Attributes(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool CreateOneDirectory(const std::string& path) {
  // The Succeeded/FailedLast pair gives the bool returned, inside the scope for this operation.
  FaultScope scope(Op::CreateFolder);
  return Sys().CreateDirectoryA(path.c_str(), nullptr) ? Succeeded() : FailedLast();
}

bool CopyOneFile(const std::string& source, const std::string& target, bool keepExisting) {
  FaultScope scope(Op::Copy);
  // The check runs only when a replace is allowed and the source is a file. A missing or folder
  // source is left to CopyFile to report. With keepExisting, CopyFile itself refuses an existing
  // target.
  if (!keepExisting && IsFile(Attributes(source)) && Protected(target, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN)) {
    return Failed(ERROR_ACCESS_DENIED);
  }
  return Sys().CopyFileA(source.c_str(), target.c_str(), keepExisting ? TRUE : FALSE) ? Succeeded() : FailedLast();
}

bool MoveOrRename(const std::string& source, const std::string& target) {
  FaultScope scope(Op::Move);
  const DWORD a = Attributes(source);
  // The system moves a file to another drive by copying it, a folder never.
  if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) && VolumeOf(source) != VolumeOf(target)) {
    return Failed(ERROR_NOT_SAME_DEVICE);
  }
  return Sys().MoveFileA(source.c_str(), target.c_str()) ? Succeeded() : FailedLast();
}

// Only files move here. A target that is read-only, hidden or a folder is refused. Different
// volumes are refused up front, since no copy flag is passed to MoveFileEx.
bool MoveReplacing(const std::string& source, const std::string& target) {
  FaultScope scope(Op::Move);
  const DWORD a = Attributes(source);
  if (a == INVALID_FILE_ATTRIBUTES) return FailedLast();
  if (a & FILE_ATTRIBUTE_DIRECTORY) return Failed(ERROR_ACCESS_DENIED);
  if (Protected(target, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY)) {
    return Failed(ERROR_ACCESS_DENIED);
  }
  if (VolumeOf(source) != VolumeOf(target)) return Failed(ERROR_NOT_SAME_DEVICE);
  return Sys().MoveFileExA(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) ? Succeeded() : FailedLast();
}

bool DeleteOneFile(const std::string& path) {
  FaultScope scope(Op::Delete);
  return Sys().DeleteFileA(path.c_str()) ? Succeeded() : FailedLast();
}

// The checks run in this order: the path exists, it is a folder, it is not a root, then a linked
// folder has only its link removed.
bool DeleteTree(const std::string& path) {
  FaultScope scope(Op::DeleteTree);
  const DWORD a = Attributes(path);
  if (a == INVALID_FILE_ATTRIBUTES) return FailedLast();
  if (!(a & FILE_ATTRIBUTE_DIRECTORY)) return Failed(ERROR_DIRECTORY);
  if (IsRootPath(path)) return Failed(ERROR_ACCESS_DENIED);
  if (a & FILE_ATTRIBUTE_REPARSE_POINT) return Sys().RemoveDirectoryA(path.c_str()) ? Succeeded() : FailedLast();
  DWORD firstFailure = 0;
  // RemoveTree goes on past failures, and the result carries only the first one.
  RemoveTree(path, firstFailure);
  return firstFailure == 0 ? Succeeded() : Failed(firstFailure);
}

// No FaultScope here. Failure gives kInvalidAttributes, else the attribute bits as a long.
long GetAttributes(const std::string& path) {
  const DWORD a = Attributes(path);
  if (a == INVALID_FILE_ATTRIBUTES) {
    FailedLast();
    return kInvalidAttributes;
  }
  Succeeded();
  return static_cast<long>(a);
}

bool SetAttributes(const std::string& path, unsigned attributes) {
  FaultScope scope(Op::SetAttributes);
  return Sys().SetFileAttributesA(path.c_str(), attributes) ? Succeeded() : FailedLast();
}

DriveType DriveTypeOf(const std::string& root) {
  const UINT type = GetDriveTypeA(root.c_str());
  // Values up to DRIVE_RAMDISK are cast straight, so DriveType's values must match the system's.
  // Anything larger becomes Unknown.
  return type <= DRIVE_RAMDISK ? static_cast<DriveType>(type) : DriveType::Unknown;
}

// Entries are kept as found, "." and ".." included whenever the pattern matches them.
std::vector<DirEntry> ListDirectory(const std::string& pattern) {
  std::vector<DirEntry> entries;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(pattern.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    // No match is a success with an empty list. Any other error is reported and the list stays
    // empty.
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_NO_MORE_FILES) {
      Succeeded();  // nothing matches
    } else {
      Failed(code);
    }
    return entries;
  }
  Succeeded();
  do {
    entries.push_back(DirEntry{data.cFileName, static_cast<unsigned>(data.dwFileAttributes)});
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return entries;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  FaultScope scope(Op::ReadLines);
  lines.clear();
  // FILE_SHARE_READ lets others read the file, but not write it, while it is open.
  HANDLE file = Sys().CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FailedLast();
  std::string bytes;
  char chunk[16384];
  DWORD got = 0;
  bool ok = true;
  while ((ok = Sys().ReadFile(file, chunk, sizeof chunk, &got, nullptr) != 0) && got > 0) bytes.append(chunk, got);
  // The error is taken before CloseHandle, which could change the last error.
  const DWORD readFailure = ok ? 0 : GetLastError();
  CloseHandle(file);
  if (!ok) return Failed(readFailure);
  lines = detail::SplitTextLines(bytes);
  return Succeeded();
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  FaultScope scope(Op::Write);
  // A read-only file is refused before it is opened, so it is not touched.
  if (Protected(path, FILE_ATTRIBUTE_READONLY)) return Failed(ERROR_ACCESS_DENIED);
  // Opened and then cut to length, so that an existing hidden file can be written too.
  HANDLE file =
      Sys().CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FailedLast();
  // After OPEN_ALWAYS, ERROR_ALREADY_EXISTS means the file was there before. That decides whether
  // a failed write deletes it.
  const bool created = GetLastError() != ERROR_ALREADY_EXISTS;
  const std::string bytes = detail::JoinTextLines(lines);
  DWORD written = 0;
  DWORD failure = 0;
  if (!Sys().WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
    failure = GetLastError() != 0 ? GetLastError() : ERROR_WRITE_FAULT;
  } else if (written != bytes.size()) {
    failure = ERROR_HANDLE_DISK_FULL;  // the system stopped short: the disk filled up
  } else if (!SetEndOfFile(file)) {
    failure = GetLastError();
  }
  // A close failure counts only when nothing failed before it.
  if (!CloseHandle(file) && failure == 0) failure = GetLastError();
  if (failure == 0) return Succeeded();
  if (created) ::DeleteFileA(path.c_str());  // no empty or partial file left behind
  return Failed(failure);
}

bool SetCurrentDirectory(const std::string& path) {
  // No FaultScope, unlike the other changing calls.
  return SetCurrentDirectoryA(path.c_str()) ? Succeeded() : FailedLast();
}

std::string CurrentDirectory() {
  std::vector<char> buffer(MAX_PATH + 1);
  for (;;) {
    // Same length protocol as GetFullPathNameA in FullPath. Zero means failure and gives an empty
    // string.
    const DWORD n = GetCurrentDirectoryA(static_cast<DWORD>(buffer.size()), buffer.data());
    if (n == 0) return std::string();
    if (n < buffer.size()) return std::string(buffer.data(), n);
    buffer.resize(n + 1);
  }
}

std::string ModuleFileName() {
  std::vector<char> buffer(MAX_PATH + 1);
  for (;;) {
    // GetModuleFileNameA returns no larger size when the name is cut. So a result of buffer.size()
    // - 1 or more is taken as possibly cut, and the buffer doubles: with 261 chars, n = 260
    // retries with 522.
    const DWORD n = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return std::string();
    if (n < buffer.size() - 1) return std::string(buffer.data(), n);
    buffer.resize(buffer.size() * 2);
  }
}

// Reports nothing through the failure functions, only the bool.
bool ReadFileBytes(const std::string& path, std::string& bytes) {
  bytes.clear();
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  // Growing the string can throw bad_alloc on a huge file. That is turned into a plain failure.
  try {
    char chunk[65536];
    DWORD got = 0;
    while ((ok = ReadFile(file, chunk, sizeof chunk, &got, nullptr) != 0) && got > 0) bytes.append(chunk, got);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  CloseHandle(file);
  // Swapping with an empty string drops the partial data and frees its memory.
  if (!ok) std::string().swap(bytes);
  return ok;
}

}  // namespace plat
