// Registry: keys are opened, never created, and closed by the caller. Every call but RegCloseKey
// records why it failed in plat::LastFailure (platform/error.h): a missing key or value is "not
// found", a write through a key opened for reading "access denied", a value of the other type "other".
#pragma once
#include <cstdint>
#include <string>

#include "platform/error.h"

// <windows.h> maps this name to its ANSI function; the platform's own must keep its name.
#ifdef RegOpenKey
#undef RegOpenKey
#endif

namespace plat {

enum class RegRoot { LocalMachine, CurrentUser };

struct RegKey {
  std::uintptr_t handle = 0;
  explicit operator bool() const { return handle != 0; }
};

// Opens an existing key (read access, or read and write). Creates nothing.
bool RegOpenKey(RegRoot root, const std::string& path, bool forWriting, RegKey& key);
bool RegOpenSubKey(RegKey parent, const std::string& path, bool forWriting, RegKey& key);
// name "" reads or writes the default (unnamed) value.
bool RegReadString(RegKey key, const std::string& name, std::string& value);
bool RegReadInt(RegKey key, const std::string& name, std::uint32_t& value);
bool RegWriteString(RegKey key, const std::string& name, const std::string& value);
bool RegWriteInt(RegKey key, const std::string& name, std::uint32_t value);
void RegCloseKey(RegKey& key);

}  // namespace plat
