// Installation catalogue and edition keys, read from a medium on the simulated machine.
#include "common/edition_keys.h"
#include "shell/catalogue.h"
#include "shell/installer_state.h"
#include "shell/product_tables.h"
#include "platform/sim/sim.h"
#include "tests/unit/sim_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Every test in this fixture reads a medium on a temporary CD-ROM drive mapped as D:.
class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::MapTempDrive('D', plat::DriveType::CdRom);
    state.MediumRoot = "D:\\";
  }

  // Each test gets its own simulated machine, which lives as long as the fixture.
  testing_sim::SimulatedMachine machine;

  static void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(sim::WriteFileBytes(path, text)); }

  // Loads the catalogue and keeps what the main window was asked to show.
  std::string Load() {
    // LoadCatalogue returns the window title and calls the callback once per kept entry, with its
    // index and caption; the callback records each pair in labels.
    return LoadCatalogue(state, [this](int index, const std::string& caption) {
      // The entry is in the list by the time its label is asked for.
      ASSERT_LT(static_cast<std::size_t>(index), state.ProductList.size());
      labels.emplace_back(index, caption);
    });
  }

  InstallerState state;
  std::vector<std::pair<int, std::string>> labels;
};

// Shared [GENERAL] section: its Date and Built give the edition part of the title.
const char kGeneral[] = "[GENERAL]\r\nDate=15-03-2017\r\nBuilt=17.1\r\nVersion=2017\r\n";

// An entry is kept only if its section exists and its dir is found on the medium, and kept entries
// follow item order. Velto Manca has no section and Velto Reti's folder is absent, so both are
// dropped.
TEST_F(CatalogueTest, SkipsProductsWithoutSectionOrFolderAndKeepsOrder) {
  Write("D:\\Inst.ini", std::string(kGeneral) +
                            "[OBJECT]\r\nNumItem=4\r\nItem1=Velto Strade\r\nItem2=Velto Manca\r\n"
                            "Item3=Velto Catasto\r\nItem4=Velto Reti\r\n"
                            "[Velto Strade]\r\nsub=Progettazione stradale\r\nplatform=W32\r\ndir=STRADE\r\n"
                            "lst=Strade.lst\r\nexe=VStrade.exe\r\nini=Strade.ini\r\ndbwork=Progetti\r\nts2d=1\r\ntps=0\r\n"
                            "[Velto Catasto]\r\ndir=Catasto\r\nplatform=WM\r\n"
                            "[Velto Reti]\r\ndir=RETI\r\nsub=cartella assente dal CD\r\n");
  ASSERT_TRUE(sim::MakeDirs("D:\\STRADE"));
  ASSERT_TRUE(sim::MakeDirs("D:\\CATASTO"));  // the medium's names ignore case

  Load();
  ASSERT_EQ(state.ProductList.size(), 2u);
  EXPECT_EQ(labels, (std::vector<std::pair<int, std::string>>{{0, "Velto Strade"}, {1, "Velto Catasto"}}));

  const ListaOggetti& p = state.ProductList[0];
  EXPECT_EQ(p.name, "Velto Strade");
  EXPECT_EQ(p.sub, "Progettazione stradale");
  EXPECT_EQ(p.platform, "W32");
  EXPECT_EQ(p.dir, "STRADE");
  EXPECT_EQ(p.lst, "Strade.lst");
  EXPECT_EQ(p.exe, "VStrade.exe");
  EXPECT_EQ(p.ini, "Strade.ini");
  EXPECT_EQ(p.dbwork, "Progetti");
  EXPECT_TRUE(p.ts2d);
  EXPECT_FALSE(p.tps);

  const ListaOggetti& c = state.ProductList[1];
  // Catasto is found as D:\CATASTO, yet the entry keeps dir exactly as written in the section.
  EXPECT_EQ(c.dir, "Catasto");
  EXPECT_EQ(c.platform, "WM");
  EXPECT_EQ(c.sub + c.lst + c.exe + c.ini + c.dbwork, "");  // missing keys read empty
  EXPECT_FALSE(c.ts2d);
}

struct ItemsCase {
  const char* name;
  std::string object;
  std::vector<std::string> listed;
};
// PrintTo makes gtest print the case name instead of the struct's raw bytes.
void PrintTo(const ItemsCase& c, std::ostream* os) { *os << c.name; }

