/*
 * Gives every installer window its frame: the constructor loads the background, cuts the window's
 * region from it and wires the fade timer, the close request and pointer-leave. One timer drives
 * both fades through FadeTick. Pointer handlers, once wired to components, move the window through
 * a drag state all windows share and switch image-button pictures on hover. Free functions keep
 * the lazily loaded button strip and the last creation error.
 */
#include "shell/wizard_frame.h"

const char* const kBackgroundFolder = "ImgCD\\Sfondo\\";

namespace {

std::string g_lastCreateError;

std::string BackgroundMessage(const std::string& path, ui::LoadError why) {
  if (why == ui::LoadError::Damaged)
    return "Impossibile aprire la finestra: il file " + path + " non è un'immagine valida.";
  return "Impossibile aprire la finestra: manca il file " + path + ".";
}

}  // namespace

TWizardForm::TWizardForm(const std::string& layout, const std::string& mediumRoot)
    : ui::Form(layout), SplashImage(Get<ui::Image>("SplashImage")), Tmr_Grafico(Get<ui::Timer>("Tmr_Grafico")) {
  const std::string file = Attribute("background");
  // With no background= attribute nothing is read from the medium, and the picture compiled into
  // SplashImage must stand in; the check below throws when neither exists.
  if (!file.empty()) {
    const std::string path = mediumRoot + kBackgroundFolder + file;
    ui::LoadError why = ui::LoadError::None;
    if (!SplashImage.LoadFromFile(path, &why)) throw ui::CreateError(BackgroundMessage(path, why));
  }
  if (!SplashImage.Picture()) throw ui::CreateError("Impossibile aprire la finestra " + Name() + ": manca lo sfondo.");
  // The region is the background's, at the size the picture is shown; from here on it is the
  // window's.
  SetRegion(ui::BuildWindowRegion(*SplashImage.Picture(), SplashImage.Width(), SplashImage.Height()));

  Tmr_Grafico.OnTimer = [this](ui::Timer&) { FadeTick(); };
  OnCloseRequest = [this](ui::Form&) { RequestClose(); };
  OnMouseLeave = [this](ui::Form&) { Unhover(); };
}

void TWizardForm::StartFadeIn() {
  fadingIn_ = true;
  alpha_ = 0;
  SetAlpha(0);
  Tmr_Grafico.SetInterval(FadeInterval);
  Tmr_Grafico.SetEnabled(true);
}

void TWizardForm::RequestClose() { Tmr_Grafico.SetEnabled(true); }

void TWizardForm::FadeTick() {
  // FadedOut may run a modal window inside this tick, as the splash does, so a tick arriving
  // meanwhile returns at once.
  if (busy_) return;
  busy_ = true;
  if (fadingIn_) {
    alpha_ += FadeStep;
    SetAlpha(alpha_ & 0xFF);
    // From 0 in steps of 15 the counter reaches 255 on the 17th tick, about 425 ms at the 25 ms
    // interval; the fade-out then steps from 255 down to 0 in another 17 ticks.
    if (alpha_ > 254) {
      Tmr_Grafico.SetEnabled(false);
      fadingIn_ = false;
      FadedIn();
    }
  } else {
    alpha_ -= FadeStep;
    SetAlpha(alpha_ & 0xFF);
    if (alpha_ <= 0) {
      Tmr_Grafico.SetEnabled(false);
      FadedOut();
    }
  }
  busy_ = false;
}

void TWizardForm::FadedOut() {
  Close();
  if (endOfFade_ == FadeOutEnd::CloseAndDispose) Release();  // freed once this tick has returned
}

void TWizardForm::WireDrag(ui::Component& c) {
  c.OnMouseDown = [this](ui::Component& s, ui::MouseButton b, int x, int y) { FramePress(s, b, x, y); };
  c.OnMouseMove = [this](ui::Component& s, int x, int y) { FrameMove(s, x, y); };
  c.OnMouseUp = [this](ui::Component& s, ui::MouseButton b, int x, int y) { FrameRelease(s, b, x, y); };
}

void TWizardForm::WireMove(ui::Component& c) {
  c.OnMouseMove = [this](ui::Component& s, int x, int y) { FrameMove(s, x, y); };
}

void TWizardForm::WireMoveOnOtherGraphics() {
  for (ui::Component* c : Components())
    if (c->IsGraphic() && !c->OnMouseMove) WireMove(*c);
}

