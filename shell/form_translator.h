// The form translator of a window, run once the window is loaded: the texts of its components
// pass through the translator's dictionary. With no dictionary registered (the installer ships
// none) nothing changes.
#pragma once
#include "platform/ui.h"

// Translates the targets of the translator that the window's class carries: each target property
// of the window (an unfiltered "Caption") and of every component whose class matches the filter,
// as the components publish them ("Caption" of labels and radio buttons, "Text" of edit boxes and
// memos, "Lines" of memos; "Hint": nothing here carries one). false when nothing was translated.
bool TranslateForm(ui::Form& form);
