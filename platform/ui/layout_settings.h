// The settings of one component line of a layout (the format is described in platform/ui_layout.cpp),
// as a kind's ReadLayout takes them. Each setting the kind uses is taken; one left over is an
// error of the layout, reported with its line.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/component.h"
#include "platform/ui/form.h"

namespace ui {

class LayoutSettings {
 public:
  struct Setting {
    std::string key, value;
    bool hasValue = false;
    bool taken = false;
  };
  LayoutSettings(const Form& form, int line, std::string kind, std::string name, std::vector<Setting> settings);

  const std::string& Kind() const { return kind_; }
  const std::string& Name() const { return name_; }

  // A setting written without a value ("stretch"); true when present.
  bool TakeFlag(const char* key);
  // A setting with a value; false (value unchanged) when absent.
  bool TakeValue(const char* key, std::string& value);
  bool TakeInt(const char* key, int& value);  // fails the layout on a non-number
  bool TakeColor(const char* key, Color& value);  // names (navy, gray, ...) or #RRGGBB
  // The text of the line: caption= or text=; "" when neither is there.
  std::string TakeText();
  // The form's font with the line's font settings (font px pt bold italic underline color)
  // applied, heights scaled to the screen.
  Font TakeFont();
  // Every setting not yet taken, in the order written.
  std::vector<std::pair<std::string, std::string>> TakeAll();
  // The first setting nobody took, or nullptr.
  const Setting* Untaken() const;

  // The line's design size, as written (0 when not given).
  int DesignWidth() const { return designWidth_; }
  int DesignHeight() const { return designHeight_; }
  void SetDesignSize(int width, int height) { designWidth_ = width, designHeight_ = height; }
  // A design distance in shown pixels (the form's scaling).
  int Scale(int designValue) const;
  // A picture compiled into the program; throws MissingPictureError when it is not there.
  Bitmap Picture(const std::string& resourceName) const;

  [[noreturn]] void Fail(const std::string& what) const;
  // Parsing helpers shared with the form line.
  int ToInt(const Setting& s) const;
  Color ToColor(const Setting& s) const;
  // Applies a font setting to `font`; false when the setting is not a font setting.
  bool ApplyFontSetting(const Setting& s, Font& font) const;

 private:
  Setting* Find(const char* key);
  const Form& form_;
  int line_;
  std::string kind_, name_;
  std::vector<Setting> settings_;
  int designWidth_ = 0, designHeight_ = 0;
};

}  // namespace ui
