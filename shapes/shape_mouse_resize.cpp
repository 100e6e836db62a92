// Resizing a shape by its handles and scaling it from its start copy or its
// base outline.
#include <algorithm>
#include <cmath>

#include "foundation/argument_text.h"
#include "foundation/ellipse_geometry.h"
#include "foundation/text_helpers.h"
#include "shapes/box_handles.h"
#include "shapes/coordinate_limit.h"
#include "shapes/figure/figure_services.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

constexpr double kMaxLinePenWidth = 100;
constexpr double kMaxFontSize = 350;
constexpr double kMinFontSize = 5;

bool IsLineKind(int shape) { return shape == 81 || shape == 281; }
bool IsScaledTextKind(int shape) { return shape == 4 || shape == 3000; }

// Geometric mean of the two factors.  A box dragged past its opposite edge
// has one negative factor; the size then grows with the magnitude.
double MeanFactor(double fx, double fy) { return std::sqrt(std::fabs(fx * fy)); }

// Sets item k of a comma list of sizes so that the border after it lies at
// v (the list starting at origin); false when k is not in the list or the
// size would not be positive.
bool SetSizeForBorder(AnsiString& sizes_text, int k, double origin, int v) {
  TStringList sizes;
  SplitToList(",", sizes_text, sizes);
  if (k < 0 || k >= sizes.Count()) return false;
  double before = origin;
  for (int i = 0; i < k; ++i) before += TextToReal(sizes[i]);
  const double size = v - before;
  if (!(size > 0)) return false;
  sizes[k] = RealToText(size);
  sizes_text = JoinWithChar(sizes, ',');
  return true;
}

// A table's border drag: the picked row or column border moves to the
// mouse.
void DragTableBorder(TU& u, int x, int y) {
  AnsiString rows = SplitBefore(";", u.Text);
  AnsiString columns = SplitAfter(";", u.Text);
  bool changed = false;
  if (u.light_type >= 0 && u.light < 0) {
    changed = SetSizeForBorder(rows, u.light_type, u.Top, y);
  } else if (u.light >= 0) {
    changed = SetSizeForBorder(columns, u.light, u.Left, x);
  }
  if (changed) u.Text = rows + ";" + columns;
}

void ScaleFromBaseImpl(TU& u, double fx, double fy, bool with_light_and_shade) {
  if (u.deleted) return;
  const double s = MeanFactor(fx, fy);
  if (with_light_and_shade) {
    u.CenterLight = CeilToInt(u.ref_center_light * s);
    u.FontShadeW = CeilToInt(s * u.ref_font_shade_w);
    if (u.ref_font_shade_w > 0 && u.FontShadeW < 1) u.FontShadeW = 1;
  }
  // A shape without a base outline keeps its points.
  if (!u.base_po.empty()) {
    u.Po.resize(u.base_po.size());
    for (size_t i = 0; i < u.base_po.size(); ++i) u.Po[i] = {fx * u.base_po[i].x, fy * u.base_po[i].y};
  }
  u.dot_xi = ClampStampScale(fx * u.start_dot_xi);
  if (IsScaledTextKind(u.Shape)) {
    const double size = std::floor(s * u.ref_font_size);
    u.FontSize = std::clamp(size, kMinFontSize, kMaxFontSize);
  }
  if (u.Shape == TShapeKind::kTable) u.Text = ScalePointText(u.Text, fx);
  u.Normalize();
}

}  // namespace

// --- Handle drag -----------------------------------------------------------------

bool TU::DragHandle(int x, int y, int code, bool keep_aspect) {
  if (deleted) return false;
  if (Shape == TShapeKind::kEllipse) ellipse_cache.clear();
  if (Shape == TShapeKind::kTable) {
    DragTableBorder(*this, x, y);
    return true;
  }
  if (code >= 1005 && code <= 1008) {
    FigureDragHandle(code, x, y);
    return true;
  }
  if (!IsBoxHandle(code)) return false;
  // The box in whole pixels; a kept aspect takes the width that keeps the
  // start aspect for the new height.
  const int left = LeftInt();
  const int top = TopInt();
  const TBoxResize r =
      ResizeBoxByHandle(code, left, top, left + Width, top + Height, x, y, keep_aspect, [this](double height) {
        if (start_height == 0) return static_cast<double>(start_width);
        return static_cast<double>(FloorToInt(static_cast<double>(start_width) * height / start_height));
      });
  if (r.left) Left = *r.left;
  if (r.top) Top = *r.top;
  if (r.width) Width = static_cast<int>(*r.width);
  if (r.height) Height = static_cast<int>(*r.height);
  ResizeTo(Width, Height);
  return true;
}

bool TU::ResizeTo(int w, int h) {
  if (deleted || start_width == 0 || start_height == 0) return false;
  if (Shape == TShapeKind::kPicture || Shape == TShapeKind::kText ||
      Shape == TShapeKind::kPicture2 || Shape == TShapeKind::kCentredText)
    auto_size = false;
  const double fx = static_cast<double>(w) / start_width;
  const double fy = static_cast<double>(h) / start_height;
  ScaleFromStart(fx, fy);
  if (Shape == kSkeletonFigureKind) ScaleBoneParts(fx, fy);
  if (arc_mode) ExpandArcs();
  return false;
}

// --- Scaling -------------------------------------------------------------------------

void TU::ScaleFromStart(double fx, double fy) {
  if (deleted) return;
  // Without a start copy there is nothing to scale from; the outline stays.
  if (!start_po.empty()) {
    Po.resize(start_po.size());
    for (size_t i = 0; i < start_po.size(); ++i) Po[i] = {fx * start_po[i].x, fy * start_po[i].y};
  }
  // Pen width, font size and table sizes scale from their values at the
  // press, like the points, so the steps of one drag do not compound.
  const double s = MeanFactor(fx, fy);
  if (IsLineKind(Shape)) {
    const double from = Work().press_style_kept ? Work().press_pen_width : PenWidth;
    PenWidth = std::min(kMaxLinePenWidth, s * from);
  }
  if (IsScaledTextKind(Shape)) {
    const double from = Work().press_style_kept ? Work().press_font_size : FontSize;
    FontSize = std::min(kMaxFontSize, s * from);
  }
  if (Shape == TShapeKind::kTable) {
    const AnsiString& from = Work().press_style_kept && !Work().press_table_text.empty() ? Work().press_table_text : Text;
    Text = ScalePointText(from, fx);
  }
  dot_xi = ClampStampScale(fx * start_dot_xi);
  if (arc_mode) SyncPo3();
}

void TU::ScaleFromBase(double fx, double fy) { ScaleFromBaseImpl(*this, fx, fy, true); }

void TU::ScaleFromBaseKeepPen(double fx, double fy) { ScaleFromBaseImpl(*this, fx, fy, false); }

bool TU::ScaleAll(double fx, double fy) {
  if (deleted) return false;
  AnchorBonesToJoints();
  BeginTransform();
  ScaleFromStart(fx, fy);
  Left *= fx;
  Top *= fy;
  FitPartsToBones();
  ScaleBones(fx, fy);
  Normalize();
  return true;
}

}  // namespace hlxk
