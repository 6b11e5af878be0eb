/*
 * Runs the destination step of the wizard. The constructor binds the layout's components by name,
 * wires their events to the member handlers and translates the form. FormShow resets the title,
 * the buttons and InstallMode, then starts the fade-in. The timer runs the drive search once, when
 * the fade-in ends, and the number of installations found decides which controls appear and which
 * folders are proposed. Selecting a row, the radio buttons and the browse buttons then rewrite
 * TE_DirProgramma and TE_DirDati. Img_AvantiClick checks both fields, writes them and the mode
 * into the shared InstallerState and passes it to the installation hook; after that, or after
 * Back, leaving_ blocks the handlers.
 */
#include "wizard/destination_page.h"

#include "common/system_helpers.h"
#include "common/text_utils.h"
#include "platform/dialogs.h"
#include "resources/layouts.h"
#include "shell/app_main.h"
#include "shell/form_translator.h"
#include "shell/installer_state.h"
#include "shell/product_tables.h"
#include "wizard/licence_page.h"
#include "wizard/wizard_hooks.h"

// Holds the single live page; OpenDestinationPage clears it before it creates a new one.
ui::FormVar<TFinDestinationFolder> FinDestinationFolder;

namespace {

// Pictures of the shared button strip.
const int kNextDisabled = 8, kNextNormal = 9, kNextHover = 10;
const int kBrowseDisabled = 12, kBrowseNormal = 13, kBrowseHover = 14;
// kBackShown is the Back picture while the search is pending; ShowFolderControls later switches it
// to kBackNormal.
const int kBackShown = 16, kBackNormal = 17, kBackHover = 18;
// Tags of the two browse buttons.
const int kBrowseProgramTag = 1, kBrowseDataTag = 5;
// Without a list, the folder controls move up to the waiting message's place: these distances
// below it, in design pixels.
const int kProgramFieldBelow = 20, kDataLabelBelow = 56, kDataFieldBelow = 76;

// Fixed user-facing texts. Code sets them after TranslateForm has run, so they appear exactly as
// written here.
const char kFolderTitle[] = "DIRECTORY DI INSTALLAZIONE";
const char kOneFoundQuestion[] =
    "É stata trovata una precedente installazione del programma:\rprocedere con l`aggiornamento?";
const char kOneFoundCaption[] = "Aggiornamento";
const char kOneFoundMessage[] = "É stata trovata una precedente installazione sul computer";
const char kSeveralFoundInfo[] =
    "Sul computer sono state rilevate più installazioni del programma\r"
    "corrente: la preghiamo di selezionare la versione da aggiornare\r"
    "manualmente.";
const char kSeveralFoundCaption[] = "ATTENZIONE!";
const char kSeveralFoundMessage[] = "Sono state trovate varie installazioni del programma.";
const char kBrowseProgramTitle[] = "Selezionare la directory di installazione per il programma...";
const char kBrowseDataTitle[] = "Selezionare la directory di installazione della cartella dati del programma...";
const char kWarningCaption[] = "ATTENZIONE";

}  // namespace

// Clearing first releases any earlier page before the new one is built. On failure the user sees
// the LastCreateError text and the caller gets false.
bool OpenDestinationPage(InstallerState& state) {
  FinDestinationFolder.Clear();
  if (!CreateWindowInto(FinDestinationFolder, state)) {
    ShowWarning(LastCreateError(), kApplicationTitle);
    return false;
  }
  FinDestinationFolder->Show();
  return true;
}

