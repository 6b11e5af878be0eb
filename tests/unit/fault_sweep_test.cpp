// Every file-system and registry operation of an installation, failed in turn.
//
// For each procedure (the product installation in modes 1, 2 and 3 over an earlier installation
// with the user's data, and the AutoCAD menu installation over an AutoCAD that already has the
// family's menus), one run without faults counts the operations of each kind, N in all; then N more
// runs each fail exactly one of them: the k-th operation of its kind, with the reason the system
// would give for it (disk full for copies and writes, in use for moves and deletes, access denied
// for folders, attributes, settings, registry and shortcuts). After each run:
//
// - lost: a file that was on the disk before and that the run without faults keeps (where it was,
//   as a ".OLD" backup, in a folder the user is told about, or in the recycle bin) must be kept by
//   the failed run too: with its contents, under its own name, as its backup, in a folder the user
//   is told about (the result's previousDataFolder, or a message saying the data is "nella
//   cartella ..."), or in the recycle bin when the run without faults puts it there as well;
// - unreported: a run in which an operation failed must not end as a plain success: its outcome
//   is "completata con errori" or "interrotta", and a message told the user;
// - dead end: the run ends in one of the end states (completed, completed with errors, stopped),
//   on which the installation windows enable their end button, and says so last.
//
// The table of the figures is printed at the end:
//   build/native/unit_tests --gtest_filter='FaultSweep*'
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "acad/menu_install.h"
#include "common/text_utils.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/sim/sim.h"
#include "wizard/install_data.h"
#include "wizard/install_engine.h"

