// Fill pictures from nature: grass and meadows, water, leaves, bark, sand,
// soil, pebbles and water weed. Every picture tiles without seams.
#include <initializer_list>
#include <vector>

#include "shapes/texture_painting.h"

namespace hlxk::texture_painting {

namespace {

// --- Grass and meadows ---------------------------------------------------------

struct GrassStyle {
  QColor ground_dark;
  QColor ground_light;
  // One is picked at random per blade. The list must not be empty: Rng::Int(0) returns 0 and that
  // index would still be read.
  std::vector<QColor> blades;
  int count;
  // Lengths and widths are in pixels of the finished picture and are not scaled with its size.
  double length_min, length_max;
  double width_min, width_max;
  double lean;  // degrees either side of upright
};

void NoiseGround(QImage& img, std::uint32_t seed, const QColor& dark, const QColor& light,
                 int cells) {
  // The same cell count in both directions gives round blotches; the two further octaves add
  // detail at half and a quarter of that size.
  const Fbm f(seed, cells, cells, 3);
  const double w = img.width(), h = img.height();
  // The stretch by 1.3 is centred on 0.5: noise below about 0.12 gives pure dark and above about
  // 0.88 pure light, through the clamp in Mix.
  PaintPixels(img, [&](int x, int y) { return Mix(dark, light, f.At(x / w, y / h) * 1.3 - 0.15); });
}

void DrawBlades(QImage& img, std::uint32_t seed, const GrassStyle& s) {
  PaintWrapped(img, [&](QPainter& p) {
    Rng r(seed);
    // Every blade takes its values from one running sequence, so an extra random call in this loop
    // would change all the blades after it.
    for (int i = 0; i < s.count; ++i) {
      const QPointF base(r.Range(0, img.width()), r.Range(0, img.height()));
      const double len = r.Range(s.length_min, s.length_max);
      const double lean = r.Range(-s.lean, s.lean);
      const double wid = r.Range(s.width_min, s.width_max);
      // A random palette colour, then up to 15 percent darker or lighter, so that a short palette
      // still gives many tones.
      const QColor c = Shade(s.blades[static_cast<size_t>(r.Int(static_cast<int>(s.blades.size())))],
                             r.Range(0.85, 1.15));
      Blade(p, base, len, lean, wid, c);
    }
  });
}

QImage Grass(std::uint32_t seed, int size, const GrassStyle& s) {
  QImage img = NewPicture(size, size, s.ground_dark);
  // Has to come before the blades because it sets every pixel. They use seed + 1, which keeps
  // their placing independent of the ground noise.
  NoiseGround(img, seed, s.ground_dark, s.ground_light, 4);
  DrawBlades(img, seed + 1, s);
  return img;
}

// Small round blossoms (a few petals round a centre).
void Blossoms(QImage& img, std::uint32_t seed, int count, std::initializer_list<QColor> petals,
              const QColor& centre, double radius) {
  // An initializer_list has no index operator, so the colours are copied into a vector for the
  // random pick. At least one colour is required.
  const std::vector<QColor> colours(petals);
  PaintWrapped(img, [&](QPainter& p) {
    Rng r(seed);
    for (int i = 0; i < count; ++i) {
      const QPointF c(r.Range(0, img.width()), r.Range(0, img.height()));
      const QColor petal = colours[static_cast<size_t>(r.Int(static_cast<int>(colours.size())))];
      // Five petals repeat every 72 degrees, so a turn of 0 to 72 covers every distinct position.
      const double turn = r.Range(0, 72);
      p.setPen(Qt::NoPen);
      p.setBrush(petal);
      for (int k = 0; k < 5; ++k) {
        const double a = (turn + k * 72) * kPi / 180;
        // Petals reach 0.7 + 0.55 = 1.25 times the radius: a blossom of radius 2.4 extends 3
        // pixels from its middle.
        p.drawEllipse(QPointF(c.x() + std::cos(a) * radius * 0.7, c.y() + std::sin(a) * radius * 0.7),
                      radius * 0.55, radius * 0.55);
      }
      p.setBrush(centre);
      // The centre goes on last to cover the place where the petals overlap.
      p.drawEllipse(c, radius * 0.4, radius * 0.4);
    }
  });
}

QImage Daisies(std::uint32_t seed) {
  // The plain numbers follow the field order of GrassStyle: 220 blades, 4 to 8 long, 1.2 to 2.0
  // wide, leaning up to 25 degrees either way.
  const GrassStyle s{QColor(46, 110, 40), QColor(82, 150, 56),
                     {QColor(70, 140, 50), QColor(96, 170, 64), QColor(58, 124, 44)},
                     220, 4, 8, 1.2, 2.0, 25};
  QImage img = Grass(seed, 64, s);
  PaintWrapped(img, [&](QPainter& p) {
    Rng r(seed + 5);
    for (int i = 0; i < 9; ++i) {
      const QPointF c(r.Range(0, 64), r.Range(0, 64));
      const double len = r.Range(4.0, 5.5);
      const double turn = r.Range(0, 30);
      p.setPen(QPen(QColor(210, 210, 200), 0.5));
      p.setBrush(QColor(252, 252, 246));
      for (int k = 0; k < 10; ++k) {
        // Saving and restoring for each petal makes its rotation start from the blossom's own
        // position; otherwise the angles and shifts would add up from petal to petal.
        p.save();
        p.translate(c);
        p.rotate(turn + k * 36);
        // Drawn along the turned x axis from 0.05 to 1.15 times len, so its inner end lies under
        // the yellow disc drawn afterwards.
        p.drawEllipse(QPointF(len * 0.6, 0), len * 0.55, 1.2);
        p.restore();
      }
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(246, 196, 40));
      p.drawEllipse(c, 2.0, 2.0);
      p.setBrush(QColor(255, 226, 110));
      p.drawEllipse(QPointF(c.x() - 0.6, c.y() - 0.6), 0.8, 0.8);
    }
  });
  return img;
}

QImage Clover(std::uint32_t seed) {
  const GrassStyle s{QColor(52, 118, 44), QColor(88, 156, 60),
                     {QColor(76, 146, 54), QColor(100, 172, 70)}, 180, 4, 7, 1.0, 1.8, 30};
  QImage img = Grass(seed, 64, s);
  PaintWrapped(img, [&](QPainter& p) {
    Rng r(seed + 9);
    for (int i = 0; i < 22; ++i) {
      const QPointF c(r.Range(0, 64), r.Range(0, 64));
      const double turn = r.Range(0, 120);
      const QColor leaf = Shade(QColor(92, 178, 72), r.Range(0.9, 1.15));
      p.setPen(QPen(Shade(leaf, 0.7), 0.5));
      p.setBrush(leaf);
      for (int k = 0; k < 3; ++k) {
        const double a = (turn + k * 120) * kPi / 180;
        // Leaflets of radius 2.3 sit 2.2 from the centre, so the three just overlap in the middle
        // and leave no hole.
        p.drawEllipse(QPointF(c.x() + std::cos(a) * 2.2, c.y() + std::sin(a) * 2.2), 2.3, 2.3);
      }
    }
  });
  // White blossoms come after the clover leaves and so lie on top of them. Their seed differs from
  // the leaves' so that the two do not share positions.
  Blossoms(img, seed + 11, 4, {QColor(250, 250, 250)}, QColor(236, 220, 230), 2.4);
  return img;
}

QImage Seedlings(std::uint32_t seed) {
  QImage img = NewPicture(64, 64, QColor(120, 86, 52));
  NoiseGround(img, seed, QColor(104, 72, 44), QColor(150, 112, 72), 8);
  PaintWrapped(img, [&](QPainter& p) {
    Rng r(seed + 3);
    for (int row = 0; row < 8; ++row) {
      // Rows stand 8 pixels apart and move as a whole by up to 0.8, which keeps the look of sown
      // lines.
      const double y = row * 8 + 6 + r.Range(-0.8, 0.8);
      // The number of plants in a row depends on the random steps, but each wrapped pass repeats
      // the same sequence and so ends up with the same plants.
      for (double x = r.Range(0, 3); x < 64; x += r.Range(4.5, 6.0)) {
        const int leaves = 2 + r.Int(2);
        for (int k = 0; k < leaves; ++k) {
          const QColor c = Mix(QColor(120, 196, 70), QColor(170, 226, 96), r.Real());
          // Spreads the leaves evenly round upright: three stand at -18, 0 and 18 degrees, two at
          // -9 and 9, each then varied by up to 6.
          Blade(p, QPointF(x, y), r.Range(5, 8), (k - (leaves - 1) / 2.0) * 18 + r.Range(-6, 6),
                r.Range(1.0, 1.5), c);
        }
      }
    }
  });
  return img;
}

// --- Water ------------------------------------------------------------------------

struct WaterStyle {
  QColor deep, light, glint;
  // A whole number on purpose: the wave must complete full turns from top to bottom for tiles to
  // join.
  int ripples;          // ripple rows over the picture
  double glint_amount;  // 0 … 1
};

QImage Water(std::uint32_t seed, int size, const WaterStyle& s) {
  QImage img = NewPicture(size, size, s.deep);
  const Fbm body(seed, 2, 4, 3);
  const Fbm warp(seed + 17, 3, 6, 2);
  PaintPixels(img, [&](int x, int y) {
    const double u = double(x) / size, v = double(y) / size;
    QColor c = Mix(s.deep, s.light, body.At(u, v) * 1.4 - 0.2);
    // The phase gains s.ripples turns down the picture and one turn across it, so the ripple lines
    // slope slightly and still meet at all edges. The warp noise repeats with the picture and
    // bends the lines by up to 1.8 turns.
    const double wave = std::sin(2 * kPi * (s.ripples * v + 1.8 * warp.At(u, v) + u));
    // Only wave tops glint. At wave 0.85 the mix is half of glint_amount, so 0.35 when that is
    // 0.7; troughs below -0.85 are darkened a little instead.
    if (wave > 0.7) c = Mix(c, s.glint, (wave - 0.7) / 0.3 * s.glint_amount);
    else if (wave < -0.85) c = Shade(c, 0.93);
    return c;
  });
  return img;
}

QImage Sparkles(std::uint32_t seed) {
  QImage img = Water(seed, 64, {QColor(64, 150, 214), QColor(130, 200, 240), QColor(230, 248, 255), 6, 0.7});
  PaintWrapped(img, [&](QPainter& p) {
    Rng r(seed + 21);
    for (int i = 0; i < 10; ++i) {
      const QPointF c(r.Range(0, 64), r.Range(0, 64));
      const double k = r.Range(1.5, 3.0);
      p.setPen(Qt::NoPen);
      // Slightly see-through, so the water still tints the sparkle.
      p.setBrush(QColor(255, 255, 255, 230));
      // A four-pointed star of eight vertices that alternates tips at 1.5 k with notches 0.3 k off
      // on each axis. For k = 2 the tips are 3 pixels out and the notches 0.6.
      QPainterPath star(QPointF(c.x(), c.y() - k * 1.5));
      star.lineTo(c.x() + k * 0.3, c.y() - k * 0.3);
      star.lineTo(c.x() + k * 1.5, c.y());
      star.lineTo(c.x() + k * 0.3, c.y() + k * 0.3);
      star.lineTo(c.x(), c.y() + k * 1.5);
      star.lineTo(c.x() - k * 0.3, c.y() + k * 0.3);
      star.lineTo(c.x() - k * 1.5, c.y());
      star.lineTo(c.x() - k * 0.3, c.y() - k * 0.3);
      star.closeSubpath();
      p.drawPath(star);
    }
  });
  return img;
}

// Rows of curling wave crests on the sea.
QImage SeaScallops(std::uint32_t seed) {
  QImage img = NewPicture(64, 64, QColor(24, 104, 150));
  NoiseGround(img, seed, QColor(18, 90, 136), QColor(40, 132, 170), 4);
  PaintWrapped(img, [&](QPainter& p) {
    for (int row = 0; row < 5; ++row) {
      // 12.8 is a fifth of the picture height, so the step from the last row to the first one of
      // the next tile equals the others.
      const double y = row * 12.8 + 8;
      const double shift = (row % 2) * 8;
      // Four crests of 16 pixels fill the width; the one at k = -1 covers the 8 pixels that an odd
      // row's shift leaves free on the left.
      for (int k = -1; k < 4; ++k) {
        const double x = k * 16 + shift;
        QPainterPath crest(QPointF(x, y));
        // Both control points lie 6 above the ends, which lifts the middle of the curve by 4.5
        // pixels.
        crest.cubicTo(QPointF(x + 4, y - 6), QPointF(x + 12, y - 6), QPointF(x + 16, y));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(70, 168, 204), 3.0, Qt::SolidLine, Qt::RoundCap));
        // The wide mid-blue stroke goes first, so the narrow pale one drawn 1.2 higher leaves it
        // showing below as the shaded side of the crest.
        p.drawPath(crest);
        p.setPen(QPen(QColor(214, 240, 250), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(crest.translated(0, -1.2));
      }
    }
  });
  return img;
}

QImage SeaFoam(std::uint32_t seed) {
  QImage img = NewPicture(64, 64, QColor(14, 62, 120));
  const Fbm body(seed, 3, 3, 3);
  const Fbm foam(seed + 4, 4, 2, 3);
  PaintPixels(img, [&](int x, int y) {
    const double u = x / 64.0, v = y / 64.0;
    QColor c = Mix(QColor(12, 54, 112), QColor(30, 110, 168), body.At(u, v) * 1.4 - 0.2);
    // Highest where the foam noise passes 0.5, so foam follows the winding line between high and
    // low noise rather than forming blobs.
    const double ridge = 1 - std::fabs(2 * foam.At(u, v) - 1);
    // Foam appears for noise between 0.4 and 0.6 and thickens towards 0.5: at 0.45 the ridge is
    // 0.9 and the mix is half white.
    if (ridge > 0.8) c = Mix(c, QColor(236, 246, 252), (ridge - 0.8) / 0.2);
    return c;
  });
  return img;
}

// --- Leaves -----------------------------------------------------------------------

struct LeafStyle {
  QColor ground_dark, ground_light;
  // Must hold at least one colour, for the same reason as the blades of GrassStyle.
  std::vector<QColor> leaves;
  int count;
  double length_min, length_max;
  double width_ratio;  // width / length
  // Degrees as Leaf takes them: 0 lays the leaf level, and larger angles turn it clockwise on the
  // screen.
  double angle_min, angle_max;
};

QImage Leaves(std::uint32_t seed, int size, const LeafStyle& s) {
  QImage img = NewPicture(size, size, s.ground_dark);
  // Fills every pixel, so it has to run before the leaves are painted.
  NoiseGround(img, seed, s.ground_dark, s.ground_light, 4);
  PaintWrapped(img, [&](QPainter& p) {
    Rng r(seed + 2);
    for (int i = 0; i < s.count; ++i) {
      const QPointF c(r.Range(0, size), r.Range(0, size));
      const double len = r.Range(s.length_min, s.length_max);
      const QColor fill = Shade(s.leaves[static_cast<size_t>(r.Int(static_cast<int>(s.leaves.size())))],
                                r.Range(0.88, 1.12));
      // The width follows from the length: a leaf 16 long with ratio 0.5 is 8 wide. The vein is a
      // lighter tone of the leaf's own colour.
      Leaf(p, c, len, len * s.width_ratio, r.Range(s.angle_min, s.angle_max), fill,
           Shade(fill, 1.25));
    }
  });
  return img;
}

// --- Bark ---------------------------------------------------------------------------

struct BarkStyle {
  QColor dark, mid, light;
  // More cells across than down stretch the pattern upright. With 10 and 2 on a 64-pixel picture
  // the largest features are 6.4 wide and 32 high.
  int cells_across, cells_down;
  // A factor on the width of the crack band. It is not clamped, and the darkest bark passes 2.2
  // for extra wide cracks.
  double fissures;  // 0 none … 1 deep
};

QImage Bark(std::uint32_t seed, int size, const BarkStyle& s) {
  QImage img = NewPicture(size, size, s.mid);
  const Fbm body(seed, s.cells_across, s.cells_down, 4);
  // Coarser than the body across, so that cracks run between groups of ridges: 10 cells give 6.
  // The + 1 keeps the count above zero for small values.
  const Fbm cracks(seed + 3, s.cells_across / 2 + 1, 2, 3);
  PaintPixels(img, [&](int x, int y) {
    const double u = double(x) / size, v = double(y) / size;
    // Noise 0.5 gives the middle colour; below 1/6 it is pure dark and above 5/6 pure light,
    // because Ramp clamps.
    QColor c = Ramp(s.dark, s.mid, s.light, body.At(u, v) * 1.5 - 0.25);
    // Zero where the crack noise passes 0.5, so the cracks follow that contour as long winding
    // lines.
    const double ridge = std::fabs(2 * cracks.At(u, v) - 1);
    // With fissures at 1, a ridge of 0.06 gives half crack colour and 0 gives all of it. With
    // fissures at 0 the condition cannot hold, so the division by zero is never reached.
    if (ridge < 0.12 * s.fissures) c = Mix(c, Shade(s.dark, 0.6), 1 - ridge / (0.12 * s.fissures));
    return c;
  });
  return img;
}

QImage Birch(std::uint32_t seed) {
  QImage img = NewPicture(64, 64, QColor(236, 232, 222));
  // Fewer cells across than down, the reverse of the other barks, so the shading lies in level
  // bands.
  const Fbm body(seed, 2, 6, 3);
  PaintPixels(img, [&](int x, int y) {
    return Mix(QColor(214, 210, 200), QColor(248, 246, 240), body.At(x / 64.0, y / 64.0) * 1.4 - 0.2);
  });
  PaintWrapped(img, [&](QPainter& p) {
    Rng r(seed + 8);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 20; ++i) {
      const QPointF c(r.Range(0, 64), r.Range(0, 64));
      p.setBrush(Mix(QColor(40, 38, 36), QColor(96, 90, 84), r.Real()));
      // Radii of 3 to 8 across but at most 1.6 down make the level dark dashes of birch bark.
      p.drawEllipse(c, r.Range(3, 8), r.Range(0.6, 1.6));
    }
    for (int i = 0; i < 3; ++i) {
      const QPointF c(r.Range(0, 64), r.Range(0, 64));
      p.setBrush(QColor(58, 52, 46));
      // A lens 12 wide between two curves. A quadratic curve reaches half way to its control
      // point, so it rises 2.5 above the ends and sinks 1 below them.
      QPainterPath patch(QPointF(c.x() - 6, c.y()));
      patch.quadTo(c.x(), c.y() - 5, c.x() + 6, c.y());
      patch.quadTo(c.x(), c.y() + 2, c.x() - 6, c.y());
      p.drawPath(patch);
    }
  });
  return img;
}

