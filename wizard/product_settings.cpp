// The product's own INI files written at the end of an installation. Which keys a product gets
// depends on its group; every key is one row of a table below, with the group it belongs to, when it
// is written and how its value is made.
#include "wizard/product_settings.h"

#include <iterator>
#include <string>

#include "acad/hook_keys.h"
#include "common/setting_value.h"
#include "common/system_helpers.h"
#include "common/text_utils.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/profile.h"

const char kFontCompatibilityQuestion[] =
    "Impostare la compatibilita' con i font di AutoCAD?\n"
    "(Consigliato solo per le versioni di AutoCAD 13, 14, AutoCAD LT 95, 97 e successive)";

bool AskFontCompatibility() { return AskInstallQuestion(kFontCompatibilityQuestion, plat::kButtonsYesNo) == plat::kIdYes; }

namespace {

// ---- Product groups ---------------------------------------------------------------------------
//
// A group is a string of product code letters; a product belongs to it when its code is one of
// them. "WXP" and an empty code are one letter of no group. The five groups that choose the folder
// keys are disjoint.
const char kGroupFNDPC[] = "FNDPC";
const char kGroupGREB[] = "GREB";
const char kGroupT[] = "T";
const char kGroupHS[] = "HS";
const char kGroupQ[] = "Q";
const char* const kFolderGroups[] = {kGroupFNDPC, kGroupGREB, kGroupT, kGroupHS, kGroupQ};
// Products whose settings file keeps its text sections across the copy.
const char* const kTextGroups[] = {kGroupFNDPC, kGroupGREB, kGroupT};

// True when the row's group holds the product code; a row without a group applies to every product.
bool InGroup(const char* group, const std::string& code) { return group == nullptr || CountChar(group, code) > 0; }

bool InAnyGroup(const char* const* first, const char* const* last, const std::string& code) {
  for (; first != last; ++first)
    if (InGroup(*first, code)) return true;
  return false;
}

// ---- Rows ------------------------------------------------------------------------------------------

enum class When {
  Always,            // overwritten on every installation
  WhenEmpty,         // only when the key has no value yet, so a user's own setting survives
  WhenDirMonoEmpty,  // only when DIR/DirMono has no value (the key written is another one)
};

enum class Kind {
  EncodedCode,    // the product code in the settings value encoding
  Version,        // the version number with two decimals
  Built,          // GENERAL/Built of the installation data
  Program,        // PRG: the program folder in capitals and a backslash
  Data,           // DAT: the data folder in capitals and a backslash
  Entry,          // the target folder of directory entry `entry`, in capitals; without that entry,
                  // the program folder followed by `text`, in capitals
  ProgramPlus,    // the program folder in capitals followed by `text`
  ProgramUpper,   // the program folder in capitals, no trailing backslash
  ProgramFile,    // the program folder, a backslash and `text`
  TypesFile,      // the types folder (DIR/DirTipi) followed by `text`
  SupportFile,    // the support folder (DIR/DirSupport) followed by `text`, "%c" standing for the code
};

struct Rule {
  Kind kind;
  int entry;
  const char* text;
};
constexpr Rule EncodedCode() { return {Kind::EncodedCode, 0, nullptr}; }
constexpr Rule VersionNumber() { return {Kind::Version, 0, nullptr}; }
constexpr Rule BuiltLabel() { return {Kind::Built, 0, nullptr}; }
constexpr Rule PRG() { return {Kind::Program, 0, nullptr}; }
constexpr Rule DAT() { return {Kind::Data, 0, nullptr}; }
constexpr Rule E(int entry, const char* subFolder) { return {Kind::Entry, entry, subFolder}; }
constexpr Rule ProgramPlus(const char* text) { return {Kind::ProgramPlus, 0, text}; }
constexpr Rule ProgramUpper() { return {Kind::ProgramUpper, 0, nullptr}; }
constexpr Rule ProgramFile(const char* name) { return {Kind::ProgramFile, 0, name}; }
constexpr Rule TypesFile(const char* name) { return {Kind::TypesFile, 0, name}; }
constexpr Rule SupportFile(const char* name) { return {Kind::SupportFile, 0, name}; }

struct Row {
  const char* group;  // nullptr: every product
  const char* section;
  const char* key;
  When when;
  Rule value;
};

const char kGeneral[] = "General";
const char kDir[] = "DIR";

// The product settings file: identification, then the folders the product is to use.
const Row kSettingsRows[] = {
    {nullptr, kGeneral, "Dir7", When::Always, EncodedCode()},
    {nullptr, kGeneral, "Versione", When::Always, VersionNumber()},
    {nullptr, kGeneral, "Built", When::Always, BuiltLabel()},

    {kGroupFNDPC, kDir, "DirVelto", When::Always, PRG()},
    {kGroupFNDPC, kDir, "DirLavori", When::Always, DAT()},
    {kGroupFNDPC, kDir, "DirDriver", When::WhenEmpty, E(3, "\\Drv\\")},
    {kGroupFNDPC, kDir, "DirHelp", When::WhenEmpty, E(4, "\\Help\\")},
    {kGroupFNDPC, kDir, "DirSupport", When::WhenEmpty, E(5, "\\Support\\")},
    {kGroupFNDPC, kDir, "DirKsel", When::WhenEmpty, E(6, "\\Ksel\\")},
    {kGroupFNDPC, kDir, "DirTipi", When::WhenEmpty, E(7, "\\Tipi\\")},
    {kGroupFNDPC, kDir, "DirDisegni", When::WhenEmpty, E(22, "\\Disegni\\")},
    {kGroupFNDPC, kDir, "DirTmp", When::WhenEmpty, E(23, "\\Tmp\\")},
    {kGroupFNDPC, kDir, "DirDownload", When::WhenEmpty, E(24, "\\Download\\")},
    {kGroupFNDPC, kDir, "DirMonografie", When::WhenDirMonoEmpty, E(25, "\\Monografie\\")},
    {kGroupFNDPC, kDir, "DirOutTxt", When::WhenEmpty, E(26, "\\OutTxt\\")},
    {kGroupFNDPC, kDir, "DirMis", When::WhenEmpty, E(27, "\\Misurate\\")},

    {kGroupGREB, kDir, "DirDTM", When::Always, PRG()},
    {kGroupGREB, kDir, "DirLavori", When::Always, DAT()},
    {kGroupGREB, kDir, "DirDriver", When::WhenEmpty, E(3, "\\Drv\\")},
    {kGroupGREB, kDir, "DirSupport", When::WhenEmpty, E(4, "\\Support\\")},
    {kGroupGREB, kDir, "DirTipi", When::WhenEmpty, E(5, "\\Tipi\\")},
    {kGroupGREB, kDir, "DirDisegni", When::WhenEmpty, E(6, "\\Disegni\\")},
    {kGroupGREB, kDir, "DirOutTxt", When::WhenEmpty, E(7, "\\OutTxt\\")},
    {kGroupGREB, kDir, "DirTmp", When::WhenEmpty, E(8, "\\Tmp\\")},

    {kGroupT, kDir, "DirLumio", When::Always, PRG()},
    {kGroupT, kDir, "DirTmp", When::WhenEmpty, PRG()},
    {kGroupT, kDir, "DirSupport", When::WhenEmpty, E(2, "\\Support\\")},
    {kGroupT, kDir, "DirTipi", When::WhenEmpty, E(3, "\\Tipi\\")},

    {kGroupHS, kDir, "DirCarvo", When::Always, PRG()},
    {kGroupHS, kDir, "DirLavori", When::Always, DAT()},
    {kGroupHS, kDir, "DirDisegni", When::WhenEmpty, ProgramPlus("\\DISEGNI\\")},
    {kGroupHS, kDir, "DirOutTxt", When::WhenEmpty, ProgramUpper()},
    {kGroupHS, kDir, "DirTMP", When::WhenEmpty, ProgramPlus("\\TMP\\")},
    {kGroupHS, kDir, "DirDriver", When::WhenEmpty, E(3, "\\DRV\\")},
    {kGroupHS, kDir, "DirSupport", When::WhenEmpty, E(5, "\\Support\\")},
    {kGroupHS, kDir, "DirTipi", When::WhenEmpty, E(6, "\\Tipi\\")},

    {kGroupQ, kDir, "DirOrla", When::Always, PRG()},
    {kGroupQ, kDir, "DirLavori", When::Always, DAT()},
    {kGroupQ, kDir, "DirDriver", When::WhenEmpty, E(3, "\\DRV\\")},
    {kGroupQ, kDir, "DirSupport", When::WhenEmpty, E(4, "\\Support\\")},
    {kGroupQ, kDir, "DirTipi", When::WhenEmpty, E(5, "\\Tipi\\")},
    {kGroupQ, kDir, "DirDisegni", When::WhenEmpty, E(6, "\\Disegni\\")},
    {kGroupQ, kDir, "DirOutTxt", When::WhenEmpty, E(7, "\\OutTxt\\")},
    {kGroupQ, kDir, "DirTmp", When::WhenEmpty, E(8, "\\Tmp\\")},
};

const char kPrototipi[] = "Prototipi";

// CAD.INI: defaults for the line types, hatches and font, and the drawing prototypes.
const Row kCadDefaultRows[] = {
    {nullptr, "Tipolinea", "Nome", When::WhenEmpty, TypesFile("Linee.lin")},
    {nullptr, "Tratteggio", "Nome", When::WhenEmpty, TypesFile("Tratti.pat")},
    {nullptr, "Fonte", "Nome", When::WhenEmpty, TypesFile("Txt.fnt")},

    {kGroupFNDPC, kPrototipi, "Prototipo1", When::WhenEmpty, ProgramFile("Vlsez.rif")},
    {kGroupFNDPC, kPrototipi, "Prototipo2", When::WhenEmpty, ProgramFile("Vlksel.rif")},
    {kGroupFNDPC, kPrototipi, "Prototipo3", When::WhenEmpty, ProgramFile("Velto.rif")},
    {kGroupFNDPC, kPrototipi, "CAD", When::WhenEmpty, ProgramFile("Base.rif")},

    {kGroupGREB, kPrototipi, "Prototipo1", When::WhenEmpty, ProgramFile("DTM.rif")},
    {kGroupGREB, kPrototipi, "Prototipo2", When::WhenEmpty, ProgramFile("DTMSez.rif")},
    {kGroupGREB, kPrototipi, "CAD", When::WhenEmpty, ProgramFile("Base.rif")},

    {kGroupT, kPrototipi, "CAD", When::WhenEmpty, ProgramFile("lumio.rif")},
    {kGroupT, "AGGANCIO", "DirApp11", When::Always, ProgramFile("")},

    {kGroupHS, kPrototipi, "Prototipo1", When::WhenEmpty, ProgramFile("CRV_Plan.rif")},
    {kGroupHS, kPrototipi, "Prototipo2", When::WhenEmpty, ProgramFile("CRV_Prof.rif")},
    {kGroupHS, kPrototipi, "Prototipo3", When::WhenEmpty, ProgramFile("CRV_Sez.rif")},
    {kGroupHS, kPrototipi, "CAD", When::WhenEmpty, ProgramFile("Base.rif")},

    {kGroupQ, kPrototipi, "Sezioni", When::WhenEmpty, ProgramFile("OrlaSez.rif")},
    {kGroupQ, kPrototipi, "Planimetrie", When::WhenEmpty, ProgramFile("Orla.rif")},
    {kGroupQ, kPrototipi, "CAD", When::WhenEmpty, ProgramFile("Base.rif")},
};

// CAD.INI: the product's opening picture, in its support folder. "FNDC" and "P" split group FNDPC.
const Row kOpeningPictureRows[] = {
    {"FNDC", "VARIE", "ImmagineApertura", When::Always, SupportFile("VL_Cop.Bmp")},
    {"P", "VARIE", "ImmagineApertura", When::Always, SupportFile("Imm_Ksel.Bmp")},
    {kGroupGREB, "VARIE", "ImmagineApertura", When::Always, SupportFile("Imm_%c_I.Bmp")},
    {kGroupT, "VARIE", "ImmagineApertura", When::Always, SupportFile("LMO_Cop.Bmp")},
    {kGroupHS, "VARIE", "ImmagineApertura", When::Always, SupportFile("CRV_Cop.Bmp")},
    {kGroupQ, "VARIE", "ImmagineApertura", When::Always, SupportFile("SfondoProg.bmp")},
};

// ---- Update flags ------------------------------------------------------------------------------

// What the previous installation recorded, read at the start of an update.
struct Previous {
  double version;         // General/Versione as a number (0 when not a number)
  double build;           // General/Built as a number (0 when not a number)
  std::string buildText;  // General/Built, trimmed
  std::string newBuilt;   // Built of the data being installed
};

struct FlagRow {
  const char* group;
  const char* key;  // in section Varie
  const char* value;
  bool (*holds)(const Previous&);
};

// A flag tells the installed product what changed since the previous version; one whose condition
// does not hold is left as it is, never removed.
const FlagRow kFlagRows[] = {
    {kGroupFNDPC, "InstMsg", "AGGLAV",
     [](const Previous& p) { return (p.version > 7.99 && p.version < 9.19) || p.build < 86; }},
    {kGroupFNDPC, "InstMsg2", "AGGPNTFID", [](const Previous& p) { return p.version > 7.99 && p.version < 8.509; }},
    {"GREBQ", "InstMsg", "AGGLAV", [](const Previous& p) { return p.buildText != p.newBuilt; }},
};

// ---- Values ------------------------------------------------------------------------------------

// Thousandths as a number with two decimals and "." whatever the locale ("20.00" for 20000,
// "4.10" for 4100); a third decimal of 5 rounds up.
std::string TwoDecimals(long long thousandths) {
  const bool negative = thousandths < 0;
  const long long n = negative ? -thousandths : thousandths;
  const long long hundredths = (n + 5) / 10;
  std::string cents = std::to_string(hundredths % 100);
  if (cents.size() < 2) cents.insert(0, 1, '0');
  return (negative ? "-" : "") + std::to_string(hundredths / 100) + "." + cents;
}

// The inputs every value rule draws on.
// Writes one key; a key the system refuses is added to `failures` (when given) with its reason.
void WriteKey(FailureList* failures, const std::string& file, const std::string& section, const std::string& key,
              const std::string& value) {
  if (plat::ProfileWriteString(file, section, key, value) || !failures) return;
  plat::Failure why = plat::LastFailure();
  if (!why) why.error = plat::Error::Other;
  failures->Add(FileAction::WriteSettings, file, why, "[" + section + "] " + key);
}

struct Context {
  const ProductSettingsInput& in;
  FailureList* failures;
  std::string program;  // no trailing backslash
  std::string data;     // no trailing backslash; may be empty
  std::string support;  // DIR/DirSupport after the folder keys; empty for a product of no group
  std::string types;    // DIR/DirTipi, likewise
};

std::string ValueOf(const Rule& rule, const Context& c) {
  switch (rule.kind) {
    case Kind::EncodedCode: return EncodeSettingValue(c.in.productCode);
    case Kind::Version: return c.in.hasVersion ? TwoDecimals(c.in.versionThousandths) : std::string();
    case Kind::Built: return c.in.built;
    case Kind::Program: return UpperText(c.program) + "\\";
    // No data folder gives no work folder rather than "\", the root of whatever drive is current.
    case Kind::Data: return c.data.empty() ? std::string() : UpperText(c.data) + "\\";
    case Kind::Entry: {
      const auto it = c.in.directoryTargets.find(rule.entry);
      return UpperText(it != c.in.directoryTargets.end() ? it->second : c.program + rule.text);
    }
    case Kind::ProgramPlus: return UpperText(c.program) + rule.text;
    case Kind::ProgramUpper: return UpperText(c.program);
    case Kind::ProgramFile: return c.program + "\\" + rule.text;
    case Kind::TypesFile: return c.types + rule.text;
    case Kind::SupportFile: return c.support + ReplaceText(rule.text, "%c", c.in.productCode, 255, 1, true);
  }
  return std::string();
}

void ApplyRows(const Row* first, const Row* last, const std::string& file, const Context& c) {
  for (const Row* row = first; row != last; ++row) {
    if (!InGroup(row->group, c.in.productCode)) continue;
    if (row->when != When::Always) {
      const char* tested = row->when == When::WhenDirMonoEmpty ? "DirMono" : row->key;
      if (!plat::ProfileReadString(file, row->section, tested).empty()) continue;
    }
    WriteKey(c.failures, file, row->section, row->key, ValueOf(row->value, c));
  }
}

template <std::size_t N>
void ApplyRows(const Row (&rows)[N], const std::string& file, const Context& c) {
  ApplyRows(rows, rows + N, file, c);
}

Context MakeContext(const ProductSettingsInput& in, FailureList* failures) {
  return Context{in, failures, StripTrailingBackslash(in.programFolder), StripTrailingBackslash(in.dataFolder), {}, {}};
}

std::string SettingsFile(const Context& c) { return c.program + "\\" + c.in.settingsFileName; }

const char kSections2d[] = "TESTI-SEZIONI2D";
const char kPlanSections[] = "TESTI-PLANIMETRIA-SEZIONI";

// Writes the kept lines back: the key is the text before the first "=", the value all that follows
// it, "=" included. A line without a key has nothing to write.
void RestoreLines(const std::string& file, const char* section, const std::vector<std::string>& lines,
                  FailureList* failures) {
  for (const std::string& line : lines) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos || TrimText(line.substr(0, eq)).empty()) continue;
    WriteKey(failures, file, section, line.substr(0, eq), line.substr(eq + 1));
  }
}

