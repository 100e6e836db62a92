// Lit parts: the part shaded through a light mask towards the background,
// white or black, its offset grey shadow, and light patches that lighten or
// darken the picture under their outline.
//
// Both painters work on off-screen bitmaps of the part's box and compose
// them on the target without per-pixel tests there: the part is painted
// black and the box bitmap, black outside the part, is drawn over it in the
// "or" copy mode. The box bitmaps only cover the part of the box that lies
// on the target (plus a margin where edge ramps need it); every formula
// works in whole-box coordinates, so the visible pixels are those of the
// whole box, and a part with a huge or damaged outline costs no more than
// the target itself.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "shapes/figure/body_part.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/parallel_bands.h"
#include "shapes/pixel_rows.h"

namespace hlxk {

using pixel_rows::ClampByte;
using pixel_rows::FloorDiv;

namespace {

// A box side beyond the range the canvas draws safely comes only from a
// damaged outline: such a part gets no mask.
constexpr std::int64_t kMaxLitSide = std::int64_t{1} << 24;
// Cells of a mask at most (a 8192 x 8192 box).
constexpr std::int64_t kMaxMaskCells = std::int64_t{1} << 26;
// Widest shadow pen; wider pens cover any target anyway.
constexpr int kMaxShadowPen = 1 << 16;

// Whole pixels of a real coordinate, held within the range the light boxes
// work in (a damaged value becomes 0).
std::int64_t FloorTo64(double v) {
  if (std::isnan(v)) return 0;
  constexpr double kLimit = static_cast<double>(std::int64_t{1} << 60);
  return static_cast<std::int64_t>(std::floor(std::clamp(v, -kLimit, kLimit)));
}

bool IsNoFillLight(int light) { return light == 151 || light == 152; }

// Light codes with a falloff or a blend of their own; any other code copies
// the fill.
bool HasPartBlend(int light) { return (light >= 11 && light <= 19) || IsDistanceLight(light); }

void UsePenAndBrush(TCanvas& c, TColor colour, int pen_width = 1) {
  c.Pen->Style = platform::psSolid;
  c.Pen->Mode = platform::pmCopy;
  c.Pen->Color = colour;
  c.Pen->Width = pen_width;
  c.Brush->Bitmap = nullptr;
  c.Brush->Color = colour;
  c.Brush->Style = platform::bsSolid;
}

// The part's figure: the polygon, or with two points the ellipse of their
// box.
void DrawFigure(TCanvas& c, const std::vector<TPoint64>& points, std::int64_t dx, std::int64_t dy) {
  if (points.size() == 2) {
    const TPoint a = ClampDrawPoint(points[0].x + dx, points[0].y + dy);
    const TPoint b = ClampDrawPoint(points[1].x + dx, points[1].y + dy);
    c.Ellipse(a.x, a.y, b.x, b.y);
    return;
  }
  c.Polygon(ClipPolygonToDrawRange(points, dx, dy));
}

// The black figure on the target, then the box bitmap over it in the "or"
// copy mode.
void ComposeOr(TBitmap& target, const TBitmap& box_bitmap, int left, int top,
               const std::vector<TPoint64>& figure, std::int64_t dx, std::int64_t dy,
               bool open_stroke) {
  TCanvas& tc = *target.Canvas;
  UsePenAndBrush(tc, clBlack);
  if (open_stroke) {
    tc.Polyline(ClipPolygonToDrawRange(figure, dx, dy));
  } else {
    DrawFigure(tc, figure, dx, dy);
  }
  tc.CopyMode = cmSrcPaint;
  tc.Draw(left, top, box_bitmap);
  tc.CopyMode = cmSrcCopy;
}

// A bitmap of the work box, black, or the target's pixels under it.
bool MakeBlack(TBitmap& bmp, const TLightBox& box) {
  bmp.Canvas->Brush->Color = clBlack;
  bmp.SetSize(box.work_width, box.work_height);
  return !bmp.Empty();
}
bool CopyUnder(TBitmap& bmp, TBitmap& target, const TLightBox& box) {
  bmp.SetSize(box.work_width, box.work_height);
  if (bmp.Empty()) return false;
  BitBlt(*bmp.Canvas, 0, 0, box.work_width, box.work_height, *target.Canvas, box.work_left,
         box.work_top);
  return true;
}

// Soft edges of a light patch, ramp width a, along one line of n cells
// reached through cell(i): every run of inside cells from s to t ramps up
// from the cell before it (s itself at the start of the line) and down to
// t; short runs move both ramp ends towards each other. `assign` writes the
// ramps, otherwise they only lower inside cells.
template <typename Cell>
void SoftenLine(int n, int a, bool assign, Cell cell) {
  int i = 0;
  while (i < n) {
    if (cell(i) == 0) {
      ++i;
      continue;
    }
    const int s = i;
    while (i < n && cell(i) != 0) ++i;
    const std::int64_t t = i - 1;
    const std::int64_t c = s == 0 ? s : s - 1;
    std::int64_t e = c + a;
    std::int64_t d = t - a;
    if (d < e) {
      const std::int64_t half = (e - d) / 2;
      e -= half;
      d += half;
    }
    auto put = [&](std::int64_t pos, std::int64_t k) {
      std::int32_t& v = cell(static_cast<int>(pos));
      const auto ramp = static_cast<std::int32_t>(std::max<std::int64_t>(k * 100 / a, 1));
      if (assign) {
        v = ramp;
      } else if (v != 0) {
        v = std::min(v, ramp);
      }
    };
    for (std::int64_t pos = c; pos < e; ++pos) put(pos, pos - c + 1);
    for (std::int64_t pos = d + 1; pos <= t; ++pos) put(pos, a - (pos - d - 1));
  }
}

void SoftenEdges(TLightMap& map, int a) {
  const int w = map.Width();
  const int h = map.Height();
  for (int x = 0; x < w; ++x)
    SoftenLine(h, a, true, [&](int y) -> std::int32_t& { return map.At(x, y); });
  for (int y = 0; y < h; ++y) {
    std::int32_t* row = map.Row(y);
    SoftenLine(w, a, false, [row](int x) -> std::int32_t& { return row[x]; });
  }
}

// The patch's result for weight m (0 … 100) and background channel B:
// lightened B + (255 − B)·k or darkened B − B·k, k = m ÷ (100·shadow_h)
// (m ÷ 100 without a positive shadow_h), rounded down.
class PatchTable {
 public:
  PatchTable(bool lighten, int shadow_h) {
    const std::int64_t div = shadow_h > 0 ? 100 * std::int64_t{shadow_h} : 100;
    for (int m = 0; m <= 100; ++m)
      for (int b = 0; b < 256; ++b) {
        const std::int64_t v = lighten ? b + FloorDiv((255 - b) * std::int64_t{m}, div)
                                       : b - pixel_rows::CeilDiv(b * std::int64_t{m}, div);
        table_[static_cast<std::size_t>(m * 256 + b)] = ClampByte(v);
      }
  }
  const std::uint8_t* Row(std::int32_t m) const {
    return table_.data() + static_cast<std::size_t>(std::clamp(m, 0, 100)) * 256;
  }