// Plates of pine bark between dark gaps.
QImage BarkPlates(std::uint32_t seed) {
  QImage img = NewPicture(64, 64, QColor(70, 40, 26));
  Rng r(seed);
  // A request for 12 sites on a square gives 3 columns and 4 rows, so exactly 12. For other counts
  // RandomSites may return more, which is why the loop below goes by the size of the list.
  CellSites sites = RandomSites(r, 12, 64, 64);
  // Plates are taller than wide.
  std::vector<QColor> colours;
  // One colour per site in the same order, so the index returned by Nearest picks the plate's
  // colour.
  for (size_t i = 0; i < sites.sites.size(); ++i)
    colours.push_back(Mix(QColor(150, 80, 48), QColor(190, 118, 74), r.Real()));
  const Fbm grain(seed + 5, 8, 4, 3);
  PaintPixels(img, [&](int x, int y) {
    // In the search below y and its wrap extent are both scaled by 0.7, so the pattern still
    // repeats after 64 rows. The sites keep coordinates up to 64; WrapDelta folds them into the
    // shorter extent.
    double d1, d2;
    int index;
    // Squash y so that cells come out tall.
    sites.Nearest(x, y * 0.7 + 0.0, 64, 64 * 0.7, d1, d2, index);
    // Zero half way between the two nearest sites and growing inwards, so a small value marks the
    // gap between plates.
    const double edge = d2 - d1;
    if (edge < 1.8) return Mix(QColor(52, 28, 18), QColor(80, 46, 30), edge / 1.8);
    const QColor c = colours[static_cast<size_t>(index)];
    // The plate brightens from its rim inwards and levels off once edge reaches 8; the grain
    // varies this by up to 0.075 either way.
    return Shade(c, 0.8 + 0.3 * Clamp01(edge / 8) + 0.15 * (grain.At(x / 64.0, y / 64.0) - 0.5));
  });
  return img;
}

