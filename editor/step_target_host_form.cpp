/*
 * Turns the tutorial's requests into calls on the main window, which keeps all the state. A
 * simulated rubber band runs as ClearPaperSelection, RubberBandSelect, EndRubberBand and then
 * MergeSelection, which needs the selection the band made.
 */
#include "editor/step_target_host_form.h"

#include "editor/main_window_model.h"
#include "editor/tool_modes.h"

namespace hlxk {

void TFormStepTargetHost::ArmPenTool() {
  form_.SetToolMode(kToolSelect);
  form_.SpeedButton50Click();
}

void TFormStepTargetHost::ArmPlaceMaterialTool() {
  form_.SetToolMode(kToolDropHeld);
  form_.UpdateSelectionPanels();
}

void TFormStepTargetHost::ShowLightingPanel() { form_.ShowLightSetPanel(); }

void TFormStepTargetHost::SwitchFreeBendOn() {
  form_.SetToolMode(kToolSelect);
  form_.ToggleFreeBend();
}

void TFormStepTargetHost::ClearPaperSelection() {
  if (TP* page = form_.CurrentPage()) {
    page->ParseRawText();
    page->DeselectAll();
  }
  form_.RenderPage();
}

void TFormStepTargetHost::RubberBandSelect(int x1, int y1, int x2, int y2) { form_.SelectInRect(x1, y1, x2, y2); }

void TFormStepTargetHost::EndRubberBand() {
  // Cleared before the page is drawn, so that the new drawing leaves the band out.
  form_.DragRectShown = false;
  form_.RenderPage();
  form_.UpdateSelectionPanels();
}

void TFormStepTargetHost::MergeSelection() { form_.SB_MergerClick(); }

TStepListRows TFormStepTargetHost::PageListRows() {
  // The button strip leaves 6 px on either side of the list (DrawListFooter).
  return {form_.PageRowHeight, form_.PageListTop, form_.PageListWidth - 12, form_.PageListRowCount()};
}

TStepListRows TFormStepTargetHost::LayerListRows() {
  const TP* page = form_.CurrentPage();
  // The footer row equals the layer count because rows count from 0: three layers fill rows 0 to 2
  // and the buttons sit in row 3. Without a page they sit in row 0.
  return {form_.LayerThumbHeight, form_.LayerListTop, form_.LayerListWidth - 12, page != nullptr ? page->LayerCount : 0};
}

}  // namespace hlxk
