// Profile (INI) files through the system's private-profile functions.
#include "platform/win32/system_calls.h"

#include <vector>

#include "platform/profile.h"

namespace {

constexpr DWORD kLargest = 1u << 24;

// A read-only file is never rewritten: checked here too, so the rule holds whatever file system or
// account the program runs on.
bool ReadOnly(const std::string& file) {
  const DWORD a = GetFileAttributesA(file.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY);
}

// A list of NUL-terminated strings as the system returns it, `length` characters long.
std::vector<std::string> SplitList(const char* data, DWORD length) {
  std::vector<std::string> out;
  DWORD start = 0;
  for (DWORD i = 0; i < length; ++i) {
    if (data[i] == '\0') {
      out.emplace_back(data + start, i - start);
      start = i + 1;
    }
  }
  if (start < length) out.emplace_back(data + start, length - start);
  return out;
}

// Calls `read(buffer, size)` with a growing buffer until the list fits (a full buffer is reported as
// size - 2 characters).
template <typename Read>
std::vector<std::string> ReadList(Read read) {
  std::vector<char> buffer(4096);
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD n = read(buffer.data(), size);
    if (n + 2 < size || size >= kLargest) return SplitList(buffer.data(), n);
    buffer.resize(buffer.size() * 4);
  }
}

}  // namespace

namespace plat {

std::string ProfileReadString(const std::string& file, const std::string& section, const std::string& key,
                              const std::string& defaultValue) {
  std::vector<char> buffer(1024);
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer.data(), size,
                                             file.c_str());
    if (n + 1 < size || size >= kLargest) return std::string(buffer.data(), n);
    buffer.resize(buffer.size() * 4);
  }
}

int ProfileReadInt(const std::string& file, const std::string& section, const std::string& key, int defaultValue) {
  return static_cast<int>(GetPrivateProfileIntA(section.c_str(), key.c_str(), defaultValue, file.c_str()));
}

bool ProfileWriteString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
  win32::FaultScope scope(faults::Op::ProfileWrite);
  if (ReadOnly(file)) return win32::Failed(ERROR_ACCESS_DENIED);
  return win32::Sys().WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str())
             ? win32::Succeeded()
             : win32::FailedLast();
}

bool ProfileDeleteKey(const std::string& file, const std::string& section, const std::string& key) {
  win32::FaultScope scope(faults::Op::ProfileWrite);
  if (ReadOnly(file)) return win32::Failed(ERROR_ACCESS_DENIED);
  return win32::Sys().WritePrivateProfileStringA(section.c_str(), key.c_str(), nullptr, file.c_str())
             ? win32::Succeeded()
             : win32::FailedLast();
}

std::vector<std::string> ProfileReadSection(const std::string& file, const std::string& section) {
  return ReadList([&](char* buffer, DWORD size) {
    return GetPrivateProfileSectionA(section.c_str(), buffer, size, file.c_str());
  });
}

std::vector<std::string> ProfileSectionKeys(const std::string& file, const std::string& section) {
  return ReadList([&](char* buffer, DWORD size) {
    return GetPrivateProfileStringA(section.c_str(), nullptr, "", buffer, size, file.c_str());
  });
}

}  // namespace plat
