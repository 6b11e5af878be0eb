// The medium checker: a small sound medium, written here on the simulated machine, passes without a
// word; each rule is then broken once on a copy of it and must be reported in the right file, on
// the right line, with the right severity.
#include "tools/medium_check/check.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/sim/sim.h"

namespace {

using Severity = MediumProblem::Severity;

// Root of the simulated drive D that SetUp maps as a CD-ROM; every relative medium path in these
// tests is appended to it, so those paths use backslashes and carry no leading separator.
const char kRoot[] = "D:\\";

// Texts of the sound medium, with CR LF line ends like the files of a real CD (the palm product's
// data with LF only).
std::string Crlf(const std::vector<std::string>& lines) {
  // Every line, the last one too, gets its own CR LF, so {"a", "", "b"} becomes "a\r\n\r\nb\r\n"
  // with a blank middle line.
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// The cases below find and replace exact pieces of this text, such as "NumItem=2\r\nItem1=Velto
// Strade\r\nItem2=", so a change of wording or order here makes their Edit calls fail.
const std::string kCatalogue = Crlf({
    "; catalogo di prova",
    "[GENERAL]",
    "Date=15-03-2017",
    "Built=17.1",
    "Version=2017",
    "",
    "[OBJECT]",
    "NumItem=2",
    "Item1=Velto Strade",
    "Item2=Velto Palmare",
    "",
    "[Velto Strade]",
    "sub=Progettazione stradale",
    "platform=W32",
    "dir=STRADE",
    "lst=Strade.lst",
    "exe=VStrade.exe",
    "ini=Strade.ini",
    "",
    "[Velto Palmare]",
    "platform=WM",
    "dir=PALMARE",
    "lst=Palmare.lst",
    "exe=VPalm.exe",
    "ini=VeltoPalmare.ini",
});

// Trimble.drv (mode 10, optional) and Stampe\Libretto.mod (a folder for other products) are not
// on the medium, and rightly so.
const std::string kRoadData = Crlf({
    "[GENERAL]",
    "Built=4.10.2",
    "Dir#=4",
    "Dir1=Programma,,%1\\,Programma,,",
    "Dir2=Driver,Drv\\,%1\\Drv\\,Driver,,",
    "Dir3=Dati,Dati\\,%2\\,Dati di esempio,P,",
    "Dir4=Stampe,Stampe\\,%1\\Stampe\\,Modelli,DF,",
    "[Programma]",
    "Max#=3",
    "File1=VStrade.exe,VStrade.exe,0,,,",
    "File2=Strade.ini,Strade.ini,2,Sostituire le impostazioni?|0,,",
    "File3=Vecchio.dll,Vecchio.dll,-1,,,",
    "[Driver]",
    "Max#=2",
    "File1=Leica.drv,Leica.drv,3,,,",
    "File2=Trimble.drv,Trimble.drv,10,,,",
    "[Dati]",
    "Max#=1",
    "File1=Esempio.dat,Esempio.dat,12,Sostituire i dati di esempio?|1,,",
    "[Stampe]",
    "Max#=1",
    "File1=Libretto.mod,Libretto.mod,0,,,",
});

// A single directory with a single program file, which is enough for the second catalogue item to
// pass.
const std::string kPalmData =
    "[GENERAL]\nDir#=1\nDir1=Programma,,%1\\,Programma,,\n[Programma]\nMax#=1\nFile1=VPalm.exe,VPalm.exe,0,,,\n";

// Entries of a menu list have three fields, or four with a question, unlike the six fields of a
// product's installation data; [BLOCKS] lists no files with Max#=0.
const std::string kMenuList2010 = Crlf({
    "[GENERAL]",
    "CodACAD=ACAD2010",
    "Title=AutoCAD 2010",
    "OldMnu=acad.cuix",
    "NewMnu=velto1.mnu",
    "InstDir=%prg%\\AutoCAD 2010",
    "InstDirSup=%apd%\\Autodesk\\AutoCAD 2010\\Support",
    "[ACAD]",
    "Max#=1",
    "File1=VELTO.SET,VELTO.SET,1",
    "[SUPPORT]",
    "Max#=2",
    "File1=velto1.mnu,velto1.mnu,0",
    "File2=vlconfig.ini,vlconfig.ini,2,Sostituire le impostazioni?|0",
    "[VELTO]",
    "Max#=1",
    "File1=vlcodici.txt,vlcodici.txt,10",
    "[BLOCKS]",
    "Max#=0",
});

// AutoCAD LT 95 asks for no support folder.
const std::string kMenuListLt95 = Crlf({
    "[GENERAL]",
    "Title=AutoCAD LT 95",
    "OldMnu=aclt.mnu",
    "NewMnu=velto1.mnu",
    "InstDir=%prg%\\AutoCAD LT 95",
    "[SUPPORT]",
    "Max#=1",
    "File1=velto1.mnu,velto1.mnu,0",
});

// Body colour of the window backgrounds; also used as the plain colour of the broken product
// pictures.
const ui::Rgb kNavy{0, 0, 128};
// The exact colour that backgrounds may carry only as the transparent key; the almost-magenta
// cases put colours near it, not equal to it.
const ui::Rgb kKey = ui::kTransparentKey;

// A window background: navy with magenta corners.
ui::Bitmap Background(int width, int height) {
  // Four 8 × 8 squares of the key colour: for 800 × 600 they start at (0,0), (792,0), (0,592) and
  // (792,592), 64 pixels each and 256 in all.
  ui::Bitmap b(width, height, kNavy);
  for (int x : {0, width - 8}) {
    for (int y : {0, height - 8}) b.FillRect(x, y, 8, 8, kKey);
  }
  return b;
}

std::string Bmp(const ui::Bitmap& b) {
  // Turned into a string so an image can sit in the same file map as the text files and go through
  // the same write calls.
  const std::vector<std::uint8_t> bytes = ui::EncodeBmpFile(b);
  return std::string(bytes.begin(), bytes.end());
}

// Order matters: the constructor pairs entry i with sizes[i], so sf_sm_y.bmp is the 500 × 400 one
// that BackgroundOfTheWrongSize expects.
const char* const kBackgroundFiles[] = {"sf_pres.bmp", "sf_inst.bmp", "sf_sm_b.bmp", "sf_sm_y.bmp"};

// The window backgrounds (5 MB together) are written once into a folder of their own and linked
// into each medium: a case that changes one replaces the link, never the shared file.
class SharedBackgrounds {
 public:
  // The process id in the folder name keeps test processes running at the same time from writing
  // into one another's shared folder.
  SharedBackgrounds() : folder_(std::filesystem::temp_directory_path() / ("velto-medium-check-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    // Same order as kBackgroundFiles: 800 × 600, 985 × 738, 615 × 492 and 500 × 400.
    const std::pair<int, int> sizes[] = {{800, 600}, {985, 738}, {615, 492}, {500, 400}};
    for (int i = 0; i < 4; ++i) {
      std::ofstream out(folder_ / kBackgroundFiles[i], std::ios::binary);
      out << Bmp(Background(sizes[i].first, sizes[i].second));
    }
  }
  // The error_code form of remove_all does not throw, so a folder that cannot be removed does not
  // end the run while static objects are being destroyed.
  ~SharedBackgrounds() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // Puts the backgrounds into ImgCD\Sfondo of a medium's host folder.
  void LinkInto(const std::string& mediumHost) const {
    // Works on the host folder directly through std::filesystem, not through the simulated drive,
    // so it must run before anything reads ImgCD\Sfondo through D:.
    const std::filesystem::path target = std::filesystem::path(mediumHost) / "ImgCD" / "Sfondo";
    std::filesystem::create_directories(target);
    for (const char* name : kBackgroundFiles) {
      std::error_code ec;
      // A hard link costs no copy of the large files; where linking fails with an error, for
      // instance across file systems, the file is copied instead, and a failing copy throws.
      std::filesystem::create_hard_link(folder_ / name, target / name, ec);
      if (ec) std::filesystem::copy_file(folder_ / name, target / name);
    }
  }

 private:
  std::filesystem::path folder_;
};

// The function-local static builds the four files once, on the first SetUp of the process, and
// removes them when the process ends.
const SharedBackgrounds& Backgrounds() {
  static const SharedBackgrounds backgrounds;
  return backgrounds;
}

// The other files of the sound medium.
const std::map<std::string, std::string>& SoundMedium() {
  // The lambda runs once; every later call returns the same map.
  static const std::map<std::string, std::string> files = [] {
    // One 150 × 200 picture serves both products; PictureOfTheWrongSize expects exactly these
    // sizes.
    const std::string picture = Bmp(ui::Bitmap(150, 200, ui::Rgb{200, 220, 240}));
    return std::map<std::string, std::string>{
        {"Inst.ini", kCatalogue},
        {"STRADE\\Strade.lst", kRoadData},
        {"STRADE\\VStrade.exe", "MZ"},
        {"STRADE\\Strade.ini", "[Generale]\r\n"},
        {"STRADE\\toolsB_P.ini", "[Barra]\r\n"},
        {"STRADE\\P.txt", "Progettazione stradale.\r\n"},
        {"STRADE\\P.bmp", picture},
        {"STRADE\\Drv\\Leica.drv", "driver"},
        {"STRADE\\Dati\\Esempio.dat", "dati"},
        {"PALMARE\\Palmare.lst", kPalmData},
        {"PALMARE\\VPalm.exe", "MZ"},
        {"PALMARE\\VeltoPalmare.ini", "[CEAppManager]\r\n"},
        {"PALMARE\\toolsB_WXP.ini", "[Barra]\r\n"},
        {"PALMARE\\WXP.txt", "Il rilievo sul palmare.\r\n"},
        {"PALMARE\\WXP.bmp", picture},
        {"M_ACAD\\MA012ACAD_2010\\Velto2010.lst", kMenuList2010},
        {"M_ACAD\\MA012ACAD_2010\\VELTO.SET", "set"},
        {"M_ACAD\\MA012ACAD_2010\\velto1.mnu", "***MENUGROUP=VELTO"},
        {"M_ACAD\\MA012ACAD_2010\\vlconfig.ini", "[Menu]"},
        {"M_ACAD\\ML-02ACAD_LT95\\VeltoLT95.lst", kMenuListLt95},
        {"M_ACAD\\ML-02ACAD_LT95\\velto1.mnu", "***MENUGROUP=VELTO"},
    };
  }();
  return files;
}

// The backgrounds go in first; then each file is written through the simulated drive, in the
// sorted key order of the map. ASSERT_TRUE returns from this function only, so on a failed write
// SetUp still goes on and the failure is recorded.
void WriteSoundMedium(const std::string& host) {
  Backgrounds().LinkInto(host);
  for (const auto& f : SoundMedium()) ASSERT_TRUE(sim::WriteFileBytes(kRoot + f.first, f.second)) << f.first;
}

// EXPECT rather than ASSERT, so a failed read returns an empty string; the caller then fails on
// its own find, with the file named twice in the output.
std::string Read(const std::string& file) {
  std::string bytes;
  EXPECT_TRUE(sim::ReadFileBytes(kRoot + file, bytes)) << file;
  return bytes;
}

// Changes of the sound medium.
void Edit(const std::string& file, const std::string& from, const std::string& to) {
  // Only the first occurrence is replaced, which is why several cases include the section header
  // in `from`, for example "[Driver]\r\nMax#=2", to reach the Max# of [Driver] rather than that of
  // [Programma].
  std::string text = Read(file);
  const std::size_t at = text.find(from);
  // A missing `from` is a fatal failure, which BrokenMediumTest catches through HasFailure before
  // checking anything.
  ASSERT_NE(at, std::string::npos) << file << " has no " << from;
  text.replace(at, from.size(), to);
  ASSERT_TRUE(sim::WriteFileBytes(kRoot + file, text));
}
// Removing a linked background deletes only the medium's link, never the shared file.
void Remove(const std::string& file) { ASSERT_TRUE(plat::DeleteOneFile(kRoot + file)) << file; }
// Used both to add files and to replace linked backgrounds and pictures.
void Put(const std::string& file, const std::string& bytes) {
  if (plat::FileExists(kRoot + file)) Remove(file);  // a new file, not a write through a shared link
  ASSERT_TRUE(sim::WriteFileBytes(kRoot + file, bytes));
}
// Used to give the menu set folders names the checker must reject.
void Rename(const std::string& from, const std::string& to) { ASSERT_TRUE(plat::MoveOrRename(kRoot + from, kRoot + to)); }

// The line of the first occurrence of `text` in the file as it is now; 0 for an empty text.
int LineOf(const std::string& file, const std::string& text) {
  if (text.empty()) return 0;
  const std::string bytes = Read(file);
  const std::size_t at = bytes.find(text);
  EXPECT_NE(at, std::string::npos) << file << " has no " << text;
  // A text the file lacks has already failed through EXPECT_NE; -1 then matches no reported line,
  // so the case fails a second time with the list of problems.
  if (at == std::string::npos) return -1;
  int line = 1;
  for (std::size_t i = 0; i < at; ++i) line += bytes[i] == '\n';
  return line;
}

std::string Describe(const std::vector<MediumProblem>& problems) {
  std::string text;
  // An empty prefix keeps paths relative to the medium, with backslashes as separators.
  for (const MediumProblem& p : problems) text += "  " + FormatProblem(p, "", '\\') + "\n";
  return text.empty() ? "  (none)\n" : text;
}

class MediumCheckTest : public ::testing::Test {
 protected:
  // Reset comes first so that no drive or failure handler of an earlier test is left; the handler
  // turns each failure message of the simulated machine into a test failure instead of letting it
  // pass in silence.
  void SetUp() override {
    sim::Reset();
    sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    // MapTempDrive gives the host folder behind the new D: drive, which LinkInto needs for its
    // direct host writes.
    WriteSoundMedium(sim::MapTempDrive('D', plat::DriveType::CdRom));
  }
  // Resetting drops the drive mapping, so each test, and each broken case, starts from a freshly
  // written medium.
  void TearDown() override { sim::Reset(); }
};

TEST_F(MediumCheckTest, TheSoundMediumPassesWithoutAWord) {
  // Every rule of the checker has to hold on the sound medium, or every BrokenMediumTest case
  // would fail too.
  const std::vector<MediumProblem> problems = CheckMedium(kRoot);
  EXPECT_TRUE(problems.empty()) << Describe(problems);
  EXPECT_EQ(ProblemSummary(problems), "nessun problema");
}

TEST_F(MediumCheckTest, ProgramsAddedAtAssemblyAreExcusedOnlyWhenAsked) {
  // Both files are named in [Programma] of Strade.lst and are required by the catalogue's exe= and
  // ini=.
  Remove("STRADE\\VStrade.exe");
  Remove("STRADE\\Strade.ini");
  const std::vector<MediumProblem> strict = CheckMedium(kRoot);
  ASSERT_EQ(strict.size(), 2u) << Describe(strict);
  EXPECT_NE(strict[0].message.find("STRADE\\VStrade.exe"), std::string::npos);
  EXPECT_EQ(strict[0].line, LineOf("STRADE\\Strade.lst", "File1=VStrade.exe"));

  MediumCheckOptions options;
  // Set by --senza-exe on the command line, as ReportLinesCommandLineAndSummary checks.
  options.programsAddedAtAssembly = true;
  const std::vector<MediumProblem> assembled = CheckMedium(kRoot, options);
  // The program is excused; any other file the data names is not.
  ASSERT_EQ(assembled.size(), 1u) << Describe(assembled);
  EXPECT_NE(assembled[0].message.find("STRADE\\Strade.ini"), std::string::npos);
  // The excused program does not turn the remaining missing file into a warning.
  EXPECT_TRUE(HasErrors(assembled));
}

// Backslashes of the medium path are turned into the separator given: "cd" with '/' becomes
// "cd/STRADE/Strade.lst", while a prefix already ending in the separator, "D:\\" or "cd/", is not
// given a second one.
TEST_F(MediumCheckTest, ReportLinesCommandLineAndSummary) {
  const MediumProblem error{"STRADE\\Strade.lst", 12, Severity::Error, "manca qualcosa"};
  const MediumProblem warning{"Inst.ini", 0, Severity::Warning, "forse"};
  EXPECT_EQ(FormatProblem(error, "cd", '/'), "cd/STRADE/Strade.lst:12: errore: manca qualcosa");
  EXPECT_EQ(FormatProblem(error, "D:\\", '\\'), "D:\\STRADE\\Strade.lst:12: errore: manca qualcosa");
  EXPECT_EQ(FormatProblem(warning, "cd/", '/'), "cd/Inst.ini:0: avviso: forse");
  // Severity words are "errore" and "avviso"; counts take the plural only above one, so two errors
  // and one warning read "2 errori, 1 avviso".
  EXPECT_EQ(ProblemSummary({error, error, warning}), "2 errori, 1 avviso");
  EXPECT_FALSE(HasErrors({warning}));

  // The flag may come before the folder; no folder, an unknown flag or two folders each leave a
  // non-empty error, and --help needs no folder.
  MediumCheckCommand c = ParseMediumCheckCommand({"--senza-exe", "medium"});
  EXPECT_EQ(c.folder, "medium");
  EXPECT_TRUE(c.options.programsAddedAtAssembly);
  EXPECT_TRUE(c.error.empty());
  EXPECT_FALSE(ParseMediumCheckCommand({"medium"}).options.programsAddedAtAssembly);
  EXPECT_FALSE(ParseMediumCheckCommand({}).error.empty());
  EXPECT_FALSE(ParseMediumCheckCommand({"--boh", "medium"}).error.empty());
  EXPECT_FALSE(ParseMediumCheckCommand({"a", "b"}).error.empty());
  EXPECT_TRUE(ParseMediumCheckCommand({"--help"}).help);
}

// ---- One broken rule per case ----------------------------------------------------------------------

struct Expected {
  std::string file;       // where the problem must be reported
  std::string lineText;   // text on the line it must name (in the changed file); empty: line 0
  // An error case must also make HasErrors true; a warning case must leave it false for the whole
  // medium.
  Severity severity;
  std::string fragment;   // part of the message
};

struct BrokenMedium {
  // Becomes the test's name through the generator at the end, so it must be a valid gtest name and
  // unique in kBrokenMedia.
  const char* name;
  // Runs on a freshly written sound medium after SetUp; any fatal failure inside it only returns
  // from the lambda.
  std::function<void()> change;
  Expected expected;
};

// Without it gtest would print the raw bytes of the struct when a case fails.
void PrintTo(const BrokenMedium& broken, std::ostream* os) { *os << broken.name; }

const char kCat[] = "Inst.ini";
const char kRoad[] = "STRADE\\Strade.lst";
const char kMenu[] = "M_ACAD\\MA012ACAD_2010\\Velto2010.lst";
const Severity E = Severity::Error;
const Severity W = Severity::Warning;

// Each entry breaks one rule; the expected line is looked up in the file after the change, so
// inserted or removed lines shift it correctly.
const BrokenMedium kBrokenMedia[] = {
    // The catalogue.
    {"CatalogueMissing", [] { Remove(kCat); }, {kCat, "", E, "manca il catalogo dei prodotti"}},
    {"CatalogueWithoutGeneral", [] { Edit(kCat, "[GENERAL]", "[GENERALE]"); }, {kCat, "", E, "manca la sezione [GENERAL]"}},
    {"DateNotADate", [] { Edit(kCat, "Date=15-03-2017", "Date=marzo 2017"); }, {kCat, "Date=", E, "non è una data giorno-mese-anno"}},
    {"DateMonth13", [] { Edit(kCat, "Date=15-03-2017", "Date=15-13-2017"); }, {kCat, "Date=", E, "il mese 13 di Date non esiste"}},
    {"BuiltMissing", [] { Edit(kCat, "Built=17.1\r\n", ""); }, {kCat, "[GENERAL]", E, "manca Built"}},
    {"CatalogueWithoutObject", [] { Edit(kCat, "[OBJECT]", "[OGGETTI]"); }, {kCat, "", E, "manca la sezione [OBJECT]"}},
    {"NumItemMissing", [] { Edit(kCat, "NumItem=2\r\n", ""); }, {kCat, "[OBJECT]", E, "manca NumItem"}},
    {"NumItemNotANumber", [] { Edit(kCat, "NumItem=2", "NumItem=due"); }, {kCat, "NumItem=", E, "NumItem=\"due\" non è un numero"}},
    {"NumItemBeyondTheItems", [] { Edit(kCat, "NumItem=2", "NumItem=3"); }, {kCat, "NumItem=", E, "NumItem=3, ma l'ultima voce è Item2"}},
    {"ItemNumberMissing",
     [] { Edit(kCat, "NumItem=2\r\nItem1=Velto Strade\r\nItem2=", "NumItem=3\r\nItem1=Velto Strade\r\nItem3="); },
     {kCat, "NumItem=", E, "manca Item2"}},
    {"ItemNumbersMissingInARun",
     [] { Edit(kCat, "NumItem=2\r\nItem1=Velto Strade\r\nItem2=", "NumItem=4\r\nItem1=Velto Strade\r\nItem4="); },
     {kCat, "NumItem=", E, "mancano Item2-Item3: quei numeri non elencano nessun prodotto"}},
    {"ItemEmpty", [] { Edit(kCat, "Item2=Velto Palmare", "Item2=\r\nItem3=Velto Palmare"); Edit(kCat, "NumItem=2", "NumItem=3"); },
     {kCat, "Item2=", E, "Item2 è vuoto"}},
    {"ItemBeyondNumItem", [] { Edit(kCat, "NumItem=2", "NumItem=1"); }, {kCat, "Item2=", E, "Item2 è oltre NumItem=1"}},
    {"ItemTwice",
     [] { Edit(kCat, "NumItem=2\r\nItem1=Velto Strade\r\n", "NumItem=3\r\nItem1=Velto Strade\r\nItem3=Velto Strade\r\n"); },
     {kCat, "Item3=", W, "è già elencato da Item1"}},
    {"ProductSectionMissing", [] { Edit(kCat, "[Velto Palmare]", "[Velto Palmari]"); },
     {kCat, "Item2=", E, "la sezione [Velto Palmare] non esiste"}},
    {"ProductWithoutDir", [] { Edit(kCat, "dir=PALMARE\r\n", ""); }, {kCat, "[Velto Palmare]", E, "manca dir"}},
    {"ProductFolderMissing", [] { Edit(kCat, "dir=PALMARE", "dir=PALMAR"); }, {kCat, "dir=PALMAR", E, "la cartella PALMAR non c'è sul CD"}},
    {"ProductNameNotInTheTable",
     [] {
       // Changing only the item would trip ProductSectionMissing instead; renaming the section too
       // leaves the lookup working, so only the product name table rule fires, on the section
       // header.
       Edit(kCat, "Item1=Velto Strade", "Item1=Velto strade");
       Edit(kCat, "[Velto Strade]", "[Velto strade]");
     },
     {kCat, "[Velto strade]", E, "non è il nome di un prodotto Velto"}},
    {"DescriptionMissing", [] { Remove("STRADE\\P.txt"); }, {kCat, "[Velto Strade]", E, "manca la descrizione STRADE\\P.txt"}},
    {"PictureMissing", [] { Remove("STRADE\\P.bmp"); }, {kCat, "[Velto Strade]", E, "manca l'immagine STRADE\\P.bmp"}},
    {"PictureOfTheWrongSize", [] { Put("STRADE\\P.bmp", Bmp(ui::Bitmap(200, 150, kNavy))); },
     {"STRADE\\P.bmp", "", E, "l'immagine è 200 × 150 invece di 150 × 200"}},
    {"PictureUnreadable", [] { Put("STRADE\\P.bmp", "BM non proprio"); }, {"STRADE\\P.bmp", "", E, "non è un'immagine .bmp leggibile"}},
    {"PictureAlmostMagenta",
     [] {
       // A navy picture of the right size, so the colour rule is the only one broken.
       ui::Bitmap b(150, 200, kNavy);
       // A single pixel near magenta at x 3, y 4; the message must give the count 1 and that first
       // position and colour.
       b.SetPixel(3, 4, ui::Rgb{250, 6, 255});
       // Put removes the existing file first, so the shared picture bytes of the map are never
       // touched.
       Put("STRADE\\P.bmp", Bmp(b));
     },
     {"STRADE\\P.bmp", "", E, "1 pixel quasi magenta (il primo in 3, 4: 250, 6, 255)"}},
    {"ProductWithoutLst", [] { Edit(kCat, "lst=Strade.lst\r\n", ""); }, {kCat, "[Velto Strade]", E, "manca lst"}},
    {"LstFileMissing", [] { Remove(kRoad); }, {kCat, "lst=Strade.lst", E, "manca sul CD il file dei dati di installazione STRADE\\Strade.lst"}},
    {"ProductWithoutIni", [] { Edit(kCat, "ini=Strade.ini\r\n", ""); }, {kCat, "[Velto Strade]", E, "manca ini"}},
    {"PalmSetupDescriptionMissing", [] { Remove("PALMARE\\VeltoPalmare.ini"); },
     {kCat, "ini=VeltoPalmare.ini", E, "manca sul CD PALMARE\\VeltoPalmare.ini"}},

    // The installation data: counts.
    {"DataWithoutGeneral", [] { Edit(kRoad, "[GENERAL]", "[GENERALE]"); }, {kRoad, "", E, "manca la sezione [GENERAL]"}},
    {"DirCountMissing", [] { Edit(kRoad, "Dir#=4\r\n", ""); }, {kRoad, "[GENERAL]", E, "manca Dir#"}},
    {"DirCountNotANumber", [] { Edit(kRoad, "Dir#=4", "Dir#=quattro"); }, {kRoad, "Dir#=", E, "Dir#=\"quattro\" non è un numero"}},
    {"DirCountZero", [] { Edit(kRoad, "Dir#=4", "Dir#=0"); }, {kRoad, "Dir#=", E, "Dir#=0: non viene installato nessun file"}},
    {"DirCountOfBillions", [] { Edit(kRoad, "Dir#=4", "Dir#=2000000000"); },
     {kRoad, "Dir#=", E, "Dir#=2000000000, ma l'ultima voce è Dir4"}},
    {"DirBeyondDirCount", [] { Edit(kRoad, "Dir#=4", "Dir#=3"); }, {kRoad, "Dir4=", E, "Dir4 è oltre Dir#=3"}},
    {"MaxCountMissing", [] { Edit(kRoad, "[Driver]\r\nMax#=2\r\n", "[Driver]\r\n"); }, {kRoad, "[Driver]", E, "manca Max#"}},
    {"MaxCountNotANumber", [] { Edit(kRoad, "[Driver]\r\nMax#=2", "[Driver]\r\nMax#=due"); },
     {kRoad, "Max#=due", E, "Max#=\"due\" non è un numero"}},
    {"MaxCountOfBillions", [] { Edit(kRoad, "[Driver]\r\nMax#=2", "[Driver]\r\nMax#=2000000000"); },
     {kRoad, "Max#=2000000000", E, "Max#=2000000000, ma l'ultima voce è File2"}},
    {"FileBeyondMaxCount", [] { Edit(kRoad, "[Driver]\r\nMax#=2", "[Driver]\r\nMax#=1"); },
     {kRoad, "File2=Trimble", E, "File2 è oltre Max#=1 della sezione [Driver]"}},
    {"FileNumberMissing", [] { Edit(kRoad, "File2=Strade.ini", ";File2=Strade.ini"); },
     {kRoad, "Max#=3", W, "manca File2 della sezione [Programma]"}},

    // Directory entries.
    {"DirWithFiveFields", [] { Edit(kRoad, "Dir2=Driver,Drv\\,%1\\Drv\\,Driver,,", "Dir2=Driver,Drv\\,%1\\Drv\\,Driver,"); },
     {kRoad, "Dir2=", E, "Dir2 ha 5 campi invece di 6"}},
    {"DirWithAnswerMark", [] { Edit(kRoad, "Driver,,", "Driver §,,"); }, {kRoad, "Dir2=", E, "Dir2 contiene \"§\""}},
    {"DirSectionMissing", [] { Edit(kRoad, "[Driver]", "[Drivers]"); }, {kRoad, "Dir2=", E, "la sezione [Driver] di Dir2 non esiste"}},
    {"DirWithoutSection", [] { Edit(kRoad, "Dir2=Driver,", "Dir2=,"); }, {kRoad, "Dir2=", E, "Dir2 non nomina la sezione"}},
    {"SourceFolderWithoutBackslash", [] { Edit(kRoad, "Driver,Drv\\,", "Driver,Drv,"); },
     {kRoad, "Dir2=", E, "la cartella d'origine \"Drv\" di Dir2 non finisce con \\"}},
    {"TargetWithoutPlaceholder", [] { Edit(kRoad, "%1\\Drv\\", "C:\\Velto\\Drv\\"); },
     {kRoad, "Dir2=", E, "non comincia con %1 (cartella del programma) o %2"}},
    {"TargetWithUnknownPlaceholder", [] { Edit(kRoad, "%1\\Drv\\", "%1\\%3\\"); },
     {kRoad, "Dir2=", E, "contiene il segnaposto sconosciuto \"%3\""}},
    {"TargetWithPlaceholderTwice", [] { Edit(kRoad, "%1\\Drv\\", "%1\\Drv\\%1\\"); },
     {kRoad, "Dir2=", E, "contiene %1 2 volte: solo il primo viene sostituito"}},
    {"TargetWithoutBackslash", [] { Edit(kRoad, "%1\\Drv\\,", "%1\\Drv,"); }, {kRoad, "Dir2=", E, "\"%1\\Drv\" di Dir2 non finisce con \\"}},
    {"TargetMissing", [] { Edit(kRoad, "%1\\Drv\\,", ","); }, {kRoad, "Dir2=", E, "Dir2 non ha la cartella di destinazione"}},
    {"FilterWithUnknownCode", [] { Edit(kRoad, "Modelli,DF,", "Modelli,DZ,"); },
     {kRoad, "Dir4=", W, "il filtro dei prodotti \"DZ\" di Dir4 contiene \"Z\""}},

    // File entries.
    {"FileWithFiveFields", [] { Edit(kRoad, "File1=Leica.drv,Leica.drv,3,,,", "File1=Leica.drv,Leica.drv,3,,"); },
     {kRoad, "File1=Leica", E, "File1 ha 5 campi invece di 6"}},
    {"QuestionWithAComma", [] { Edit(kRoad, "Sostituire le impostazioni?|0", "Sostituire, se serve, le impostazioni?|0"); },
     {kRoad, "File2=Strade.ini", E, "la domanda di File2 contiene una virgola"}},
    {"ModeNotANumber", [] { Edit(kRoad, "Leica.drv,3,", "Leica.drv,tre,"); },
     {kRoad, "File1=Leica", E, "il codice di copia \"tre\" di File1 non è un numero"}},
    {"ModeUnknown", [] { Edit(kRoad, "Leica.drv,3,", "Leica.drv,5,"); }, {kRoad, "File1=Leica", E, "il codice di copia 5 di File1 non esiste"}},
    {"FileWithoutSource", [] { Edit(kRoad, "File1=Leica.drv,", "File1=,"); }, {kRoad, "File1=,Leica", E, "File1 non ha il nome del file d'origine"}},
    {"FileWithoutTarget", [] { Edit(kRoad, "Leica.drv,Leica.drv,", "Leica.drv,,"); },
     {kRoad, "File1=Leica", E, "File1 non ha il nome del file di destinazione"}},
    {"FileWithAnswerMark", [] { Edit(kRoad, "Sostituire le impostazioni?|0", "Sostituire § le impostazioni?|0"); },
     {kRoad, "File2=Strade.ini", E, "File2 contiene \"§\""}},
    {"QuestionMissing", [] { Edit(kRoad, "2,Sostituire le impostazioni?|0,,", "2,,,"); },
     {kRoad, "File2=Strade.ini", E, "File2 (codice 2) non ha la domanda"}},
    {"QuestionWithoutBar", [] { Edit(kRoad, "impostazioni?|0", "impostazioni?"); },
     {kRoad, "File2=Strade.ini", E, "la domanda di File2 non ha \"|\""}},
    {"QuestionWithoutText", [] { Edit(kRoad, "Sostituire le impostazioni?|0", "|0"); },
     {kRoad, "File2=Strade.ini", E, "la domanda di File2 non ha testo prima di \"|\""}},
    {"QuestionWithTwoBars", [] { Edit(kRoad, "impostazioni?|0", "impostazioni?|0|1"); },
     {kRoad, "File2=Strade.ini", E, "contiene più di un \"|\""}},
    {"QuestionDefaultNeitherZeroNorOne", [] { Edit(kRoad, "impostazioni?|0", "impostazioni?|sì"); },
     {kRoad, "File2=Strade.ini", W, "la risposta proposta \"sì\" della domanda di File2 non è 0 né 1"}},
    {"PlaceholderInAFileName", [] { Edit(kRoad, "Leica.drv,Leica.drv,", "Leica.drv,%1Leica.drv,"); },
     {kRoad, "File1=Leica", E, "contiene %1: nei nomi dei file i segnaposti non vengono sostituiti"}},

    // What the product's installation looks for on the medium.
    {"SourceMissing", [] { Remove("STRADE\\Drv\\Leica.drv"); },
     {kRoad, "File1=Leica", E, "manca sul CD il file d'origine STRADE\\Drv\\Leica.drv"}},
    {"SourcePathTooLongForTheSystem",
     [] {
       const std::string deep(250, 'c');
       // The source folder of Dir2 now points into the deep folder.
       Edit(kRoad, "Dir2=Driver,Drv\\,", "Dir2=Driver,Drv\\" + deep + "\\,");
       // The source file is really there, so only the length rule can be broken, not
       // SourceMissing.
       Put("STRADE\\Drv\\" + deep + "\\Leica.drv", "driver");
     },
     {kRoad, "File1=Leica", E, "supera i 259 caratteri che Windows ammette"}},
    {"SourceMissingOfAFileForOtherProducts",  // the installation still looks for it, and says so
     [] {
       // Without the source the entry alone is wrong, whatever its last field says.
       Remove("STRADE\\Drv\\Leica.drv");
       // Puts "DF" into the last, previously empty field of the Leica entry; the missing file must
       // still be reported on that entry's line.
       Edit(kRoad, "Leica.drv,3,,,", "Leica.drv,3,,,DF");
     },
     {kRoad, "File1=Leica", E, "manca sul CD il file d'origine STRADE\\Drv\\Leica.drv"}},
    {"SourceMissingInAFolderOnlyForThisProduct", [] { Remove("STRADE\\Dati\\Esempio.dat"); Edit(kRoad, ",12,", ",2,"); },
     {kRoad, "File1=Esempio", E, "manca sul CD il file d'origine STRADE\\Dati\\Esempio.dat"}},
    {"TargetWrittenTwice", [] { Edit(kRoad, "File2=Trimble.drv,Trimble.drv", "File2=Trimble.drv,LEICA.drv"); },
     {kRoad, "File2=Trimble", E, "la destinazione %1\\Drv\\LEICA.drv di File2 [Driver] è già quella di File1 [Driver] alla riga 15"}},
    {"TargetWrittenTwiceFromTwoFolders", [] { Edit(kRoad, "Dir3=Dati,Dati\\,%2\\,", "Dir3=Dati,Dati\\,%1\\Drv\\,"); Edit(kRoad, "File1=Esempio.dat,Esempio.dat", "File1=Esempio.dat,Leica.drv"); },
     {kRoad, "File1=Esempio", E, "è già quella di File1 [Driver]"}},
    {"ToolbarTemplateMissing", [] { Remove("STRADE\\toolsB_P.ini"); },
     {kRoad, "Dir1=", E, "manca sul CD il modello della barra degli strumenti STRADE\\toolsB_P.ini"}},
    {"FirstDirMissing", [] { Edit(kRoad, "Dir1=Programma", "Dir5=Programma"); }, {kRoad, "Dir#=", E, "manca Dir1"}},

    // AutoCAD menu sets.
    {"FileAmongTheMenuSets", [] { Put("M_ACAD\\Leggimi.txt", "x"); }, {"M_ACAD\\Leggimi.txt", "", E, "è un file"}},
    {"SetNameWithoutCode", [] { Rename("M_ACAD\\MA012ACAD_2010", "M_ACAD\\MAX12ACAD_2010"); },
     {"M_ACAD\\MAX12ACAD_2010", "", E, "il nome non ha nei caratteri 3-5 il codice"}},
    {"SetOfAnUnknownRelease", [] { Rename("M_ACAD\\MA012ACAD_2010", "M_ACAD\\MA099ACAD_2099"); },
     {"M_ACAD\\MA099ACAD_2099", "", E, "il codice 99 non è una versione di AutoCAD conosciuta"}},
    {"LtSetNamedAsFullAutocad", [] { Rename("M_ACAD\\ML-02ACAD_LT95", "M_ACAD\\ML-02ACAD-LT95"); },
     {"M_ACAD\\ML-02ACAD-LT95", "", W, "è un menù per AutoCAD LT, ma il nome non ha \"ACAD_L\""}},
    {"SetWithoutMenuList", [] { Remove(kMenu); }, {"M_ACAD\\MA012ACAD_2010", "", E, "manca il file *.lst"}},
    {"SetWithTwoMenuLists", [] { Put("M_ACAD\\MA012ACAD_2010\\Altro.lst", kMenuList2010); },
     {"M_ACAD\\MA012ACAD_2010", "", W, "ci sono più file *.lst: si usa Altro.lst"}},
    {"MenuListWithoutGeneral", [] { Edit(kMenu, "[GENERAL]", "[GENERALE]"); }, {kMenu, "", E, "manca la sezione [GENERAL]"}},
    {"MenuListWithoutTitle", [] { Edit(kMenu, "Title=AutoCAD 2010\r\n", ""); }, {kMenu, "[GENERAL]", E, "manca Title"}},
    {"MenuListWithoutSupportFolder", [] { Edit(kMenu, "InstDirSup=", "; InstDirSup="); }, {kMenu, "[GENERAL]", E, "manca InstDirSup"}},
    {"MenuListWithUnknownPlaceholder", [] { Edit(kMenu, "InstDir=%prg%", "InstDir=%programmi%"); },
     {kMenu, "InstDir=", E, "InstDir contiene il segnaposto sconosciuto %programmi%"}},
    {"MenuFileBeyondMaxCount", [] { Edit(kMenu, "[SUPPORT]\r\nMax#=2", "[SUPPORT]\r\nMax#=1"); },
     {kMenu, "File2=vlconfig", E, "File2 è oltre Max#=1 della sezione [SUPPORT]"}},
    {"MenuModeNotANumber", [] { Edit(kMenu, "velto1.mnu,velto1.mnu,0", "velto1.mnu,velto1.mnu,zero"); },
     {kMenu, "File1=velto1", E, "il codice di copia \"zero\" di File1 [SUPPORT] non è un numero"}},
    {"MenuModeUnknown", [] { Edit(kMenu, "velto1.mnu,velto1.mnu,0", "velto1.mnu,velto1.mnu,7"); },
     {kMenu, "File1=velto1", E, "il codice di copia 7 di File1 [SUPPORT] non esiste"}},
    {"MenuEntryWithFiveFields", [] { Edit(kMenu, "velto1.mnu,velto1.mnu,0", "velto1.mnu,velto1.mnu,0,,x"); },
     {kMenu, "File1=velto1", E, "File1 [SUPPORT] ha 5 campi invece di 3 o 4"}},
    {"MenuQuestionWithAComma", [] { Edit(kMenu, "Sostituire le impostazioni?|0", "Sostituire, se serve, le impostazioni?|0"); },
     {kMenu, "File2=vlconfig", E, "la domanda di File2 [SUPPORT] contiene una virgola"}},
    {"MenuQuestionWithoutBar", [] { Edit(kMenu, "impostazioni?|0", "impostazioni?"); },
     {kMenu, "File2=vlconfig", E, "la domanda di File2 [SUPPORT] non ha \"|\""}},
    {"MenuSourceMissing", [] { Remove("M_ACAD\\MA012ACAD_2010\\velto1.mnu"); },
     {kMenu, "File1=velto1", E, "manca nella cartella del menù il file d'origine velto1.mnu"}},
    {"NoMenuSets",
     [] {
       // ASSERT inside the lambda returns from it on failure, and the test body then stops through
       // HasFailure; the paths are written with the drive because DeleteTree is called directly.
       ASSERT_TRUE(plat::DeleteTree("D:\\M_ACAD\\MA012ACAD_2010"));
       ASSERT_TRUE(plat::DeleteTree("D:\\M_ACAD\\ML-02ACAD_LT95"));
     },
     {"M_ACAD", "", W, "M_ACAD non contiene nessun menù"}},

    // Window backgrounds.
    {"BackgroundMissing", [] { Remove("ImgCD\\Sfondo\\sf_pres.bmp"); },
     {"ImgCD\\Sfondo\\sf_pres.bmp", "", E, "manca lo sfondo della finestra principale, che non si apre"}},
    {"BackgroundTruncated", [] { Put("ImgCD\\Sfondo\\sf_inst.bmp", Read("ImgCD\\Sfondo\\sf_inst.bmp").substr(0, 5000)); },
     {"ImgCD\\Sfondo\\sf_inst.bmp", "", E, "non è un'immagine .bmp leggibile"}},
    {"BackgroundOfTheWrongSize", [] { Put("ImgCD\\Sfondo\\sf_sm_y.bmp", Bmp(Background(400, 300))); },
     {"ImgCD\\Sfondo\\sf_sm_y.bmp", "", E, "lo sfondo è 400 × 300 invece di 500 × 400"}},
    {"BackgroundAlmostMagenta",
     [] {
       // A correct 615 × 492 background, so only the colour of one corner differs.
       ui::Bitmap b = Background(615, 492);
       // The top-left key square becomes 254, 0, 255: 8 × 8 gives the 64 pixels in the message,
       // the first at 0, 0; the three other corners keep the exact key.
       b.FillRect(0, 0, 8, 8, ui::Rgb{254, 0, 255});
       Put("ImgCD\\Sfondo\\sf_sm_b.bmp", Bmp(b));
     },
     {"ImgCD\\Sfondo\\sf_sm_b.bmp", "", E, "64 pixel quasi magenta (il primo in 0, 0: 254, 0, 255)"}},
    {"BackgroundAllMagenta", [] { Put("ImgCD\\Sfondo\\sf_pres.bmp", Bmp(ui::Bitmap(800, 600, kKey))); },
     {"ImgCD\\Sfondo\\sf_pres.bmp", "", E, "lo sfondo è tutto magenta"}},
};

// Inherits SetUp and TearDown, so every case gets its own fresh medium on a reset machine.
class BrokenMediumTest : public MediumCheckTest, public ::testing::WithParamInterface<BrokenMedium> {};

TEST_P(BrokenMediumTest, IsReportedWhereTheMistakeIs) {
  const BrokenMedium& broken = GetParam();
  broken.change();
  // A failed Edit, Remove or Put means the medium may still be sound; checking it would then give
  // a misleading result.
  ASSERT_FALSE(HasFailure()) << "the case could not break the medium";
  const Expected& want = broken.expected;
  // Looked up after the change and before the check, in the file as the case left it.
  const int line = LineOf(want.file, want.lineText);
  const std::vector<MediumProblem> problems = CheckMedium(kRoot);
  bool found = false;
  // Other problems may appear too; one problem matching file, line, severity and message fragment
  // at once is enough.
  for (const MediumProblem& p : problems) {
    found = found || (p.file == want.file && p.line == line && p.severity == want.severity &&
                      p.message.find(want.fragment) != std::string::npos);
  }
  EXPECT_TRUE(found) << "expected " << want.file << ":" << line << ": "
                     << (want.severity == E ? "errore" : "avviso") << ": ..." << want.fragment << "...\ngot:\n"
                     << Describe(problems);
  // A rule that only warns leaves the medium passing.
  EXPECT_EQ(HasErrors(problems), want.severity == E) << Describe(problems);
}

// The generator names each instance after its case, such as
// OnePerRule/BrokenMediumTest.IsReportedWhereTheMistakeIs/DateMonth13.
INSTANTIATE_TEST_SUITE_P(OnePerRule, BrokenMediumTest, ::testing::ValuesIn(kBrokenMedia),
                         [](const ::testing::TestParamInfo<BrokenMedium>& param) { return std::string(param.param.name); });

}  // namespace
