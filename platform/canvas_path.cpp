// Paths: figures and text collected between BeginPath and EndPath, then
// stroked or read back as polygons.
#include <QPainterPath>
#include <cmath>

#include "platform/canvas.h"
#include "platform/canvas_detail.h"

namespace hlxk::platform {

// Discards any earlier path. While pathOpen_ is set, figures are added to path_ instead of drawn,
// and pathNeedsMove_ makes the next LineTo start at PenPos.
void TCanvas::BeginPath() {
  path_ = std::make_unique<QPainterPath>();
  pathOpen_ = true;
  pathNeedsMove_ = true;
}

// path_ is kept for StrokePath or PathPolygons.
void TCanvas::EndPath() { pathOpen_ = false; }

void TCanvas::AbortPath() {
  path_.reset();
  pathOpen_ = false;
}

void TCanvas::StrokePath() {
  if (!path_) return;
  pathOpen_ = false;
  QPainterPath path = std::move(*path_);
  path_.reset();
  StrokeQt(path);
}

std::vector<TmyPo> TCanvas::PathPolygons() const {
  std::vector<TmyPo> out;
  if (!path_) return out;
  for (const QPolygonF& poly : path_->toSubpathPolygons()) {
    TmyPo pts;
    for (const QPointF& q : poly) {
      TPoint p{static_cast<int>(std::lround(q.x())), static_cast<int>(std::lround(q.y()))};
      // Rounding can make neighbours coincide: x = 2.6 and 3.2 both give 3, kept once if y matches
      // too.
      if (pts.empty() || !(pts.back() == p)) pts.push_back(p);
    }
    // The closing point is implied, so a square yields four points, not five.
    if (pts.size() > 1 && pts.back() == pts.front()) pts.pop_back();
    if (!pts.empty()) out.push_back(std::move(pts));
  }
  return out;
}

const QPainterPath& TCanvas::Path() const {
  static const QPainterPath empty;
  return path_ ? *path_ : empty;
}

}  // namespace hlxk::platform
