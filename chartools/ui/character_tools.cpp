#include "chartools/ui/character_tools.h"

#include "chartools/ui/small_character_dialogs.h"

namespace hlxk {

std::unique_ptr<TCharacterTools> InstallCharacterTools(const TCharacterToolHosts& hosts, QWidget* window) {
  auto tools = std::make_unique<TCharacterTools>(hosts, window);
  // The track-scale question is made with the main window.
  TrackScaleDialog();
  SetCharacterToolServices(tools.get());
  SetMotionChooserOpener(tools.get());
  return tools;
}

void UninstallCharacterTools() {
  SetCharacterToolServices(nullptr);
  SetMotionChooserOpener(nullptr);
}

}  // namespace hlxk
