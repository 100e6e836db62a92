// The part painter: which painter a part's kind chooses, the filled painter
// with its light choice, the circular spots, the ring pattern, the face
// picture and the partial drawing of the drawing replay.
//
// A damaged part (points far off any page) is passed over whole, so no
// painter ever loops or allocates by a size read from a file.
#include <QImage>
#include <algorithm>
#include <cmath>

#include "foundation/ellipse_geometry.h"
#include "foundation/program_switches.h"
#include "shapes/figure/body_part.h"
#include "shapes/geometry.h"
#include "shapes/ornament_glyphs.h"
#include "shapes/picture_loading.h"
#include "shapes/pixel_effects.h"
#include "shapes/png_image.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

using platform::TBitmap;
using platform::TCanvas;

namespace {

// Kind codes the dispatcher routes (the others are in body_part.h).
constexpr int kPartGlowSpot = 5;
constexpr int kPartDarkSpot = 6;
constexpr int kPartColourSpot = 15;
constexpr int kPartRingPattern = 78;
constexpr int kPartLine = 81;
constexpr int kPartWaveLine = 281;
constexpr int kPartHidden = 101;
constexpr int kPartBrow = 102;

// Light code of a part that is not drawn (unless outlines only are drawn).
constexpr int kLightHidden = 14;

bool DrawableBox(const TRect& box) {
  return box.left >= -kMaxPartCoordinate && box.top >= -kMaxPartCoordinate &&
         box.right <= kMaxPartCoordinate && box.bottom <= kMaxPartCoordinate;
}

}  // namespace

bool TKU::DrawablePoints() const {
  if (Po.empty()) return true;
  const TRectD b = BoundsWithOffset();
  const double limit = kMaxPartCoordinate;
  // NaN fails every comparison and is not drawable either.
  return b.left >= -limit && b.top >= -limit && b.right <= limit && b.bottom <= limit;
}

void TKU::Draw(TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y) {
  if (Removed || Hide) return;
  if (!DrawablePoints()) return;
  switch (Shape) {
    case kPartEllipse:
      // Always through the light mask, also for light 0 and outlines only.
      BuildEllipse();
      DrawLitPolygon(bitmap, ArcPolygon, t1x, t1y, t2x, t2y);
      return;
    case kPartGlowSpot:
    case kPartDarkSpot:
    case kPartColourSpot: DrawSpot(bitmap, t1x, t1y, t2x, t2y); return;
    case kPartLightPatch: DrawSoftLight(bitmap, t1x, t1y, t2x, t2y); return;
    case kPartRingPattern: DrawRingPattern(bitmap, t1x, t1y, t2x, t2y); return;
    case kPartLine:
    case kPartWaveLine: DrawLine(bitmap, t1x, t1y, t2x, t2y); return;
    case kPartEye: DrawEye(bitmap, t1x, t1y, t2x, t2y); return;
    case kPartHidden:
    case kPartFrameRect:
    case kPartBox: return;
    case kPartBrow: DrawBrow(bitmap, t1x, t1y, t2x, t2y); return;
    case kPartFacePicture: DrawFacePicture(bitmap, t1x, t1y, t2x, t2y); return;
    case kPartTwoOutlines: DrawFilled(bitmap, t1x, t1y, t2x, t2y); return;
    default: break;
  }
  if (PartialDraw)
    DrawPartial(bitmap, t1x, t1y, t2x, t2y);
  else if (!po_break.empty())
    DrawBroken(bitmap, t1x, t1y, t2x, t2y);
  else
    DrawFilled(bitmap, t1x, t1y, t2x, t2y);
}

void TKU::DrawFilled(TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y) {
  if (OutlineOnlyDrawing || light == 0) {
    DrawPlain(bitmap, t1x, t1y, t2x, t2y);
    return;
  }
  if (light == kLightHidden) return;
  // Arcs show only on lit parts.
  if (ArcMode) {
    if (ArcPolygon.empty()) BuildArcPolygon();
    DrawLitPolygon(bitmap, ArcPolygon, t1x, t1y, t2x, t2y);
    return;
  }
  const TRectD box = Bounds();
  TmyPo local(Po.size());
  for (size_t i = 0; i < Po.size(); ++i)
    local[i] = {FloorToInt(Po[i].x - box.left), FloorToInt(Po[i].y - box.top)};
  DrawLit(bitmap, local, t1x, t1y, t2x + box.left, t2y + box.top);
}

