// Outline pens and outlines of the shape: the pen of thin outlines, the
// anti-aliased closed outline, outlines with hidden edges and the point-edge
// toggle, the yellow frame, the face picture (kind 133), arc-point mode, and
// the figure drawing the shape hands to the figure code.
#include <algorithm>
#include <memory>

#include "foundation/ellipse_geometry.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/antialiased_lines.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/colour_math.h"
#include "shapes/geometry.h"
#include "shapes/hex_picture_text.h"
#include "shapes/picture_loading.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"

namespace hlxk {

// Chooses the pen for a thin outline. From width 1 up, the pen takes PenColor as it is. A thinner
// one can't be drawn narrower than a pixel, so the width goes into the colour instead: the amount
// handed to MixColors is 20 at PenWidth 0, 60 at 0.5 and 99 just below 1.
void TU::SetOutlinePen(TCanvas& canvas) {
  canvas.Pen->Width = 1;
  if (FloorToInt(PenWidth) >= 1)
    canvas.Pen->Color = PenColor;
  else
    canvas.Pen->Color = MixColors(PenColor, BrushColor, FloorToInt(PenWidth * 80) + 20);
}

void TU::DrawAntialiasedOutline(TBitmap& target, const TmyPo& points, int count) {
  count = std::min(count, static_cast<int>(points.size()));
  if (count < 2) return;
  const int width = std::min(FloorToInt(PenWidth), 1);
  DrawSmoothClosedOutline(target, std::span<const TPoint>(points.data(), static_cast<size_t>(count)),
                          width, PenColor);
}

// --- Hidden edges --------------------------------------------------------------------

void TU::BuildEdgeTable(int n) {
  // Gives each of the n vertices one entry in index order, then marks those listed in po_del as
  // hidden. The entries must exist first, since HideEdgesAtPoint only changes entries already in
  // the table. With n = 4 and po_del = {2}, entries 0, 1 and 3 stay visible.
  edge_table.clear();
  for (int i = 0; i < n; ++i) edge_table.emplace_back(i, true);
  for (int p : po_del) HideEdgesAtPoint(p, n);
}

void TU::HideEdgesAtPoint(int p, int n) {
  // An index in po_del that is past the outline matches no entry and has no effect.
  const int limit = std::min(n, static_cast<int>(edge_table.size()));
  for (int i = 0; i < limit; ++i)
    if (edge_table[static_cast<size_t>(i)].first == p) edge_table[static_cast<size_t>(i)].second = false;
}

// Walks the table from BuildEdgeTable and joins neighbouring visible vertices. An edge needs both
// its ends visible, so one hidden vertex removes the two edges that meet there: with vertex 2 of 4
// hidden, only 0-1 and the closing edge 3-0 are drawn. An empty table draws nothing.
void TU::DrawOutlineWithHiddenEdges(TBitmap& target, const TmyPo& points, int count) {
  if (edge_table.empty()) return;
  const int width = FloorToInt(PenWidth);
  count = std::min(count, static_cast<int>(points.size()));
  auto point_of = [&](int index, TPoint& out) {
    if (index < 0 || index >= count) return false;
    out = points[static_cast<size_t>(index)];
    return true;
  };
  bool previous_visible = false;
  int previous_index = -1;
  TPoint previous{};
  for (const auto& [index, visible] : edge_table) {
    if (!visible) {
      previous_visible = false;
      continue;
    }
    TPoint here;
    // A vertex the point list doesn't have breaks the run just as a hidden one does; otherwise the
    // next line would start from a stale point.
    if (!point_of(index, here)) {
      previous_visible = false;
      continue;
    }
    // The index test keeps a line from bridging a gap in the numbering of the table.
    if (previous_visible && previous_index == index - 1)
      DrawSmoothLine(target, previous.x, previous.y, here.x, here.y, width, PenColor);
    previous_visible = true;
    previous_index = index;
    previous = here;
  }
  // The loop joins only successive entries, so the edge from the last vertex back to the first is
  // drawn here, under the same condition that both ends are visible.
  const auto& first = edge_table.front();
  const auto& last = edge_table.back();
  TPoint a;
  TPoint b;
  if (edge_table.size() > 1 && first.second && last.second && point_of(first.first, a) &&
      point_of(last.first, b))
    DrawSmoothLine(target, a.x, a.y, b.x, b.y, width, PenColor);
}

// Flips the picked vertex between hidden and shown in po_del. The edge_table isn't touched, so the
// change shows only after the next BuildEdgeTable. A negative po_idx means no vertex is picked.
void TU::TogglePointEdges() {
  if (po_idx < 0) return;
  const auto it = std::find(po_del.begin(), po_del.end(), po_idx);
  if (it != po_del.end())
    po_del.erase(it);
  else
    po_del.push_back(po_idx);
}

// --- Frames -----------------------------------------------------------------------------

void TU::DrawFrameOutline(TCanvas& canvas, const TmyPo& points, int count) {
  count = std::min(count, static_cast<int>(points.size()));
  if (!frame_visible || count < 2) return;
  const TRect box = PointsBoundsRect(std::span<const TPoint>(points.data(), static_cast<size_t>(count)));
  canvas.Pen->Color = clYellow;
  canvas.Pen->Width = 1;
  canvas.Pen->Style = psSolid;
  // A clear brush makes Rectangle draw the border alone and leaves the picture inside it visible.
  canvas.Brush->Style = bsClear;
  canvas.Rectangle(box.left, box.top, box.right, box.bottom);
}

bool TU::HasAdjustableLine() const {
  switch (Shape) {
    case 0: case 2: case 8: case 16: case 77: case 81: case 200: case 201: case 281: case 3000:
    case 10101:
      return true;
    default:
      return false;
  }
}

// --- Face picture (kind 133) ----------------------------------------------------------------

int TU::SetFacePicture(const TPngImage* picture) {
  if (picture == nullptr) {
    face_picture.reset();
    return 1;
  }
  // A new image object is made instead of writing into the old one, which copies of the shape may
  // still hold.
  face_picture = std::make_shared<QImage>(picture->Image());
  Shape = 133;
  // The outline becomes the four corners of the current box: top left, bottom left, bottom right,
  // top right.
  Po = {{0, 0}, {0, static_cast<double>(Height)}, {static_cast<double>(Width), static_cast<double>(Height)},
        {static_cast<double>(Width), 0}};
  face_png = PngToHexText(picture);
  return 1;
}

bool TU::ClearFacePicture() {
  // Both forms have to go: if face_png stayed, DrawFacePicture would decode it and bring the
  // picture back.
  face_picture.reset();
  face_png.clear();
  Shape = 0;
  return true;
}

void TU::DrawFacePicture(TBitmap& target) {
  if (!face_picture && !face_png.empty()) {
    // A shape read from its block has the picture only as text so far.
    TPngImage png;
    if (HexTextToPng(face_png, &png)) face_picture = std::make_shared<QImage>(png.Image());
  }
  if (!face_picture) return;
  // Copies of the shape may share the picture: a resized one is a new one.
  QImage picture = *face_picture;
  TRect fit;
  if (!FitFacePicture(face_png, picture, Width, Height, fit)) return;
  // A QImage copy keeps its cache key until it is changed, so a different key means FitFacePicture
  // replaced or altered the picture. Keeping that result spares the next draw the same work.
  if (picture.cacheKey() != face_picture->cacheKey()) face_picture = std::make_shared<QImage>(picture);
  const int w = fit.right - fit.left;
  const int h = fit.bottom - fit.top;
  const int x = LeftInt() + fit.left;
  const int y = TopInt() + fit.top;
  target.Canvas->StretchDrawImage({x, y, x + w, y + h}, *face_picture);
}

// --- Arc-point mode --------------------------------------------------------------------------

void TU::EnterArcMode() {
  // Without stored arc text there is nothing to enter, and the shape stays in its present mode.
  if (Po_3B.empty()) return;
  SetPo3Text(Po_3B);
  PointsFromPo3();
  StoreBase();
  // The mode must be on before Normalize, which copies the moved points back into Po_3 only in arc
  // mode.
  arc_mode = true;
  ExpandArcs();
  Normalize();
}

void TU::LeaveArcMode() {
  if (!arc_mode) return;
  // The marked vertices are saved as text before Po_3 is cleared, so that EnterArcMode can restore
  // them. Po then takes the expanded outline, which is why ExpandArcs runs before the copy.
  Po_3B = Po3Text();
  ExpandArcs();
  Po.resize(arc_outline.size());
  for (size_t i = 0; i < arc_outline.size(); ++i)
    Po[i] = {static_cast<double>(arc_outline[i].x), static_cast<double>(arc_outline[i].y)};
  Po_3.clear();
  arc_outline.clear();
  arc_mode = false;
}

// Unlike LeaveArcMode, this neither saves Po_3 as text nor replaces Po with the expanded outline.
void TU::DropArcMode() {
  if (!arc_mode) return;
  arc_mode = false;
  Po_3.clear();
}

}  // namespace hlxk
