// Fill entry of area shapes: plain fill, wireframe, lit fill, drop shadow and
// the ellipse outline.
//
// A lit fill is painted onto the page row by row through a white-on-black
// mask of the shape: only the pixels inside the shape are blended and
// written.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "foundation/ellipse_geometry.h"
#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/antialiased_lines.h"
#include "shapes/colour_math.h"
#include "shapes/geometry.h"
#include "shapes/light_rendering.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// Pen colour the drawing prologue sets: the brush colour for shapes without
// an outline.
TColor ProloguePen(const TU& u) { return FloorToInt(u.PenWidth) > 0 ? u.PenColor : u.BrushColor; }

int Saturated(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// The points moved, kept within the int range.
TmyPo Shifted(const TmyPo& points, std::int64_t dx, std::int64_t dy) {
  TmyPo out;
  out.reserve(points.size());
  for (const TPoint& p : points) out.push_back({Saturated(p.x + dx), Saturated(p.y + dy)});
  return out;
}

void SetPen(TCanvas& c, TColor colour, int width) {
  c.Pen->Style = psSolid;
  c.Pen->Mode = pmCopy;
  c.Pen->Color = colour;
  c.Pen->Width = width;
}

void SetBrush(TCanvas& c, TColor colour, TBrushStyle style) {
  c.Brush->Bitmap = nullptr;
  c.Brush->Color = colour;
  c.Brush->Style = style;
}

// Whether filling the pixels strictly inside the outline row by row, then
// drawing the outline, gives the pixels the canvas's Polygon gives: a solid
// brush, a one-pixel solid pen that copies (it covers every point of the
// outline, the only points where the painter's fill rule decides ties), no
// path being collected, and the outline within the range where the
// painter's fixed-point edges are exact to far less than the nearest pixel
// centre off an edge.
bool RowsFillLikeThePainter(const TCanvas& c, const TmyPo& points) {
  if (c.PathOpen() || c.Pen->Style != psSolid || c.Pen->Mode != pmCopy || c.Pen->Width > 1)
    return false;
  if (c.Brush->Style != bsSolid || c.Brush->Bitmap != nullptr) return false;
  constexpr int kExactRange = 1 << 14;
  return std::all_of(points.begin(), points.end(), [](const TPoint& p) {
    return p.x > -kExactRange && p.x < kExactRange && p.y > -kExactRange && p.y < kExactRange;
  });
}

}  // namespace

void TU::DrawFill(TBitmap& target, const TmyPo& points, const std::vector<TPixelRun>* inside) {
  if (target.Empty()) return;
  const bool use_arcs = arc_mode && !arc_outline.empty();
  const TmyPo page_points = use_arcs ? Shifted(arc_outline, LeftInt(), TopInt()) : points;
  if (page_points.size() < 2) return;
  if (light == 14) {
    DrawWireframe(target, page_points);
    return;
  }
  if (light != 0 || light_texture != 0 || light_landscape_bl != 0) {
    DrawLitFill(target, use_arcs ? arc_outline
                                 : Shifted(points, -static_cast<std::int64_t>(LeftInt()),
                                           -static_cast<std::int64_t>(TopInt())));
    return;
  }
  DrawPlainFill(target, page_points, use_arcs ? nullptr : inside);
  DrawShapeThickBorder(*this, target, page_points);
}

void TU::DrawPlainFill(TBitmap& target, const TmyPo& points,
                       const std::vector<TPixelRun>* inside) {
  if (points.size() < 2) return;
  TCanvas& c = *target.Canvas;
  TColor pen = ProloguePen(*this);
  TColor brush = BrushColor;
  if (color_merge > 0) {
    const TColor page = c.Pixels(CentreInt().x, CentreInt().y);
    if (page != clInvalid) {
      const int per = color_merge_per == 0 ? 50 : color_merge_per;
      pen = MixColors(page, pen, per);
      brush = MixColors(page, brush, per);
    }
  }
  DrawFillShadow(target, points);
  if (arc_mode) {
    SetBrush(c, brush, bsSolid);
    if (border_width > 2) {
      SetPen(c, pen, 0);
    } else if (PenWidth != 0) {
      SetPen(c, pen, 1);
    } else {
      SetPen(c, brush, 0);
    }
    c.Polygon(points);
    return;
  }
  // A pixel pen width chosen when the shape was added keeps its hard edge.
  if (pixel_pen_width > 0) EdgeSmoothing = false;
  if (border_width > 2) {
    SetPen(c, brush, 0);
  } else if (EdgeSmoothing) {
    SetPen(c, brush, 1);
  } else {
    SetPen(c, pen, 1);
  }
  if (pixel_pen_width > 0) c.Pen->Width = pixel_pen_width;
  SetBrush(c, brush, not_fill ? bsClear : bsSolid);
  const bool smooth_outline = EdgeSmoothing && PenWidth > 0;
  if (inside != nullptr && RowsFillLikeThePainter(c, points)) {
    c.FillRuns(*inside);
    // The outline; the short edges only where the smoothed outline does not
    // set their pixels again.
    if (smooth_outline && po_del.empty() &&
        SmoothOutlineRedrawsShortEdges(c, std::min(FloorToInt(PenWidth), 1))) {
      for (size_t i = 0; i < points.size(); ++i) {
        const TPoint& a = points[i];
        const TPoint& b = points[i + 1 < points.size() ? i + 1 : 0];
        if (!SmoothedWithThePen(a, b)) c.Polyline({a, b});
      }
    } else {
      c.Brush->Style = bsClear;
      c.Polygon(points);
      c.Brush->Style = bsSolid;
    }
  } else {
    c.Polygon(points);
  }
  if (smooth_outline) DrawShapeSmoothOutline(*this, target, points, true);
}

