/*
 * Opens and runs the paths page of a menu-set run. OpenAcadPathsPage and ReopenAcadPathsPage both
 * go through Open, which checks the set's folder, creates a new page and shows it. FormShow then
 * reads the set's menu list, copies its general values into state_.AcadMenuJob, adapts the texts
 * to the release and fills the four folder fields. The Browse buttons change single fields. Next
 * writes all four fields into the same job and opens the menu installation window, while Back only
 * closes the page; leaving_ makes each of them act once.
 */
#include "acad/paths_page.h"

#include "acad/acad_releases.h"
#include "acad/menu_install_window.h"
#include "acad/menu_list.h"
#include "common/system_helpers.h"
#include "common/text_utils.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "resources/layouts.h"
#include "shell/app_main.h"
#include "shell/installer_state.h"

ui::FormVar<TFinPercorsiACAD> FinPercorsiACAD;

const char* const kProposedVeltoDir = "C:\\Velto\\";
const char* const kProposedBlocksDir = "C:\\Velto\\Blocchi\\";

namespace {

// Pictures of the shared button strip.
const int kBackNormal = 17, kBackHover = 18;
const int kNextNormal = 9, kNextHover = 10;
const int kBrowseNormal = 13, kBrowseHover = 14;
const int kMostReplacements = 255;

const char kBesideLabel2[] =
    "L'installazione del menù Velto non sostituisce il menù %1 attualmente utilizzato in AutoCAD®. Se tale menù era "
    "stato modificato dall'utente le modifiche apportate saranno ancora visibili";
const char kBesideLabel10[] =
    "Le personalizzazioni contenute nel precedente menù di AutoCAD® %1 non dovranno essere riscritte manualmente nel "
    "nuovo menù di Velto %2.";
// Where the family's program folder row goes when the support folder row is hidden.
const int kRow3LabelTop = 517, kRow3EditTop = 542;

// Used for the %1 and %2 caption placeholders and for the folder placeholders, so they are all
// matched the same way.
std::string Replace(const std::string& text, const std::string& find, const std::string& by) {
  return ReplaceText(text, find, by, kMostReplacements, 1, false);
}

// The folder check comes first, so a missing or wrong medium stops the run before any window is
// built.
bool Open(InstallerState& state, bool keepJobFolders) {
  const std::string folder = MenuSetFolder(state.MediumRoot, state.AcadMenuFolder);
  if (!plat::DirectoryExists(folder)) {
    ShowWarning("Impossibile aprire la cartella " + folder + " del menù scelto.\rControllare il CD-ROM e riprovare.",
                kApplicationTitle);
    return false;
  }
  FinPercorsiACAD.Clear();  // an earlier page has freed itself, or is on its way out
  // When the page cannot be made, the user sees the text of LastCreateError and the caller gets
  // false.
  if (!CreateWindowInto(FinPercorsiACAD, state, keepJobFolders)) {
    ShowWarning(LastCreateError(), kApplicationTitle);
    return false;
  }
  FinPercorsiACAD->Show();
  return true;
}

}  // namespace

std::string ExpandInstDir(const std::string& instDir) {
  return Replace(instDir, "%prg%", plat::SpecialFolderPath(plat::SpecialFolder::ProgramFiles));
}

std::string ExpandInstDirSup(const std::string& instDirSup) {
  // An example: "%prg%\AutoCAD 2010\Support" becomes the Program Files path followed by "\AutoCAD
  // 2010\Support".
  return ExpandInstDir(Replace(instDirSup, "%apd%", plat::SpecialFolderPath(plat::SpecialFolder::AppData)));
}

bool OpenAcadPathsPage(InstallerState& state) { return Open(state, false); }

// keepJobFolders makes FormShow fill the fields from AcadMenuJob instead of the list's proposals.
bool ReopenAcadPathsPage(InstallerState& state) { return Open(state, true); }

