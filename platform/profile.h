// Profile (INI) files with the semantics of the Windows private-profile functions.
#pragma once
#include <string>
#include <vector>

namespace plat {

std::string ProfileReadString(const std::string& file, const std::string& section, const std::string& key,
                              const std::string& defaultValue = std::string());
int ProfileReadInt(const std::string& file, const std::string& section, const std::string& key, int defaultValue);
// Creates the file, the section and the key as needed. false when the file cannot be written.
bool ProfileWriteString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value);
bool ProfileDeleteKey(const std::string& file, const std::string& section, const std::string& key);
// All lines of a section as the system returns them ("key=value" and lines without "=").
std::vector<std::string> ProfileReadSection(const std::string& file, const std::string& section);
std::vector<std::string> ProfileSectionKeys(const std::string& file, const std::string& section);

}  // namespace plat
