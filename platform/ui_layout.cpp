// Reading a window layout. A layout is text, one line per item:
//
//   form FinApertura class=TFinApertura caption="Velto" width=600 height=400 dpi=96 position=desktop
//   image SplashImage left=0 top=0 width=600 height=400 stretch resource=SPLASH
//   label Label1 left=284 top=353 caption="2002-2017" font="MS Sans Serif" pt=8 bold
//   timer Tmr_Grafico interval=25 disabled
//
// The first line describes the form: its name, class, caption, client size at the design pixels
// per inch (dpi), placement (desktop, screen or designed with left/top), base font, topmost, and
// any further key=value the window class reads itself (Form::Attribute, e.g. background=).
// Every other line is a component: kind, name, then settings. Positions, sizes and font heights
// are design pixels and are scaled to the screen's pixels per inch. Quoted values take the escapes
// \r \n \t \" \\. Lines starting with # are comments. Unknown kinds or settings are errors.
//
// Kinds and their settings (besides left top width height tag hidden disabled cursor=hand):
//   label       caption font px pt bold italic underline color fixed wordwrap align=left|right|center
//               opaque bgcolor
//   image       stretch transparent resource=NAME (a picture compiled into the program)
//   imagelist   width height count resource=NAME (sizes are picture pixels, not scaled)
//   timer       interval
//   edit        text readonly + font settings
//   radio       caption checked group=N + font settings
//   listview    columns="Caption:width,..." (or "w1,w2") checkboxes gridlines rowselect noheaders
//               editable hideselection flatscroll + font settings
//   progressbar min max position smooth
//   memo        text readonly vscroll nowrap flat + font settings
//   translator  any settings, kept as they are
#include <cctype>
#include <cstdlib>
#include <set>

#include "platform/ui.h"
#include "platform/ui_backend.h"

namespace ui {

namespace {

struct Setting {
  std::string key, value;
  bool hasValue = false;
};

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

int ToInt(const Line& line, const Setting& s) {
  char* end = nullptr;
  const long v = std::strtol(s.value.c_str(), &end, 10);
  if (s.value.empty() || *end != 0) Fail(line, "setting " + s.key + " needs a whole number");
  return static_cast<int>(v);
}

Color ToColor(const Line& line, const Setting& s) {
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
  Fail(line, "unknown colour " + s.value);
}

// Applies the font settings of a line to `font` (design heights scaled by `scale`). true when the
// setting was a font setting.
template <class ScaleFn>
bool FontSetting(const Line& line, const Setting& s, Font& font, int designDpi, ScaleFn scale) {
  if (s.key == "font") {
    font.face = s.value;
  } else if (s.key == "px") {
    font.height = scale(ToInt(line, s));
  } else if (s.key == "pt") {
    const int pt = ToInt(line, s);
    font.height = scale((pt * designDpi + 36) / 72);
  } else if (s.key == "bold") {
    font.bold = true;
  } else if (s.key == "italic") {
    font.italic = true;
  } else if (s.key == "underline") {
    font.underline = true;
  } else if (s.key == "color") {
    font.color = ToColor(line, s);
  } else {
    return false;
  }
  return true;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(cur);
      cur.clear();
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += text[i];
    }
  }
  if (!cur.empty() || lines.empty()) lines.push_back(cur);
  return lines;
}

}  // namespace

