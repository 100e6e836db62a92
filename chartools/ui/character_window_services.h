// The character tools' windows behind the main window's seam
// (editor/character_tool_services.h): the part chooser "复制到" for an
// element pasted onto a figure.  The other entries keep the seam's
// defaults.
#pragma once

#include <memory>

#include "editor/character_tool_services.h"

class QWidget;

namespace hlxk {

class TCharacterWindowServices : public TCharacterToolServices {
 public:
  explicit TCharacterWindowServices(QWidget* parent) : parent_(parent) {}
  // Tdlg_skeleton_unit preset with the joint's bone tag and the part name,
  // in the colour: on 确定 the chosen tag, add or replace and face part.
  bool ChooseFigurePart(TFigurePartChoice& choice) override;

 private:
  QWidget* parent_;
};

// Installed as the character tool services over the main window; the
// uninstall puts the defaults back.
std::unique_ptr<TCharacterWindowServices> InstallCharacterWindowServices(QWidget* window);
void UninstallCharacterWindowServices();

}  // namespace hlxk
