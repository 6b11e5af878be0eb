// Version numbers of the products this installer carries, compiled in, keyed by product code.
#pragma once
#include <string>

// The version number in thousandths as a decimal text ("4100" is version 4.10); empty for a code
// without a row. The whole code is compared exactly, letter case included.
std::string ProductVersion(const std::string& productCode);
