// Fill pictures of made and animal things: wool, cow hide, marble, bricks,
// straw mat, cloth, bamboo weave, knitted sweater, waves and a wooden
// floor. Every picture tiles without seams.
#include "shapes/texture_painting.h"

namespace hlxk::texture_painting {

namespace {

QImage Wool(std::uint32_t seed) {
  QImage img = NewPicture(64, 64, QColor(240, 232, 214));
  const Fbm body(seed, 4, 4, 3);
  PaintPixels(img, [&](int x, int y) {
    // Dividing by the picture size maps one picture to one noise period, so the edges join. The
    // factor 1.4 and offset -0.2 stretch the contrast round the middle: 0.5 stays 0.5, while noise
    // below about 0.14 or above 0.86 is clamped to a pure end colour by Mix.
    return Mix(QColor(226, 214, 190), QColor(250, 246, 234), body.At(x / 64.0, y / 64.0) * 1.4 - 0.2);
  });
  PaintWrapped(img, [&](QPainter& p) {
    // Restarting from the same seed on each of the nine calls gives the same 150 curls, so a curl
    // cut at the right edge continues at the left.
    Rng r(seed + 1);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 150; ++i) {
      const QPointF c(r.Range(0, 64), r.Range(0, 64));
      const double rad = r.Range(2.2, 4.2);
      // drawArc counts in sixteenths of a degree, so 90 degrees is passed as 1440.
      const int start = static_cast<int>(r.Range(0, 360)) * 16;
      const int span = static_cast<int>(r.Range(200, 300)) * 16;
      const QRectF box(c.x() - rad, c.y() - rad, rad * 2, rad * 2);
      p.setPen(QPen(QColor(196, 180, 150), 1.3, Qt::SolidLine, Qt::RoundCap));
      p.drawArc(box, start, span);
      p.setPen(QPen(QColor(255, 253, 246), 0.8, Qt::SolidLine, Qt::RoundCap));
      // A thinner pale arc, moved up and left and covering half the span, lies over the dark one
      // and makes the curl look like a lit thread.
      p.drawArc(box.translated(-0.7, -0.7), start, span / 2);
    }
  });
  return img;
}

QImage CowHide(std::uint32_t seed) {
  QImage img = NewPicture(96, 96, QColor(246, 242, 234));
  const Fbm patches(seed, 3, 3, 4);
  // 24 cells across but only 6 down make each cell 4 pixels wide and 16 high, which gives upright
  // hair streaks.
  const Fbm hair(seed + 1, 24, 6, 2);
  PaintPixels(img, [&](int x, int y) {
    const double u = x / 96.0, v = y / 96.0;
    const double m = patches.At(u, v);
    // Noise up to 0.55 is light hide and from 0.59 dark; 0.57 gives an even mix. A smaller divisor
    // would sharpen the patch edge.
    const double t = Clamp01((m - 0.55) / 0.04);  // soft patch edge
    const QColor light = Mix(QColor(236, 230, 218), QColor(252, 250, 244), hair.At(u, v));
    const QColor dark = Mix(QColor(34, 28, 26), QColor(66, 54, 46), hair.At(u, v));
    return Mix(light, dark, t);
  });
  return img;
}

QImage Marble(std::uint32_t seed) {
  QImage img = NewPicture(96, 96, QColor(240, 238, 234));
  const Fbm body(seed, 3, 3, 5);
  const Fbm fine(seed + 2, 6, 6, 3);
  PaintPixels(img, [&](int x, int y) {
    const double u = x / 96.0, v = y / 96.0;
    const QColor base = Mix(QColor(226, 224, 220), QColor(250, 250, 248), fine.At(u, v));
    // The value is 1 where the sine crosses zero, which draws a vein along that line. The factors
    // of u and v must stay whole numbers: the phase then changes by full turns across the picture
    // and the veins meet at the edges. The noise term only bends them.
    const double main = 1 - std::fabs(std::sin(2 * kPi * (u + 2 * v) + 7 * body.At(u, v)));
    const double thin = 1 - std::fabs(std::sin(2 * kPi * (3 * u - v) + 9 * fine.At(u, v)));
    // The high power narrows the vein: 0.9 becomes about 0.35 and 0.7 about 0.03. The second vein
    // set uses 24 and comes out thinner still.
    QColor c = Mix(base, QColor(120, 116, 118), std::pow(main, 10) * 0.85);
    return Mix(c, QColor(170, 166, 168), std::pow(thin, 24) * 0.6);
  });
  return img;
}

QImage Bricks(std::uint32_t seed) {
  constexpr int kW = 64, kH = 64, kBrickW = 32, kBrickH = 16, kMortar = 2;
  QImage img = NewPicture(kW, kH, QColor(210, 204, 192));
  Rng r(seed);
  QColor tint[kH / kBrickH][kW / kBrickW];
  for (auto& row : tint)
    for (QColor& c : row) c = Mix(QColor(160, 62, 44), QColor(196, 96, 62), r.Real());
  const Fbm speck(seed + 3, 16, 16, 2);
  const Fbm mortar(seed + 4, 8, 8, 1);
  PaintPixels(img, [&](int x, int y) {
    const int row = y / kBrickH;
    // Odd rows move by half a brick. The modulo rejoins the brick cut by the picture edge: in row
    // 1, x = 56 gives 8 and x = 0 gives 16, both in brick 0, so both halves share one tint.
    const int shifted = (x + (row % 2) * (kBrickW / 2)) % kW;
    const int bx = shifted % kBrickW, by = y % kBrickH;
    const double u = x / double(kW), v = y / double(kH);
    // Mortar takes only the first two columns and rows of a cell; the neighbouring cells supply
    // the joint on the other two sides.
    if (bx < kMortar || by < kMortar)
      return Mix(QColor(196, 190, 178), QColor(226, 222, 212), mortar.At(u, v));
    QColor c = Shade(tint[row][shifted / kBrickW], 0.86 + 0.28 * speck.At(u, v));
    if (by == kMortar || bx == kMortar) c = Shade(c, 1.12);        // lit upper-left edge
    if (by == kBrickH - 1 || bx == kBrickW - 1) c = Shade(c, 0.82);  // shaded lower-right edge
    return c;
  });
  return img;
}

// Strands over and under each other, eight pixels wide.
QImage StrawMat(std::uint32_t seed) {
  QImage img = NewPicture(64, 64, QColor(214, 184, 110));
  const Fbm fibre_h(seed, 2, 16, 2);
  const Fbm fibre_v(seed + 1, 16, 2, 2);
  PaintPixels(img, [&](int x, int y) {
    const int i = x / 8, j = y / 8;
    // Eight squares fit across and down. An even count is needed so that the alternation also
    // holds where two tiles meet.
    const bool horizontal = (i + j) % 2 == 0;
    // Position across the strand at the pixel's middle, from 0.0625 to 0.9375. The sine below
    // turns it into a rounded profile, about 0.78 at the rims and 1.09 in the middle before the
    // fibre term.
    const double across = ((horizontal ? y : x) % 8 + 0.5) / 8;
    const double u = x / 64.0, v = y / 64.0;
    const double fibre = horizontal ? fibre_h.At(u, v) : fibre_v.At(u, v);
    const QColor base = horizontal ? QColor(222, 192, 116) : QColor(200, 168, 96);
    return Shade(base, 0.7 + 0.4 * std::sin(kPi * across) + 0.12 * (fibre - 0.5));
  });
  return img;
}

// Fine chambray: blue warp threads crossing pale weft threads.
QImage Cloth(std::uint32_t seed) {
  QImage img = NewPicture(64, 64, QColor(120, 150, 200));
  const Fbm slub(seed, 2, 16, 2);
  PaintPixels(img, [&](int x, int y) {
    const bool warp = ((x / 2) + (y / 2)) % 2 == 0;
    const double u = x / 64.0, v = y / 64.0;
    QColor c = warp ? QColor(88, 122, 182) : QColor(196, 212, 236);
    // Darkens odd columns on warp squares and odd rows on weft squares, so every two-pixel square
    // shows a lit and a shaded thread.
    c = Shade(c, (warp ? (x % 2 ? 0.92 : 1.04) : (y % 2 ? 0.94 : 1.03)) + 0.12 * (slub.At(u, v) - 0.5));
    return c;
  });
  return img;
}

// Basket weave of bamboo strips: blocks of two strips, turning in turn.
QImage BambooWeave(std::uint32_t seed) {
  QImage img = NewPicture(64, 64, QColor(216, 182, 106));
  const Fbm fibre_h(seed, 2, 32, 1);
  const Fbm fibre_v(seed + 1, 32, 2, 1);
  PaintPixels(img, [&](int x, int y) {
    // Blocks are 16 pixels wide and strips 8, so each block holds two parallel strips before the
    // direction turns.
    const bool horizontal = ((x / 16) + (y / 16)) % 2 == 0;
    const int across = (horizontal ? y : x) % 8;
    const double u = x / 64.0, v = y / 64.0;
    const double fibre = horizontal ? fibre_h.At(u, v) : fibre_v.At(u, v);
    const QColor base = horizontal ? QColor(224, 190, 112) : QColor(198, 160, 88);
    double f = 0.78 + 0.32 * std::sin(kPi * (across + 0.5) / 8) + 0.16 * (fibre - 0.5);
    if (across == 0) f *= 0.72;  // gap between strips
    return Shade(base, f);
  });
  return img;
}

// Knit stitches: columns of V-shaped loops.
QImage Sweater(std::uint32_t seed) {
  QImage img = NewPicture(64, 64, QColor(120, 20, 30));
  PaintWrapped(img, [&](QPainter& p) {
    Rng r(seed);
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col) {
        const double cx = col * 8 + 4, cy = row * 8 + 4;
        const QColor c = Shade(QColor(204, 50, 60), r.Range(0.92, 1.06));
        for (int side = -1; side <= 1; side += 2) {
          p.save();
          // A stitch is two ellipses, mirrored about the column's middle in both offset and tilt.
          p.translate(cx + side * 1.9, cy);
          p.rotate(side * -28);
          QRadialGradient g(QPointF(0, -1), 4.6);
          g.setColorAt(0, Shade(c, 1.18));
          g.setColorAt(1, Shade(c, 0.78));
          p.setPen(QPen(Shade(c, 0.6), 0.6));
          p.setBrush(g);
          // The ellipse is 9.2 high before tilting while rows are 8 apart, so each row overlaps
          // the one drawn before it. Drawing rows from top to bottom keeps that overlap uniform.
          p.drawEllipse(QPointF(0, 0), 2.1, 4.6);
          p.restore();
        }
      }
  });
  return img;
}

