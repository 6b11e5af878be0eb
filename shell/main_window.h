// The main window: the installer's home page, shown modally by the splash. Shaped by sf_pres.bmp,
// faded in and out, dragged by its background and title, closed by its own close button.
//
// At its show it reads the catalogue and lists the products under "Software" (one "LB_Prog<n>"
// label each) and lays out the utilities column. A click on a product shows its title, subtitle,
// description, picture and the install actions that fit its kind; the actions set the shared
// install context and hand over to the wizard, or start the programs of the medium.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "shell/wizard_frame.h"

struct InstallerState;
struct ListaOggetti;
class TFinVUVAMain;

// What the later parts of the installer plug into the main window. Both are process-wide because
// the splash creates the window; tests set and clear them.
struct TMainWindowHooks {
  // Opens the licence agreement page once an install action has set the install context
  // (SelectedProduct, DemoMode, ProductCodes): clears a stale page variable, creates the page with
  // the create helper and shows it non-modally. Unset, the install actions only set the context.
  std::function<void(InstallerState& state)> OpenLicencePage;
  // Lists the AutoCAD menu sets of M_ACAD as "LB_MACAD<n>" labels (the "Menù per AutoCAD®"
  // utility, after SelectedProduct has become 99). It begins with the window's DetailReset and
  // uses RemoveMenuSetList, AcadMenuFolders and MenuSetListExists. Unset, the utility only clears
  // the detail area.
  std::function<void(TFinVUVAMain& window, InstallerState& state)> ListMenuSets;
};
TMainWindowHooks& MainWindowHooks();

class TFinVUVAMain : public TWizardForm {
 public:
  // Throws ui::CreateError when the background is missing from the medium.
  explicit TFinVUVAMain(InstallerState& state);

  ui::Label& Lb_Titolo;
  ui::Image& Img_Bt_Chiudi;
  ui::Label& Label1;
  ui::Label& Label2;
  ui::Image& Image7;
  ui::Image& Image8;
  ui::Image& Image9;
  ui::Label& LB_TitoloSoftware;
  ui::Label& LB_Utility;
  ui::Label& LB_Acad;
  ui::Label& LB_AReader;
  ui::Label& LB_InfoCD;
  ui::Label& Lb_EsploraCD;
  ui::Label& Lb_CronologiaEsplorazione;
  ui::Label& Lb_TitoloProgramma;
  ui::Label& Lb_SottotitoloProg;
  ui::Label& Lb_TitDescr;
  ui::Label& Lb_Descrizione;
  ui::Image& Img_Prog;
  ui::Label& Lb_InstallaDEMO;
  ui::Label& Lb_Installa;
  ui::Label& Lb_InstallaPPC;
  ui::Label& Lb_InstallaCF;
  ui::ImageList& IL_Bt_Chiudi;
  ui::ImageList& IL_Pulsanti;

  // Set at show: an M_ACAD folder is on the medium; the installation guide's file name (relative
  // to the medium root) and whether it is there.
  bool AcadMenusAvailable = false;
  std::string InstallGuideFile;
  bool GuideAvailable = false;

  // The AutoCAD menu set list: the listed folder names, in label order ("LB_MACAD1" is the
  // first), and whether the list is on the window.
  std::vector<std::string> AcadMenuFolders;
  bool MenuSetListExists = false;

  // Hides the decorative images and the four action labels.
  void DetailReset();
  // Destroys every "LB_MACAD..." label and forgets the menu set list.
  void RemoveMenuSetList();

  // Handlers, as the labels call them.
  void ProductClick(ui::Component& sender);
  void Lb_InstallaClick(ui::Component& sender);
  void Lb_InstallaDEMOClick(ui::Component& sender);
  void Lb_InstallaPPCClick();
  void Lb_InstallaCFClick();
  void LB_AReaderClick();
  void LB_InfoCDClick();
  void Lb_EsploraCDClick();
  void LB_AcadClick(ui::Component& sender);

  InstallerState& State() const { return state_; }

 private:
  void FormShow();
  void AddProductLabel(int index, const std::string& caption);
  void LayOutUtilities();
  void ShowActions(const ListaOggetti& entry, int index);
  void StartInstall(int index, bool demo);
  void Warn(const std::string& text);

  InstallerState& state_;
  bool catalogueLoaded_ = false;
};

// The main window while it exists (created and freed by the splash).
extern ui::FormVar<TFinVUVAMain> FinVUVAMain;
