// The medium information window on the simulated machine: the edition of the medium, one line per
// product with version, build and release date, the fixed list, the footer and the frame.
#include "shell/info_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/translate.h"
#include "platform/sim/sim.h"
#include "platform/sim/ui_sim.h"
#include "shell/installer_state.h"
#include "tests/unit/sim_fixture.h"

namespace {

class InfoWindow : public ::testing::Test {
 protected:
  // The background is stored at the path the information window loads it from. The state is
  // rebuilt so each test starts with no products.
  void SetUp() override {
    SharedDrag() = DragState();
    ::sim::MapTempDrive('D', plat::DriveType::CdRom);
    state = InstallerState();
    state.MediumRoot = "D:\\";
    ui::sim::PutBitmapFile("D:\\ImgCD\\Sfondo\\sf_sm_b.bmp", ui::Bitmap(615, 492, ui::Rgb{240, 244, 250}));
  }
  // FinInfo is a variable shared across tests, so the window is freed here; the dictionaries are
  // registered globally and are emptied so one test's translations cannot leak into another.
  void TearDown() override {
    FinInfo.Clear();
    DictionaryRegistry().clear();
  }

  testing_sim::SimulatedMachine machine;  // the windows go with it

  static void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(::sim::WriteFileBytes(path, text)); }

  // The product's list file is looked for at the medium root, then the product's folder, then the
  // list name, as the paths written by the tests show.
  void Add(const std::string& name, const std::string& dir, const std::string& lst) {
    ListaOggetti entry;
    entry.name = name;
    entry.dir = dir;
    entry.lst = lst;
    state.ProductList.push_back(entry);
  }

  // The window is shown without a modal loop, and the simulation runs until the fade-in ends, so
  // captions and layout can be checked at once.
  TFinInfo& Open() {
    EXPECT_TRUE(CreateWindowInto(FinInfo, state));
    FinInfo->Show();
    ui::sim::RunUntil([] { return !FinInfo->FadingIn(); }, "the fade-in");
    return *FinInfo;
  }

  InstallerState state;
};

TEST_F(InfoWindow, ListsEditionAndEveryProductWithVersionBuildAndDate) {
  // The edition line is Built, then Version in brackets, then Date; the file is named in mixed
  // case and still found.
  Write("D:\\Inst.ini", "[GENERAL]\r\nDate=15-03-2017\r\nBuilt=17.1\r\nVersion=2017\r\n");
  Add("Velto Topografia", "TOPOGRAFIA", "Topografia.lst");
  Add("Velto Strade", "STRADE", "Strade.lst");
  Add("Velto Prova", "PROVA", "Prova.lst");        // no code, hence no version number
  Add("Velto Espropri", "ESPROPRI", "Espropri.lst");  // no installation data file
  Write("D:\\TOPOGRAFIA\\Topografia.lst", "[GENERAL]\r\nBuilt=17.1.3\r\nData=03-2017\r\n[DIRS]\r\n");
  // A lower-case section and key and blanks around "=" still read, so the profile rules ignore
  // case and blanks.
  Write("D:\\STRADE\\Strade.lst", "[general]\r\nbuilt = 4.1.0\r\ndata=02-2017\r\n");
  Write("D:\\PROVA\\Prova.lst", "[GENERAL]\r\nBuilt=1.0\r\nData=01-2017\r\n");

  TFinInfo& w = Open();
  EXPECT_EQ(w.Lb_NumeroCD.Caption(), "Numero del CD di installazione:17.1 (2017) del 15-03-2017");
  // The version number is shown even without a list file, as the last line shows. A product with
  // no version number leaves two spaces before the brackets. A missing list file leaves the build
  // and the date empty.
  EXPECT_EQ(w.Lb_Versioni.Caption(),
            "Programmi presenti su questo CD-ROM\r"
            "Velto Topografia 20.00 (17.1.3) del 03-2017\r"
            "Velto Strade 4.10 (4.1.0) del 02-2017\r"
            "Velto Prova  (1.0) del 01-2017\r"
            "Velto Espropri 13.00 () del \r");
  EXPECT_TRUE(::sim::Dialogs().empty());
}

struct EditionCase {
  const char* what;
  const char* ini;  // nullptr: no file
};
// gtest prints the parameter through this, so a failure names the case.
void PrintTo(const EditionCase& c, std::ostream* os) { *os << c.what; }

