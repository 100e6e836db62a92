// A shape settled as its own block text would read back, without writing
// the text: the turns of a group keep their box this way frame after
// frame, where writing and reading every shape again would cost as much as
// placing the group.
#include <cmath>

#include "foundation/text_helpers.h"
#include "shapes/coordinate_limit.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

// A real as the block writer writes it and the reader reads it back: 15
// significant digits.  Whole numbers (most coordinates) are their own text.
double AsWritten(double v) {
  if (v == std::trunc(v) && std::fabs(v) < 1e15) return v;
  thread_local AnsiString text;
  text.clear();
  AppendRealText(text, v);
  return TextToReal(text);
}

void SettlePoints(TmyPoD& points) {
  for (TPointD& p : points) p = {AsWritten(p.x), AsWritten(p.y)};
}

}  // namespace

bool TU::WrittenInBlock() const {
  if (deleted) return false;
  const bool no_points = arc_mode ? Po_3.empty() : Po.empty();
  return !(no_points && (Shape == TShapeKind::kArea || Shape == TShapeKind::kLine));
}

void TU::SettleAsRead() {
  read_offset_x = 0;
  read_offset_y = 0;
  Left = ClampCoordinate(AsWritten(Left));
  Top = ClampCoordinate(AsWritten(Top));
  Width = ClampCoordinate(Width);
  Height = ClampCoordinate(Height);
  start_width = Width;
  start_height = Height;
  // Selection lines are written for the tutorial editor only.
  select = 0;
  po_idx = -1;
  nail_idx = -1;
  // The hands: their angles as written; the old angle is never read, the
  // turn switches travel only with a hand's material.
  Hand_L_Ang = AsWritten(Hand_L_Ang);
  Hand_R_Ang = AsWritten(Hand_R_Ang);
  Hand_L_Ang_old = 0;
  Hand_R_Ang_old = 0;
  if (Hand_L.empty()) Hand_L_Rotate_H = Hand_L_Rotate_V = false;
  if (Hand_R.empty()) Hand_R_Rotate_H = Hand_R_Rotate_V = false;
  if (!IsFigureKind(Shape)) unknown_lines.clear();
  if (Shape == TShapeKind::kLimb) {
    SettlePoints(b_po);
    ClampCoordinates(b_po);
  } else {
    b_po.clear();
  }
  PenWidth = AsWritten(PenWidth);
  ref_pen_width = PenWidth;
  FontSize = AsWritten(FontSize);
  ref_font_size = FontSize;
  ref_font_shade_w = FontShadeW;
  ref_center_light = CenterLight;
  dot_xi = ClampStampScale(AsWritten(dot_xi));
  start_dot_xi = dot_xi;
  angle = AsWritten(angle);
  for (double& s : Dot_Size) s = ClampStampScale(AsWritten(s));
  if (Shape != TShapeKind::kFacePicture) face_png.clear();
  if (light_texture != 1010 && light_texture != 1011) light_png_txt.clear();
  picture_entry = -1;
  read_block_closed = true;
  // The outline, and what reading it sets.
  if (arc_mode) {
    if (Po_3.empty()) {
      // No outline line is written: the shape reads back without one.
      arc_mode = false;
      Po.clear();
      return;
    }
    for (TPo3Point& v : Po_3) {
      v.x = AsWritten(v.x);
      v.y = AsWritten(v.y);
    }
    PointsFromPo3();
    StoreBase();
    ExpandArcs();
    return;
  }
  if (Po.empty()) return;
  SettlePoints(Po);
  if (Shape == TShapeKind::kEllipse && Po.size() != 2)
    Po = {{0, 0}, {static_cast<double>(Width), static_cast<double>(Height)}};
  StoreBase();
}

}  // namespace hlxk
