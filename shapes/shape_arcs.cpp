// Arcs of the outline: the arc-point list Po_3, the expansion of marked
// vertices into the integer arc outline, marking and baking arcs, and the
// drawers that rest on them (wave line and area, line outline with its
// shadow, areas cut at break points, the rounded-corner area).
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/string_list.h"
#include "shapes/antialiased_lines.h"
#include "shapes/colour_math.h"
#include "shapes/light_rendering.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// The arc of ArcThroughThree keeping one point out of every seven, for
// turning an arc into ordinary vertices.
TmyPo SteppedArcThroughThree(TPointD p1, TPointD p2, TPointD p3) {
  const TmyPo full = ArcThroughThree(p1, p2, p3);
  TmyPo out;
  out.reserve(full.size() / 7 + 1);
  for (size_t i = 0; i < full.size(); i += 7) out.push_back(full[i]);
  return out;
}

TmyPo Shifted(const TmyPo& points, int dx, int dy) {
  TmyPo out = points;
  for (TPoint& p : out) {
    p.x += dx;
    p.y += dy;
  }
  return out;
}

}  // namespace

// --- The arc-point list ------------------------------------------------------------------------

void TU::ClearPo3() {
  arc_mode = false;
  Po_3.clear();
}

void TU::ResetPo3() {
  Po_3.resize(Po.size());
  for (size_t i = 0; i < Po.size(); ++i) Po_3[i] = {Po[i].x, Po[i].y, 0};
}

void TU::SyncPo3() {
  Po_3.resize(Po.size());  // new entries start unmarked
  for (size_t i = 0; i < Po.size(); ++i) {
    Po_3[i].x = Po[i].x;
    Po_3[i].y = Po[i].y;
  }
}

TmyPo ExpandArcPoints(TPo3List& points) {
  const size_t n = points.size();
  TmyPo outline;
  outline.reserve(n);
  for (size_t j = 0; j < n; ++j) {
    const TPo3Point& v = points[j];
    const TPoint own{FloorToInt(v.x), FloorToInt(v.y)};
    if (v.flag != 1) {
      outline.push_back(own);
      continue;
    }
    const size_t prev = j == 0 ? n - 1 : j - 1;
    const size_t next = j == n - 1 ? 0 : j + 1;
    const TmyPo arc = ArcThroughThree({points[prev].x, points[prev].y}, {v.x, v.y},
                                      {points[next].x, points[next].y});
    // A marked neighbour stays a corner, whether or not the arc came about.
    points[prev].flag = 0;
    points[next].flag = 0;
    if (arc.empty() || outline.size() + arc.size() > kMaxOutlinePoints)
      outline.push_back(own);
    else
      outline.insert(outline.end(), arc.begin(), arc.end());
  }
  return outline;
}

void TU::ExpandArcs() {
  // Path stamps use the flags to choose their stamps.
  if (IsPathShape()) return;
  arc_outline = ExpandArcPoints(Po_3);
}

bool TU::ToggleArcAtSelected() {
  if (Po_3.empty()) ResetPo3();
  if (po_idx < 0 || static_cast<size_t>(po_idx) >= Po_3.size()) return false;
  if (Po_3[static_cast<size_t>(po_idx)].flag == 1) {
    BakeArcAtSelected();
  } else {
    Po_3[static_cast<size_t>(po_idx)].flag = 1;
    arc_mode = true;
    ExpandArcs();
  }
  return true;
}

void TU::BakeArcAtSelected() {
  const size_t n = Po.size();
  if (n <= 2) return;
  if (po_idx < 0 || static_cast<size_t>(po_idx) >= n) return;
  const size_t old = Po_3.size();
  Po_3.resize(n);
  for (size_t i = old; i < n; ++i) Po_3[i] = {Po[i].x, Po[i].y, 0};
  const size_t idx = static_cast<size_t>(po_idx);
  Po_3[idx].flag = 0;
  const size_t prev = idx == 0 ? n - 1 : idx - 1;
  const size_t next = idx == n - 1 ? 0 : idx + 1;
  const TmyPo arc = SteppedArcThroughThree(Po[prev], Po[idx], Po[next]);
  if (arc.size() > 2) {
    TmyPoD po;
    TPo3List po3;
    po.reserve(n + arc.size() - 1);
    po3.reserve(n + arc.size() - 1);
    for (size_t i = 0; i < idx; ++i) {
      po.push_back(Po[i]);
      po3.push_back(Po_3[i]);
    }
    for (const TPoint& p : arc) {
      po.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
      po3.push_back({static_cast<double>(p.x), static_cast<double>(p.y), 0});
    }
    for (size_t i = idx + 1; i < n; ++i) {
      po.push_back(Po[i]);
      po3.push_back(Po_3[i]);
    }
    Po = std::move(po);
    Po_3 = std::move(po3);
  }
  // The drawn outline follows the removed mark in either case.
  ExpandArcs();
}

