// Mouse editing of a group: handle resizes, moving the selection, the
// edit-frame drag, the end of an edit, the group colours and the reset of
// the shapes to their base outlines.  Presses are in
// group_interactive_press.cpp, drag steps and commits in
// group_interactive_drag.cpp.
#include <QImage>
#include <algorithm>
#include <cmath>

#include "document/frame_sequence.h"
#include "document/group.h"
#include "shapes/box_handles.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {
namespace {

// A source rectangle fitted into the box at the source's own proportions.
TRectD FitSource(const TG& g, double src_w, double src_h) {
  // The smaller ratio keeps the whole source inside the box: a 400 by 100 source in a 200 by 100
  // box gives s = 0.5 and a rectangle of 200 by 50. It hangs from the box's top-left corner and is
  // not centred. Callers check that both source sizes are above zero before this divides.
  const double s = std::min(g.BoxW / src_w, g.BoxH / src_h);
  return {g.BoxX, g.BoxY, g.BoxX + src_w * s, g.BoxY + src_h * s};
}

// Limbs (201) and skeleton figures (2222) normalised after an edit of a
// selected group.
void NormaliseJointedShapes(TG& g) {
  if (g.G_select <= 0) return;
  for (int i = 0; i < g.UnitCount; ++i) {
    TU* u = g.Unit(i);
    if (u->Shape == TShapeKind::kLimb || u->Shape == TShapeKind::kSkeletonFigure) u->Normalize();
  }
}

// Outlines are taken over only while G_select is 3. The result is true just when a frame stretch
// was stored as the new base, so a plain end of edit gives false. rebase_box decides whether the
// edit frame is fitted to the new outlines or stays where it was.
bool FinishEditWith(TG& g, bool rebase_box) {
  bool stretched = false;
  if (g.G_select == 3) {
    for (int i = 0; i < g.UnitCount; ++i) g.Unit(i)->CopyPointsToStart();
    if (g.FrameStretched) {
      for (int i = 0; i < g.UnitCount; ++i) g.Unit(i)->StoreBase();
      if (rebase_box) {
        g.UpdateBox();
        g.EditX = g.BoxX;
        g.EditY = g.BoxY;
        g.EditW = g.BoxW;
        g.EditH = g.BoxH;
      }
      stretched = true;
    }
  }
  NormaliseJointedShapes(g);
  return stretched;
}

// The shape is marked as dragged since the press (ReleaseUnits and the
// layer's commit of pending shapes normalise it).
void MarkDragged(TG& g, int i) {
  if (g.UnitDragged.size() < static_cast<size_t>(g.UnitCount))
    g.UnitDragged.resize(static_cast<size_t>(g.UnitCount), false);
  g.UnitDragged[static_cast<size_t>(i)] = true;
}

// The colour for one role; pen when pen is set.
bool OfferColour(TU& u, int colour, bool pen, bool only_if_selected) {
  return pen ? u.SetPenColour(colour, only_if_selected)
             : u.SetBrushColour(colour, only_if_selected) != 0;
}

// While G_select is 3, the shapes with select 2 take the colour alone; if there are none, the
// whole group is tried. Each offer stands to the left of the || so that it is still made after an
// earlier shape has accepted.
bool SetGroupColour(TG& g, int colour, bool pen) {
  if (g.G_select == 3) {
    bool any_editing = false, any = false;
    for (int i = 0; i < g.UnitCount; ++i) {
      TU* u = g.Unit(i);
      if (u->deleted || u->select != 2) continue;
      any_editing = true;
      any = OfferColour(*u, colour, pen, false) || any;
    }
    if (any_editing) return any;
  }
  const bool only_if_selected = g.G_select == 0;
  bool any = false;
  for (int i = 0; i < g.UnitCount; ++i) {
    TU* u = g.Unit(i);
    if (u->deleted) continue;
    any = OfferColour(*u, colour, pen, only_if_selected) || any;
    // Style 1 gives the colour to the other role as well, so pen and brush change together.
    if (g.Style == 1) any = OfferColour(*u, colour, !pen, only_if_selected) || any;
  }
  return any;
}

}  // namespace

bool TG::FinishEdit() { return FinishEditWith(*this, true); }

