// The benchmark's medium: 10,000 files of 4 KB and 50 files of 8 MB in 20 directory entries, with
// its installation data. Written with the host's (or the system's) plain file calls, at bench time,
// into a folder of the build tree.
#pragma once
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "wizard/install_engine.h"

namespace bench {

// The benchmark's product, installed new (mode 1) from the medium at `mediumRoot` into
// `programFolder`, its data in "Dati" inside it.
inline InstallRequest BenchRequest(const std::string& mediumRoot, const std::string& programFolder) {
  InstallRequest request;
  request.mediumRoot = mediumRoot;
  request.product.name = "Velto Strade";
  request.product.dir = "PROD";
  request.product.lst = "Prod.lst";
  request.product.exe = "Prod.exe";
  request.product.ini = "Prod.ini";
  request.productCode = "P";
  request.installMode = 1;
  request.programFolder = programFolder;
  request.dataFolder = programFolder + "\\Dati";
  return request;
}

// The installation window's side of the engine, doing nothing: warnings go to the error output.
class QuietUi : public InstallUi {
 public:
  void Hourglass(bool) override {}
  void Phase(InstallPhase, const std::string&) override {}
  void Progress(const InstallProgress&) override {}
  void Warning(const std::string& caption, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
  void AskQuestions(std::vector<std::string>&) override {}
  bool AskFontCompatibility() override { return false; }
  void Pump() override {}
};


constexpr int kEntries = 20;
constexpr int kSmallFiles = 10000;
constexpr int kLargeFiles = 50;
constexpr std::size_t kSmallSize = 4 * 1024;
constexpr std::size_t kLargeSize = 8 * 1024 * 1024;

struct MediumFile {
  int entry;         // 1..kEntries
  std::string name;  // file name inside the entry's folder "D<entry>"
  std::size_t size;
};

// Small files spread evenly over the entries, the large ones over the first ten.
inline std::vector<MediumFile> MediumFiles() {
  std::vector<MediumFile> files;
  for (int i = 0; i < kSmallFiles; ++i) {
    files.push_back({1 + i % kEntries, "s" + std::to_string(i) + ".dat", kSmallSize});
  }
  for (int i = 0; i < kLargeFiles; ++i) files.push_back({1 + i % 10, "L" + std::to_string(i) + ".bin", kLargeSize});
  return files;
}

// The installation data: entry k copies folder "D<k>\" of the product folder to "%1\D<k>\", every
// file with mode code 0.
inline std::string InstallationData(const std::vector<MediumFile>& files) {
  std::vector<std::vector<const MediumFile*>> byEntry(kEntries + 1);
  for (const MediumFile& f : files) byEntry[static_cast<std::size_t>(f.entry)].push_back(&f);
  std::string text = "[GENERAL]\r\nBuilt=1\r\nDir#=" + std::to_string(kEntries) + "\r\n";
  for (int k = 1; k <= kEntries; ++k) {
    text += "Dir" + std::to_string(k) + "=S" + std::to_string(k) + ",D" + std::to_string(k) + "\\,%1\\D" +
            std::to_string(k) + "\\,Gruppo " + std::to_string(k) + ",,0\r\n";
  }
  for (int k = 1; k <= kEntries; ++k) {
    const auto& list = byEntry[static_cast<std::size_t>(k)];
    text += "[S" + std::to_string(k) + "]\r\nMax#=" + std::to_string(list.size()) + "\r\n";
    for (std::size_t i = 0; i < list.size(); ++i) {
      text += "File" + std::to_string(i + 1) + "=" + list[i]->name + "," + list[i]->name + ",0,,,\r\n";
    }
  }
  return text;
}

// Writes a file of `size` bytes in 64 KB pieces (the content varies with the name).
inline bool WriteBenchFile(const std::string& path, std::size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::string chunk(64 * 1024, '\0');
  for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>((i * 31 + path.size()) & 0xFF);
  std::size_t left = size;
  bool ok = true;
  while (ok && left > 0) {
    const std::size_t n = left < chunk.size() ? left : chunk.size();
    ok = std::fwrite(chunk.data(), 1, n, f) == n;
    left -= n;
  }
  return std::fclose(f) == 0 && ok;
}

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace bench