void TU::DrawWireframe(TBitmap& target, const TmyPo& points) {
  if (points.size() < 2) return;
  TCanvas& c = *target.Canvas;
  SetPen(c, PenColor, 1);
  SetBrush(c, BrushColor, bsClear);
  c.Polygon(points);
}

bool TU::HasFillShadow() const { return PenWidth > 0 && light_shadow != 0; }

void TU::DrawFillShadow(TBitmap& target, const TmyPo& points) {
  if (!HasFillShadow() || points.size() < 2) return;
  const TPoint64 d = LightShadowOffset(FloorToInt(PenWidth), light_shadow);
  const TColor colour = LightShadowColour(light_shadowH);
  TCanvas& c = *target.Canvas;
  SetPen(c, colour, 1);
  SetBrush(c, colour, bsSolid);
  const TmyPo moved = Shifted(points, d.x, d.y);
  if (moved.size() == 2) {
    c.Ellipse(moved[0].x, moved[0].y, moved[1].x, moved[1].y);
  } else {
    c.Polygon(moved);
  }
}

bool TU::DrawLitFill(TBitmap& target, const TmyPo& relative_points) {
  if (relative_points.size() < 2 || target.Empty()) return false;
  const std::vector<TPoint64> page64 = WidePoints(relative_points, LeftInt(), TopInt());
  const TBox64 outline_box = BoxOfPoints(page64);
  const std::int64_t l = outline_box.left;
  const std::int64_t t = outline_box.top;
  const std::int64_t w = outline_box.right - l + 1;
  const std::int64_t h = outline_box.bottom - t + 1;
  if (w <= 0 || h <= 0) return false;

  const bool no_fill = light == 151 || light == 152;
  const int margin = IsEdgeLight(light) ? EdgeMapMargin(light_border) : 0;
  const TLightBox box = WidenLightBox(
      MakeLightBox(l, t, w, h, target.Width(), target.Height(), margin), IsRowMiddleLight(light),
      IsColumnMiddleLight(light), target.Width(), target.Height());
  // What the canvas draws: the outline cut to a range it handles safely.
  const TmyPo page_points = ClipPolygonToDrawRange(page64);
  TCanvas& tc = *target.Canvas;
  if (!box.Empty()) {
    const TmyPo local = ClipPolygonToDrawRange(page64, -static_cast<std::int64_t>(box.work_left),
                                               -static_cast<std::int64_t>(box.work_top));
    // Mask: the shape white on black (a new bitmap takes the brush colour).
    TBitmap mask;
    mask.Canvas->Brush->Color = clBlack;
    mask.SetSize(box.work_width, box.work_height);
    SetPen(*mask.Canvas, clWhite, 1);
    SetBrush(*mask.Canvas, clWhite, bsSolid);
    mask.Canvas->Polygon(local);
    TLitFillSources sources;
    sources.mask = &mask;
    sources.brush = BrushColor;
    // A textured or faded fill is painted into a bitmap of its own; a plain
    // one is the brush colour.
    TBitmap fill;
    if (!no_fill && (light_texture != 0 || (light_landscape_bl == 1 && light_landscape != 0))) {
      fill.SetSize(box.work_width, box.work_height);
      SetPen(*fill.Canvas, BrushColor, 1);
      SetBrush(*fill.Canvas, BrushColor, bsSolid);
      fill.Canvas->Polygon(local);
      PaintShapeTexture(*this, fill, box.OffsetX(), box.OffsetY());
      if (light_landscape_bl == 1) VerticalFadeInBox(fill, box, light_landscape);
      sources.fill = &fill;
    }
    // The drop shadow goes under the shape: the fill blends with the page
    // as it was before the shadow.
    TBitmap background;
    if (!no_fill && HasFillShadow()) {
      background.SetSize(box.work_width, box.work_height);
      BitBlt(*background.Canvas, 0, 0, box.work_width, box.work_height, tc, box.work_left,
             box.work_top);
      sources.background = &background;
      DrawFillShadow(target, page_points);
    }
    const TmyPo in_box = IsDistanceLight(light) ? ClipPolygonToDrawRange(page64, -l, -t) : TmyPo{};
    PaintLitFill(target, box, sources, {light, light_per, light_x, light_y}, light_border, in_box);
  } else if (!no_fill) {
    // Nothing of the box is on the page; the shadow may still be.
    DrawFillShadow(target, page_points);
  }
  if (no_fill) return true;
  if (border_width > 2) {
    DrawShapeThickBorder(*this, target, page_points);
  } else if (EdgeSmoothing) {
    DrawShapeSmoothOutline(*this, target, page_points, false);
  } else {
    SetPen(tc, ProloguePen(*this), 1);
    SetBrush(tc, BrushColor, bsClear);
    tc.Polygon(page_points);
  }
  return true;
}

void TU::DrawEllipse(TBitmap& target) {
  const auto [cx, cy] = CentreInt();
  TmyPo points = EllipsePolygon(cx, cy, Width / 2, Height / 2);
  std::vector<TPixelRun> inside;
  bool have_inside = false;
  if (angle != 0) {
    for (TPoint& p : points) p = RotatePointIntDeg(cx, cy, p.x, p.y, angle);
  } else {
    have_inside = EllipseInsideRuns(points, Width / 2, Height / 2, inside);
  }
  ellipse_cache = points;
  DrawFill(target, points, have_inside ? &inside : nullptr);
}

}  // namespace hlxk
