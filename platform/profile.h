// Profile (INI) files with the semantics of the Windows private-profile functions. Writes and deletes
// record why they failed in plat::LastFailure (platform/error.h).
#pragma once
#include <string>
#include <vector>

#include "platform/error.h"

// `file` is always a full path. Section and key names compare without regard to ASCII case and
// blanks around them; of duplicates the first counts. A value loses its blanks and one pair of
// matching quotes; a missing one gives the default without its trailing spaces.
namespace plat {

std::string ProfileReadString(const std::string& file, const std::string& section, const std::string& key,
                              const std::string& defaultValue = std::string());
int ProfileReadInt(const std::string& file, const std::string& section, const std::string& key, int defaultValue);
// Creates the file, the section (at the end of the file) and the key (at the end of its section) as
// needed; a rewrite keeps comments and other lines, drops blank ones and ends lines with CR LF. The
// value a key already has leaves the file untouched. false when the file's folder is missing or the
// file is read-only.
bool ProfileWriteString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value);
// true also when there is nothing to delete; false for a read-only file.
bool ProfileDeleteKey(const std::string& file, const std::string& section, const std::string& key);
// All lines of a section as the system returns them ("key=value" and lines without "=", no comments).
std::vector<std::string> ProfileReadSection(const std::string& file, const std::string& section);
// Key names of a section, in file order, duplicates included.
std::vector<std::string> ProfileSectionKeys(const std::string& file, const std::string& section);

}  // namespace plat
