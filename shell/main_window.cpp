#include "shell/main_window.h"

#include <cstdint>

#include "common/system_helpers.h"
#include "common/text_utils.h"
#include "localization/translate.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "resources/layouts.h"
#include "shell/app_main.h"
#include "shell/catalogue.h"
#include "shell/form_translator.h"
#include "shell/info_window.h"
#include "shell/installer_state.h"
#include "shell/product_tables.h"

ui::FormVar<TFinVUVAMain> FinVUVAMain;

TMainWindowHooks& MainWindowHooks() {
  static TMainWindowHooks hooks;
  return hooks;
}

namespace {

// Product labels: Verdana 13 points in navy, one row of 24 pixels each, the first 28 pixels
// below the "Software" heading.
const int kProductLabelPoints = 13;
const int kFirstProductRow = 28;
const int kRowHeight = 24;
// The utilities column: its heading below the last product row, the first utility 28 pixels
// below the heading and the next ones a row apart.
const int kUtilityHeadingTop = 107;
const int kFirstUtilityRow = 28;
const int kSecondUtilityRow = 52;
// Width of the subtitle while a product is shown.
const int kSubtitleWidth = 410;
// Rows of the action labels below the description.
const int kActionRow1 = 50, kActionRow2 = 81, kActionRow3 = 112, kActionRow4 = 143;

const char kAcadMenuFolder[] = "M_ACAD";
const char kGuideFile[] = "Guida all'installazione dei software Velto.pdf";
const char kGuideLabel[] = "Guida all'installazione";
const char kMenuSetLabelPrefix[] = "LB_MACAD";

// The handheld product goes to the device through the Windows CE application manager of
// ActiveSync 3.0 or later.
const char kAppManagerKey[] = "software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\CEAppMgr.exe";
const char kCeServicesKey[] = "software\\Microsoft\\Windows CE Services";
const char kNoActiveSync[] = "Per trasferire il programma su Pocket PC è\rnecessario installare ActiveSync 3.0 o superiore";
const char kOldActiveSync[] =
    "Per trasferire il programma su Pocket PC è necessario\raggiornare ActiveSync alla versione3.0 o superiore";
const char kSetupNotFound[] = "File di installazione non trovato";

// The application manager's path as the registry holds it, without blanks around it and without
// the quotes an App Paths value may carry (the command line quotes it itself).
std::string ManagerPath(const std::string& value) {
  std::string path = TrimText(value);
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = TrimText(path.substr(1, path.size() - 2));
  return path;
}

}  // namespace

