/*
 * Connects the choice of a figure part to its dialog and registers that connection with the
 * editor. The caller owns the installed object, while the editor holds only a raw pointer, so the
 * uninstall has to come before the object is destroyed.
 */
#include "chartools/ui/character_window_services.h"

#include "chartools/ui/skeleton_unit_dialog.h"
#include "foundation/ui/form_lookup.h"

namespace hlxk {

bool TCharacterWindowServices::ChooseFigurePart(TFigurePartChoice& choice) {
  const bool first = !IsFormCreated("tdlg_skeleton_unit");
  auto* dialog = FindOrCreateForm<Tdlg_skeleton_unit>("Tdlg_skeleton_unit");
  // setParent with flags replaces the window flags, so the old ones are passed again with
  // Qt::Dialog to keep a separate window.
  if (parent_ != nullptr && dialog->parentWidget() != parent_)
    dialog->setParent(parent_, dialog->windowFlags() | Qt::Dialog);
  if (first) dialog->SetPanelColour(choice.colour);
  dialog->SelectTarget(choice.joint, choice.partName);
  if (dialog->exec() != QDialog::Accepted) return false;
  // The choice is written only after acceptance; a cancelled dialog leaves its fields alone.
  choice.joint = dialog->TargetTag;
  choice.addOnTop = dialog->AddOrReplace() == 0;
  choice.facePart = dialog->FacePart();
  return true;
}

std::unique_ptr<TCharacterWindowServices> InstallCharacterWindowServices(QWidget* window) {
  auto services = std::make_unique<TCharacterWindowServices>(window);
  SetCharacterToolServices(services.get());
  return services;
}

void UninstallCharacterWindowServices() { SetCharacterToolServices(nullptr); }

}  // namespace hlxk