QImage RingBark(std::uint32_t seed) {
  QImage img = NewPicture(64, 64, QColor(130, 126, 118));
  const Fbm body(seed, 8, 2, 3);
  const Fbm warp(seed + 2, 2, 2, 2);
  PaintPixels(img, [&](int x, int y) {
    const double u = x / 64.0, v = y / 64.0;
    QColor c = Mix(QColor(104, 100, 94), QColor(168, 164, 154), body.At(u, v) * 1.4 - 0.2);
    // Five full turns down the picture make the rings join at top and bottom. The noise shifts a
    // ring by up to 0.6 of the ring spacing, so the rings waver.
    const double ring = std::sin(2 * kPi * (5 * v + 0.6 * warp.At(u, v)));
    // The dark line lies at the wave's top, and the band from 0.6 to 0.8 on both sides of it is
    // lightened, so the ring looks raised.
    if (ring > 0.8) c = Shade(c, 0.7);
    else if (ring > 0.6) c = Shade(c, 1.1);
    return c;
  });
  return img;
}

QImage MossyBark(std::uint32_t seed) {
  QImage img = Bark(seed, 64, {QColor(58, 42, 30), QColor(98, 74, 52), QColor(132, 104, 74), 8, 2, 0.9});
  const Fbm moss(seed + 6, 3, 3, 4);
  const Fbm speck(seed + 7, 16, 16, 1);
  // Works on the rows directly because the moss is mixed over the bark already there, and
  // PaintPixels passes its function only the position, not the old colour.
  for (int y = 0; y < 64; ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < 64; ++x) {
      const double m = moss.At(x / 64.0, y / 64.0);
      if (m < 0.55) continue;
      const QColor green = Mix(QColor(86, 126, 44), QColor(142, 176, 70), speck.At(x / 64.0, y / 64.0));
      // Moss sets in at noise 0.55 and covers fully from 0.65: at 0.60 bark and moss mix evenly,
      // and Mix clamps anything above.
      row[x] = Mix(QColor(row[x]), green, (m - 0.55) / 0.1).rgb();
    }
  }
  return img;
}

