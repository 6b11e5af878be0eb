// The installation catalogue: Inst.ini at the root of the medium. Section GENERAL dates the
// edition (Date, Built, Version); section OBJECT lists the products (NumItem, Item1..ItemN), each
// Item naming the product's own section (sub, platform, dir, lst, exe, ini, dbwork, ts2d, tps).
#pragma once
#include <functional>
#include <string>
#include <vector>

struct InstallerState;

// One listed product, fields in catalogue order. `name` is the section name exactly as the Item
// value writes it, and is also the product's display name.
struct ListaOggetti {
  std::string name;
  std::string sub;       // subtitle under the product's title
  std::string platform;  // "WM": a handheld product; anything else: a desktop product
  std::string dir;       // product folder, relative to the medium root; "Sondra" and "PORTIS" mark kinds
  std::string lst;       // installation data file inside dir
  std::string exe;
  std::string ini;       // product settings file name (handheld: setup description inside dir)
  std::string dbwork;
  bool ts2d = false;     // the engine reads the two-dimensional section texts
  bool tps = false;      // the engine reads the plan-and-section texts
};

// Called once per listed product, in list order, with its index in the product list (the entry is
// already there) and its label caption (the display name).
using AddProductLabelFn = std::function<void(int index, const std::string& caption)>;

// The catalogue's file name at a medium root ("D:\" -> "D:\Inst.ini").
std::string CatalogueFile(const std::string& mediumRoot);

// The main window's title, e.g. "Orvane - Installazione programmi - Edizione Marzo 2017 - 17.1",
// from GENERAL/Date (day-month-year) and GENERAL/Built. When the catalogue is missing, or its Date
// lacks a month or a year, or the month is not a number, the title has no edition part.
std::string EditionCaption(const std::string& mediumRoot);

// Reads the catalogue: appends every listed product (a non-empty dir that exists on the medium)
// to `productList`, calling `addProductLabel` for each, and returns the edition caption.
// Products whose section or folder is missing are skipped silently and take no index.
std::string LoadCatalogue(const std::string& mediumRoot, std::vector<ListaOggetti>& productList,
                          const AddProductLabelFn& addProductLabel);

// The same on the installer's shared state: its MediumRoot and ProductList.
std::string LoadCatalogue(InstallerState& state, const AddProductLabelFn& addProductLabel);
