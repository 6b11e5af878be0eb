// What the window toolkit's backends implement and use: form realisations, message loops, text
// measuring, and the forms' side that input and modal runs reach. Exactly one backend
// (platform/win32 or platform/sim) is linked; each kind of component also has one peer per
// backend (platform/<backend>/controls, the MakePeer overloads of the kinds' headers).
// Not for window logic.
#pragma once
#include <functional>
#include <string>

#include "platform/app_services.h"
#include "platform/ui.h"
#include "platform/ui/peer.h"

namespace ui {

// The forms' side for the backends: their realisation's handle, the user's input, the modal
// enabling of the other windows.
class FormBackend {
 public:
  static void* Handle(const Form& form) { return form.handle_; }
  static void SetHandle(Form& form, void* handle) { form.handle_ = handle; }
  // Input, in client coordinates.
  static void MouseDown(Form& form, MouseButton button, int x, int y) { form.HandleMouseDown(button, x, y); }
  static void MouseMove(Form& form, int x, int y) { form.HandleMouseMove(x, y); }
  static void MouseUp(Form& form, MouseButton button, int x, int y) { form.HandleMouseUp(button, x, y); }
  static void MouseLeave(Form& form) { form.HandleMouseLeave(); }
  static void ControlClicked(Form& form, Component& control) { form.HandleControlClick(control); }
  static void CloseRequested(Form& form) { form.HandleCloseRequest(); }
  // Another window's modal run disables (and afterwards enables) this one.
  static void SetEnabledByModal(Form& form, bool enabled) { form.SetEnabledByModal(enabled); }
};

// Disposes of the windows whose release is due (called by the message loops).
void ProcessReleases();

namespace backend {

enum class FormChange { Bounds, Caption, Visible, Region, TopMost, Enabled };

// A hidden native window for the form at its bounds (FormBackend::SetHandle).
void CreateForm(Form& form);
void DestroyForm(Form& form);
void FormChanged(Form& form, FormChange what);
void SetFormAlpha(Form& form, int alpha);
void UpdateNow(Form& form);  // paints what is pending at once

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
