// What the drawing effects of a group (the runtime's modes 绘画特效1/2 and
// 动态绘画1/2, TG::StartDrawingEffect and TG::StepFigureDrawing) share with
// the rest of the runtime and with the character figures: the person parts
// of a skeleton figure, which are revealed one by one (the run's drawing-time
// report is the run context's DrawingTimeReport).  Declared and
// kept on the floor of the groups that call it (drawing_effect_services.cpp).
#pragma once

#include <vector>

#include "platform/gbk.h"

namespace hlxk {

class TU;

// The person parts of a skeleton figure as the drawing effect reveals
// them.  The figure code installs its own services; until it does, a figure
// has no parts to reveal (its drawing effect completes at once) and nothing
// of the figure changes.
class FigureDrawingParts {
 public:
  struct Part {
    int bone = 0;         // index of the bone in the figure
    int part = 0;         // index of the part in the bone
    AnsiString UName;     // the part's name (Face, Eye_L, ... or a body part)
    int start_joint = 0;  // p_idx1 of its bone
  };
  virtual ~FigureDrawingParts() = default;
  // Every part of every bone, bone by bone.
  virtual std::vector<Part> ListParts(TU& /*figure*/) { return {}; }
  virtual void SetPartHidden(TU& /*figure*/, int /*bone*/, int /*part*/, bool /*hidden*/) {}
  // Forgets the part's partial-draw state (the part is drawn whole).
  virtual void ClearPartialDraw(TU& /*figure*/, int /*bone*/, int /*part*/) {}
  // One partial-draw step (progress k, pace p, size s; s <= 0 counts as a
  // small part; outline_black: the part being drawn is outlined in black):
  // true while the part is still being drawn.
  virtual bool StepPartialDraw(TU& /*figure*/, int /*bone*/, int /*part*/, int /*k*/, int /*p*/,
                               int /*s*/, bool /*outline_black*/) {
    return false;
  }
};

// The installed services (the defaults until SetFigureDrawingParts).
FigureDrawingParts& FigureDrawing();
// nullptr puts the defaults back.
void SetFigureDrawingParts(FigureDrawingParts* services);

}  // namespace hlxk
