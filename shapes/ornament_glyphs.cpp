// Ornament glyphs of the decorative shapes.
#include "shapes/ornament_glyphs.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "shapes/colour_math.h"
#include "shapes/geometry.h"

namespace hlxk {

namespace {

// Both callers pass count * step = 360, which spreads the rays evenly. LineTo leaves the pen
// position at the tip, so each ray has to start with a fresh MoveTo to the centre.
void Spokes(TCanvas& canvas, int cx, int cy, int r, int count, double step) {
  for (int k = 0; k < count; ++k) {
    const TPoint p = OrnamentPoint(cx, cy, r, step * k);
    canvas.MoveTo(cx, cy);
    canvas.LineTo(p.x, p.y);
  }
}

void Circle(TCanvas& canvas, int x, int y, int r) { canvas.Ellipse(x - r, y - r, x + r, y + r); }

// Pen and brush get the same colour, so the one-pixel outline merges with the fill. The style is
// set here as well because a clear brush may be left over from earlier drawing. Nothing is
// restored afterwards.
void SolidIn(TCanvas& canvas, TColor colour) {
  canvas.Pen->Width = 1;
  canvas.Pen->Color = colour;
  canvas.Brush->Color = colour;
  canvas.Brush->Style = bsSolid;
}

// Leaf hexagon: radii r, 3r/4, 3r/4, r, 3r/4, 3r/4 at the given angles.
void Leaf(TCanvas& canvas, int cx, int cy, int r, const std::array<double, 6>& angles) {
  // Integer division: r = 10 gives 7, and r = 1 gives 0, which puts four of the six corners on the
  // centre.
  const int s = 3 * r / 4;
  const int radii[6] = {r, s, s, r, s, s};
  std::array<TPoint, 6> pts;
  for (size_t i = 0; i < 6; ++i) pts[i] = OrnamentPoint(cx, cy, radii[i], angles[i]);
  canvas.Polygon(pts);
}

// Blob copy with the parameter t: every point moved towards its partner
// across the axis p0-p6, then offset by (dx, dy).
std::array<TPoint, 12> BlobCopy(std::span<const TPoint> p, double t, int dx, int dy) {
  std::array<TPoint, 12> q;
  // p0 and p6 lie on the axis and have no partner, so they move towards the midpoint of their two
  // neighbours instead. The sums are made in double so that large coordinates cannot overflow int.
  auto toward_mid = [&](int i, int a, int b) {
    const double mx = (static_cast<double>(p[a].x) + p[b].x) / 2;
    const double my = (static_cast<double>(p[a].y) + p[b].y) / 2;
    q[i] = {p[i].x + FloorToInt(t * (mx - p[i].x)), p[i].y + FloorToInt(t * (my - p[i].y))};
  };
  toward_mid(0, 11, 1);
  toward_mid(6, 5, 7);
  // Pairs 1-11, 2-10, 3-9, 4-8 and 5-7. One rounded step is added to a and subtracted from b, so
  // the pair keeps its midpoint: x 0 and 10 with t = 0.25 become 2 and 8. At t = 0.5 the two meet.
  for (int i = 1; i <= 5; ++i) {
    const TPoint& a = p[i];
    const TPoint& b = p[12 - i];
    const int mx = FloorToInt(t * (static_cast<double>(b.x) - a.x));
    const int my = FloorToInt(t * (static_cast<double>(b.y) - a.y));
    q[i] = {a.x + mx, a.y + my};
    q[12 - i] = {b.x - mx, b.y - my};
  }
  for (TPoint& v : q) {
    v.x += dx;
    v.y += dy;
  }
  return q;
}

TmyPo Offset(std::span<const TPoint> points, int dx, int dy) {
  TmyPo out(points.begin(), points.end());
  for (TPoint& v : out) {
    v.x += dx;
    v.y += dy;
  }
  return out;
}

}  // namespace

TPoint OrnamentPoint(int cx, int cy, double q, double a) { return PointOnCircleInt(cx, cy, q, a); }

void RaysTwelve(TCanvas& canvas, int cx, int cy, int r) { Spokes(canvas, cx, cy, r, 12, 30); }

void RaysSix(TCanvas& canvas, int cx, int cy, int r) { Spokes(canvas, cx, cy, r, 6, 60); }

void FlowerFive(TCanvas& canvas, int cx, int cy, int r) {
  // At 1.7 r, neighbouring centres are almost exactly 2 r apart, so the circles just about touch.
  // The division gives 0 only for r = 0.
  const int ring = r * 17 / 10;
  if (ring == 0) return;
  for (int k = 0; k < 5; ++k) {
    const TPoint c = OrnamentPoint(cx, cy, ring, 18 + 72 * k);
    Circle(canvas, c.x, c.y, r);
  }
}

void ShadedBall(TCanvas& canvas, int cx, int cy, TColor colour, int r) {
  if (r <= 0) return;
  // Up to 30 discs, r / 30 pixels apart; below r = 30 that distance would be 0, so there are r
  // discs one pixel apart. With r = 12 that is 12 discs lightened in steps of 10, from 0 up to
  // 110.
  int d = r / 30;
  int n = 30;
  if (d == 0) {
    d = 1;
    n = r;
  }
  canvas.Pen->Width = 1;
  canvas.Brush->Style = bsSolid;
  const int step = 120 / n;
  // Largest disc first: each smaller, lighter one covers the middle of the one before.
  for (int k = 1; k <= n; ++k) {
    const TColor c = k == 1 ? colour : LightenColor(colour, (k - 1) * step);
    canvas.Pen->Color = c;
    canvas.Brush->Color = c;
    Circle(canvas, cx, cy, r - d * (k - 1));
  }
}

void BowTriangles(TCanvas& canvas, int cx, int cy, int r) {
  // 1000 / 1414 stands for 1 / sqrt(2), so the slanted sides of the upper triangle are about r
  // long; r = 100 gives d = 70.
  const int d = r * 1000 / 1414;
  const int h = r / 2;
  canvas.Polygon({{cx, cy}, {cx - d, cy - d}, {cx + d, cy - d}});
  // The side triangles hang from the line cy with their apex d below it. For r = 100 the left one
  // runs from cx - 50 to cx - 190 with its apex at (cx - 120, cy + 70).
  canvas.Polygon({{cx - h, cy}, {cx - 2 * d - h, cy}, {cx - d - h, cy + d}});
  canvas.Polygon({{cx + h, cy}, {cx + 2 * d + h, cy}, {cx + h + d, cy + d}});
}

void SunSpiked(TCanvas& canvas, int cx, int cy, int r) {
  // Both inner radii are kept at 1 or more, so small spikes keep some width. r = 8 gives d = 2 and
  // e = 6. Each spike spans 20 of its 30 degrees.
  const int d = r > 3 ? r / 4 : 1;
  const int e = 3 * r > 3 ? 3 * r / 4 : 1;
  for (int k = 0; k < 12; ++k) {
    const double a = 30.0 * k;
    canvas.Polygon({{cx, cy},
                    OrnamentPoint(cx, cy, d, a - 10),
                    OrnamentPoint(cx, cy, e, a - 6),
                    OrnamentPoint(cx, cy, r, a),
                    OrnamentPoint(cx, cy, e, a + 6),
                    OrnamentPoint(cx, cy, d, a + 10)});
  }
}

void FlowerTwelve(TCanvas& canvas, int cx, int cy, int r) {
  // Both colours are saved first because the petals need the pen colour in the brush and the heart
  // needs the brush colour in the pen.
  const TColor pen = canvas.Pen->Color;
  const TColor heart = canvas.Brush->Color;
  const int d = 3 * r > 3 ? 3 * r / 4 : 1;
  int e = r / 2;
  if (e == 0) e = 1;
  canvas.Brush->Color = pen;
  for (int k = 0; k < 12; ++k) {
    const double a = 30.0 * k;
    canvas.Polygon({{cx, cy},
                    OrnamentPoint(cx, cy, d, a - 12),
                    OrnamentPoint(cx, cy, r, a),
                    OrnamentPoint(cx, cy, d, a + 12)});
  }
  canvas.Pen->Color = heart;
  canvas.Brush->Color = heart;
  // Drawn after the petals so that it covers their inner ends.
  Circle(canvas, cx, cy, e);
  canvas.Pen->Color = pen;
}

void KitesFour(TCanvas& canvas, int cx, int cy, int r) {
  // For r = 12, q, f and h are 3, 4 and 8. The upper and lower kites start 3 from the centre and
  // are 12 long; the side ones stand upright, centred 8 to the left and right, reaching 4 up and 8
  // down.
  const int q = r / 4;
  const int f = r / 3;
  const int h = 2 * r / 3;
  canvas.Polygon({{cx, cy - q}, {cx - f, cy - q - h}, {cx, cy - q - r}, {cx + f, cy - q - h}});
  canvas.Polygon({{cx, cy + q}, {cx - f, cy + q + f}, {cx, cy + q + r}, {cx + f, cy + q + f}});
  canvas.Polygon({{cx - h, cy - f}, {cx - h - f, cy}, {cx - h, cy + h}, {cx + f - h, cy}});
  canvas.Polygon({{cx + h, cy - f}, {cx + h - f, cy}, {cx + h, cy + h}, {cx + f + h, cy}});
}

void KitesFourWide(TCanvas& canvas, int cx, int cy, int r) {
  // The same offsets as in KitesFour, but one corner of each figure lies inside it, making a
  // notched V that points down. For r = 12 the upper one has its tip at cy - 3, arms at cy - 11
  // and the notch at cy - 7.
  const int q = r / 4;
  const int e = r / 3;
  const int g = 2 * r / 3;
  canvas.Polygon({{cx, cy - q}, {cx - e, cy - q - g}, {cx, cy - q - e}, {cx + e, cy - q - g}});
  canvas.Polygon({{cx, cy + g + q}, {cx - e, cy + q + e}, {cx, cy + q + r}, {cx + e, cy + q + e}});
  canvas.Polygon({{cx - g, cy + e}, {cx - g - e, cy}, {cx - g, cy + g}, {cx + e - g, cy}});
  canvas.Polygon({{cx + g, cy + e}, {cx + g - e, cy}, {cx + g, cy + g}, {cx + e + g, cy}});
}

void LeafRight(TCanvas& canvas, int cx, int cy, int r) {
  Leaf(canvas, cx, cy, r, {75, 70, 265, 255, 245, 85});
}

void LeafLeft(TCanvas& canvas, int cx, int cy, int r) {
  // Each angle is 30 degrees more than in LeafRight, so this is the same leaf turned, not
  // mirrored. The two tips stay opposite each other, at 105 and 285 degrees.
  Leaf(canvas, cx, cy, r, {105, 100, 295, 285, 275, 115});
}

void LeavesFour(TCanvas& canvas, int cx, int cy, int r) {
  // The tip of a leaf gives its half width and half height. For r = 100, ax = 25, e = 37 and d =
  // 96: the left leaves sit at cy - 96 and cy + 96, the right ones half a d lower at cy - 48 and
  // cy + 144.
  const TPoint p = OrnamentPoint(cx, cy, r, 75);
  const int ax = std::abs(p.x - cx);
  const int e = ax + ax / 2;
  const int d = std::abs(p.y - cy);
  LeafRight(canvas, cx - e, cy - d, r);
  LeafRight(canvas, cx - e, cy + d, r);
  LeafLeft(canvas, cx + e, cy + d / 2 - d, r);
  LeafLeft(canvas, cx + e, cy + d + d / 2, r);
}

void TextOutline(TCanvas& canvas, int x, int y, const AnsiString& text) {
  // A path left open by earlier drawing is dropped, so that its figures are not stroked along with
  // the text.
  if (canvas.PathOpen()) canvas.AbortPath();
  canvas.BeginPath();
  canvas.TextOut(x, y, text);
  canvas.EndPath();
  canvas.StrokePath();
}

void ShadedBlob(TCanvas& canvas, TColor colour, int dx, int dy, std::span<const TPoint> points,
                int size) {
  if (points.empty()) return;
  SolidIn(canvas, colour);
  // BlobCopy reads p[11], so shorter lists stop at the outline.
  if (points.size() < 12) {
    canvas.Polygon(Offset(points, dx, dy));
    return;
  }
  points = points.first(12);
  canvas.Polygon(Offset(points, dx, dy));
  // With size 20, b = 10: nine copies, each 8 lighter than the last, with t from 0.05 to 0.45. t
  // stays below 0.5, so the sides never cross. For b of 0 or 1 the loop does not run, which also
  // keeps b = 0 out of the divisions.
  const int b = size / 2;
  for (int e = 1; e < b; ++e) {
    SolidIn(canvas, LightenColor(colour, e * (80 / b)));
    canvas.Polygon(BlobCopy(points, static_cast<double>(e) / (2.0 * b), dx, dy));
  }
}

void RingedBlob(TCanvas& canvas, TColor colour, int dx, int dy, std::span<const TPoint> points,
                int size) {
  if (points.empty()) return;
  canvas.Pen->Width = 1;
  canvas.Pen->Color = colour;
  canvas.Brush->Style = bsClear;
  if (points.size() < 12) {
    canvas.Polygon(Offset(points, dx, dy));
    return;
  }
  points = points.first(12);
  canvas.Polygon(Offset(points, dx, dy));
  // Here t reaches exactly 0.5 at e = b, so the last ring folds onto the axis. Size 20 gives b = 5
  // and t = 0.1 to 0.5.
  const int b = size < 4 ? 0 : size / 4;
  for (int e = 1; e <= b; ++e)
    canvas.Polygon(BlobCopy(points, 2.0 * e / (4.0 * b), dx, dy));
}

void DrawEllipseGauge(TCanvas& canvas, int x1, int y1, int x2, int y2, int pen_width,
                      TColor back_colour, TColor fill_colour, double fraction, TBitmap& work) {
  TCanvas& w = *work.Canvas;
  w.Brush->Style = bsSolid;
  w.Brush->Color = back_colour;
  w.FillRect({x1, y1, x2, y2});
  w.Pen->Width = 1;
  w.Pen->Style = psSolid;
  w.Pen->Color = fill_colour;
  w.Brush->Color = fill_colour;
  w.Ellipse(x1, y1, x2, y2);
  w.Brush->Color = back_colour;
  // The full ellipse is painted first and its empty upper part is wiped with the background. For y
  // from 0 to 100 and fraction 0.3, rows 0 to 69 are wiped.
  w.FillRect({x1, y1, x2, y2 - FloorToInt((y2 - y1) * fraction)});
  // The outline comes after the wipe, so it stays closed above the level, and the clear brush
  // leaves the filling visible.
  w.Pen->Width = pen_width;
  w.Brush->Style = bsClear;
  w.Ellipse(x1, y1, x2, y2);
  // The whole bitmap is copied, not just the box, so whatever work holds outside the box reaches
  // the canvas too.
  canvas.Draw(0, 0, work);
}

}  // namespace hlxk