bool TU::AllowsVertexEdit() const {
  switch (Shape) {
    case 2: case 4: case 5: case 6: case 15: case 4004: case 5000: case 5555: return false;
    default: return Ustyle != 1;
  }
}

// --- Drawers -----------------------------------------------------------------------------------

void TU::DrawWaveLine(TBitmap& target) {
  Po_3.resize(Po.size());
  for (size_t i = 0; i < Po.size(); ++i) Po_3[i] = {Po[i].x, Po[i].y, static_cast<int>(i % 2)};
  arc_mode = true;
  ExpandArcs();
  DrawLineOutline(target);
}

void TU::DrawWaveArea(TBitmap& target) {
  Po_3.clear();
  if (!Po.empty()) {
    Po_3.reserve(Po.size() + 1);
    for (size_t i = 0; i < Po.size(); ++i) Po_3.push_back({Po[i].x, Po[i].y, static_cast<int>(i % 2)});
    Po_3.push_back({Po[0].x, Po[0].y, 0});  // closes the wave on its first vertex
  }
  arc_mode = true;
  ExpandArcs();
  // The closing copy serves the expansion only: kept, it would be written
  // with the shape and come back as one more vertex after every save.
  if (!Po.empty()) Po_3.resize(Po.size());
  DrawFill(target, Shifted(arc_outline, LeftInt(), TopInt()));
}

void TU::DrawLineOutline(TBitmap& target) {
  TCanvas& canvas = *target.Canvas;
  TColor colour = PenColor;
  if (color_merge > 0) {
    const int per = color_merge_per == 0 ? 50 : color_merge_per;
    const TColor under = canvas.Pixels(CentreInt().x, CentreInt().y);
    if (under != clInvalid) colour = MixColors(under, PenColor, per);
  }
  if (!arc_mode) RoundPoints();
  const TmyPo points = Shifted(arc_mode ? arc_outline : draw_outline, LeftInt(), TopInt());
  DrawLineShadow(target, points);
  if (border_width > 2) {
    DrawThickPolyline(target, points);
    return;
  }
  if (turtle) {
    canvas.Pen->Width = 1;
    canvas.Pen->Style = psSolid;
    canvas.Pen->Color = colour;
    canvas.Polyline(points);
  } else {
    DrawSmoothPolyline(target, points, 1, colour);
  }
}

void TU::DrawLineShadow(TBitmap& target, const TmyPo& points) {
  if (!(PenWidth > 0) || light_shadow == 0) return;
  const TPoint64 d = LightShadowOffset(FloorToInt(PenWidth), light_shadow);
  TCanvas& canvas = *target.Canvas;
  canvas.Pen->Width = 1;
  canvas.Pen->Style = psSolid;
  canvas.Pen->Color = LightShadowColour(light_shadowH);
  canvas.Polyline(Shifted(points, static_cast<int>(d.x), static_cast<int>(d.y)));
}

void TU::DrawBrokenArea(TBitmap& target) {
  RoundPoints();
  const TmyPo points = Shifted(draw_outline, LeftInt(), TopInt());
  const size_t n = points.size();

  // The pieces: every cut closes the vertices from the previous cut up to
  // the one before it; the rest form the last piece.
  std::vector<std::pair<size_t, size_t>> pieces;  // [first, end)
  size_t start = 0;
  TStringList items;
  SplitToList(",", po_break, items);
  for (int i = 0; i < items.Count(); ++i) {
    const AnsiString item = Trim(items[i]);
    if (item.empty()) continue;
    const int e = TextToInt(item);
    const size_t end = e <= 0 ? start : std::clamp(static_cast<size_t>(e), start, n);
    if (end > start) pieces.push_back({start, end});
    start = std::max(start, end);
  }
  if (start < n) pieces.push_back({start, n});

  TCanvas& canvas = *target.Canvas;
  auto draw_pieces = [&](TColor colour, int dx, int dy) {
    canvas.Pen->Width = 1;
    canvas.Pen->Style = psSolid;
    canvas.Pen->Color = colour;
    canvas.Brush->Style = bsSolid;
    canvas.Brush->Color = colour;
    for (const auto& [first, end] : pieces) {
      TmyPo piece(points.begin() + static_cast<std::ptrdiff_t>(first),
                  points.begin() + static_cast<std::ptrdiff_t>(end));
      canvas.Polygon(Shifted(piece, dx, dy));
    }
  };
  const TColor grey = RGB(100, 100, 100);
  if (light_shadow > 0) draw_pieces(grey, light_shadow, light_shadow);
  if (light_shadowH > 0) draw_pieces(grey, -light_shadowH, -light_shadowH);
  draw_pieces(BrushColor, 0, 0);
}

void TU::DrawRoundedArea(TBitmap& target) {
  const TmyPo outline = RoundedOutline();
  if (!outline.empty()) target.Canvas->Polygon(outline);
}

}  // namespace hlxk