// --- Ground -----------------------------------------------------------------------

QImage Sand(std::uint32_t seed) {
  QImage img = NewPicture(64, 64, QColor(226, 200, 146));
  const Fbm body(seed, 4, 4, 3);
  // One source can run on outside the painter here, because PaintPixels visits each pixel once and
  // in a fixed order. Single grains need no partner across the edge.
  Rng r(seed + 1);
  PaintPixels(img, [&](int x, int y) {
    QColor c = Mix(QColor(212, 182, 126), QColor(240, 218, 168), body.At(x / 64.0, y / 64.0) * 1.4 - 0.2);
    // About 3 percent of the pixels become dark grains and 4 percent light ones; the rest vary
    // between 0.94 and 1.04 of the base colour.
    const double grain = r.Real();
    if (grain > 0.97) return Shade(c, 0.72);
    if (grain < 0.04) return Shade(c, 1.12);
    return Shade(c, 0.94 + 0.1 * r.Real());
  });
  return img;
}

QImage Soil(std::uint32_t seed) {
  QImage img = NewPicture(64, 64, QColor(104, 72, 46));
  const Fbm body(seed, 4, 4, 4);
  Rng g(seed + 9);
  PaintPixels(img, [&](int x, int y) {
    const QColor c = Ramp(QColor(70, 46, 28), QColor(110, 76, 48), QColor(146, 108, 70),
                          body.At(x / 64.0, y / 64.0) * 1.5 - 0.25);
    // A separate random value per pixel, between 0.92 and 1.06, roughens the smooth noise into
    // crumbs.
    return Shade(c, 0.92 + 0.14 * g.Real());
  });
  // Stones come after the soil, which overwrites every pixel, and are wrapped so that one cut by
  // an edge is completed opposite.
  PaintWrapped(img, [&](QPainter& p) {
    Rng r(seed + 3);
    for (int i = 0; i < 16; ++i) {
      const QPointF c(r.Range(0, 64), r.Range(0, 64));
      const QColor stone = Mix(QColor(120, 110, 98), QColor(170, 150, 124), r.Real());
      p.setPen(QPen(Shade(stone, 0.65), 0.6));
      p.setBrush(stone);
      p.drawEllipse(c, r.Range(1.0, 2.4), r.Range(0.8, 1.8));
    }
  });
  return img;
}