// Each reference is bound by name to a component of the layout. state_ is a reference, so
// everything the page records lands in the caller's state.
TFinPercorsiACAD::TFinPercorsiACAD(InstallerState& state, bool keepJobFolders)
    : TWizardForm(kLayoutFinPercorsiACAD, state.MediumRoot),
      Lb_Titolo(Get<ui::Label>("Lb_Titolo")),
      Lb_Titolo2(Get<ui::Label>("Lb_Titolo2")),
      Lb_Messaggio(Get<ui::Label>("Lb_Messaggio")),
      Label2(Get<ui::Label>("Label2")),
      Label3(Get<ui::Label>("Label3")),
      Label4(Get<ui::Label>("Label4")),
      Label5(Get<ui::Label>("Label5")),
      Label6(Get<ui::Label>("Label6")),
      Label7(Get<ui::Label>("Label7")),
      Label8(Get<ui::Label>("Label8")),
      Label9(Get<ui::Label>("Label9")),
      Label10(Get<ui::Label>("Label10")),
      Lb_Dir1(Get<ui::Label>("Lb_Dir1")),
      Lb_Dir2(Get<ui::Label>("Lb_Dir2")),
      Lb_Dir3(Get<ui::Label>("Lb_Dir3")),
      Lb_Dir4(Get<ui::Label>("Lb_Dir4")),
      TE_DirACAD(Get<ui::Edit>("TE_DirACAD")),
      TE_DirBLOCKACAD(Get<ui::Edit>("TE_DirBLOCKACAD")),
      TE_DirSupportACAD(Get<ui::Edit>("TE_DirSupportACAD")),
      TE_DirVelto(Get<ui::Edit>("TE_DirVelto")),
      Img_Sfoglia1(Get<ui::Image>("Img_Sfoglia1")),
      Img_Sfoglia2(Get<ui::Image>("Img_Sfoglia2")),
      Img_Sfoglia3(Get<ui::Image>("Img_Sfoglia3")),
      Img_Sfoglia4(Get<ui::Image>("Img_Sfoglia4")),
      Img_Indietro(Get<ui::Image>("Img_Indietro")),
      Img_Avanti(Get<ui::Image>("Img_Avanti")),
      state_(state),
      keepJobFolders_(keepJobFolders) {
  // The background's top band and the title drag the page; every other picture and text follows
  // the pointer so that a button's highlight goes when the pointer leaves it.
  WireDrag(SplashImage);
  WireDrag(Lb_Titolo);
  WireMoveOnOtherGraphics();
  // The four Browse buttons share one handler, which tells them apart by their tag.
  for (ui::Image* browse : {&Img_Sfoglia1, &Img_Sfoglia2, &Img_Sfoglia3, &Img_Sfoglia4}) {
    AddImageButton(*browse, kBrowseNormal, kBrowseHover);
    browse->OnClick = [this](ui::Component& s) { Img_SfogliaClick(s); };
  }
  AddImageButton(Img_Indietro, kBackNormal, kBackHover);
  AddImageButton(Img_Avanti, kNextNormal, kNextHover);
  Img_Indietro.OnClick = [this](ui::Component&) { Img_IndietroClick(); };
  Img_Avanti.OnClick = [this](ui::Component&) { Img_AvantiClick(); };
  SetEndOfFade(FadeOutEnd::CloseAndDispose);
  // The content is filled when the page is shown, not when it is constructed.
  OnShow = [this](ui::Form&) { FormShow(); };
}