// PERSONAL.INI, section VERZUDIRA: N1, N2, ... are read up to the first missing or empty one, which
// is then written empty; a value whose part before "-" is 8 or more ends the scan without a write.
void MarkPersonalSettings(const std::string& program, FailureList* failures) {
  const std::string file = program + "\\PERSONAL.INI";
  const char section[] = "VERZUDIRA";
  for (int n = 1;; ++n) {
    const std::string key = "N" + std::to_string(n);
    const std::string value = plat::ProfileReadString(file, section, key);
    if (value.empty()) {
      WriteKey(failures, file, section, key, "");
      return;
    }
    if (NumberOrZero(FieldAt(value, 1, "-")) >= 8) return;
  }
}

// ---- Font compatibility ------------------------------------------------------------------------

const char kCompatibility[] = "Compatibilita";
const char* const kCompatibilityKeys[] = {"C2", "C3", "C5"};

// A value for AutoCAD: its first five characters, in capitals, are "AUTOC".
bool QualifiesForCompatibility(const std::string& value) { return UpperText(value.substr(0, 5)) == "AUTOC"; }

// Position (0-based) of the flag, the character right after the second "§"; npos without one.
std::size_t FlagPosition(const std::string& value) {
  const int p = PosAfterSeparator(value, 2, "§");
  return p > 0 ? static_cast<std::size_t>(p - 1) : std::string::npos;
}

