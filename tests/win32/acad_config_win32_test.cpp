// AutoCAD's configuration on the real system: the current profile of a started AutoCAD in the
// registry and aclt.ini through the system's profile functions, read back with the system's calls.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "acad/acad_config.h"
#include "acad/acad_releases.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Registry paths the tests build and later delete. Each profile path lies under its release key,
// so deleting the release key in TearDown also removes the profile.
const char kRelease2010[] = "Software\\Autodesk\\AutoCAD\\R18.0";
const char kProfile2010[] = "Software\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:410\\Profiles\\<<Senza nome>>";
const char kReleaseLt2002[] = "Software\\Autodesk\\AutoCAD LT\\R8";
const char kProfileLt2002[] = "Software\\Autodesk\\AutoCAD LT\\R8\\ACLT-1:410\\Profiles\\Disegno";

// Deletes a key with all its subkeys, children first, because RegDeleteKeyA does not remove a key
// that still has subkeys. A key that cannot be opened, such as one that does not exist, is left
// alone without any report.
void DeleteTree(HKEY root, const std::string& path) {
  HKEY key;
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ | KEY_WRITE, &key) != ERROR_SUCCESS) return;
  char name[256];
  for (;;) {
    DWORD size = sizeof name;
    // Always asks for index 0: each recursive call deletes the subkey just found, so the next one
    // moves to index 0. The loop ends when enumeration fails because none are left.
    if (RegEnumKeyExA(key, 0, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    // The subkey name is relative to the open handle, which becomes the root of the recursive
    // call.
    DeleteTree(key, name);
  }
  RegCloseKey(key);
  RegDeleteKeyA(root, path.c_str());
}

// Creates the key and any missing parents, then writes a REG_SZ whose size counts the terminating
// NUL; a null name sets the key's default value. A failing ASSERT here ends only this helper, but
// the failure is still recorded for the test.
void SetString(HKEY root, const std::string& path, const char* name, const std::string& value) {
  HKEY key;
  ASSERT_EQ(RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_SUCCESS) << path;
  ASSERT_EQ(RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>(value.size() + 1)),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

void CreateKey(HKEY root, const std::string& path) {
  HKEY key;
  ASSERT_EQ(RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_SUCCESS) << path;
  RegCloseKey(key);
}

// A value as the system gives it back: its type and its text (a number in decimal).
struct Value {
  DWORD type = REG_NONE;
  std::string text;
  // Stays false when the key or the value is missing, and type and text then keep their defaults.
  bool found = false;
};
// A 4-byte REG_DWORD is turned into decimal text so the tests compare strings. Any other type is
// read as a C string.
Value Read(HKEY root, const std::string& path, const char* name) {
  Value v;
  HKEY key;
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return v;
  BYTE data[1024] = {};
  // One byte less than the zeroed buffer, so string data stored without a terminator still ends in
  // NUL when it is read as text.
  DWORD size = sizeof data - 1;
  if (RegQueryValueExA(key, name, nullptr, &v.type, data, &size) == ERROR_SUCCESS) {
    v.found = true;
    if (v.type == REG_DWORD && size == sizeof(DWORD)) {
      DWORD n;
      memcpy(&n, data, sizeof n);
      v.text = std::to_string(n);
    } else {
      v.text = reinterpret_cast<const char*>(data);
    }
  }
  RegCloseKey(key);
  return v;
}

class AcadProfileWin32 : public ::testing::Test {
 protected:
  // Clears what an interrupted earlier run left behind; DeleteTree skips keys that are absent, so
  // a clean registry is fine.
  void SetUp() override { TearDown(); }
  void TearDown() override {
    DeleteTree(HKEY_CURRENT_USER, kRelease2010);
    DeleteTree(HKEY_CURRENT_USER, kReleaseLt2002);
    DeleteTree(HKEY_LOCAL_MACHINE, kReleaseLt2002);
  }
};

TEST_F(AcadProfileWin32, AutoCad2010ProfileGetsSupportNoStartUpDialogAndMenu) {
  // AutoCAD 2010 started once: CurVer and the profiles under HKEY_CURRENT_USER.
  SetString(HKEY_CURRENT_USER, kRelease2010, "CurVer", "ACAD-8001:410");
  // The nameless default value of Profiles names the current profile, and together with CurVer it
  // leads to kProfile2010, as the check below expects.
  SetString(HKEY_CURRENT_USER, std::string(kRelease2010) + "\\ACAD-8001:410\\Profiles", nullptr, "<<Senza nome>>");
  SetString(HKEY_CURRENT_USER, std::string(kProfile2010) + "\\General", "Support",
            "C:\\Program Files\\AutoCAD 2010\\Support;C:\\Velto\\Blocchi2");
  CreateKey(HKEY_CURRENT_USER, std::string(kProfile2010) + "\\General Configuration");

  plat::RegKey profile;
  std::string path;
  ASSERT_TRUE(FindCurrentProfile(12, profile, &path));
  EXPECT_EQ(path, kProfile2010);
  plat::RegCloseKey(profile);

  // Two runs check that updating again changes nothing. The folder being added is a prefix of an
  // entry already in Support (Blocchi against Blocchi2), yet it is appended once, and the second
  // run does not append it again.
  for (int run = 1; run <= 2; ++run) {
    ASSERT_TRUE(UpdateAcadProfile(12, "C:\\Velto\\Blocchi", "C:\\Program Files\\AutoCAD 2010\\Support", "velto1.mnu"));
    const Value support = Read(HKEY_CURRENT_USER, std::string(kProfile2010) + "\\General", "Support");
    EXPECT_EQ(support.type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(support.text, "C:\\Program Files\\AutoCAD 2010\\Support;C:\\Velto\\Blocchi2;C:\\Velto\\Blocchi;") << run;
    const Value dialog = Read(HKEY_CURRENT_USER, std::string(kProfile2010) + "\\General", "NoStartUpDialog");
    EXPECT_EQ(dialog.type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(dialog.text, "1");
    const Value menu = Read(HKEY_CURRENT_USER, std::string(kProfile2010) + "\\General Configuration", "menufile");
    EXPECT_EQ(menu.type, static_cast<DWORD>(REG_SZ));
    // The menu file is stored under the support folder given as third argument, without its .mnu
    // extension.
    EXPECT_EQ(menu.text, "C:\\Program Files\\AutoCAD 2010\\Support\\velto1");
  }
}

TEST_F(AcadProfileWin32, Lt2002ReadsCurVerUnderTheMachineAndChangesOnlyWhatExists) {
  SetString(HKEY_LOCAL_MACHINE, kReleaseLt2002, "CurVer", "ACLT-1:410");
  SetString(HKEY_CURRENT_USER, std::string(kReleaseLt2002) + "\\ACLT-1:410\\Profiles", nullptr, "Disegno");
  CreateKey(HKEY_CURRENT_USER, std::string(kProfileLt2002) + "\\General Configuration");
  // No "General": the menu is set all the same, and nothing is created.
  ASSERT_TRUE(UpdateAcadProfile(-7, "C:\\Velto\\Blocchi", "C:\\LT\\Support", "velto1.mnu"));
  EXPECT_EQ(Read(HKEY_CURRENT_USER, std::string(kProfileLt2002) + "\\General Configuration", "menufile").text,
            "C:\\LT\\Support\\velto1");
  HKEY key;
  // The profile had no General key, and the update must not have created one.
  EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, (std::string(kProfileLt2002) + "\\General").c_str(), 0, KEY_READ, &key),
            ERROR_SUCCESS);
  // LT 2004 keeps CurVer under HKEY_CURRENT_USER: none there, no profile.
  plat::RegKey profile;
  EXPECT_FALSE(FindCurrentProfile(-8, profile));
}

TEST(AcltIniWin32, Lt95SettingsThroughTheProfileFunctions) {
  char temp[MAX_PATH];
  ASSERT_GT(GetTempPathA(MAX_PATH, temp), 0u);
  const std::string folder = std::string(temp) + "velto_aclt_test";
  // The result is ignored so that a folder left by an earlier run is reused; CREATE_ALWAYS below
  // empties the file.
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string ini = folder + "\\aclt.ini";
  HANDLE h = CreateFileA(ini.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // Starts with an empty Support value; sizeof text - 1 leaves out the terminator.
  const char text[] = "[General]\r\nSupport=\r\n";
  DWORD written = 0;
  WriteFile(h, text, sizeof text - 1, &written, nullptr);
  CloseHandle(h);

  // Called twice so the check below shows the folder added only once. Its trailing backslash is
  // dropped, and the entry follows a ';' after the empty old value.
  EXPECT_TRUE(UpdateAcltIni(folder, "C:\\Velto\\Blocchi\\"));
  EXPECT_TRUE(UpdateAcltIni(folder, "C:\\Velto\\Blocchi\\"));
  char value[256];
  GetPrivateProfileStringA("General", "Support", "", value, sizeof value, ini.c_str());
  EXPECT_STREQ(value, ";C:\\Velto\\Blocchi");
  GetPrivateProfileStringA("General", "NoStartUpDialog", "", value, sizeof value, ini.c_str());
  EXPECT_STREQ(value, "1");
  GetPrivateProfileStringA("General", "FileLocking", "", value, sizeof value, ini.c_str());
  EXPECT_STREQ(value, "0");
  GetPrivateProfileStringA("Partial Menus", "Group1", "", value, sizeof value, ini.c_str());
  // The partial menu entry joins a fixed prefix with the folder passed to UpdateAcltIni.
  EXPECT_EQ(std::string(value), "ACLT " + folder + "\\VLACLT3");
  DeleteFileA(ini.c_str());
  RemoveDirectoryA(folder.c_str());
}

}  // namespace
