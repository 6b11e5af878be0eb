/*
 * Checks an installation medium folder and gathers every problem it finds as a file, a line (0 for
 * the whole file), a severity and an Italian message. CheckMedium makes a Checker over the root,
 * and the Checker runs three passes in order. The first covers the product catalogue and, through
 * the installer's own loader, each listed product with its installation data file. The second
 * covers the menu sets under M_ACAD, and the third the window background pictures. The catalogue
 * IniText is loaded once and read by the catalogue passes, and two path sets make each data file's
 * rules run once per file and once per product code. The free functions after the class count,
 * format and summarise the problems and parse the command line.
 */
#include "tools/medium_check/check.h"

#include <algorithm>
#include <map>
#include <set>

#include "acad/acad_releases.h"
#include "acad/menu_list.h"
#include "common/ini_text.h"
#include "common/text_utils.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/region.h"
#include "platform/ui.h"
#include "platform/app_services.h"
#include "shell/catalogue.h"
#include "shell/product_tables.h"
#include "wizard/install_data.h"
#include "wizard/safe_copy.h"

namespace {

using Severity = MediumProblem::Severity;

// Looked for directly under the medium root; all problem file names are relative to that root.
const char kCatalogue[] = "Inst.ini";
// Optional: without this folder the menu-set pass reports nothing.
const char kMenuFolder[] = "M_ACAD";
// How the installation reaches the medium: from the root of its drive, three characters whatever the letter.
const std::string kMediumDrive = "D:\\";
// Relative to the root and ending in a backslash, so a background file name is appended directly.
const char kBackgroundFolder[] = "ImgCD\\Sfondo\\";
// Any other size is reported, since the picture is deformed to fit.
constexpr int kPictureWidth = 150, kPictureHeight = 200;  // the main window's product picture
// A pixel this close to the key on every channel, but not the key itself, is a slip of the
// drawing program: it is painted pink instead of being cut out.
constexpr int kNearKeyTolerance = 40;

// Case-insensitive comparisons and PathKey all go through this fold.
std::string Fold(const std::string& s) { return UpperText(s); }
// A count as the readers take it (decimal or "0x" hexadecimal); false for any other text.
bool IsCount(const std::string& text) { return IniCount(text, 1) != 1 || IniCount(text, 2) != 2; }
// The text from field n on (fields separated by commas); empty when there are fewer fields.
std::string FieldsFrom(const std::string& text, int n) {
  // Skips n - 1 commas: with "a,b,c,d,e,f" and n = 5 the loop passes four commas and returns
  // "e,f"; n = 1 returns the whole text.
  std::size_t pos = 0;
  for (int i = 1; i < n; ++i) {
    pos = text.find(',', pos);
    if (pos == std::string::npos) return std::string();
    ++pos;
  }
  return text.substr(pos);
}
bool SameText(const std::string& a, const std::string& b) { return Fold(a) == Fold(b); }
std::string Str(int n) { return std::to_string(n); }
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
bool EndsWithBackslash(const std::string& s) { return !s.empty() && (s.back() == '\\' || s.back() == '/'); }

// A mode code of a file entry or a menu list entry that does something (the others are counted
// and copy nothing).
bool KnownMode(int mode) { return (mode >= kModeDelete && mode <= kModeBackupReplace) || (mode >= kModeKeepIfSource && mode <= kModeAskIfSource); }
// The two modes that carry a "text|default" question to be put before replacing.
bool AsksFirst(int mode) { return mode == kModeAsk || mode == kModeAskIfSource; }
// Modes whose missing source the installation reports (0 to 9); -1 copies nothing, 10 and above
// copy only a source that is there.
bool NeedsSource(int mode) { return mode >= 0 && mode < kModeKeepIfSource; }

// n of a key "<prefix><n>" (n written without leading zeros, below a million); 0 for any other key.
int KeyNumber(const std::string& key, const std::string& prefix) {
  // The key must be longer than the prefix, so "File" itself gives 0; the prefix is matched
  // without regard to case, so "file3" gives 3.
  if (key.size() <= prefix.size() || !SameText(key.substr(0, prefix.size()), prefix)) return 0;
  const std::string digits = key.substr(prefix.size());
  // Six digits at most keeps std::stoi within range; a leading zero or any non-digit rejects the
  // key, so "File03" and "Dir#" (against prefix "Dir") both give 0.
  if (digits[0] == '0' || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(digits);
}

// The keys "<prefix><n>" of a section by number, the first of duplicates.
std::map<int, const IniText::Key*> NumberedKeys(const IniText::Section* section, const std::string& prefix) {
  // A std::map keeps the numbers ascending, so callers take the highest number from rbegin and
  // walk the keys in order.
  std::map<int, const IniText::Key*> keys;
  if (!section) return keys;
  for (const IniText::Key& key : section->keys) {
    const int n = KeyNumber(key.name, prefix);
    // emplace leaves an existing entry alone, so a repeated number keeps the key that came first
    // in the section.
    if (n > 0) keys.emplace(n, &key);
  }
  return keys;
}

// Consecutive numbers as runs: {1, 2, 3, 5} -> {1-3, 5-5}; a damaged count of billions makes one
// line of the report, not billions.
std::vector<std::pair<int, int>> Runs(const std::vector<int>& numbers) {
  // Expects ascending numbers; each number one above the current run's end extends it, and any gap
  // opens a new run.
  std::vector<std::pair<int, int>> runs;
  for (int n : numbers) {
    if (!runs.empty() && runs.back().second + 1 == n)
      runs.back().second = n;
    else
      runs.emplace_back(n, n);
  }
  return runs;
}

// "manca File2" or "mancano File2-File7".
std::string MissingKeys(const std::string& prefix, const std::pair<int, int>& run) {
  // A run of one number uses the singular form; a longer run names its first and last key.
  if (run.first == run.second) return "manca " + prefix + std::to_string(run.first);
  return "mancano " + prefix + std::to_string(run.first) + "-" + prefix + std::to_string(run.second);
}

// Italian singular and plural: 1 gives "1 campo", 5 gives "5 campi".
std::string Fields(int n) { return std::to_string(n) + (n == 1 ? " campo" : " campi"); }

// Points a problem at the key's line when the key exists, at the section header when it does not,
// and at 0 (the whole file) when the section itself is missing.
int LineOf(const IniText::Section* section, const std::string& key) {
  if (!section) return 0;
  const IniText::Key* k = section->Find(key);
  return k ? k->line : section->line;
}

// A target path for comparison: case, separator spelling and doubled separators do not matter.
std::string PathKey(const std::string& path) {
  // Example: "%1\\Bin//Tool.dll" and "%1\\bin\\tool.dll" give the same key, so two entries writing
  // the same file are caught despite their spelling.
  std::string out;
  for (char c : Fold(path)) {
    if (c == '/') c = '\\';
    // Drops a separator that follows another, so a run of separators of any length collapses to
    // one.
    if (c == '\\' && !out.empty() && out.back() == '\\') continue;
    out += c;
  }
  return out;
}

// What FindNearKeyPixels reports: how many pixels there are, and the position and colour of the
// first one in row order.
struct NearKeyPixels {
  long count = 0;
  int x = 0, y = 0;
  ui::Rgb colour;
};

// Scans rows top to bottom and each row left to right.
NearKeyPixels FindNearKeyPixels(const ui::Bitmap& picture) {
  NearKeyPixels near;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const ui::Rgb c = picture.Pixel(x, y);
      // The exact key is the intended transparent colour and is not counted.
      if (c == ui::kTransparentKey) continue;
      // Near means red and blue each within 40 of 255 and green at most 40: (250, 10, 240) counts,
      // while (200, 0, 255) does not, because its red is 55 away.
      if (255 - c.r > kNearKeyTolerance || c.g > kNearKeyTolerance || 255 - c.b > kNearKeyTolerance) continue;
      // The post-increment tests the count before adding, so only the first near pixel sets the
      // position and colour.
      if (near.count++ == 0) near.x = x, near.y = y, near.colour = c;
    }
  }
  return near;
}