bool FlagIsZero(const std::string& value) {
  const std::size_t p = FlagPosition(value);
  return p < value.size() && value[p] == '0';
}

}  // namespace

TextSnapshot TakeTextSnapshot(const std::string& settingsFile, bool ts2d, bool tps) {
  TextSnapshot snapshot;
  if (!plat::FileExists(settingsFile)) return snapshot;
  if (ts2d) snapshot.sezioni2d = plat::ProfileReadSection(settingsFile, kSections2d);
  if (tps) snapshot.planimetriaSezioni = plat::ProfileReadSection(settingsFile, kPlanSections);
  return snapshot;
}

void WriteProductSettings(const ProductSettingsInput& in, FailureList* failures) {
  const Context c = MakeContext(in, failures);
  if (c.program.empty()) return;
  const std::string file = SettingsFile(c);
  ApplyRows(kSettingsRows, file, c);

  if (!TrimText(in.previousVersion).empty() && !TrimText(in.previousBuild).empty()) {
    const Previous previous{NumberOrZero(in.previousVersion), NumberOrZero(in.previousBuild),
                            TrimText(in.previousBuild), in.built};
    for (const FlagRow& flag : kFlagRows)
      if (InGroup(flag.group, in.productCode) && flag.holds(previous))
        WriteKey(failures, file, "Varie", flag.key, flag.value);
  }

  if (InAnyGroup(std::begin(kTextGroups), std::end(kTextGroups), in.productCode)) {
    RestoreLines(file, kSections2d, in.snapshot.sezioni2d, failures);
    RestoreLines(file, kPlanSections, in.snapshot.planimetriaSezioni, failures);
  }

  if (InGroup(kGroupFNDPC, in.productCode)) MarkPersonalSettings(c.program, failures);
}