void Form::ParseLayout(const std::string& text) {
  const std::vector<Line> lines = Tokenize(text);
  if (lines.empty() || lines[0].kind != "form") throw LayoutError("a layout starts with its form line");

  // The form.
  const Line& head = lines[0];
  name_ = head.name;
  int width = 0, height = 0, left = 0, top = 0;
  std::vector<const Setting*> fontSettings;
  for (const Setting& s : head.settings) {
    if (s.key == "class") className_ = s.value;
    else if (s.key == "caption") caption_ = s.value;
    else if (s.key == "width") width = ToInt(head, s);
    else if (s.key == "height") height = ToInt(head, s);
    else if (s.key == "left") left = ToInt(head, s);
    else if (s.key == "top") top = ToInt(head, s);
    else if (s.key == "dpi") designDpi_ = ToInt(head, s);
    else if (s.key == "topmost") topMost_ = true;
    else if (s.key == "position") {
      if (s.value == "desktop") position_ = FormPosition::DesktopCenter;
      else if (s.value == "screen") position_ = FormPosition::ScreenCenter;
      else if (s.value == "designed") position_ = FormPosition::Designed;
      else Fail(head, "unknown position " + s.value);
    } else if (s.key == "font" || s.key == "px" || s.key == "pt" || s.key == "bold" || s.key == "italic" ||
               s.key == "underline" || s.key == "color") {
      fontSettings.push_back(&s);
    } else {
      attributes_[s.key] = s.value;
    }
  }
  if (className_.empty() || width <= 0 || height <= 0 || designDpi_ <= 0) Fail(head, "class, width, height and dpi are needed");
  auto scale = [this](int v) { return Scale(v); };
  for (const Setting* s : fontSettings) FontSetting(head, *s, font_, designDpi_, scale);
  width = Scale(width);
  height = Scale(height);
  if (position_ == FormPosition::Designed) {
    left = Scale(left), top = Scale(top);
  } else {
    const Rect area = position_ == FormPosition::DesktopCenter ? DesktopRect() : ScreenRect();
    left = area.left + (area.Width() - width) / 2;
    top = area.top + (area.Height() - height) / 2;
  }
  bounds_ = Rect{left, top, left + width, top + height};
  backend::CreateForm(*this);

  // The components.
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const Line& line = lines[n];
    std::unique_ptr<Component> c;
    const std::string& k = line.kind;
    if (k == "label") c = std::make_unique<Label>(*this, line.name);
    else if (k == "image") c = std::make_unique<Image>(*this, line.name);
    else if (k == "imagelist") c = std::make_unique<ImageList>(*this, line.name);
    else if (k == "timer") c = std::make_unique<Timer>(*this, line.name);
    else if (k == "edit") c = std::make_unique<Edit>(*this, line.name);
    else if (k == "radio") c = std::make_unique<RadioButton>(*this, line.name);
    else if (k == "listview") c = std::make_unique<ListView>(*this, line.name);
    else if (k == "progressbar") c = std::make_unique<ProgressBar>(*this, line.name);
    else if (k == "memo") c = std::make_unique<Memo>(*this, line.name);
    else if (k == "translator") c = std::make_unique<Translator>(*this, line.name);
    else Fail(line, "unknown kind");

    int l = 0, t = 0, w = 0, h = 0;
    Font font = font_;
    std::string caption;
    bool fixed = false;
    std::string resource;
    int listCount = 0;
    std::vector<std::string> unhandled;
    for (const Setting& s : line.settings) {
      if (s.key == "left") l = ToInt(line, s);
      else if (s.key == "top") t = ToInt(line, s);
      else if (s.key == "width") w = ToInt(line, s);
      else if (s.key == "height") h = ToInt(line, s);
      else if (s.key == "tag") c->SetTag(ToInt(line, s));
      else if (s.key == "hidden") c->SetVisible(false);
      else if (s.key == "disabled") c->SetEnabled(false);
      else if (s.key == "cursor") {
        if (s.value == "hand") c->SetCursor(CursorShape::Hand);
        else if (s.value != "default") Fail(line, "unknown cursor " + s.value);
      } else if (FontSetting(line, s, font, designDpi_, scale)) {
        if (k != "label" && k != "edit" && k != "radio" && k != "listview" && k != "memo") Fail(line, "no font here");
      } else if (s.key == "caption" || s.key == "text") caption = s.value;
      else if (s.key == "fixed") fixed = true;
      else if (s.key == "resource") resource = s.value;
      else if (s.key == "count") listCount = ToInt(line, s);
      else unhandled.push_back(s.key);
    }
    auto flag = [&](const char* key) {
      for (auto it = unhandled.begin(); it != unhandled.end(); ++it)
        if (*it == key) {
          unhandled.erase(it);
          return true;
        }
      return false;
    };
    auto value = [&](const char* key) -> const Setting* {
      for (const Setting& s : line.settings)
        if (s.key == key) {
          flag(key);
          return &s;
        }
      return nullptr;
    };

    if (k == "imagelist") {
      auto& list = static_cast<ImageList&>(*c);
      list.SetSize(w, h);  // picture pixels
      if (!resource.empty()) {
        Bitmap strip;
        if (!LoadResourceBitmap(resource, strip))
          throw CreateError("Impossibile aprire la finestra: manca l'immagine " + resource + " del programma.");
        list.SetStrip(strip, listCount);
      }
    } else {
      c->SetBoundsQuiet(Rect{Scale(l), Scale(t), Scale(l) + Scale(w), Scale(t) + Scale(h)});
    }

    if (auto* label = dynamic_cast<Label*>(c.get())) {
      label->SetAutoSize(!fixed);
      label->SetFont(font);
      if (flag("wordwrap")) label->SetWordWrap(true);
      if (flag("opaque")) label->SetTransparent(false);
      if (const Setting* s = value("bgcolor")) label->SetBackground(ToColor(line, *s));
      if (const Setting* s = value("align")) {
        if (s->value == "left") label->SetAlignment(Alignment::Left);
        else if (s->value == "right") label->SetAlignment(Alignment::Right);
        else if (s->value == "center") label->SetAlignment(Alignment::Center);
        else Fail(line, "unknown alignment " + s->value);
      }
      label->SetCaption(caption);
      label->AdjustSize();
    } else if (auto* image = dynamic_cast<Image*>(c.get())) {
      image->SetStretch(flag("stretch"));
      image->SetTransparent(flag("transparent"));
      if (!resource.empty()) {
        Bitmap picture;
        if (!LoadResourceBitmap(resource, picture))
          throw CreateError("Impossibile aprire la finestra: manca l'immagine " + resource + " del programma.");
        image->SetPicture(std::make_shared<const Bitmap>(std::move(picture)));
      }
    } else if (auto* timer = dynamic_cast<Timer*>(c.get())) {
      if (const Setting* s = value("interval")) timer->SetInterval(ToInt(line, *s));
    } else if (auto* edit = dynamic_cast<Edit*>(c.get())) {
      edit->SetFont(font);
      edit->SetReadOnly(flag("readonly"));
      edit->SetText(caption);
    } else if (auto* radio = dynamic_cast<RadioButton*>(c.get())) {
      radio->SetFont(font);
      radio->SetCaption(caption);
      if (const Setting* s = value("group")) radio->SetGroup(ToInt(line, *s));
      if (flag("checked")) radio->SetChecked(true);
    } else if (auto* list = dynamic_cast<ListView*>(c.get())) {
      list->SetFont(font);
      ListView::Options o;
      o.checkBoxes = flag("checkboxes");
      o.gridLines = flag("gridlines");
      o.rowSelect = flag("rowselect");
      o.showColumnHeaders = !flag("noheaders");
      o.readOnly = !flag("editable");
      o.hideSelection = flag("hideselection");
      o.flatScrollBars = flag("flatscroll");
      list->SetOptions(o);
      if (const Setting* s = value("columns")) {
        std::vector<ListView::Column> columns;
        std::size_t p = 0;
        while (p <= s->value.size()) {
          std::size_t e = s->value.find(',', p);
          if (e == std::string::npos) e = s->value.size();
          const std::string item = s->value.substr(p, e - p);
          const std::size_t colon = item.rfind(':');
          ListView::Column col;
          Setting widthSetting{"columns", colon == std::string::npos ? item : item.substr(colon + 1), true};
          if (colon != std::string::npos) col.caption = item.substr(0, colon);
          col.width = Scale(ToInt(line, widthSetting));
          columns.push_back(col);
          p = e + 1;
        }
        list->SetColumns(std::move(columns));
      }
    } else if (auto* bar = dynamic_cast<ProgressBar*>(c.get())) {
      int mn = 0, mx = 100, pos = 0;
      if (const Setting* s = value("min")) mn = ToInt(line, *s);
      if (const Setting* s = value("max")) mx = ToInt(line, *s);
      if (const Setting* s = value("position")) pos = ToInt(line, *s);
      bar->SetRange(mn, mx);
      bar->SetPosition(pos);
      bar->SetSmooth(flag("smooth"));
    } else if (auto* memo = dynamic_cast<Memo*>(c.get())) {
      memo->SetFont(font);
      memo->SetReadOnly(flag("readonly"));
      memo->SetVerticalScrollBar(flag("vscroll"));
      memo->SetWordWrap(!flag("nowrap"));
      memo->SetFlatBorder(flag("flat"));
      if (!caption.empty()) memo->SetLines(SplitLines(caption));
    } else if (auto* translator = dynamic_cast<Translator*>(c.get())) {
      for (const Setting& s : line.settings) translator->settings[s.key] = s.value;
      unhandled.clear();
    }
    if (!unhandled.empty()) Fail(line, "unknown setting " + unhandled.front());
    AddComponent(std::move(c));
  }
}

}  // namespace ui
