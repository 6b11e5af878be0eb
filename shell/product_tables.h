// Product codes: one capital letter (or "WXP") per product of the family, the key of every
// per-product table. The names, codes and folder words come from resources/products.def.
// Every lookup is exact and case-sensitive and gives an empty text when nothing matches.
#pragma once
#include <string>

// Code of a product by its display name (the catalogue's section name): "Velto Strade" -> "P".
std::string ProductCodeOf(const std::string& displayName);

// Display name of a product code: "P" -> "Velto Strade".
std::string ProductDisplayNameOf(const std::string& productCode);

// Default installation folder word of a product code: "P" -> "Strade"; empty for X, J, V, WXP, O.
std::string DefaultFolderOf(const std::string& productCode);
