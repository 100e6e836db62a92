// Point-glyph shapes: glow, shade and tint spots (kinds 5-8, 15, 16, 20),
// dots (9), ovals (12), polygon glyphs (10, 11, 13, 14), ornament glyphs
// (21-28, 31, 76), eyes (100, 3030) and the broken polyline (102).
#include <algorithm>
#include <array>
#include <span>

#include "platform/canvas.h"
#include "shapes/antialiased_lines.h"
#include "shapes/geometry.h"
#include "shapes/ornament_glyphs.h"
#include "shapes/pixel_effects.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

namespace {

// A vertex of a polygon glyph: an offset (a, b) in units of n / 30, or a
// fixed offset from the point.
struct GlyphVertex {
  int a;
  int b;
  bool fixed = false;
};

using GlyphPolygon = std::vector<GlyphVertex>;

struct PolygonGlyph {
  int code;
  // The size n of the glyph at stamp scale 1.
  int factor;
  std::vector<GlyphPolygon> polygons;
};

const std::vector<PolygonGlyph>& PolygonGlyphs() {
  // The table is built on the first call and then kept, so the returned reference stays valid for
  // later callers.
  static const std::vector<PolygonGlyph> glyphs = {
      {10,
       10,
       {{{-1, 1, true}, {-17, 4}, {-42, 42}, {-4, 17}},
        {{1, 1, true}, {17, -4}, {42, 42}, {4, 17}},
        {{0, -1, true}, {-15, -10}, {0, -47}, {15, -10}}}},
      {11,
       6,
       {{{-18, 0}, {-30, 3}, {-43, 49}, {-12, 10}},
        {{0, -10}, {-10, -4}, {0, 35}, {10, -4}},
        {{13, 10}, {42, 42}, {30, 4}, {18, -2}}}},
      {13,
       10,
       {{{-18, 17}, {-22, 6}, {-13, -18}, {-2, -35}, {9, -45}, {-3, -24}, {-10, -6}},
        {{-3, 22}, {-7, 11}, {2, -13}, {13, -30}, {24, -40}, {12, -19}, {5, 0}},
        {{12, 17}, {8, 6}, {17, -18}, {28, -35}, {39, -45}, {27, -24}, {20, -6}}}},
      {14,
       10,
       {{{0, 9},
         {-5, 7},
         {-20, -5},
         {-48, -12},
         {-32, -12},
         {-26, -11},
         {0, 0},
         {26, -11},
         {32, -12},
         {48, -12},
         {20, -5},
         {5, 7}}}},
  };
  return glyphs;
}

}  // namespace

// The vertices of the polygon glyphs of a kind at (x, y) for the size n.
std::vector<TmyPo> PolygonGlyphPoints(int code, int x, int y, int n) {
  std::vector<TmyPo> out;
  // Size 10 gives k = 1/3, so the vertex (-17, 4) lands at (-6, 1) from the point: floor takes
  // -5.67 down to -6.
  const double k = n / 30.0;
  for (const PolygonGlyph& g : PolygonGlyphs()) {
    if (g.code != code) continue;
    for (const GlyphPolygon& polygon : g.polygons) {
      TmyPo pts;
      for (const GlyphVertex& v : polygon) {
        // Fixed vertices do not scale. They keep the arms of kind 10 one pixel off the point at
        // any size.
        if (v.fixed)
          pts.push_back({x + v.a, y + v.b});
        else
          pts.push_back({x + FloorToInt(k * v.a), y + FloorToInt(k * v.b)});
      }
      out.push_back(std::move(pts));
    }
  }
  return out;
}

namespace {

// The result 0 for a kind outside the table does no harm in DrawPolygonGlyphs, since
// PolygonGlyphPoints then returns no polygons either.
int PolygonGlyphFactor(int code) {
  for (const PolygonGlyph& g : PolygonGlyphs())
    if (g.code == code) return g.factor;
  return 0;
}

}  // namespace

// --- Glow, shade and tint ---------------------------------------------------------------

void TU::DrawSpotBox(TBitmap& target) {
  const int cx = LeftInt() + Width / 2;
  const int cy = TopInt() + Height / 2;
  // The radius is half the shorter side, so the spot's radius fits the box: 100 by 41 gives 20.
  const int r = Height < Width ? Height / 2 : Width / 2;
  if (Shape == TShapeKind::kGlowBox)
    GlowAround(target, cx, cy, r, SpotStrength(r));
  else if (Shape == TShapeKind::kShadeBox)
    ShadeAround(target, cx, cy, r, SpotStrength(r));
  else
    TintAround(target, cx, cy, r, BrushColor);
}

