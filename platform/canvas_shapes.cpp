// Lines, filled figures, Bézier curves, rectangles and flood fill.
//
// Coordinates: a figure point (x, y) is pixel (x, y). One-pixel outlines
// of straight lines are rasterised here, so that their pixels are exact
// (the last point of a line is left out). Curved outlines and wide pens
// are stroked by the painter, without antialiasing, through the centres of
// the named pixels; its fills take the pixels whose centres lie inside.
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_detail.h"
#include "platform/saturating.h"

namespace hlxk::platform {

using namespace canvas_detail;

namespace {

// The figure through the points, moved by `shift` in both directions (0.5:
// through the pixels' centres, as the painter fills under a pen).
QPainterPath PolylinePath(std::span<const TPoint> pts, bool closed, double shift = 0) {
  QPainterPath path;
  if (pts.empty()) return path;
  path.reserve(static_cast<int>(std::min<size_t>(pts.size() + 1, 1 << 20)));
  path.moveTo(pts[0].x + shift, pts[0].y + shift);
  for (size_t i = 1; i < pts.size(); ++i) path.lineTo(pts[i].x + shift, pts[i].y + shift);
  if (closed) path.closeSubpath();
  return path;
}

void Normalize(int& l, int& t, int& r, int& b) {
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
}

}  // namespace

// ---------------------------------------------------------------------------
// One-pixel pen

bool TCanvas::WidePen() const { return pen_.Width > 1; }

struct TCanvas::TPenRaster {
  std::uint8_t* bits = nullptr;
  qsizetype stride = 0;
  TRect clip;
  TPenMode mode = pmCopy;
  std::uint32_t penColour = 0;
  std::uint32_t gapColour = 0;
  bool gapFill = false;
  bool on[32];  // the dash pattern, pixel by pixel
  int patLen = 0;
};

bool TCanvas::PreparePenRaster(TPenRaster& r) {
  if (pen_.Style == psClear || pen_.Mode == pmNop) return false;
  r.clip = Clip();
  if (r.clip.right <= r.clip.left || r.clip.bottom <= r.clip.top) return false;
  std::span<const int> pattern = DashPattern(pen_.Style);
  r.patLen = 0;
  for (size_t k = 0; k < pattern.size(); ++k)
    for (int j = 0; j < pattern[k] && r.patLen < 32; ++j) r.on[r.patLen++] = (k % 2 == 0);
  r.mode = pen_.Mode;
  r.penColour = MemColour(pen_.Color);
  r.gapFill = r.patLen > 0 && brush_.Style == bsSolid && brush_.Bitmap == nullptr;
  r.gapColour = MemColour(brush_.Color);
  // The rows are reached from the image's first byte: one detach check for
  // all the segments.
  Row(0);
  r.bits = owner_.image_.bits();
  r.stride = owner_.image_.bytesPerLine();
  return r.bits != nullptr;
}

void TCanvas::RasterPenLine(const TPenRaster& r, int x0, int y0, int x1, int y1, int& phase) {
  const std::int64_t dx = static_cast<std::int64_t>(x1) - x0;
  const std::int64_t dy = static_cast<std::int64_t>(y1) - y0;
  const std::int64_t adx = dx < 0 ? -dx : dx;
  const std::int64_t ady = dy < 0 ? -dy : dy;
  if (adx == 0 && ady == 0) return;
  const int patLen = r.patLen;
  const TRect& c = r.clip;
  if (adx <= 1 && ady <= 1 && patLen == 0) {
    // A step to a neighbour: its one pixel is the start (the common edge of
    // curves walked pixel by pixel).
    if (x0 < c.left || x0 >= c.right || y0 < c.top || y0 >= c.bottom) return;
    auto* px = reinterpret_cast<std::uint32_t*>(r.bits + static_cast<qsizetype>(y0) * r.stride) + x0;
    *px = r.mode == pmCopy ? r.penColour | kPad : Rop2(r.mode, r.penColour, *px);
    return;
  }
  const bool xMajor = adx >= ady;
  const std::int64_t n = xMajor ? adx : ady;
  const std::int64_t minorLen = xMajor ? ady : adx;
  const std::int64_t m0 = xMajor ? x0 : y0;
  const std::int64_t mi0 = xMajor ? y0 : x0;
  const int ms = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int mis = (xMajor ? dy : dx) < 0 ? -1 : 1;

  const int startPhase = phase;
  if (patLen > 0) phase = static_cast<int>((startPhase + n) % patLen);

  const std::int64_t cl = xMajor ? c.left : c.top;
  const std::int64_t cr = xMajor ? c.right : c.bottom;
  const std::int64_t ml = xMajor ? c.top : c.left;
  const std::int64_t mr = xMajor ? c.bottom : c.right;
  std::int64_t lo, hi;
  if (ms > 0) {
    lo = std::max<std::int64_t>(0, cl - m0);
    hi = std::min<std::int64_t>(n, cr - m0);
  } else {
    lo = std::max<std::int64_t>(0, m0 - cr + 1);
    hi = std::min<std::int64_t>(n, m0 - cl + 1);
  }
  if (lo >= hi) return;
  // The minor offset of step i is (2 i minorLen + n) div 2n, kept as a
  // quotient and a remainder that grow by 2 minorLen per step (at most one
  // carry, since minorLen <= n).
  const std::int64_t twoN = 2 * n;
  const std::int64_t step = 2 * minorLen;
  const std::int64_t first = 2 * lo * minorLen + n;
  // From the first step (the usual case) the quotient is 0, the remainder n.
  std::int64_t q = lo == 0 ? 0 : first / twoN;
  std::int64_t rem = lo == 0 ? n : first % twoN;
  for (std::int64_t i = lo; i < hi; ++i, rem += step) {
    if (rem >= twoN) {
      rem -= twoN;
      ++q;
    }
    const std::int64_t minor = mi0 + mis * q;
    if (minor < ml || minor >= mr) continue;
    std::uint32_t colour = r.penColour;
    if (patLen > 0 && !r.on[(startPhase + i) % patLen]) {
      if (!r.gapFill) continue;
      colour = r.gapColour;
    }
    const std::int64_t major = m0 + ms * i;
    const std::int64_t x = xMajor ? major : minor;
    const std::int64_t y = xMajor ? minor : major;
    auto* px = reinterpret_cast<std::uint32_t*>(r.bits + y * r.stride) + x;
    *px = r.mode == pmCopy ? colour | kPad : Rop2(r.mode, colour, *px);
  }
}

void TCanvas::PenLine(int x0, int y0, int x1, int y1, int& phase) {
  TPenRaster r;
  if (PreparePenRaster(r)) RasterPenLine(r, x0, y0, x1, y1, phase);
}

void TCanvas::PenClosedOutline(std::span<const TPoint> pts) {
  TPenRaster r;
  if (!PreparePenRaster(r)) return;
  int phase = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const TPoint& a = pts[i];
    const TPoint& b = pts[i + 1 < pts.size() ? i + 1 : 0];
    RasterPenLine(r, a.x, a.y, b.x, b.y, phase);
  }
}

