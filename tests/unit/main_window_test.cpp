// The main window on the simulated machine: the product list and the utilities column laid out at
// show, the detail area of a product click, the install context handed to the wizard, the
// handheld installation through the registry, and the programs the side actions start.
#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/translate.h"
#include "platform/sim/sim.h"
#include "platform/sim/ui_sim.h"
#include "shell/info_window.h"
#include "shell/installer_state.h"
#include "tests/unit/sim_fixture.h"

namespace {

// One product as Catalogue writes it into Inst.ini: display name, subtitle, platform, folder on D
// and setup ini name. The folder also names the list file.
struct Product {
  std::string name, sub, platform, dir, ini;
};

// Products of the family, of every kind the window tells apart.
const Product kTopografia{"Velto Topografia", "Rilievo e calcolo", "W32", "TOPOGRAFIA", "Topografia.ini"};
const Product kReti{"Velto Reti", "Reti idriche", "W32", "Sondra", "Reti.ini"};
const Product kCantiere{"Velto Cantiere", "Contabilità dei lavori", "W32", "PORTIS", "Cantiere.ini"};
// Velto Palmare is the one WM product. ActionLabelsFitTheKindOfProduct shows it gets the handheld
// and libraries actions instead of DEMO and install.
const Product kPalmare{"Velto Palmare", "Rilievo in campagna", "WM", "PALMARE", "VeltoPalmare.ini"};
// Velto Prova is a name outside the product table. The tests show its folder's files are ignored
// and its DEMO run carries no code.
const Product kSenzaCodice{"Velto Prova", "Prodotto fuori tabella", "W32", "PROVA", "Prova.ini"};

// The two registry keys the handheld installation reads under LocalMachine: the application
// manager's path and the Windows CE Services version.
const char kAppPaths[] = "software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\CEAppMgr.exe";
const char kCeServices[] = "software\\Microsoft\\Windows CE Services";
// Both warnings are compared exactly, line break characters included.
const char kWarnNoActiveSync[] = "Per trasferire il programma su Pocket PC è\rnecessario installare ActiveSync 3.0 o superiore";
const char kWarnOldActiveSync[] =
    "Per trasferire il programma su Pocket PC è necessario\raggiornare ActiveSync alla versione3.0 o superiore";

class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shared drag state and the window hooks are globals. Resetting them keeps a drag or a
    // hook from an earlier test out of this one.
    SharedDrag() = DragState();
    MainWindowHooks() = TMainWindowHooks();
    ::sim::MapTempDrive('D', plat::DriveType::CdRom);
    state = InstallerState();
    state.MediumRoot = "D:\\";
    ui::sim::PutBitmapFile("D:\\ImgCD\\Sfondo\\sf_pres.bmp", ui::Bitmap(800, 600, ui::Rgb{230, 235, 245}));
  }
  void TearDown() override {
    FinVUVAMain.Clear();
    MainWindowHooks() = TMainWindowHooks();
    // The dictionary registry is emptied as well, because the translator test fills it and Open
    // translates with what is registered.
    DictionaryRegistry().clear();
  }

  testing_sim::SimulatedMachine machine;  // the windows go with it

  // An ASSERT inside this helper returns only from the helper, so a failed write is reported but
  // the calling test goes on.
  static void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(::sim::WriteFileBytes(path, text)); }

  // Inst.ini listing the products, each with its folder.
  static void Catalogue(const std::vector<Product>& products) {
    // The GENERAL section supplies the edition shown in the window title. The products follow
    // under OBJECT, with NumItem as their count.
    std::string ini = "[GENERAL]\r\nDate=15-03-2017\r\nBuilt=17.1\r\nVersion=2017\r\n[OBJECT]\r\nNumItem=" +
                      std::to_string(products.size()) + "\r\n";
    // Item keys are numbered from 1 in list order, which is the order of the LB_Prog labels.
    for (std::size_t i = 0; i < products.size(); ++i) ini += "Item" + std::to_string(i + 1) + "=" + products[i].name + "\r\n";
    for (const Product& p : products) {
      // Each product gets its own section. The list file name is the folder name plus .lst, for
      // example TOPOGRAFIA.lst.
      ini += "[" + p.name + "]\r\nsub=" + p.sub + "\r\nplatform=" + p.platform + "\r\ndir=" + p.dir + "\r\nlst=" + p.dir +
             ".lst\r\nini=" + p.ini + "\r\n";
      // The product's folder on D is made too, so tests can write files into it.
      ASSERT_TRUE(::sim::MakeDirs("D:\\" + p.dir));
    }
    Write("D:\\Inst.ini", ini);
  }

  // The window, shown and faded in.
  TFinVUVAMain& Open() {
    // CreateWindowInto fills the global FinVUVAMain, and the test waits out the fade-in before any
    // click.
    EXPECT_TRUE(CreateWindowInto(FinVUVAMain, state));
    FinVUVAMain->Show();
    ui::sim::RunUntil([] { return !FinVUVAMain->FadingIn(); }, "the fade-in");
    return *FinVUVAMain;
  }

  // The texts of all recorded dialogs in order, compared whole with a case's expected warnings.
  std::vector<std::string> DialogTexts() const {
    std::vector<std::string> texts;
    for (const auto& d : ::sim::Dialogs()) texts.push_back(d.text);
    return texts;
  }

  InstallerState state;
};

