#include "acad/hook_keys.h"

#include "platform/profile.h"

namespace {

const char kHookSection[] = "AGGANCIO";

// The release keys, in the order they are merged: AutoCAD 2000, 2002, 2004 to 2015, then the same
// releases of AutoCAD LT. There were no 2001 and 2003 releases of either.
const char* const kHookReleaseKeys[] = {
    "_ACAD2000", "_ACAD2002", "_ACAD2004", "_ACAD2005", "_ACAD2006", "_ACAD2007", "_ACAD2008",
    "_ACAD2009", "_ACAD2010", "_ACAD2011", "_ACAD2012", "_ACAD2013", "_ACAD2014", "_ACAD2015",
    "_ACLT2000", "_ACLT2002", "_ACLT2004", "_ACLT2005", "_ACLT2006", "_ACLT2007", "_ACLT2008",
    "_ACLT2009", "_ACLT2010", "_ACLT2011", "_ACLT2012", "_ACLT2013", "_ACLT2014", "_ACLT2015",
};

}  // namespace

void MergeHookKeys(const std::string& sourceIni, const std::string& targetIni, FailureList* failures) {
  for (const char* key : kHookReleaseKeys) {
    const std::string value = plat::ProfileReadString(sourceIni, kHookSection, key);
    if (value.empty()) continue;
    if (plat::ProfileReadString(targetIni, kHookSection, key).empty() &&
        !plat::ProfileWriteString(targetIni, kHookSection, key, value) && failures) {
      plat::Failure why = plat::LastFailure();
      if (!why) why.error = plat::Error::Other;
      failures->Add(FileAction::WriteSettings, targetIni, why, std::string("[") + kHookSection + "] " + key);
    }
  }
}
