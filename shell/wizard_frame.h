// The look and behaviour every installer window shares: a borderless window shaped by its
// background picture, faded in when shown and out before it closes, dragged by its top band, with
// image buttons that change picture under the pointer; and the helpers that create and free a
// window kept in a variable.
//
// A window class derives from TWizardForm, names its layout, wires the frame's handlers to its
// components (WireDrag, WireMove), declares its image buttons in their fixed order
// (AddImageButton) and its end-of-fade action, and adds its own handlers:
//
//   TFinInfo::TFinInfo(InstallerState& s) : TWizardForm(kLayoutFinInfo, s.MediumRoot), ... {
//     WireMove(SplashImage); WireDrag(Lb_Titolo); WireMove(Img_Chiudi);
//     AddImageButton(Img_Chiudi, 21, 22);
//     Img_Chiudi.OnClick = [this](ui::Component&) { RequestClose(); };
//     OnShow = [this](ui::Form&) { FormShow(); };   // ends with StartFadeIn()
//   }
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/app_services.h"
#include "platform/ui.h"

// Change of the opacity counter per fade tick, and the interval of every window's fade timer.
constexpr int FadeStep = 15;
constexpr int FadeInterval = 25;
// A press this high (in the pressed control) or higher starts a drag.
constexpr int DragBand = 30;
// Where the window backgrounds lie on the medium, after MediumRoot.
extern const char* const kBackgroundFolder;  // "ImgCD\Sfondo\"

// What a window does when its fade-out has ended (unless it overrides FadedOut).
enum class FadeOutEnd {
  Close,            // closes (a modal window's run ends; a non-modal one is hidden)
  CloseAndDispose,  // closes and disposes of itself once the tick has returned
};

class TWizardForm : public ui::Form {
 public:
  // Builds the window from its layout. Its background is the file the layout's form line names
  // with background=, read from mediumRoot + kBackgroundFolder, or else the picture compiled into
  // SplashImage; the window's region is cut from it. Throws ui::CreateError with the user's message
  // when the background is missing or damaged.
  TWizardForm(const std::string& layout, const std::string& mediumRoot);

  // Fade. StartFadeIn is the last step of a show handler; RequestClose asks the window to close by
  // enabling its timer, which fades it out (no effect while it is still fading in); FadeTick is
  // the timer's handler.
  void StartFadeIn();
  void RequestClose();
  void FadeTick();
  // The ends of the fades, called from the last tick with the timer stopped: after the fade-in
  // nothing by default; after the fade-out what EndOfFade() says.
  virtual void FadedIn() {}
  virtual void FadedOut();
  int Alpha() const { return alpha_; }
  bool FadingIn() const { return fadingIn_; }
  FadeOutEnd EndOfFade() const { return endOfFade_; }
  void SetEndOfFade(FadeOutEnd action) { endOfFade_ = action; }

  // Pointer handlers of the frame, to wire to components: press, move and release (drag and
  // hover), or move only (hover).
  void WireDrag(ui::Component& c);
  void WireMove(ui::Component& c);
  // WireMove on every graphic component that has no pointer-move handler of its own yet.
  void WireMoveOnOtherGraphics();
  void FramePress(ui::Component& sender, ui::MouseButton button, int x, int y);
  void FrameMove(ui::Component& sender, int x, int y);
  void FrameRelease(ui::Component& sender, ui::MouseButton button, int x, int y);

  // Image buttons, tested for hover in the order they are added. Pictures are indexes into the
  // shared button strip, or into `list` when given; `disabled` (or -1) is shown when the pointer
  // leaves a button that has been disabled meanwhile.
  void AddImageButton(ui::Image& button, int normal, int hover, int disabled = -1, const ui::ImageList* list = nullptr);
  // 0 when no button shows its hover picture, else the button's position in the order (1-based).
  int HoverState() const { return hover_; }

  ui::Image& SplashImage;
  ui::Timer& Tmr_Grafico;

 private:
  struct Button {
    ui::Image* image;
    int normal, hover, disabled;
    const ui::ImageList* list;
  };
  void HoverAt(int x, int y);
  void ShowButtonPicture(const Button& b, int index);
  void Unhover();

  int alpha_ = 0;
  bool fadingIn_ = false;
  bool busy_ = false;
  FadeOutEnd endOfFade_ = FadeOutEnd::Close;
  std::vector<Button> buttons_;
  int hover_ = 0;
};

// Replaces the image's picture with picture `index` of the shared button strip (IL_Pulsanti:
// 32 pictures of 82 x 22, index = 4 x row + state).
void SetButtonPicture(ui::Image& image, int index);
// The shared strip's pictures (loaded once from the program's resources).
const std::vector<std::shared_ptr<const ui::Bitmap>>& ButtonStripPictures();

// The drag shared by all windows (one window is pressed at a time).
struct DragState {
  bool dragging = false;
  int offsetX = 0, offsetY = 0;
};
DragState& SharedDrag();

// The message of the last failed CreateWindowInto, for the user.
const std::string& LastCreateError();
void SetLastCreateError(const std::string& message);
// The user's message for a window that could not be built.
std::string CreateErrorMessage(const std::exception& error);

// The create helper: with the hourglass showing, creates a window of class T (constructed from
// args) into `variable` when it is empty. true when the variable holds a window afterwards; on
// a failure the variable stays empty, LastCreateError() tells why and the result is false.
template <class T, class... Args>
bool CreateWindowInto(ui::FormVar<T>& variable, Args&&... args) {
  ui::SetScreenCursor(ui::CursorShape::Hourglass);
  try {
    if (!variable) variable.Set(new T(std::forward<Args>(args)...));
  } catch (const std::exception& e) {
    SetLastCreateError(CreateErrorMessage(e));
    ui::SetScreenCursor(ui::CursorShape::Default);
    return false;
  }
  ui::SetScreenCursor(ui::CursorShape::Default);
  return true;
}

// The free helper: with the hourglass showing, disposes of the window the variable holds, at once,
// and clears the variable.
template <class T>
bool FreeWindowIn(ui::FormVar<T>& variable) {
  ui::SetScreenCursor(ui::CursorShape::Hourglass);
  if (T* form = variable.get()) {
    variable.Clear();
    ui::Dispose(form);
  }
  ui::SetScreenCursor(ui::CursorShape::Default);
  return true;
}