// ---- Show ------------------------------------------------------------------------------------------

// The product list with 0, 1 and 4 products.
class MainWindowProducts : public MainWindow, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(MainWindowProducts, LabelsStartBelowTheHeadingOneRowApart) {
  const std::vector<Product> all = {kTopografia, kReti, kCantiere, kPalmare};
  const std::size_t n = GetParam();
  // The first n of the four products, so the label order follows the catalogue.
  Catalogue(std::vector<Product>(all.begin(), all.begin() + static_cast<long>(n)));
  TFinVUVAMain& w = Open();
  // The title carries the edition from the GENERAL section: its month and year and the Built value
  // 17.1.
  EXPECT_EQ(w.Lb_Titolo.Caption(), "Orvane - Installazione programmi - Edizione Marzo 2017 - 17.1");
  ASSERT_EQ(state.ProductList.size(), n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::string name = "LB_Prog" + std::to_string(k + 1);
    auto* label = dynamic_cast<ui::Label*>(w.Find(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->Caption(), all[k].name);
    EXPECT_EQ(label->Left(), 50) << name;
    // Labels are 24 pixels apart starting at 83, so the fourth, with k = 3, sits at 155.
    EXPECT_EQ(label->Top(), 83 + 24 * static_cast<int>(k)) << name;
    // The tag is the zero-based product index. The install actions read the product from their
    // label's tag.
    EXPECT_EQ(label->Tag(), static_cast<int>(k));
    EXPECT_TRUE(label->Visible());
    EXPECT_TRUE(label->Transparent());
    EXPECT_EQ(label->Cursor(), ui::CursorShape::Hand);
    EXPECT_EQ(label->GetFont().face, "Verdana");
    EXPECT_EQ(label->GetFont().height, 17);  // 13 points
    EXPECT_FALSE(label->GetFont().bold);
    EXPECT_EQ(label->GetFont().color, ui::kNavy);
  }
  EXPECT_EQ(w.Find("LB_Prog" + std::to_string(n + 1)), nullptr);
  // The utility heading leaves one free row after the last label. With n = 1 the label is at 83
  // and the heading at 131; with no products the heading is at 107.
  EXPECT_EQ(w.LB_Utility.Top(), 107 + 24 * static_cast<int>(n));
  EXPECT_TRUE(w.LB_Utility.Visible());
}

INSTANTIATE_TEST_SUITE_P(Counts, MainWindowProducts, ::testing::Values(0u, 1u, 4u),
                         [](const ::testing::TestParamInfo<std::size_t>& p) {
                           // Gives the instances names such as 0_products.
                           return std::to_string(p.param) + "_products";
                         });

struct UtilitiesCase {
  const char* what;
  bool acad, guide;
  int acadTop, guideTop, infoTop;  // -1: hidden
};

// gtest prints a parameter through PrintTo, so a failure names the case by its description.
void PrintTo(const UtilitiesCase& c, std::ostream* os) { *os << c.what; }

class MainWindowUtilities : public MainWindow, public ::testing::WithParamInterface<UtilitiesCase> {};

// One product: "Utility" at 131, its first row at 159, its second at 183.
TEST_P(MainWindowUtilities, ColumnDependsOnMenusAndGuide) {
  const UtilitiesCase& c = GetParam();
  Catalogue({kTopografia});
  if (c.acad) {
    // An M_ACAD folder on the medium is what makes the AutoCAD menus available.
    ASSERT_TRUE(::sim::MakeDirs("D:\\M_ACAD"));
  }
  // The guide shows as soon as its file exists; the content is only a PDF header.
  if (c.guide) Write("D:\\Guida all'installazione dei software Velto.pdf", "%PDF-1.4\n");
  TFinVUVAMain& w = Open();
  EXPECT_EQ(w.AcadMenusAvailable, c.acad);
  EXPECT_EQ(w.GuideAvailable, c.guide);
  // The guide's file name is set even when the file is absent.
  EXPECT_EQ(w.InstallGuideFile, "Guida all'installazione dei software Velto.pdf");
  EXPECT_EQ(w.LB_Utility.Top(), 131);
  EXPECT_EQ(w.LB_Acad.Visible(), c.acad);
  if (c.acad) {
    EXPECT_EQ(w.LB_Acad.Top(), c.acadTop);
  }
  EXPECT_EQ(w.LB_AReader.Visible(), c.guide);
  if (c.guide) {
    EXPECT_EQ(w.LB_AReader.Top(), c.guideTop);
    EXPECT_EQ(w.LB_AReader.Caption(), "Guida all'installazione");
  }
  EXPECT_TRUE(w.LB_InfoCD.Visible());
  // Below Utility at 131, each shown entry takes the next 24-pixel row from 159 and hidden ones
  // take none. The information row therefore lands at 159, 183 or 207.
  EXPECT_EQ(w.LB_InfoCD.Top(), c.infoTop);
  EXPECT_TRUE(w.Lb_EsploraCD.Visible());
  // The explore entry is always one row below the information entry.
  EXPECT_EQ(w.Lb_EsploraCD.Top(), c.infoTop + 24);
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowUtilities,
                         ::testing::Values(UtilitiesCase{"menus and guide", true, true, 159, 183, 207},
                                           UtilitiesCase{"guide only: it takes the first row", false, true, -1, 159, 183},
                                           UtilitiesCase{"menus only", true, false, 159, -1, 183},
                                           UtilitiesCase{"neither: information first", false, false, -1, -1, 159}),
                         [](const ::testing::TestParamInfo<UtilitiesCase>& p) {
                           return testing_sim::CaseName(p.param.what);
                         });

// No Inst.ini is written in this test.
TEST_F(MainWindow, MissingCatalogueStillShowsTheWindow) {
  TFinVUVAMain& w = Open();
  EXPECT_TRUE(w.Visible());
  // Without a catalogue the title has no edition suffix.
  EXPECT_EQ(w.Lb_Titolo.Caption(), "Orvane - Installazione programmi");
  // The column starts as it does with zero products. Information sits 28 pixels below Utility,
  // just as 159 does below 131 with one product.
  EXPECT_EQ(w.LB_Utility.Top(), 107);
  EXPECT_EQ(w.LB_InfoCD.Top(), 135);
  // No dialog reports the missing catalogue.
  EXPECT_TRUE(::sim::Dialogs().empty());
}

// ---- Product click ---------------------------------------------------------------------------------

TEST_F(MainWindow, ProductClickShowsTitleDescriptionAndPicture) {
  // Velto Reti comes first, so Velto Topografia is the second label and product index 1.
  Catalogue({kReti, kTopografia});
  // The description uses CR LF line ends and holds an empty line, which the caption check below
  // traces.
  Write("D:\\TOPOGRAFIA\\D.txt", "Rilievo celerimetrico e GPS.\r\nCalcolo delle poligonali.\r\n\r\nRestituzione grafica.");
  ui::sim::PutBitmapFile("D:\\TOPOGRAFIA\\D.bmp", ui::Bitmap(150, 200, ui::Rgb{10, 20, 30}));
  TFinVUVAMain& w = Open();
  // The decorations show until a product is clicked.
  EXPECT_TRUE(w.Image7.Visible());

  ui::sim::Click(w, "LB_Prog2");
  EXPECT_EQ(state.SelectedProduct, 1);
  for (ui::Image* decor : {&w.Image7, &w.Image8, &w.Image9}) EXPECT_FALSE(decor->Visible());
  EXPECT_TRUE(w.Lb_CronologiaEsplorazione.Visible());
  EXPECT_EQ(w.Lb_CronologiaEsplorazione.Caption(), "Software ->");
  EXPECT_TRUE(w.Lb_TitoloProgramma.Visible());
  EXPECT_EQ(w.Lb_TitoloProgramma.Caption(), "Velto Topografia");
  EXPECT_TRUE(w.Lb_SottotitoloProg.Visible());
  EXPECT_EQ(w.Lb_SottotitoloProg.Caption(), "Rilievo e calcolo");
  EXPECT_EQ(w.Lb_SottotitoloProg.Width(), 410);
  EXPECT_TRUE(w.Lb_TitDescr.Visible());
  EXPECT_TRUE(w.Lb_Descrizione.Visible());
  // Each line followed by a carriage return alone.
  EXPECT_EQ(w.Lb_Descrizione.Caption(),
            "Rilievo celerimetrico e GPS.\rCalcolo delle poligonali.\r\rRestituzione grafica.\r");
  EXPECT_EQ(w.Lb_Descrizione.Height(), 182);  // fixed: a long text does not push the actions down
  EXPECT_TRUE(w.Img_Prog.Visible());
  ASSERT_NE(w.Img_Prog.Picture(), nullptr);
  // The picture is the 150-pixel-wide bitmap from the product's folder.
  EXPECT_EQ(w.Img_Prog.Picture()->Width(), 150);
}

TEST_F(MainWindow, ProductWithoutDescriptionOrPictureHidesThem) {
  Catalogue({kTopografia, kReti, kSenzaCodice});
  Write("D:\\TOPOGRAFIA\\D.txt", "Descrizione.\r\n");
  ui::sim::PutBitmapFile("D:\\TOPOGRAFIA\\D.bmp", ui::Bitmap(150, 200, ui::Rgb{10, 20, 30}));
  // Only four bytes, a damaged bitmap: Velto Reti shows no picture and raises no error dialog.
  ui::sim::PutFile("D:\\Sondra\\R.bmp", {'B', 'M', 0, 0});  // damaged
  // A name outside the product table has no code: its files are never looked for.
  Write("D:\\PROVA\\.txt", "mai letta\r\n");
  TFinVUVAMain& w = Open();

  const char* const others[] = {"LB_Prog2", "LB_Prog3"};
  for (const char* label : others) {
    // Topografia is clicked first each time, so its description and picture are shown and the next
    // click must hide them.
    ui::sim::Click(w, "LB_Prog1");
    ASSERT_TRUE(w.Lb_Descrizione.Visible());
    ASSERT_TRUE(w.Img_Prog.Visible());

    ui::sim::Click(w, label);
    EXPECT_TRUE(w.Lb_TitoloProgramma.Visible()) << label;
    EXPECT_TRUE(w.Lb_SottotitoloProg.Visible()) << label;
    EXPECT_FALSE(w.Lb_TitDescr.Visible()) << label;
    EXPECT_FALSE(w.Lb_Descrizione.Visible()) << label;
    EXPECT_FALSE(w.Img_Prog.Visible()) << label;
    EXPECT_EQ(w.Img_Prog.Picture(), nullptr) << label;  // the last product's picture does not linger
    EXPECT_TRUE(w.Lb_Installa.Visible()) << label;      // the actions keep their place
  }
  EXPECT_TRUE(::sim::Dialogs().empty());
}

TEST_F(MainWindow, ActionLabelsFitTheKindOfProduct) {
  struct Case {
    Product product;
    int demo, install, handheld, libraries;  // tops; -1: hidden
  };
  const int t = 188 + 182;  // below the description
  // Action rows are 31 pixels apart from t + 50, and each kind of product starts at its own row.
  // Topografia's DEMO is at 420 and its install at 451, Reti's install at 482, and Cantiere's
  // libraries at 513.
  const Case cases[] = {
      {kTopografia, t + 50, t + 81, -1, -1},
      {kReti, -1, t + 112, -1, -1},
      {kCantiere, -1, t + 112, -1, t + 143},
      {kPalmare, -1, -1, t + 50, t + 81},
  };
  Catalogue({kTopografia, kReti, kCantiere, kPalmare});
  TFinVUVAMain& w = Open();
  // Every product after every other: nothing of the previous one stays.
  for (const Case& before : cases) {
    // All sixteen orders are tried, a product after itself included.
    for (std::size_t k = 0; k < 4; ++k) {
      const Case& c = cases[k];
      // The pointer difference gives before's index, and adding 1 names its label, for example
      // LB_Prog3 for the third case.
      ui::sim::Click(w, "LB_Prog" + std::to_string(&before - cases + 1));
      ui::sim::Click(w, "LB_Prog" + std::to_string(k + 1));
      const std::string what = before.product.name + " then " + c.product.name;
      const std::pair<ui::Label*, int> labels[] = {
          {&w.Lb_InstallaDEMO, c.demo}, {&w.Lb_Installa, c.install}, {&w.Lb_InstallaPPC, c.handheld}, {&w.Lb_InstallaCF, c.libraries}};
      for (const auto& [label, top] : labels) {
        EXPECT_EQ(label->Visible(), top >= 0) << what << ": " << label->Name();
        if (top < 0) continue;
        EXPECT_EQ(label->Top(), top) << what << ": " << label->Name();
        EXPECT_EQ(label->Left(), 348);
        // The libraries label's tag is not checked.
        if (label != &w.Lb_InstallaCF) {
          EXPECT_EQ(label->Tag(), static_cast<int>(k)) << what << ": " << label->Name();
        }
      }
    }
  }
}

TEST_F(MainWindow, ProductClickRemovesTheMenuSetList) {
  Catalogue({kTopografia});
  ASSERT_TRUE(::sim::MakeDirs("D:\\M_ACAD"));
  TFinVUVAMain& w = Open();
  // What the menu set list leaves on the window.
  int listed = 0;
  // The hook runs when LB_Acad is clicked, after the selection has become 99, and adds two labels
  // with their folders.
  MainWindowHooks().ListMenuSets = [&](TFinVUVAMain& window, InstallerState& s) {
    window.DetailReset();
    EXPECT_EQ(s.SelectedProduct, 99);
    for (const char* folder : {"R2004", "R2010"}) {
      ui::Label& l = window.AddLabel("LB_MACAD" + std::to_string(++listed));
      l.SetTag(listed);
      window.AcadMenuFolders.push_back(folder);
    }
    window.MenuSetListExists = true;
    s.AcadUtilityMode = true;  // a menu set was chosen
  };
  ui::sim::Click(w, "LB_Prog1");
  ui::sim::Click(w, "LB_Acad");
  EXPECT_EQ(state.SelectedProduct, 99);
  EXPECT_FALSE(w.Lb_Installa.Visible());
  ASSERT_NE(w.Find("LB_MACAD2"), nullptr);

  // A product click must undo all of it: the extra labels, the folder list, both flags and the
  // selection 99. The product label itself stays.
  ui::sim::Click(w, "LB_Prog1");
  EXPECT_EQ(w.Find("LB_MACAD1"), nullptr);
  EXPECT_EQ(w.Find("LB_MACAD2"), nullptr);
  EXPECT_TRUE(w.AcadMenuFolders.empty());
  EXPECT_FALSE(w.MenuSetListExists);
  EXPECT_FALSE(state.AcadUtilityMode);
  EXPECT_EQ(state.SelectedProduct, 0);
  EXPECT_NE(w.Find("LB_Prog1"), nullptr);
  EXPECT_TRUE(w.Lb_Installa.Visible());
}

// With the default hooks, LB_Acad still selects 99 and hides the install actions but leaves
// AcadUtilityMode off.
TEST_F(MainWindow, MenusUtilityWithoutTheListClearsTheDetails) {
  Catalogue({kTopografia});
  ASSERT_TRUE(::sim::MakeDirs("D:\\M_ACAD"));
  TFinVUVAMain& w = Open();
  ui::sim::Click(w, "LB_Prog1");
  ASSERT_TRUE(w.Lb_InstallaDEMO.Visible());
  ui::sim::Click(w, "LB_Acad");
  EXPECT_EQ(state.SelectedProduct, 99);
  EXPECT_FALSE(w.Lb_InstallaDEMO.Visible());
  EXPECT_FALSE(w.Lb_Installa.Visible());
  EXPECT_FALSE(state.AcadUtilityMode);
}

// ---- Install actions -------------------------------------------------------------------------------

TEST_F(MainWindow, InstallActionsSetTheContextForTheWizard) {
  Catalogue({kTopografia, kSenzaCodice, kReti});
  std::vector<InstallerState> opened;
  // Each opening stores a copy of the state, since the later steps keep changing the same object.
  MainWindowHooks().OpenLicencePage = [&](InstallerState& s) {
    EXPECT_EQ(&s, &state);
    opened.push_back(s);
  };
  TFinVUVAMain& w = Open();
  struct Step {
    const char* product;
    const char* action;
    bool demo;
    int selected;
    const char* codes;
  };
  // The catalogue order makes LB_Prog2 Velto Prova and LB_Prog3 Velto Reti.
  const Step steps[] = {
      {"LB_Prog1", "Lb_InstallaDEMO", true, 0, "D"},
      {"LB_Prog1", "Lb_Installa", false, 0, ""},       // the DEMO code does not stay
      {"LB_Prog2", "Lb_InstallaDEMO", true, 1, ""},     // a name without a code
      {"LB_Prog3", "Lb_Installa", false, 2, ""},
  };
  for (const Step& s : steps) {
    ui::sim::Click(w, s.product);
    ui::sim::Click(w, s.action);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().DemoMode, s.demo) << s.product << " " << s.action;
    EXPECT_EQ(opened.back().SelectedProduct, s.selected) << s.product << " " << s.action;
    EXPECT_EQ(opened.back().ProductCodes, s.codes) << s.product << " " << s.action;
  }
  EXPECT_EQ(opened.size(), 4u);
  EXPECT_TRUE(w.Visible());  // the main window stays
}

