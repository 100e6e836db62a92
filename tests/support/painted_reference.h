// An independent rendering to compare a drawer with: the same outline drawn
// by QPainter into a mask, and a comparison that leaves a narrow band round
// the outline to the drawer's own edge rules.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>

namespace hlxk::testing_pictures {

// A w x h mask, white, with black where `paint` draws; the painter starts
// with a black brush, no pen and no antialiasing.
template <class Paint>
QImage PainterMask(int w, int h, const Paint& paint) {
  QImage mask(w, h, QImage::Format_RGB32);
  mask.fill(Qt::white);
  QPainter painter(&mask);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  paint(painter);
  return mask;
}

struct MaskComparison {
  int deep_inside = 0;  // mask pixels at least `reach` inside the outline
  int missing = 0;      // of those, pixels the drawer left without ink
  int stray = 0;        // pixels at least `reach` outside it that got ink
  QPoint first{-1, -1};  // the first contradicting pixel, in mask coordinates

  bool Agrees() const { return missing == 0 && stray == 0 && deep_inside > 0; }
};

// Compares the part of `picture` whose top-left corner is `origin` with the
// mask: every pixel whose whole neighbourhood of `reach` lies inside the
// mask must be `ink`, every pixel whose neighbourhood lies wholly outside
// must be `background`; the band between is not judged.
template <class Ink, class Background>
MaskComparison CompareWithMask(const QImage& picture, QPoint origin, const QImage& mask, int reach, const Ink& ink,
                               const Background& background) {
  auto inside = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() && qRed(mask.pixel(x, y)) < 128;
  };
  MaskComparison out;
  const int side = 2 * reach + 1;
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x) {
      const int px = origin.x() + x;
      const int py = origin.y() + y;
      if (px < 0 || py < 0 || px >= picture.width() || py >= picture.height()) continue;
      int in = 0;
      for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) in += inside(x + dx, y + dy);
      const QRgb got = picture.pixel(px, py);
      bool wrong = false;
      if (in == side * side) {
        ++out.deep_inside;
        if (!ink(got)) {
          ++out.missing;
          wrong = true;
        }
      } else if (in == 0 && !background(got)) {
        ++out.stray;
        wrong = true;
      }
      if (wrong && out.first.x() < 0) out.first = {x, y};
    }
  return out;
}

// Pixels whose colours differ between two pictures of one size (the alpha
// byte ignored); -1 when the sizes differ.
inline int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
  return n;
}

// A predicate for one colour, the alpha byte ignored.
inline auto IsColour(QRgb colour) {
  return [colour](QRgb c) { return (c & 0xFFFFFF) == (colour & 0xFFFFFF); };
}

}  // namespace hlxk::testing_pictures
