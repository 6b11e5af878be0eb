// The installed program's shortcuts: one on the desktop named with the product's display name, and
// one in a program-menu group of that name.
#pragma once
#include <string>

void CreateProductShortcuts(const std::string& programFolder, const std::string& exeName, const std::string& productCode,
                            const std::string& displayName);