TEST_F(MainWindow, InstallUsesTheTagOfTheActionLabel) {
  Catalogue({kTopografia, kReti});
  TFinVUVAMain& w = Open();
  ui::sim::Click(w, "LB_Prog2");
  state.SelectedProduct = 0;  // whatever happened meanwhile, the label names its product
  ui::sim::Click(w, "Lb_Installa");
  // The selection comes back as 1 from the label's tag, which was set when LB_Prog2 was clicked.
  EXPECT_EQ(state.SelectedProduct, 1);
  EXPECT_FALSE(state.DemoMode);
}

// ---- Handheld installation -------------------------------------------------------------------------

struct HandheldCase {
  const char* what;
  // Whether the App Paths key exists; managerValue is the default value written to it.
  bool managerKey;
  std::string managerValue;
  // Whether the Windows CE Services key exists.
  bool ceKey;
  int majorVersion;  // -1: no value
  // Whether the setup ini is in the product folder.
  bool setupFile;
  // The warnings expected in order, each answered with OK.
  std::vector<std::string> warnings;
  // The command lines expected to start.
  std::vector<std::string> started;
};

const char kManager[] = "C:\\Programmi\\Microsoft ActiveSync\\CEAppMgr.exe";
// The manager is started with its own path and the product folder's setup ini, each in quotes.
const std::string kManagerCommandLine = std::string("\"") + kManager + "\" \"D:\\PALMARE\\VeltoPalmare.ini\"";