// The count is cast to int for Str; the position and colour are those of the first near pixel.
std::string NearKeyMessage(const NearKeyPixels& near) {
  return Str(static_cast<int>(near.count)) + " pixel quasi magenta (il primo in " + Str(near.x) + ", " + Str(near.y) +
         ": " + Str(near.colour.r) + ", " + Str(near.colour.g) + ", " + Str(near.colour.b) +
         "): solo il magenta esatto 255, 0, 255 è trasparente, questi si vedono rosa";
}

// A window background, the design sizes of the windows that show it, and what they are.
struct Background {
  // Relative to kBackgroundFolder.
  const char* file;
  int width, height;  // the size it must have: the largest window that shows it
  // Each size is one window that shows this background; every one is tried for an empty window
  // region.
  std::vector<std::pair<int, int>> windowSizes;
  // Italian phrase completing "lo sfondo ..." in the messages, naming the windows.
  const char* whose;  // "della finestra principale"
  // Chooses between the singular and plural verb in the load messages.
  bool plural;        // several windows show it
};

// The fixed list of background pictures the last pass checks; the first window size of each entry
// equals its required width and height.
const Background kBackgrounds[] = {
    {"sf_pres.bmp", 800, 600, {{800, 600}}, "della finestra principale", false},
    {"sf_inst.bmp", 985, 738, {{985, 738}}, "delle pagine della licenza, della destinazione e dei percorsi di AutoCAD", true},
    {"sf_sm_b.bmp", 615, 492, {{615, 492}, {563, 450}},
     "delle finestre dell'installazione, delle informazioni sul CD e delle istruzioni dei menù", true},
    {"sf_sm_y.bmp", 500, 400, {{500, 400}}, "della domanda prima di sostituire i file", false},
};

// Holds the medium root, the options and the problems found so far; each pass appends to problems_
// in the order it meets them, so the report follows the passes.
class Checker {
 public:
  // The root must end in a backslash, since every path is built as root_ plus a relative path;
  // CheckMedium sees to that.
  Checker(const std::string& root, const MediumCheckOptions& options) : root_(root), options_(options) {}

  // Catalogue must run first because it loads catalogue_, which its own helpers read.
  std::vector<MediumProblem> Run() {
    Catalogue();
    MenuSets();
    Backgrounds();
    // The problems are moved out, so a Checker gives its report once; CheckMedium builds a fresh
    // one per call.
    return std::move(problems_);
  }

 private:
  // Error and Warning both record a problem and differ only in severity; HasErrors counts only
  // errors.
  void Error(const std::string& file, int line, const std::string& message) {
    problems_.push_back(MediumProblem{file, line, Severity::Error, message});
  }
  void Warning(const std::string& file, int line, const std::string& message) {
    problems_.push_back(MediumProblem{file, line, Severity::Warning, message});
  }

  // ---- The catalogue ------------------------------------------------------------------------------

  void Catalogue() {
    // A missing file and a file that does not load give the same error, and nothing else about the
    // catalogue or its products is checked.
    if (!plat::FileExists(root_ + kCatalogue) || !catalogue_.Load(root_ + kCatalogue)) {
      Error(kCatalogue, 0, "manca il catalogo dei prodotti: il programma di installazione non elenca nessun prodotto");
      return;
    }
    // Edition and Items read the raw catalogue text, while the products below come from the
    // installer's loader, so both what is written and what the installer makes of it are checked.
    Edition();
    Items();
    // The products the installer lists, read by its own loader.
    std::vector<ListaOggetti> products;
    // The fields of the loaded products used here are name, dir, ini, lst, platform and exe.
    LoadCatalogue(root_, products, AddProductLabelFn());
    // A product listed twice is checked once; Items has already warned about the repeat.
    std::set<std::string> seen;
    for (const ListaOggetti& product : products) {
      if (seen.insert(product.name).second) Product(product);
    }
  }

  // Only problems showing in the window title are looked for here: the date's month and year, and
  // the Built value.
  void Edition() {
    const IniText::Section* general = catalogue_.FindSection("GENERAL");
    if (!general) {
      Error(kCatalogue, 0, "manca la sezione [GENERAL]: il titolo della finestra principale resta senza edizione");
      return;
    }
    const IniText::Key* date = general->Find("Date");
    const std::string dateText = date ? date->value : std::string();
    // The date is split on "-": "15-03-2017" gives month "03" and year "2017"; a text without
    // three fields leaves one of them empty.
    const std::string month = NonEmptyFieldAt(dateText, 2, "-");
    const std::string year = NonEmptyFieldAt(dateText, 3, "-");
    // An empty or absent Date leaves month empty and takes this branch, so date is never null in
    // the branch below.
    if (month.empty() || year.empty() || !IsInteger(month)) {
      Error(kCatalogue, LineOf(general, "Date"),
            "Date=" + Quoted(dateText) +
                " non è una data giorno-mese-anno come 15-03-2017: il titolo della finestra principale resta senza edizione");
    } else if (IntegerOrZero(month) < 1 || IntegerOrZero(month) > 12) {
      // "15-13-2017" reaches this branch: the month is an integer but outside 1 to 12.
      Error(kCatalogue, date->line, "il mese " + month + " di Date non esiste: il titolo mostra il numero invece del nome");
    }
    const IniText::Key* built = general->Find("Built");
    if (!built || built->value.empty())
      Error(kCatalogue, LineOf(general, "Built"), "manca Built, il numero dell'edizione mostrato nel titolo");
  }