class InfoWindowEdition : public InfoWindow, public ::testing::WithParamInterface<EditionCase> {};

// A missing file, an empty Built and a damaged file all give NON TROVATO, so an empty Built counts
// as not found.
TEST_P(InfoWindowEdition, NotFound) {
  if (GetParam().ini) Write("D:\\INST.INI", GetParam().ini);
  TFinInfo& w = Open();
  EXPECT_EQ(w.Lb_NumeroCD.Caption(), "Numero del CD di installazione:NON TROVATO");
  // With no product listed, only the heading.
  EXPECT_EQ(w.Lb_Versioni.Caption(), "Programmi presenti su questo CD-ROM\r");
}

// CaseName turns each case's description into a test name.
INSTANTIATE_TEST_SUITE_P(Cases, InfoWindowEdition,
                         ::testing::Values(EditionCase{"no INST.INI", nullptr},
                                           EditionCase{"an empty Built", "[GENERAL]\r\nDate=15-03-2017\r\nBuilt=\r\nVersion=2017\r\n"},
                                           EditionCase{"a damaged file", "\x01\x02[GENERAL\r\nBuilt\r\n===\r\n"}),
                         [](const ::testing::TestParamInfo<EditionCase>& p) { return testing_sim::CaseName(p.param.what); });

TEST_F(InfoWindow, VersionNumbersWithTwoDecimals) {
  // The number is read in thousandths and shown with two decimals, rounded: 4100 gives 4.10, and
  // 999 rounds up to 1.00. An empty string stays empty.
  const std::pair<const char*, const char*> cases[] = {
      {"20000", "20.00"}, {"4100", "4.10"}, {"13000", "13.00"}, {"1400", "1.40"},
      {"999", "1.00"},    {"0", "0.00"},    {"", ""},
  };
  for (const auto& [thousandths, shown] : cases) EXPECT_EQ(VersionText(thousandths), shown) << thousandths;
}

TEST_F(InfoWindow, ListKeepsItsSizeWhateverItHolds) {
  // With 30 products and the heading, the caption holds 31 carriage returns.
  for (int i = 0; i < 30; ++i) Add("Velto Topografia", "TOPOGRAFIA", "Topografia.lst");
  TFinInfo& w = Open();
  // 523 x 226 at 120 pixels per inch, shown at 96: the lines beyond it are cut off, not scrolled.
  EXPECT_EQ(w.Lb_Versioni.Width(), 418);
  EXPECT_EQ(w.Lb_Versioni.Height(), 181);
  EXPECT_FALSE(w.Lb_Versioni.AutoSize());
  EXPECT_TRUE(w.Lb_Versioni.WordWrap());
  std::size_t lines = 0;
  for (char ch : w.Lb_Versioni.Caption()) lines += ch == '\r';
  EXPECT_EQ(lines, 31u);
}