void PrintTo(const HandheldCase& c, std::ostream* os) { *os << c.what; }

class MainWindowHandheld : public MainWindow, public ::testing::WithParamInterface<HandheldCase> {};

TEST_P(MainWindowHandheld, InstallThroughTheApplicationManager) {
  const HandheldCase& c = GetParam();
  Catalogue({kTopografia, kPalmare});
  if (c.setupFile) Write("D:\\PALMARE\\VeltoPalmare.ini", "[CEAppManager]\r\nVersion=1.0\r\n");
  // An empty value name writes the key's default value.
  if (c.managerKey) ::sim::RegSetString(plat::RegRoot::LocalMachine, kAppPaths, "", c.managerValue);
  if (c.ceKey) {
    ::sim::RegCreateKey(plat::RegRoot::LocalMachine, kCeServices);
    if (c.majorVersion >= 0)
      ::sim::RegSetInt(plat::RegRoot::LocalMachine, kCeServices, "MajorVersion", static_cast<std::uint32_t>(c.majorVersion));
  }
  // One OK answer is queued per expected warning.
  for (std::size_t i = 0; i < c.warnings.size(); ++i) ::sim::ExpectMessageBox(plat::kIdOk);
  TFinVUVAMain& w = Open();
  ui::sim::Click(w, "LB_Prog2");
  ui::sim::Click(w, "Lb_InstallaPPC");

  EXPECT_EQ(DialogTexts(), c.warnings);
  for (const auto& d : ::sim::Dialogs()) {
    EXPECT_EQ(d.caption, "Installazione prodotti");
    EXPECT_EQ(d.icon, plat::MsgIcon::Warning);
    EXPECT_EQ(d.buttons, plat::kButtonsOk);
  }
  std::vector<std::string> started;
  // Only started command lines are compared, since no shell open is expected.
  for (const auto& call : ::sim::CommandLines()) started.push_back(call.commandLine);
  EXPECT_EQ(started, c.started);
  EXPECT_TRUE(::sim::ShellOpens().empty());
  // No registry key is left open after the install.
  EXPECT_EQ(::sim::OpenRegKeyCount(), 0);
  // The keys are read, never made.
  EXPECT_EQ(::sim::RegKeyExists(plat::RegRoot::LocalMachine, kAppPaths), c.managerKey);
  EXPECT_EQ(::sim::RegKeyExists(plat::RegRoot::LocalMachine, kCeServices), c.ceKey);
}

