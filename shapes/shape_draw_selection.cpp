// The selection overlay of a shape: the box with its corner handles and its
// seam labels (select 1), or the vertex marks of point editing (select 2).
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

// The corners are rounded after the offset: x = 10.5 gives a square from 7 to 13. The rim uses
// whatever pen is set.
void VertexSquare(TCanvas& c, double x, double y, TColor fill) {
  c.Brush->Color = fill;
  c.Rectangle(FloorToInt(x - 3), FloorToInt(y - 3), FloorToInt(x + 3), FloorToInt(y + 3));
}

// The label of the seam and skin flags; empty when none is set.
AnsiString SelectionLabel(const TU& u) {
  AnsiString label;
  if (u.bl_main_u && u.bl_main_u_d)
    label = "无缝连接件-上下"_gbk;
  else if (u.bl_main_u)
    label = "无缝连接件-上"_gbk;
  else if (u.bl_main_u_d)
    label = "无缝连接件-下"_gbk;
  // The skin mark stands alone or follows the seam text: bl_main_u with bl_skin gives
  // "无缝连接件-上[皮肤]".
  if (u.bl_skin) label = label.empty() ? "皮肤"_gbk : label + "[皮肤]"_gbk;
  return label;
}

}  // namespace

// Draws on top of the finished shape and changes none of its fields here. A select value other
// than 1 or 2 shows nothing.
void TU::DrawSelection(TBitmap& target, bool show) {
  if (!show || deleted || Shape == TShapeKind::kTouchRegion) return;
  TCanvas& c = *target.Canvas;
  const int x = LeftInt();
  const int y = TopInt();

  if (select == 1) {
    // When the hold frame has been drawn it stands in for the box, the handles and the label.
    if (DrawHoldFrame(c)) return;
    c.Pen->Color = clBlack;
    c.Pen->Width = 1;
    c.Pen->Style = psSolid;
    c.MoveTo(x, y);
    c.LineTo(x + Width, y);
    c.LineTo(x + Width, y + Height);
    c.LineTo(x, y + Height);
    c.LineTo(x, y);
    c.Brush->Color = clBlack;
    c.Brush->Style = bsSolid;
    for (TPoint p : {TPoint{x, y}, TPoint{x + Width, y}, TPoint{x + Width, y + Height}, TPoint{x, y + Height}})
      c.Rectangle(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
    const AnsiString label = SelectionLabel(*this);
    if (label.empty()) return;
    c.Font->Name = "宋体"_gbk;
    c.Font->SetSize(10);
    c.Font->Style = 0;
    c.Font->Orientation = 0;
    c.Font->Color = clRed;
    c.Brush->Style = bsClear;
    // Measured only after the font is set, since the size depends on it. A label 120 wide in a box
    // of 200 starts 40 in; in a box of 100 it starts 10 to the left of it.
    const TSize size = c.TextExtent(label);
    c.TextOut(x + (Width - size.cx) / 2, y + (Height - size.cy) / 2, label);
    return;
  }
  if (select != 2) return;

  c.Pen->Color = clBlack;
  c.Pen->Width = 1;
  c.Pen->Style = psSolid;
  c.Brush->Style = bsSolid;
  const int n = static_cast<int>(Po.size());
  auto abs_x = [&](int i) { return Left + Po[static_cast<size_t>(i)].x; };
  auto abs_y = [&](int i) { return Top + Po[static_cast<size_t>(i)].y; };
  for (int i = 0; i < n; ++i) VertexSquare(c, abs_x(i), abs_y(i), part_editing ? clGreen : clWhite);
  // Either index can lie outside the points, so both are checked before use. With no points both
  // tests fail, which also keeps the % n below from dividing by zero.
  const bool selected = po_idx >= 0 && po_idx < n;
  const bool pinned = nail_idx >= 0 && nail_idx < n;
  // Drawn over the plain square of the same vertex, so the order after the loop matters.
  if (selected) VertexSquare(c, abs_x(po_idx), abs_y(po_idx), clRed);
  if (pinned) {
    const int px = FloorToInt(abs_x(nail_idx));
    const int py = FloorToInt(abs_y(nail_idx));
    c.Brush->Color = clRed;
    // The pin shows as a red ring: a disc of radius 6 with a white one of radius 3 on top.
    c.Ellipse(px - 6, py - 6, px + 6, py + 6);
    c.Brush->Color = clWhite;
    c.Ellipse(px - 3, py - 3, px + 3, py + 3);
  }
  if (selected && pinned && po_idx != nail_idx) {
    c.MoveTo(FloorToInt(abs_x(nail_idx)), FloorToInt(abs_y(nail_idx)));
    c.LineTo(FloorToInt(abs_x(po_idx)), FloorToInt(abs_y(po_idx)));
    // Marks the vertices from the pin forward to the selected one, both left out, wrapping past
    // the end. With 6 points, pin 4 and selection 1 it marks 5 and 0; swapping the two would mark
    // 2 and 3.
    for (int i = (nail_idx + 1) % n; i != po_idx; i = (i + 1) % n) VertexSquare(c, abs_x(i), abs_y(i), clGreen);
  }

  const bool figure = Shape == TShapeKind::kSkeletonFigure || Shape == TShapeKind::kStickFigure;
  if (figure) DrawSkeletonLines(c);
  if (figure || Shape == TShapeKind::kLine) {
    c.Font->Name = "宋体"_gbk;
    c.Font->SetSize(8);
    c.Font->Style = 0;
    c.Font->Orientation = 0;
    c.Font->Color = clBlack;
    c.Brush->Style = bsClear;
    // The numbers are the indexes into Po, counted from 0.
    for (int i = 0; i < n; ++i) c.TextOut(FloorToInt(abs_x(i)), FloorToInt(abs_y(i)), IntToText(i));
    // The clear brush was only for the text background; the marks that follow are filled.
    c.Brush->Style = bsSolid;
  }
  if (Shape == TShapeKind::kLimb && b_po.size() >= 2) {
    TmyPo line;
    for (const TPointD& p : b_po) line.push_back({FloorToInt(Left + p.x), FloorToInt(Top + p.y)});
    c.Pen->Color = clBlue;
    c.Polyline(line);
    c.Pen->Color = clBlack;
    c.Brush->Style = bsSolid;
    for (size_t i = 0; i < b_po.size(); ++i) {
      // Selection wins over position: the first point is green only while it is not the selected
      // one.
      const TColor fill = static_cast<int>(i) == selected_second_vertex ? clRed : i == 0 ? clGreen : clBlue;
      VertexSquare(c, Left + b_po[i].x, Top + b_po[i].y, fill);
    }
  }
  // A skeleton figure has its own overlay and gets no centre cross.
  if (Shape == TShapeKind::kSkeletonFigure) {
    DrawBoneOverlay(c, x, y);
    DrawHoldFrame(c);
    return;
  }
  // Halved as a real number before rounding: Left 10.5 with width 5 gives 13.
  const int cx = FloorToInt(Width / 2.0 + Left);
  const int cy = FloorToInt(Height / 2.0 + Top);
  c.Pen->Color = clRed;
  c.MoveTo(cx - 4, cy);
  c.LineTo(cx + 5, cy);
  c.MoveTo(cx, cy - 4);
  c.LineTo(cx, cy + 5);
}

}  // namespace hlxk
