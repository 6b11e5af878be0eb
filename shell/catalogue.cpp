/*
 * Reads the installation catalogue through profile-string lookups. LoadCatalogue takes NumItem
 * from section OBJECT and caps it at the highest ItemN key actually present. It then resolves
 * Item1 to ItemN in order to product sections, keeps those whose dir exists under the medium root,
 * and appends each as a ListaOggetti before handing its index to the callback. It ends by building
 * the edition caption from section GENERAL, which reads the file again. The second overload only
 * forwards the shared state's MediumRoot and ProductList.
 */
#include "shell/catalogue.h"

#include "common/text_utils.h"
#include "localization/translate.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "shell/installer_state.h"

namespace {

const char kTitle[] = "Orvane - Installazione programmi";

// Indexed by month number minus one, and only for months 1 to 12.
const char* const kMonths[12] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",   "Maggio",   "Giugno",
                                 "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};

// Puts the arguments in place of the successive "%s" of `format`; "%%" stands for "%".
std::string FormatText(const std::string& format, const std::vector<std::string>& args) {
  std::string out;
  std::size_t next = 0;
  // A '%' followed by anything but 's' or '%', or ending the text, is copied as it is, and a "%s"
  // beyond the last argument yields nothing; for example "a%sb%%c%s" with {"X"} gives "aXb%c".
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size()) {
      if (format[i + 1] == 's') {
        if (next < args.size()) out += args[next++];
        ++i;
        continue;
      }
      if (format[i + 1] == '%') {
        out += '%';
        ++i;
        continue;
      }
    }
    out += format[i];
  }
  return out;
}

std::string Read(const std::string& file, const std::string& section, const std::string& key) {
  return plat::ProfileReadString(file, section, key);
}

bool ReadFlag(const std::string& file, const std::string& section, const std::string& key) {
  return IntegerOrZero(Read(file, section, key)) != 0;
}

// The highest n for which section OBJECT has a key "Item<n>" (n written without leading zeros).
// Reading stops there: a damaged NumItem of millions would otherwise keep the main window from
// opening while nothing more can be found.
int HighestItemKey(const std::string& file) {
  int highest = 0;
  for (const std::string& key : plat::ProfileSectionKeys(file, "OBJECT")) {
    const std::string k = TrimText(key);
    // Skips "Item" alone and any digit part starting with 0, such as "Item0" or "Item07":
    // LoadCatalogue asks only for "Item7", so such keys could never be read anyway. The prefix is
    // compared without regard to case.
    if (k.size() < 5 || UpperText(k.substr(0, 4)) != "ITEM" || k[4] == '0') continue;
    const std::string digits = k.substr(4);
    if (digits.find_first_not_of("0123456789") != std::string::npos || !IsInteger(digits)) continue;
    const int n = IntegerOrZero(digits);
    if (n > highest) highest = n;
  }
  return highest;
}

}  // namespace

std::string CatalogueFile(const std::string& mediumRoot) { return mediumRoot + "Inst.ini"; }

std::string EditionCaption(const std::string& mediumRoot) {
  const std::string file = CatalogueFile(mediumRoot);
  const std::string title = TranslateText(kTitle);
  const std::string date = Read(file, "GENERAL", "Date");
  std::string month = NonEmptyFieldAt(date, 2, "-");
  const std::string year = NonEmptyFieldAt(date, 3, "-");
  // Without a month and a year, or with a month that is no number, there is no edition to show.
  if (month.empty() || year.empty() || !IsInteger(month)) return title;
  const int m = IntegerOrZero(month);
  // A month outside 1 to 12, such as "13", stays as its written digits.
  if (m >= 1 && m <= 12) month = TranslateText(kMonths[m - 1]);
  const std::string built = Read(file, "GENERAL", "Built");
  return title + " - " + FormatText(TranslateText("Edizione %s %s - %s"), {month, year, built});
}

std::string LoadCatalogue(const std::string& mediumRoot, std::vector<ListaOggetti>& productList,
                          const AddProductLabelFn& addProductLabel) {
  const std::string file = CatalogueFile(mediumRoot);
  // A NumItem above the highest Item key shrinks to it, so NumItem 1000000 with Item1 to Item5
  // gives five turns; a NumItem read as zero or less runs no turn at all.
  int count = IntegerOrZero(Read(file, "OBJECT", "NumItem"));
  if (count > 0) {
    const int highest = HighestItemKey(file);
    if (count > highest) count = highest;
  }
  for (int i = 1; i <= count; ++i) {
    const std::string section = Read(file, "OBJECT", "Item" + std::to_string(i));
    if (section.empty()) continue;
    const std::string dir = Read(file, section, "dir");
    if (dir.empty() || !plat::DirectoryExists(mediumRoot + dir)) continue;

    ListaOggetti entry;
    entry.name = section;
    entry.sub = Read(file, section, "sub");
    entry.platform = Read(file, section, "platform");
    entry.dir = dir;
    entry.lst = Read(file, section, "lst");
    entry.exe = Read(file, section, "exe");
    entry.ini = Read(file, section, "ini");
    entry.dbwork = Read(file, section, "dbwork");
    entry.ts2d = ReadFlag(file, section, "ts2d");
    entry.tps = ReadFlag(file, section, "tps");
    productList.push_back(entry);
    // The index is the entry's place right after push_back, so skipped products leave no gap; with
    // no callback the list is still filled.
    if (addProductLabel) addProductLabel(static_cast<int>(productList.size()) - 1, section);
  }
  return EditionCaption(mediumRoot);
}

std::string LoadCatalogue(InstallerState& state, const AddProductLabelFn& addProductLabel) {
  return LoadCatalogue(state.MediumRoot, state.ProductList, addProductLabel);
}