QImage DriedMushroom(std::uint32_t seed) {
  QImage img = NewPicture(64, 64, QColor(176, 146, 110));
  const Fbm body(seed, 3, 3, 4);
  const Fbm wrinkles(seed + 2, 6, 6, 2);
  PaintPixels(img, [&](int x, int y) {
    const double u = x / 64.0, v = y / 64.0;
    QColor c = Ramp(QColor(128, 96, 64), QColor(180, 148, 108), QColor(214, 190, 152),
                    body.At(u, v) * 1.5 - 0.25);
    const double ridge = std::fabs(2 * wrinkles.At(u, v) - 1);
    // Wrinkles are drawn where the noise is close to 0.5, as with the bark cracks: full colour at
    // ridge 0, half at 0.04, none from 0.08.
    if (ridge < 0.08) c = Mix(c, QColor(96, 66, 40), 1 - ridge / 0.08);
    return c;
  });
  PaintWrapped(img, [&](QPainter& p) {
    Rng r(seed + 4);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
      const QPointF c(r.Range(0, 64), r.Range(0, 64));
      // The alpha of 200 lets the wrinkles show faintly through the pale spots.
      p.setBrush(QColor(236, 220, 190, 200));
      p.drawEllipse(c, r.Range(1.5, 3.5), r.Range(1.2, 2.8));
    }
  });
  return img;
}