void TWizardForm::FramePress(ui::Component& sender, ui::MouseButton, int x, int y) {
  // y is in the pressed control's coordinates, so only its top 30 pixels start a drag.
  if (y >= DragBand) return;
  DragState& drag = SharedDrag();
  drag.dragging = true;
  drag.offsetX = x;
  drag.offsetY = y;
  if (sender.Tag() == 2) {  // the title label: its own position within the window
    drag.offsetX += sender.Left();
    drag.offsetY += sender.Top();
  }
}

void TWizardForm::FrameMove(ui::Component& sender, int x, int y) {
  DragState& drag = SharedDrag();
  if (drag.dragging) {
    int sx = 0, sy = 0;
    ui::PointerScreenPosition(sx, sy);
    // Keeps the grab point under the pointer: a title press at (10,5) with the title at (100,8)
    // stores (110,13), and the pointer at screen (500,300) then puts the window at (390,287).
    SetPosition(sx - drag.offsetX, sy - drag.offsetY);
    return;
  }
  // Adds the sender's position so the point is in the window's coordinates, where the button
  // rectangles are tested.
  HoverAt(x + sender.Left(), y + sender.Top());
}

void TWizardForm::FrameRelease(ui::Component&, ui::MouseButton, int, int) { SharedDrag().dragging = false; }

void TWizardForm::AddImageButton(ui::Image& button, int normal, int hover, int disabled, const ui::ImageList* list) {
  buttons_.push_back(Button{&button, normal, hover, disabled, list});
}

void TWizardForm::ShowButtonPicture(const Button& b, int index) {
  if (b.list)
    b.image->SetPictureFromList(*b.list, index);
  else
    SetButtonPicture(*b.image, index);
}

void TWizardForm::HoverAt(int x, int y) {
  int hit = 0;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const ui::Image& img = *buttons_[i].image;
    // A disabled or hidden button is never highlighted.
    if (!img.Visible() || !img.Enabled()) continue;
    if (img.Left() < x && x < img.Left() + img.Width() && img.Top() < y && y < img.Top() + img.Height()) {
      hit = static_cast<int>(i) + 1;
      break;
    }
  }
  if (hit == hover_) return;
  // The new button lights first; Unhover then still sees the old hover_ and restores that button,
  // so moving straight from one button to another never leaves two lit.
  if (hit) ShowButtonPicture(buttons_[static_cast<std::size_t>(hit) - 1], buttons_[static_cast<std::size_t>(hit) - 1].hover);
  Unhover();
  hover_ = hit;
}

void TWizardForm::Unhover() {
  if (!hover_) return;
  const Button& b = buttons_[static_cast<std::size_t>(hover_) - 1];
  hover_ = 0;
  if (b.image->Enabled())
    ShowButtonPicture(b, b.normal);
  else if (b.disabled >= 0)
    ShowButtonPicture(b, b.disabled);  // disabled while it was highlighted: keep it grey
}

const std::vector<std::shared_ptr<const ui::Bitmap>>& ButtonStripPictures() {
  static std::vector<std::shared_ptr<const ui::Bitmap>> pictures;
  // A failed load leaves the list empty, so the load is tried again on the next call, and every
  // SetButtonPicture clears its image meanwhile.
  if (pictures.empty()) {
    ui::Bitmap strip;
    if (ui::LoadResourceBitmap("IL_PULSANTI", strip))
      for (int i = 0; i < 32; ++i)
        pictures.push_back(std::make_shared<const ui::Bitmap>(ui::CropBitmap(strip, i * 82, 0, 82, 22)));
  }
  return pictures;
}

void SetButtonPicture(ui::Image& image, int index) {
  const auto& pictures = ButtonStripPictures();
  if (index < 0 || index >= static_cast<int>(pictures.size())) {
    image.ClearPicture();
    return;
  }
  image.SetListPicture(pictures[static_cast<std::size_t>(index)], "IL_Pulsanti", index);
}

DragState& SharedDrag() {
  static DragState drag;
  return drag;
}

const std::string& LastCreateError() { return g_lastCreateError; }

std::string CreateErrorMessage(const std::exception& error) {
  if (const auto* missing = dynamic_cast<const ui::MissingPictureError*>(&error))
    return "Impossibile aprire la finestra: manca l'immagine " + missing->picture + " del programma.";
  // Any other exception gives its what() text unchanged.
  return error.what();
}
void SetLastCreateError(const std::string& message) { g_lastCreateError = message; }
