// The person parts a group's drawing effect reveals one by one: the parts of
// every bone of a skeleton figure, hidden while their turn has not come and
// drawn stroke by stroke while it lasts.  Installed at start-up
// (SetFigureDrawingParts).
#pragma once

#include <vector>

#include "document/drawing_effect_services.h"

namespace hlxk {

class TFigureDrawingParts final : public FigureDrawingParts {
 public:
  std::vector<Part> ListParts(TU& figure) override;
  void SetPartHidden(TU& figure, int bone, int part, bool hidden) override;
  void ClearPartialDraw(TU& figure, int bone, int part) override;
  bool StepPartialDraw(TU& figure, int bone, int part, int k, int p, int s, bool outline_black) override;
};

}  // namespace hlxk