void TU::DrawSpotsAtPoints(TBitmap& target, const TmyPo& points) {
  for (const TPoint& p : points) {
    if (Shape == TShapeKind::kGlowPoints || Shape == TShapeKind::kGlowDots) {
      // Glow spots follow the stamp scale and not the pen: dot_xi 0.5 gives radius 30.
      const int r = FloorToInt(60 * dot_xi);
      GlowAround(target, p.x, p.y, r, SpotStrength(r));
    } else if (Shape == TShapeKind::kShadePoints) {
      // Shade and tint spots follow the pen width. The added 2 keeps a spot of radius 6 at pen
      // width 0; width 1.5 gives 10.
      const int r = FloorToInt((PenWidth + 2) * 3);
      ShadeAround(target, p.x, p.y, r, SpotStrength(r));
    } else {
      const int r = FloorToInt((PenWidth + 2) * 3);
      TintAround(target, p.x, p.y, r, BrushColor);
    }
  }
}

// --- Dots, ovals, polygon glyphs, ornaments --------------------------------------------------

void TU::DrawDots(TBitmap& target, const TmyPo& points) {
  TCanvas& c = *target.Canvas;
  SetOutlinePen(c);
  // Width and colour are set after SetOutlinePen so that they win over its choice; a dot has no
  // border of its own colour.
  c.Pen->Width = 0;
  c.Pen->Color = BrushColor;
  c.Brush->Color = BrushColor;
  c.Brush->Style = bsSolid;
  for (size_t i = 0; i < points.size(); ++i) {
    const double size = 10 * StampScaleAt(static_cast<int>(i));
    int r = FloorToInt(size);
    // Small dots are lifted to one pixel, and those below 0.3 vanish: scale 0.05 gives size 0.5
    // and radius 1, scale 0.02 gives 0.2 and no dot.
    if (r == 0 && size >= 0.3) r = 1;
    if (r == 0) continue;
    const TPoint& p = points[i];
    c.Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
  }
}

void TU::DrawOvals(TBitmap& target, const TmyPo& points) {
  TCanvas& c = *target.Canvas;
  c.Pen->Width = 1;
  c.Pen->Color = PenColor;
  c.Brush->Color = BrushColor;
  c.Brush->Style = bsSolid;
  for (size_t i = 0; i < points.size(); ++i) {
    // Only the height follows the stamp scale, the width stays 20 pixels. Scale 1.5 gives 15 / 2 =
    // 7 above and below the point.
    const int h = FloorToInt(10 * StampScaleAt(static_cast<int>(i))) / 2;
    const TPoint& p = points[i];
    c.Ellipse(p.x - 10, p.y - h, p.x + 10, p.y + h);
  }
}

void TU::DrawPolygonGlyphs(TBitmap& target, const TmyPo& points) {
  TCanvas& c = *target.Canvas;
  SetOutlinePen(c);
  c.Brush->Color = BrushColor;
  c.Brush->Style = bsSolid;
  // This kind overrides the outline pen with a one-pixel line in PenColor; the other polygon
  // glyphs keep what SetOutlinePen chose.
  if (Shape == TShapeKind::kPolygonGlyphs) {
    c.Pen->Width = 1;
    c.Pen->Color = PenColor;
  }
  const int f = PolygonGlyphFactor(Shape);
  for (size_t i = 0; i < points.size(); ++i) {
    // Each point has its own scale by its index. Kind 11 at scale 1.5 gives n = 9.
    const int n = FloorToInt(f * StampScaleAt(static_cast<int>(i)));
    for (const TmyPo& polygon : PolygonGlyphPoints(Shape, points[i].x, points[i].y, n)) c.Polygon(polygon);
  }
}

void TU::DrawOrnamentGlyphs(TBitmap& target, const TmyPo& points) {
  TCanvas& c = *target.Canvas;
  SetOutlinePen(c);
  // The glyphs are filled figures: in the brush colour of the shape.
  c.Brush->Color = BrushColor;
  c.Brush->Style = bsSolid;
  for (size_t i = 0; i < points.size(); ++i) {
    const double s = StampScaleAt(static_cast<int>(i));
    const int x = points[i].x;
    const int y = points[i].y;
    // These are the same kinds that Draw sends here, so a new ornament needs a case in both
    // places. The factors are the glyph sizes at scale 1.
    switch (Shape) {
      case 21: RaysTwelve(c, x, y, FloorToInt(16 * s)); break;
      case 22: RaysSix(c, x, y, FloorToInt(16 * s)); break;
      case 23: FlowerFive(c, x, y, FloorToInt(10 * s)); break;
      case 76: ShadedBall(c, x, y, BrushColor, FloorToInt(12 * s)); break;
      case 24: BowTriangles(c, x, y, FloorToInt(10 * s)); break;
      case 25: SunSpiked(c, x, y, FloorToInt(25 * s)); break;
      case 26: FlowerTwelve(c, x, y, FloorToInt(24 * s)); break;
      case 27: KitesFour(c, x, y, FloorToInt(16 * s)); break;
      case 28: KitesFourWide(c, x, y, FloorToInt(28 * s)); break;
      case 31: LeavesFour(c, x, y, FloorToInt(22 * s)); break;
      default: break;
    }
  }
}

// --- Eyes -----------------------------------------------------------------------------------

