/*
 * Provides the machine the conformance tests run on, chosen at compile time: the simulator when
 * VELTO_BACKEND_SIM is defined, the real Win32 system when VELTO_BACKEND_WIN32 is. SetUpMachine
 * must run before each test to give it an empty scratch folder, and TearDownMachine runs after it
 * to undo what the test left behind. On Win32 that means held handles, planned faults, replaced
 * system calls, the current directory, both temporary folders and the registry test key. HoldOpen
 * records each file it holds in g_held, so ReleaseHeld can let it go either mid-test or at
 * teardown. InScratch is shared by both backends and builds on whichever Scratch() was compiled.
 */
#include "tests/conformance/backend.h"

#if defined(VELTO_BACKEND_SIM)

#include <vector>

#include "platform/faults.h"
#include "platform/sim/sim.h"

namespace conf {
namespace {
// A fixed path is enough here, because sim::Reset gives every test a fresh simulated machine.
const char kScratch[] = "C:\\Temp\\Conformance";
// Paths the simulator agreed to hold, kept so ReleaseHeld can release each one.
std::vector<std::string> g_held;
}

void SetUpMachine() {
  // Forgets the paths held in an earlier test, since the Reset below starts a new machine where
  // they mean nothing.
  g_held.clear();
  sim::Reset();
  // Problems the simulator reports become non-fatal failures of the test that is running.
  sim::SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
  sim::MapTempDrive('C', plat::DriveType::Fixed);
  sim::MakeDirs(kScratch);
  // An existing program file registered as the module's path, so code that looks up the running
  // program's location finds a real file.
  const std::string program = "C:\\Programmi\\Conformance\\conformance.exe";
  sim::WriteFileBytes(program, "MZ");
  sim::SetModuleFileName(program);
  sim::SetCurrentDir("C:\\");
}

// Reset discards the whole simulated machine, so nothing has to be removed item by item.
void TearDownMachine() { sim::Reset(); }

std::string Scratch() { return kScratch; }

bool WriteRaw(const std::string& winPath, const std::string& bytes) { return sim::WriteFileBytes(winPath, bytes); }

std::string ReadRaw(const std::string& winPath) {
  std::string bytes;
  // A failed read gives the "<missing>" marker rather than an empty string, so a missing file can
  // be told apart from an empty one.
  return sim::ReadFileBytes(winPath, bytes) ? bytes : std::string("<missing>");
}

void CreateRegTestKey() { sim::RegCreateKey(plat::RegRoot::CurrentUser, kRegTestKey); }

bool RegKeyExistsRaw(const std::string& path) { return sim::RegKeyExists(plat::RegRoot::CurrentUser, path); }

bool ReadBackShellLink(const std::string& linkPath, plat::ShellLink& link) { return sim::ReadShellLink(linkPath, link); }

bool HoldOpen(const std::string& winPath) {
  // Only paths the simulator actually held are recorded for release.
  if (!sim::HoldOpen(winPath)) return false;
  g_held.push_back(winPath);
  return true;
}

void ReleaseHeld() {
  for (const std::string& path : g_held) sim::Release(path);
  g_held.clear();
}

std::string OtherDriveFolder() {
  // E: is mapped only when absent, so a second call in the same test reuses the drive and only
  // makes the folder again.
  if (plat::DriveTypeOf("E:\\") == plat::DriveType::Absent) sim::MapTempDrive('E', plat::DriveType::Fixed);
  const std::string folder = "E:\\Conformance";
  sim::MakeDirs(folder);
  return folder;
}

}  // namespace conf

#elif defined(VELTO_BACKEND_WIN32)

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <cctype>
#include <vector>

#include "platform/faults.h"
#include "platform/win32/system_calls.h"
#include "tests/win32/system_probes.h"