  // Checks NumItem and the Item keys against each other, then the section each listed product
  // names.
  void Items() {
    const IniText::Section* object = catalogue_.FindSection("OBJECT");
    if (!object) {
      Error(kCatalogue, 0, "manca la sezione [OBJECT]: il programma di installazione non elenca nessun prodotto");
      return;
    }
    const IniText::Key* numItem = object->Find("NumItem");
    if (!numItem) {
      Error(kCatalogue, object->line, "manca NumItem, il numero dei prodotti: nessun prodotto viene elencato");
      return;
    }
    // A missing, non-integer or non-positive NumItem ends the check here, since every later rule
    // is stated against the count.
    if (!IsInteger(numItem->value) || IntegerOrZero(numItem->value) <= 0) {
      Error(kCatalogue, numItem->line,
            "NumItem=" + Quoted(numItem->value) + " non è un numero maggiore di 0: nessun prodotto viene elencato");
      return;
    }
    const int count = IntegerOrZero(numItem->value);
    const std::map<int, const IniText::Key*> items = NumberedKeys(object, "Item");
    // The highest Item number present, or 0 when there is none.
    const int last = items.empty() ? 0 : items.rbegin()->first;
    // Example: NumItem=5 with Item1, Item2 and Item4 is reported here as ending at Item4; the
    // absent Item3 is reported by the loop further down.
    if (count > last) {
      Error(kCatalogue, numItem->line,
            "NumItem=" + Str(count) + ", ma " + (last ? "l'ultima voce è Item" + Str(last) : std::string("non c'è nessuna voce Item")));
    }
    // Maps each product name to the first Item that lists it, so a later duplicate can name the
    // earlier one.
    std::map<std::string, int> listedBy;  // product name -> the Item number that lists it first
    for (const auto& item : items) {
      const int n = item.first;
      const IniText::Key& key = *item.second;
      // Keys above NumItem are reported and not checked further.
      if (n > count) {
        Error(kCatalogue, key.line,
              "Item" + Str(n) + " è oltre NumItem=" + Str(count) + ": il prodotto " + Quoted(key.value) + " non viene elencato");
        continue;
      }
      if (key.value.empty()) continue;  // told below as a missing number
      // emplace fails on a name already seen, so only the first listing reaches ItemSection and a
      // duplicate's section is checked once.
      const auto first = listedBy.emplace(key.value, n);
      if (!first.second) {
        Warning(kCatalogue, key.line,
                "il prodotto " + Quoted(key.value) + " è già elencato da Item" + Str(first.first->second) + ": compare due volte");
        continue;
      }
      ItemSection(key);
    }
    // Numbers from 1 to the smaller of NumItem and the highest present; numbers above the highest
    // are already covered by the count error above.
    std::vector<int> absent;
    for (int n = 1; n <= std::min(count, last); ++n) {
      const auto it = items.find(n);
      if (it == items.end())
        absent.push_back(n);
      else if (it->second->value.empty())
        Error(kCatalogue, it->second->line, "Item" + Str(n) + " è vuoto: quel numero non elenca nessun prodotto");
    }
    // Gaps are reported as runs against NumItem's line, so "Item3-Item7" is one line instead of
    // five.
    for (const auto& run : Runs(absent))
      Error(kCatalogue, numItem->line,
            MissingKeys("Item", run) + (run.first == run.second ? ": quel numero non elenca nessun prodotto"
                                                                 : ": quei numeri non elencano nessun prodotto"));
  }

  // What keeps a product named by an Item key off the list.
  void ItemSection(const IniText::Key& item) {
    // The Item value is the name of the product's section.
    const IniText::Section* section = catalogue_.FindSection(item.value);
    if (!section) {
      Error(kCatalogue, item.line, "la sezione [" + item.value + "] non esiste: il prodotto non viene elencato");
      return;
    }
    const IniText::Key* dir = section->Find("dir");
    if (!dir || dir->value.empty()) {
      Error(kCatalogue, LineOf(section, "dir"), "manca dir, la cartella del prodotto: il prodotto non viene elencato");
    } else if (!plat::DirectoryExists(root_ + dir->value)) {
      Error(kCatalogue, dir->line, "la cartella " + dir->value + " non c'è sul CD: il prodotto non viene elencato");
    }
  }

  // ---- One listed product -------------------------------------------------------------------------

  void Product(const ListaOggetti& product) {
    // The section may be absent for a product the loader produced; the line then falls back to 0.
    const IniText::Section* section = catalogue_.FindSection(product.name);
    const int line = section ? section->line : 0;
    // Product files are looked for as root_ + dir + "\\" + name.
    const std::string folder = product.dir + "\\";
    // Empty for a name the tables do not know, as the error below reports; the code names the
    // description, picture and toolbar files.
    const std::string code = ProductCodeOf(product.name);
    if (code.empty()) {
      Error(kCatalogue, line,
            Quoted(product.name) +
                " non è il nome di un prodotto Velto (maiuscole e spazi contano): il prodotto resta senza codice, "
                "descrizione, immagine e barra degli strumenti");
    } else {
      // Both files are named after the code: code "X" looks for <dir>\X.txt and <dir>\X.bmp.
      if (!plat::FileExists(root_ + folder + code + ".txt"))
        Error(kCatalogue, line, "manca la descrizione " + folder + code + ".txt del prodotto " + Quoted(product.name));
      if (!plat::FileExists(root_ + folder + code + ".bmp"))
        Error(kCatalogue, line, "manca l'immagine " + folder + code + ".bmp del prodotto " + Quoted(product.name));
      else
        ProductPicture(folder + code + ".bmp");
    }

    // The settings file is checked on disk only for the "WM" platform; for other platforms only
    // its presence in the catalogue is required.
    if (product.ini.empty()) {
      Error(kCatalogue, LineOf(section, "ini"), "manca ini, il file delle impostazioni del prodotto");
    } else if (product.platform == "WM" && !plat::FileExists(root_ + folder + product.ini)) {
      Error(kCatalogue, LineOf(section, "ini"),
            "manca sul CD " + folder + product.ini + ", la descrizione dell'installazione sul palmare");
    }

    // Without lst, or without its file on the medium, the installation data is not read at all.
    if (product.lst.empty()) {
      Error(kCatalogue, LineOf(section, "lst"),
            "manca lst, il file dei dati di installazione: il prodotto non si può installare");
      return;
    }
    const std::string data = folder + product.lst;
    if (!plat::FileExists(root_ + data)) {
      Error(kCatalogue, LineOf(section, "lst"),
            "manca sul CD il file dei dati di installazione " + data + ": il prodotto non si può installare");
      return;
    }
    InstallationData(product, code, data);
  }

