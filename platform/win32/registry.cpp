// Registry through advapi32. Keys are only ever opened; a 32-bit program on 64-bit Windows sees the
// 32-bit view, like the applications whose keys it reads.
#include "platform/win32/system_calls.h"

#include <vector>

#include "platform/error_detail.h"
#include "platform/registry.h"

namespace {

namespace win32 = plat::win32;

// RegKey carries the HKEY as an integer handle.
HKEY Handle(plat::RegKey key) { return reinterpret_cast<HKEY>(key.handle); }

bool Open(HKEY parent, const std::string& path, bool forWriting, plat::RegKey& key) {
  // Cleared first, so on failure the caller's key holds no handle.
  key.handle = 0;
  HKEY opened = nullptr;
  const REGSAM access = forWriting ? (KEY_READ | KEY_WRITE) : KEY_READ;
  // The registry returns error numbers directly, so the result goes to Failed as a DWORD.
  const LONG result = RegOpenKeyExA(parent, path.c_str(), 0, access, &opened);
  if (result != ERROR_SUCCESS) return win32::Failed(static_cast<DWORD>(result));
  key.handle = reinterpret_cast<std::uintptr_t>(opened);
  return win32::Succeeded();
}

bool Refused(LONG result) { return win32::Failed(static_cast<DWORD>(result)); }

// An empty name becomes null, which the registry functions take as the key's default value.
const char* ValueName(const std::string& name) { return name.empty() ? nullptr : name.c_str(); }

}  // namespace

namespace plat {

bool RegOpenKey(RegRoot root, const std::string& path, bool forWriting, RegKey& key) {
  return Open(root == RegRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, path, forWriting, key);
}

bool RegOpenSubKey(RegKey parent, const std::string& path, bool forWriting, RegKey& key) {
  // A parent without a handle is refused, and key is cleared as on any failure.
  if (!parent) {
    key.handle = 0;
    return win32::Failed(ERROR_INVALID_HANDLE);
  }
  return Open(Handle(parent), path, forWriting, key);
}

bool RegReadString(RegKey key, const std::string& name, std::string& value) {
  if (!key) return win32::Failed(ERROR_INVALID_HANDLE);
  DWORD type = 0, size = 0;
  // A first query with no buffer yields the type and the size in bytes.
  LONG result = RegQueryValueExA(Handle(key), ValueName(name), nullptr, &type, nullptr, &size);
  if (result != ERROR_SUCCESS) return Refused(result);
  if (type != REG_SZ && type != REG_EXPAND_SZ) return win32::Failed(plat::detail::kErrUnsupportedType);
  // One extra byte, so that a value stored without a terminator still ends in NUL.
  std::vector<char> buffer(size + 1, '\0');
  // The value can change between queries. ERROR_MORE_DATA gives the new size and the read is
  // retried, up to 4 tries, before ERROR_MORE_DATA is reported.
  for (int attempt = 0; attempt < 4; ++attempt) {
    size = static_cast<DWORD>(buffer.size() - 1);
    result =
        RegQueryValueExA(Handle(key), ValueName(name), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
    if (result == ERROR_MORE_DATA) {  // changed in between
      buffer.assign(size + 1, '\0');
      continue;
    }
    if (result != ERROR_SUCCESS) return Refused(result);
    // Checked again, since the value may have been replaced by one of another type between the
    // queries.
    if (type != REG_SZ && type != REG_EXPAND_SZ) return win32::Failed(plat::detail::kErrUnsupportedType);
    buffer[size] = '\0';
    value.assign(buffer.data());  // up to the first NUL: the stored text without its terminator
    return win32::Succeeded();
  }
  return Refused(ERROR_MORE_DATA);
}

bool RegReadInt(RegKey key, const std::string& name, std::uint32_t& value) {
  if (!key) return win32::Failed(ERROR_INVALID_HANDLE);
  // size starts at 4 bytes, so a larger value gives ERROR_MORE_DATA.
  DWORD type = 0, data = 0, size = sizeof data;
  const LONG result =
      RegQueryValueExA(Handle(key), ValueName(name), nullptr, &type, reinterpret_cast<BYTE*>(&data), &size);
  // A value too large for a number is of another type.
  if (result == ERROR_MORE_DATA) return win32::Failed(plat::detail::kErrUnsupportedType);
  if (result != ERROR_SUCCESS) return Refused(result);
  // A REG_DWORD stored with fewer bytes is rejected as well.
  if (type != REG_DWORD || size != sizeof data) return win32::Failed(plat::detail::kErrUnsupportedType);
  value = data;
  return win32::Succeeded();
}

bool RegWriteString(RegKey key, const std::string& name, const std::string& value) {
  win32::FaultScope scope(faults::Op::RegistryWrite);
  if (!key) return win32::Failed(ERROR_INVALID_HANDLE);
  // The size includes the terminating NUL, so "abc" is stored as 4 bytes.
  const LONG result = win32::Sys().RegSetValueExA(Handle(key), ValueName(name), 0, REG_SZ,
                                                  reinterpret_cast<const BYTE*>(value.c_str()),
                                                  static_cast<DWORD>(value.size() + 1));
  return result == ERROR_SUCCESS ? win32::Succeeded() : Refused(result);
}

bool RegWriteInt(RegKey key, const std::string& name, std::uint32_t value) {
  win32::FaultScope scope(faults::Op::RegistryWrite);
  if (!key) return win32::Failed(ERROR_INVALID_HANDLE);
  const DWORD data = value;
  const LONG result = win32::Sys().RegSetValueExA(Handle(key), ValueName(name), 0, REG_DWORD,
                                                  reinterpret_cast<const BYTE*>(&data), sizeof data);
  return result == ERROR_SUCCESS ? win32::Succeeded() : Refused(result);
}

void RegCloseKey(RegKey& key) {
  // The handle is cleared in any case, whether or not it was open.
  if (key) ::RegCloseKey(Handle(key));
  key.handle = 0;
}

}  // namespace plat
