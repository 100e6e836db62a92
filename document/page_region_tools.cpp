// The page's region tools: the free-bend circle's point edits on the
// selected groups, and cropping layers by a rectangle or an ellipse (the
// crop frame and the clip at the paper's edges).
#include <cmath>
#include <numbers>

#include "document/page.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// Every live shape of the selected groups of the layer, figures left out.
template <typename F>
bool ForSelectedShapes(TL* layer, F&& f) {
  if (layer == nullptr) return false;
  bool any = false;
  for (int i = 0; i < layer->GroupCount; ++i) {
    TG* g = layer->Group(i);
    if (g == nullptr || g->Deleted || g->G_select <= 0) continue;
    bool changed = false;
    for (int k = 0; k < g->UnitCount; ++k) {
      TU* u = g->Unit(k);
      if (u->deleted || u->locked || IsFigureKind(u->Shape)) continue;
      if (f(*u)) changed = true;
    }
    if (changed) g->RecalcBounds();
    any = any || changed;
  }
  return any;
}

// The crop frame as a convex region of the page.
struct TCropRegion {
  bool ellipse = false;
  double cx = 0, cy = 0, hw = 0, hh = 0;

  bool Inside(const TPointD& p) const {
    if (hw <= 0 || hh <= 0) return false;
    const double dx = (p.x - cx) / hw, dy = (p.y - cy) / hh;
    return ellipse ? dx * dx + dy * dy <= 1 : std::abs(dx) <= 1 && std::abs(dy) <= 1;
  }
  // The frame's outline, counter-clockwise on the screen.
  std::vector<TPointD> Outline() const {
    if (!ellipse)
      return {{cx - hw, cy - hh}, {cx - hw, cy + hh}, {cx + hw, cy + hh}, {cx + hw, cy - hh}};
    constexpr int kSteps = 72;
    std::vector<TPointD> outline;
    for (int i = 0; i < kSteps; ++i) {
      const double a = 2 * std::numbers::pi * i / kSteps;
      outline.push_back({cx + hw * std::cos(a), cy - hh * std::sin(a)});
    }
    return outline;
  }
  // The point moved onto the frame's edge (for a point inside it).
  TPointD OntoEdge(const TPointD& p) const {
    const double dx = p.x - cx, dy = p.y - cy;
    if (ellipse) {
      const double n = std::hypot(dx / hw, dy / hh);
      if (n == 0) return {cx, cy - hh};
      return {cx + dx / n, cy + dy / n};
    }
    const double to_x = hw - std::abs(dx), to_y = hh - std::abs(dy);
    if (to_x <= to_y) return {dx < 0 ? cx - hw : cx + hw, p.y};
    return {p.x, dy < 0 ? cy - hh : cy + hh};
  }
};