// An empty or blank manager path stops without a word. A missing CE Services key gives both
// warnings, and a version below 3 or none gives the upgrade warning. Version 3 or above starts the
// manager, and a quoted path gives the same command line as a bare one.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowHandheld,
    ::testing::Values(
        HandheldCase{"no application manager", false, "", true, 4, true, {kWarnNoActiveSync}, {}},
        HandheldCase{"an empty manager path", true, "", true, 4, true, {}, {}},
        HandheldCase{"a manager path of blanks", true, "   ", true, 4, true, {}, {}},
        HandheldCase{"no Windows CE Services", true, kManager, false, 0, true, {kWarnNoActiveSync, kWarnOldActiveSync}, {}},
        HandheldCase{"version 2", true, kManager, true, 2, true, {kWarnOldActiveSync}, {}},
        HandheldCase{"no MajorVersion", true, kManager, true, -1, true, {kWarnOldActiveSync}, {}},
        HandheldCase{"version 3", true, kManager, true, 3, true, {}, {kManagerCommandLine}},
        HandheldCase{"version 3 without the setup file", true, kManager, true, 3, false, {"File di installazione non trovato"}, {}},
        HandheldCase{"a quoted manager path", true, std::string("\"") + kManager + "\"", true, 4, true, {}, {kManagerCommandLine}}),
    [](const ::testing::TestParamInfo<HandheldCase>& p) { return testing_sim::CaseName(p.param.what); });

