// Reading a window layout. A layout is text, one line per item:
//
//   form FinApertura class=TFinApertura caption="Velto" width=600 height=400 dpi=96 position=desktop
//   image SplashImage left=0 top=0 width=600 height=400 stretch resource=SPLASH
//   label Label1 left=284 top=353 caption="2002-2017" font="MS Sans Serif" pt=8 bold
//   timer Tmr_Grafico interval=25 disabled
//
// The first line describes the form: its name, class, caption, client size at the design pixels
// per inch (dpi), placement (desktop or screen: centred on the primary monitor's work area; or
// designed, with left/top), base font, topmost, and
// any further key=value the window class reads itself (Form::Attribute, e.g. background=).
// Every other line is a component: kind, name, then settings. Positions, sizes and font heights
// are design pixels and are scaled to the screen's pixels per inch. Quoted values take the escapes
// \r \n \t \" \\. Lines starting with # are comments. Unknown kinds or settings are errors.
//
// Every component line takes left top width height tag hidden disabled cursor=hand; each kind
// reads the rest itself (its header lists them: platform/controls/<kind>.h). Font settings are
// font px pt bold italic underline color; caption= and text= both give a kind's text.
#include <cctype>
#include <cstdlib>

#include "platform/app_services.h"
#include "platform/ui/form.h"
#include "platform/ui/kinds.h"
#include "platform/ui/layout_settings.h"
#include "platform/ui_backend.h"

namespace ui {

namespace {

using Setting = LayoutSettings::Setting;

struct Line {
  int number = 0;
  std::string kind, name;
  std::vector<Setting> settings;
};

[[noreturn]] void Fail(const Line& line, const std::string& what) {
  throw LayoutError("layout line " + std::to_string(line.number) + " (" + line.kind + " " + line.name + "): " + what);
}

std::vector<Line> Tokenize(const std::string& text) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  int number = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string raw = text.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    Line line;
    line.number = number;
    std::size_t i = 0;
    std::vector<Setting> words;
    while (true) {
      while (i < raw.size() && std::isspace(static_cast<unsigned char>(raw[i]))) ++i;
      if (i >= raw.size() || (words.empty() && raw[i] == '#')) break;
      Setting s;
      while (i < raw.size() && !std::isspace(static_cast<unsigned char>(raw[i])) && raw[i] != '=') s.key += raw[i++];
      if (i < raw.size() && raw[i] == '=') {
        ++i;
        s.hasValue = true;
        if (i < raw.size() && raw[i] == '"') {
          ++i;
          bool closed = false;
          while (i < raw.size()) {
            char c = raw[i++];
            if (c == '"') {
              closed = true;
              break;
            }
            if (c == '\\' && i < raw.size()) {
              const char e = raw[i++];
              c = e == 'r' ? '\r' : e == 'n' ? '\n' : e == 't' ? '\t' : e;
            }
            s.value += c;
          }
          if (!closed) {
            line.kind = s.key;
            Fail(line, "unterminated quoted value");
          }
        } else {
          while (i < raw.size() && !std::isspace(static_cast<unsigned char>(raw[i]))) s.value += raw[i++];
        }
      }
      words.push_back(std::move(s));
    }
    if (words.empty()) continue;
    if (words.size() < 2 || words[0].hasValue || words[1].hasValue) {
      line.kind = words[0].key;
      Fail(line, "a line starts with a kind and a name");
    }
    line.kind = words[0].key;
    line.name = words[1].key;
    line.settings.assign(words.begin() + 2, words.end());
    lines.push_back(std::move(line));
  }
  return lines;
}

bool IsFontKey(const std::string& key) {
  return key == "font" || key == "px" || key == "pt" || key == "bold" || key == "italic" || key == "underline" ||
         key == "color";
}

}  // namespace

// ---- One component line ---------------------------------------------------------------------------

