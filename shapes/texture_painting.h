// Small painting kit of the built-in texture pictures: a seeded random
// source, seamless (periodic) value noise, colour mixing, per-pixel fills
// and drawing that wraps round the picture's edges so that tiles join.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace hlxk::texture_painting {

inline constexpr double kPi = 3.14159265358979323846;

// xorshift32 from a fixed seed: the same picture on every run.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) {
    if (s_ == 0) s_ = 1;
    Next();
  }
  std::uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  double Real() { return (Next() >> 8) * (1.0 / 16777216.0); }  // [0, 1)
  double Range(double a, double b) { return a + (b - a) * Real(); }
  int Int(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint32_t s_;
};

// Value noise on a cx x cy lattice that wraps: At(u, v) for u, v in picture
// fractions (any real; 1 is one picture width), smooth, 0 … 1.
class Noise {
 public:
  Noise(std::uint32_t seed, int cx, int cy) : cx_(std::max(1, cx)), cy_(std::max(1, cy)) {
    Rng r(seed);
    v_.resize(static_cast<size_t>(cx_) * cy_);
    for (double& x : v_) x = r.Real();
  }
  double At(double u, double v) const {
    const double x = Wrap(u) * cx_;
    const double y = Wrap(v) * cy_;
    const int x0 = static_cast<int>(x) % cx_;
    const int y0 = static_cast<int>(y) % cy_;
    const int x1 = (x0 + 1) % cx_;
    const int y1 = (y0 + 1) % cy_;
    const double tx = Smooth(x - std::floor(x));
    const double ty = Smooth(y - std::floor(y));
    const double a = Cell(x0, y0) + (Cell(x1, y0) - Cell(x0, y0)) * tx;
    const double b = Cell(x0, y1) + (Cell(x1, y1) - Cell(x0, y1)) * tx;
    return a + (b - a) * ty;
  }

 private:
  static double Wrap(double u) { return u - std::floor(u); }
  static double Smooth(double t) { return t * t * (3 - 2 * t); }
  double Cell(int x, int y) const { return v_[static_cast<size_t>(y) * cx_ + x]; }
  int cx_, cy_;
  std::vector<double> v_;
};

// Octaves of noise, each twice as fine and half as strong; 0 … 1.
class Fbm {
 public:
  Fbm(std::uint32_t seed, int cx, int cy, int octaves) {
    for (int i = 0; i < octaves; ++i) layers_.emplace_back(seed + 101u * i, cx << i, cy << i);
  }
  double At(double u, double v) const {
    double sum = 0, amp = 1, total = 0;
    for (const Noise& n : layers_) {
      sum += n.At(u, v) * amp;
      total += amp;
      amp *= 0.5;
    }
    return total > 0 ? sum / total : 0;
  }

 private:
  std::vector<Noise> layers_;
};

inline double Clamp01(double t) { return std::clamp(t, 0.0, 1.0); }

// Mix of two colours, t = 0 gives a, t = 1 gives b.
inline QColor Mix(const QColor& a, const QColor& b, double t) {
  t = Clamp01(t);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The colour made lighter (f > 1) or darker (f < 1), channels clamped.
inline QColor Shade(const QColor& c, double f) {
  auto ch = [f](int v) { return std::clamp(static_cast<int>(std::lround(v * f)), 0, 255); };
  return QColor(ch(c.red()), ch(c.green()), ch(c.blue()));
}

// Three-stop ramp: a at 0, b at 0.5, c at 1.
inline QColor Ramp(const QColor& a, const QColor& b, const QColor& c, double t) {
  t = Clamp01(t);
  return t < 0.5 ? Mix(a, b, t * 2) : Mix(b, c, (t - 0.5) * 2);
}

inline QImage NewPicture(int w, int h, const QColor& fill) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(fill);
  return img;
}

// Sets every pixel to f(x, y) (a QColor).
template <typename F>
void PaintPixels(QImage& img, F f) {
  for (int y = 0; y < img.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) row[x] = f(x, y).rgb();
  }
}