// ---- Side actions ----------------------------------------------------------------------------------

TEST_F(MainWindow, SideActionsOpenTheProgramsOfTheMedium) {
  // Velto Cantiere and Velto Palmare are the two products with a libraries action, and each opens
  // its own framework setup.
  Catalogue({kCantiere, kPalmare});
  Write("D:\\Guida all'installazione dei software Velto.pdf", "%PDF-1.4\n");
  Write("D:\\Utility\\Microsoft .NET Framework 1.1\\dotnetfx.exe", "MZ");
  Write("D:\\WM_SUPPORT\\CF 1.0 SP3\\NCFSetup.exe", "MZ");
  TFinVUVAMain& w = Open();

  ui::sim::Click(w, "LB_Prog1");  // PORTIS: the desktop .NET Framework
  ui::sim::Click(w, "Lb_InstallaCF");
  ui::sim::Click(w, "LB_Prog2");  // handheld: the Compact Framework
  ui::sim::Click(w, "Lb_InstallaCF");
  ui::sim::Click(w, "LB_AReader");
  ui::sim::Click(w, "Lb_EsploraCD");

  const auto& opens = ::sim::ShellOpens();
  ASSERT_EQ(opens.size(), 3u);
  EXPECT_EQ(opens[0].file, "dotnetfx.exe");
  // The working folder joins the medium root and the setup's folder with forward slashes and ends
  // with a slash.
  EXPECT_EQ(opens[0].workingFolder, "D:\\/Utility/Microsoft .NET Framework 1.1/");
  EXPECT_EQ(opens[1].file, "NCFSetup.exe");
  EXPECT_EQ(opens[1].workingFolder, "D:\\/WM_SUPPORT/CF 1.0 SP3/");
  EXPECT_EQ(opens[2].file, "Guida all'installazione dei software Velto.pdf");
  EXPECT_EQ(opens[2].workingFolder, "D:\\");
  for (const auto& o : opens) {
    EXPECT_EQ(o.verb, "open") << o.file;
    EXPECT_TRUE(o.succeeded) << o.file;  // each names a file that is there
  }
  ASSERT_EQ(::sim::CommandLines().size(), 1u);
  // The medium is explored through a command line, not a shell open.
  EXPECT_EQ(::sim::CommandLines()[0].commandLine, "Explorer.Exe D:\\");
  EXPECT_TRUE(::sim::Dialogs().empty());  // failures to start are not reported either
}