LayoutSettings::LayoutSettings(const Form& form, int line, std::string kind, std::string name,
                               std::vector<Setting> settings)
    : form_(form), line_(line), kind_(std::move(kind)), name_(std::move(name)), settings_(std::move(settings)) {}

void LayoutSettings::Fail(const std::string& what) const {
  throw LayoutError("layout line " + std::to_string(line_) + " (" + kind_ + " " + name_ + "): " + what);
}

LayoutSettings::Setting* LayoutSettings::Find(const char* key) {
  for (Setting& s : settings_)
    if (!s.taken && s.key == key) return &s;
  return nullptr;
}

bool LayoutSettings::TakeFlag(const char* key) {
  Setting* s = Find(key);
  if (!s) return false;
  s->taken = true;
  return true;
}

bool LayoutSettings::TakeValue(const char* key, std::string& value) {
  Setting* s = Find(key);
  if (!s) return false;
  s->taken = true;
  value = s->value;
  return true;
}

bool LayoutSettings::TakeInt(const char* key, int& value) {
  Setting* s = Find(key);
  if (!s) return false;
  s->taken = true;
  value = ToInt(*s);
  return true;
}

bool LayoutSettings::TakeColor(const char* key, Color& value) {
  Setting* s = Find(key);
  if (!s) return false;
  s->taken = true;
  value = ToColor(*s);
  return true;
}

std::string LayoutSettings::TakeText() {
  std::string text;
  for (Setting& s : settings_)
    if (!s.taken && (s.key == "caption" || s.key == "text")) {
      s.taken = true;
      text = s.value;
    }
  return text;
}

Font LayoutSettings::TakeFont() {
  Font font = form_.GetFont();
  for (Setting& s : settings_)
    if (!s.taken && ApplyFontSetting(s, font)) s.taken = true;
  return font;
}

std::vector<std::pair<std::string, std::string>> LayoutSettings::TakeAll() {
  std::vector<std::pair<std::string, std::string>> all;
  for (Setting& s : settings_)
    if (!s.taken) {
      s.taken = true;
      all.emplace_back(s.key, s.value);
    }
  return all;
}

const LayoutSettings::Setting* LayoutSettings::Untaken() const {
  for (const Setting& s : settings_)
    if (!s.taken) return &s;
  return nullptr;
}

int LayoutSettings::Scale(int designValue) const { return form_.Scale(designValue); }

Bitmap LayoutSettings::Picture(const std::string& resourceName) const {
  Bitmap picture;
  if (!LoadResourceBitmap(resourceName, picture)) throw MissingPictureError(resourceName);
  return picture;
}

int LayoutSettings::ToInt(const Setting& s) const {
  char* end = nullptr;
  const long v = std::strtol(s.value.c_str(), &end, 10);
  if (s.value.empty() || *end != 0) Fail("setting " + s.key + " needs a whole number");
  return static_cast<int>(v);
}