// Each Get looks up a component by its name in kLayoutFinDestinationFolder, so every name must
// exist in that layout. The members are references, so these lookups run in the order of their
// declaration in the header.
TFinDestinationFolder::TFinDestinationFolder(InstallerState& state)
    : TWizardForm(kLayoutFinDestinationFolder, state.MediumRoot),
      Lb_Titolo(Get<ui::Label>("Lb_Titolo")),
      Lb_Titolo2(Get<ui::Label>("Lb_Titolo2")),
      Lb_Messaggio(Get<ui::Label>("Lb_Messaggio")),
      Lb_Msg1(Get<ui::Label>("Lb_Msg1")),
      LV_ElencoProgrammi(Get<ui::ListView>("LV_ElencoProgrammi")),
      Lb_Msg2(Get<ui::Label>("Lb_Msg2")),
      RB_Nuova(Get<ui::RadioButton>("RB_Nuova")),
      RB_Aggiorna(Get<ui::RadioButton>("RB_Aggiorna")),
      RB_Reinstalla(Get<ui::RadioButton>("RB_Reinstalla")),
      Lb_Msg4(Get<ui::Label>("Lb_Msg4")),
      Lb_DirProg(Get<ui::Label>("Lb_DirProg")),
      TE_DirProgramma(Get<ui::Edit>("TE_DirProgramma")),
      Img_SfogliaDirProg(Get<ui::Image>("Img_SfogliaDirProg")),
      Lb_DirDati(Get<ui::Label>("Lb_DirDati")),
      TE_DirDati(Get<ui::Edit>("TE_DirDati")),
      Img_SfogliaDirData(Get<ui::Image>("Img_SfogliaDirData")),
      Img_Indietro(Get<ui::Image>("Img_Indietro")),
      Img_Avanti(Get<ui::Image>("Img_Avanti")),
      state_(state) {
  // Only the title drags this page; everything painted follows the pointer for the hover pictures.
  WireDrag(Lb_Titolo);
  WireMoveOnOtherGraphics();
  // Back is registered without a disabled picture, while Next and both browse buttons have one.
  AddImageButton(Img_Indietro, kBackNormal, kBackHover);
  AddImageButton(Img_Avanti, kNextNormal, kNextHover, kNextDisabled);
  AddImageButton(Img_SfogliaDirProg, kBrowseNormal, kBrowseHover, kBrowseDisabled);
  AddImageButton(Img_SfogliaDirData, kBrowseNormal, kBrowseHover, kBrowseDisabled);
  // Once a fade-out finishes, the form closes and frees itself, so RequestClose in Next and Back
  // ends the page's life.
  SetEndOfFade(FadeOutEnd::CloseAndDispose);

  // The search runs in the tick that ends the fade-in.
  Tmr_Grafico.OnTimer = [this](ui::Timer&) { Tmr_GraficoTimer(); };
  LV_ElencoProgrammi.OnSelectItem = [this](ui::ListView&, int item, bool selected) {
    LV_ElencoProgrammiSelectItem(item, selected);
  };
  RB_Aggiorna.OnClick = [this](ui::Component&) { RB_AggiornaClick(); };
  // Reinstall shares the update handler, so both lock the folder fields.
  RB_Reinstalla.OnClick = [this](ui::Component&) { RB_AggiornaClick(); };
  RB_Nuova.OnClick = [this](ui::Component&) { RB_NuovaClick(); };
  // Each change of the program folder derives the data folder from it with DataFolderFor,
  // replacing whatever the data field held.
  TE_DirProgramma.OnChange = [this](ui::Edit&) { TE_DirProgrammaChange(); };
  Img_SfogliaDirProg.OnClick = [this](ui::Component& s) { Img_SfogliaClick(s); };
  Img_SfogliaDirData.OnClick = [this](ui::Component& s) { Img_SfogliaClick(s); };
  Img_Avanti.OnClick = [this](ui::Component&) { Img_AvantiClick(); };
  Img_Indietro.OnClick = [this](ui::Component&) { Img_IndietroClick(); };
  OnShow = [this](ui::Form&) { FormShow(); };

  // Translation runs before the title is stored, so designTitle_ keeps the translated caption that
  // FormShow extends on every show.
  TranslateForm(*this);
  designTitle_ = Lb_Titolo.Caption();
}

// ---- Show and search ---------------------------------------------------------------------------------

void TFinDestinationFolder::FormShow() {
  // With no catalogue entry selected, the product code is empty and the title lookup receives an
  // empty code.
  const ListaOggetti* entry = state_.SelectedEntry();
  state_.ProductCodes = entry ? ProductCodeOf(entry->name) : std::string();
  Lb_Titolo.SetCaption(designTitle_ + " " + ProductDisplayNameOf(state_.ProductCodes) +
                       (state_.DemoMode ? " (DEMO)" : ""));
  SetButtonPicture(Img_Indietro, kBackShown);
  SetButtonPicture(Img_Avanti, kNextDisabled);
  SetButtonPicture(Img_SfogliaDirProg, kBrowseNormal);
  SetButtonPicture(Img_SfogliaDirData, kBrowseNormal);
  // Mode 0 means undecided. Img_AvantiClick then takes the mode from the radio buttons instead of
  // keeping a mode set here.
  state_.InstallMode = 0;
  StartFadeIn();
}

