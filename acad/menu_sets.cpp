#include "acad/menu_sets.h"

#include "acad/acad_releases.h"
#include "acad/menu_install_window.h"
#include "acad/paths_page.h"
#include "common/system_helpers.h"
#include "platform/files.h"
#include "shell/installer_state.h"
#include "shell/main_window.h"
#include "wizard/overwrite_prompt.h"
#include "wizard/wizard_hooks.h"

const char* const kAcadNeverStarted =
    "AutoCAD non è mai stato lanciato!\r"
    "L'installazione di questi menù, deve essere effettuata dopo\r"
    "almeno un avvio dell'applicazione.\r"
    "Si consiglia quindi di eseguire AutoCAD e solo dopo ripetere\r"
    "l'installazione.";

namespace {

const char kWarningCaption[] = "ATTENZIONE";
const char kHeading[] = "Menù per AutoCAD®";
const char kSubtitle[] = "utility topografiche per autocad";
const char kLabelPrefix[] = "LB_MACAD";
const char kLtMark[] = "ACAD_L";
const char kFullCaption[] = "Menù - AutoCAD® ";
const char kLtCaption[] = "Menù - AutoCAD® LT ";

// Design values of the list: one row of 18 pixels per entry of the folder, "." and ".." included;
// LT captions move right by 10 pixels per character; set labels in Verdana 10 points.
const int kRow = 18;
const int kLtShiftPerCharacter = 10;
const int kSubtitleWidth = 410;
const int kSetLabelPoints = 10;

// Characters `first` (1-based) to first + count - 1 of the text, as many as there are.
std::string Chars(const std::string& text, std::size_t first, std::size_t count) {
  return first - 1 < text.size() ? text.substr(first - 1, count) : std::string();
}

bool IsLtSet(const std::string& folderName) { return Chars(folderName, 6, 6) == kLtMark; }

}  // namespace

std::string BadMenuSetNameMessage(const std::string& folderName) {
  return "Il menù \"" + folderName + "\" non può essere installato:\r"
         "il nome della sua cartella sul CD non indica la versione di AutoCAD\r"
         "(i caratteri dal 3° al 5° devono essere il numero della versione).";
}

std::string UnknownReleaseMessage(const std::string& folderName, int code) {
  return "Il menù \"" + folderName + "\" non può essere installato:\r"
         "è destinato a una versione di AutoCAD (numero " + std::to_string(code) +
         ") che questo programma di installazione non conosce.";
}

std::string MenuSetCaption(const std::string& folderName) {
  if (IsLtSet(folderName)) return kLtCaption + Chars(folderName, 13, 10);
  return kFullCaption + Chars(folderName, 11, 10);
}

void ListMenuSets(TFinVUVAMain& w, InstallerState& state) {
  w.DetailReset();
  state.SelectedProduct = w.LB_Acad.Tag();
  w.Lb_TitoloProgramma.SetCaption(kHeading);
  w.Lb_TitoloProgramma.Show();
  w.Lb_CronologiaEsplorazione.Hide();
  w.Lb_SottotitoloProg.SetWidth(w.Scale(kSubtitleWidth));
  w.Lb_SottotitoloProg.SetCaption(kSubtitle);
  w.Lb_SottotitoloProg.Show();
  w.Lb_TitDescr.Hide();
  w.Lb_Descrizione.Hide();
  w.Img_Prog.Hide();

  if (w.MenuSetListExists) w.RemoveMenuSetList();

  ui::Font font = w.LB_Acad.GetFont();
  font.face = "Verdana";
  font.height = w.Scale((kSetLabelPoints * w.DesignDpi() + 36) / 72);
  font.bold = font.italic = font.underline = false;
  font.color = ui::kNavy;

  const int left = w.Lb_TitoloProgramma.Left();
  const int listTop = w.Lb_TitoloProgramma.Top() + w.Lb_TitoloProgramma.Height();
  int row = 0;           // design pixels below the title
  int columnOffset = 0;  // design pixels an LT label moves up
  for (const plat::DirEntry& entry : plat::ListDirectory(state.MediumRoot + "M_ACAD\\*.*")) {
    if (entry.name != "." && entry.name != "..") {
      const std::string caption = MenuSetCaption(entry.name);
      const int count = static_cast<int>(w.AcadMenuFolders.size());
      ui::Label& label = w.AddLabel(kLabelPrefix + std::to_string(count + 1));
      int x = left, y = listTop + w.Scale(row);
      if (!IsLtSet(entry.name)) {
        columnOffset = (count + 1) * kRow;
      } else {
        // Beside the full sets listed before: with all full sets first, the k-th LT set stands
        // on the row of the k-th full one.
        x += w.Scale(kLtShiftPerCharacter * static_cast<int>(caption.size()));
        y -= w.Scale(columnOffset);
      }
      label.SetFont(font);
      label.SetTransparent(true);
      label.SetCaption(caption);
      label.SetLeft(x);
      label.SetTop(y);
      label.SetCursor(ui::CursorShape::Hand);
      w.AcadMenuFolders.push_back(entry.name);
      label.SetTag(count + 1);
      label.OnClick = [&w, &state](ui::Component& sender) { SelectMenuSet(w, state, sender); };
      w.WireMove(label);
      label.Show();
    }
    row += kRow;
  }
  w.MenuSetListExists = true;
}

void SelectMenuSet(TFinVUVAMain& w, InstallerState& state, ui::Component& label) {
  const int position = label.Tag();
  if (position < 1 || position > static_cast<int>(w.AcadMenuFolders.size())) return;
  const std::string folder = w.AcadMenuFolders[static_cast<std::size_t>(position) - 1];

  // A set that names no release we know cannot be configured: say so, and open nothing.
  int code = 0;
  if (!ParseMenuSetCode(folder, code)) {
    ShowWarning(BadMenuSetNameMessage(folder), kWarningCaption);
    return;
  }
  if (!FindAcadRelease(code)) {
    ShowWarning(UnknownReleaseMessage(folder, code), kWarningCaption);
    return;
  }

  state.AcadUtilityMode = true;
  state.AcadMenuFolder = folder;
  state.AcadReleaseName = AcadReleaseName(code);
  // A DEMO choice made earlier must not send this run to the product's destination page.
  state.DemoMode = false;

  if (AcadLaunchCheck(code)) {
    plat::RegKey profile;
    if (!FindCurrentProfile(code, profile)) {
      ShowInfo(kAcadNeverStarted, kWarningCaption);
      return;
    }
    plat::RegCloseKey(profile);
  }
  if (MainWindowHooks().OpenLicencePage) MainWindowHooks().OpenLicencePage(state);
}

void ConnectAcadMenus() {
  MainWindowHooks().ListMenuSets = [](TFinVUVAMain& window, InstallerState& state) { ListMenuSets(window, state); };
  // In a menu-set run the licence page goes on to the paths page.
  WizardHooks().OpenAcadPathsPage = [](InstallerState& state) { return OpenAcadPathsPage(state); };
  // Files the menu list marks for a question are asked about in the overwrite prompt.
  AcadMenuHooks().AskQuestions = [](InstallerState& state, std::vector<std::string>& records, int questionField) {
    AskOverwriteQuestions(state, records, questionField);
  };
}