Color LayoutSettings::ToColor(const Setting& s) const {
  static const std::pair<const char*, Color> names[] = {
      {"black", kBlack}, {"navy", kNavy},   {"white", kWhite}, {"gray", kGray},
      {"grey", kGray},   {"maroon", RgbColor(128, 0, 0)},     {"red", RgbColor(255, 0, 0)},
      {"green", RgbColor(0, 128, 0)},       {"blue", RgbColor(0, 0, 255)},
      {"face", kFaceColor}};
  for (const auto& n : names)
    if (s.value == n.first) return n.second;
  if (s.value.size() == 7 && s.value[0] == '#') {
    char* end = nullptr;
    const unsigned long v = std::strtoul(s.value.c_str() + 1, &end, 16);
    if (*end == 0) return RgbColor(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
  }
  Fail("unknown colour " + s.value);
}

bool LayoutSettings::ApplyFontSetting(const Setting& s, Font& font) const {
  if (s.key == "font") {
    font.face = s.value;
  } else if (s.key == "px") {
    font.height = Scale(ToInt(s));
  } else if (s.key == "pt") {
    const int pt = ToInt(s);
    font.height = Scale((pt * form_.DesignDpi() + 36) / 72);
  } else if (s.key == "bold") {
    font.bold = true;
  } else if (s.key == "italic") {
    font.italic = true;
  } else if (s.key == "underline") {
    font.underline = true;
  } else if (s.key == "color") {
    font.color = ToColor(s);
  } else {
    return false;
  }
  return true;
}

// ---- The whole layout -----------------------------------------------------------------------------

void Form::ParseLayout(const std::string& text) {
  const std::vector<Line> lines = Tokenize(text);
  if (lines.empty() || lines[0].kind != "form") throw LayoutError("a layout starts with its form line");

  // The form.
  const Line& head = lines[0];
  name_ = head.name;
  int width = 0, height = 0, left = 0, top = 0;
  // The design resolution first: the form's sizes and font are scaled from it.
  LayoutSettings formLine(*this, head.number, head.kind, head.name, {});
  for (const Setting& s : head.settings)
    if (s.key == "dpi") designDpi_ = formLine.ToInt(s);
  for (const Setting& s : head.settings) {
    if (s.key == "class") className_ = s.value;
    else if (s.key == "caption") caption_ = s.value;
    else if (s.key == "width") width = formLine.ToInt(s);
    else if (s.key == "height") height = formLine.ToInt(s);
    else if (s.key == "left") left = formLine.ToInt(s);
    else if (s.key == "top") top = formLine.ToInt(s);
    else if (s.key == "dpi") continue;
    else if (s.key == "topmost") topMost_ = true;
    else if (s.key == "position") {
      if (s.value == "desktop" || s.value == "screen") position_ = FormPosition::Centered;
      else if (s.value == "designed") position_ = FormPosition::Designed;
      else Fail(head, "unknown position " + s.value);
    } else if (IsFontKey(s.key)) {
      formLine.ApplyFontSetting(s, font_);
    } else {
      attributes_[s.key] = s.value;
    }
  }
  if (className_.empty() || width <= 0 || height <= 0 || designDpi_ <= 0) Fail(head, "class, width, height and dpi are needed");
  width = Scale(width);
  height = Scale(height);
  if (position_ == FormPosition::Designed) {
    left = Scale(left), top = Scale(top);
  } else {
    const Rect area = WorkArea();
    left = area.left + (area.Width() - width) / 2;
    top = area.top + (area.Height() - height) / 2;
  }
  bounds_ = Rect{left, top, left + width, top + height};
  backend::CreateForm(*this);

  // The components: the common settings here, the rest by the kind.
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const Line& line = lines[n];
    const ComponentFactory make = KindFactory(line.kind);
    if (!make) Fail(line, "unknown kind");
    std::unique_ptr<Component> c = make(*this, line.name);
    LayoutSettings settings(*this, line.number, line.kind, line.name, line.settings);
    int l = 0, t = 0, w = 0, h = 0;
    settings.TakeInt("left", l);
    settings.TakeInt("top", t);
    settings.TakeInt("width", w);
    settings.TakeInt("height", h);
    settings.SetDesignSize(w, h);
    int tag = 0;
    if (settings.TakeInt("tag", tag)) c->SetTag(tag);
    if (settings.TakeFlag("hidden")) c->SetVisible(false);
    if (settings.TakeFlag("disabled")) c->SetEnabled(false);
    std::string cursor;
    if (settings.TakeValue("cursor", cursor)) {
      if (cursor == "hand") c->SetCursor(CursorShape::Hand);
      else if (cursor != "default") settings.Fail("unknown cursor " + cursor);
    }
    c->SetBoundsQuiet(Rect{Scale(l), Scale(t), Scale(l) + Scale(w), Scale(t) + Scale(h)});
    c->ReadLayout(settings);
    if (const Setting* left_over = settings.Untaken())
      settings.Fail((IsFontKey(left_over->key) ? "no font here: " : "unknown setting ") + left_over->key);
    AddComponent(std::move(c));
  }
}

}  // namespace ui