void TU::DrawEye(TBitmap& target, const TmyPo& points) {
  TCanvas& c = *target.Canvas;
  c.Brush->Color = clWhite;
  c.Pen->Color = clWhite;
  c.Pen->Width = 1;
  c.Brush->Style = bsSolid;
  c.Polygon(points);
  // The outline comes after the white fill, which would otherwise cover its inner half.
  DrawAntialiasedOutline(target, points, static_cast<int>(points.size()));
  // This leaves the method before the tears as well, so an eye without an eyeball shows none.
  if (no_eyeball) return;

  const int ex = LeftInt() + Width / 2 + eyedltx;
  const int ey = TopInt() + Height / 2 + eyedlty;
  // The eyeball is half as wide as the box and about as high as it. A 40 by 20 box gives r = 10, h
  // = 10 and an ellipse box of 19 by 19.
  const int r = Width / 4;
  if (r >= 1) {
    const int h = Height / 2;
    c.Pen->Color = BrushColor;
    c.Brush->Color = BrushColor;
    c.Ellipse(ex - r + 1, ey - h + 1, ex + r, ey + h);
    // The light spot must be narrower than the eyeball, or it would cover it from side to side.
    if (CenterLight > 0 && CenterLight < r) {
      const int l = CenterLight;
      c.Pen->Color = clWhite;
      c.Brush->Color = clWhite;
      c.Ellipse(ex - l, ey - l, ex + l, ey + l);
    }
  }
  // The lower limit keeps tears visible on eyes less than 6 pixels wide.
  const int s = std::max(1, Width / 6);
  const int tx = LeftInt() + Width / 2;
  c.Brush->Color = clWhite;
  c.Brush->Style = bsSolid;
  for (int u = 0; u < tears; ++u) {
    // Tears hang below the box, 3 * s from centre to centre, which leaves a gap of s between them.
    // Height 20 with s = 6 puts the centres 26 and 44 below the top.
    const int ty = TopInt() + Height + s + 3 * s * u;
    c.Pen->Color = clBlack;
    // The black-rimmed ellipse sits one pixel to the lower right and is drawn first, so the
    // grey-rimmed one on top leaves only a dark edge of it.
    c.Ellipse(tx - s + 1, ty - s + 1, tx + s + 1, ty + s + 1);
    c.Pen->Color = RGB(122, 122, 122);
    c.Ellipse(tx - s, ty - s, tx + s, ty + s);
  }
}

void TU::DrawSimpleEye(TBitmap& target, const TmyPo& points) {
  TCanvas& c = *target.Canvas;
  c.Brush->Color = clWhite;
  c.Pen->Color = PenColor;
  c.Pen->Width = 1;
  c.Brush->Style = bsSolid;
  c.Polygon(points);
  const int ex = LeftInt() + Width / 2 + eyedltx;
  const int ey = TopInt() + Height / 2 + eyedlty;
  const int r = Width / 4;
  // Below a width of 4 there is no room for an eyeball and only the white shape remains.
  if (r < 1) return;
  const int h = Height / 2;
  c.Pen->Color = BrushColor;
  c.Brush->Color = BrushColor;
  c.Ellipse(ex - r + 1, ey - h + 1, ex + r, ey + h);
  const int r2 = r / 4;
  const int h2 = h / 4;
  // The light spot is a quarter of the eyeball in each direction, so it appears from a width of 16
  // and a height of 8 on.
  if (r2 > 0 && h2 > 0) {
    c.Pen->Color = clWhite;
    c.Brush->Color = clWhite;
    c.Ellipse(ex - r2 + 1, ey - h2 + 1, ex + r2, ey + h2);
  }
}

// --- Broken polyline ------------------------------------------------------------------------

void TU::DrawBrokenPolyline(TBitmap& target, const TmyPo& points) {
  // Both end segments need two points of their own, hence at least four. From here on n is the
  // index of the last point, not the count.
  if (points.size() < 4) return;
  const int n = static_cast<int>(points.size()) - 1;
  const int width = FloorToInt(PenWidth);
  auto seg = [&](int i, int j) {
    const TPoint& a = points[static_cast<size_t>(i)];
    const TPoint& b = points[static_cast<size_t>(j)];
    DrawSmoothLine(target, a.x, a.y, b.x, b.y, width, PenColor);
  };
  // An end segment is drawn only when its inner point lies more than 10 pixels below the outer
  // one; the next line mirrors this test for the far end.
  if (points[1].y - points[0].y > 10) seg(0, 1);
  if (points[static_cast<size_t>(n - 1)].y - points[static_cast<size_t>(n)].y > 10) seg(n - 1, n);
  // The segments next to the two end segments are left out, which makes the breaks. With 8 points
  // n is 7: the loop draws 2-3, 3-4 and 4-5, and 1-2 and 5-6 stay open.
  for (int i = 2; i + 1 <= n - 2; ++i) seg(i, i + 1);
}

}  // namespace hlxk