  // The product picture must load, be exactly 150 × 200 and contain no near-key pixels.
  void ProductPicture(const std::string& file) {
    ui::Bitmap picture;
    if (!ui::LoadBitmapFile(root_ + file, picture)) {
      Error(file, 0, "non è un'immagine .bmp leggibile: la finestra principale non mostra l'immagine del prodotto");
      return;
    }
    if (picture.Width() != kPictureWidth || picture.Height() != kPictureHeight)
      Error(file, 0,
            "l'immagine è " + Str(picture.Width()) + " × " + Str(picture.Height()) + " invece di " + Str(kPictureWidth) +
                " × " + Str(kPictureHeight) + ": nella finestra principale viene deformata");
    const NearKeyPixels near = FindNearKeyPixels(picture);
    if (near.count) Error(file, 0, NearKeyMessage(near));
  }

  // ---- Installation data --------------------------------------------------------------------------

  void InstallationData(const ListaOggetti& product, const std::string& code, const std::string& file) {
    // The data file is parsed even if it was checked before, because DataForProduct needs it for
    // each new product code.
    IniText ini;
    ini.Load(root_ + file);
    // InstallData is the parsed view of the file; the checks compare its counts and entries with
    // the raw keys in ini.
    const InstallData data = InstallData::FromIni(ini);
    // The path key makes one data file reached through different spellings count as the same file.
    const std::string once = PathKey(file);
    // Product-independent rules run once per data file, for whichever product reaches it first.
    if (dataChecked_.insert(once).second) DataFile(file, ini, data);
    // Product-dependent rules run once per pair of data file and code, so two products with
    // different codes sharing a file each get their own source and target checks.
    if (dataCheckedFor_.insert(once + "|" + code).second) DataForProduct(product, code, file, ini, data);
  }

  // The rules that hold whatever the product: counts, fields, modes, questions, placeholders.
  void DataFile(const std::string& file, const IniText& ini, const InstallData& data) {
    // Without [GENERAL] the file is reported once and nothing else in it is examined.
    const IniText::Section* general = ini.FindSection("GENERAL");
    if (!general) {
      Error(file, 0, "manca la sezione [GENERAL]: non viene installato nessun file");
      return;
    }
    // IsCount asks the reader twice, with fallbacks 1 and 2. "1" gives 1 then 1, which differs
    // from the second fallback, while a text the reader rejects gives back each fallback and
    // differs from neither, so only a real count passes.
    const IniText::Key* dirCount = general->Find("Dir#");
    if (!dirCount) {
      Error(file, general->line, "manca Dir#, il numero delle cartelle: non viene installato nessun file");
    } else if (!IsCount(dirCount->value)) {
      Error(file, dirCount->line, "Dir#=" + Quoted(dirCount->value) + " non è un numero: non viene installato nessun file");
    } else if (data.dirCount <= 0) {
      Error(file, dirCount->line, "Dir#=" + Str(data.dirCount) + ": non viene installato nessun file");
    }
    // Dir# itself is not collected, because KeyNumber rejects "#" as a number.
    const std::map<int, const IniText::Key*> dirKeys = NumberedKeys(general, "Dir");
    const int lastDir = dirKeys.empty() ? 0 : dirKeys.rbegin()->first;
    // Checked only when Dir# is present; the parsed count is compared with the highest Dir key, so
    // Dir#=4 with Dir1 to Dir3 is reported.
    if (dirCount && data.dirCount > lastDir)
      Error(file, dirCount->line,
            "Dir#=" + Str(data.dirCount) + ", ma " + (lastDir ? "l'ultima voce è Dir" + Str(lastDir) : std::string("non c'è nessuna voce Dir")));
    for (const auto& key : dirKeys) {
      // A numbered key above the count is reported only when it has a value; an empty leftover key
      // is ignored.
      if (key.first > data.dirCount && !key.second->value.empty())
        Error(file, key.second->line,
              "Dir" + Str(key.first) + " è oltre Dir#=" + Str(data.dirCount) + ": la cartella e i suoi file non vengono installati");
    }

    // Several Dir entries can name one file section; folding and trimming the name lets each
    // section be checked once.
    std::set<std::string> sectionsSeen;
    for (const DirectoryEntry& dir : data.directories) {
      Directory(file, dir, ini);
      const FileSection& files = data.Files(dir);
      // Sections that do not exist are skipped here, because Directory reports them.
      if (files.found && sectionsSeen.insert(Fold(TrimText(dir.fileSection))).second) Files(file, files, ini);
    }
  }

  // Checks every field of a Dir entry; the file entries it points to are left to Files, once per
  // section.
  void Directory(const std::string& file, const DirectoryEntry& dir, const IniText& ini) {
    const std::string name = "Dir" + Str(dir.number);
    const int line = dir.line;
    // The six fields in order are section, source, target, type, products and a reserved field;
    // the count comes from the parsed entry.
    if (dir.fieldCount != 6)
      Error(file, line,
            name + " ha " + Fields(dir.fieldCount) +
                " invece di 6 (sezione, origine, destinazione, tipo, prodotti, riservato): le domande sui suoi file "
                "leggerebbero i campi sbagliati");
    // "§" is reserved: the program uses it to mark the answers to questions.
    if (Contains(dir.text, "§"))
      Error(file, line, name + " contiene \"§\", che il programma usa per segnare le risposte alle domande");
    if (TrimText(dir.fileSection).empty())
      Error(file, line, name + " non nomina la sezione dei suoi file");
    else if (!ini.FindSection(dir.fileSection))
      Error(file, line, "la sezione [" + dir.fileSection + "] di " + name + " non esiste: la cartella viene creata vuota");
    // An empty source sub-path is allowed: the files then come straight from the product folder.
    if (!dir.sourceSubPath.empty() && !EndsWithBackslash(dir.sourceSubPath))
      Error(file, line,
            "la cartella d'origine " + Quoted(dir.sourceSubPath) + " di " + name +
                " non finisce con \\: i nomi dei file vi si attaccano direttamente");
    TargetFolder(file, line, name, dir.targetFolder);
    Filter(file, line, name, dir.productFilter);
  }

  // The target folder must start with %1 or %2, hold each placeholder once, have no other "%"
  // placeholder and end with a separator.
  void TargetFolder(const std::string& file, int line, const std::string& name, const std::string& target) {
    if (target.empty()) {
      Error(file, line, name + " non ha la cartella di destinazione");
      return;
    }
    const std::string what = "la destinazione " + Quoted(target) + " di " + name;
    // Only the first two characters are tested here: "%2Data\\" passes this test, "C:\\Data\\"
    // does not.
    if (target.size() < 2 || target[0] != '%' || (target[1] != '1' && target[1] != '2'))
      Error(file, line, what + " non comincia con %1 (cartella del programma) o %2 (cartella dei dati)");
    // Occurrences of %1 and %2, indexed by the digit; index 0 is unused.
    int seen[3] = {0, 0, 0};
    for (std::size_t i = 0; i < target.size(); ++i) {
      if (target[i] != '%') continue;
      const char next = i + 1 < target.size() ? target[i + 1] : '\0';
      // A known placeholder is counted and its digit skipped, so the loop does not see it again.
      if (next == '1' || next == '2') {
        ++seen[next - '0'];
        ++i;
        continue;
      }
      // Any other "%" is reported together with the character after it, or alone when it ends the
      // text. The loop then moves on one character, so "%%1" reports "%%" and still counts the %1.
      Error(file, line, what + " contiene il segnaposto sconosciuto " + Quoted(target.substr(i, 2)) + ", che resta com'è");
    }
    // Example: "%1\\Bin\\%1\\" gives seen[1] = 2 and is reported, since only the first %1 is
    // replaced.
    for (int p = 1; p <= 2; ++p) {
      if (seen[p] > 1)
        Error(file, line, what + " contiene %" + Str(p) + " " + Str(seen[p]) + " volte: solo il primo viene sostituito");
    }
    if (!EndsWithBackslash(target))
      Error(file, line, what + " non finisce con \\: i nomi dei file vi si attaccano direttamente");
  }

