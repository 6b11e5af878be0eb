// AutoCAD's configuration, changed so that AutoCAD uses the family's menus: the blocks folder joins
// AutoCAD's support search path, the family's menu is made known to AutoCAD, and where the settings
// allow it the start-up dialog is switched off. Depending on the release this lives in the current
// registry profile (AutoCAD 14 to 2015, AutoCAD LT 97 to 2015), in acad.ini (AutoCAD 12 and 13) or
// in aclt.ini (AutoCAD LT 95).
//
// Only what exists is changed: no registry key is created, and the INI files are written only when
// they are there. Running any of these twice changes nothing more.
#pragma once
#include <string>

// ---- The support search path ------------------------------------------------------------------------

// Whether a ";"-separated search path already names `folder`: one of its entries equals the folder
// without regard to case, either of them possibly ending with one backslash more. A different
// folder whose name merely begins the same (C:\Velto\Blocchi2 for C:\Velto\Blocchi) does not count.
bool SearchPathContains(const std::string& searchPath, const std::string& folder);

// How the folder is appended to a search path that lacks it.
enum class SearchPathEnd {
  Separator,    // old + ";" + folder + ";"   (registry "Support", acad.ini "ACAD")
  NoSeparator,  // old + ";" + folder         (aclt.ini "Support")
};
// The search path with the folder added when it is not there yet; the same text when it is, or when
// the folder is empty.
std::string WithSearchFolder(const std::string& searchPath, const std::string& folder, SearchPathEnd end);

// ---- The three configurations ------------------------------------------------------------------------

// The registry profile of release `code` (see FindCurrentProfile): in its subkey "General" the
// string "Support" gets `blocksDir` when missing and "NoStartUpDialog" becomes the 32-bit number
// 1; in "General Configuration" the string "menufile" becomes `instDirSup` + "\" + the base name of
// `newMnu` (its text before the first "."). true when the profile and "General Configuration" were
// found and every value was written; a profile without "General" still gets "menufile".
bool UpdateAcadProfile(int code, const std::string& blocksDir, const std::string& instDirSup, const std::string& newMnu);

// `instDir`\acad.ini, section `section` ("AutoCAD General" for AutoCAD 12, "General" for 13):
// "ACADALTMENU" becomes `altMenu` and the search path "ACAD" gets the blocks folder when missing.
// Nothing happens without the file. false when the file is there but could not be written.
bool UpdateAcadIni(const std::string& instDir, const std::string& blocksDir, const std::string& altMenu,
                   const std::string& section);

// `instDir`\aclt.ini: "Group1" of "Partial Menus" becomes "ACLT " + `instDir` + "\VLACLT3";
// "FileLocking" and "NoStartUpDialog" of "General" become the texts "0" and "1"; its "Support"
// gets the blocks folder when missing. Nothing happens without the file. false when the file is
// there but could not be written.
bool UpdateAcltIni(const std::string& instDir, const std::string& blocksDir);

// The file names the two INI updates work on.
std::string AcadIniPath(const std::string& instDir);
std::string AcltIniPath(const std::string& instDir);

// The base name of a menu file name: its text before the first ".".
std::string MenuBaseName(const std::string& fileName);