// The polygon cut to the convex outline (Sutherland-Hodgman).
std::vector<TPointD> ClipToConvex(std::vector<TPointD> points, const std::vector<TPointD>& clip) {
  const size_t n = clip.size();
  for (size_t e = 0; e < n && !points.empty(); ++e) {
    const TPointD a = clip[e], b = clip[(e + 1) % n];
    // Inside is to the left of a -> b (y grows downwards: counter-clockwise
    // on the screen keeps the inside on the cross product's negative side).
    const auto side = [&](const TPointD& p) {
      return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    const auto cross = [&](const TPointD& p, const TPointD& q) {
      const double sp = side(p), sq = side(q);
      const double t = sp / (sp - sq);
      return TPointD{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
    };
    std::vector<TPointD> out;
    for (size_t i = 0; i < points.size(); ++i) {
      const TPointD p = points[i], q = points[(i + 1) % points.size()];
      const bool p_in = side(p) <= 0, q_in = side(q) <= 0;
      if (p_in) out.push_back(p);
      if (p_in != q_in) out.push_back(cross(p, q));
    }
    points = std::move(out);
  }
  return points;
}

// Shapes whose outline may be cut: not the dot and stamp shapes (one size
// per point), pictures, texts, ellipses kept as a box, nor figures.
bool CuttableOutline(TU& u) {
  static constexpr int kWhole[] = {2, 3, 4, 33, 3000, 4004};
  for (int kind : kWhole)
    if (u.Shape == kind) return false;
  return !IsFigureKind(u.Shape) && !u.IsPathShape() && !u.IsDotSizedShape() && u.Po.size() >= 2;
}

// 0 unchanged, 1 cut, 2 removed.
int CropShape(TU& u, const TCropRegion& region, bool cut_outside) {
  if (u.deleted || u.Po.empty()) return 0;
  std::vector<TPointD> page_points;
  int inside = 0;
  for (const TPointD& p : u.Po) {
    page_points.push_back({u.Left + p.x, u.Top + p.y});
    if (region.Inside(page_points.back())) ++inside;
  }
  const int total = static_cast<int>(page_points.size());
  const int kept = cut_outside ? inside : total - inside;
  if (kept == total) return 0;
  if (kept == 0 || !CuttableOutline(u)) {
    if (kept != 0) return 0;
    u.MarkDeleted(nullptr);
    return 2;
  }
  std::vector<TPointD> cut;
  if (cut_outside) {
    cut = ClipToConvex(page_points, region.Outline());
  } else {
    for (const TPointD& p : page_points) cut.push_back(region.Inside(p) ? region.OntoEdge(p) : p);
  }
  if (cut.size() < 2) {
    u.MarkDeleted(nullptr);
    return 2;
  }
  u.Po.clear();
  for (const TPointD& p : cut) u.Po.push_back({p.x - u.Left, p.y - u.Top});
  u.Normalize();
  return 1;
}

int CropLayer(TL& layer, const TCropRegion& region, bool cut_outside) {
  int groups = 0;
  for (int i = 0; i < layer.GroupCount; ++i) {
    TG* g = layer.Group(i);
    if (g == nullptr || g->Deleted) continue;
    bool changed = false;
    for (int k = 0; k < g->UnitCount; ++k)
      if (CropShape(*g->Unit(k), region, cut_outside) != 0) changed = true;
    if (!changed) continue;
    g->RecalcBounds();
    ++groups;
  }
  return groups;
}

}  // namespace

// --- Free-bend circle ------------------------------------------------------------------------------

bool TP::BeginCircleDrag() {
  return ForSelectedShapes(Current(), [](TU& u) {
    u.BeginTransform();
    return false;
  });
}

bool TP::DragInCircle(int start_x, int start_y, int r, double dx, double dy) {
  if (r <= 0) return false;
  return ForSelectedShapes(Current(), [&](TU& u) {
    const TmyPoD before = u.Po;
    u.PushPointsInEllipse(start_x, start_y, r, r, dx, dy);
    return u.Po != before;
  });
}

bool TP::RotateInCircle(double angle, int r, int handle_x, int handle_y, int cx, int cy) {
  if (r <= 0) return false;
  return ForSelectedShapes(Current(), [&](TU& u) {
    return u.RotatePointsInEllipse(cx, cy, handle_x, handle_y, r, r, angle);
  });
}

bool TP::ScaleInCircle(double factor, int r, int cx, int cy) {
  if (r <= 0) return false;
  return ForSelectedShapes(Current(),
                           [&](TU& u) { return u.ScalePointsInEllipse(cx, cy, r, r, factor); });
}

// --- Cropping --------------------------------------------------------------------------------------

int TP::CropLayersByFrame(const std::vector<int>& layers, bool cut_outside, bool ellipse,
                          int half_height, int half_width, int cy, int cx) {
  const TCropRegion region{ellipse, static_cast<double>(cx), static_cast<double>(cy),
                           static_cast<double>(half_width), static_cast<double>(half_height)};
  int groups = 0;
  for (int index : layers)
    if (ValidLayer(index)) groups += CropLayer(*Layer(index), region, cut_outside);
  return groups;
}

int TP::ClipAtPageEdges(int paper_width, int paper_height) {
  const TCropRegion paper{false, paper_width / 2.0, paper_height / 2.0, paper_width / 2.0,
                          paper_height / 2.0};
  int groups = 0;
  for (int i = 0; i < LayerCount; ++i) groups += CropLayer(*Layer(i), paper, true);
  return groups;
}

}  // namespace hlxk
