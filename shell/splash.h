// The splash window: fades in (the frame's fade), holds for two seconds, fades out, and in its last
// tick runs the main window as a modal window; closing the splash then ends the program.
#pragma once
#include "shell/wizard_frame.h"

struct InstallerState;

// How long the splash stays fully opaque, in milliseconds.
constexpr int SplashHold = 2000;

class TFinApertura : public TWizardForm {
 public:
  // The picture is compiled into the program. exitCode (optional) receives the program's exit code
  // when the main window cannot be opened.
  explicit TFinApertura(InstallerState& state, int* exitCode = nullptr);

  ui::Label& Label1;

 private:
  void FormShow();
  void FadedIn() override;   // holds, then fades out
  void FadedOut() override;  // hands over
  void HandOver();  // the last tick: MediumRoot, then the main window, modally

  InstallerState& state_;
  int* exitCode_;
};
