// Mouse work on a single shape: selection, moving, the start copies a press
// records, the press itself and the drag that follows it.
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "foundation/program_switches.h"
#include "shapes/figure/figure_services.h"
#include "shapes/coordinate_limit.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

// Turns a press into a picked vertex or a whole-shape grab, and the following drag into movement
// of that choice. The press leaves its result in po_idx, press_near_vertex and the start copies,
// which the drag and the transforms read later, so a press has to come first. With select at 2
// single points are edited; otherwise a press only records where things stood. Moves of Left and
// Top pass through ClampCoordinate.
constexpr int kHitTolerance = 3;

// First vertex of the outline within the tolerance in x and in y of the
// point, -1 for none.
int VertexWithin(const TU& u, int x, int y, int tol) {
  // Vertices are stored relative to Left and Top. The limit is inclusive, so with tolerance 3 a
  // vertex at 100 is hit from 97 to 103; where vertices overlap, the lowest index wins.
  for (size_t i = 0; i < u.Po.size(); ++i) {
    if (std::fabs(u.Left + u.Po[i].x - x) <= tol && std::fabs(u.Top + u.Po[i].y - y) <= tol)
      return static_cast<int>(i);
  }
  return -1;
}

int SecondVertexWithin(const TU& u, int x, int y) {
  for (size_t i = 0; i < u.b_po.size(); ++i) {
    if (std::fabs(u.Left + u.b_po[i].x - x) <= kHitTolerance &&
        std::fabs(u.Top + u.b_po[i].y - y) <= kHitTolerance)
      return static_cast<int>(i);
  }
  return -1;
}

void MoveJoints(TU& u, std::initializer_list<int> joints, double dx, double dy) {
  for (int j : joints) {
    // Joint numbers that the outline does not have are skipped, so the fixed joint tables below
    // cannot write past the end of Po.
    if (j < 0 || static_cast<size_t>(j) >= u.Po.size()) continue;
    u.Po[static_cast<size_t>(j)].x += dx;
    u.Po[static_cast<size_t>(j)].y += dy;
  }
}

void MoveJointRange(TU& u, int first, int last, double dx, double dy) {
  // Both ends are included: 2 to 4 moves joints 2, 3 and 4.
  for (int j = first; j <= last; ++j) MoveJoints(u, {j}, dx, dy);
}

// Shared by both press forms: the vertex under the press becomes the
// selected one; a press close to a vertex without picking it is marked.
// Returns the picked vertex (-1 for none).
int PickVertex(TU& u, int x, int y) {
  // In joint_mode po_idx is left as it was and -1 is returned, so callers see no pick even if
  // po_idx still holds an index.
  if (!u.joint_mode) {
    u.po_idx = VertexWithin(u, x, y, kHitTolerance);
  }
  return u.joint_mode ? -1 : u.po_idx;
}

// The picked vertex takes over the selection of the figure and ends the
// editing of a limb's second outline.
void TakeSelection(TU& u) {
  // po_idx must already hold the new pick, because selected_joint is copied from it.
  u.second_outline_picked = false;
  u.selected_second_vertex = -1;
  u.selected_joint = u.po_idx;
  u.ReanchorBones();
}

void MarkNearVertex(TU& u, int x, int y) {
  // The mark makes MoveBy and, outside joint_mode, MouseDrag refuse to move, so a near miss does
  // not drag the whole shape.
  if (u.po_idx < 0 && VertexWithin(u, x, y, VertexGripRadius) >= 0) u.press_near_vertex = true;
}

}  // namespace

// --- Selection and moving ------------------------------------------------------

bool TU::MoveIfSelected(double dx, double dy) {
  if (deleted || select != 1) return false;
  Left = ClampCoordinate(Left + dx);
  Top = ClampCoordinate(Top + dy);
  return true;
}

bool TU::Deselect() {
  // Read before select is cleared, so the caller learns whether there was a selection to drop.
  const bool was_selected = select > 0;
  select = 0;
  nail_idx = -1;
  repeated_pick = false;
  ClearFigureSelection();
  return was_selected;
}

int TU::MoveBy(double dx, double dy) {
  if (deleted || press_near_vertex) return 0;
  Left = ClampCoordinate(Left + dx);
  Top = ClampCoordinate(Top + dy);
  NormalizeUnlessPicture();
  return 1;
}

void TU::DrawOffset(TBitmap& target, QIODevice* picture_store, double dx, double dy) {
  // The position is put back from copies; subtracting dx and dy again would go wrong where the
  // clamp had cut the offset short.
  const double left = Left;
  const double top = Top;
  Left = ClampCoordinate(Left + dx);
  Top = ClampCoordinate(Top + dy);
  Draw(target, picture_store);
  Left = left;
  Top = top;
}