TFinVUVAMain::TFinVUVAMain(InstallerState& state)
    : TWizardForm(kLayoutFinVUVAMain, state.MediumRoot),
      Lb_Titolo(Get<ui::Label>("Lb_Titolo")),
      Img_Bt_Chiudi(Get<ui::Image>("Img_Bt_Chiudi")),
      Label1(Get<ui::Label>("Label1")),
      Label2(Get<ui::Label>("Label2")),
      Image7(Get<ui::Image>("Image7")),
      Image8(Get<ui::Image>("Image8")),
      Image9(Get<ui::Image>("Image9")),
      LB_TitoloSoftware(Get<ui::Label>("LB_TitoloSoftware")),
      LB_Utility(Get<ui::Label>("LB_Utility")),
      LB_Acad(Get<ui::Label>("LB_Acad")),
      LB_AReader(Get<ui::Label>("LB_AReader")),
      LB_InfoCD(Get<ui::Label>("LB_InfoCD")),
      Lb_EsploraCD(Get<ui::Label>("Lb_EsploraCD")),
      Lb_CronologiaEsplorazione(Get<ui::Label>("Lb_CronologiaEsplorazione")),
      Lb_TitoloProgramma(Get<ui::Label>("Lb_TitoloProgramma")),
      Lb_SottotitoloProg(Get<ui::Label>("Lb_SottotitoloProg")),
      Lb_TitDescr(Get<ui::Label>("Lb_TitDescr")),
      Lb_Descrizione(Get<ui::Label>("Lb_Descrizione")),
      Img_Prog(Get<ui::Image>("Img_Prog")),
      Lb_InstallaDEMO(Get<ui::Label>("Lb_InstallaDEMO")),
      Lb_Installa(Get<ui::Label>("Lb_Installa")),
      Lb_InstallaPPC(Get<ui::Label>("Lb_InstallaPPC")),
      Lb_InstallaCF(Get<ui::Label>("Lb_InstallaCF")),
      IL_Bt_Chiudi(Get<ui::ImageList>("IL_Bt_Chiudi")),
      IL_Pulsanti(Get<ui::ImageList>("IL_Pulsanti")),
      state_(state) {
  // The background and the title drag the window; only the close button has a hover picture.
  WireDrag(SplashImage);
  WireDrag(Lb_Titolo);
  WireMove(Img_Bt_Chiudi);
  // Every other text and picture follows the pointer too, so that the close button's highlight
  // goes when the pointer leaves it for any of them.
  WireMoveOnOtherGraphics();
  AddImageButton(Img_Bt_Chiudi, 0, 1, -1, &IL_Bt_Chiudi);
  Img_Bt_Chiudi.SetPictureFromList(IL_Bt_Chiudi, 0);
  Img_Bt_Chiudi.OnClick = [this](ui::Component&) { RequestClose(); };
  SetEndOfFade(FadeOutEnd::Close);  // ends the modal run; the splash frees the window

  Lb_Installa.OnClick = [this](ui::Component& s) { Lb_InstallaClick(s); };
  Lb_InstallaDEMO.OnClick = [this](ui::Component& s) { Lb_InstallaDEMOClick(s); };
  Lb_InstallaPPC.OnClick = [this](ui::Component&) { Lb_InstallaPPCClick(); };
  Lb_InstallaCF.OnClick = [this](ui::Component&) { Lb_InstallaCFClick(); };
  LB_AReader.OnClick = [this](ui::Component&) { LB_AReaderClick(); };
  LB_InfoCD.OnClick = [this](ui::Component&) { LB_InfoCDClick(); };
  Lb_EsploraCD.OnClick = [this](ui::Component&) { Lb_EsploraCDClick(); };
  LB_Acad.OnClick = [this](ui::Component& s) { LB_AcadClick(s); };
  OnShow = [this](ui::Form&) { FormShow(); };

  TranslateForm(*this);
}

// ---- Show ------------------------------------------------------------------------------------------

void TFinVUVAMain::FormShow() {
  // The product list and its labels are built at the first show only.
  if (!catalogueLoaded_) {
    catalogueLoaded_ = true;
    state_.ProductList.clear();
    Lb_Titolo.SetCaption(
        LoadCatalogue(state_, [this](int index, const std::string& caption) { AddProductLabel(index, caption); }));
  }

  AcadMenusAvailable = plat::DirectoryExists(state_.MediumRoot + kAcadMenuFolder);
  InstallGuideFile = TranslateText(kGuideFile);
  GuideAvailable = plat::FileExists(state_.MediumRoot + InstallGuideFile);
  LayOutUtilities();
  StartFadeIn();
}

void TFinVUVAMain::AddProductLabel(int index, const std::string& caption) {
  ui::Label& label = AddLabel("LB_Prog" + std::to_string(index + 1));
  ui::Font font = LB_Acad.GetFont();
  font.face = "Verdana";
  font.height = Scale((kProductLabelPoints * DesignDpi() + 36) / 72);
  font.bold = font.italic = font.underline = false;
  font.color = ui::kNavy;
  label.SetFont(font);
  label.SetTransparent(true);
  label.SetCaption(caption);
  label.SetLeft(LB_Acad.Left());
  label.SetTop(LB_TitoloSoftware.Top() + Scale(kFirstProductRow + kRowHeight * index));
  label.SetCursor(ui::CursorShape::Hand);
  label.SetTag(index);
  label.OnClick = [this](ui::Component& s) { ProductClick(s); };
  WireMove(label);
  label.Show();
}

