// What an installation records in the product's own INI files in the program folder: the product
// settings file (version, build, folders, update flags, the kept text sections), PERSONAL.INI,
// CAD.INI (hook keys, font compatibility, defaults, prototypes, opening picture) and toolsbar.ini.
//
// The rules differ by product group (a string of product code letters); they are kept as tables in
// product_settings.cpp, one row per key.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "wizard/safe_copy.h"

// The lines of the two text sections of the product settings file, read before the copy replaces
// the file and written back after it.
struct TextSnapshot {
  std::vector<std::string> sezioni2d;          // section "TESTI-SEZIONI2D"
  std::vector<std::string> planimetriaSezioni;  // section "TESTI-PLANIMETRIA-SEZIONI"
};

// Reads the snapshot from the product settings file when it exists: the first section when `ts2d`,
// the second when `tps`.
TextSnapshot TakeTextSnapshot(const std::string& settingsFile, bool ts2d, bool tps);

struct ProductSettingsInput {
  std::string programFolder;     // without a trailing backslash
  std::string dataFolder;        // without a trailing backslash; may be empty
  std::string productCode;       // one letter, or "WXP"
  std::string settingsFileName;  // the product entry's `ini`, a name inside the program folder
  bool hasVersion = false;       // the product version table lists the code
  int versionThousandths = 0;    // its version number (20000 is 20.00)
  std::string built;             // GENERAL/Built of the installation data
  std::string previousVersion;   // General/Versione and General/Built of the previous installation,
  std::string previousBuild;     // read at the start of an update; empty otherwise
  // Every directory entry key present in GENERAL ("Dir<n>"), by number: its target folder (field 3)
  // with the placeholders resolved, as written (normally with a trailing backslash). A number
  // without a key is absent from the map.
  std::map<int, std::string> directoryTargets;
  TextSnapshot snapshot;
  std::string mediumCadIni;          // full path of the medium's CAD.INI listed by the data; "" when none
  std::string toolbarTemplateFolder; // MediumRoot + product folder + "\" + source sub-path of Dir1
};

// Product settings file and PERSONAL.INI (written before the previous data of a reinstallation is
// put back). With `failures`, every key the system refuses to write is added there.
void WriteProductSettings(const ProductSettingsInput& in, FailureList* failures = nullptr);

// CAD.INI and toolsbar.ini. `askFontCompatibility` puts the font compatibility question to the user
// and returns true for Yes; it is called at most once. With `failures`, every key the system
// refuses to write, and a toolbar file it refuses to copy, is added there.
void WriteCadSettings(const ProductSettingsInput& in, const std::function<bool()>& askFontCompatibility,
                      FailureList* failures = nullptr);

// The font compatibility question ("Impostare la compatibilita' con i font di AutoCAD?" ...), and
// the way the installation window puts it to the user: AskInstallQuestion with Yes and No, true for
// Yes.
extern const char kFontCompatibilityQuestion[];
bool AskFontCompatibility();
