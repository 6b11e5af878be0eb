/*
 * Reads keys of section GENERAL with the system profile functions, first checking that the file
 * exists. A missing file therefore gives an empty value, or "NON TROVATO" for the medium edition.
 */
#include "common/edition_keys.h"

#include "platform/files.h"
#include "platform/profile.h"

namespace {

const char kSection[] = "GENERAL";

std::string ReadGeneral(const std::string& iniPath, const char* key) {
  if (!plat::FileExists(iniPath)) return std::string();
  return plat::ProfileReadString(iniPath, kSection, key);
}

}  // namespace

std::string ReadMediumEdition(const std::string& iniPath) {
  const std::string notFound = "NON TROVATO";
  if (!plat::FileExists(iniPath)) return notFound;
  // Version and Date are appended only after Built is found, and each independently of the other.
  // For example, Built "145", an empty Version and Date "12-2017" give "145 del 12-2017".
  std::string edition = plat::ProfileReadString(iniPath, kSection, "Built");
  if (edition.empty()) return notFound;
  const std::string version = plat::ProfileReadString(iniPath, kSection, "Version");
  if (!version.empty()) edition += " (" + version + ")";
  const std::string date = plat::ProfileReadString(iniPath, kSection, "Date");
  if (!date.empty()) edition += " del " + date;
  return edition;
}

std::string ReadBuilt(const std::string& iniPath) { return ReadGeneral(iniPath, "Built"); }

std::string ReadReleaseDate(const std::string& iniPath) { return ReadGeneral(iniPath, "Data"); }