void TFinVUVAMain::LayOutUtilities() {
  const int n = static_cast<int>(state_.ProductList.size());
  LB_Utility.SetTop(Scale(kUtilityHeadingTop + kRowHeight * n));
  LB_Utility.Show();
  int y = LB_Utility.Top() + Scale(kFirstUtilityRow);
  if (AcadMenusAvailable) {
    LB_Acad.SetTop(y);
    LB_Acad.Show();
    y = LB_Utility.Top() + Scale(kSecondUtilityRow);
  }
  if (GuideAvailable) {
    LB_AReader.SetCaption(TranslateText(kGuideLabel));
    LB_AReader.SetTop(y);
    LB_AReader.Show();
    y += Scale(kRowHeight);
  }
  LB_InfoCD.SetTop(y);
  LB_InfoCD.Show();
  Lb_EsploraCD.SetTop(y + Scale(kRowHeight));
  Lb_EsploraCD.Show();
}

// ---- The detail area ----------------------------------------------------------------------------------

void TFinVUVAMain::DetailReset() {
  Image7.Hide();
  Image8.Hide();
  Image9.Hide();
  Lb_InstallaDEMO.Hide();
  Lb_Installa.Hide();
  Lb_InstallaPPC.Hide();
  Lb_InstallaCF.Hide();
}

void TFinVUVAMain::RemoveMenuSetList() {
  const std::string prefix = kMenuSetLabelPrefix;
  for (ui::Component* c : Components()) {
    const std::string name = c->Name();
    if (UpperText(name.substr(0, prefix.size())) == UpperText(prefix)) RemoveComponent(name);
  }
  AcadMenuFolders.clear();
  MenuSetListExists = false;
}

void TFinVUVAMain::ProductClick(ui::Component& sender) {
  DetailReset();
  if (MenuSetListExists) {
    RemoveMenuSetList();
    state_.AcadUtilityMode = false;
  }
  const int k = sender.Tag();
  state_.SelectedProduct = k;
  const ListaOggetti* entry = state_.SelectedEntry();
  if (!entry) return;

  Lb_CronologiaEsplorazione.SetCaption("Software ->");
  Lb_CronologiaEsplorazione.Show();
  Lb_TitoloProgramma.SetCaption(entry->name);
  Lb_TitoloProgramma.Show();
  Lb_SottotitoloProg.SetWidth(Scale(kSubtitleWidth));
  Lb_SottotitoloProg.SetCaption(entry->sub);
  Lb_SottotitoloProg.Show();

  const std::string base = state_.MediumRoot + entry->dir + "\\";
  // A name that is not in the product table has no code, hence no description and no picture.
  const std::string code = ProductCodeOf(Lb_TitoloProgramma.Caption());

  std::vector<std::string> lines;
  if (!code.empty() && plat::FileExists(base + code + ".txt") && plat::ReadTextLines(base + code + ".txt", lines)) {
    std::string text;
    for (const std::string& line : lines) text += line + '\r';
    Lb_Descrizione.SetCaption(text);
    Lb_TitDescr.Show();
    Lb_Descrizione.Show();
  } else {
    Lb_TitDescr.Hide();
    Lb_Descrizione.Hide();
  }

  // A damaged picture is treated like a missing one, so the last product's picture never stays.
  if (!code.empty() && plat::FileExists(base + code + ".bmp") && Img_Prog.LoadFromFile(base + code + ".bmp")) {
    Img_Prog.Show();
  } else {
    Img_Prog.Hide();
    Img_Prog.ClearPicture();
  }

  ShowActions(*entry, k);
}

void TFinVUVAMain::ShowActions(const ListaOggetti& entry, int index) {
  const int t = Lb_Descrizione.Top() + Lb_Descrizione.Height();
  if (entry.platform != "WM") {
    Lb_InstallaDEMO.SetTop(t + Scale(kActionRow1));
    Lb_InstallaDEMO.SetTag(index);
    Lb_InstallaDEMO.Show();
    Lb_Installa.SetTop(t + Scale(kActionRow2));
    Lb_Installa.SetTag(index);
    Lb_Installa.Show();
    if (entry.dir == "Sondra" || entry.dir == "PORTIS") {
      Lb_InstallaDEMO.Hide();
      Lb_Installa.SetTop(t + Scale(kActionRow3));
    }
    if (entry.dir == "PORTIS") {
      Lb_InstallaCF.SetTop(t + Scale(kActionRow4));
      Lb_InstallaCF.Show();
    }
  } else {
    Lb_InstallaPPC.SetTop(t + Scale(kActionRow1));
    Lb_InstallaPPC.SetTag(index);
    Lb_InstallaPPC.Show();
    Lb_InstallaCF.SetTop(t + Scale(kActionRow2));
    Lb_InstallaCF.Show();
  }
}