  // Each character of the filter must be a product code; the first one that is not gives one
  // warning and ends the check, and an empty filter passes.
  void Filter(const std::string& file, int line, const std::string& name, const std::string& filter) {
    for (char c : filter) {
      if (ProductDisplayNameOf(std::string(1, c)).empty()) {
        Warning(file, line,
                "il filtro dei prodotti " + Quoted(filter) + " di " + name + " contiene " + Quoted(std::string(1, c)) +
                    ", che non è il codice di nessun prodotto");
        return;
      }
    }
  }

  // Called only with sections whose found flag is set; checks Max# against the File keys, then
  // each parsed entry.
  void Files(const std::string& file, const FileSection& files, const IniText& ini) {
    const IniText::Section* section = ini.FindSection(files.name);
    const std::string where = " della sezione [" + files.name + "]";
    const IniText::Key* max = section->Find("Max#");
    const std::map<int, const IniText::Key*> fileKeys = NumberedKeys(section, "File");
    // A section with no Max# and no File keys is left alone; a missing Max# matters only when
    // there are files to lose.
    if (!max) {
      if (!fileKeys.empty()) Error(file, section->line, "manca Max#, il numero dei file" + where + ": i suoi file non vengono installati");
    } else if (!IsCount(max->value)) {
      Error(file, max->line, "Max#=" + Quoted(max->value) + " non è un numero: i file" + where + " non vengono installati");
    }
    const int lastFile = fileKeys.empty() ? 0 : fileKeys.rbegin()->first;
    // Example: Max#=8 with File1 to File6 is reported as ending at File6.
    if (max && files.maxCount > lastFile)
      Error(file, max->line,
            "Max#=" + Str(files.maxCount) + ", ma " + (lastFile ? "l'ultima voce è File" + Str(lastFile) : std::string("non c'è nessuna voce File")) + where);
    for (const auto& key : fileKeys) {
      if (key.first > files.maxCount && !key.second->value.empty())
        Error(file, key.second->line,
              "File" + Str(key.first) + " è oltre Max#=" + Str(files.maxCount) + where + ": il file non viene installato");
    }
    // Numbers below Max# with no key come from the parsed section and are only warnings, since the
    // installer skips them.
    for (const auto& run : Runs(files.missingNumbers))
      Warning(file, max ? max->line : section->line,
              MissingKeys("File", run) + where + " (Max#=" + Str(files.maxCount) + ")" +
                  (run.first == run.second ? ": il numero viene saltato" : ": i numeri vengono saltati"));

    for (const FileEntry& entry : files.entries) {
      const std::string name = "File" + Str(entry.number);
      const int line = entry.line;
      if (entry.fieldCount != 6) {
        // For an asking mode, a question without "|" while the text from field 5 on holds one
        // means a comma inside the question moved its default into a later field. For example,
        // "a.dll,b.dll,2,Replace it, really?|1,,X" parses the question as "Replace it". That case
        // gets its own message instead of the generic field count.
        if (entry.modeValid && AsksFirst(entry.mode) && !Contains(entry.question, "|") && Contains(FieldsFrom(entry.text, 5), "|"))
          Error(file, line, "la domanda di " + name + " contiene una virgola: i campi che seguono si spostano");
        else
          Error(file, line,
                name + " ha " + Fields(entry.fieldCount) +
                    " invece di 6 (origine, destinazione, codice, domanda, riservato, prodotti): una virgola di "
                    "troppo o mancante sposta i campi");
      }
      // A mode that is not a number and a number that is not a known mode are told apart: the
      // first copies nothing, while the second is counted but not copied.
      if (!entry.modeValid) {
        Error(file, line, "il codice di copia " + Quoted(entry.modeText) + " di " + name + " non è un numero: il file non viene installato");
      } else if (!KnownMode(entry.mode)) {
        Error(file, line,
              "il codice di copia " + Str(entry.mode) + " di " + name +
                  " non esiste (valgono -1, 0, 1, 2, 3, 10, 11, 12): il file viene contato ma non copiato");
      }
      // A delete entry needs no source; any other entry does, including one whose mode did not
      // parse.
      if (TrimText(entry.source).empty() && !(entry.modeValid && entry.mode == kModeDelete))
        Error(file, line, name + " non ha il nome del file d'origine");
      if (TrimText(entry.target).empty()) Error(file, line, name + " non ha il nome del file di destinazione");
      FileNames(file, line, name, entry.source, entry.target);
      // An entry containing "§" does not get its question checked; the "§" error covers it.
      if (Contains(entry.text, "§"))
        Error(file, line, name + " contiene \"§\", che il programma usa per segnare le risposte alle domande");
      else if (entry.modeValid && AsksFirst(entry.mode))
        Question(file, line, name, entry.mode, entry.question);
      Filter(file, line, name, entry.productFilter);
    }
  }

  // Placeholders in file names are not replaced, so %1 or %2 in either name is an error; at most
  // one is reported per entry.
  void FileNames(const std::string& file, int line, const std::string& name, const std::string& source,
                 const std::string& target) {
    for (const std::string& n : {source, target}) {
      for (const char* placeholder : {"%1", "%2"}) {
        if (Contains(n, placeholder)) {
          Error(file, line,
                "il nome " + Quoted(n) + " di " + name + " contiene " + placeholder +
                    ": nei nomi dei file i segnaposti non vengono sostituiti");
          return;
        }
      }
    }
  }

