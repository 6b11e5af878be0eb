// The kinds of component a layout can name. A kind registers itself with one line at the end of its
// header:
//
//   inline const bool kListViewKind = ui::RegisterKind<ui::ListView>("listview");
//
// so that any program including the header can read the kind from its layouts.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/component.h"

namespace ui {

using ComponentFactory = std::unique_ptr<Component> (*)(Form& owner, const std::string& name);

// Registers `make` for the layout word `keyword`; always true. A keyword registered twice keeps
// its first kind.
bool RegisterKind(const char* keyword, ComponentFactory make);
// The factory of a layout word; nullptr when no kind has it.
ComponentFactory KindFactory(const std::string& keyword);

template <class T>
bool RegisterKind(const char* keyword) {
  return RegisterKind(keyword, [](Form& owner, const std::string& name) -> std::unique_ptr<Component> {
    return std::make_unique<T>(owner, name);
  });
}

}  // namespace ui
