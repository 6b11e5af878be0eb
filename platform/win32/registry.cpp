// Registry through advapi32. Keys are only ever opened; a 32-bit program on 64-bit Windows sees the
// 32-bit view, like the applications whose keys it reads.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <vector>

#include "platform/registry.h"

namespace {

HKEY Handle(plat::RegKey key) { return reinterpret_cast<HKEY>(key.handle); }

bool Open(HKEY parent, const std::string& path, bool forWriting, plat::RegKey& key) {
  key.handle = 0;
  HKEY opened = nullptr;
  const REGSAM access = forWriting ? (KEY_READ | KEY_WRITE) : KEY_READ;
  if (RegOpenKeyExA(parent, path.c_str(), 0, access, &opened) != ERROR_SUCCESS) return false;
  key.handle = reinterpret_cast<std::uintptr_t>(opened);
  return true;
}

const char* ValueName(const std::string& name) { return name.empty() ? nullptr : name.c_str(); }

}  // namespace

namespace plat {

bool RegOpenKey(RegRoot root, const std::string& path, bool forWriting, RegKey& key) {
  return Open(root == RegRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, path, forWriting, key);
}

bool RegOpenSubKey(RegKey parent, const std::string& path, bool forWriting, RegKey& key) {
  if (!parent) {
    key.handle = 0;
    return false;
  }
  return Open(Handle(parent), path, forWriting, key);
}

bool RegReadString(RegKey key, const std::string& name, std::string& value) {
  if (!key) return false;
  DWORD type = 0, size = 0;
  if (RegQueryValueExA(Handle(key), ValueName(name), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
  if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
  std::vector<char> buffer(size + 1, '\0');
  for (int attempt = 0; attempt < 4; ++attempt) {
    size = static_cast<DWORD>(buffer.size() - 1);
    const LONG result =
        RegQueryValueExA(Handle(key), ValueName(name), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
    if (result == ERROR_MORE_DATA) {  // changed in between
      buffer.assign(size + 1, '\0');
      continue;
    }
    if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
    buffer[size] = '\0';
    value.assign(buffer.data());  // up to the first NUL: the stored text without its terminator
    return true;
  }
  return false;
}

bool RegReadInt(RegKey key, const std::string& name, std::uint32_t& value) {
  if (!key) return false;
  DWORD type = 0, data = 0, size = sizeof data;
  if (RegQueryValueExA(Handle(key), ValueName(name), nullptr, &type, reinterpret_cast<BYTE*>(&data), &size) !=
      ERROR_SUCCESS) {
    return false;
  }
  if (type != REG_DWORD || size != sizeof data) return false;
  value = data;
  return true;
}

bool RegWriteString(RegKey key, const std::string& name, const std::string& value) {
  if (!key) return false;
  return RegSetValueExA(Handle(key), ValueName(name), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}

bool RegWriteInt(RegKey key, const std::string& name, std::uint32_t value) {
  if (!key) return false;
  const DWORD data = value;
  return RegSetValueExA(Handle(key), ValueName(name), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                        sizeof data) == ERROR_SUCCESS;
}

void RegCloseKey(RegKey& key) {
  if (key) ::RegCloseKey(Handle(key));
  key.handle = 0;
}

}  // namespace plat