QImage Waves(std::uint32_t seed) {
  (void)seed;
  QImage img = NewPicture(64, 64, QColor(120, 200, 236));
  PaintWrapped(img, [&](QPainter& p) {
    for (int row = 0; row < 4; ++row) {
      const double y = row * 16 + 10;
      const double shift = (row % 2) * 16;
      QPainterPath wave;
      for (int x = -8; x <= 72; ++x) {
        // The wave repeats every 32 pixels, twice per picture, so its ends join. It runs from -8
        // to 72 to keep the round pen caps outside the picture, and odd rows are shifted by half a
        // period.
        const QPointF pt(x, y + 3.5 * std::sin(2 * kPi * (x + shift) / 32));
        if (x == -8) wave.moveTo(pt);
        else wave.lineTo(pt);
      }
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(50, 130, 200), 4.0, Qt::SolidLine, Qt::RoundCap));
      // The wide blue line goes first and two pixels lower, so that it remains visible as a shadow
      // under the pale crest.
      p.drawPath(wave.translated(0, 2));
      p.setPen(QPen(QColor(250, 252, 255), 2.2, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(wave);
    }
  });
  return img;
}

// Planks sixteen pixels high with grain, the joints staggered.
QImage WoodFloor(std::uint32_t seed) {
  constexpr int kW = 128, kH = 64, kPlank = 16;
  QImage img = NewPicture(kW, kH, QColor(170, 120, 70));
  Rng r(seed);
  // Where the first plank of each row begins; the second begins 64 pixels further on, wrapping at
  // the edge.
  const int joints[kH / kPlank] = {20, 84, 52, 116};
  QColor tint[kH / kPlank][2];
  for (auto& row : tint)
    for (QColor& c : row) c = Mix(QColor(176, 118, 64), QColor(206, 152, 92), r.Real());
  const Fbm grain(seed + 1, 2, 16, 4);
  PaintPixels(img, [&](int x, int y) {
    const int row = y / kPlank;
    const int joint = joints[row];
    // Which of the two planks of the row (the one crossing the edge counts once).
    const int rel = (x - joint + kW) % kW;
    // With the joint at 20, x = 20 to 83 is piece 0. From 84 to 127 and on from 0 to 19 it is
    // piece 1, so the plank that crosses the edge keeps one tint.
    const int piece = rel < kW / 2 ? 0 : 1;
    const double u = x / double(kW), v = y / double(kH);
    // One and a half light-dark cycles across the plank, bent by the noise. Piece 1 reads the
    // noise 0.37 of a picture further along, so the grain breaks at the joint instead of running
    // through it.
    const double rings = std::sin(2 * kPi * (y % kPlank) / kPlank * 1.5 + 9 * grain.At(u + piece * 0.37, v));
    QColor c = Shade(tint[row][piece], 0.9 + 0.12 * rings);
    if (std::fabs(rings) > 0.96) c = Shade(c, 0.86);
    // Comes after the grain so that seams replace it: the top pixel row of each plank and the
    // first column of both pieces.
    if (y % kPlank == 0 || rel == 0 || rel == kW / 2) c = QColor(96, 62, 34);  // seams
    else if (y % kPlank == 1) c = Shade(c, 1.1);
    return c;
  });
  return img;
}

}  // namespace

QImage DrawCraftTexture(int n) {
  // The seed depends only on the picture number, so 4 gives 31676 on every run. Changing the
  // factor redraws every picture made here except the waves, which ignore it.
  const auto seed = static_cast<std::uint32_t>(n * 7919);
  switch (n) {
    case 4: return Wool(seed);            // 羊毛
    case 11: return CowHide(seed);        // 牛皮
    case 12: return Marble(seed);         // 大理石
    case 13: return Bricks(seed);         // 红砖
    case 14: return StrawMat(seed);       // 草垫
    case 17: return Cloth(seed);          // 布面
    case 18: return BambooWeave(seed);    // 竹编
    case 19: return Sweater(seed);        // 毛衣
    case 20: return Waves(seed);          // 波浪
    case 28: return WoodFloor(seed);      // 木地板
    default: return {};
  }
}

}  // namespace hlxk::texture_painting