bool TG::FinishEditKeepBox() { return FinishEditWith(*this, false); }

bool TG::RebaseAfterEdit() {
  for (int i = 0; i < UnitCount; ++i) {
    Unit(i)->BeginTransform();
    Unit(i)->StoreBase();
  }
  // The box is measured after every shape has its new start and base. With the press size equal to
  // the box, the next scale factor starts from 1.
  UpdateBox();
  EditX = BoxX;
  EditY = BoxY;
  EditW = PressW = BoxW;
  EditH = PressH = BoxH;
  NormaliseJointedShapes(*this);
  return true;
}

bool TG::SetPenColour(int colour) { return SetGroupColour(*this, colour, true); }

bool TG::SetBrushColour(int colour) { return SetGroupColour(*this, colour, false); }

void TG::BeginGroupTransform() {
  // The box is refreshed first because the press values are copied from it. They and the shapes'
  // start state are the fixed reference that ScaleFromPress works from.
  UpdateBox();
  PressX = EditX = BoxX;
  PressY = EditY = BoxY;
  PressW = EditW = BoxW;
  PressH = EditH = BoxH;
  for (int i = 0; i < UnitCount; ++i) Unit(i)->BeginTransform();
}

void TG::ScaleFromPress(double fx, double fy) {
  if (Deleted || G_Hide || PressW == 0 || PressH == 0) return;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->deleted) continue;
    // Positions come from the press state and not from the last step, so rounding does not add up
    // during a drag. With BoxX and PressX 100, start_left 130 and fx 1.5, Left becomes 100 +
    // floor(45) = 145.
    u->Left = BoxX + std::floor(fx * (u->start_left - PressX));
    u->Top = BoxY + std::floor(fy * (u->start_top - PressY));
    u->ScaleFromStart(fx, fy);
  }
}

bool TG::ResizeByHandle(int x, int y, int handle, bool keep_aspect) {
  if (!IsBoxHandle(handle)) return false;
  // The far edges in whole pixels, the moved edges from the box as it is;
  // a kept aspect takes the press aspect.
  const double right = BoxLeft() + BoxWidth();
  const double bottom = BoxTop() + BoxHeight();
  // The lambda turns a height into a width at the press aspect: a press box of 300 by 150 and a
  // height of 100 give 200. A press height of zero falls back to the press width to avoid the
  // division.
  const TBoxResize r = ResizeBoxByHandle(handle, BoxX, BoxY, right, bottom, x, y, keep_aspect, [this](double h) {
    return PressH == 0 ? PressW : h * PressW / PressH;
  });
  if (r.left) BoxX = *r.left;
  if (r.top) BoxY = *r.top;
  if (r.width) BoxW = *r.width;
  if (r.height) BoxH = *r.height;
  ScaleToSize(BoxW, BoxH);
  return true;
}

bool TG::DragResizeHandle(int x, int y, int handle, bool keep_aspect) {
  if (Deleted || G_Hide) return false;
  if (G_select == 1) {
    if (IndexOfShape(2222) >= 0) return false;
    return ResizeByHandle(x, y, handle, keep_aspect);
  }
  bool any = false;
  // These handles also reach shapes with select 2; other handles act on shapes with select 1
  // alone.
  const bool joint_handle = handle >= 1005 && handle <= 1008;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->deleted) continue;
    if ((u->select == 1 || (u->select == 2 && joint_handle)) &&
        u->DragHandle(x, y, handle, keep_aspect)) {
      MarkDragged(*this, i);
      any = true;
    }
  }
  // The shapes may have changed the box, so it is measured again before the source is fitted. A
  // frame sequence writes the same graph_rect afterwards and so wins over a picture.
  if (!graph_file.empty() && Picture && Picture->Width() > 0 && Picture->Height() > 0) {
    UpdateBox();
    graph_rect = FitSource(*this, Picture->Width(), Picture->Height());
  }
  if (!gsc_file.empty() && FrameSequence && FrameSequence->FrameWidth() > 0 &&
      FrameSequence->FrameHeight() > 0) {
    UpdateBox();
    graph_rect = FitSource(*this, FrameSequence->FrameWidth(), FrameSequence->FrameHeight());
  }
  if (!MP4_file.empty() && FrameImage && !FrameImage->isNull()) {
    UpdateBox();
    MP4_rect = FitSource(*this, FrameImage->width(), FrameImage->height());
  }
  return any;
}

