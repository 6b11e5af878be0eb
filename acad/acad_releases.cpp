/*
 * Holds the table of AutoCAD and AutoCAD LT releases and answers each per-code question by a
 * linear search for the code, falling back to a fixed default when the code is absent. A few rules
 * depend only on the code's range and never consult the table. FindCurrentProfile combines the
 * table values to walk the registry. It builds the release key from the product and release key,
 * reads CurVer under the row's root, reads the default value of Profiles under the current user
 * and opens the profile it names.
 */
#include "acad/acad_releases.h"

#include "common/text_utils.h"

namespace {

const char kAcad[] = "AutoCAD";
const char kAcadLt[] = "AutoCAD LT";
// This is the display name given to any code the table does not hold.
const char kUnknownRelease[] = "???";
// The trailing backslash lets the product key be appended directly.
const char kAutodeskKey[] = "Software\\Autodesk\\";

// These short aliases keep each row of the table on one line.
constexpr CurVerRoot kNoRoot = CurVerRoot::None;
constexpr CurVerRoot kMachine = CurVerRoot::LocalMachine;
constexpr CurVerRoot kUser = CurVerRoot::CurrentUser;
constexpr AcadConfigKind kProfile = AcadConfigKind::RegistryProfile;

// clang-format off
const TAcadRelease kReleases[] = {
  // code  name                  product  release   CurVer    configuration             ini section        launch check
  {  1,  "AutoCAD 12 Win",     kAcad,   "",        kNoRoot,  AcadConfigKind::AcadIni,  "AutoCAD General", false},
  {  2,  "AutoCAD 13 Win",     kAcad,   "",        kNoRoot,  AcadConfigKind::AcadIni,  "General",         false},
  {  3,  "AutoCAD 14",         kAcad,   "R14.0",   kMachine, kProfile,                 "",                false},
  {  4,  "AutoCAD 2000",       kAcad,   "R15.0",   kMachine, kProfile,                 "",                true},
  {  5,  "AutoCAD 2002",       kAcad,   "R15.6",   kMachine, kProfile,                 "",                true},
  {  6,  "AutoCAD 2004",       kAcad,   "R16.0",   kUser,    kProfile,                 "",                true},
  {  7,  "AutoCAD 2005",       kAcad,   "R16.1",   kUser,    kProfile,                 "",                true},
  {  8,  "AutoCAD 2006",       kAcad,   "R16.2",   kUser,    kProfile,                 "",                true},
  {  9,  "AutoCAD 2007",       kAcad,   "R17.0",   kUser,    kProfile,                 "",                true},
  { 10,  "AutoCAD 2008",       kAcad,   "R17.1",   kUser,    kProfile,                 "",                true},
  { 11,  "AutoCAD 2009",       kAcad,   "R17.2",   kUser,    kProfile,                 "",                true},
  { 12,  "AutoCAD 2010",       kAcad,   "R18.0",   kUser,    kProfile,                 "",                true},
  { 13,  "AutoCAD 2011",       kAcad,   "R18.1",   kUser,    kProfile,                 "",                true},
  { 14,  "AutoCAD 2012",       kAcad,   "R18.2",   kUser,    kProfile,                 "",                true},
  { 15,  "AutoCAD 2013",       kAcad,   "R19.0",   kUser,    kProfile,                 "",                true},
  { 16,  "AutoCAD 2014",       kAcad,   "R19.1",   kUser,    kProfile,                 "",                true},
  { 17,  "AutoCAD 2015",       kAcad,   "R20.0",   kUser,    kProfile,                 "",                true},
  { -1,  "AutoCAD LT 2",       kAcadLt, "",        kNoRoot,  AcadConfigKind::None,     "",                false},
  { -2,  "AutoCAD LT 95",      kAcadLt, "",        kNoRoot,  AcadConfigKind::AcltIni,  "",                false},
  { -3,  "AutoCAD LT 97",      kAcadLt, "R4.0",    kMachine, kProfile,                 "",                false},
  { -4,  "AutoCAD LT 98",      kAcadLt, "R5.0",    kMachine, kProfile,                 "",                true},
  { -5,  "AutoCAD LT 2000",    kAcadLt, "R2000",   kMachine, kProfile,                 "",                true},
  { -6,  "AutoCAD LT 2000i",   kAcadLt, "R7",      kMachine, kProfile,                 "",                true},
  { -7,  "AutoCAD LT 2002",    kAcadLt, "R8",      kMachine, kProfile,                 "",                true},
  { -8,  "AutoCAD LT 2004",    kAcadLt, "R9",      kUser,    kProfile,                 "",                true},
  { -9,  "AutoCAD LT 2005",    kAcadLt, "R10",     kUser,    kProfile,                 "",                true},
  {-10,  "AutoCAD LT 2006",    kAcadLt, "R11",     kUser,    kProfile,                 "",                true},
  {-11,  "AutoCAD LT 2007",    kAcadLt, "R12",     kUser,    kProfile,                 "",                true},
  {-12,  "AutoCAD LT 2008",    kAcadLt, "R13",     kUser,    kProfile,                 "",                true},
  {-13,  "AutoCAD LT 2009",    kAcadLt, "R14",     kUser,    kProfile,                 "",                true},
  {-14,  "AutoCAD LT 2010",    kAcadLt, "R15",     kUser,    kProfile,                 "",                true},
  {-15,  "AutoCAD LT 2011",    kAcadLt, "R16",     kUser,    kProfile,                 "",                true},
  {-16,  "AutoCAD LT 2012",    kAcadLt, "R17",     kUser,    kProfile,                 "",                true},
  {-17,  "AutoCAD LT 2013",    kAcadLt, "R18",     kUser,    kProfile,                 "",                true},
  // There never was an LT release key "R19": LT 2014 follows LT 2013 with "R20".
  {-18,  "AutoCAD LT 2014",    kAcadLt, "R20",     kUser,    kProfile,                 "",                true},
  {-19,  "AutoCAD LT 2015",    kAcadLt, "R21",     kUser,    kProfile,                 "",                true},
};
// clang-format on

plat::RegRoot RootOf(CurVerRoot root) {
  // Every value other than LocalMachine maps to CurrentUser, None included; FindCurrentProfile
  // rejects None before it gets here.
  return root == CurVerRoot::LocalMachine ? plat::RegRoot::LocalMachine : plat::RegRoot::CurrentUser;
}

// Reads a string value of a key opened for reading; false when the key or the value is missing or
// the value is empty (an empty name opens nothing further down).
bool ReadKeyString(plat::RegRoot root, const std::string& path, const std::string& name, std::string& value) {
  plat::RegKey key;
  if (!plat::RegOpenKey(root, path, false, key)) return false;
  const bool read = plat::RegReadString(key, name, value);
  // The key is closed whatever the read gave, so no path through this function leaves it open.
  plat::RegCloseKey(key);
  return read && !value.empty();
}

}  // namespace

