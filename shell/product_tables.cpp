/*
 * Turns resources/products.def into three key-value tables by defining VELTO_PRODUCT or
 * VELTO_FOLDER before each include, and the three public functions search them with one linear
 * Lookup.
 */
#include "shell/product_tables.h"

namespace {

struct Pair {
  const char* key;
  const char* value;
};

const Pair kCodeByName[] = {
#define VELTO_PRODUCT(code, name) {name, code},
#include "resources/products.def"
};

// The same VELTO_PRODUCT rows with each pair swapped, so a code finds its name here while
// kCodeByName maps a name to its code.
const Pair kNameByCode[] = {
#define VELTO_PRODUCT(code, name) {code, name},
#include "resources/products.def"
};

const Pair kFolderByCode[] = {
#define VELTO_FOLDER(code, folder) {code, folder},
#include "resources/products.def"
};

// Every row is tested in table order and a later equal key wins, as the tables always did.
template <std::size_t N>
std::string Lookup(const Pair (&table)[N], const std::string& key) {
  std::string result;
  for (const Pair& row : table)
    if (key == row.key) result = row.value;
  return result;
}

}  // namespace

std::string ProductCodeOf(const std::string& displayName) { return Lookup(kCodeByName, displayName); }

std::string ProductDisplayNameOf(const std::string& productCode) { return Lookup(kNameByCode, productCode); }

std::string DefaultFolderOf(const std::string& productCode) { return Lookup(kFolderByCode, productCode); }
