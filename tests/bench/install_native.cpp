// The installation engine on the simulated machine against `cp -r` of the same tree, run by hand:
//   build/native/install_bench [work folder] [runs]
// The medium (10,000 files of 4 KB and 50 of 8 MB in 20 directory entries) is generated once into
// the work folder (default build/bench-install); each run installs it in mode 1 into an empty
// folder, then copies it with `cp -r`. Medians of the runs, and the process's peak memory.
// Goals: engine / cp -r at most 1.10, peak RSS at most 16 MB.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sim/sim.h"
#include "tests/bench/install_medium.h"
#include "wizard/install_engine.h"

namespace fs = std::filesystem;

namespace {

using bench::QuietUi;

bool Generate(const fs::path& product) {
  const std::vector<bench::MediumFile> files = bench::MediumFiles();
  for (int k = 1; k <= bench::kEntries; ++k) fs::create_directories(product / ("D" + std::to_string(k)));
  for (const bench::MediumFile& f : files) {
    if (!bench::WriteBenchFile((product / ("D" + std::to_string(f.entry)) / f.name).string(), f.size)) return false;
  }
  std::FILE* lst = std::fopen((product / "Prod.lst").string().c_str(), "wb");
  if (!lst) return false;
  const std::string data = bench::InstallationData(files);
  std::fwrite(data.data(), 1, data.size(), lst);
  return std::fclose(lst) == 0;
}

double Seconds(const std::chrono::steady_clock::time_point& t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path work = fs::absolute(argc > 1 ? argv[1] : "build/bench-install");
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const fs::path medium = work / "medium", product = medium / "PROD", target = work / "target", copy = work / "cp";
  if (!fs::exists(medium / ".ready")) {
    std::printf("generating the medium in %s ...\n", medium.string().c_str());
    fs::remove_all(medium);
    if (!Generate(product)) {
      std::fprintf(stderr, "cannot write the medium\n");
      return 1;
    }
    std::FILE* ready = std::fopen((medium / ".ready").string().c_str(), "wb");
    if (ready) std::fclose(ready);
  }
  sim::MapDrive('D', medium.string(), plat::DriveType::CdRom);

  std::vector<double> engineTimes, cpTimes;
  for (int run = 0; run < runs; ++run) {
    fs::remove_all(target);
    fs::create_directories(target);
    sim::MapDrive('C', target.string(), plat::DriveType::Fixed);
    sim::MakeSpecialFolders();  // the desktop and the programs menu, for the shortcuts
    const InstallRequest request = bench::BenchRequest("D:\\", "C:\\Velto\\Prod");
    QuietUi ui;
    auto t0 = std::chrono::steady_clock::now();
    const InstallResult result = InstallEngine(request, ui).Run();
    engineTimes.push_back(Seconds(t0));
    if (result.outcome != InstallOutcome::Completed || result.filesCopied != bench::kSmallFiles + bench::kLargeFiles) {
      std::fprintf(stderr, "the installation did not complete (%d files copied)\n", result.filesCopied);
      return 1;
    }

    fs::remove_all(copy);
    const std::string command = "cp -r '" + product.string() + "' '" + copy.string() + "'";
    t0 = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) return 1;
    cpTimes.push_back(Seconds(t0));
    std::printf("run %d: engine %.3f s, cp -r %.3f s\n", run + 1, engineTimes.back(), cpTimes.back());
  }
  fs::remove_all(target);
  fs::remove_all(copy);

  struct rusage usage = {};
  getrusage(RUSAGE_SELF, &usage);
  std::vector<double> ratios;
  for (std::size_t i = 0; i < engineTimes.size(); ++i) ratios.push_back(engineTimes[i] / cpTimes[i]);
  std::printf("median of %d: engine %.3f s, cp -r %.3f s; ratio of the medians %.2f, median ratio of a run %.2f; "
              "peak RSS %.1f MB\n",
              runs, bench::Median(engineTimes), bench::Median(cpTimes), bench::Median(engineTimes) / bench::Median(cpTimes),
              bench::Median(ratios), usage.ru_maxrss / 1024.0);
  return 0;
}
