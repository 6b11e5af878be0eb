// Files and folders through kernel32.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <new>
#include <vector>

#include "platform/files.h"
#include "platform/text_lines.h"

namespace {

DWORD Attributes(const std::string& path) { return GetFileAttributesA(path.c_str()); }

// Windows refuses to replace a read-only file (and CopyFile a hidden one); checked here as well, so
// that the rule holds whatever file system or account the program runs on.
bool Protected(const std::string& path, DWORD which) {
  const DWORD a = Attributes(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & which) != 0;
}

bool RemoveTree(const std::string& folder) {
  bool ok = true;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = data.cFileName;
      if (name == "." || name == "..") continue;
      const std::string child = folder + "\\" + name;
      const DWORD a = data.dwFileAttributes;
      if (a & FILE_ATTRIBUTE_READONLY) SetFileAttributesA(child.c_str(), a & ~FILE_ATTRIBUTE_READONLY);
      if ((a & FILE_ATTRIBUTE_DIRECTORY) && !(a & FILE_ATTRIBUTE_REPARSE_POINT)) {
        ok = RemoveTree(child) && ok;
      } else if (a & FILE_ATTRIBUTE_DIRECTORY) {
        ok = RemoveDirectoryA(child.c_str()) && ok;  // a linked folder: the link goes, not what it points to
      } else {
        ok = DeleteFileA(child.c_str()) && ok;
      }
    } while (FindNextFileA(find, &data));
    FindClose(find);
  }
  const DWORD a = Attributes(folder);
  if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY)) {
    SetFileAttributesA(folder.c_str(), a & ~FILE_ATTRIBUTE_READONLY);
  }
  return RemoveDirectoryA(folder.c_str()) && ok;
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

bool CreateOneDirectory(const std::string& path) { return CreateDirectoryA(path.c_str(), nullptr) != 0; }

bool CopyOneFile(const std::string& source, const std::string& target, bool keepExisting) {
  if (!keepExisting && Protected(target, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  return CopyFileA(source.c_str(), target.c_str(), keepExisting ? TRUE : FALSE) != 0;
}

bool MoveOrRename(const std::string& source, const std::string& target) {
  return MoveFileA(source.c_str(), target.c_str()) != 0;
}

bool DeleteOneFile(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }

bool DeleteTree(const std::string& path) {
  const DWORD a = Attributes(path);
  if (a == INVALID_FILE_ATTRIBUTES || !(a & FILE_ATTRIBUTE_DIRECTORY)) return false;
  if (a & FILE_ATTRIBUTE_REPARSE_POINT) return RemoveDirectoryA(path.c_str()) != 0;
  return RemoveTree(path);
}

long GetAttributes(const std::string& path) {
  const DWORD a = Attributes(path);
  return a == INVALID_FILE_ATTRIBUTES ? kInvalidAttributes : static_cast<long>(a);
}

bool SetAttributes(const std::string& path, unsigned attributes) {
  return SetFileAttributesA(path.c_str(), attributes) != 0;
}

DriveType DriveTypeOf(const std::string& root) {
  const UINT type = GetDriveTypeA(root.c_str());
  return type <= DRIVE_RAMDISK ? static_cast<DriveType>(type) : DriveType::Unknown;
}

std::vector<DirEntry> ListDirectory(const std::string& pattern) {
  std::vector<DirEntry> entries;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(pattern.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return entries;
  do {
    entries.push_back(DirEntry{data.cFileName, static_cast<unsigned>(data.dwFileAttributes)});
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return entries;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::string bytes;
  char chunk[16384];
  DWORD got = 0;
  bool ok = true;
  while ((ok = ReadFile(file, chunk, sizeof chunk, &got, nullptr) != 0) && got > 0) bytes.append(chunk, got);
  CloseHandle(file);
  if (!ok) return false;
  lines = detail::SplitTextLines(bytes);
  return true;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  if (Protected(path, FILE_ATTRIBUTE_READONLY)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  // Opened and then cut to length, so that an existing hidden file can be written too.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const std::string bytes = detail::JoinTextLines(lines);
  DWORD written = 0;
  bool ok = bytes.empty() || (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0 &&
                              written == bytes.size());
  ok = ok && SetEndOfFile(file) != 0;
  ok = CloseHandle(file) != 0 && ok;
  return ok;
}

bool SetCurrentDirectory(const std::string& path) { return SetCurrentDirectoryA(path.c_str()) != 0; }

std::string CurrentDirectory() {
  std::vector<char> buffer(MAX_PATH + 1);
  for (;;) {
    const DWORD n = GetCurrentDirectoryA(static_cast<DWORD>(buffer.size()), buffer.data());
    if (n == 0) return std::string();
    if (n < buffer.size()) return std::string(buffer.data(), n);
    buffer.resize(n + 1);
  }
}

std::string ModuleFileName() {
  std::vector<char> buffer(MAX_PATH + 1);
  for (;;) {
    const DWORD n = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return std::string();
    if (n < buffer.size() - 1) return std::string(buffer.data(), n);
    buffer.resize(buffer.size() * 2);
  }
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
  bytes.clear();
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  try {
    char chunk[65536];
    DWORD got = 0;
    while ((ok = ReadFile(file, chunk, sizeof chunk, &got, nullptr) != 0) && got > 0) bytes.append(chunk, got);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  CloseHandle(file);
  if (!ok) std::string().swap(bytes);
  return ok;
}

}  // namespace plat
