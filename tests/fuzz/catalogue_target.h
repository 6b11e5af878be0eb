// Fuzz target for the installation catalogue: any Inst.ini at the root of the medium gives a main
// window title and a product list without crashing, hanging or growing without bound; every
// product listed names a folder that exists on the medium, labels come in list order, and the
// information window's edition line reads from the same file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/edition_keys.h"
#include "shell/catalogue.h"
#include "shell/product_tables.h"
#include "tests/fuzz/fuzz_machine.h"

namespace fuzz {
namespace catalogue {

inline void SetUp() {
  SetUpMachine();
  // The product folders of the sample medium, so that the catalogue's entries can be listed.
  for (const char* dir : {"TOPOGRAFIA", "CATASTO", "STRADE", "ESPROPRI", "Sondra", "PORTIS", "PALMARE"})
    sim::MakeDirs(std::string("D:\\") + dir);
}

inline void One(const std::uint8_t* data, std::size_t size) {
  PutFile("D:\\Inst.ini", data, size);
  std::vector<ListaOggetti> products;
  std::vector<std::string> labels;
  const std::string caption = LoadCatalogue("D:\\", products, [&](int index, const std::string& name) {
    FUZZ_CHECK(index == static_cast<int>(labels.size()));
    labels.push_back(name);
  });
  FUZZ_CHECK(caption.rfind("Orvane - Installazione programmi", 0) == 0);
  FUZZ_CHECK(labels.size() == products.size());
  for (std::size_t i = 0; i < products.size(); ++i) {
    const ListaOggetti& p = products[i];
    FUZZ_CHECK(p.name == labels[i]);
    FUZZ_CHECK(!p.name.empty() && !p.dir.empty());
    FUZZ_CHECK(plat::DirectoryExists("D:\\" + p.dir));
    (void)ProductCodeOf(p.name);
  }
  (void)ReadMediumEdition("D:\\INST.INI");
}

}  // namespace catalogue
}  // namespace fuzz
