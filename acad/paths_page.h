// The AutoCAD menu paths page ("Percorsi AutoCAD"): the wizard page of a menu-set run after the
// licence page. It reads the chosen set's menu list file, explains what installing the menus does
// to AutoCAD's current menu, proposes AutoCAD's installation and support folders (with %prg% and
// %apd% expanded), the family's program folder and the blocks folder, lets the user change them,
// and hands them to the menu installation window. It stays on top, and at the end of its fade-out
// closes and frees itself.
#pragma once
#include <string>

#include "shell/wizard_frame.h"

struct InstallerState;

class TFinPercorsiACAD : public TWizardForm {
 public:
  // With `keepJobFolders` the four folders start as the menu job holds them (the user comes back
  // from a menu installation that could not use them) instead of the proposals. Throws
  // ui::CreateError when the background is missing from the medium.
  explicit TFinPercorsiACAD(InstallerState& state, bool keepJobFolders = false);

  ui::Label& Lb_Titolo;
  ui::Label& Lb_Titolo2;
  ui::Label& Lb_Messaggio;
  ui::Label& Label2;
  ui::Label& Label3;
  ui::Label& Label4;
  ui::Label& Label5;
  ui::Label& Label6;
  ui::Label& Label7;
  ui::Label& Label8;
  ui::Label& Label9;
  ui::Label& Label10;
  ui::Label& Lb_Dir1;
  ui::Label& Lb_Dir2;
  ui::Label& Lb_Dir3;
  ui::Label& Lb_Dir4;
  ui::Edit& TE_DirACAD;
  ui::Edit& TE_DirBLOCKACAD;
  ui::Edit& TE_DirSupportACAD;
  ui::Edit& TE_DirVelto;
  ui::Image& Img_Sfoglia1;
  ui::Image& Img_Sfoglia2;
  ui::Image& Img_Sfoglia3;
  ui::Image& Img_Sfoglia4;
  ui::Image& Img_Indietro;
  ui::Image& Img_Avanti;

  // Handlers, as the components call them.
  void Img_SfogliaClick(ui::Component& sender);  // the four Browse buttons, by tag
  void Img_AvantiClick();
  void Img_IndietroClick();

 private:
  void FormShow();

  InstallerState& state_;
  bool keepJobFolders_;
  bool leaving_ = false;
};

// The proposed folders of a menu list file with their placeholders expanded, each ignoring case
// and from its first occurrence: "%prg%" becomes the Program Files folder; in the support folder
// "%apd%" (the user's Application Data folder) is replaced first. Other %...% texts stay.
std::string ExpandInstDir(const std::string& instDir);
std::string ExpandInstDirSup(const std::string& instDirSup);

// The proposals for the family's folders.
extern const char* const kProposedVeltoDir;   // "C:\Velto\"
extern const char* const kProposedBlocksDir;  // "C:\Velto\Blocchi\"

// Opens a new paths page for the menu set chosen in `state` (the licence page's Next in a menu-set
// run). false, after telling the user why, when the page cannot be created or the set's folder is
// not on the medium.
bool OpenAcadPathsPage(InstallerState& state);
// The same, with the folders the menu job holds (back from the menu installation).
bool ReopenAcadPathsPage(InstallerState& state);

// The paths page while it exists.
extern ui::FormVar<TFinPercorsiACAD> FinPercorsiACAD;
