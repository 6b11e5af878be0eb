/*
 * Keeps every setting of its layout as plain key-value strings; it has no peer.
 */
#include "platform/controls/translator.h"

#include "platform/ui/layout_settings.h"
#include "platform/ui/peer.h"

namespace ui {

Translator::Translator(Form& owner, std::string name) : Component(owner, std::move(name)) {}

void Translator::ReadLayout(LayoutSettings& s) {
  // A key that is already present is overwritten; other existing keys stay.
  for (const auto& [key, value] : s.TakeAll()) settings[key] = value;
}

}  // namespace ui
