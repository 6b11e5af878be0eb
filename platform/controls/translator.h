// A component that only carries settings of the layout (a form translator's dictionary and targets).
#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/ui/component.h"
#include "platform/ui/kinds.h"

namespace ui {

// Layout: translator  any settings, kept as they are
class Translator : public Component {
 public:
  Translator(Form& owner, std::string name);
  const char* ClassName() const override { return "TTranslator"; }
  std::map<std::string, std::string> settings;

 protected:
  void ReadLayout(LayoutSettings& s) override;
  std::unique_ptr<Peer> CreatePeer() override { return nullptr; }
};

inline const bool kTranslatorKind = RegisterKind<Translator>("translator");

}  // namespace ui
