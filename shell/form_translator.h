// The form translator of a window, run once the window is loaded: the texts of its components
// pass through the translator's dictionary. With no dictionary registered (the installer ships
// none) nothing changes.
#pragma once
#include "platform/ui.h"

// Translates the targets of the translator that the window's class carries ("Caption": the
// window's and every label's and radio button's caption; "Text" and "Lines": memo lines; "Hint":
// nothing here carries one). false when nothing was translated.
bool TranslateForm(ui::Form& form);