TEST_F(MainWindow, InformationWindowIsModalAndFreedEachTime) {
  Catalogue({kTopografia});
  ui::sim::PutBitmapFile("D:\\ImgCD\\Sfondo\\sf_sm_b.bmp", ui::Bitmap(615, 492, ui::Rgb{240, 244, 250}));
  TFinVUVAMain& w = Open();
  for (int run = 1; run <= 2; ++run) {
    // Each opening reads the edition again.
    const std::string built = "17." + std::to_string(run);
    // Inst.ini is rewritten before each opening with only Built, which the window shows after its
    // label.
    Write("D:\\Inst.ini", "[GENERAL]\r\nBuilt=" + built + "\r\n");
    bool sawIt = false;
    // The checks are registered before the click because Click returns only when the modal window
    // has closed. They run once the window has faded in, and then close it.
    ui::sim::WaitUntil([] { return FinInfo && FinInfo->Visible() && !FinInfo->FadingIn(); }, "the information window");
    ui::sim::Then([&] {
      sawIt = true;
      EXPECT_EQ(FinInfo->Lb_NumeroCD.Caption(), "Numero del CD di installazione:" + built);
      EXPECT_TRUE(FinInfo->Modal());
      EXPECT_FALSE(w.Enabled());  // the main window waits
      ui::sim::Click(*FinInfo, "Img_Chiudi");
    });
    ui::sim::Click(w, "LB_InfoCD");  // returns when the window has closed
    EXPECT_TRUE(sawIt);
    EXPECT_FALSE(FinInfo);
    // One new window per run.
    EXPECT_EQ(ui::sim::CreatedCount("FinInfo"), run);
    EXPECT_GE(ui::sim::Record("FinInfo").disposedAt, 0);
    EXPECT_TRUE(w.Enabled());
  }
}