void TFinPercorsiACAD::FormShow() {
  // Each button starts with its normal picture, so none appears highlighted.
  SetButtonPicture(Img_Indietro, kBackNormal);
  SetButtonPicture(Img_Avanti, kNextNormal);
  for (ui::Image* browse : {&Img_Sfoglia1, &Img_Sfoglia2, &Img_Sfoglia3, &Img_Sfoglia4}) SetButtonPicture(*browse, kBrowseNormal);

  // The list is read again on each show. A set folder without a list gives empty values, which
  // leaves the title and folder proposals empty.
  const AcadMenuList list = ReadMenuList(MenuSetFolder(state_.MediumRoot, state_.AcadMenuFolder));
  TAcadMenuJob& job = state_.AcadMenuJob;
  // Only the general values go into the job here. The four folders are written into it by Next.
  job.CodACAD = list.CodACAD;
  job.Title = list.Title;
  job.OldMnu = list.OldMnu;
  job.NewMnu = list.NewMnu;

  Lb_Titolo.SetCaption(Lb_Titolo.Caption() + " " + job.Title);
  Lb_Dir1.SetCaption(Lb_Dir1.Caption() + job.Title);
  Lb_Dir2.SetCaption(Lb_Dir2.Caption() + job.Title);
  Lb_Dir3.SetCaption(Lb_Dir3.Caption() + job.Title);

  // The result is not checked, because SelectMenuSet accepts only folders whose code parses.
  int code = 0;
  ParseMenuSetCode(state_.AcadMenuFolder, code);
  // For a release whose menu is added beside AutoCAD's own, Label2 and Label10 get their own texts
  // and Labels 4 to 9 are emptied.
  if (AcadMenuAddedBeside(code)) {
    Label2.SetCaption(kBesideLabel2);
    for (ui::Label* restore : {&Label4, &Label5, &Label6, &Label7, &Label8, &Label9}) restore->SetCaption("");
    Label10.SetCaption(kBesideLabel10);
  }
  Lb_Titolo2.SetCaption(Lb_Titolo2.Caption() + state_.AcadReleaseName);
  // The placeholders are filled after the possible swap, so the layout texts and the texts set
  // here both get OldMnu and NewMnu.
  Label2.SetCaption(Replace(Label2.Caption(), "%1", job.OldMnu));
  Label10.SetCaption(Replace(Replace(Label10.Caption(), "%1", job.OldMnu), "%2", job.NewMnu));

  // With the support row hidden, the family's program folder row moves up to the third row's
  // design position, scaled like the rest of the layout.
  if (AcadSupportFolderSkipped(code)) {
    Lb_Dir3.Hide();
    TE_DirSupportACAD.Hide();
    Img_Sfoglia3.Hide();
    Lb_Dir4.SetTop(Scale(kRow3LabelTop));
    TE_DirVelto.SetTop(Scale(kRow3EditTop));
    Img_Sfoglia4.SetTop(Scale(kRow3EditTop));
  }

  if (keepJobFolders_) {
    TE_DirACAD.SetText(job.InstDir);
    TE_DirSupportACAD.SetText(job.InstDirSup);
    TE_DirVelto.SetText(job.VeltoDir);
    TE_DirBLOCKACAD.SetText(job.BlocksDir);
  } else {
    TE_DirACAD.SetText(ExpandInstDir(list.InstDir));
    TE_DirSupportACAD.SetText(ExpandInstDirSup(list.InstDirSup));  // also when its row is hidden
    TE_DirVelto.SetText(kProposedVeltoDir);
    TE_DirBLOCKACAD.SetText(kProposedBlocksDir);
  }
  // The fade-in starts only once every text is filled. Next and Back ignore clicks until it ends.
  StartFadeIn();
}

void TFinPercorsiACAD::Img_SfogliaClick(ui::Component& sender) {
  if (leaving_) return;
  const std::string& title = state_.AcadMenuJob.Title;
  std::string prompt;
  ui::Edit* edit = nullptr;
  // Tag 1 is AutoCAD's installation folder, 2 the blocks folder, 3 the support folder and 4 the
  // family's program folder; any other tag does nothing.
  switch (sender.Tag()) {
    case 1: prompt = "Selezionare la directory di installazione di " + title, edit = &TE_DirACAD; break;
    case 2: prompt = "Selezionare la directory di installazione dei blocchi", edit = &TE_DirBLOCKACAD; break;
    case 3: prompt = "Selezionare la directory dei file di supporto di " + title, edit = &TE_DirSupportACAD; break;
    case 4: prompt = "Selezionare la directory dei programmi Velto", edit = &TE_DirVelto; break;
    default: return;
  }
  std::string path;
  // A cancelled choice leaves the field as it was.
  if (!BrowseForFolder(prompt, path)) return;
  edit->SetText(path);
  // Choosing the installation folder overwrites the support field, even when the user has edited
  // it. For example, "D:\AutoCAD" gives "D:\AutoCAD\Support" and "C:\" gives "C:\Support".
  if (sender.Tag() == 1) {
    // AutoCAD's support folder lies in its installation folder: a drive root has its backslash.
    TE_DirSupportACAD.SetText(path + (!path.empty() && path.back() == '\\' ? "Support" : "\\Support"));
  }
}

void TFinPercorsiACAD::Img_AvantiClick() {
  if (leaving_ || FadingIn()) return;
  TAcadMenuJob& job = state_.AcadMenuJob;
  // The folders stay in the job even when the installation window cannot open, so
  // ReopenAcadPathsPage can show them again.
  job.InstDir = TE_DirACAD.Text();
  job.InstDirSup = TE_DirSupportACAD.Text();
  job.VeltoDir = TE_DirVelto.Text();
  job.BlocksDir = TE_DirBLOCKACAD.Text();
  // The installation window opens first: when it cannot, the user has been told why and stays here.
  if (!OpenAcadMenuInstallation(state_)) return;
  // leaving_ is set before closing, so clicks during the fade-out are ignored.
  leaving_ = true;
  RequestClose();
}

// Back opens no other page; it only closes this one.
void TFinPercorsiACAD::Img_IndietroClick() {
  if (leaving_ || FadingIn()) return;
  leaving_ = true;
  RequestClose();
}
