/*
 * Maps layout keywords to component factories in a function-local static table, so registrations
 * from other files' initialisers find it already built; emplace keeps a keyword's first factory.
 */
#include "platform/ui/kinds.h"

#include <map>

namespace ui {

namespace {
std::map<std::string, ComponentFactory>& Kinds() {
  static std::map<std::string, ComponentFactory> kinds;
  return kinds;
}
}  // namespace

bool RegisterKind(const char* keyword, ComponentFactory make) {
  Kinds().emplace(keyword, make);
  return true;
}

ComponentFactory KindFactory(const std::string& keyword) {
  const auto it = Kinds().find(keyword);
  return it == Kinds().end() ? nullptr : it->second;
}

}  // namespace ui