QImage Pebbles(std::uint32_t seed) {
  QImage img = NewPicture(64, 64, QColor(120, 110, 96));
  Rng r(seed);
  CellSites sites = RandomSites(r, 12, 64, 64);
  std::vector<QColor> colours;
  const QColor palette[] = {QColor(168, 164, 156), QColor(190, 176, 150), QColor(140, 136, 132),
                            QColor(206, 196, 180), QColor(150, 128, 106), QColor(176, 182, 186)};
  // The 6 must match the number of palette entries: Int(6) returns 0 to 5.
  for (size_t i = 0; i < sites.sites.size(); ++i) colours.push_back(palette[r.Int(6)]);
  const Fbm speck(seed + 2, 16, 16, 1);
  PaintPixels(img, [&](int x, int y) {
    double d1, d2;
    int index;
    sites.Nearest(x, y, 64, 64, d1, d2, index);
    const double edge = d2 - d1;
    // The gap colour runs from dark in the middle of the joint to lighter at the stone's rim,
    // where edge reaches 2.2.
    if (edge < 2.2) return Mix(QColor(92, 82, 70), QColor(120, 108, 92), edge / 2.2);
    // Rounded look: darker towards the rim, a soft highlight up and left.
    const QPointF s = sites.sites[static_cast<size_t>(index)];
    // The highlight sits 2 pixels up and left of the site. Measuring with WrapDelta keeps it whole
    // on a stone that crosses the picture edge.
    const double hx = WrapDelta(x, s.x() - 2, 64), hy = WrapDelta(y, s.y() - 2, 64);
    // Falls evenly from 1 at the highlight to 0 at 6 pixels: 3 pixels away it is 0.5, which mixes
    // in 0.175 of the pale colour below.
    const double glow = std::max(0.0, 1 - std::sqrt(hx * hx + hy * hy) / 6);
    const QColor c = Shade(colours[static_cast<size_t>(index)],
                           0.78 + 0.22 * Clamp01(edge / 7) + 0.06 * (speck.At(x / 64.0, y / 64.0) - 0.5));
    return Mix(c, QColor(250, 248, 244), glow * 0.35);
  });
  return img;
}