// No sf_sm_b.bmp is written in this test, so the information window cannot open.
TEST_F(MainWindow, InformationWindowWithoutBackgroundSaysWhy) {
  Catalogue({kTopografia});
  TFinVUVAMain& w = Open();
  ::sim::ExpectMessageBox(plat::kIdOk);
  ui::sim::Click(w, "LB_InfoCD");
  ASSERT_EQ(::sim::Dialogs().size(), 1u);
  EXPECT_EQ(::sim::Dialogs()[0].text, "Impossibile aprire la finestra: manca il file D:\\ImgCD\\Sfondo\\sf_sm_b.bmp.");
  EXPECT_EQ(::sim::Dialogs()[0].caption, "Installazione prodotti");
  EXPECT_FALSE(FinInfo);
  EXPECT_TRUE(w.Visible());
}

// ---- Frame --------------------------------------------------------------------------------------------

TEST_F(MainWindow, CloseButtonHoverAndDragByBackgroundAndTitle) {
  Catalogue({kTopografia});
  TFinVUVAMain& w = Open();
  // The close picture is 0 at rest and 1 under the pointer at (785, 14).
  EXPECT_EQ(w.Img_Bt_Chiudi.PictureIndex(), 0);
  ui::sim::MoveTo(w, 785, 14);
  EXPECT_EQ(w.Img_Bt_Chiudi.PictureIndex(), 1);
  EXPECT_EQ(w.Img_Bt_Chiudi.PictureListName(), "IL_Bt_Chiudi");
  ui::sim::MoveTo(w, 400, 300);
  EXPECT_EQ(w.Img_Bt_Chiudi.PictureIndex(), 0);

  // A product label is not a drag handle; the title and the background's top band are.
  ui::sim::PressAt(w, 55, 90);
  EXPECT_FALSE(SharedDrag().dragging);
  ui::sim::ReleaseAt(w, 55, 90);
  // Pressing 3 pixels inside the title grabs there, so moving to screen x 300 puts the window's
  // left at 300 minus the title's left minus 3.
  ui::sim::PressAt(w, w.Lb_Titolo.Left() + 3, w.Lb_Titolo.Top() + 3);
  EXPECT_TRUE(SharedDrag().dragging);
  ui::sim::MoveToScreen(w, 300, 200);
  EXPECT_EQ(w.Left(), 300 - w.Lb_Titolo.Left() - 3);
  ui::sim::ReleaseAt(w, 0, 0);
  // (400, 20) lies in the background's top band, which also starts a drag.
  ui::sim::PressAt(w, 400, 20);
  EXPECT_TRUE(SharedDrag().dragging);
  ui::sim::ReleaseAt(w, 400, 20);

  ui::sim::Click(w, "Img_Bt_Chiudi");
  ui::sim::RunUntil([&] { return !w.Visible(); }, "the fade-out");
}

TEST_F(MainWindow, TranslatorOfTheWindowUsesARegisteredDictionary) {
  Catalogue({kTopografia});
  {
    TFinVUVAMain& w = Open();  // the empty registry leaves the texts of the layout
    EXPECT_EQ(w.LB_InfoCD.Caption(), "Informazioni sul CD-ROM");
    EXPECT_EQ(w.Lb_Installa.Caption(), "• Installa l'applicazione");
    EXPECT_EQ(w.Lb_Installa.Caption()[0], '\x95');
    // The window is freed before a dictionary is registered, so the next Open creates a new one.
    FreeWindowIn(FinVUVAMain);
  }
  DictionaryRegistry().push_back(Dictionary{"Dictionary1", 9, 1, {{"Informazioni sul CD-ROM", "About this CD-ROM"},
                                                                  {"Guida all'installazione", "Installation guide"}}});
  // The guide file makes LB_AReader shown, so its caption can be checked.
  Write("D:\\Guida all'installazione dei software Velto.pdf", "%PDF-1.4\n");
  TFinVUVAMain& w = Open();
  // The registry is emptied right after Open, yet the captions stay translated: translation
  // happened while Open ran.
  DictionaryRegistry().clear();
  EXPECT_EQ(w.LB_InfoCD.Caption(), "About this CD-ROM");
  EXPECT_EQ(w.LB_AReader.Caption(), "Installation guide");
  EXPECT_EQ(w.LB_TitoloSoftware.Caption(), "Software");  // not in the dictionary
}

}  // namespace