void TFinDestinationFolder::Tmr_GraficoTimer() {
  // FadingIn is read before FadeTick so that the tick which ends the fade-in can be detected: true
  // before and false after means the search runs. searched_ stops any later fade or tick from
  // searching again.
  const bool wasFadingIn = FadingIn();
  FadeTick();
  if (wasFadingIn && !FadingIn() && !searched_) {
    searched_ = true;
    SearchAndEvaluate();
  }
}

// Joins the row's folder and the catalogue entry's settings file name with a backslash; for
// example, "D:\P" and "p.ini" give "D:\P\p.ini". row must be a valid index into installations_.
std::string TFinDestinationFolder::SettingsFileOf(int row) const {
  const ListaOggetti* entry = state_.SelectedEntry();
  return installations_[static_cast<std::size_t>(row)].folder + "\\" + (entry ? entry->ini : std::string());
}

void TFinDestinationFolder::SearchAndEvaluate() {
  // The waiting message stays on screen while the drives are searched.
  Repaint();
  ui::SetScreenCursor(ui::CursorShape::Hourglass);
  const ListaOggetti* entry = state_.SelectedEntry();
  installations_ = entry ? FindPreviousInstallations(entry->exe, entry->ini) : std::vector<PreviousInstallation>();
  LV_ElencoProgrammi.Clear();
  for (const PreviousInstallation& found : installations_)
    LV_ElencoProgrammi.AddItem(found.name, {found.version, found.folder});
  ui::SetScreenCursor(ui::CursorShape::Default);

  // No installations were found. The folder controls move up to the hidden message's top, with
  // offsets scaled from design pixels: with the message at 100 and a scale of one, the program
  // field goes to 120, the data label to 156 and the data field to 176.
  if (installations_.empty()) {
    Lb_Titolo2.SetCaption(kFolderTitle);
    Lb_Messaggio.Hide();
    const int top = Lb_Messaggio.Top();
    Lb_DirProg.SetTop(top);
    TE_DirProgramma.SetTop(top + Scale(kProgramFieldBelow));
    Img_SfogliaDirProg.SetTop(top + Scale(kProgramFieldBelow));
    Lb_DirDati.SetTop(top + Scale(kDataLabelBelow));
    TE_DirDati.SetTop(top + Scale(kDataFieldBelow));
    Img_SfogliaDirData.SetTop(top + Scale(kDataFieldBelow));
    // Without any fixed drive nothing sensible can be proposed: the fields stay empty and Next
    // explains what is needed.
    const std::string root = FirstDriveRoot();
    // The proposal is the first drive root, a fixed folder and the product's default folder name.
    const std::string program = root.empty() ? std::string() : root + "Velto\\" + DefaultFolderOf(state_.ProductCodes);
    TE_DirProgramma.SetText(program);
    TE_DirDati.SetText(DataFolderFor(program));
    ShowFolderControls();
    // The mode is fixed at 1 here, so Next never reads the radio buttons, which stay hidden.
    state_.InstallMode = 1;
    return;
  }

  if (installations_.size() == 1) {
    const std::string& folder = installations_.front().folder;
    TE_DirProgramma.SetText(folder);
    // The data folder is read from the installation's own settings file and may come back empty.
    TE_DirDati.SetText(InstalledDataFolder(SettingsFileOf(0)));
    if (AskYesNo(kOneFoundQuestion, kOneFoundCaption) == plat::kIdYes) {
      state_.InstallMode = 2;
      // An installation that does not say where its data is keeps it where a new one would.
      if (TE_DirDati.Text().empty()) TE_DirDati.SetText(DataFolderFor(folder));
      // Next normally refuses during a fade-in, but the search runs only after the fade-in ends.
      // Here, then, only the folder checks or the hook can refuse.
      if (Img_AvantiClick()) return;
      // Not handed on (its data folder is not a full path, or the installation window could not
      // open): the page shows the installation selected for an update, to correct or leave.
      state_.InstallMode = 0;
      Lb_Titolo2.SetCaption(kFolderTitle);
      ShowListControls(kOneFoundMessage);
      ShowFolderControls();
      // The selection event is muted while the row is set, then the handler is called once
      // directly, so its work runs exactly once for row 0.
      muteSelection_ = true;
      LV_ElencoProgrammi.SetSelected(0);
      muteSelection_ = false;
      // ShowListControls has just checked RB_Nuova, so the handler checks RB_Aggiorna and locks
      // the folder fields.
      LV_ElencoProgrammiSelectItem(0, true);
      return;
    }
    // On No, the list appears with a new installation and a fresh folder proposed.
    Lb_Titolo2.SetCaption(kFolderTitle);
    ShowListControls(kOneFoundMessage);
    ProposeFreshFolder();
    ShowFolderControls();
    return;
  }

  // Several installations found: the user is told first, then a fresh folder is proposed next to
  // the list.
  ShowInfo(kSeveralFoundInfo, kSeveralFoundCaption);
  ProposeFreshFolder();
  Lb_Titolo2.SetCaption(kFolderTitle);
  ShowListControls(kSeveralFoundMessage);
  ShowFolderControls();
}