// Runs draw(painter) nine times, moved by whole picture sizes, so that what
// crosses an edge comes back at the opposite one. draw must paint the same
// things on every call (make its random source inside it).
template <typename F>
void PaintWrapped(QImage& img, F draw) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      p.save();
      p.translate(dx * img.width(), dy * img.height());
      draw(p);
      p.restore();
    }
}

// Distance from x to c across a wrapping extent.
inline double WrapDelta(double x, double c, double extent) {
  double d = std::fabs(x - c);
  d = std::fmod(d, extent);
  return std::min(d, extent - d);
}

// A grass blade: tapered curve from its base, leaning by angle (degrees
// from upright, positive to the right), bending a little further.
inline void Blade(QPainter& p, QPointF base, double length, double angle, double width,
                  const QColor& colour) {
  const double a = angle * kPi / 180;
  const double bend = a * 1.6;
  const QPointF mid(base.x() + std::sin(a) * length * 0.55, base.y() - std::cos(a) * length * 0.55);
  const QPointF tip(base.x() + std::sin(bend) * length, base.y() - std::cos(bend) * length);
  QPainterPath path(QPointF(base.x() - width / 2, base.y()));
  path.quadTo(QPointF(mid.x() - width / 3, mid.y()), tip);
  path.quadTo(QPointF(mid.x() + width / 3, mid.y()), QPointF(base.x() + width / 2, base.y()));
  path.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path);
}

// A leaf of the given length and width turned by angle (degrees), with a
// midrib in the vein colour.
inline void Leaf(QPainter& p, QPointF centre, double length, double width, double angle,
                 const QColor& fill, const QColor& vein) {
  p.save();
  p.translate(centre);
  p.rotate(angle);
  QPainterPath path(QPointF(-length / 2, 0));
  path.cubicTo(QPointF(-length / 4, -width * 0.75), QPointF(length / 4, -width * 0.65),
               QPointF(length / 2, 0));
  path.cubicTo(QPointF(length / 4, width * 0.65), QPointF(-length / 4, width * 0.75),
               QPointF(-length / 2, 0));
  p.setPen(QPen(Shade(fill, 0.75), std::max(0.6, width / 8)));
  p.setBrush(fill);
  p.drawPath(path);
  p.setPen(QPen(vein, std::max(0.6, width / 7)));
  p.drawLine(QPointF(-length / 2 - length * 0.08, 0), QPointF(length * 0.42, 0));
  p.restore();
}

// Sites of a seamless cell pattern and, per pixel, the distances to the
// nearest and second-nearest site (wrapping) and the nearest site's index.
struct CellSites {
  std::vector<QPointF> sites;
  void Nearest(double x, double y, double w, double h, double& d1, double& d2, int& index) const {
    d1 = d2 = 1e9;
    index = 0;
    for (size_t i = 0; i < sites.size(); ++i) {
      const double dx = WrapDelta(x, sites[i].x(), w);
      const double dy = WrapDelta(y, sites[i].y(), h);
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d < d1) {
        d2 = d1;
        d1 = d;
        index = static_cast<int>(i);
      } else if (d < d2) {
        d2 = d;
      }
    }
  }
};

inline CellSites RandomSites(Rng& r, int count, int w, int h) {
  CellSites s;
  // Jittered grid: evenly spread, never two sites on top of each other.
  const int cols = std::max(1, static_cast<int>(std::lround(std::sqrt(count * double(w) / h))));
  const int rows = std::max(1, (count + cols - 1) / cols);
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i)
      s.sites.emplace_back((i + r.Range(0.15, 0.85)) * w / cols, (j + r.Range(0.15, 0.85)) * h / rows);
  return s;
}

}  // namespace hlxk::texture_painting

namespace hlxk::texture_painting {

// The generators of the fill pictures by number; a null image for numbers
// the file does not draw.
QImage DrawNatureTexture(int n);  // grass, water, leaves, bark, ground
QImage DrawCraftTexture(int n);   // wool, hide, marble, bricks, weaves, knit, waves, floor

}  // namespace hlxk::texture_painting
