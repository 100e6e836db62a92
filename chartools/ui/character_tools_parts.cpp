/*
 * Runs the part chooser on the caller's choice, writing results back only when it is accepted.
 */
#include "chartools/ui/character_tools.h"
#include "chartools/ui/skeleton_unit_dialog.h"
#include "foundation/ui/form_lookup.h"

namespace hlxk {

bool TCharacterTools::ChooseFigurePart(TFigurePartChoice& choice) {
  // Asked before the lookup below can create the form; the colour is preset only on first use.
  const bool first = !IsFormCreated("tdlg_skeleton_unit");
  auto* dialog = FindOrCreateForm<Tdlg_skeleton_unit>("Tdlg_skeleton_unit");
  // Changing the parent also sets the window flags, so Qt::Dialog is passed to keep it a separate
  // window.
  if (window_ != nullptr && dialog->parentWidget() != window_)
    dialog->setParent(window_, dialog->windowFlags() | Qt::Dialog);
  if (first) dialog->SetPanelColour(choice.colour);
  dialog->SelectTarget(choice.joint, choice.partName);
  if (dialog->exec() != QDialog::Accepted) return false;
  choice.joint = dialog->TargetTag;
  choice.addOnTop = dialog->AddOrReplace() == 0;
  choice.facePart = dialog->FacePart();
  return true;
}

}  // namespace hlxk
