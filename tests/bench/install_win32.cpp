// The installation engine on the real system against a bare loop of CopyFileA calls over the same
// list, run by hand under Wine:
//   bash scripts/wine-run.sh --root build/cross/wine build/cross/install_win32_bench.exe [folder] [runs]
// The medium (10,000 files of 4 KB and 50 of 8 MB in 20 directory entries) is generated once into
// the folder (a Windows path; default: the temporary folder); each run installs it in mode 1 into an
// empty folder, then copies the same files with CopyFileA into another one. Medians of the runs.
// Goal: engine / CopyFileA loop at most 1.10.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/bench/install_medium.h"
#include "tests/win32/system_probes.h"
#include "wizard/install_engine.h"

namespace {

using bench::QuietUi;

using win32_probes::RemoveTree;

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

double Seconds(const std::chrono::steady_clock::time_point& t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  std::string work;
  if (argc > 1) {
    work = argv[1];
  } else {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    work = std::string(temp) + "velto_install_bench";
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const std::string medium = work + "\\medium", product = medium + "\\PROD";
  const std::vector<bench::MediumFile> files = bench::MediumFiles();
  if (!Exists(medium + "\\ready")) {
    std::printf("generating the medium in %s ...\n", medium.c_str());
    CreateDirectoryA(work.c_str(), nullptr);
    CreateDirectoryA(medium.c_str(), nullptr);
    CreateDirectoryA(product.c_str(), nullptr);
    for (int k = 1; k <= bench::kEntries; ++k) CreateDirectoryA((product + "\\D" + std::to_string(k)).c_str(), nullptr);
    for (const bench::MediumFile& f : files) {
      if (!bench::WriteBenchFile(product + "\\D" + std::to_string(f.entry) + "\\" + f.name, f.size)) {
        std::fprintf(stderr, "cannot write the medium\n");
        return 1;
      }
    }
    const std::string data = bench::InstallationData(files);
    std::FILE* lst = std::fopen((product + "\\Prod.lst").c_str(), "wb");
    if (!lst) return 1;
    std::fwrite(data.data(), 1, data.size(), lst);
    std::fclose(lst);
    std::FILE* ready = std::fopen((medium + "\\ready").c_str(), "wb");
    if (ready) std::fclose(ready);
  }

  std::vector<double> engineTimes, loopTimes;
  for (int run = 0; run < runs; ++run) {
    const std::string target = work + "\\target", loop = work + "\\loop";
    RemoveTree(target);
    RemoveTree(loop);
    const InstallRequest request = bench::BenchRequest(medium + "\\", target + "\\Prod");
    QuietUi ui;
    auto t0 = std::chrono::steady_clock::now();
    const InstallResult result = InstallEngine(request, ui).Run();
    engineTimes.push_back(Seconds(t0));
    if (result.outcome != InstallOutcome::Completed || result.filesCopied != bench::kSmallFiles + bench::kLargeFiles) {
      std::fprintf(stderr, "the installation did not complete (%d files copied)\n", result.filesCopied);
      return 1;
    }

    t0 = std::chrono::steady_clock::now();
    CreateDirectoryA(loop.c_str(), nullptr);
    for (int k = 1; k <= bench::kEntries; ++k) CreateDirectoryA((loop + "\\D" + std::to_string(k)).c_str(), nullptr);
    for (const bench::MediumFile& f : files) {
      const std::string folder = "\\D" + std::to_string(f.entry) + "\\" + f.name;
      if (!CopyFileA((product + folder).c_str(), (loop + folder).c_str(), FALSE)) return 1;
    }
    loopTimes.push_back(Seconds(t0));
    std::printf("run %d: engine %.3f s, CopyFileA loop %.3f s\n", run + 1, engineTimes.back(), loopTimes.back());
    std::fflush(stdout);
  }
  RemoveTree(work + "\\target");
  RemoveTree(work + "\\loop");
  std::vector<double> ratios;
  for (std::size_t i = 0; i < engineTimes.size(); ++i) ratios.push_back(engineTimes[i] / loopTimes[i]);
  std::printf("median of %d: engine %.3f s, CopyFileA loop %.3f s; ratio of the medians %.2f, median ratio of a run %.2f\n",
              runs, bench::Median(engineTimes), bench::Median(loopTimes),
              bench::Median(engineTimes) / bench::Median(loopTimes), bench::Median(ratios));
  return 0;
}
