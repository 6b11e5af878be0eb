// The toolkit's model (platform/ui.cpp) talks to its realisation through these calls; exactly one
// backend (platform/win32/ui_*.cpp or platform/sim/ui_sim.cpp) implements them. Not for window logic.
#pragma once
#include <functional>
#include <string>

#include "platform/ui.h"

namespace ui {
namespace backend {

enum class FormChange { Bounds, Caption, Visible, Region, TopMost, Enabled };

// A hidden native window for the form at its bounds; stored in form.peer.
void CreateForm(Form& form);
void DestroyForm(Form& form);
void FormChanged(Form& form, FormChange what);
void SetFormAlpha(Form& form, int alpha);
// The form's pixels in `area` (client coordinates) must be painted again.
void Invalidate(Form& form, const Rect& area);
void UpdateNow(Form& form);  // paints what is pending at once

// Windowed controls and timers: create, update and remove their realisation.
void ComponentAdded(Form& form, Component& c);
void ComponentChanged(Form& form, Component& c, Change what);
void ComponentRemoved(Form& form, Component& c);

// Runs messages until done() is true. The modal loop is run for `form`'s modal show.
void RunModalLoop(Form& form, const std::function<bool()>& done);
void RunMainLoop(const std::function<bool()>& done);
// Asks the message loop to call ProcessReleases() once the current event has returned.
void PostRelease();

struct TextSize {
  int width = 0, height = 0;
};
// Size of `text` in `font`; wrapped at wrapWidth when it is positive. An empty text measures one
// line's height and no width.
TextSize MeasureText(const Font& font, const std::string& text, int wrapWidth);

}  // namespace backend
}  // namespace ui
