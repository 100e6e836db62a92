#include "chartools/ui/character_tools.h"

namespace hlxk {

std::unique_ptr<TCharacterTools> InstallCharacterTools(const TCharacterToolHosts& hosts, QWidget* window) {
  auto tools = std::make_unique<TCharacterTools>(hosts, window);
  SetCharacterToolServices(tools.get());
  SetMotionChooserOpener(tools.get());
  return tools;
}

void UninstallCharacterTools() {
  SetCharacterToolServices(nullptr);
  SetMotionChooserOpener(nullptr);
}

}  // namespace hlxk
