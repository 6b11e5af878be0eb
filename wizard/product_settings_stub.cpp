// Stand-in for the product settings writer while it is built elsewhere: writes nothing.
#include "wizard/product_settings.h"

TextSnapshot TakeTextSnapshot(const std::string&, bool, bool) { return TextSnapshot(); }

void WriteProductSettings(const ProductSettingsInput&) {}

void WriteCadSettings(const ProductSettingsInput&, const std::function<bool()>&) {}