// ---- Actions --------------------------------------------------------------------------------------

void TFinVUVAMain::Warn(const std::string& text) { ShowWarning(TranslateText(text), kApplicationTitle); }

void TFinVUVAMain::StartInstall(int index, bool demo) {
  state_.DemoMode = demo;
  state_.SelectedProduct = index;
  state_.ProductCodes.clear();
  if (demo) {
    if (const ListaOggetti* entry = state_.SelectedEntry()) state_.ProductCodes = ProductCodeOf(entry->name);
  }
  if (MainWindowHooks().OpenLicencePage) MainWindowHooks().OpenLicencePage(state_);
}

void TFinVUVAMain::Lb_InstallaClick(ui::Component& sender) { StartInstall(sender.Tag(), false); }

void TFinVUVAMain::Lb_InstallaDEMOClick(ui::Component& sender) { StartInstall(sender.Tag(), true); }

void TFinVUVAMain::Lb_InstallaPPCClick() {
  const ListaOggetti* entry = state_.SelectedEntry();
  if (!entry) return;

  std::string manager;
  plat::RegKey key;
  if (plat::RegOpenKey(plat::RegRoot::LocalMachine, kAppManagerKey, false, key)) {
    plat::RegReadString(key, "", manager);
    plat::RegCloseKey(key);
  } else {
    Warn(kNoActiveSync);
  }
  // A value of blanks names no program, like an empty one.
  manager = ManagerPath(manager);
  if (manager.empty()) return;

  // A key without MajorVersion tells of no usable version: the same as version 0, so the user
  // reads why nothing is started.
  int version = 0;
  if (plat::RegOpenKey(plat::RegRoot::LocalMachine, kCeServicesKey, false, key)) {
    std::uint32_t value = 0;
    if (plat::RegReadInt(key, "MajorVersion", value)) version = static_cast<std::int32_t>(value);
    plat::RegCloseKey(key);
  } else {
    Warn(kNoActiveSync);
  }
  if (version < 3) Warn(kOldActiveSync);
  if (version > 2) {
    const std::string setup = state_.MediumRoot + entry->dir + "\\" + entry->ini;
    if (plat::FileExists(setup))
      plat::StartCommandLine("\"" + manager + "\" \"" + setup + "\"");
    else
      Warn(kSetupNotFound);
  }
}

void TFinVUVAMain::Lb_InstallaCFClick() {
  const ListaOggetti* entry = state_.SelectedEntry();
  if (!entry) return;
  if (entry->dir == "PORTIS")
    plat::ShellOpen("dotnetfx.exe", "open", state_.MediumRoot + "/Utility/Microsoft .NET Framework 1.1/");
  else
    plat::ShellOpen("NCFSetup.exe", "open", state_.MediumRoot + "/WM_SUPPORT/CF 1.0 SP3/");
}

void TFinVUVAMain::LB_AReaderClick() { plat::ShellOpen(InstallGuideFile, "open", state_.MediumRoot); }

void TFinVUVAMain::LB_InfoCDClick() {
  if (!CreateWindowInto(FinInfo, state_)) {
    // Without its background the window cannot be shown: say why instead of doing nothing.
    Warn(LastCreateError());
    return;
  }
  FinInfo->ShowModal();
  FreeWindowIn(FinInfo);
}

void TFinVUVAMain::Lb_EsploraCDClick() { plat::StartCommandLine("Explorer.Exe " + state_.MediumRoot); }

void TFinVUVAMain::LB_AcadClick(ui::Component& sender) {
  state_.SelectedProduct = sender.Tag();
  if (MainWindowHooks().ListMenuSets)
    MainWindowHooks().ListMenuSets(*this, state_);
  else
    DetailReset();
}