// Resets the operation to a new installation. Update, reinstall and their label stay disabled
// until a row is selected.
void TFinDestinationFolder::ShowListControls(const std::string& message) {
  Lb_Messaggio.SetCaption(message);
  Lb_Messaggio.Show();
  for (ui::Component* c : std::initializer_list<ui::Component*>{&Lb_Msg1, &Lb_Msg2, &Lb_Msg4, &RB_Nuova, &RB_Aggiorna,
                                                                &RB_Reinstalla, &LV_ElencoProgrammi})
    c->Show();
  RB_Nuova.SetChecked(true);
  RB_Aggiorna.SetEnabled(false);
  RB_Reinstalla.SetEnabled(false);
  Lb_Msg4.SetEnabled(false);
}

void TFinDestinationFolder::EnableFolderControls(bool enabled) {
  for (ui::Component* c : std::initializer_list<ui::Component*>{&Lb_DirProg, &TE_DirProgramma, &Lb_DirDati, &TE_DirDati,
                                                                &Img_SfogliaDirProg, &Img_SfogliaDirData})
    c->SetEnabled(enabled);
  SetButtonPicture(Img_SfogliaDirProg, enabled ? kBrowseNormal : kBrowseDisabled);
  SetButtonPicture(Img_SfogliaDirData, enabled ? kBrowseNormal : kBrowseDisabled);
}

void TFinDestinationFolder::ShowFolderControls() {
  for (ui::Component* c : std::initializer_list<ui::Component*>{&Lb_DirProg, &TE_DirProgramma, &Lb_DirDati, &TE_DirDati,
                                                                &Img_SfogliaDirProg, &Img_SfogliaDirData})
    c->Show();
  // Showing the folder controls always re-enables them and restores the normal pictures of Back
  // and Next.
  EnableFolderControls(true);
  Img_Indietro.Show();
  Img_Indietro.SetEnabled(true);
  SetButtonPicture(Img_Indietro, kBackNormal);
  Img_Avanti.Show();
  Img_Avanti.SetEnabled(true);
  SetButtonPicture(Img_Avanti, kNextNormal);
}

void TFinDestinationFolder::ProposeFreshFolder() {
  // The fresh folder is based on the first installation found, not on the selected row. With none
  // found, the fields are left untouched.
  if (installations_.empty()) return;
  TE_DirProgramma.SetText(FreshFolder(installations_.front().folder));
  TE_DirDati.SetText(DataFolderFor(TE_DirProgramma.Text()));
}

// ---- The list and the operation ----------------------------------------------------------------------

void TFinDestinationFolder::LV_ElencoProgrammiSelectItem(int, bool) {
  // The event's arguments are ignored and the list's current selection is read instead, so a
  // deselection with nothing selected stops at the range check.
  if (muteSelection_ || leaving_) return;
  const int row = LV_ElencoProgrammi.Selected();
  if (row < 0 || row >= static_cast<int>(installations_.size())) return;

  RB_Aggiorna.SetEnabled(true);
  RB_Reinstalla.SetEnabled(true);
  Lb_Msg4.SetEnabled(true);
  // Update is forced only when neither update nor reinstall is checked, so a reinstall the user
  // picked survives a change of row.
  if (!RB_Aggiorna.Checked() && !RB_Reinstalla.Checked()) {
    RB_Aggiorna.SetChecked(true);
    RB_AggiornaClick();
  }
  const std::string& folder = installations_[static_cast<std::size_t>(row)].folder;
  TE_DirProgramma.SetText(folder);
  const std::string data = InstalledDataFolder(SettingsFileOf(row));
  // If the settings file names no data folder, the one derived from the installation folder is
  // used.
  TE_DirDati.SetText(data.empty() ? DataFolderFor(folder) : data);
  EnableFolderControls(true);
  Img_Avanti.SetEnabled(true);
  SetButtonPicture(Img_Avanti, kNextNormal);
  // Exposed through RememberedRow; RB_NuovaClick sets it back to -1.
  rememberedRow_ = row;
}