void TKU::DrawLitPolygon(TBitmap& bitmap, const TmyPo& polygon, double t1x, double t1y,
                         double t2x, double t2y) {
  if (polygon.empty()) return;
  const TRect box = MyPoBounds(polygon);
  TmyPo local = polygon;
  for (TPoint& p : local) {
    p.x -= box.left;
    p.y -= box.top;
  }
  DrawLit(bitmap, local, t1x, t1y, t2x + box.left, t2y + box.top);
}

// --- Spots and the ring pattern --------------------------------------------------------------

void TKU::DrawSpot(TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y) {
  ToScreen(t1x, t1y, t2x, t2y);
  if (ScreenPo.empty()) return;
  const TRect box = MyPoBounds(ScreenPo);
  const int r = std::min(box.right - box.left, box.bottom - box.top) / 2;
  if (r <= 0) return;
  const int cx = (box.left + box.right) / 2;
  const int cy = (box.top + box.bottom) / 2;
  if (Shape == kPartGlowSpot)
    GlowAround(bitmap, cx, cy, r, SpotStrength(r));
  else if (Shape == kPartDarkSpot)
    ShadeAround(bitmap, cx, cy, r, SpotStrength(r));
  else
    TintAround(bitmap, cx, cy, r, BrushColor);
}

void TKU::DrawRingPattern(TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y) {
  ToScreen(t1x, t1y, t2x, t2y);
  if (ScreenPo.empty()) return;
  // The ring count follows the measured size, never more than the outline
  // spans (a size measured before a damaged outline shrank).
  const TRect box = MyPoBounds(ScreenPo);
  const int span = std::max(box.right - box.left, box.bottom - box.top);
  const int size = std::clamp(FloorToInt(Width), 0, span);
  TCanvas& canvas = *bitmap.Canvas;
  if (light == 0)
    ShadedBlob(canvas, BrushColor, 0, 0, ScreenPo, size);
  else
    RingedBlob(canvas, BrushColor, 0, 0, ScreenPo, size);
}

// --- Face picture -------------------------------------------------------------------------------

void TKU::DrawFacePicture(TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y) {
  if (BrushClear || !FacePicture || FacePicture->Empty() || Po.size() < 2) return;
  ToScreen(t1x, t1y, t2x, t2y);
  const TRect box = MyPoBounds(ScreenPo);
  if (!DrawableBox(box)) return;
  QImage picture = FacePicture->Image();
  TRect fit;
  if (!FitFacePicture(face_png, picture, box.right - box.left, box.bottom - box.top, fit)) return;
  if (picture.cacheKey() != FacePicture->Image().cacheKey()) FacePicture->SetImage(picture);
  bitmap.Canvas->StretchDrawImage({box.left + fit.left, box.top + fit.top, box.left + fit.right,
                                   box.top + fit.bottom},
                                  FacePicture->DrawingImage());
}

// --- Partial drawing ------------------------------------------------------------------------------

bool TKU::SetPartialDraw(int step, int steps, int min_size) {
  PartialDraw = false;
  if (Shape != TShapeKind::kArea || Po.size() < 5) return false;
  const TRectD b = Bounds();
  const int w = FloorToInt(b.right - b.left);
  const int h = FloorToInt(b.bottom - b.top);
  if (min_size <= 0 || (w < min_size && h < min_size)) {
    // Small parts appear half at once, at the first step.
    if (step == 1) {
      PartialDraw = true;
      DrawStep = steps / 2;
      DrawSteps = steps;
    }
  } else if (step < steps) {
    PartialDraw = true;
    DrawStep = step;
    DrawSteps = steps;
  }
  return PartialDraw;
}

void TKU::DrawPartial(TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y) {
  if (DrawSteps <= 0) return;
  ToScreen(t1x, t1y, t2x, t2y);
  const long long n = static_cast<long long>(ScreenPo.size());
  const long long k = std::clamp(n * DrawStep / DrawSteps, 0LL, n);
  if (k <= 2) return;
  TCanvas& canvas = *bitmap.Canvas;
  canvas.Pen->Width = 1;
  canvas.Pen->Style = platform::psSolid;
  canvas.Pen->Color = PartialOutlineBlack ? 0 : PenColor;
  canvas.Brush->Style = platform::bsSolid;
  canvas.Brush->Color = BrushColor;
  const std::span<const TPoint> drawn(ScreenPo.data(), static_cast<size_t>(k));
  canvas.Polygon(drawn);
  DrawnPoints.first_x = drawn.front().x;
  DrawnPoints.first_y = drawn.front().y;
  DrawnPoints.last_x = drawn.back().x;
  DrawnPoints.last_y = drawn.back().y;
}

}  // namespace hlxk