const TAcadRelease* FindAcadRelease(int code) {
  // Codes are unique in the table (1 to 17 and -1 to -19), so the first match is the only one.
  for (const TAcadRelease& r : kReleases)
    if (r.code == code) return &r;
  return nullptr;
}

std::string AcadReleaseName(int code) {
  const TAcadRelease* r = FindAcadRelease(code);
  return r ? r->name : kUnknownRelease;
}

// This is decided by the sign alone, not by the table: 0 or 99 gives "AutoCAD", and -20 gives
// "AutoCAD LT".
std::string AcadProductKey(int code) { return code < 0 ? kAcadLt : kAcad; }

std::string AcadReleaseKey(int code) {
  const TAcadRelease* r = FindAcadRelease(code);
  // Rows without a release key and codes not in the table both give an empty string.
  return r ? r->releaseKey : "";
}

CurVerRoot AcadCurVerRoot(int code) {
  const TAcadRelease* r = FindAcadRelease(code);
  // An unknown code has no CurVer root.
  return r ? r->curVerRoot : CurVerRoot::None;
}

AcadConfigKind AcadConfigOf(int code) {
  const TAcadRelease* r = FindAcadRelease(code);
  // An unknown code is treated as having nothing to configure.
  return r ? r->config : AcadConfigKind::None;
}

bool AcadLaunchCheck(int code) {
  const TAcadRelease* r = FindAcadRelease(code);
  // An unknown code never asks for the launch check.
  return r && r->launchCheck;
}

// Code 0 counts as full AutoCAD.
bool UsesLtMenuPreparation(int code) { return code < 0; }

// Codes 4 and above get "ID_APP_EXIT"; 0 to 3 and every negative code get "_QUIT".
const char* AcadExitMarker(int code) { return code >= 4 ? "ID_APP_EXIT" : "_QUIT"; }

// Both bounds are inclusive. In the table these codes are LT 2, LT 95, LT 97 and LT 98.
bool AcadSupportFolderSkipped(int code) { return code >= -4 && code <= -1; }

// Only codes 11 to 17 in the table qualify; no negative code does.
bool AcadMenuAddedBeside(int code) { return code > 10; }

bool ParseMenuSetCode(const std::string& folderName, int& code) {
  // Characters 3 to 5 are indexes 2 to 4. substr stops at the end of the text, so a 4-character
  // name gives 2 characters, and a name of 2 characters or fewer gives an empty text that
  // IsInteger must reject.
  const std::string digits = folderName.size() > 2 ? folderName.substr(2, 3) : std::string();
  if (!IsInteger(digits)) return false;
  // code is assigned only here, so on false the caller's value stays as it was.
  code = IntegerOrZero(digits);
  return true;
}

bool FindCurrentProfile(int code, plat::RegKey& profile, std::string* path) {
  // The reset comes first, so every false return below leaves a default key.
  profile = plat::RegKey();
  const TAcadRelease* release = FindAcadRelease(code);
  // Only rows stored in the registry, with a non-empty release key (tested through its first
  // character) and a CurVer root, go on.
  if (!release || release->config != AcadConfigKind::RegistryProfile || !*release->releaseKey ||
      release->curVerRoot == CurVerRoot::None)
    return false;
  // Code 12 gives "Software\Autodesk\AutoCAD\R18.0"; code -18 gives "Software\Autodesk\AutoCAD
  // LT\R20".
  const std::string releasePath = kAutodeskKey + AcadProductKey(code) + "\\" + release->releaseKey;

  std::string curVer;
  // CurVer is read under HKEY_LOCAL_MACHINE for codes 3 to 5 and -3 to -7, and under
  // HKEY_CURRENT_USER for the other registry rows.
  if (!ReadKeyString(RootOf(release->curVerRoot), releasePath, "CurVer", curVer)) return false;

  // The profiles are the current user's, whichever root holds "CurVer".
  const std::string profiles = releasePath + "\\" + curVer + "\\Profiles";
  std::string current;
  // The empty value name reads the default value of the Profiles key, which names the current
  // profile.
  if (!ReadKeyString(plat::RegRoot::CurrentUser, profiles, "", current)) return false;

  const std::string profilePath = profiles + "\\" + current;
  if (!plat::RegOpenKey(plat::RegRoot::CurrentUser, profilePath, false, profile)) {
    // The profile is reset here as on the other false returns.
    profile = plat::RegKey();
    return false;
  }
  // path is filled only on success.
  if (path) *path = profilePath;
  return true;
}