TEST_F(InfoWindow, LayoutFooterAndFrame) {
  TFinInfo& w = Open();
  EXPECT_EQ(w.Caption(), "Informazioni sul CD-ROM");
  // The screen is taken as 1024 x 768 here, so the centred window sits at ((1024 - 450) / 2, (768
  // - 360) / 2) = (287, 204).
  EXPECT_EQ(w.Width(), 450);  // 563 x 450 at 120 pixels per inch
  EXPECT_EQ(w.Height(), 360);
  EXPECT_EQ(w.Left(), (1024 - 450) / 2);  // the middle of the screen
  EXPECT_EQ(w.Top(), (768 - 360) / 2);
  EXPECT_EQ(w.Lb_Titolo.Caption(), "Informazioni sul CD-ROM");
  EXPECT_TRUE(w.Lb_Titolo.GetFont().bold);

  // The footer tops are in design units and go through Scale, so they hold at any screen
  // resolution.
  const std::pair<ui::Label*, int> footer[] = {{&w.Lb_Ditta, 332}, {&w.Lb_Indirizzo, 350}, {&w.Lb_Web, 368}, {&w.Lb_Copyright, 386}};
  for (const auto& [label, top] : footer) {
    EXPECT_EQ(label->Top(), w.Scale(top)) << label->Name();
    EXPECT_EQ(label->Width(), w.Scale(523)) << label->Name();
    EXPECT_EQ(label->GetAlignment(), ui::Alignment::Center) << label->Name();
    EXPECT_FALSE(label->Caption().empty()) << label->Name();
  }
  EXPECT_TRUE(w.Lb_Ditta.GetFont().bold);
  EXPECT_EQ(w.Lb_Copyright.GetFont().color, ui::kGray);

  // The edition and the footer are in the window's own font, Verdana 16 px; the list in Verdana
  // 13 px; all in the window's colour but the grey bottom line.
  EXPECT_EQ(w.GetFont().face, "Verdana");
  EXPECT_EQ(w.GetFont().height, w.Scale(16));
  struct Expected {
    ui::Label* label;
    int px;
    bool bold;
    ui::Color color;
  };
  const Expected fonts[] = {{&w.Lb_NumeroCD, 16, false, w.GetFont().color}, {&w.Lb_Versioni, 13, false, w.GetFont().color},
                            {&w.Lb_Ditta, 16, true, w.GetFont().color},     {&w.Lb_Indirizzo, 16, false, w.GetFont().color},
                            {&w.Lb_Web, 16, false, w.GetFont().color},      {&w.Lb_Copyright, 16, false, ui::kGray}};
  for (const Expected& e : fonts) {
    const ui::Font& font = e.label->GetFont();
    EXPECT_EQ(font.face, "Verdana") << e.label->Name();
    EXPECT_EQ(font.height, w.Scale(e.px)) << e.label->Name();
    EXPECT_EQ(font.bold, e.bold) << e.label->Name();
    EXPECT_FALSE(font.italic) << e.label->Name();
    EXPECT_EQ(font.color, e.color) << e.label->Name();
  }

  // Chiudi: strip pictures 21, and 22 under the pointer.
  EXPECT_EQ(w.Img_Chiudi.PictureIndex(), 21);
  // Chiudi is hovered through the frame like the page buttons: picture 22 under the pointer, 21
  // elsewhere.
  ui::sim::MoveTo(w, w.Img_Chiudi.Left() + 10, w.Img_Chiudi.Top() + 10);
  EXPECT_EQ(w.Img_Chiudi.PictureIndex(), 22);
  ui::sim::MoveTo(w, 200, 200);
  EXPECT_EQ(w.Img_Chiudi.PictureIndex(), 21);

  // Dragged by its title only: the background's top band does nothing.
  ui::sim::PressAt(w, 300, 5);
  EXPECT_FALSE(SharedDrag().dragging);
  ui::sim::ReleaseAt(w, 300, 5);
  ui::sim::PressAt(w, w.Lb_Titolo.Left() + 2, w.Lb_Titolo.Top() + 2);
  EXPECT_TRUE(SharedDrag().dragging);
  ui::sim::MoveToScreen(w, 100, 50);
  // The press was 2 pixels into the title, so the offset is the title's position plus 2, and the
  // window's left edge lands at the screen x minus that offset.
  EXPECT_EQ(w.Left(), 100 - w.Lb_Titolo.Left() - 2);
  EXPECT_EQ(w.Top(), 50 - w.Lb_Titolo.Top() - 2);
  ui::sim::ReleaseAt(w, 0, 0);
  EXPECT_FALSE(SharedDrag().dragging);

  // Chiudi ends in the fade-out, which leaves the alpha at 0.
  ui::sim::Click(w, "Img_Chiudi");
  ui::sim::RunUntil([&] { return !w.Visible(); }, "the fade-out");
  EXPECT_EQ(w.Alpha(), 0);
}

TEST_F(InfoWindow, TranslatorUsesItsDictionary) {
  // The first dictionary translates the caption too, but the window shows the second dictionary's
  // text, so that dictionary is the one used.
  DictionaryRegistry().push_back(Dictionary{"Altro", 7, 1, {{"Informazioni sul CD-ROM", "Info"}}});
  DictionaryRegistry().push_back(
      Dictionary{"Dictionary1", 9, 1, {{"Informazioni sul CD-ROM", "About this CD-ROM"},
                                       {"Numero del CD di installazione:", "Medium number: "}}});
  // With only Built in the file, the edition line holds just "17.1", with no brackets and no date.
  Write("D:\\Inst.ini", "[GENERAL]\r\nBuilt=17.1\r\n");
  TFinInfo& w = Open();
  EXPECT_EQ(w.Caption(), "About this CD-ROM");
  EXPECT_EQ(w.Lb_Titolo.Caption(), "About this CD-ROM");
  EXPECT_EQ(w.Lb_NumeroCD.Caption(), "Medium number: 17.1");
}

}  // namespace
