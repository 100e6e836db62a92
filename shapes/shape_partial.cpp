// Drawing progress of the drawing replay, the partly drawn lines and areas,
// and the positioning block (kind 5000).
#include <algorithm>
#include <cstdint>

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

TmyPo AbsolutePoints(const TU& u) {
  TmyPo out;
  out.reserve(u.Po.size());
  // The offset is added before rounding down, so fractions of the origin and of the point count
  // together: 0.5 + 0.5 gives pixel 1, not 0.
  for (const TPointD& p : u.Po) out.push_back({FloorToInt(u.Left + p.x), FloorToInt(u.Top + p.y)});
  return out;
}

// Points drawn at this progress: floor(n × step ÷ total), 0 without a total.
int DrawnCount(const TU& u, std::size_t n) {
  if (u.draw_step_total <= 0 || u.draw_step <= 0) return 0;
  // The product is taken in 64 bits so that many points times a large step can't overflow. With 10
  // points at step 3 of 8 it is 30 / 8 = 3; a step past the total is held at n.
  const std::int64_t c = static_cast<std::int64_t>(n) * u.draw_step / u.draw_step_total;
  return static_cast<int>(std::min<std::int64_t>(c, static_cast<std::int64_t>(n)));
}

// Needs a count of at least 1 and no more than the list holds; the callers return earlier for 2
// points or fewer.
void RememberDrawn(const TmyPo& points, int count) {
  DrawnPoints.first_x = points.front().x;
  DrawnPoints.first_y = points.front().y;
  DrawnPoints.last_x = points[static_cast<std::size_t>(count - 1)].x;
  DrawnPoints.last_y = points[static_cast<std::size_t>(count - 1)].y;
}

}  // namespace

// Returns whether the shape is still being drawn at this step. Shapes that aren't drawn point by
// point report true at step 1 only and leave draw_step alone. The others store step and total for
// DrawnCount until step reaches total, when the result is false.
bool TU::SetDrawProgress(int step, int total, int small_size) {
  draw_in_progress = false;
  if (bl_quick_draw || (Shape != TShapeKind::kArea && Shape != TShapeKind::kLine) ||
      Po.size() < 5) {
    draw_in_progress = step == 1;
    return draw_in_progress;
  }
  // A shape small in both directions gets a single partial stage: at step 1 of 8 it stores step 4,
  // half its points, and from step 2 on it reports false.
  if (Width < small_size && Height < small_size) {
    if (step == 1) {
      draw_in_progress = true;
      draw_step = total / 2;
      draw_step_total = total;
    }
    return draw_in_progress;
  }
  if (step < total) {
    draw_in_progress = true;
    draw_step = step;
    draw_step_total = total;
  }
  return draw_in_progress;
}

void TU::DrawPartialLine(TBitmap& target) {
  const TmyPo points = AbsolutePoints(*this);
  const int c = DrawnCount(*this, points.size());
  // With two points or fewer nothing is drawn, and DrawnPoints keeps its earlier values.
  if (c <= 2) return;
  TCanvas& canvas = *target.Canvas;
  canvas.Pen->Style = psSolid;
  canvas.Pen->Mode = pmCopy;
  canvas.Pen->Color = clBlack;
  canvas.Pen->Width = 1;
  canvas.Polyline(std::span<const TPoint>(points.data(), static_cast<std::size_t>(c)));
  RememberDrawn(points, c);
}

void TU::DrawPartialArea(TBitmap& target, const TmyPo& points) {
  const int c = DrawnCount(*this, points.size());
  if (c <= 2) return;
  TCanvas& canvas = *target.Canvas;
  canvas.Pen->Style = psSolid;
  canvas.Pen->Mode = pmCopy;
  canvas.Pen->Width = 1;
  // At pen width 0 the border takes the fill colour, so no separate outline shows.
  canvas.Pen->Color = draw_outline_black ? clBlack : (PenWidth == 0 ? BrushColor : PenColor);
  canvas.Brush->Bitmap = nullptr;
  canvas.Brush->Style = bsSolid;
  canvas.Brush->Color = BrushColor;
  // Polygon closes the shape from the last drawn point to the first, so the filled part changes
  // form as points are added.
  canvas.Polygon(std::span<const TPoint>(points.data(), static_cast<std::size_t>(c)));
  RememberDrawn(points, c);
}

void TU::DrawPositioningBlock(TBitmap& target) {
  if (HidePositionBlocks) return;
  TCanvas& c = *target.Canvas;
  const TColor colour = locked ? RGB(128, 128, 128) : clRed;
  const int l = LeftInt();
  const int t = TopInt();
  const int r = l + Width;
  const int b = t + Height;
  c.Pen->Style = psDot;
  c.Pen->Mode = pmCopy;
  c.Pen->Width = 1;
  c.Pen->Color = colour;
  c.Brush->Bitmap = nullptr;
  c.Brush->Style = bsClear;
  c.Rectangle(l, t, r, b);
  const int cx = l + Width / 2;
  const int cy = t + Height / 2;
  c.MoveTo(l, cy);
  c.LineTo(r, cy);
  c.MoveTo(cx, t);
  c.LineTo(cx, b);
  // Ends the dotted style set for the frame and the cross, so that it doesn't carry over to later
  // drawing on this canvas.
  c.Pen->Style = psSolid;
  const AnsiString label = "定位块"_gbk;
  c.Font->Name = "宋体"_gbk;
  c.Font->SetSize(15);
  c.Font->Color = clRed;
  c.Font->Style = 0;
  c.Font->Orientation = 0;
  const TSize size = c.TextExtent(label);
  // Centres the label in the box: 100 wide with a 60 wide label starts 20 in. A label larger than
  // the box gets a negative offset and overhangs evenly on both sides.
  c.TextOut(l + (Width - size.cx) / 2, t + (Height - size.cy) / 2, label);
}

}  // namespace hlxk