class CatalogueItems : public CatalogueTest, public ::testing::WithParamInterface<ItemsCase> {};

TEST_P(CatalogueItems, CountAndRepeatedSections) {
  const ItemsCase& c = GetParam();
  const std::string strade = "[Velto Strade]\r\ndir=STRADE\r\n[Velto Reti]\r\ndir=RETI\r\n";
  Write("D:\\Inst.ini", std::string(kGeneral) + "[OBJECT]\r\n" + c.object + strade);
  ASSERT_TRUE(sim::MakeDirs("D:\\STRADE"));
  ASSERT_TRUE(sim::MakeDirs("D:\\RETI"));
  Load();
  std::vector<std::string> names;
  for (const ListaOggetti& e : state.ProductList) names.push_back(e.name);
  EXPECT_EQ(names, c.listed);
  ASSERT_EQ(labels.size(), names.size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i].first, static_cast<int>(i));
    EXPECT_EQ(labels[i].second, names[i]);
  }
}

// Items are looked up from Item1 to ItemNumItem, and a missing key does not end the scan: with
// NumItem huge, Item3 is still found after the gap at Item2. A NumItem of zero, negative,
// non-numeric or missing lists nothing. Item01 does not match Item1. The same section listed twice
// gives two entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueItems,
    ::testing::Values(
        ItemsCase{"NumItem 3, Item2 invalid", "NumItem=3\r\nItem1=Velto Strade\r\nItem2=Velto Niente\r\nItem3=Velto Reti\r\n",
                  {"Velto Strade", "Velto Reti"}},
        ItemsCase{"same section twice", "NumItem=2\r\nItem1=Velto Reti\r\nItem2=Velto Reti\r\n", {"Velto Reti", "Velto Reti"}},
        ItemsCase{"NumItem below the items", "NumItem=1\r\nItem1=Velto Strade\r\nItem2=Velto Reti\r\n", {"Velto Strade"}},
        ItemsCase{"NumItem 0", "NumItem=0\r\nItem1=Velto Strade\r\n", {}},
        ItemsCase{"NumItem negative", "NumItem=-2\r\nItem1=Velto Strade\r\n", {}},
        ItemsCase{"NumItem not a number", "NumItem=tre\r\nItem1=Velto Strade\r\n", {}},
        ItemsCase{"NumItem missing", "Item1=Velto Strade\r\n", {}},
        ItemsCase{"NumItem far beyond the items", "NumItem=2000000000\r\nItem1=Velto Strade\r\nItem3=Velto Reti\r\n",
                  {"Velto Strade", "Velto Reti"}},
        ItemsCase{"item with a leading zero is not Item1", "NumItem=1\r\nItem01=Velto Strade\r\n", {}}),
    [](const ::testing::TestParamInfo<ItemsCase>& p) { return testing_sim::CaseName(p.param.name); });

struct FlagCase {
  const char* value;  // nullptr: no key at all
  bool flag;
};
void PrintTo(const FlagCase& c, std::ostream* os) { *os << (c.value ? c.value : "(missing)"); }

class CatalogueFlags : public CatalogueTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(CatalogueFlags, TextSnapshotFlags) {
  const FlagCase& c = GetParam();
  std::string keys;
  // The same value goes into both flags, so ts2d and tps are checked under one rule.
  if (c.value) keys = std::string("ts2d=") + c.value + "\r\ntps=" + c.value + "\r\n";
  Write("D:\\Inst.ini", "[OBJECT]\r\nNumItem=1\r\nItem1=Velto Strade\r\n[Velto Strade]\r\ndir=STRADE\r\n" + keys);
  ASSERT_TRUE(sim::MakeDirs("D:\\STRADE"));
  Load();
  ASSERT_EQ(state.ProductList.size(), 1u);
  EXPECT_EQ(state.ProductList[0].ts2d, c.flag);
  EXPECT_EQ(state.ProductList[0].tps, c.flag);
}

