// The window toolkit, as windows use it: forms with named components, in the classic "form with
// components" model.
//
// A Form is a borderless top-level window with a background image, a region, an opacity and named
// components read from a layout (resources/layout_*.cpp). Graphic controls (Label, Image) have no
// window of their own: the form paints them over its background. Windowed controls (Edit,
// RadioButton, ListView, ProgressBar, Memo) are real native child controls. Timer and ImageList are
// non-visual components. Component state lives here, in the model; the linked backend
// (platform/win32 or platform/sim) realises it, and logic and tests read and write the model.
//
// Positions are client pixels of the window as shown, i.e. after scaling the layout from its design
// pixels per inch to the screen's; Form::Scale converts a design distance the same way.
//
// Events are std::function members named like the components' events (OnClick, OnMouseDown,
// OnTimer, OnShow ...). A window class assigns its handlers in its constructor. Everything runs on
// the GUI thread; handlers may open modal windows, remove components or release their own window:
// removals and releases take effect once the event that caused them has returned.
//
// The application's services (message loop, time, cursors, screen, pictures, the window list) are
// in platform/app_services.h; what the backends implement is in platform/ui_backend.h.
#pragma once
#include "platform/ui/component.h"
#include "platform/ui/form.h"

// The kinds of component, one unit each.
#include "platform/controls/edit.h"
#include "platform/controls/image.h"
#include "platform/controls/image_list.h"
#include "platform/controls/label.h"
#include "platform/controls/list_view.h"
#include "platform/controls/memo.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/radio_button.h"
#include "platform/controls/timer.h"
#include "platform/controls/translator.h"