// --- Start copies ----------------------------------------------------------------

void TU::KeepPressStyle() {
  Work().press_pen_width = PenWidth;
  Work().press_font_size = FontSize;
  if (Shape == TShapeKind::kTable)
    Work().press_table_text = Text;
  else
    Work().press_table_text.clear();
  Work().press_style_kept = true;
}

void TU::BeginTransform() {
  start_po = Po;
  start_dot_xi = dot_xi;
  // RestoreFromStart puts back start_left and start_top together with start_po; BeginScale and
  // RecordDragStart do not set this pair.
  start_left = Left;
  start_top = Top;
  KeepPressStyle();
}

void TU::BeginScale() {
  start_dot_xi = dot_xi;
  start_width = Width;
  start_height = Height;
  scale_centre_dx = 0;
  scale_centre_dy = 0;
  start_po = Po;
  KeepPressStyle();
}

void TU::RecordDragStart(int x, int y) {
  start_width = Width;
  start_height = Height;
  scale_centre_dx = 0;
  scale_centre_dy = 0;
  drag_start_left = Left;
  drag_start_top = Top;
  press_point = {x, y};
  start_po = Po;
  KeepPressStyle();
}

void TU::CopyPointsToStart() {
  if (deleted) return;
  // Only the outline and the style are renewed; the recorded positions stay as they were.
  start_po = Po;
  KeepPressStyle();
}

void TU::SavePinBase() {
  pin_base_left = Left;
  pin_base_top = Top;
  pin_base = Po;
}

void TU::CopySecondOutlineStart() { b_po_start = b_po; }

void TU::RestoreFromStart() {
  // Nothing was recorded: keep the outline rather than lose it.
  if (start_po.empty()) return;
  Po = start_po;
  Left = start_left;
  Top = start_top;
}

// --- Press -------------------------------------------------------------------------

void TU::MouseDown(int x, int y, TShiftState shift) {
  press_near_vertex = false;
  if (deleted) return;

  // Outside point editing no vertex is picked, and po_idx keeps its value.
  if (select != 2) {
    start_dot_xi = dot_xi;
    RecordDragStart(x, y);
    if (Shape == kSkeletonFigureKind) FitPartsToBones();
    return;
  }

  // Point editing.
  const int previous = po_idx;
  po_idx = -1;
  if (PickVertex(*this, x, y) >= 0) {
    repeated_pick = po_idx == previous;
    if (nail_idx >= 0) SavePinBase();
    // A cut ends the press here, before the selection is taken over and before FigurePress.
    if (CutBetweenVertices(previous, po_idx, shift)) return;
    ShowVertexDistance(previous, po_idx);
    TakeSelection(*this);
  }
  MarkNearVertex(*this, x, y);

  // The second outline is tried only when the press neither hit nor came near a vertex of the main
  // one, which therefore has priority.
  if (Shape == TShapeKind::kLimb && po_idx < 0 && !press_near_vertex) {
    const int k = SecondVertexWithin(*this, x, y);
    if (k >= 0) {
      selected_second_vertex = k;
      second_outline_picked = true;
      CopySecondOutlineStart();
      if (arc_mode) {
        SyncPo3();
        ExpandArcs();
      }
    }
  }
  FigurePress(x, y);
}

void TU::BeginDrag(int x, int y) {
  press_near_vertex = false;
  if (deleted) return;
  if (select == 2) {
    // Here the figure is told before the vertex is picked, whereas MouseDown does so last.
    FigurePress(x, y);
    if (PickVertex(*this, x, y) >= 0) {
      if (nail_idx >= 0) SavePinBase();
      TakeSelection(*this);
    }
    MarkNearVertex(*this, x, y);
  }
  // Records what RecordDragStart does except start_po, which keeps its earlier copy.
  start_dot_xi = dot_xi;
  start_width = Width;
  start_height = Height;
  scale_centre_dx = 0;
  scale_centre_dy = 0;
  drag_start_left = Left;
  drag_start_top = Top;
  press_point = {x, y};
  KeepPressStyle();
}

// --- Drag --------------------------------------------------------------------------

