// The main window's side of the tutorial step resolver (TStepTargetHost).
#pragma once

#include "editor/step_target_host.h"

namespace hlxk {

// The declaration is enough here, since the class holds just a reference; the calls that need the
// full type are in the .cpp file.
class TForm1;

class TFormStepTargetHost : public TStepTargetHost {
 public:
  explicit TFormStepTargetHost(TForm1& form) : form_(form) {}
  void ArmPenTool() override;
  void ArmPlaceMaterialTool() override;
  void ShowLightingPanel() override;
  void SwitchFreeBendOn() override;
  void ClearPaperSelection() override;
  void RubberBandSelect(int x1, int y1, int x2, int y2) override;
  void EndRubberBand() override;
  void MergeSelection() override;
  TStepListRows PageListRows() override;
  TStepListRows LayerListRows() override;

 private:
  // Not owned: the window must outlive this host.
  TForm1& form_;
};

}  // namespace hlxk