void WriteCadSettings(const ProductSettingsInput& in, const std::function<bool()>& askFontCompatibility,
                      FailureList* failures) {
  Context c = MakeContext(in, failures);
  if (c.program.empty()) return;
  const std::string cad = c.program + "\\CAD.INI";

  if (!in.mediumCadIni.empty()) MergeHookKeys(in.mediumCadIni, cad, failures);

  // One question, for the first AutoCAD value that is not yet compatible.
  bool makeCompatible = false;
  for (const char* key : kCompatibilityKeys) {
    const std::string value = plat::ProfileReadString(cad, kCompatibility, key);
    if (QualifiesForCompatibility(value) && FlagIsZero(value)) {
      makeCompatible = askFontCompatibility && askFontCompatibility();
      break;
    }
  }

  // The folders the product settings file ended with.
  if (InAnyGroup(std::begin(kFolderGroups), std::end(kFolderGroups), in.productCode)) {
    const std::string settings = SettingsFile(c);
    c.support = plat::ProfileReadString(settings, kDir, "DirSupport");
    c.types = plat::ProfileReadString(settings, kDir, "DirTipi");
  }
  ApplyRows(kCadDefaultRows, cad, c);

  if (makeCompatible) {
    for (const char* key : kCompatibilityKeys) {
      std::string value = plat::ProfileReadString(cad, kCompatibility, key);
      if (!QualifiesForCompatibility(value)) continue;
      const std::size_t p = FlagPosition(value);
      if (p == std::string::npos) continue;  // no flag to set without a second "§"
      if (p < value.size()) value[p] = '1';
      else value += '1';
      WriteKey(failures, cad, kCompatibility, key, value);
    }
  }

  ApplyRows(kOpeningPictureRows, cad, c);

  // The toolbar file comes from the medium only when the product has none yet.
  if (!plat::FileExists(c.program + "\\TOOLSBAR.INI") && !in.toolbarTemplateFolder.empty()) {
    std::string folder = in.toolbarTemplateFolder;
    if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
    const std::string source = folder + "toolsB_" + in.productCode + ".ini";
    if (plat::FileExists(source)) {
      FailureList own;
      CopyFileSafely(source, c.program + "\\toolsbar.ini", false, failures ? *failures : own);
    }
  }
}