int TU::MouseDrag(int x, int y, int dx, int dy) {
  if (deleted) return 0;
  if (press_near_vertex && !joint_mode) return 0;

  // If the second outline's vertex is not moved, the drag goes on as an ordinary one.
  if (Shape == TShapeKind::kLimb && second_outline_picked && MoveSecondVertex(x, y)) return 1;

  // Without a picked vertex the drag moves a selected figure joint or else the whole shape.
  if (po_idx < 0 || joint_mode) {
    if (Shape == kSkeletonFigureKind && selected_joint >= 0) {
      FigureDragJoint(x, y, dx, dy);
    } else {
      Left = ClampCoordinate(Left + dx);
      Top = ClampCoordinate(Top + dy);
      NormalizeUnlessPicture();
    }
    return 1;
  }

  // The outline may have become shorter since po_idx was set.
  if (static_cast<size_t>(po_idx) >= Po.size()) return 0;
  // The vertex is placed at the mouse itself, not moved by dx: with Left 100 and x 130 it is
  // stored as 30. The steps dx and dy serve the joints that follow.
  Po[static_cast<size_t>(po_idx)] = {x - Left, y - Top};
  if (Shape == kSkeletonFigureKind) FollowJoint(po_idx, dx, dy);
  if (Shape == kStickFigureKind) FollowStickJoint(po_idx, dx, dy);
  // Normalising comes after the followers have moved, so that it sees the finished outline.
  NormalizeUnlessPicture();
  DragAroundPin(x, y);
  return 1;
}

// --- Joints that follow a dragged joint ---------------------------------------------

void TU::FollowJoint(int joint, double dx, double dy) {
  // With hold_parts set the dragged joint moves alone, and the figure update and bone anchoring
  // below are skipped too.
  if (hold_parts) return;
  // Each case lists the joints that hang from the dragged one but not that joint, which MouseDrag
  // has already placed and which would otherwise move twice. Dragging 1 carries 2 to 4; dragging 2
  // carries only 3 and 4.
  switch (joint) {
    case 0:
      MoveJointRange(*this, 1, 8, dx, dy);
      MoveJoints(*this, {19, 20}, dx, dy);
      break;
    case 1: MoveJointRange(*this, 2, 4, dx, dy); break;
    case 2: MoveJointRange(*this, 3, 4, dx, dy); break;
    case 3: MoveJoints(*this, {4}, dx, dy); break;
    case 5: MoveJointRange(*this, 6, 8, dx, dy); break;
    case 6: MoveJointRange(*this, 7, 8, dx, dy); break;
    case 7: MoveJoints(*this, {8}, dx, dy); break;
    case 9:
      // Joint 9 carries all the others from 0 to 20, in two ranges that leave out 9 itself.
      MoveJointRange(*this, 0, 8, dx, dy);
      MoveJointRange(*this, 10, 20, dx, dy);
      break;
    case 10: MoveJointRange(*this, 11, 18, dx, dy); break;
    case 11: MoveJointRange(*this, 12, 14, dx, dy); break;
    case 12: MoveJointRange(*this, 13, 14, dx, dy); break;
    case 13: MoveJoints(*this, {14}, dx, dy); break;
    case 15: MoveJointRange(*this, 16, 18, dx, dy); break;
    case 16: MoveJointRange(*this, 17, 18, dx, dy); break;
    case 17: MoveJoints(*this, {18}, dx, dy); break;
    case 19: MoveJoints(*this, {20}, dx, dy); break;
    default: break;  // hands, feet and the head move alone
  }
  // Both calls come after the followers have moved, so they work from the new joint positions.
  FigureJointMoved(joint);
  AnchorBonesToJoints();
}

void TU::FollowStickJoint(int joint, double dx, double dy) {
  // The same scheme with the stick figure's numbering: 1 carries 8 to 10, 8 carries 9 and 10, and
  // 9 carries 10. A joint without a case, such as 5, moves alone.
  switch (joint) {
    case 0: MoveJoints(*this, {6, 7}, dx, dy); break;
    case 1: MoveJointRange(*this, 8, 10, dx, dy); break;
    case 2: MoveJointRange(*this, 11, 13, dx, dy); break;
    case 3: MoveJointRange(*this, 14, 16, dx, dy); break;
    case 4: MoveJointRange(*this, 17, 19, dx, dy); break;
    case 6: MoveJoints(*this, {7}, dx, dy); break;
    case 8: MoveJoints(*this, {9, 10}, dx, dy); break;
    case 9: MoveJoints(*this, {10}, dx, dy); break;
    case 11: MoveJoints(*this, {12, 13}, dx, dy); break;
    case 12: MoveJoints(*this, {13}, dx, dy); break;
    case 14: MoveJoints(*this, {15, 16}, dx, dy); break;
    case 15: MoveJoints(*this, {16}, dx, dy); break;
    case 17: MoveJoints(*this, {18, 19}, dx, dy); break;
    case 18: MoveJoints(*this, {19}, dx, dy); break;
    default: break;
  }
}

}  // namespace hlxk
