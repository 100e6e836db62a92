/*
 * Builds the outlines of block arrows and signs as lists of whole-pixel points, and draws them
 * along with rings, pies, polylines and label boxes. Each arrow or polygon sign has a function
 * that returns its points and a drawing function that hands them to one shared fill routine; the
 * points can therefore be used without a canvas. Sizes come from integer division of the box, so
 * small boxes lose detail. The drawing functions change the canvas pen, brush or font and do not
 * put them back, so a caller must set what it needs before its own next drawing.
 */
#include "shapes/symbol_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "foundation/text_helpers.h"
#include "shapes/colour_math.h"
#include "shapes/geometry.h"

namespace hlxk {

namespace {

// Pen width is left alone, so the outline of the arrows and signs is as thick as the canvas pen
// was before the call.
void FillPolygon(TCanvas& canvas, const TmyPo& points, TColor fill, TColor line) {
  canvas.Pen->Color = line;
  canvas.Brush->Color = fill;
  canvas.Brush->Style = bsSolid;
  canvas.Polygon(points);
}

// Corner arrow towards the corner (cx, cy); sx, sy = +1 when the corner is
// on the right / bottom of the square, -1 when on the left / top.
TmyPo CornerArrow(int cx, int cy, int s, int sx, int sy) {
  const int m = s / 2;
  const int k = s / 8;
  const int run = s - m + 2 * k;  // from the shaft's inner points to the square's far edges
  // For s = 80 and the corner (80, 80) at the lower right, m is 40, k is 10 and run is 60. The
  // points are (80,80), (40,80), (50,70), (0,20), (20,0), (70,50) and (80,40): the tip, one barb,
  // the shaft out and back, the other barb. The signs sx and sy mirror this one outline into the
  // other corners.
  return {{cx, cy},
          {cx - sx * m, cy},
          {cx - sx * (m - k), cy - sy * k},
          {cx - sx * s, cy - sy * run},
          {cx - sx * run, cy - sy * s},
          {cx - sx * k, cy - sy * (m - k)},
          {cx, cy - sy * m}};
}

// The centred square of the signs: its corner and side.
void SignSquare(int& x, int& y, int w, int h, int& d) {
  // The spare length of the longer side is split in two: a box 100 wide and 60 high gives d = 60
  // and moves x by 20. x and y are changed in place, so callers must build their points after this
  // call.
  d = std::min(w, h);
  if (h < w)
    x += (w - h) / 2;
  else
    y += (h - w) / 2;
}

}  // namespace

// --- Block arrows ----------------------------------------------------------------

TmyPo ArrowRightPoints(int x, int y, int w, int h) {
  // For h = 80 the head is 40 deep and the shaft runs from y + 30 to y + 50, a quarter of the
  // height. Using 2 * a in place of h keeps both halves equal when h is odd. The head's depth
  // depends on h alone, so the shaft has length only while w is more than h / 2.
  const int a = h / 2;
  const int q = h / 8;
  return {{x + w, y + a},         {x + w - a, y + 2 * a}, {x + w - a, y + 2 * a - 3 * q},
          {x, y + 2 * a - 3 * q}, {x, y + 3 * q},         {x + w - a, y + 3 * q},
          {x + w - a, y}};
}

TmyPo ArrowLeftPoints(int x, int y, int w, int h) {
  const int a = h / 2;
  const int q = h / 8;
  return {{x, y + a},
          {x + a, y},
          {x + a, y + 3 * q},
          {x + w, y + 3 * q},
          {x + w, y + 2 * a - 3 * q},
          {x + a, y + 2 * a - 3 * q},
          {x + a, y + 2 * a}};
}

// Width and height swap roles against the sideways arrows: w sets the head and the shaft's
// thickness, h only the length.
TmyPo ArrowUpPoints(int x, int y, int w, int h) {
  const int a = w / 2;
  const int q = w / 8;
  return {{x + a, y},
          {x + 2 * a, y + a},
          {x + 2 * a - 3 * q, y + a},
          {x + 2 * a - 3 * q, y + h},
          {x + 3 * q, y + h},
          {x + 3 * q, y + a},
          {x, y + a}};
}

TmyPo ArrowDownPoints(int x, int y, int w, int h) {
  const int a = w / 2;
  const int q = w / 8;
  return {{x + a, y + h},
          {x, y + h - a},
          {x + 3 * q, y + h - a},
          {x + 3 * q, y},
          {x + 2 * a - 3 * q, y},
          {x + 2 * a - 3 * q, y + h - a},
          {x + 2 * a, y + h - a}};
}

// The four corner arrows are as large as the shorter side allows and sit against their own corner.
// In a box of 100 by 60 the arrow fills a 60 by 60 square at the lower right and the left 40
// pixels stay empty.
TmyPo ArrowDownRightPoints(int x, int y, int w, int h) {
  return CornerArrow(x + w, y + h, std::min(w, h), 1, 1);
}
TmyPo ArrowDownLeftPoints(int x, int y, int w, int h) {
  return CornerArrow(x, y + h, std::min(w, h), -1, 1);
}
TmyPo ArrowUpLeftPoints(int x, int y, int w, int h) {
  return CornerArrow(x, y, std::min(w, h), -1, -1);
}
TmyPo ArrowUpRightPoints(int x, int y, int w, int h) {
  return CornerArrow(x + w, y, std::min(w, h), 1, -1);
}

// --- Signs ----------------------------------------------------------------------------

TmyPo CrossSignPoints(int x, int y, int w, int h) {
  int d = 0;
  SignSquare(x, y, w, h, d);
  // e is half of a bar's thickness measured along the square's edge. For d = 100 it is 5; for d
  // below 20 it is 0, the outline folds onto the diagonals and only the pen shows.
  const int e = d / 20;
  const int f = d / 2;
  return {{x, y},
          {x + e, y},
          {x + f, y + f - e},
          {x + d - e, y},
          {x + d, y},
          {x + d, y + e},
          {x + f + e, y + f},
          {x + d, y + d - e},
          {x + d, y + d},
          {x + d - e, y + d},
          {x + f, y + f + e},
          {x + e, y + d},
          {x, y + d},
          {x, y + d - e},
          {x + f - e, y + f},
          {x, y + e}};
}

TmyPo PlusPolygonPoints(int x, int y, int w, int h) {
  int d = 0;
  SignSquare(x, y, w, h, d);
  const int e = d / 20;
  const int f = d / 2;
  // For d = 100 both bars run from 45 to 55 across the square. The points go clockwise from the
  // top arm, and every inner corner is listed so that the outline never crosses itself.
  return {{x + f - e, y},         {x + f + e, y},         {x + f + e, y + f - e},
          {x + d, y + f - e},     {x + d, y + f + e},     {x + f + e, y + f + e},
          {x + f + e, y + d},     {x + f - e, y + d},     {x + f - e, y + f + e},
          {x, y + f + e},         {x, y + f - e},         {x + f - e, y + f - e}};
}

TmyPo MinusSignPoints(int x, int y, int w, int h) {
  int d = 0;
  SignSquare(x, y, w, h, d);
  const int e = d / 20;
  const int f = d / 2;
  return {{x, y + f - e}, {x + d, y + f - e}, {x + d, y + f + e}, {x, y + f + e}};
}

TmyPo TickSignPoints(int x, int y, int w, int h) {
  int x0 = x;
  // The tick is always 2 * h wide and is centred only if the box has room. With w = 300 and h =
  // 100 it starts at x + 50; with w = 150 it starts at x and reaches x + 200.
  if (w - 2 * h >= 0) x0 += (w - 2 * h) / 2;
  const int x1 = x0 + 2 * h;
  const int e = h / 20;
  // For h = 100, e is 5, f is 12 and g is 40: the lower tip lies at (x0 + 40, y + 100) and the
  // inner bend at (x0 + 45, y + 88).
  const int f = static_cast<int>(std::floor(2.5 * e));
  const int g = 2 * h / 5;
  return {{x0, y},     {x0 + e, y}, {x0 + e + g, y + h - f}, {x1 - e, y},
          {x1, y},     {x1, y + e}, {x0 + g, y + h},         {x0, y + e}};
}

void ArrowRight(TCanvas& c, int x, int y, int w, int h, TColor fill, TColor line) {
  FillPolygon(c, ArrowRightPoints(x, y, w, h), fill, line);
}
void ArrowLeft(TCanvas& c, int x, int y, int w, int h, TColor fill, TColor line) {
  FillPolygon(c, ArrowLeftPoints(x, y, w, h), fill, line);
}
void ArrowUp(TCanvas& c, int x, int y, int w, int h, TColor fill, TColor line) {
  FillPolygon(c, ArrowUpPoints(x, y, w, h), fill, line);
}
void ArrowDown(TCanvas& c, int x, int y, int w, int h, TColor fill, TColor line) {
  FillPolygon(c, ArrowDownPoints(x, y, w, h), fill, line);
}
void ArrowDownRight(TCanvas& c, int x, int y, int w, int h, TColor fill, TColor line) {
  FillPolygon(c, ArrowDownRightPoints(x, y, w, h), fill, line);
}
void ArrowDownLeft(TCanvas& c, int x, int y, int w, int h, TColor fill, TColor line) {
  FillPolygon(c, ArrowDownLeftPoints(x, y, w, h), fill, line);
}
void ArrowUpLeft(TCanvas& c, int x, int y, int w, int h, TColor fill, TColor line) {
  FillPolygon(c, ArrowUpLeftPoints(x, y, w, h), fill, line);
}
void ArrowUpRight(TCanvas& c, int x, int y, int w, int h, TColor fill, TColor line) {
  FillPolygon(c, ArrowUpRightPoints(x, y, w, h), fill, line);
}
void CrossSign(TCanvas& c, int x, int y, int w, int h, TColor fill, TColor line) {
  FillPolygon(c, CrossSignPoints(x, y, w, h), fill, line);
}
void PlusPolygon(TCanvas& c, int x, int y, int w, int h, TColor fill, TColor line) {
  FillPolygon(c, PlusPolygonPoints(x, y, w, h), fill, line);
}
void MinusSign(TCanvas& c, int x, int y, int w, int h, TColor fill, TColor line) {
  FillPolygon(c, MinusSignPoints(x, y, w, h), fill, line);
}
void TickSign(TCanvas& c, int x, int y, int w, int h, TColor fill, TColor line) {
  FillPolygon(c, TickSignPoints(x, y, w, h), fill, line);
}

void RingSign(TCanvas& c, int x, int y, int w, int h, int pen_width, TColor colour, TColor) {
  // The clear brush leaves whatever lies inside the ring visible, and the last colour is not used.
  // The clamped pen width stays on the canvas and also applies to arrows or signs drawn next.
  c.Brush->Style = bsClear;
  c.Pen->Color = colour;
  c.Pen->Width = std::clamp(pen_width, 1, 100);
  c.Ellipse(x, y, x + w, y + h);
}

// --- Pie -------------------------------------------------------------------------------

void PieWithRim(int x1, int y1, int x2, TCanvas& c, TColor fill, TColor line, double start_angle,
                double end_angle, int pen_width, int depth, int y2) {
  if (x1 == x2 || y1 == y2) return;
  const int cx = x1 + (x2 - x1) / 2;
  const int cy = y1 + (y2 - y1) / 2;
  const double r = x2 - x1;
  auto ray_point = [&](double angle) {
    // Angles are in degrees and grow anticlockwise; sine is subtracted because y runs down the
    // canvas. With r = 100, 45 degrees gives (cx + 70, cy - 70). Chord and Pie use only the
    // direction of these points from the centre, so they need not lie on the ellipse.
    const double a = angle * 3.14159 / 180;
    return TPoint{cx + FloorToInt(std::cos(a) * r), cy - FloorToInt(std::sin(a) * r)};
  };
  const TPoint p = ray_point(start_angle);
  const TPoint q = ray_point(end_angle);
  if (p.y > cy || q.y > cy) {
    const TPoint from = p.y < cy ? TPoint{x1, cy} : p;  // a start above the centre line moves to it
    c.Pen->Color = PercentOfColor(fill, 50);
    c.Pen->Width = 1;
    c.Brush->Style = bsClear;
    // The rim is a stack of chord outlines, each one pixel lower than the last, in a colour
    // derived from the fill. A depth of 0 or less draws none. It must come before the pie, whose
    // solid fill then covers the rim lines that fall inside the slice.
    for (int i = 1; i <= depth; ++i) c.Chord(x1, y1 + i, x2, y2 + i, from.x, from.y + i, q.x, q.y + i);
  }
  // Pen and brush are set again here because the rim may have left a one-pixel pen and a clear
  // brush.
  c.Pen->Color = line;
  c.Pen->Width = pen_width;
  c.Brush->Color = fill;
  c.Brush->Style = bsSolid;
  c.Pie(x1, y1, x2, y2, p.x, p.y, q.x, q.y);
}

// --- Bitmaps ----------------------------------------------------------------------------

void FillBitmap(TBitmap& bitmap, TColor colour) {
  TCanvas& c = *bitmap.Canvas;
  c.Brush->Color = colour;
  c.Brush->Style = bsSolid;
  c.FillRect({0, 0, bitmap.Width(), bitmap.Height()});
}

// --- Polylines ----------------------------------------------------------------------------

void DrawPolyline(TCanvas& c, std::span<const TPoint> points) {
  if (points.size() < 2) return;
  c.MoveTo(points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) c.LineTo(points[i].x, points[i].y);
}

void DrawClosedPolyline(TCanvas& c, std::span<const TPoint> points) {
  if (points.size() < 2) return;
  DrawPolyline(c, points);
  c.LineTo(points[0].x, points[0].y);
}

void DrawBezierOpen(TCanvas& c, std::span<const TPoint> points) {
  if (points.size() < 2) return;
  const size_t n = points.size() - 1;
  // PolyBezier takes a start point plus three points for each curve, so the count must be 3k + 1,
  // which means n is a multiple of 3.
  if (n % 3 == 0) {
    c.PolyBezier(points);
    return;
  }
  // The points left over after the last whole curve are joined by straight lines. With 9 points n
  // is 8 and b is 6: points 0 to 6 form two curves, and lines run from 6 to 7 to 8. With 2 or 3
  // points b is 0 and only lines are drawn.
  const size_t b = 3 * (n / 3);
  c.MoveTo(points[b].x, points[b].y);
  for (size_t i = b + 1; i <= n; ++i) c.LineTo(points[i].x, points[i].y);
  if (b > 0) c.PolyBezier(points.subspan(0, b + 1));
}

// --- Label boxes ----------------------------------------------------------------------------

void DrawLabelBox(TCanvas& c, int x1, int y1, int x2, int y2, const AnsiString& label, bool lit) {
  c.Pen->Width = 1;
  c.Pen->Color = clBlack;
  c.Brush->Color = lit ? RGB(180, 233, 180) : RGB(220, 220, 220);
  c.Brush->Style = bsSolid;
  c.Rectangle(x1, y1, x2, y2);
  c.Font->Color = clBlack;
  // The font name must be set before the label is measured, or the centring would use another
  // font's width. The font size is the caller's.
  c.Font->Name = "宋体"_gbk;
  const TSize size = c.TextExtent(label);
  // A label 40 wide in a box from 0 to 100 starts at 30. A label wider than the box is not cut and
  // sticks out on both sides.
  c.TextOut(x1 + (x2 - x1 - size.cx) / 2, y1 + (y2 - y1 - size.cy) / 2, label);
}

void DrawButtonBox(TCanvas& c, int x1, int y1, int x2, int y2, const AnsiString& label) {
  DrawLabelBox(c, x1, y1, x2, y2, label, false);
}

void DrawButtonBoxLit(TCanvas& c, int x1, int y1, int x2, int y2, const AnsiString& label) {
  DrawLabelBox(c, x1, y1, x2, y2, label, true);
}

// --- Point-in-box tests ------------------------------------------------------------------------

bool PointInBox(int x, int y, int left, int top, int right, int bottom) {
  // All four edges count as inside, so a box with left equal to right is still one pixel wide. The
  // sides must be in order; with left greater than right no point matches.
  return left <= x && x <= right && top <= y && y <= bottom;
}

// Accepts the bare word or a name whose part after the last underscore is that word: "left_face"
// passes, while "face_left" and "myface" do not.
bool IsFaceName(std::string_view name) {
  if (EqualsNoCase(name, "face")) return true;
  const size_t underscore = name.rfind('_');
  return underscore != std::string_view::npos && EqualsNoCase(name.substr(underscore + 1), "face");
}

}  // namespace hlxk
