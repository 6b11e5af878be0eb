// Edition keys of section GENERAL, in the medium's INST.INI and in each product's installation
// data file: Built, Version, Date (medium) and Data (release date of a product's files).
#pragma once
#include <string>

// "Built (Version) del Date", leaving out the parts whose keys are empty, e.g. "145 (2.1) del
// 12-2017"; "NON TROVATO" when the file is missing or Built is empty.
std::string ReadMediumEdition(const std::string& iniPath);

// GENERAL/Built; empty when the file or the key is missing.
std::string ReadBuilt(const std::string& iniPath);

// GENERAL/Data; empty when the file or the key is missing.
std::string ReadReleaseDate(const std::string& iniPath);