namespace conf {
namespace {

// The folder of the current test, rebuilt by every SetUpMachine.
std::string g_scratch;
// Saved so TearDownMachine can return to it after a test changes the current directory.
std::string g_startDir;
// Set only when OtherDriveFolder succeeds; empty means there is nothing to remove on another
// drive.
std::string g_otherDrive;
std::vector<HANDLE> g_held;
// Incremented by each SetUpMachine, so successive tests in one process get different folder names.
int g_counter = 0;

using win32_probes::RemoveTree;

// Removes a key together with all its subkeys, depth first, because RegDeleteKeyA cannot delete a
// key that still has subkeys.
void RemoveRegTree(HKEY parent, const std::string& path) {
  HKEY key;
  // A missing or unopenable key leaves nothing to delete.
  if (RegOpenKeyExA(parent, path.c_str(), 0, KEY_READ | KEY_WRITE, &key) != ERROR_SUCCESS) return;
  std::vector<std::string> children;
  char name[256];
  // All names are collected first, because deleting subkeys during enumeration would shift the
  // indexes and skip some of them.
  for (DWORD i = 0;; ++i) {
    // Reset on every pass, because RegEnumKeyExA overwrites it with the length of the name it
    // returned.
    DWORD size = sizeof name;
    if (RegEnumKeyExA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    children.push_back(name);
  }
  for (const std::string& child : children) RemoveRegTree(key, child);
  ::RegCloseKey(key);
  // The key is empty by now and its handle closed, so it can be deleted from its parent.
  RegDeleteKeyA(parent, path.c_str());
}

}  // namespace

void SetUpMachine() {
  char buffer[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, buffer);
  g_startDir = buffer;
  GetTempPathA(MAX_PATH, buffer);
  std::string temp = buffer;
  // The trailing backslash is dropped, so Scratch() has none; names are then joined with one
  // backslash.
  if (!temp.empty() && temp.back() == '\\') temp.pop_back();
  // For example, process 1234 running its third test gets "<temp>\velto-conf-1234-3".
  g_scratch = temp + "\\velto-conf-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++g_counter);
  // Removes anything already at that path, so the folder starts empty.
  RemoveTree(g_scratch);
  plat::faults::Clear();
  // A fatal assertion here stops the set-up, and gtest then skips the body of the test.
  ASSERT_TRUE(CreateDirectoryA(g_scratch.c_str(), nullptr)) << g_scratch;
}

void TearDownMachine() {
  // Held handles are closed first; otherwise RemoveTree could not delete the files they keep open.
  ReleaseHeld();
  plat::faults::Clear();
  // Puts back every system call a test replaced through Sys().
  plat::win32::RestoreSystemCalls();
  // The current directory moves out of the scratch folder first, because Windows does not remove a
  // folder that is some process's current directory.
  SetCurrentDirectoryA(g_startDir.c_str());
  RemoveTree(g_scratch);
  if (!g_otherDrive.empty()) RemoveTree(g_otherDrive);
  g_otherDrive.clear();
  RemoveRegTree(HKEY_CURRENT_USER, kRegTestKey);
}

std::string Scratch() { return g_scratch; }

bool WriteRaw(const std::string& winPath, const std::string& bytes) {
  // Share mode 0 and CREATE_ALWAYS: an existing file is truncated and rewritten, and a file held
  // open elsewhere cannot be written.
  HANDLE file = CreateFileA(winPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  // One WriteFile call has to write every byte; a short write counts as a failure.
  return ok && written == bytes.size();
}

std::string ReadRaw(const std::string& winPath) {
  HANDLE file = CreateFileA(winPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  std::string bytes;
  char chunk[4096];
  DWORD got = 0;
  while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0) bytes.append(chunk, got);
  CloseHandle(file);
  return bytes;
}

void CreateRegTestKey() {
  HKEY key;
  // RegCreateKeyExA also opens the key when it already exists, so calling this twice does no harm.
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kRegTestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ::RegCloseKey(key);
}

bool RegKeyExistsRaw(const std::string& path) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  ::RegCloseKey(key);
  return true;
}

bool ReadBackShellLink(const std::string& linkPath, plat::ShellLink& link) {
  return win32_probes::ReadShellLink(linkPath, link);
}

// Share mode 0 means every other open of the file fails with a sharing violation until ReleaseHeld
// closes this handle.
bool HoldOpen(const std::string& winPath) {
  HANDLE file = CreateFileA(winPath.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  // OPEN_EXISTING makes a missing file fail here instead of being created.
  if (file == INVALID_HANDLE_VALUE) return false;
  g_held.push_back(file);
  return true;
}

void ReleaseHeld() {
  for (HANDLE file : g_held) CloseHandle(file);
  g_held.clear();
}

std::string OtherDriveFolder() {
  // A fixed drive other than the scratch folder's, with a folder for temporary files if it has one
  // (under Wine, Z: is the host's root and its tmp folder is writable).
  const char scratchDrive = static_cast<char>(std::toupper(static_cast<unsigned char>(g_scratch[0])));
  // Bit i of the mask stands for drive letter 'A' + i.
  const DWORD drives = GetLogicalDrives();
  // Scans from Z: down to C:, skipping A: and B:; under Wine, Z: is therefore tried first.
  for (int i = 25; i >= 2; --i) {
    const char letter = static_cast<char>('A' + i);
    // Skips letters no drive uses, and the scratch folder's own drive.
    if (!(drives & (1u << i)) || letter == scratchDrive) continue;
    const std::string root = std::string(1, letter) + ":\\";
    if (GetDriveTypeA(root.c_str()) != DRIVE_FIXED) continue;
    // Tries "X:\tmp", then "X:\temp", then the bare "X:", which puts the folder directly under the
    // drive's root.
    for (const std::string& base : {root + "tmp", root + "temp", root.substr(0, 2)}) {
      // The existence check applies only to the tmp and temp candidates; the bare drive is always
      // tried.
      if (base.size() > 2 && GetFileAttributesA(base.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
      // Uses the same counter value as this test's scratch folder, so the name is unique per test.
      const std::string folder =
          base + "\\velto-conf-other-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(g_counter);
      RemoveTree(folder);
      if (CreateDirectoryA(folder.c_str(), nullptr)) {
        // Recorded so TearDownMachine removes this folder after the test.
        g_otherDrive = folder;
        return folder;
      }
    }
  }
  // Empty when no other fixed drive let a folder be created.
  return std::string();
}

}  // namespace conf

#else
#error "Build the conformance suite with VELTO_BACKEND_SIM or VELTO_BACKEND_WIN32."
#endif

namespace conf {
// Shared by both backends, so paths in tests always take the form Scratch() + "\" + name.
std::string InScratch(const std::string& name) { return Scratch() + "\\" + name; }
}  // namespace conf