bool TG::MoveSelectionBy(double dx, double dy) {
  if (Deleted || G_Hide) return false;
  if (G_select > 0) BoxMeasured = false;
  if (G_select == 1) {
    for (int i = 0; i < UnitCount; ++i) {
      Unit(i)->Left += dx;
      Unit(i)->Top += dy;
      MarkDragged(*this, i);
    }
    return true;
  }
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    if (!Unit(i)->MoveIfSelected(dx, dy)) continue;
    MarkDragged(*this, i);
    any = true;
  }
  if (!any) return false;
  if (!graph_file.empty() || !gsc_file.empty()) {
    graph_rect.left += dx;
    graph_rect.right += dx;
    graph_rect.top += dy;
    graph_rect.bottom += dy;
  }
  if (!MP4_file.empty()) {
    MP4_rect.left += dx;
    MP4_rect.right += dx;
    MP4_rect.top += dy;
    MP4_rect.bottom += dy;
  }
  return true;
}

bool TG::RestoreBaseOutlines() {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->PointsFromBase();
  return true;
}

bool TG::DragEditFrame(int x, int y, int dx, int dy) {
  // Below zero there is nothing to drag, 0 moves the pivot, 1 to 4 are the corners clockwise from
  // the upper left, and 5 to 8 are the left, top, right and bottom sides.
  if (PressHandle < 0) return false;
  if (PressHandle == 0) {
    PivotDX += dx;
    PivotDY += dy;
    return true;
  }
  if (PressHandle > 8 || PressW == 0 || PressH == 0) return false;
  FrameStretched = true;
  // The Edit values stay fixed during the drag, which holds the opposite edge in place. Pulling
  // side 5 to x = 150 with EditX 100 and both EditW and PressW 200 gives right = 300, BoxW = 150
  // and fx = 0.75.
  const double right = std::floor(EditX + EditW);
  const double bottom = std::floor(EditY + EditH);
  switch (PressHandle) {
    case 1: BoxX = x; BoxY = y; BoxW = right - x; BoxH = bottom - y; break;
    case 2: BoxY = y; BoxW = std::floor(x - EditX); BoxH = bottom - y; break;
    case 3: BoxW = x - EditX; BoxH = y - EditY; break;
    case 4: BoxX = x; BoxW = right - x; BoxH = y - EditY; break;
    case 5: BoxX = x; BoxW = right - x; BoxH = EditH; break;
    case 6: BoxY = y; BoxW = EditW; BoxH = bottom - y; break;
    case 7: BoxW = x - EditX; BoxH = EditH; break;
    case 8: BoxW = EditW; BoxH = y - EditY; break;
  }
  // The pivot is the frame's centre plus the offset dragged with handle 0: EditX 100, EditW 201
  // and PivotDX 10 give 210.5, floored to 210.
  const int cx = static_cast<int>(std::floor(EditW / 2 + EditX + PivotDX));
  const int cy = static_cast<int>(std::floor(EditH / 2 + EditY + PivotDY));
  const double fx = BoxW / PressW, fy = BoxH / PressH;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    switch (PressHandle) {
      case 1: u->StretchUpperLeft(cx, cy, fx, fy); break;
      case 2: u->StretchUpperRight(cx, cy, fx, fy); break;
      case 3: u->StretchLowerRight(cx, cy, fx, fy); break;
      case 4: u->StretchLowerLeft(cx, cy, fx, fy); break;
      case 5: u->StretchLeftWedge(cx, cy, fx, fy); break;
      case 6: u->StretchTopWedge(cx, cy, fx, fy); break;
      case 7: u->StretchRightWedge(cx, cy, fx, fy); break;
      case 8: u->StretchBottomWedge(cx, cy, fx, fy); break;
    }
  }
  return true;
}

bool TG::ResetToBase() {
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    // Points and position are both back before Normalize works on the shape, and all shapes are
    // done before the box is measured.
    u->PointsFromBase();
    u->Left = u->base_left;
    u->Top = u->base_top;
    u->Normalize();
  }
  UpdateBox();
  return true;
}

}  // namespace hlxk