namespace {

namespace fs = std::filesystem;
using plat::faults::Op;

// The operations swept, with the reason each fails with.
struct SweptOp {
  Op op;
  const char* name;
  plat::Error reason;
};
const SweptOp kSweptOps[] = {
    {Op::Copy, "copy", plat::Error::DiskFull},
    {Op::Move, "move/rename", plat::Error::InUse},
    {Op::CreateFolder, "create folder", plat::Error::AccessDenied},
    {Op::Delete, "delete", plat::Error::InUse},
    {Op::DeleteTree, "delete tree", plat::Error::InUse},
    {Op::SetAttributes, "set attributes", plat::Error::AccessDenied},
    {Op::ReadLines, "read", plat::Error::Other},
    {Op::Write, "write", plat::Error::DiskFull},
    {Op::ProfileWrite, "profile write", plat::Error::AccessDenied},
    {Op::RegistryWrite, "registry write", plat::Error::AccessDenied},
    {Op::Recycle, "recycle", plat::Error::InUse},
    {Op::ShellLink, "shell link", plat::Error::AccessDenied},
};

// What a run told the user and how it ended, whichever procedure it was.
struct RunRecord {
  InstallOutcome outcome = InstallOutcome::Completed;
  std::vector<InstallPhase> phases;
  std::vector<std::string> messages;  // warnings, and the stop message
  std::string previousDataFolder;
};

bool IsEnd(InstallPhase p) {
  return p == InstallPhase::Completed || p == InstallPhase::CompletedWithErrors || p == InstallPhase::Stopped;
}
InstallPhase PhaseOf(InstallOutcome o) {
  switch (o) {
    case InstallOutcome::Completed: return InstallPhase::Completed;
    case InstallOutcome::CompletedWithErrors: return InstallPhase::CompletedWithErrors;
    case InstallOutcome::Stopped: return InstallPhase::Stopped;
  }
  return InstallPhase::Preparing;
}

// The product installation window as a user who accepts what the prompts propose.
class ProductUi : public InstallUi {
 public:
  explicit ProductUi(RunRecord& r) : record(r) {}
  void Hourglass(bool) override {}
  void Phase(InstallPhase phase, const std::string&) override { record.phases.push_back(phase); }
  void Progress(const InstallProgress&) override {}
  void Warning(const std::string&, const std::string& text) override { record.messages.push_back(text); }
  void AskQuestions(std::vector<std::string>& records) override {
    for (std::string& r : records) AnswerQuestionRecord(r, FieldAt(FieldAt(r, kQuestionField, ","), 2, "|") == "1");
  }
  bool AskFontCompatibility() override { return true; }
  void Pump() override {}
  RunRecord& record;
};

class MenuUi : public AcadMenuUi {
 public:
  explicit MenuUi(RunRecord& r) : record(r) {}
  void Hourglass(bool) override {}
  void Phase(InstallPhase phase, const std::string&) override { record.phases.push_back(phase); }
  void Progress(const InstallProgress&) override {}
  void Warning(const std::string&, const std::string& text) override { record.messages.push_back(text); }
  void AskQuestions(std::vector<std::string>& records) override { AnswerWithDefaults(records, kAcadQuestionField); }
  void Pump() override {}
  RunRecord& record;
};

// ---- Host folders -------------------------------------------------------------------------------------

// Host folders that live as long as the test program: removed at its end.
struct KeptFolders {
  std::vector<std::string> folders;
  ~KeptFolders() {
    std::error_code ec;
    for (const std::string& f : folders) fs::remove_all(f, ec);
  }
};
KeptFolders g_kept;

// In memory where the host has a memory file system: the sweep copies a drive for every run.
std::string NewHostFolder(const std::string& what) {
  std::error_code ec;
  const fs::path base = ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path(ec);
  std::string pattern = (base / ("velto-sweep-" + what + "-XXXXXX")).string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const char* made = ::mkdtemp(buffer.data());
  return made ? std::string(made) : std::string();
}

std::string ReadHost(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every file under a host folder, by its Windows path under `winRoot` ("C:\"), with its contents.
std::map<std::string, std::string> FilesUnder(const std::string& host, const std::string& winRoot) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  if (!fs::exists(host, ec)) return files;
  if (fs::is_regular_file(host, ec)) {
    files[winRoot] = ReadHost(host);
    return files;
  }
  for (auto it = fs::recursive_directory_iterator(host, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string rel = fs::relative(it->path(), host, ec).string();
    for (char& c : rel)
      if (c == '/') c = '\\';
    files[winRoot + rel] = ReadHost(it->path());
  }
  return files;
}

// ---- Where a file's contents ended ------------------------------------------------------------------

std::string Folded(const std::string& s) { return UpperText(s); }

// The folders a message names as the place of the user's data: "... nella cartella X." / "X\n".
std::vector<std::string> FoldersNamedIn(const RunRecord& r) {
  std::vector<std::string> folders;
  if (!r.previousDataFolder.empty()) folders.push_back(r.previousDataFolder);
  for (const std::string& m : r.messages) {
    for (std::size_t at = m.find("nella cartella "); at != std::string::npos; at = m.find("nella cartella ", at + 1)) {
      std::size_t start = at + 15, end = start;
      while (end < m.size() && m[end] != '\n' && m[end] != '\r' && !(m[end] == '.' && (end + 1 == m.size() || m[end + 1] == '\n' || m[end + 1] == ' ')))
        ++end;
      folders.push_back(m.substr(start, end - start));
    }
  }
  return folders;
}

// How a file that was there before is found after a run.
enum class Kept {
  Gone,
  InPlace,
  Updated,  // in place, an INI file whose keys the installation rewrote: every other line is there
  Backup,
  ToldFolder,
  Recycled,
};

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The settings writer changes the values of keys and adds keys; comments, sections and the other
// lines stay, blank lines go.
bool OnlyKeysRewritten(const std::string& before, const std::string& now) {
  const std::vector<std::string> nowLines = LinesOf(now);
  std::set<std::string> present(nowLines.begin(), nowLines.end()), keys;
  for (const std::string& l : nowLines)
    if (l.find('=') != std::string::npos) keys.insert(Folded(TrimText(l.substr(0, l.find('=')))));
  for (const std::string& l : LinesOf(before)) {
    if (TrimText(l).empty() || present.count(l)) continue;
    const std::size_t eq = l.find('=');
    if (eq == std::string::npos || l[0] == ';' || !keys.count(Folded(TrimText(l.substr(0, eq))))) return false;
  }
  return true;
}

struct After {
  std::map<std::string, std::string> disk;  // every file on C:, by path
  std::multimap<std::string, std::string> byContents;  // contents -> path
  std::set<std::string> recycledContents;
  std::vector<std::string> toldFolders;
};

After Look(const std::string& hostC, const RunRecord& r) {
  After a;
  a.disk = FilesUnder(hostC, "C:\\");
  for (const auto& f : a.disk) a.byContents.emplace(f.second, f.first);
  for (const sim::RecycleCall& call : sim::Recycled()) {
    if (!call.succeeded) continue;
    for (const auto& f : FilesUnder(call.hostCopy, call.path)) a.recycledContents.insert(f.second);
  }
  a.toldFolders = FoldersNamedIn(r);
  return a;
}

bool IsBackupName(const std::string& path, const std::string& of) {
  const std::string p = Folded(path), o = Folded(of);
  if (p.size() <= o.size() || p.compare(0, o.size(), o) != 0) return false;
  std::string rest = p.substr(o.size());
  while (rest.size() >= 4 && rest.compare(0, 4, ".OLD") == 0) rest.erase(0, 4);
  return rest.empty();
}

Kept Where(const std::string& path, const std::string& contents, const After& a) {
  const auto own = a.disk.find(path);
  if (own != a.disk.end() && own->second == contents) return Kept::InPlace;
  if (own != a.disk.end() && OnlyKeysRewritten(contents, own->second)) return Kept::Updated;
  const auto range = a.byContents.equal_range(contents);
  for (auto it = range.first; it != range.second; ++it)
    if (IsBackupName(it->second, path)) return Kept::Backup;
  for (auto it = range.first; it != range.second; ++it) {
    for (const std::string& folder : a.toldFolders) {
      const std::string f = Folded(StripTrailingBackslash(folder)) + "\\";
      if (!folder.empty() && Folded(it->second).compare(0, f.size(), f) == 0) return Kept::ToldFolder;
    }
  }
  if (a.recycledContents.count(contents)) return Kept::Recycled;
  return Kept::Gone;
}

// ---- Procedures ---------------------------------------------------------------------------------------

struct Procedure {
  std::string name;
  std::string templateC;  // host folder: drive C: as it is before the run
  std::function<void()> seedMachine;  // registry and the like, after the drives are mapped
  std::function<RunRecord()> run;
};

struct Row {
  std::string procedure;
  int n = 0, runs = 0, lost = 0, unreported = 0, deadEnds = 0;
  std::map<std::string, int> perOp;
};

std::string g_medium;  // host copy of the product and the menu sets, with the program stand-in

// A copy of the sample medium's product folder and menu sets (the repository's files are never
// written through a mapped drive), with the program the build puts on the assembled medium.
const std::string& MediumCopy() {
  if (!g_medium.empty()) return g_medium;
  std::string here = __FILE__;
  const std::string medium = here.substr(0, here.rfind("tests/unit/")) + "medium";
  g_medium = NewHostFolder("medium");
  g_kept.folders.push_back(g_medium);
  fs::copy(medium + "/STRADE", g_medium + "/STRADE", fs::copy_options::recursive);
  fs::copy(medium + "/M_ACAD", g_medium + "/M_ACAD", fs::copy_options::recursive);
  std::ofstream(g_medium + "/STRADE/VStrade.exe", std::ios::binary) << "programma Velto Strade 4.10\r\n";
  return g_medium;
}

void MapMachine(const std::string& hostC) {
  sim::Reset();
  sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  sim::MapDrive('C', hostC, plat::DriveType::Fixed);
  sim::MapDrive('D', MediumCopy(), plat::DriveType::CdRom);
}

// Every file on C: gets a last line of its own, so that each one's contents are unique and none
// equals what the medium installs: where they end up can then be told by the contents alone.
void MakeContentsUnique(const std::string& hostC) {
  for (const auto& f : FilesUnder(hostC, "C:\\")) {
    std::string bytes;
    ASSERT_TRUE(sim::ReadFileBytes(f.first, bytes));
    ASSERT_TRUE(sim::WriteFileBytes(f.first, bytes + "\r\n; di prima: " + f.first + "\r\n"));
  }
}

// ---- The product ----------------------------------------------------------------------------------------

const char kProgram[] = "C:\\Velto\\Strade";
const char kData[] = "C:\\Velto\\Strade\\Dati";

InstallRequest ProductRequest(int mode) {
  InstallRequest r;
  r.mediumRoot = "D:\\";
  r.product.name = "Velto Strade";
  r.product.dir = "STRADE";
  r.product.lst = "Strade.lst";
  r.product.exe = "VStrade.exe";
  r.product.ini = "Strade.ini";
  r.product.ts2d = true;
  r.product.tps = true;
  r.productCode = "P";
  r.installMode = mode;
  r.programFolder = kProgram;
  r.dataFolder = kData;
  return r;
}

RunRecord RunProduct(int mode) {
  RunRecord record;
  ProductUi ui(record);
  InstallEngine engine(ProductRequest(mode), ui);
  const InstallResult result = engine.Run();
  record.outcome = result.outcome;
  record.previousDataFolder = result.previousDataFolder;
  if (!result.stopMessage.empty()) record.messages.push_back(result.stopMessage);
  return record;
}

// An earlier installation of the product, used for a while: the user's work in the data folder and
// one file of his own in the program folder, an old library the new version deletes, backups of
// earlier updates, the data kept by an earlier new installation and by an earlier reinstallation.
std::string ProductTemplate() {
  static std::string folder;
  if (!folder.empty()) return folder;
  folder = NewHostFolder("product");
  g_kept.folders.push_back(folder);
  MapMachine(folder);
  sim::MakeSpecialFolders();
  EXPECT_EQ(RunProduct(1).outcome, InstallOutcome::Completed);
  for (const auto& f : std::map<std::string, std::string>{
           {"C:\\Velto\\Strade\\Dati\\Rilievo 2016\\rilievo.dat", "punti del rilievo"},
           {"C:\\Velto\\Strade\\Dati\\Disegni\\tracciato.dwg", "tracciato"},
           {"C:\\Velto\\Strade\\Dati\\clienti.txt", "elenco clienti"},
           {"C:\\Velto\\Strade\\Stampe\\modello utente.mod", "modello di stampa dell'utente"},
           {"C:\\Velto\\Strade\\VStradeW95.dll", "libreria per Windows 95"},
           {"C:\\Velto\\Strade\\Drv\\Leica.drv.OLD", "driver di due versioni fa"},
           {"C:\\Velto\\Strade\\Stampe\\Libretto.mod.OLD", "libretto di due versioni fa"},
           {"C:\\Velto\\Strade\\Stampe\\Libretto.mod.OLD.OLD", "libretto di tre versioni fa"},
           {"C:\\Velto\\Strade\\Dati_old1\\vecchio.dat", "dati di una nuova installazione precedente"},
           {"C:\\Velto\\Strade\\Dati_old\\lavoro.dat", "dati di una reinstallazione precedente"},
       })
    EXPECT_TRUE(sim::WriteFileBytes(f.first, f.second));
  // The user changed settings of the program and wrote his section texts.
  const std::string settings = "C:\\Velto\\Strade\\Strade.ini";
  EXPECT_TRUE(plat::ProfileWriteString(settings, "Varie", "Scala", "1:500"));
  EXPECT_TRUE(plat::ProfileWriteString(settings, "TESTI-SEZIONI2D", "T1", "Sezione tipo in rilevato"));
  EXPECT_TRUE(plat::ProfileWriteString(settings, "TESTI-PLANIMETRIA-SEZIONI", "P1", "Planimetria di progetto"));
  MakeContentsUnique(folder);
  sim::Reset();
  return folder;
}

Procedure ProductProcedure(int mode, const std::string& name) {
  Procedure p;
  p.name = name;
  p.templateC = ProductTemplate();
  p.seedMachine = [] {};
  p.run = [mode] { return RunProduct(mode); };
  return p;
}

// ---- AutoCAD menus --------------------------------------------------------------------------------------

struct MenuSet {
  const char* folder;
  int code;
  const char* title;
  const char* oldMnu;
  const char* instDir;
  const char* instDirSup;
};
const MenuSet kAcad2010{"MA012ACAD_2010", 12, "AutoCAD 2010", "acad.cuix", "C:\\Program Files\\AutoCAD 2010\\",
                        "C:\\Users\\Utente\\AppData\\Roaming\\Autodesk\\AutoCAD 2010\\R18.0\\ita\\Support\\"};
const MenuSet kAcadLt95{"ML-02ACAD_LT95", -2, "AutoCAD LT 95", "aclt.mnu", "C:\\Programmi\\AutoCAD LT 95\\",
                        "C:\\Programmi\\AutoCAD LT 95\\Support\\"};
const char kProfile2010[] = "Software\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:410\\Profiles\\<<Senza nome>>";

RunRecord RunMenus(const MenuSet& set) {
  AcadMenuRequest r;
  r.mediumRoot = "D:\\";
  r.menuFolder = set.folder;
  r.code = set.code;
  r.job.Title = set.title;
  r.job.OldMnu = set.oldMnu;
  r.job.NewMnu = "velto1.mnu";
  r.job.InstDir = set.instDir;
  r.job.InstDirSup = set.instDirSup;
  r.job.VeltoDir = "C:\\Velto\\";
  r.job.BlocksDir = "C:\\Velto\\Blocchi\\";
  RunRecord record;
  MenuUi ui(record);
  AcadMenuInstaller installer(r, ui);
  const AcadMenuResult result = installer.Run();
  record.outcome = result.outcome;
  if (!result.stopMessage.empty()) record.messages.push_back(result.stopMessage);
  return record;
}

void SeedAutoCad2010() {
  using plat::RegRoot;
  sim::RegSetString(RegRoot::CurrentUser, "Software\\Autodesk\\AutoCAD\\R18.0", "CurVer", "ACAD-8001:410");
  sim::RegSetString(RegRoot::CurrentUser, "Software\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:410\\Profiles", "",
                    "<<Senza nome>>");
  sim::RegSetString(RegRoot::CurrentUser, std::string(kProfile2010) + "\\General", "Support",
                    "C:\\Users\\Utente\\AppData\\Roaming\\Autodesk\\AutoCAD 2010\\R18.0\\ita\\Support");
  sim::RegCreateKey(RegRoot::CurrentUser, std::string(kProfile2010) + "\\General Configuration");
}

// AutoCAD with its own menus and the user's customisation, the family's menus installed once
// before, then changed by the user, with backups of earlier runs.
std::string MenuTemplate(const MenuSet& set, const std::function<void()>& seed) {
  static std::map<std::string, std::string> folders;
  std::string& folder = folders[set.folder];
  if (!folder.empty()) return folder;
  folder = NewHostFolder("menus");
  g_kept.folders.push_back(folder);
  MapMachine(folder);
  seed();
  const std::string sup = StripTrailingBackslash(set.instDirSup), inst = StripTrailingBackslash(set.instDir);
  std::map<std::string, std::string> files;
  if (set.code >= 0) {
    files = {{sup + "\\Acad.mnu", "***MENUGROUP=ACAD\r\n***POP1\r\nID_APP_EXIT [E&sci]^C^C_quit\r\n"},
             {sup + "\\Acad.mnr", "menu compilato"}, {sup + "\\Acad.mns", "menu sorgente"},
             {sup + "\\Acad.mnc", "menu compilato c"}, {sup + "\\Acad.dcl", "dialoghi"},
             {sup + "\\Custom.cui", "personalizzazioni dell'utente"}, {sup + "\\acadlt.dcl", "dialoghi lt"},
             {inst + "\\Support\\acad.pgp", "comandi abbreviati"}};
  } else {
    files = {{inst + "\\aclt.exe", "AutoCAD LT"}, {inst + "\\aclt.mnu", "***MENUGROUP=ACLT\r\n"},
             {inst + "\\aclt.dc1", "dialoghi originali"}, {sup + "\\aclt.mnu", "menu LT dell'utente"},
             {sup + "\\Custom.cui", "personalizzazioni LT"},
             {inst + "\\aclt.ini", "[General]\r\nSupport=C:\\Programmi\\AutoCAD LT 95\\Support\r\n[Partial Menus]\r\n"}};
  }
  for (const auto& f : files) EXPECT_TRUE(sim::WriteFileBytes(f.first, f.second));
  EXPECT_EQ(RunMenus(set).outcome, InstallOutcome::Completed);
  // Used since: the user's settings, blocks and one block of his own; backups of earlier runs.
  for (const auto& f : std::map<std::string, std::string>{
           {"C:\\Velto\\vlconfig.ini", "[Velto]\r\nScala=500\r\n"},
           {"C:\\Velto\\Blocchi\\albero.dxf", "albero dell'utente"},
           {"C:\\Velto\\Blocchi\\vertice.dxf", "vertice dell'utente"},
           {"C:\\Velto\\Blocchi\\pozzetto.dxf", "blocco dell'utente"},
           {"C:\\Velto\\Blocchi\\picchetto.dxf.OLD", "picchetto di una volta"},
       })
    EXPECT_TRUE(sim::WriteFileBytes(f.first, f.second));
  MakeContentsUnique(folder);
  sim::Reset();
  return folder;
}

Procedure MenuProcedure(const MenuSet& set, const std::string& name, std::function<void()> seed) {
  Procedure p;
  p.name = name;
  p.templateC = MenuTemplate(set, seed);
  p.seedMachine = seed;
  p.run = [set] { return RunMenus(set); };
  return p;
}

// ---- The sweep ----------------------------------------------------------------------------------------

class FaultSweep : public ::testing::Test {
 protected:
  static std::vector<Row>& Rows() {
    static std::vector<Row> rows;
    return rows;
  }

  static void TearDownTestSuite() {
    sim::Reset();
    if (Rows().empty()) return;
    std::printf("\n| procedure | N | runs | lost | unreported | dead ends |\n|---|---|---|---|---|---|\n");
    for (const Row& r : Rows())
      std::printf("| %s | %d | %d | %d | %d | %d |\n", r.procedure.c_str(), r.n, r.runs, r.lost, r.unreported, r.deadEnds);
    std::printf("\nOperations per procedure:\n");
    for (const Row& r : Rows()) {
      std::printf("  %s:", r.procedure.c_str());
      for (const auto& op : r.perOp) std::printf(" %s %d,", op.first.c_str(), op.second);
      std::printf("\n");
    }
    std::fflush(stdout);
  }

  // A fresh machine with drive C: as the procedure's template has it; the host folder of C:.
  static std::string Fresh(const Procedure& p) {
    const std::string hostC = NewHostFolder("run");
    fs::copy(p.templateC, hostC, fs::copy_options::recursive);
    MapMachine(hostC);
    p.seedMachine();
    plat::faults::Clear();
    return hostC;
  }

  void Sweep(const Procedure& p) {
    Row row;
    row.procedure = p.name;

    // The run without faults: what it does with every file, and how many operations it makes.
    std::string hostC = Fresh(p);
    const std::map<std::string, std::string> before = FilesUnder(hostC, "C:\\");
    ASSERT_FALSE(before.empty());
    const RunRecord clean = p.run();
    std::map<Op, int> counts;
    for (const SweptOp& s : kSweptOps) {
      counts[s.op] = plat::faults::CallCount(s.op);
      row.n += counts[s.op];
      if (counts[s.op]) row.perOp[s.name] = counts[s.op];
    }
    ASSERT_EQ(clean.outcome, InstallOutcome::Completed) << p.name << ": the run without faults";
    ASSERT_TRUE(clean.messages.empty()) << p.name << ": " << clean.messages.front();
    const After cleanAfter = Look(hostC, clean);
    std::map<std::string, Kept> keptByClean;
    for (const auto& f : before) keptByClean[f.first] = Where(f.first, f.second, cleanAfter);
    sim::Reset();
    fs::remove_all(hostC);

    std::vector<std::string> problems;
    for (const SweptOp& s : kSweptOps) {
      for (int k = 1; k <= counts[s.op]; ++k) {
        const std::string what = p.name + ", " + s.name + " " + std::to_string(k) + " failing (" + plat::ErrorName(s.reason) + ")";
        hostC = Fresh(p);
        plat::faults::Fail(s.op, k, s.reason);
        const RunRecord r = p.run();
        ++row.runs;

        // Dead end: the run must end in an end state, and say so last.
        int ends = 0;
        for (InstallPhase ph : r.phases) ends += IsEnd(ph) ? 1 : 0;
        if (r.phases.empty() || !IsEnd(r.phases.back()) || ends != 1 || r.phases.back() != PhaseOf(r.outcome)) {
          ++row.deadEnds;
          problems.push_back(what + ": no end state");
        }
        // Unreported: the failed operation must show.
        if (r.outcome == InstallOutcome::Completed || r.messages.empty()) {
          ++row.unreported;
          problems.push_back(what + ": ends as a success" + (r.messages.empty() ? ", nothing told" : ""));
        }
        // Lost: everything the run without faults keeps is kept.
        const After after = Look(hostC, r);
        int lost = 0;
        for (const auto& f : before) {
          const Kept cleanKept = keptByClean[f.first];
          if (cleanKept == Kept::Gone) continue;
          const Kept now = Where(f.first, f.second, after);
          if (now == Kept::Gone || (now == Kept::Recycled && cleanKept != Kept::Recycled)) {
            ++lost;
            problems.push_back(what + ": " + f.first + (now == Kept::Gone ? " lost" : " sent to the recycle bin"));
          }
        }
        row.lost += lost;
        sim::Reset();
        fs::remove_all(hostC);
      }
    }
    Rows().push_back(row);
    EXPECT_GT(row.n, 0);
    EXPECT_EQ(row.runs, row.n);
    EXPECT_EQ(row.lost, 0);
    EXPECT_EQ(row.unreported, 0);
    EXPECT_EQ(row.deadEnds, 0);
    for (std::size_t i = 0; i < problems.size() && i < 30; ++i) ADD_FAILURE() << problems[i];
  }
};

TEST_F(FaultSweep, ProductNewInstallation) { Sweep(ProductProcedure(1, "product, mode 1 (new installation)")); }
TEST_F(FaultSweep, ProductUpdate) { Sweep(ProductProcedure(2, "product, mode 2 (update)")); }
TEST_F(FaultSweep, ProductReinstallation) { Sweep(ProductProcedure(3, "product, mode 3 (complete reinstallation)")); }
TEST_F(FaultSweep, AcadMenus2010) { Sweep(MenuProcedure(kAcad2010, "AutoCAD 2010 menus (registry profile)", SeedAutoCad2010)); }
TEST_F(FaultSweep, AcadMenusLt95) { Sweep(MenuProcedure(kAcadLt95, "AutoCAD LT 95 menus (aclt.ini)", [] {})); }

}  // namespace