void TFinDestinationFolder::RB_AggiornaClick() { EnableFolderControls(false); }

// Clearing the selection is muted so the select handler cannot re-enable the update choices.
// ProposeFreshFolder then replaces both fields.
void TFinDestinationFolder::RB_NuovaClick() {
  EnableFolderControls(true);
  RB_Aggiorna.SetEnabled(false);
  RB_Reinstalla.SetEnabled(false);
  Lb_Msg4.SetEnabled(false);
  muteSelection_ = true;
  LV_ElencoProgrammi.SetSelected(-1);
  muteSelection_ = false;
  rememberedRow_ = -1;
  ProposeFreshFolder();
}

// ---- Folders -----------------------------------------------------------------------------------------

void TFinDestinationFolder::TE_DirProgrammaChange() { TE_DirDati.SetText(DataFolderFor(TE_DirProgramma.Text())); }

void TFinDestinationFolder::Img_SfogliaClick(ui::Component& sender) {
  if (leaving_) return;
  std::string folder;
  // The tag tells the buttons apart, and a cancelled dialog changes nothing. Browsing the program
  // folder also rewrites the data folder, browsing the data folder touches only that field, and
  // any other tag does nothing.
  if (sender.Tag() == kBrowseProgramTag) {
    if (!BrowseForFolder(kBrowseProgramTitle, folder)) return;
    TE_DirProgramma.SetText(folder);
    TE_DirDati.SetText(DataFolderFor(folder));
  } else if (sender.Tag() == kBrowseDataTag) {
    if (!BrowseForFolder(kBrowseDataTitle, folder)) return;
    TE_DirDati.SetText(folder);
  }
}

// ---- Next and Back -----------------------------------------------------------------------------------

bool TFinDestinationFolder::Img_AvantiClick() {
  // Refused while leaving or fading in, so a second click cannot hand the state on twice.
  if (leaving_ || FadingIn()) return false;
  // A folder without its drive would be taken relative to the current folder, the medium.
  const std::string program = TrimText(TE_DirProgramma.Text());
  const std::string data = TrimText(TE_DirDati.Text());
  const std::string word = DefaultFolderOf(state_.ProductCodes);
  // The warnings' example uses the product's default folder name, or a generic word when the
  // product has none.
  const std::string example = "C:\\Velto\\" + (word.empty() ? std::string("Programma") : word);
  if (!IsAbsolutePath(program)) {
    ShowWarning("Il percorso di installazione del programma non è valido.\rIndicare un percorso completo, con la "
                "lettera dell'unità (ad esempio " + example + ").",
                kWarningCaption);
    return false;
  }
  // An empty data folder is accepted and passed on empty.
  if (!data.empty() && !IsAbsolutePath(data)) {
    ShowWarning("Il percorso dell'archivio dei dati del programma non è valido.\rIndicare un percorso completo, con la "
                "lettera dell'unità (ad esempio " + example + "\\Dati).",
                kWarningCaption);
    return false;
  }

  // The mode in force before the click is kept for a refused hand-on. A 0 filled in from the radio
  // buttons goes back to 0, while a 2 fixed by the one-found question stays 2.
  const int chosenMode = state_.InstallMode;
  state_.ProgramFolder = program;
  state_.DataFolder = data;
  if (state_.InstallMode == 0)
    state_.InstallMode = RB_Nuova.Checked() ? 1 : RB_Aggiorna.Checked() ? 2 : RB_Reinstalla.Checked() ? 3 : 0;
  // If no hook is set, the hand-on counts as done and the page just closes.
  if (WizardHooks().OpenInstallationWindow && !WizardHooks().OpenInstallationWindow(state_)) {
    state_.InstallMode = chosenMode;  // the radio buttons decide again at the next try
    return false;
  }
  // Set only after a successful hand-on; from here every handler that checks it does nothing.
  leaving_ = true;
  RequestClose();
  return true;
}

void TFinDestinationFolder::Img_IndietroClick() {
  if (leaving_ || FadingIn()) return;
  leaving_ = true;
  RequestClose();
  if (state_.DemoMode) OpenLicencePage(state_);
}