  // The question of an entry that asks before replacing: "text|default".
  void Question(const std::string& file, int line, const std::string& name, int mode, const std::string& question) {
    // question is the raw question field: "Sostituire?|1" passes, while an empty text gets this
    // error.
    if (question.empty()) {
      Error(file, line,
            name + " (codice " + Str(mode) + ") non ha la domanda \"testo|risposta\" da porre prima di sostituire il file");
      return;
    }
    // Only the first bar splits the text: what comes before it is the question, and what comes
    // after it is the proposed answer.
    const std::size_t bar = question.find('|');
    if (bar == std::string::npos) {
      Error(file, line, "la domanda di " + name + " non ha \"|\" seguito dalla risposta proposta (1: sostituire)");
      return;
    }
    if (TrimText(question.substr(0, bar)).empty()) Error(file, line, "la domanda di " + name + " non ha testo prima di \"|\"");
    const std::string answer = question.substr(bar + 1);
    // "A|1|2" gives answer "1|2" and this error, since the question text ends at the first bar.
    if (Contains(answer, "|")) {
      Error(file, line, "la domanda di " + name + " contiene più di un \"|\": il testo finisce al primo");
    } else if (answer != "0" && answer != "1") {
      Warning(file, line,
              "la risposta proposta " + Quoted(answer) + " della domanda di " + name + " non è 0 né 1: vale come 0 (non sostituire)");
    }
  }

  // The rules for one product code: the sources the installation looks for, targets written twice,
  // the toolbar template.
  void DataForProduct(const ListaOggetti& product, const std::string& code, const std::string& file, const IniText& ini,
                      const InstallData& data) {
    // Only directories that apply to this code are checked: sources on the medium, path lengths,
    // targets written twice and the toolbar template.
    const std::string folder = product.dir + "\\";
    const std::string who = Quoted(product.name);
    // The first entry to claim a target path: its line and its name, for the message.
    struct Written {
      int line;
      std::string entry;
    };
    std::map<std::string, Written> targets;
    for (const DirectoryEntry& dir : data.directories) {
      if (!dir.AppliesTo(code)) continue;
      const FileSection& files = data.Files(dir);
      for (const FileEntry& entry : files.entries) {
        const std::string name = "File" + Str(entry.number) + " [" + files.name + "]";
        // Every entry of an applying directory is looked up on the medium when its mode needs a
        // source; targets below are counted only for entries that apply themselves.
        if (entry.modeValid && NeedsSource(entry.mode) && !entry.source.empty()) {
          const std::string source = folder + dir.sourceSubPath + entry.source;
          // With --senza-exe, the product's program, at the product folder's root under its exe
          // name, is expected to be added later, and its absence is not reported.
          const bool addedLater = options_.programsAddedAtAssembly && dir.sourceSubPath.empty() && SameText(entry.source, product.exe);
          // The length is measured as the installation will see it, from a drive root: "D:\\" adds
          // three characters to the medium-relative path. An over-long path is reported instead of
          // a missing file.
          if (PathTooLongForSystem(kMediumDrive + source))
            Error(file, entry.line,
                  "il percorso " + kMediumDrive + source + " supera i " + Str(static_cast<int>(kLongestSystemPath)) +
                      " caratteri che Windows ammette: l'installazione di " + who + " non raggiunge il file");
          else if (!addedLater && !plat::FileExists(root_ + source))
            Error(file, entry.line, "manca sul CD il file d'origine " + source + ": l'installazione di " + who + " lo segnala come non trovato");
        }
        if (!entry.AppliesTo(code) || entry.target.empty()) continue;
        const std::string target = dir.targetFolder + entry.target;
        // Targets are keyed by PathKey, so "%1\\Bin\\a.dll" and "%1\\bin\\A.DLL" collide; emplace
        // keeps the first writer.
        const auto first = targets.emplace(PathKey(target), Written{entry.line, name});
        if (!first.second)
          Error(file, entry.line,
                "la destinazione " + target + " di " + name + " è già quella di " + first.first->second.entry + " alla riga " +
                    Str(first.first->second.line) + ": installando " + who + " uno dei due file va perso");
      }
    }
    if (code.empty() || !ini.FindSection("GENERAL")) return;  // no GENERAL: told already
    // The toolbar template is named after the code: code "X" gives "toolsB_X.ini".
    const std::string toolbar = "toolsB_" + code + ".ini";
    // The template is taken from the source folder of Dir1 only, whatever directories the product
    // uses.
    const auto dir1 = data.directoryKeys.find(1);
    if (dir1 == data.directoryKeys.end()) {
      Error(file, LineOf(ini.FindSection("GENERAL"), "Dir#"),
            "manca Dir1: il modello della barra degli strumenti " + toolbar + " si prende dalla sua cartella d'origine");
      return;
    }
    // Field 2 of Dir1's raw value is its source sub-path, placed between the product folder and
    // the template name.
    const std::string template_ = folder + FieldAt(dir1->second, 2, ",") + toolbar;
    if (!plat::FileExists(root_ + template_))
      Error(file, LineOf(ini.FindSection("GENERAL"), "Dir1"),
            "manca sul CD il modello della barra degli strumenti " + template_ + " (nella cartella d'origine di Dir1): " + who +
                " viene installato senza toolsbar.ini");
  }

  // ---- AutoCAD menu sets --------------------------------------------------------------------------

  void MenuSets() {
    // A medium without M_ACAD has no menu sets, and nothing is reported.
    if (!plat::DirectoryExists(root_ + kMenuFolder)) return;
    int sets = 0;
    // Each entry under M_ACAD except "." and ".." is one choice in the menu list, so files count
    // too and are reported.
    for (const plat::DirEntry& e : plat::ListDirectory(root_ + kMenuFolder + "\\*.*")) {
      if (e.name == "." || e.name == "..") continue;
      ++sets;
      const std::string rel = std::string(kMenuFolder) + "\\" + e.name;
      if (!(e.attributes & plat::kAttrDirectory)) {
        Error(rel, 0, "è un file: l'elenco dei menù mostra anche i file di M_ACAD, e sceglierlo non installa nulla");
        continue;
      }
      MenuSet(e.name, rel);
    }
    // Reached only when the folder is completely empty; a folder holding only files has already
    // produced errors.
    if (!sets) Warning(kMenuFolder, 0, "M_ACAD non contiene nessun menù: \"Menù per AutoCAD®\" mostra un elenco vuoto");
  }