 private:
  std::array<std::uint8_t, 101 * 256> table_{};
};

// Rows per band of the patch blend across the cores.
int BandRows(int width) { return std::max(1, (1 << 18) / std::max(width, 1)); }

}  // namespace

bool TKU::BuildMask(const TBitmap& picture) {
  if (picture.Empty() ||
      static_cast<std::int64_t>(picture.Width()) * picture.Height() > kMaxMaskCells) {
    Mask = TLightMap();
    return false;
  }
  return LightMapFromMask(picture, Mask);
}

void TKU::DrawShadow(TCanvas& canvas, const TmyPo& points) const {
  if (!(PenWidth > 0) || light_shadow == 0 || points.size() < 2) return;
  const int w = FloorToInt(PenWidth);
  const TPoint64 d = LightShadowOffset(w, light_shadow);
  UsePenAndBrush(canvas, LightShadowColour(light_shadowH), std::clamp(w, 1, kMaxShadowPen));
  DrawFigure(canvas, WidePoints(points), d.x, d.y);
}

bool TKU::DrawLit(TBitmap& bitmap, const TmyPo& local_points, double t1x, double t1y, double t2x,
                  double t2y) {
  if (local_points.empty() || bitmap.Empty() || !PlaceIsANumber(t1x, t1y, t2x, t2y)) return false;
  std::int64_t ox = FloorTo64(t2x + t1x + Left);
  std::int64_t oy = FloorTo64(t2y + t1y + Top);
  std::vector<TPoint64> local = WidePoints(local_points);
  std::int64_t w = 0;
  std::int64_t h = 0;
  if (local.size() == 2) {
    // The corners of an ellipse's box: the bitmaps reach the second one.
    w = local[1].x;
    h = local[1].y;
  } else {
    const TBox64 r = BoxOfPoints(local);
    w = r.right - r.left + 1;
    h = r.bottom - r.top + 1;
    ox += r.left;
    oy += r.top;
    for (TPoint64& p : local) {
      p.x -= r.left;
      p.y -= r.top;
    }
  }
  if (w <= 0 || h <= 0) return false;

  const bool no_fill = IsNoFillLight(light);
  const TLightBox box = WidenLightBox(
      MakeLightBox(ox, oy, w, h, bitmap.Width(), bitmap.Height(), 0), IsRowMiddleLight(light),
      IsColumnMiddleLight(light), bitmap.Width(), bitmap.Height());
  const std::int64_t wx = -static_cast<std::int64_t>(box.work_left) + ox;
  const std::int64_t wy = -static_cast<std::int64_t>(box.work_top) + oy;

  // M: the part white on black; B: the target under it; F: the part in the
  // brush colour. A mask that cannot be made leaves the part to the plain
  // painter.
  TBitmap mask;
  TBitmap background;
  TBitmap fill;
  bool ready = w <= kMaxLitSide && h <= kMaxLitSide;
  if (ready && !box.Empty()) {
    ready = MakeBlack(mask, box) && CopyUnder(background, bitmap, box);
    if (ready) {
      UsePenAndBrush(*mask.Canvas, clWhite);
      DrawFigure(*mask.Canvas, local, wx, wy);
    }
    if (ready && !no_fill) {
      fill.SetSize(box.work_width, box.work_height);
      ready = !fill.Empty();
      if (ready) {
        UsePenAndBrush(*fill.Canvas, BrushColor);
        DrawFigure(*fill.Canvas, local, wx, wy);
      }
    }
    ready = ready && BuildMask(mask);
  }
  if (!ready) {
    Mask = TLightMap();
    if (BrushClear) return true;
    if (local.size() == 2) {
      TCanvas& c = *bitmap.Canvas;
      UsePenAndBrush(c, BrushColor);
      c.Pen->Color = EdgeSmoothing ? BrushColor : PenColor;
      DrawFigure(c, local, ox, oy);
    } else {
      PaintPlainPolygon(bitmap, ClipPolygonToDrawRange(local, ox, oy));
    }
    return true;
  }

  if (!box.Empty()) {
    const bool blends = HasPartBlend(light);
    if (blends) {
      TDistanceLight falloff{light, light_per, light_x, light_y};
      falloff.focus_by_product = true;
      const TmyPo outline =
          local.size() == 2 ? TmyPo{} : ClipPolygonToDrawRange(local, 0, 0);
      ApplyDistanceMap(Mask, box, falloff, outline);
    }
    BlendLitFill(mask, no_fill ? nullptr : &fill, background, Mask, blends ? light : 0);
  }
  if (!no_fill) {
    TmyPo drawn;
    if (local.size() == 2) {
      for (const TPoint64& p : local) drawn.push_back(ClampDrawPoint(p.x + ox, p.y + oy));
    } else {
      drawn = ClipPolygonToDrawRange(local, ox, oy);
    }
    DrawShadow(*bitmap.Canvas, drawn);
  }
  if (!box.Empty()) ComposeOr(bitmap, mask, box.work_left, box.work_top, local, ox, oy, false);
  Mask = TLightMap();
  return true;
}

void TKU::DrawSoftLight(TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y) {
  if (Po.empty() || bitmap.Empty() || !PlaceIsANumber(t1x, t1y, t2x, t2y)) return;
  const bool stroke = light_type == 1;
  const std::int64_t b = stroke ? light_border : 1;
  const std::int64_t ox = FloorTo64(Left + t1x + t2x) - b;
  const std::int64_t oy = FloorTo64(Top + t1y + t2y) - b;
  std::vector<TPoint64> local;
  local.reserve(Po.size());
  std::int64_t max_x = std::numeric_limits<std::int64_t>::min();
  std::int64_t max_y = max_x;
  for (const TPointD& p : Po) {
    const std::int64_t x = FloorTo64(p.x);
    const std::int64_t y = FloorTo64(p.y);
    local.push_back({x + b, y + b});
    max_x = std::max(max_x, x);
    max_y = std::max(max_y, y);
  }
  const std::int64_t w = max_x + 2 * b;
  const std::int64_t h = max_y + 2 * b;
  if (w <= 2 || h <= 2) return;
  const int a = light_per > 0 ? light_per : 1;
  const TLightBox box = MakeLightBox(ox, oy, w, h, bitmap.Width(), bitmap.Height(),
                                     stroke ? 0 : EdgeMapMargin(a));
  if (box.Empty()) return;
  const std::int64_t wx = ox - box.work_left;
  const std::int64_t wy = oy - box.work_top;

  TBitmap background;
  TBitmap mask;
  if (!CopyUnder(background, bitmap, box) || !MakeBlack(mask, box)) return;
  UsePenAndBrush(*mask.Canvas, clWhite);
  if (stroke) {
    mask.Canvas->Polyline(ClipPolygonToDrawRange(local, wx, wy));
  } else {
    mask.Canvas->Polygon(ClipPolygonToDrawRange(local, wx, wy));
  }
  // Without a mask the picture under the patch is left as it is.
  if (!BuildMask(mask)) return;
  {
    if (stroke) {
      for (int y = 0; y < Mask.Height(); ++y) {
        std::int32_t* row = Mask.Row(y);
        for (int x = 0; x < Mask.Width(); ++x)
          if (row[x] != 0) row[x] = 80;
      }
    } else {
      SoftenEdges(Mask, a);
    }
    const PatchTable table(light == 1, light_shadowH);
    const int mw = Mask.Width();
    // The rows are fetched here, on the calling thread; the bands only touch
    // pixels.
    std::vector<std::uint8_t*> out_rows(static_cast<std::size_t>(Mask.Height()));
    std::vector<const std::uint8_t*> under_rows(out_rows.size());
    for (int y = 0; y < Mask.Height(); ++y) {
      out_rows[static_cast<std::size_t>(y)] = mask.ScanLine(y);
      under_rows[static_cast<std::size_t>(y)] = std::as_const(background).ScanLine(y);
    }
    platform::ParallelBands(Mask.Height(), BandRows(mw), [&](int first, int last) {
      constexpr int kBpp = TBitmap::kBytesPerPixel;
      for (int y = first; y < last; ++y) {
        std::uint8_t* o = out_rows[static_cast<std::size_t>(y)];
        const std::uint8_t* bk = under_rows[static_cast<std::size_t>(y)];
        const std::int32_t* cells = Mask.Row(y);
        for (int x = 0; x < mw; ++x) {
          if (cells[x] == 0) continue;
          const std::uint8_t* t = table.Row(cells[x]);
          o[x * kBpp] = t[bk[x * kBpp]];
          o[x * kBpp + 1] = t[bk[x * kBpp + 1]];
          o[x * kBpp + 2] = t[bk[x * kBpp + 2]];
        }
      }
    });
  }
  ComposeOr(bitmap, mask, box.work_left, box.work_top, local, ox, oy, stroke);
  Mask = TLightMap();
}

}  // namespace hlxk
