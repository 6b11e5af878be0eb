// Earlier installations of a product on this computer, as the destination page finds and lists
// them, and the folder rules it proposes folders by.
//
// An installation is a folder that holds both the product's program file and its product settings
// file. Only folders directly inside the search folders of each fixed drive from C to Z are looked
// at: the root itself, Velto\, Programmi\, Programmi\Velto\, Program Files\ and
// Program Files\Velto\. Hidden and system folders are skipped; nothing deeper is visited.
#pragma once
#include <string>
#include <vector>

struct PreviousInstallation {
  std::string name;     // display name of the installed product, or "programma rovinato"
  std::string version;  // "ver. 20.00 (20.1.7)"
  std::string folder;   // the installation's folder, without a trailing backslash
};

// The search folders of one drive root ("C:\"), in the order they are scanned.
std::vector<std::string> SearchFolders(const std::string& driveRoot);

// Every installation of the product whose program file is `exe` and whose settings file is `ini`
// (names inside the installation folder), in the order found. Drives that are not fixed are not
// looked at; A and B never.
std::vector<PreviousInstallation> FindPreviousInstallations(const std::string& exe, const std::string& ini);

// How one installation is listed, from its product settings file: General/Versione (thousandths
// above 1000) with two decimals and General/Built in brackets; the product named by the first
// character of the decoded General/Dir7, "programma rovinato" when that does not decode.
PreviousInstallation DescribeInstallation(const std::string& folder, const std::string& settingsFile);

// DIR/DirLavori of a settings file: the installation's data folder as written (empty when missing).
std::string InstalledDataFolder(const std::string& settingsFile);

// The first of folder + "2", folder + "3", ... that names nothing on disk.
std::string FreshFolder(const std::string& folder);

// The data folder proposed for a program folder: inside it, "Dati" ("C:\Velto\Strade" gives
// "C:\Velto\Strade\Dati", a drive root "D:\" gives "D:\Dati"); empty for an empty program folder.
std::string DataFolderFor(const std::string& programFolder);

// A full path the installation can be put at: a drive letter, a colon and a backslash (or "/"), or
// a network path starting with two backslashes and naming a server and share.
bool IsAbsolutePath(const std::string& path);