// A flag reads true for any non-zero integer, even negative or padded with spaces ("1", "-1", " 2
// "). It reads false for 0, a missing key, an empty value, or text that is not wholly a number
// ("x", "1a").
INSTANTIATE_TEST_SUITE_P(Values, CatalogueFlags,
                         ::testing::Values(FlagCase{"1", true}, FlagCase{"0", false}, FlagCase{nullptr, false},
                                           FlagCase{"x", false}, FlagCase{"-1", true}, FlagCase{" 2 ", true},
                                           FlagCase{"1a", false}, FlagCase{"", false}),
                         [](const ::testing::TestParamInfo<FlagCase>& p) {
                           // The index prefix keeps the test names unique and non-empty, even for
                           // the empty value.
                           return std::to_string(p.index) + "_" +
                                  (p.param.value ? testing_sim::CaseName(p.param.value) : std::string("missing"));
                         });

// Each case reads the edition from a file it rewrites: no set-up of its own is needed.
TEST_F(CatalogueTest, EditionCaptions) {
  const std::string title = "Orvane - Installazione programmi";
  struct Case { std::string general; std::string caption; };
  // Date is split on '-' with empty fields skipped, and needs three fields with a numeric month.
  // Months 1 to 12 become Italian names, and "1" works as well as "01"; other numbers stay as
  // written. Built follows after " - ", even when it is empty. Anything else gives the title
  // alone.
  const std::vector<Case> cases = {
      {"Date=15-03-2017\r\nBuilt=17.1\r\n", title + " - Edizione Marzo 2017 - 17.1"},
      {"Date=1-1-2018\r\nBuilt=18.0\r\n", title + " - Edizione Gennaio 2018 - 18.0"},
      {"Date=31-12-2016\r\nBuilt=16.4\r\n", title + " - Edizione Dicembre 2016 - 16.4"},
      {"Date=15-13-2017\r\nBuilt=17.1\r\n", title + " - Edizione 13 2017 - 17.1"},    // month left as written
      {"Date=15-00-2017\r\nBuilt=17.1\r\n", title + " - Edizione 00 2017 - 17.1"},
      {"Date=-15--03-2017-\r\nBuilt=17.1\r\n", title + " - Edizione Marzo 2017 - 17.1"},  // empty fields skipped
      {"Date=15-03-2017\r\n", title + " - Edizione Marzo 2017 - "},
      // Nothing to date the edition with: the title alone.
      {"Date=03-2017\r\nBuilt=17.1\r\n", title},
      {"Date=15-mar-2017\r\nBuilt=17.1\r\n", title},
      {"Date=\r\nBuilt=17.1\r\n", title},
      {"Built=17.1\r\n", title},
  };
  for (const Case& c : cases) {
    // The name is written in capitals here, but the drive ignores case, so both spellings reach
    // the same file.
    Write("D:\\INST.INI", "[GENERAL]\r\n" + c.general);
    EXPECT_EQ(EditionCaption("D:\\"), c.caption) << c.general;
  }
}

// Without Inst.ini there is only the bare title: no entries and no callbacks.
TEST_F(CatalogueTest, MissingCatalogueStillGivesATitle) {
  EXPECT_EQ(Load(), "Orvane - Installazione programmi");
  EXPECT_TRUE(state.ProductList.empty());
  EXPECT_TRUE(labels.empty());
}

TEST_F(CatalogueTest, SampleMediumShape) {
  // The example edition and one product per kind, with the names the product table knows.
  Write("D:\\Inst.ini", std::string(kGeneral) +
                            "[OBJECT]\r\nNumItem=3\r\nItem1=Velto Strade\r\nItem2=velto strade\r\nItem3=Velto Palmare\r\n"
                            "[Velto Strade]\r\ndir=STRADE\r\n[Velto Palmare]\r\ndir=PALMARE\r\nplatform=WM\r\n");
  ASSERT_TRUE(sim::MakeDirs("D:\\STRADE"));
  ASSERT_TRUE(sim::MakeDirs("D:\\PALMARE"));
  EXPECT_EQ(Load(), "Orvane - Installazione programmi - Edizione Marzo 2017 - 17.1");
  ASSERT_EQ(state.ProductList.size(), 3u);
  // The display name is the section name as written: a different case finds the same section
  // (sections ignore case) but has no product code.
  EXPECT_EQ(state.ProductList[1].name, "velto strade");
  EXPECT_EQ(state.ProductList[1].dir, "STRADE");
  EXPECT_EQ(ProductCodeOf(state.ProductList[0].name), "P");
  EXPECT_EQ(ProductCodeOf(state.ProductList[1].name), "");
  // Codes come from the product table by exact name, which is why the lower-case spelling has
  // none.
  EXPECT_EQ(ProductCodeOf(state.ProductList[2].name), "WXP");
}