QImage WaterWeed(std::uint32_t seed) {
  QImage img = Water(seed, 64, {QColor(24, 92, 110), QColor(52, 140, 150), QColor(150, 214, 220), 3, 0.4});
  PaintWrapped(img, [&](QPainter& p) {
    Rng r(seed + 6);
    for (int i = 0; i < 7; ++i) {
      const double x0 = r.Range(0, 64);
      const double amp = r.Range(2, 5);
      const double phase = r.Range(0, 2 * kPi);
      // One or two whole waves per picture height, so a strand leaves the bottom at the x where it
      // enters at the top.
      const int waves = 1 + r.Int(2);
      const QColor c = Mix(QColor(46, 130, 54), QColor(110, 180, 70), r.Real());
      QPainterPath strand;
      // Runs 4 pixels past both edges to keep the round caps out of sight. The test for the first
      // point relies on the loop starting at exactly -4.
      for (int y = -4; y <= 68; y += 2) {
        const QPointF pt(x0 + amp * std::sin(2 * kPi * waves * y / 64.0 + phase), y);
        if (y == -4) strand.moveTo(pt);
        else strand.lineTo(pt);
      }
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(c, r.Range(1.6, 2.6), Qt::SolidLine, Qt::RoundCap));
      p.drawPath(strand);
      for (int k = 0; k < 6; ++k) {
        // Six leaves about 10.7 pixels apart, each moved down by up to 6, so their order along the
        // strand is kept.
        const double y = k * 64.0 / 6 + r.Range(0, 6);
        // The same formula as for the strand, so that leaves stay attached; change both together.
        const double x = x0 + amp * std::sin(2 * kPi * waves * y / 64.0 + phase);
        // Odd leaves go to the right at -45 degrees and even ones to the left at -135, so both
        // kinds point upwards and away from the stem.
        Leaf(p, QPointF(x + (k % 2 ? 3 : -3), y), r.Range(6, 9), 2.4, k % 2 ? -45.0 : -135.0,
             Shade(c, 1.1), Shade(c, 1.3));
      }
    }
  });
  return img;
}

}  // namespace