  void MenuSet(const std::string& folderName, const std::string& rel) {
    int code = 0;
    // The code is set back to 0 whatever the failed parse left in it, and that 0 goes on to
    // MenuGeneral.
    if (!ParseMenuSetCode(folderName, code)) {
      Error(rel, 0,
            "il nome non ha nei caratteri 3-5 il codice della versione di AutoCAD (come MA012ACAD_2010): scegliere "
            "questo menù si ferma con un errore");
      code = 0;
    } else if (!FindAcadRelease(code)) {
      Error(rel, 0,
            "il codice " + Str(code) + " non è una versione di AutoCAD conosciuta (da 1 a 17 e da -1 a -19): il titolo mostra \"???\"");
    } else {
      // Characters 6 to 11 are the substring at index 5 of length 6; a name shorter than 11
      // characters is never an LT name.
      const bool ltName = folderName.size() >= 11 && folderName.substr(5, 6) == "ACAD_L";
      // A negative code must go with an "ACAD_L" name and a positive one without it; a mismatch is
      // only a warning.
      if (code < 0 && !ltName)
        Warning(rel, 0, "è un menù per AutoCAD LT, ma il nome non ha \"ACAD_L\" nei caratteri 6-11: l'elenco lo mostra come AutoCAD");
      else if (code > 0 && ltName)
        Warning(rel, 0, "il nome ha \"ACAD_L\" nei caratteri 6-11, ma il codice è di AutoCAD: l'elenco lo mostra come AutoCAD LT");
    }

    const std::string setFolder = MenuSetFolder(root_, folderName);
    std::vector<std::string> lists;
    // Only regular files named *.lst count here; ReadMenuList picks which one is read.
    for (const plat::DirEntry& e : plat::ListDirectory(setFolder + "*.lst"))
      if (!(e.attributes & plat::kAttrDirectory)) lists.push_back(e.name);
    if (lists.empty()) {
      Error(rel, 0, "manca il file *.lst che dice dove va ogni file del menù: il menù non installa nulla");
      return;
    }
    const AcadMenuList list = ReadMenuList(setFolder);
    // root_.size() characters are cut off the list path, so the report names the file relative to
    // the medium.
    const std::string file = list.path.substr(root_.size());
    if (lists.size() > 1)
      Warning(rel, 0, "ci sono più file *.lst: si usa " + file.substr(rel.size() + 1) + ", il primo che il sistema elenca");
    IniText ini;
    // The list is also loaded as plain ini text so problems can point at lines; ReadMenuList's
    // parsed result supplies the values.
    ini.Load(list.path);
    MenuGeneral(file, ini, list, code);
    // Entries ReadMenuList skipped because their mode was not a number are reported at their key's
    // line in their own section.
    for (const AcadMenuSkippedEntry& skipped : list.skipped) {
      Error(file, LineOf(ini.FindSection(AcadMenuSectionName(skipped.section)), skipped.key),
            "il codice di copia " + Quoted(skipped.modeText) + " di " + skipped.key + " [" + AcadMenuSectionName(skipped.section) +
                "] non è un numero: il file non viene installato");
    }
    for (const AcadMenuFileSection& section : list.sections) MenuSection(file, setFolder, ini, section);
  }

  // Each GENERAL value must be present when it is needed and may use only known "%...%"
  // placeholders.
  void MenuGeneral(const std::string& file, const IniText& ini, const AcadMenuList& list, int code) {
    const IniText::Section* general = ini.FindSection("GENERAL");
    if (!general) {
      Error(file, 0, "manca la sezione [GENERAL]: le pagine del menù restano senza titolo e senza cartelle proposte");
      return;
    }
    // Each row binds a reference to a field of list, which outlives the loop; InstDirSup is
    // required unless the release code says the support folder is skipped.
    const struct {
      const char* key;
      const std::string& value;
      const char* what;
      bool needed;
    } keys[] = {
        {"Title", list.Title, "il titolo del menù, mostrato nelle pagine", true},
        {"OldMnu", list.OldMnu, "il menù di AutoCAD che il menù Velto sostituisce", true},
        {"NewMnu", list.NewMnu, "il nome del menù Velto", true},
        {"InstDir", list.InstDir, "la cartella di AutoCAD proposta", true},
        {"InstDirSup", list.InstDirSup, "la cartella di supporto di AutoCAD proposta", !AcadSupportFolderSkipped(code)},
    };
    for (const auto& k : keys) {
      if (k.value.empty()) {
        if (k.needed) Error(file, LineOf(general, k.key), std::string("manca ") + k.key + ", " + k.what);
        continue;
      }
      // "%prg%" (program files) everywhere, "%apd%" (application data) in the support folder only.
      const std::string& v = k.value;
      // Placeholders are pairs of "%": "%prg%\\X" yields "%prg%", and a last unpaired "%" ends the
      // scan. The search resumes after the closing "%", so "%a%b%c%" yields "%a%" and "%c%".
      std::size_t open = v.find('%');
      while (open != std::string::npos) {
        const std::size_t close = v.find('%', open + 1);
        if (close == std::string::npos) break;
        const std::string placeholder = v.substr(open, close - open + 1);
        // "%prg%" is known in every key and "%apd%" only in InstDirSup; case does not matter.
        const bool known = SameText(placeholder, "%prg%") || (SameText(placeholder, "%apd%") && std::string(k.key) == "InstDirSup");
        if (!known)
          Error(file, LineOf(general, k.key), std::string(k.key) + " contiene il segnaposto sconosciuto " + placeholder + ", che resta com'è");
        open = v.find('%', close + 1);
      }
    }
  }

  // Checks one parsed file section of a menu list against its raw lines.
  void MenuSection(const std::string& file, const std::string& setFolder, const IniText& ini, const AcadMenuFileSection& section) {
    const std::string sectionName = AcadMenuSectionName(section.which);
    const IniText::Section* lines = ini.FindSection(sectionName);
    // Also works without a raw section, since NumberedKeys then yields nothing.
    for (const auto& key : NumberedKeys(lines, "File")) {
      if (key.first > section.maxCount && !key.second->value.empty())
        Error(file, key.second->line,
              "File" + Str(key.first) + " è oltre Max#=" + Str(section.maxCount) + " della sezione [" + sectionName +
                  "]: il file non viene installato");
    }
    for (const AcadMenuFileEntry& entry : section.entries) {
      const std::string name = entry.key + " [" + sectionName + "]";
      // Lines are found by the entry's key in the raw section.
      const int line = LineOf(lines, entry.key);
      // Fields are counted as commas plus one: "a,b,2,Q?|1" has 4, so a fifth field means a stray
      // comma.
      const int fields = CountChar(entry.text, ",") + 1;
      if (fields > 4) {
        // A menu entry has no field 5 of its own, so a bar from field 5 on with none in the
        // question shows a comma inside the question.
        if (AsksFirst(entry.mode) && !Contains(entry.question, "|") && Contains(FieldsFrom(entry.text, 5), "|"))
          Error(file, line, "la domanda di " + name + " contiene una virgola: i campi che seguono si spostano");
        else
          Error(file, line,
                name + " ha " + Fields(fields) +
                    " invece di 3 o 4 (origine, destinazione, codice, domanda): una virgola di troppo sposta i campi");
      }
      if (!KnownMode(entry.mode))
        Error(file, line,
              "il codice di copia " + Str(entry.mode) + " di " + name +
                  " non esiste (valgono -1, 0, 1, 2, 3, 10, 11, 12): il file non viene copiato");
      if (TrimText(entry.source).empty() && entry.mode != kModeDelete) Error(file, line, name + " non ha il nome del file d'origine");
      if (TrimText(entry.target).empty()) Error(file, line, name + " non ha il nome del file di destinazione");
      if (Contains(entry.text, "§"))
        Error(file, line, name + " contiene \"§\", che il programma usa per segnare le risposte alle domande");
      else if (AsksFirst(entry.mode))
        Question(file, line, name, entry.mode, entry.question);
      // Menu sources are looked for inside the set folder, not the product folder.
      if (NeedsSource(entry.mode) && !entry.source.empty() && !plat::FileExists(setFolder + entry.source))
        Error(file, line, "manca nella cartella del menù il file d'origine " + entry.source + ": l'installazione lo segnala come non trovato");
    }
  }