TEST_F(CatalogueTest, SelectedEntry) {
  // SelectedEntry points into the list only for a valid index. kNoProduct, kAcadMenus and an index
  // past the two entries all give nullptr.
  state.ProductList.resize(2);
  state.ProductList[1].name = "Velto Reti";
  state.SelectedProduct = 1;
  ASSERT_NE(state.SelectedEntry(), nullptr);
  EXPECT_EQ(state.SelectedEntry()->name, "Velto Reti");
  for (int k : {InstallerState::kNoProduct, InstallerState::kAcadMenus, 2}) {
    state.SelectedProduct = k;
    EXPECT_EQ(state.SelectedEntry(), nullptr) << k;
  }
}

TEST_F(CatalogueTest, EditionKeys) {
  struct Case { std::string file; std::string edition, built, date; };
  // The edition text is Built, then " (Version)" and " del Date" when each is present, and "NON
  // TROVATO" when Built is empty or the section is missing. The release date comes from the Data
  // key, not Date, and is read even without Built.
  const std::vector<Case> cases = {
      {"[GENERAL]\r\nBuilt=145\r\nVersion=2.1\r\nDate=12-2017\r\nData=03/2017\r\n", "145 (2.1) del 12-2017", "145", "03/2017"},
      {"[GENERAL]\r\nBuilt=145\r\n", "145", "145", ""},
      {"[GENERAL]\r\nBuilt=145\r\nDate=12-2017\r\n", "145 del 12-2017", "145", ""},
      {"[GENERAL]\r\nBuilt=145\r\nVersion=2.1\r\n", "145 (2.1)", "145", ""},
      {"[GENERAL]\r\nBuilt=\r\nVersion=2.1\r\nDate=12-2017\r\nData=x\r\n", "NON TROVATO", "", "x"},
      {"[ALTRO]\r\nBuilt=145\r\n", "NON TROVATO", "", ""},
  };
  for (const Case& c : cases) {
    Write("D:\\INST.INI", c.file);
    // The three readers get differently cased paths for the same file.
    EXPECT_EQ(ReadMediumEdition("D:\\Inst.ini"), c.edition) << c.file;
    EXPECT_EQ(ReadBuilt("D:\\INST.INI"), c.built) << c.file;
    EXPECT_EQ(ReadReleaseDate("D:\\INST.INI"), c.date) << c.file;
  }
  // A missing file gives the same results as a file without a usable [GENERAL] section.
  EXPECT_EQ(ReadMediumEdition("D:\\manca.ini"), "NON TROVATO");
  EXPECT_EQ(ReadBuilt("D:\\manca.ini"), "");
  EXPECT_EQ(ReadReleaseDate("E:\\manca.ini"), "");
}

// The medium kept in the repository: every product it lists is found and known to the product table.
TEST_F(CatalogueTest, RepositoryMedium) {
  std::string here = __FILE__;
  // The medium folder is taken as the source path before "tests/unit/" plus "medium"; the test is
  // skipped when that folder holds no Inst.ini.
  const std::string medium = here.substr(0, here.rfind("tests/unit/")) + "medium";
  sim::MapDrive('D', medium, plat::DriveType::CdRom);
  if (!plat::FileExists("D:\\Inst.ini")) GTEST_SKIP() << "no sample medium at " << medium;
  EXPECT_EQ(Load(), "Orvane - Installazione programmi - Edizione Marzo 2017 - 17.1");
  ASSERT_FALSE(state.ProductList.empty());
  EXPECT_EQ(labels.size(), state.ProductList.size());
  // Every product on the repository medium must have a code in the product table.
  for (const ListaOggetti& e : state.ProductList) EXPECT_NE(ProductCodeOf(e.name), "") << e.name;
}

}  // namespace