QImage DrawNatureTexture(int n) {
  // The same rule as in DrawCraftTexture. The painters add small offsets to this seed for their
  // separate layers, so a new layer should take an offset its picture does not use yet.
  const auto seed = static_cast<std::uint32_t>(n * 7919);
  const QColor green(64, 140, 48), lightGreen(104, 176, 64), darkGreen(40, 100, 36);
  switch (n) {
    case 1:  // 草坪 lawn
      return Grass(seed, 64, {QColor(46, 112, 36), QColor(80, 150, 50),
                              {green, lightGreen, darkGreen, QColor(120, 190, 72)}, 320, 5, 9, 1.2, 2.0, 22});
    case 2:  // 湖水1 lake
      return Water(seed, 64, {QColor(40, 110, 180), QColor(96, 166, 220), QColor(210, 236, 250), 5, 0.8});
    case 3:  // 海水1 sea
      return SeaScallops(seed);
    case 5: {  // 浮萍 duckweed
      QImage img = Water(seed, 64, {QColor(26, 76, 66), QColor(46, 110, 92), QColor(120, 170, 150), 4, 0.3});
      PaintWrapped(img, [&](QPainter& p) {
        Rng r(seed + 1);
        for (int i = 0; i < 55; ++i) {
          const QPointF c(r.Range(0, 64), r.Range(0, 64));
          const double rad = r.Range(1.8, 3.4);
          const QColor leaf = Mix(QColor(110, 184, 52), QColor(160, 214, 80), r.Real());
          p.setPen(QPen(Shade(leaf, 0.7), 0.6));
          p.setBrush(leaf);
          // The second radius is 0.75 to 1 times the first, so that the leaves are not all perfect
          // circles.
          p.drawEllipse(c, rad, rad * r.Range(0.75, 1.0));
          p.setPen(Qt::NoPen);
          p.setBrush(Shade(leaf, 1.25));
          // A lighter spot up and left on each leaf; it is drawn together with its leaf so that
          // later leaves can cover it.
          p.drawEllipse(QPointF(c.x() - rad * 0.3, c.y() - rad * 0.3), rad * 0.3, rad * 0.3);
        }
      });
      return img;
    }
    case 6:  // 树皮1 bark
      return Bark(seed, 64, {QColor(60, 38, 24), QColor(112, 76, 48), QColor(150, 110, 74), 10, 2, 1.0});
    case 7:  // 枯草 dry grass
      return Grass(seed, 64, {QColor(150, 120, 64), QColor(196, 166, 96),
                              {QColor(214, 184, 110), QColor(190, 156, 82), QColor(232, 210, 140),
                               QColor(168, 132, 70)}, 300, 6, 11, 1.1, 1.8, 35});
    case 8:  // 干菌 dried mushroom
      return DriedMushroom(seed);
    case 9:  // 麦苗 wheat seedlings
      return Seedlings(seed);
    case 10:  // 白菊 white daisies
      return Daisies(seed);
    case 15:  // 砂子 sand
      return Sand(seed);
    case 16:  // 土地 soil
      return Soil(seed);
    case 21:  // 树叶1 green leaves
      return Leaves(seed, 64, {QColor(28, 70, 30), QColor(50, 100, 44),
                               {QColor(70, 150, 56), QColor(96, 170, 60), QColor(52, 126, 48)},
                               26, 12, 20, 0.5, 0, 360});
    case 22:  // 树叶2 autumn leaves
      return Leaves(seed, 64, {QColor(110, 70, 40), QColor(150, 100, 56),
                               {QColor(226, 120, 40), QColor(236, 180, 52), QColor(196, 70, 40),
                                QColor(170, 110, 50)}, 26, 12, 20, 0.52, 0, 360});
    case 23:  // 竹叶1 bamboo leaves
      // The narrow angle range from -60 to -20 makes all leaves rise to the right; the next
      // picture uses 15 to 60, so its leaves fall to the right.
      return Leaves(seed, 64, {QColor(150, 196, 110), QColor(190, 222, 150),
                               {QColor(56, 130, 56), QColor(76, 150, 64), QColor(44, 112, 50)},
                               18, 24, 34, 0.18, -60, -20});
    case 24:  // 竹叶2 bamboo leaves on pale ground
      return Leaves(seed, 64, {QColor(214, 224, 170), QColor(236, 240, 200),
                               {QColor(64, 140, 70), QColor(90, 160, 80), QColor(50, 120, 66)},
                               16, 22, 32, 0.17, 15, 60});
    case 25:  // 鹅卵石 pebbles
      return Pebbles(seed);
    case 26:  // 水草 water weed
      return WaterWeed(seed);
    case 27: {  // 野草 wild grass
      QImage img = Grass(seed, 64, {QColor(60, 106, 40), QColor(104, 146, 58),
                                    {QColor(96, 150, 56), QColor(140, 176, 70), QColor(70, 128, 48),
                                     QColor(160, 170, 80)}, 260, 6, 13, 1.0, 1.8, 40});
      // Blossoms are painted over the finished grass. Seed + 2 differs from the blades' seed + 1,
      // so the blossoms do not sit exactly on the blade bases.
      Blossoms(img, seed + 2, 10, {QColor(248, 220, 60), QColor(180, 130, 220), QColor(250, 250, 250)},
               QColor(240, 170, 40), 1.8);
      return img;
    }
    case 29:  // 树皮2 birch
      return Birch(seed);
    case 30:  // 树皮3 deep-fissured dark bark
      // Fissures of 2.2 widen the crack limit from 0.12 to 0.264, and 6 cells across give broader
      // ridges than the 10 of the first bark.
      return Bark(seed, 64, {QColor(40, 30, 24), QColor(78, 62, 48), QColor(110, 92, 72), 6, 2, 2.2});
    case 31:  // 树皮4 pine plates
      return BarkPlates(seed);
    case 32:  // 树皮5 ringed grey bark
      return RingBark(seed);
    case 33:  // 树皮5 mossy bark
      return MossyBark(seed);
    case 34:  // 湖水2 green lake
      return Water(seed, 64, {QColor(30, 110, 100), QColor(80, 164, 140), QColor(196, 236, 216), 6, 0.7});
    case 35:  // 湖水3 clear water with sparkles
      return Sparkles(seed);
    case 36:  // 海水2 sea with foam
      return SeaFoam(seed);
    case 37:  // 草地1 light meadow
      return Grass(seed, 64, {QColor(84, 156, 56), QColor(126, 190, 76),
                              {QColor(120, 190, 70), QColor(150, 208, 90), QColor(96, 170, 60)}, 240, 4, 7, 1.0, 1.7, 30});
    case 38:  // 草地2 clover
      return Clover(seed);
    case 39: {  // 草地3 meadow with tiny flowers
      QImage img = Grass(seed, 64, {QColor(56, 130, 48), QColor(96, 168, 62),
                                    {QColor(84, 160, 58), QColor(110, 184, 70)}, 240, 4, 8, 1.0, 1.8, 28});
      Blossoms(img, seed + 3, 14, {QColor(250, 170, 200), QColor(255, 255, 255), QColor(230, 120, 170)},
               QColor(250, 220, 90), 2.0);
      return img;
    }
    case 40:  // 草地4 dark lush grass
      return Grass(seed, 64, {QColor(22, 70, 26), QColor(40, 100, 36),
                              {QColor(36, 110, 40), QColor(56, 136, 48), QColor(28, 90, 34),
                               QColor(72, 150, 56)}, 380, 8, 14, 1.3, 2.2, 18});
    default:
      // The null image tells TexturePictureImage to ask DrawCraftTexture for this number.
      return {};
  }
}

}  // namespace hlxk::texture_painting
