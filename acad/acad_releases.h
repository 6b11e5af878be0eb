// The AutoCAD and AutoCAD LT releases the family's menu sets are made for.
//
// A release is named by a signed code: positive for full AutoCAD, negative for AutoCAD LT. The code
// of a menu set is written in its folder name inside M_ACAD (characters 3 to 5). Everything the
// installer knows about a release is one row of the release table; the few rules that depend on
// where a code lies (which menu preparation runs, which exit marker the menu has, whether there is
// a support folder to ask for, whether the family's menu replaces AutoCAD's) are the functions
// below the table, each written once.
#pragma once
#include <string>

#include "platform/registry.h"

// Where AutoCAD keeps the settings the menu installation changes.
enum class AcadConfigKind {
  None,             // nothing is configured
  AcadIni,          // acad.ini in the installation folder, in the row's section
  AcltIni,          // aclt.ini in the installation folder
  RegistryProfile,  // the current user profile in the registry
};

// Where the value "CurVer" of a release is read.
enum class CurVerRoot { None, LocalMachine, CurrentUser };

struct TAcadRelease {
  int code;
  const char* name;          // display name: "AutoCAD 2010", "AutoCAD LT 97"
  const char* productKey;    // "AutoCAD" or "AutoCAD LT", under "Software\Autodesk\"
  const char* releaseKey;    // subkey of the product key ("R18.0"); "" when the release has none
  CurVerRoot curVerRoot;
  AcadConfigKind config;
  const char* iniSection;    // the acad.ini section, for AcadIni; "" otherwise
  bool launchCheck;          // choosing a set first checks that AutoCAD has been started once
};

// The row of a code; nullptr for 0 and every code the table does not hold.
const TAcadRelease* FindAcadRelease(int code);
// The display name; "???" for a code outside the table.
std::string AcadReleaseName(int code);
// "AutoCAD LT" for a negative code, "AutoCAD" otherwise.
std::string AcadProductKey(int code);
// The release key; empty for a code without one.
std::string AcadReleaseKey(int code);
CurVerRoot AcadCurVerRoot(int code);
AcadConfigKind AcadConfigOf(int code);
bool AcadLaunchCheck(int code);

// ---- Rules that depend on where the code lies ------------------------------------------------------

// The menu installation prepares AutoCAD LT's menu files (negative codes) rather than full
// AutoCAD's "Acad.mnu" (0 and above).
bool UsesLtMenuPreparation(int code);
// The line of "Acad.mnu" before which the menu switch goes when no menu switch is there yet:
// "ID_APP_EXIT" from AutoCAD 2000 (code 4) on, "_QUIT" before.
const char* AcadExitMarker(int code);
// AutoCAD LT 2 to LT 98 (codes -4 to -1): the support folder is neither asked for nor checked.
bool AcadSupportFolderSkipped(int code);
// From AutoCAD 2009 (code 11) on the family's menu is loaded beside AutoCAD's own menu instead of
// replacing it, and the paths page says so.
bool AcadMenuAddedBeside(int code);

// ---- Menu set folders ------------------------------------------------------------------------------

// The release code written in a menu set's folder name: characters 3 to 5 as a whole number
// (blanks around it allowed). false when they are not one.
bool ParseMenuSetCode(const std::string& folderName, int& code);

// ---- The current profile in the registry -----------------------------------------------------------

// Opens the current user profile of the release, creating nothing: reads "CurVer" of
// "Software\Autodesk\<product>\<release>" under the release's "CurVer" root, then, under
// HKEY_CURRENT_USER, the default value of "<that key>\<CurVer>\Profiles" names the profile, whose
// key is opened. On success `profile` stays open for the caller (who closes it), and `path` (when
// given) is its path under HKEY_CURRENT_USER. false, with nothing left open, when the release has
// no registry configuration, AutoCAD has never been started (no "CurVer", no "Profiles", no current
// profile) or any key is missing.
bool FindCurrentProfile(int code, plat::RegKey& profile, std::string* path = nullptr);