// ---------------------------------------------------------------------------
// Painter strokes and fills

void TCanvas::StrokeQt(const QPainterPath& path) {
  if (pen_.Style == psClear || pen_.Mode == pmNop || path.isEmpty()) return;
  QPainter* p = Painter();
  if (p == nullptr) return;
  QPen qpen;
  if (WidePen()) {
    qpen = QPen(QBrush(QtColour(pen_.Color)), pen_.Width, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
    p->setBackgroundMode(Qt::TransparentMode);
  } else {
    qpen = QPen(QtColour(pen_.Color), 0);
    qpen.setCapStyle(Qt::FlatCap);
    std::span<const int> pattern = DashPattern(pen_.Style);
    if (!pattern.empty()) {
      QList<qreal> dashes;
      for (int v : pattern) dashes.append(v);
      qpen.setDashPattern(dashes);
    }
    bool opaque = !pattern.empty() && brush_.Style == bsSolid && brush_.Bitmap == nullptr;
    p->setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    if (opaque) p->setBackground(QBrush(QtColour(brush_.Color)));
  }
  p->setPen(qpen);
  p->setBrush(Qt::NoBrush);
  ApplyPenMode(*p);
  // Figure points name pixels; the painter strokes through their centres.
  QPainterPath drawn = path.translated(0.5, 0.5);
  p->drawPath(drawn);
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  p->setBackgroundMode(Qt::TransparentMode);
  if (pen_.Mode != pmCopy) {
    qreal grow = pen_.Width + 1;
    FixPad(drawn.boundingRect().adjusted(-grow, -grow, grow, grow));
  }
}

void TCanvas::FillQt(const QPainterPath& path) {
  if (path.isEmpty()) return;
  const QImage* pattern =
      brush_.Bitmap != nullptr && !brush_.Bitmap->Empty() ? &brush_.Bitmap->image_ : nullptr;
  if (pattern == nullptr && brush_.Style == bsClear) return;
  if (pen_.Mode == pmNop) return;
  QBrush qbrush = MakeQBrush(brush_, pattern);
  QPainter* p = Painter();
  if (p == nullptr) return;
  p->setPen(Qt::NoPen);
  p->setBackgroundMode(Qt::TransparentMode);
  ApplyPenMode(*p);
  p->fillPath(path, qbrush);
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (pen_.Mode != pmCopy) FixPad(path.boundingRect());
}

void TCanvas::FigureBoxes(int& l, int& t, int& r, int& b) const {
  Normalize(l, t, r, b);
  if (pen_.Style == psInsideFrame && WidePen()) {
    int inset = pen_.Width / 2;
    l = SaturatingAdd(l, inset);
    t = SaturatingAdd(t, inset);
    r = SaturatingSub(r, inset);
    b = SaturatingSub(b, inset);
    if (r < l) r = l;
    if (b < t) b = t;
  }
}

void TCanvas::DrawFigure(const QPainterPath& outline, bool closed) {
  if (pathOpen_) {
    path_->addPath(outline);
    pathNeedsMove_ = true;
    return;
  }
  if (closed) {
    // Under an outline the fill reaches the outline's pixels; without one
    // it takes the pixels whose centres lie inside, one pixel less to the
    // right and at the bottom.
    QPainterPath filled = pen_.Style == psClear ? outline : outline.translated(0.5, 0.5);
    filled.setFillRule(Qt::OddEvenFill);
    FillQt(filled);
  }
  StrokeQt(outline);
}

// ---------------------------------------------------------------------------
// Lines

void TCanvas::MoveTo(int x, int y) {
  PenPos = TPoint{x, y};
  if (pathOpen_) {
    path_->moveTo(x, y);
    pathNeedsMove_ = false;
  }
}

void TCanvas::LineTo(int x, int y) {
  if (pathOpen_) {
    if (pathNeedsMove_) path_->moveTo(PenPos.x, PenPos.y);
    path_->lineTo(x, y);
    pathNeedsMove_ = false;
  } else if (WidePen()) {
    QPainterPath path;
    path.moveTo(PenPos.x, PenPos.y);
    path.lineTo(x, y);
    StrokeQt(path);
  } else {
    int phase = 0;
    PenLine(PenPos.x, PenPos.y, x, y, phase);
  }
  PenPos = TPoint{x, y};
}

void TCanvas::Polyline(std::span<const TPoint> pts) {
  if (pts.size() < 2) return;
  if (pathOpen_) {
    path_->addPath(PolylinePath(pts, false));
    pathNeedsMove_ = true;
    return;
  }
  if (WidePen()) {
    StrokeQt(PolylinePath(pts, false));
    return;
  }
  TPenRaster r;
  if (!PreparePenRaster(r)) return;
  int phase = 0;
  for (size_t i = 0; i + 1 < pts.size(); ++i)
    RasterPenLine(r, pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, phase);
}

void TCanvas::Polyline(std::initializer_list<TPoint> pts) {
  Polyline(std::span<const TPoint>(pts.begin(), pts.size()));
}

// ---------------------------------------------------------------------------
// Polygons and Bézier curves

void TCanvas::Polygon(std::span<const TPoint> pts) {
  if (pts.size() < 2) return;
  if (pathOpen_) {
    path_->addPath(PolylinePath(pts, true));
    pathNeedsMove_ = true;
    return;
  }
  // Under a pen the fill reaches the outline's pixels: the figure through
  // their centres. A clear brush without a pattern fills nothing (FillQt).
  if (brush_.Style != bsClear || (brush_.Bitmap != nullptr && !brush_.Bitmap->Empty())) {
    QPainterPath filled = PolylinePath(pts, true, pen_.Style == psClear ? 0 : 0.5);
    filled.setFillRule(PolyFillMode == fmWinding ? Qt::WindingFill : Qt::OddEvenFill);
    FillQt(filled);
  }
  if (WidePen()) StrokeQt(PolylinePath(pts, true));
  else PenClosedOutline(pts);
}

void TCanvas::Polygon(std::initializer_list<TPoint> pts) {
  Polygon(std::span<const TPoint>(pts.begin(), pts.size()));
}

void TCanvas::PolyBezier(std::span<const TPoint> pts) {
  if (pts.size() < 4 || (pts.size() - 1) % 3 != 0) return;
  QPainterPath path;
  path.moveTo(pts[0].x, pts[0].y);
  for (size_t i = 1; i + 2 < pts.size(); i += 3)
    path.cubicTo(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, pts[i + 2].x, pts[i + 2].y);
  if (pathOpen_) {
    path_->addPath(path);
    pathNeedsMove_ = true;
    return;
  }
  StrokeQt(path);
}

void TCanvas::PolyBezier(std::initializer_list<TPoint> pts) {
  PolyBezier(std::span<const TPoint>(pts.begin(), pts.size()));
}

void TCanvas::PolyBezierTo(std::span<const TPoint> pts) {
  if (pts.empty() || pts.size() % 3 != 0) return;
  if (pathOpen_) {
    if (pathNeedsMove_) path_->moveTo(PenPos.x, PenPos.y);
    for (size_t i = 0; i + 2 < pts.size(); i += 3)
      path_->cubicTo(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, pts[i + 2].x, pts[i + 2].y);
    pathNeedsMove_ = false;
  } else {
    QPainterPath path;
    path.moveTo(PenPos.x, PenPos.y);
    for (size_t i = 0; i + 2 < pts.size(); i += 3)
      path.cubicTo(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, pts[i + 2].x, pts[i + 2].y);
    StrokeQt(path);
  }
  PenPos = pts.back();
}

void TCanvas::PolyBezierTo(std::initializer_list<TPoint> pts) {
  PolyBezierTo(std::span<const TPoint>(pts.begin(), pts.size()));
}

// ---------------------------------------------------------------------------
// Boxes

void TCanvas::Rectangle(int l, int t, int r, int b) {
  Normalize(l, t, r, b);
  if (r == l || b == t) return;
  if (pathOpen_) {
    const TPoint corners[] = {{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}};
    path_->addPath(PolylinePath(corners, true));
    pathNeedsMove_ = true;
    return;
  }
  if (WidePen() && pen_.Style != psClear) {
    RoundedFigure(l, t, r, b, 0, 0, false);  // the band of the wide pen
    return;
  }
  const bool framed = pen_.Style != psClear && pen_.Mode != pmNop;
  // Under a one-pixel frame only the inside is filled, so that each pixel
  // is drawn once (this matters for the pen modes).
  if (framed) FillBoxWithBrush(l + 1, t + 1, r - 1, b - 1, true);
  else FillBoxWithBrush(l, t, r - 1, b - 1, true);
  if (!framed) return;
  if (!DashPattern(pen_.Style).empty()) {
    const TPoint corners[] = {{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}};
    PenClosedOutline(corners);
    return;
  }
  // Solid one-pixel frame, each pixel once.
  TRect c = Clip();
  const std::uint32_t colour = MemColour(pen_.Color);
  const auto plot = [&](std::uint32_t* row, int x) {
    if (x >= c.left && x < c.right) row[x] = Rop2(pen_.Mode, colour, row[x]);
  };
  const auto hline = [&](int y) {
    if (y < c.top || y >= c.bottom) return;
    std::uint32_t* row = Row(y);
    for (int x = std::max(l, c.left); x < std::min(r, c.right); ++x) row[x] = Rop2(pen_.Mode, colour, row[x]);
  };
  hline(t);
  if (b - 1 > t) hline(b - 1);
  for (int y = std::max(t + 1, c.top); y < std::min(b - 1, c.bottom); ++y) {
    std::uint32_t* row = Row(y);
    plot(row, l);
    if (r - 1 > l) plot(row, r - 1);
  }
}

namespace {

// Rows of a box [L, R) x [T, B) with elliptic corners of radii A, Bv: a
// pixel belongs to the figure when its centre lies inside. Symmetric by
// construction, so small circles come out round.
struct RoundedRows {
  double L, T, R, B, A, Bv;
  bool Row(int y, int& xs, int& xe) const {
    if (y < T || y >= B) return false;
    double py = y + 0.5;
    double dy = 0;
    if (Bv > 0 && py < T + Bv) dy = (T + Bv - py) / Bv;
    else if (Bv > 0 && py > B - Bv) dy = (py - (B - Bv)) / Bv;
    if (dy > 1) return false;
    double hx = A * std::sqrt(std::max(0.0, 1 - dy * dy));
    double lo = std::ceil(L + A - hx - 0.5 - 1e-9);
    double hi = std::floor(R - A + hx - 0.5 + 1e-9);
    if (lo > hi) return false;
    xs = static_cast<int>(std::max(lo, -2147483000.0));
    xe = static_cast<int>(std::min(hi, 2147483000.0));
    return true;
  }
};

RoundedRows MakeRows(double l, double t, double r, double b, double ax, double ay) {
  ax = std::clamp(ax, 0.0, (r - l) / 2);
  ay = std::clamp(ay, 0.0, (b - t) / 2);
  if (ax <= 0 || ay <= 0) ax = ay = 0;
  return RoundedRows{l, t, r, b, ax, ay};
}

}  // namespace

void TCanvas::PenSpan(int x0, int x1, int y) {
  TRect c = Clip();
  if (y < c.top || y >= c.bottom) return;
  x0 = std::max(x0, c.left);
  x1 = std::min(x1, c.right);
  if (x0 >= x1) return;
  std::uint32_t* row = Row(y);
  const std::uint32_t colour = MemColour(pen_.Color);
  for (int x = x0; x < x1; ++x) row[x] = Rop2(pen_.Mode, colour, row[x]);
}

void TCanvas::RoundedFigure(int l, int t, int r, int b, double ax, double ay, bool ellipse) {
  Normalize(l, t, r, b);
  if (r == l || b == t) return;
  // Sizes in real numbers: a box from the far ends of the int range is
  // wider than an int holds.
  const double w1 = static_cast<double>(r) - 1 - l, h1 = static_cast<double>(b) - 1 - t;
  if (pathOpen_) {
    QRectF box(l, t, w1, h1);
    QPainterPath path;
    if (ellipse) path.addEllipse(box);
    else if (ax > 0 && ay > 0) path.addRoundedRect(box, ax, ay);
    else path.addRect(box);
    path_->addPath(path);
    pathNeedsMove_ = true;
    return;
  }
  if (ellipse) {
    ax = (w1 + 1) / 2.0;
    ay = (h1 + 1) / 2.0;
  }
  TRect c = Clip();
  const bool noPen = pen_.Style == psClear;
  const bool dashed = !noPen && !WidePen() && !DashPattern(pen_.Style).empty();
  const bool pen = !noPen && pen_.Mode != pmNop;

  if (noPen || dashed || !WidePen()) {
    // Without a pen the figure is one pixel narrower and lower.
    RoundedRows fig = noPen ? MakeRows(l, t, static_cast<double>(r) - 1, static_cast<double>(b) - 1,
                                       ellipse ? w1 / 2.0 : ax, ellipse ? h1 / 2.0 : ay)
                            : MakeRows(l, t, r, b, ax, ay);
    for (int y = std::max(t, c.top); y < std::min(b, c.bottom); ++y) {
      int xs, xe;
      if (!fig.Row(y, xs, xe)) continue;
      if (noPen || dashed) {
        FillSpanWithBrush(xs, xe + 1, y, true);
        continue;
      }
      // The outline is every pixel of the figure with a side neighbour
      // outside it; the rest is the inside.
      int ps, pe, ns, ne;
      int is = xs + 1, ie = xe - 1;
      if (fig.Row(y - 1, ps, pe) && fig.Row(y + 1, ns, ne)) {
        is = std::max({is, ps, ns});
        ie = std::min({ie, pe, ne});
      } else {
        ie = is - 1;
      }
      if (is <= ie) {
        FillSpanWithBrush(is, ie + 1, y, true);
        if (pen) {
          PenSpan(xs, is, y);
          PenSpan(ie + 1, xe + 1, y);
        }
      } else if (pen) {
        PenSpan(xs, xe + 1, y);
      }
    }
    if (dashed) {
      QPainterPath path;
      QRectF box(l, t, w1, h1);
      if (ellipse) path.addEllipse(box);
      else if (ax > 0 && ay > 0) path.addRoundedRect(box, ax, ay);
      else path.addRect(box);
      StrokeQt(path);
    }
    return;
  }

  // Wide pen: a band of the pen's width centred on the box edge (inside
  // the box for psInsideFrame), the brush inside the band.
  const int w = pen_.Width;
  double ol = l, ot = t, orr = r, ob = b;
  if (pen_.Style != psInsideFrame) {
    ol -= w / 2;
    ot -= w / 2;
    orr += (w - 1) / 2;
    ob += (w - 1) / 2;
  }
  RoundedRows outer = MakeRows(ol, ot, orr, ob, ellipse ? (orr - ol) / 2 : ax + (l - ol),
                               ellipse ? (ob - ot) / 2 : ay + (t - ot));
  RoundedRows inner = MakeRows(ol + w, ot + w, orr - w, ob - w,
                               ellipse ? (orr - ol) / 2 - w : outer.A - w,
                               ellipse ? (ob - ot) / 2 - w : outer.Bv - w);
  const int top = static_cast<int>(std::max<double>(ot, c.top));
  const int bottom = static_cast<int>(std::min<double>(ob, c.bottom));
  for (int y = top; y < bottom; ++y) {
    int xs, xe, is, ie;
    if (!outer.Row(y, xs, xe)) continue;
    if (orr - ol > 2 * w && ob - ot > 2 * w && inner.Row(y, is, ie)) {
      FillSpanWithBrush(is, ie + 1, y, true);
      if (pen) {
        PenSpan(xs, is, y);
        PenSpan(ie + 1, xe + 1, y);
      }
    } else if (pen) {
      PenSpan(xs, xe + 1, y);
    }
  }
}

void TCanvas::Ellipse(int l, int t, int r, int b) { RoundedFigure(l, t, r, b, 0, 0, true); }

void TCanvas::RoundRect(int l, int t, int r, int b, int cornerW, int cornerH) {
  RoundedFigure(l, t, r, b, std::abs(cornerW) / 2.0, std::abs(cornerH) / 2.0, false);
}

QPainterPath TCanvas::ArcPath(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                              int kind) const {
  int l = x1, t = y1, r = x2, b = y2;
  FigureBoxes(l, t, r, b);
  QRectF box(l, t, static_cast<double>(r) - 1 - l, static_cast<double>(b) - 1 - t);
  const double cx = box.center().x();
  const double cy = box.center().y();
  const double a = box.width() / 2;
  const double bb = box.height() / 2;
  // The rays through the radial points meet the ellipse at these angles of
  // its parametric form (the painter's arc angles).
  auto param = [&](int x, int y) {
    double theta = std::atan2(-(y - cy), x - cx);
    if (a <= 0 || bb <= 0) return theta;
    return std::atan2(a * std::sin(theta), bb * std::cos(theta));
  };
  const double toDeg = 180.0 / std::numbers::pi;
  double start = param(x3, y3) * toDeg;
  double sweep = param(x4, y4) * toDeg - start;
  while (sweep <= 1e-9) sweep += 360;
  while (sweep > 360) sweep -= 360;
  QPainterPath path;
  if (kind == 1) {
    path.moveTo(cx, cy);
    path.arcTo(box, start, sweep);
    path.closeSubpath();
  } else {
    path.arcMoveTo(box, start);
    path.arcTo(box, start, sweep);
    if (kind == 2) path.closeSubpath();
  }
  return path;
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (x1 == x2 || y1 == y2) return;
  DrawFigure(ArcPath(x1, y1, x2, y2, x3, y3, x4, y4, 1), true);
}

void TCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (x1 == x2 || y1 == y2) return;
  DrawFigure(ArcPath(x1, y1, x2, y2, x3, y3, x4, y4, 2), true);
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (x1 == x2 || y1 == y2) return;
  DrawFigure(ArcPath(x1, y1, x2, y2, x3, y3, x4, y4, 0), false);
}

// ---------------------------------------------------------------------------
// Brush-only fills

void TCanvas::FillRect(const TRect& rect) {
  int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  Normalize(l, t, r, b);
  FillBoxWithBrush(l, t, r, b, false);
}

void TCanvas::FrameRect(const TRect& rect) {
  int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  Normalize(l, t, r, b);
  if (r == l || b == t) return;
  FillSpanWithBrush(l, r, t, false);
  if (b - 1 > t) FillSpanWithBrush(l, r, b - 1, false);
  for (int y = t + 1; y < b - 1; ++y) {
    FillSpanWithBrush(l, l + 1, y, false);
    if (r - 1 > l) FillSpanWithBrush(r - 1, r, y, false);
  }
}

}  // namespace hlxk::platform