  // ---- Window backgrounds -------------------------------------------------------------------------

  void Backgrounds() {
    // Each background is loaded, checked for size and near-key pixels, then cut into window
    // regions.
    for (const Background& b : kBackgrounds) {
      const std::string file = std::string(kBackgroundFolder) + b.file;
      ui::Bitmap picture;
      ui::LoadError why = ui::LoadError::None;
      // The load reports why it failed, so a missing file and an unreadable one get different
      // messages; either way the other checks for that picture are skipped.
      if (!ui::LoadBitmapFile(root_ + file, picture, &why)) {
        const std::string notOpening = b.plural ? ", che non si aprono" : ", che non si apre";
        if (why == ui::LoadError::Missing)
          Error(file, 0, std::string("manca lo sfondo ") + b.whose + notOpening);
        else
          Error(file, 0, std::string("non è un'immagine .bmp leggibile: è lo sfondo ") + b.whose + notOpening);
        continue;
      }
      // The size must equal the entry's width and height, those of the largest window.
      if (picture.Width() != b.width || picture.Height() != b.height)
        Error(file, 0,
              "lo sfondo è " + Str(picture.Width()) + " × " + Str(picture.Height()) + " invece di " + Str(b.width) + " × " +
                  Str(b.height) + ": viene stirato, e la forma della finestra con lui");
      const NearKeyPixels near = FindNearKeyPixels(picture);
      if (near.count) Error(file, 0, NearKeyMessage(near));
      // A region is built for each window size the background serves, and an empty region means no
      // pixel stays visible; at most one error is reported per background.
      for (const auto& size : b.windowSizes) {
        if (ui::BuildWindowRegion(picture, size.first, size.second).Empty()) {
          Error(file, 0, std::string("lo sfondo è tutto magenta: non resterebbe visibile nessun punto ") + b.whose);
          break;
        }
      }
    }
  }

  // Ends in a backslash; every medium path is root_ plus a relative path.
  std::string root_;
  MediumCheckOptions options_;
  // Loaded by Catalogue and read by the catalogue and product checks.
  IniText catalogue_;
  // The PathKey of each data file checked, and PathKey + "|" + code for each pair of file and
  // product code.
  std::set<std::string> dataChecked_, dataCheckedFor_;
  // Problems in the order found; moved out by Run.
  std::vector<MediumProblem> problems_;
};

}  // namespace

// Builds one Checker per call and returns its problems in pass order.
std::vector<MediumProblem> CheckMedium(const std::string& mediumRoot, const MediumCheckOptions& options) {
  std::string root = mediumRoot;
  // "C:\\CD" becomes "C:\\CD\\"; a root already ending in "/" is left as it is.
  if (!EndsWithBackslash(root)) root += '\\';
  return Checker(root, options).Run();
}

// Warnings alone do not make a medium fail; one error does.
bool HasErrors(const std::vector<MediumProblem>& problems) {
  for (const MediumProblem& p : problems)
    if (p.severity == Severity::Error) return true;
  return false;
}

std::string FormatProblem(const MediumProblem& problem, const std::string& shownFolder, char separator) {
  std::string path = shownFolder;
  // A separator is added only when the folder does not already end in one; an empty folder leaves
  // the file name bare.
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += separator;
  // Only the backslashes of the problem's file become the separator; the shown folder is kept as
  // given.
  for (char c : problem.file) path += c == '\\' ? separator : c;
  return path + ":" + Str(problem.line) + ": " + (problem.severity == Severity::Error ? "errore: " : "avviso: ") + problem.message;
}

std::string ProblemSummary(const std::vector<MediumProblem>& problems) {
  int errors = 0, warnings = 0;
  // The conditional selects which counter each problem increments.
  for (const MediumProblem& p : problems) (p.severity == Severity::Error ? errors : warnings)++;
  if (!errors && !warnings) return "nessun problema";
  std::string text;
  // Example: 2 errors and 1 warning give "2 errori, 1 avviso"; warnings alone give just the
  // warnings part.
  if (errors) text = Str(errors) + (errors == 1 ? " errore" : " errori");
  if (warnings) text += (text.empty() ? "" : ", ") + Str(warnings) + (warnings == 1 ? " avviso" : " avvisi");
  return text;
}

const char kMediumCheckUsage[] =
    "Uso: velto-medium-check [--senza-exe] CARTELLA\n"
    "\n"
    "Controlla il CD di installazione Velto nella CARTELLA prima che venga stampato: il catalogo Inst.ini,\n"
    "i dati di installazione di ogni prodotto, i menù per AutoCAD in M_ACAD e gli sfondi delle finestre.\n"
    "Scrive un problema per riga, \"file:riga: errore: ...\" o \"file:riga: avviso: ...\" (riga 0: il file\n"
    "intero), e termina con 0 quando non ci sono errori, 1 quando ce n'è almeno uno, 2 quando il comando\n"
    "è sbagliato.\n"
    "\n"
    "  --senza-exe  i programmi dei prodotti (chiave exe del catalogo, nella cartella del prodotto) si\n"
    "               aggiungono quando si assembla il CD: la loro mancanza non è un errore\n";

// Help flags set help, --senza-exe sets the option, and any other text starting with "-" and
// longer than one character is an error. The first remaining argument is the folder.
MediumCheckCommand ParseMediumCheckCommand(const std::vector<std::string>& args) {
  MediumCheckCommand command;
  for (const std::string& a : args) {
    if (a == "-h" || a == "--help" || a == "/?") {
      command.help = true;
    } else if (a == "--senza-exe") {
      command.options.programsAddedAtAssembly = true;
    } else if (a.size() > 1 && a[0] == '-') {
      // A later error replaces an earlier one, so only the last is kept.
      command.error = "opzione sconosciuta: " + a;
    } else if (!command.folder.empty()) {
      command.error = "una sola cartella, per favore: " + command.folder + " e " + a;
    } else {
      command.folder = a;
    }
  }
  // A missing folder is an error only when no help was asked for and no other error was found:
  // {"--help"} alone gives help with no error, while {"--senza-exe"} alone gives "manca la
  // cartella del CD".
  if (command.folder.empty() && !command.help && command.error.empty()) command.error = "manca la cartella del CD";
  return command;
}
