// Picture masks of a group's video frame: the geometric masks, the outline
// and picture masks, the mask table and the drawings of the built-in mask
// picture pairs.
#include "document/picture_masks.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>
#include <cmath>
#include <map>
#include <numbers>

#include "document/group.h"
#include "document/video_transitions.h"
#include "foundation/argument_text.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/png_image.h"

namespace hlxk {

namespace {

constexpr double kPi = std::numbers::pi;

// One mask name and the stem of its picture pair. The part digit is appended to the stem: "heart"
// gives "heart0", which cuts the video frame, and "heart1", which clears the page under it.
struct MaskEntry {
  const char* name;  // UTF-8 source text, converted to GBK on first use
  const char* base;
};

// Each stem here has either a colour pair in kFilters or a drawing in ShapeFor; a new row needs
// one of the two, or a picture resource in the executable. The order is also the order of
// MaskResourceBases.
constexpr MaskEntry kMasks[] = {
    {"心形", "heart"},      {"爆炸", "bomb"},       {"树叶1", "leaf"},
    {"树叶2", "leaf1"},     {"树叶3", "leaf2"},     {"树叶4", "leaf3"},
    {"树叶5", "leaf4"},     {"书本", "book"},       {"房子", "house"},
    {"动物头", "pig"},      {"灯笼形", "lamp"},     {"酒瓶形", "bottle"},
    {"酒杯形", "cup"},      {"苹果形", "apple"},    {"花瓣形", "flower"},
    {"水滴形", "waterdot"}, {"桃子形", "peach"},    {"颜色过滤1", "gray"},
    {"颜色过滤2", "darkb"}, {"颜色过滤3", "dark"},  {"颜色过滤4", "red"},
    {"颜色过滤5", "green"}, {"颜色过滤6", "blue"},  {"扇形", "fan"},
    {"云朵形", "cloud"},    {"涂抹", "brush"},
};

const std::map<AnsiString, AnsiString>& MaskTable() {
  static const std::map<AnsiString, AnsiString> table = [] {
    std::map<AnsiString, AnsiString> t;
    // The keys are GBK because MaskResourceBase compares the mask name's bytes directly, without
    // converting it.
    for (const MaskEntry& e : kMasks) t[platform::Utf8ToGbk(e.name)] = e.base;
    return t;
  }();
  return table;
}

// --- Colour filters -------------------------------------------------------------

struct FilterColours {
  // part0 is combined with the frame and part1 with the page, both by bitwise AND, and the two
  // results are then ORed. With "gray", a frame channel of 100 becomes 100 & 200 = 64, and the
  // page's share becomes 0.
  const char* base;
  QRgb part0;
  QRgb part1;
};

constexpr FilterColours kFilters[] = {
    {"gray", qRgb(200, 200, 200), qRgb(0, 0, 0)},
    {"darkb", qRgb(255, 255, 255), qRgb(70, 70, 70)},
    {"dark", qRgb(255, 255, 255), qRgb(120, 120, 120)},
    {"red", qRgb(100, 200, 200), qRgb(0, 0, 0)},
    {"green", qRgb(200, 100, 200), qRgb(0, 0, 0)},
    {"blue", qRgb(200, 200, 100), qRgb(0, 0, 0)},
};

// --- Shape drawings ----------------------------------------------------------------
// Each drawing is a filled outline in its own picture size; the pictures
// are stretched to the video rectangle, so only the outline matters.

struct ShapeArt {
  // The size in pixels of the picture the path is drawn into; the path uses the same coordinates,
  // with y pointing down.
  int width = 0;
  int height = 0;
  QPainterPath path;
};

QPainterPath Ellipse(double cx, double cy, double rx, double ry) {
  QPainterPath p;
  p.addEllipse(QPointF(cx, cy), rx, ry);
  return p;
}

// QTransform applies the last call first, so a point is moved to the origin, turned and moved
// back. Positive degrees turn clockwise on the screen, as y points down.
QPainterPath Rotated(const QPainterPath& p, double degrees, QPointF about) {
  QTransform t;
  t.translate(about.x(), about.y());
  t.rotate(degrees);
  t.translate(-about.x(), -about.y());
  return t.map(p);
}

// Turns a line into a fillable area. DrawShapePart paints without a pen, so a bare line would not
// show, and only an area can be united with or cut out of another.
QPainterPath Stroke(const QPainterPath& line, double width) {
  QPainterPathStroker s;
  s.setWidth(width);
  s.setCapStyle(Qt::RoundCap);
  s.setJoinStyle(Qt::RoundJoin);
  return s.createStroke(line);
}

QPainterPath Polygon(const std::vector<QPointF>& pts) {
  QPainterPath p;
  p.addPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
  p.closeSubpath();
  return p;
}

// Overlapping parts are merged into one area. Merely adding them to one path would leave holes
// where they overlap under Qt's default odd-even rule.
QPainterPath Union(std::initializer_list<QPainterPath> parts) {
  QPainterPath out;
  out.setFillRule(Qt::WindingFill);
  for (const QPainterPath& p : parts) out = out.united(p);
  return out;
}

// The left half runs from the bottom tip up to the notch at (260, 95), and the right half returns
// along the same curve mirrored as 520 - x. Moving a point on one side needs its partner moved
// too, for instance x = 80 with x = 440.
ShapeArt Heart() {
  QPainterPath p;
  p.moveTo(260, 460);
  p.cubicTo(120, 350, 20, 255, 20, 150);
  p.cubicTo(20, 70, 80, 20, 150, 20);
  p.cubicTo(200, 20, 240, 50, 260, 95);
  p.cubicTo(280, 50, 320, 20, 370, 20);
  p.cubicTo(440, 20, 500, 70, 500, 150);
  p.cubicTo(500, 255, 400, 350, 260, 460);
  p.closeSubpath();
  return {520, 480, p};
}

ShapeArt Bomb() {
  // An explosion burst: sixteen spikes of uneven length round a ragged core.
  static const double outer[] = {290, 232, 276, 250, 292, 226, 268, 284,
                                 240, 288, 230, 270, 296, 244, 262, 280};
  static const double inner[] = {150, 132, 160, 138, 146, 128, 158, 140,
                                 134, 152, 142, 130, 156, 136, 148, 144};
  std::vector<QPointF> pts;
  const QPointF c(300, 300);
  // Each spike adds a tip at a0 and a valley at a1, half a step (11.25 degrees) later. The sine
  // shifts a0 by at most 0.05 radians, too little to swap neighbouring points, so the outline does
  // not cross itself. The first tip lands at (590, 300).
  for (int i = 0; i < 16; ++i) {
    const double a0 = 2 * kPi * i / 16 + 0.05 * std::sin(i * 2.3);
    const double a1 = a0 + kPi / 16;
    pts.emplace_back(c.x() + outer[i] * std::cos(a0), c.y() + outer[i] * std::sin(a0));
    pts.emplace_back(c.x() + inner[i] * std::cos(a1), c.y() + inner[i] * std::sin(a1));
  }
  return {600, 600, Polygon(pts)};
}

// The control point lies 6 to the right and the end 4 to the left, which bends the stem slightly.
// The round cap adds half the width beyond y1: width 16 ending at 590 reaches 598.
QPainterPath LeafStem(double x, double y0, double y1, double width) {
  QPainterPath line;
  line.moveTo(x, y0);
  line.quadTo(x + 6, (y0 + y1) / 2, x - 4, y1);
  return Stroke(line, width);
}

ShapeArt Leaf() {
  // A plain pointed leaf, leaning to the right.
  QPainterPath body;
  body.moveTo(300, 50);
  body.cubicTo(470, 160, 470, 410, 300, 500);
  body.cubicTo(130, 410, 130, 160, 300, 50);
  body.closeSubpath();
  // The stem begins at y 470, inside the body that ends at 500, so the two merge into one piece.
  const QPainterPath leaf = Union({body, LeafStem(300, 470, 570, 18)});
  return {600, 600, Rotated(leaf, 30, QPointF(300, 310))};
}

ShapeArt LeafSerrated() {
  // A long leaf with a toothed edge.
  std::vector<QPointF> right, left;
  const int steps = 180;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double y = 40 + t * 460;
    // w is half the leaf's width. The sine brings it to zero at both ends, and the last factor
    // narrows the lower part. Halfway down, at t = 0.5, w is 150 * 0.875 = 131.25 and the tooth
    // adds 14, so the edge lies 145.25 from the middle line.
    const double w = 150 * std::pow(std::sin(kPi * t), 0.85) * (1 - 0.25 * t);
    const double tooth = 14 * std::fabs(std::sin(t * kPi * 11)) * std::sin(kPi * t);
    right.emplace_back(300 + w + tooth, y);
    left.emplace_back(300 - w - tooth, y);
  }
  std::vector<QPointF> pts = right;
  // The left edge is added in reverse, so the outline runs down the right side and back up the
  // left. In forward order the closing edges would cut across the leaf.
  pts.insert(pts.end(), left.rbegin(), left.rend());
  const QPainterPath leaf = Union({Polygon(pts), LeafStem(300, 480, 590, 16)});
  return {600, 600, Rotated(leaf, -20, QPointF(300, 310))};
}

ShapeArt LeafMaple() {
  // A five-lobed maple leaf with small teeth on its lobes.
  std::vector<QPointF> pts;
  const QPointF c(300, 310);
  const int steps = 400;
  for (int i = 0; i < steps; ++i) {
    const double a = 2 * kPi * i / steps;
    // Lobes point up, up-left, up-right, left and right; the stem gap is
    // at the bottom (a = pi/2 in picture coordinates, y down).
    const double u = a + kPi / 2;  // 0 at the top
    // The absolute cosine of 2.5 u peaks five times in a full turn, which makes the five lobes,
    // with one peak at the top where u is 0 or a full turn.
    const double lobe = std::pow(std::fabs(std::cos(2.5 * u)), 0.9);
    // Close to 1 around the bottom and fading to about 0.37 at half a radian from it.
    // std::remainder gives the shortest signed angle to the bottom. This factor flattens lobes,
    // tips and teeth there to make room for the stem.
    const double bottom = std::exp(-std::pow((std::remainder(a - kPi / 2, 2 * kPi)) / 0.5, 2));
    // A lobe's tip is sharp, its sides carry a few teeth.
    const double tip = std::pow(std::fabs(std::cos(2.5 * u)), 12);
    // At the top lobe and tip are 1 and bottom is practically 0, so r is 95 + 150 + 45 = 290 and
    // the point lies at y = 20. Straight down, lobe and tip are 0 and only the base radius of 95
    // remains.
    double r = 95 + 150 * lobe * (1 - 0.8 * bottom) + 45 * tip * (1 - bottom);
    // 17.5 is seven times 2.5, so this sine is zero exactly at the lobe tips and the teeth sit
    // only on the lobes' sides.
    r += 16 * std::pow(std::fabs(std::sin(17.5 * u)), 4) * lobe * (1 - bottom);
    pts.emplace_back(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
  }
  return {600, 600, Union({Polygon(pts), LeafStem(300, 380, 590, 16)})};
}

ShapeArt LeafRound() {
  // A round, heart-shaped leaf with its tip upwards.
  QPainterPath p;
  // The outline is symmetric about x = 300, with the right half drawn first and the left half
  // following as 600 - x. Both halves meet in the cleft at (300, 470), which the stem's upper cap
  // just touches.
  p.moveTo(300, 40);
  p.cubicTo(360, 120, 540, 170, 540, 330);
  p.cubicTo(540, 450, 440, 510, 370, 510);
  p.cubicTo(330, 510, 310, 490, 300, 470);
  p.cubicTo(290, 490, 270, 510, 230, 510);
  p.cubicTo(160, 510, 60, 450, 60, 330);
  p.cubicTo(60, 170, 240, 120, 300, 40);
  p.closeSubpath();
  return {600, 600, Union({p, LeafStem(300, 480, 590, 18)})};
}

ShapeArt LeafGinkgo() {
  // A fan-shaped ginkgo leaf with a notch in the middle of its edge.
  const QPointF apex(300, 470);
  const double radius = 360;
  std::vector<QPointF> pts;
  pts.push_back(apex);
  const int steps = 120;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    // Runs from 1.22 pi to 1.78 pi, which lies above the apex because y points down; t = 0.5
    // points straight up.
    const double a = kPi * (1.0 + 0.22) + t * kPi * (1.0 - 2 * 0.22);  // upper arc
    double r = radius * (0.92 + 0.08 * std::sin(t * kPi));
    r -= 14 * std::fabs(std::sin(t * kPi * 9)) * 0.5;  // a wavy rim
    const double notch = std::exp(-std::pow((t - 0.5) / 0.035, 2));
    // The notch is a narrow dip round t = 0.5. There the radius is 360 less 7 for the rim, 353,
    // and the notch takes 28 percent off, leaving about 254.
    r *= 1 - 0.28 * notch;
    pts.emplace_back(apex.x() + r * std::cos(a), apex.y() + r * std::sin(a));
  }
  return {600, 600, Union({Polygon(pts), LeafStem(300, 440, 590, 18)})};
}

ShapeArt Book() {
  // An open book: two curved pages over a cover.
  QPainterPath left;
  left.moveTo(350, 120);
  left.cubicTo(270, 60, 130, 55, 50, 95);
  left.lineTo(50, 430);
  left.cubicTo(130, 395, 270, 400, 350, 455);
  left.closeSubpath();
  // Mirrors the page as x' = 700 - x. The spine at x = 350 maps onto itself, so the two pages meet
  // without a gap.
  const QPainterPath right = QTransform(-1, 0, 0, 1, 700, 0).map(left);
  QPainterPath cover;
  cover.moveTo(350, 470);
  cover.cubicTo(270, 420, 120, 415, 20, 455);
  cover.lineTo(20, 130);
  cover.lineTo(50, 120);
  cover.lineTo(50, 430);
  cover.cubicTo(130, 395, 270, 400, 350, 455);
  cover.cubicTo(430, 400, 570, 395, 650, 430);
  cover.lineTo(650, 120);
  cover.lineTo(680, 130);
  cover.lineTo(680, 455);
  cover.cubicTo(580, 415, 430, 420, 350, 470);
  cover.closeSubpath();
  return {700, 500, Union({left, right, cover})};
}

ShapeArt House() {
  const QPainterPath body = Polygon({{300, 50}, {570, 300}, {505, 300}, {505, 560},
                                     {95, 560}, {95, 300}, {30, 300}});
  QPainterPath chimney;
  chimney.addRect(400, 90, 60, 150);
  return {600, 600, Union({body, chimney})};
}

ShapeArt Pig() {
  // A pig's head: a wide round face, two floppy ears folding outwards and
  // a broad snout with its two nostrils left open.
  const QPainterPath face = Ellipse(300, 300, 225, 195);
  QPainterPath ear_left;
  ear_left.moveTo(150, 170);
  ear_left.cubicTo(90, 150, 30, 110, 20, 40);
  ear_left.cubicTo(110, 40, 200, 70, 250, 120);
  ear_left.closeSubpath();
  const QPainterPath ear_right = QTransform(-1, 0, 0, 1, 600, 0).map(ear_left);
  QPainterPath snout;
  snout.addRoundedRect(185, 340, 230, 150, 75, 75);
  const QPainterPath nostrils = Ellipse(255, 415, 24, 34).united(Ellipse(345, 415, 24, 34));
  // The nostrils are cut out last, from the whole union. Cutting them from the snout alone would
  // not open them, because the face lies behind it and would fill them again.
  return {600, 520, Union({face, ear_left, ear_right, snout}).subtracted(nostrils)};
}

ShapeArt Lamp() {
  // A round paper lantern with caps, a hook and a tassel.
  const QPainterPath body = Ellipse(230, 320, 200, 230);
  QPainterPath caps;
  caps.addRoundedRect(150, 60, 160, 55, 12, 12);
  caps.addRoundedRect(150, 525, 160, 55, 12, 12);
  QPainterPath hook;
  hook.addRect(220, 0, 20, 70);
  const QPainterPath tassel = Polygon({{215, 575}, {245, 575}, {275, 700}, {185, 700}});
  // Each part overlaps its neighbour: the hook ends at 70 under a cap that starts at 60, the caps
  // reach into the body, and the tassel starts at 575, above the lower cap's end at 580. Moving
  // one part means checking these overlaps.
  QPainterPath all = Union({body, caps, hook, tassel});
  return {460, 700, all};
}

ShapeArt Bottle() {
  QPainterPath p;
  // Goes clockwise from the top left of the mouth. The sides mirror each other as 300 - x, such as
  // the neck at 178 and 122.
  p.moveTo(115, 20);
  p.lineTo(185, 20);
  p.lineTo(185, 55);
  p.lineTo(178, 60);
  p.lineTo(178, 200);
  p.cubicTo(178, 250, 270, 270, 270, 340);
  p.lineTo(270, 660);
  p.cubicTo(270, 690, 250, 700, 220, 700);
  p.lineTo(80, 700);
  p.cubicTo(50, 700, 30, 690, 30, 660);
  p.lineTo(30, 340);
  p.cubicTo(30, 270, 122, 250, 122, 200);
  p.lineTo(122, 60);
  p.lineTo(115, 55);
  p.closeSubpath();
  return {300, 720, p};
}

ShapeArt Cup() {
  // A wine glass: a deep bowl, a thin stem and a round foot.
  QPainterPath p;
  p.moveTo(40, 30);
  p.lineTo(380, 30);
  p.cubicTo(395, 250, 310, 350, 224, 362);
  p.lineTo(224, 560);
  p.cubicTo(224, 580, 330, 585, 340, 610);
  p.lineTo(80, 610);
  p.cubicTo(90, 585, 196, 580, 196, 560);
  p.lineTo(196, 362);
  p.cubicTo(110, 350, 25, 250, 40, 30);
  p.closeSubpath();
  const QPainterPath foot = Ellipse(210, 615, 135, 28);
  return {420, 660, Union({p, foot})};
}

ShapeArt Apple() {
  QPainterPath body;
  body.moveTo(280, 150);
  body.cubicTo(360, 90, 520, 110, 530, 280);
  body.cubicTo(540, 440, 420, 585, 340, 575);
  body.cubicTo(310, 571, 300, 556, 280, 556);
  body.cubicTo(260, 556, 250, 571, 220, 575);
  body.cubicTo(140, 585, 20, 440, 30, 280);
  body.cubicTo(40, 110, 200, 90, 280, 150);
  body.closeSubpath();
  QPainterPath stem_line;
  // The stem starts at y 160, just below the dip of the body at 150, so it stays attached.
  stem_line.moveTo(280, 160);
  stem_line.quadTo(280, 90, 305, 30);
  const QPainterPath leaf = Rotated(Ellipse(370, 75, 65, 26), -25, QPointF(370, 75));
  return {560, 600, Union({body, Stroke(stem_line, 20), leaf})};
}

ShapeArt Flower() {
  // Five round petals round a centre.
  QPainterPath all;
  all.setFillRule(Qt::WindingFill);
  const QPointF c(300, 300);
  for (int i = 0; i < 5; ++i) {
    // The first petal points straight up and the others follow at 72 degree steps.
    const double a = -kPi / 2 + 2 * kPi * i / 5;
    const QPointF pc(c.x() + 150 * std::cos(a), c.y() + 150 * std::sin(a));
    // The petal's long axis is turned to point away from the centre; Rotated takes degrees, hence
    // the conversion. A petal reaches from 10 to 290 from the centre, and the round middle added
    // later covers the gaps between the inner ends.
    all = all.united(Rotated(Ellipse(pc.x(), pc.y(), 140, 105), a * 180 / kPi, pc));
  }
  all = all.united(Ellipse(300, 300, 110, 110));
  return {600, 600, all};
}

ShapeArt WaterDrop() {
  QPainterPath p;
  p.moveTo(220, 20);
  p.cubicTo(260, 150, 400, 260, 400, 420);
  p.cubicTo(400, 530, 320, 600, 220, 600);
  p.cubicTo(120, 600, 40, 530, 40, 420);
  p.cubicTo(40, 260, 180, 150, 220, 20);
  p.closeSubpath();
  return {440, 620, p};
}

ShapeArt Peach() {
  // A peach with its pointed tip upwards and two leaves below.
  QPainterPath body;
  body.moveTo(290, 40);
  body.cubicTo(430, 90, 540, 220, 520, 360);
  body.cubicTo(500, 490, 390, 550, 280, 550);
  body.cubicTo(170, 550, 60, 490, 40, 360);
  body.cubicTo(20, 220, 150, 90, 290, 40);
  body.closeSubpath();
  const QPainterPath leaf1 = Rotated(Ellipse(195, 545, 95, 38), -20, QPointF(195, 545));
  const QPainterPath leaf2 = Rotated(Ellipse(365, 545, 95, 38), 20, QPointF(365, 545));
  return {560, 600, Union({body, leaf1, leaf2})};
}

ShapeArt Fan() {
  // A folding fan: a sector with a scalloped rim and a round pivot.
  const QPointF pivot(320, 440);
  std::vector<QPointF> pts;
  pts.push_back(pivot);
  const int folds = 14;
  // Twelve samples for each fold, so every scallop of the rim gets the same smooth curve. Changing
  // the number of folds keeps this.
  const int steps = folds * 12;
  const double a0 = kPi * (1 + 0.14), a1 = kPi * (2 - 0.14);
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double a = a0 + t * (a1 - a0);
    const double r = 400 - 14 * std::fabs(std::sin(t * kPi * folds));
    pts.emplace_back(pivot.x() + r * std::cos(a), pivot.y() + r * std::sin(a));
  }
  return {640, 480, Union({Polygon(pts), Ellipse(320, 440, 32, 32)})};
}

ShapeArt Cloud() {
  QPainterPath base;
  base.addRoundedRect(100, 250, 530, 150, 75, 75);
  return {720, 440,
          Union({base, Ellipse(210, 260, 120, 120), Ellipse(340, 185, 150, 150),
                 Ellipse(490, 215, 130, 130), Ellipse(580, 290, 105, 105),
                 Ellipse(140, 320, 90, 80)})};
}

ShapeArt BrushStroke() {
  // One broad stroke of a loaded brush: a round start, a ragged body and a
  // dry, streaky end.
  std::vector<QPointF> upper, lower;
  const int steps = 240;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double x = 60 + t * 660;
    const double yc = 180 + 40 * std::sin(t * kPi * 1.2 - 0.4);
    // Past t = 0.8 the last factor falls from 1 to 0.5, thinning the dry end. At t = 1 the width
    // is 230 * 0.827 * 0.5, about 95.
    double w = 230 * (0.75 + 0.25 * std::sin(t * kPi * 0.9)) * (t > 0.8 ? 1 - (t - 0.8) * 2.5 : 1);
    w = std::max(w, 60.0);
    // The raggedness comes from fast sines, not random numbers, so the picture is the same each
    // time it is drawn. The two edges use different frequencies and so do not mirror each other.
    const double rag_u = 9 * std::sin(t * 97) + 5 * std::sin(t * 223);
    const double rag_l = 8 * std::sin(t * 131 + 1) + 6 * std::sin(t * 191);
    upper.emplace_back(x, yc - w / 2 + rag_u);
    lower.emplace_back(x, yc + w / 2 + rag_l);
  }
  std::vector<QPointF> pts = upper;
  // Bristle tips at the dry end.
  const double end_x = upper.back().x();
  const double top = upper.back().y(), bottom = lower.back().y();
  // Adds seven tips with a notch after each, going down from the upper edge to the lower one. They
  // must stand between the two edges in pts to keep the outline in order. The tips are about 12
  // apart, so the offsets of 4 up and down do not make them overlap.
  for (int k = 1; k < 8; ++k) {
    const double y = top + (bottom - top) * k / 8;
    pts.emplace_back(end_x + 18 + 16 * std::sin(k * 2.1), y - 4);
    pts.emplace_back(end_x - 6, y + 4);
  }
  pts.insert(pts.end(), lower.rbegin(), lower.rend());
  QPainterPath stroke = Polygon(pts).united(Ellipse(70, 175, 50, 100));
  // Dry streaks: thin gaps that run out towards the end.
  QPainterPath gaps;
  gaps.setFillRule(Qt::WindingFill);
  const double offsets[] = {-70, -38, -12, 20, 52, 80};
  for (int k = 0; k < 6; ++k) {
    QPainterPath line;
    const double start = 470 + 35 * std::sin(k * 1.7);
    line.moveTo(start, 0);
    for (int i = 0; i <= 20; ++i) {
      const double x = start + (760 - start) * i / 20;
      const double t = (x - 60) / 660;
      // The same centre line as the body's, so the streaks follow its bend; change both together.
      const double yc = 180 + 40 * std::sin(t * kPi * 1.2 - 0.4);
      if (i == 0)
        line.moveTo(x, yc + offsets[k] * 0.9);
      else
        line.lineTo(x, yc + offsets[k] * (0.9 - 0.1 * i / 20));
    }
    gaps = gaps.united(Stroke(line, 4 + k % 3 * 2));
  }
  return {780, 380, stroke.subtracted(gaps)};
}

// Returns false and leaves art as it was when the stem has no drawing.
bool ShapeFor(const AnsiString& base, ShapeArt& art) {
  using Maker = ShapeArt (*)();
  static const std::map<AnsiString, Maker> makers = {
      {"heart", Heart},       {"bomb", Bomb},          {"leaf", Leaf},
      {"leaf1", LeafSerrated}, {"leaf2", LeafMaple},   {"leaf3", LeafRound},
      {"leaf4", LeafGinkgo},  {"book", Book},          {"house", House},
      {"pig", Pig},           {"lamp", Lamp},          {"bottle", Bottle},
      {"cup", Cup},           {"apple", Apple},        {"flower", Flower},
      {"waterdot", WaterDrop}, {"peach", Peach},       {"fan", Fan},
      {"cloud", Cloud},       {"brush", BrushStroke},
  };
  const auto it = makers.find(base);
  if (it == makers.end()) return false;
  art = it->second();
  return true;
}

// Part 0 is opaque, a white shape on black, so an AND keeps the frame only inside the shape. Part
// 1 is a black shape on a transparent ground, so blending it blackens the page inside the shape
// and leaves the rest as it was.
QImage DrawShapePart(const ShapeArt& art, bool part1) {
  QImage image(art.width, art.height, part1 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  image.fill(part1 ? QColor(0, 0, 0, 0) : QColor(0, 0, 0));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(part1 ? QColor(0, 0, 0) : QColor(255, 255, 255));
  p.drawPath(art.path);
  p.end();
  return image;
}

// The last character is the part and the rest is the stem, so "leaf10" is part 0 of "leaf1", while
// "leaf1" by itself means part 1 of "leaf". The name must already be in lower case, as the stems
// are compared exactly.
QImage DrawArtwork(const AnsiString& lower_name) {
  if (lower_name.size() < 2) return {};
  const char part = lower_name.back();
  if (part != '0' && part != '1') return {};
  const AnsiString base = lower_name.substr(0, lower_name.size() - 1);
  for (const FilterColours& f : kFilters) {
    if (base != f.base) continue;
    QImage image(500, 500, QImage::Format_RGB32);
    image.fill(part == '0' ? f.part0 : f.part1);
    return image;
  }
  ShapeArt art;
  if (!ShapeFor(base, art)) return {};
  return DrawShapePart(art, part == '1');
}

// A PNG stretched into the box: pictures with alpha blend over the canvas
// (the copy mode does not apply to them), opaque ones are copied with the
// canvas's copy mode.
void StretchPngInto(TCanvas& canvas, const TRect& dest, const TPngImage& png) {
  if (png.Empty()) return;
  if (png.HasAlpha() || png.Transparent)
    png.StretchDraw(canvas, dest);
  else
    StretchFrameInto(canvas, dest, png.Image());
}

// Loads the picture when it is missing, or again when the play mode changed
// since the pair was last loaded.
void EnsureMaskPicture(TG& g, std::unique_ptr<TPngImage>& png, std::string_view part,
                       const AnsiString& mask_name) {
  if (!png) {
    png = std::make_unique<TPngImage>();
    g.LoadMaskPicture(*png, part, mask_name);
  } else if (g.LoadedMaskName != g.MP4_play_mode) {
    g.LoadMaskPicture(*png, part, mask_name);
  }
}

}  // namespace

// --- The mask table and pictures ------------------------------------------------------

AnsiString MaskResourceBase(std::string_view mask_name) {
  // An unknown name gives an empty stem, which LoadMaskPicture takes as having no mask picture.
  const auto& table = MaskTable();
  const auto it = table.find(AnsiString(mask_name));
  return it == table.end() ? AnsiString() : it->second;
}

const std::vector<AnsiString>& MaskResourceBases() {
  static const std::vector<AnsiString> bases = [] {
    std::vector<AnsiString> b;
    for (const MaskEntry& e : kMasks) b.emplace_back(e.base);
    return b;
  }();
  return bases;
}

// Drawn pictures are kept under their lower-case name, so each is drawn once. A null result is not
// stored. Returning a QImage by value is cheap, as copies share their pixels until one is changed.
QImage MaskArtwork(std::string_view resource_name) {
  static std::map<AnsiString, QImage> cache;
  const AnsiString key = LowerAscii(resource_name);
  const auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  QImage image = DrawArtwork(key);
  if (!image.isNull()) cache[key] = image;
  return image;
}

bool LoadMaskResourcePng(std::string_view resource_name, TPngImage& png) {
  QImage image;
  // A picture in the executable takes precedence; the built-in drawing is used only when there is
  // none.
  if (!LoadExeResourcePng(resource_name, image)) image = MaskArtwork(resource_name);
  if (image.isNull()) return false;
  png.SetImage(image);
  // With Transparent off, StretchPngInto sends pictures without alpha through the canvas's copy
  // mode, which the AND steps of the painters depend on.
  png.Transparent = false;
  png.TransparentColor = clBlack;
  return true;
}

// The result tells whether the mask name is in the table; for an unknown name the picture is left
// untouched.
bool TG::LoadMaskPicture(TPngImage& picture, std::string_view part, std::string_view mask_name) {
  const AnsiString base = MaskResourceBase(mask_name);
  if (base.empty()) return false;
  LoadMaskResourcePng(base + AnsiString(part), picture);
  return true;
}

// --- The masked painters ---------------------------------------------------------------

void TG::PaintVideoFrameMasked(TBitmap& bitmap, int code) {
  // Combines frame and page without an alpha channel. The work bitmap gets a white shape on black
  // and is ANDed with the frame, leaving the frame inside the shape and black outside. It is then
  // ORed onto the page, where black changes nothing. Codes 5, 6 and 7 use a triangle, a hexagon
  // and an octagon; code 3 ORs the whole frame directly.
  CheckVideoEnd();
  if (!LoadVideoFrame(VideoFrame)) return;
  TCanvas& page = *bitmap.Canvas;
  const TRect rf = FloorRectD(MP4_rect);
  const int x = rf.left, y = rf.top, w = rf.right - rf.left, h = rf.bottom - rf.top;

  if (code == 3) {
    page.CopyMode = cmSrcPaint;
    StretchFrameInto(page, rf, *FrameImage);
    page.CopyMode = cmSrcCopy;
    return;
  }
  if (!VideoWorkSizeFits(w, h)) return;  // no work picture that big

  // Corner points relative to the frame's top left; left empty, it selects the ellipse. For code 6
  // with w = 300 and h = 200 the corners start (100, 0), (0, 100), (100, 200).
  TmyPo shape;
  if (code == 5) {
    shape = {{w / 2, 0}, {0, h}, {w, h}};
  } else if (code == 6) {
    shape = {{w / 3, 0}, {0, h / 2}, {w / 3, h}, {2 * w / 3, h}, {w, h / 2}, {2 * w / 3, 0}};
  } else if (code == 7) {
    shape = {{w / 3, 0},     {0, h / 3},     {0, 2 * h / 3}, {w / 3, h},
             {2 * w / 3, h}, {w, 2 * h / 3}, {w, h / 3},     {2 * w / 3, 0}};
  }

  if (!WorkBitmap) WorkBitmap = std::make_unique<TBitmap>();
  // The work bitmap is kept in the group and shared by both masked painters, so copy mode, brush
  // and pen are set again on each call, and the fill wipes out the previous frame.
  TBitmap& work = *WorkBitmap;
  work.Transparent = false;
  TCanvas& wc = *work.Canvas;
  wc.CopyMode = cmSrcCopy;
  wc.Brush->Style = bsSolid;
  wc.Brush->Color = clBlack;
  work.SetSize(std::max(0, w), std::max(0, h));
  wc.FillRect({0, 0, work.Width(), work.Height()});
  wc.Brush->Color = clWhite;
  wc.Pen->Color = clWhite;
  wc.Pen->Style = psSolid;
  wc.Pen->Width = 1;
  if (!shape.empty())
    wc.Polygon(shape);
  else
    wc.Ellipse(0, 0, w, h);
  wc.CopyMode = cmSrcAnd;
  StretchFrameInto(wc, {0, 0, w, h}, *FrameImage);
  wc.CopyMode = cmSrcCopy;

  page.Brush->Style = bsSolid;
  page.Brush->Color = clBlack;
  page.Pen->Color = clBlack;
  page.Pen->Style = psSolid;
  if (code == 5 || code == 6 || code == 7) {
    page.Pen->Width = 1;
    // The shape moves to its place on the page and is filled black there. Without this the OR
    // would mix in the page: a page channel of 240 with a frame channel of 15 would give 255
    // instead of 15.
    TmyPo moved = shape;
    for (TPoint& p : moved) {
      p.x += x;
      p.y += y;
    }
    page.Polygon(moved);
  } else if (code == 1) {
    page.Pen->Width = 4;
  } else if (code != 4) {
    page.Pen->Width = 1;
    page.Ellipse(rf);
    // The second ellipse, 3 to the right and down, is only partly covered by the frame and leaves
    // a black rim like a shadow.
    if (code == 2) page.Ellipse(x + 3, y + 3, x + w + 3, y + h + 3);
  }

  page.CopyMode = cmSrcPaint;
  page.Draw(x, y, work);
  // Back to plain copying, so later drawing on the same page canvas is not ORed.
  page.CopyMode = cmSrcCopy;
}

// Works with AND and OR like PaintVideoFrameMasked, but takes the shape from ModeOutline when that
// has at least three points, and otherwise from the pair of mask pictures.
void TG::PaintVideoFrameInOutline(TBitmap& bitmap) {
  CheckVideoEnd();
  if (!LoadVideoFrame(VideoFrame)) return;
  TCanvas& page = *bitmap.Canvas;
  const TRect rf = FloorRectD(MP4_rect);
  const int x = rf.left, y = rf.top, w = rf.right - rf.left, h = rf.bottom - rf.top;
  if (!VideoWorkSizeFits(w, h)) return;
  const bool outline = ModeOutline.size() >= 3;

  if (!WorkBitmap) WorkBitmap = std::make_unique<TBitmap>();
  TBitmap& work = *WorkBitmap;
  work.Transparent = false;
  TCanvas& wc = *work.Canvas;
  wc.CopyMode = cmSrcCopy;
  wc.Brush->Style = bsSolid;
  wc.Brush->Color = clBlack;
  work.SetSize(std::max(0, w), std::max(0, h));

  AnsiString mask_name = MP4_play_mode;
  // The play mode compared here means "none"; in that case shape_mode, when set, names the mask
  // instead.
  if (mask_name == "无"_gbk && !shape_mode.empty()) mask_name = shape_mode;

  if (!outline) {
    EnsureMaskPicture(*this, MaskPng0, "0", mask_name);
    wc.FillRect({0, 0, work.Width(), work.Height()});
    StretchPngInto(wc, {0, 0, w, h}, *MaskPng0);
  } else {
    wc.FillRect({0, 0, work.Width(), work.Height()});
    wc.Brush->Color = clWhite;
    wc.Pen->Color = clWhite;
    wc.Pen->Style = psSolid;
    wc.Pen->Width = 1;
    wc.Polygon(ModeOutline);
  }
  wc.CopyMode = cmSrcAnd;
  StretchFrameInto(wc, {0, 0, w, h}, *FrameImage);
  wc.CopyMode = cmSrcCopy;

  if (!outline) {
    EnsureMaskPicture(*this, MaskPng1, "1", mask_name);
    // For opaque pairs such as the colour filters this AND keeps some of the page's bits: with
    // "darkb" a page channel of 200 becomes 200 & 70 = 64, and ORing a frame channel of 30 gives
    // 94. The shape drawings have alpha and are blended instead.
    page.CopyMode = cmSrcAnd;
    StretchPngInto(page, rf, *MaskPng1);
    page.CopyMode = cmSrcCopy;
  } else {
    page.Brush->Style = bsSolid;
    page.Brush->Color = clBlack;
    page.Pen->Color = clBlack;
    page.Pen->Style = psSolid;
    page.Pen->Width = 1;
    // ModeOutline is relative to the frame's corner, which suits the work bitmap; the page needs
    // ModeOutlineAbs, so the corner is passed on before that polygon is drawn.
    PlaceModeOutline(x, y);
    page.Polygon(ModeOutlineAbs);
  }
  // Set only after both pictures were checked. Set between the two, it would make part 1 look up
  // to date and keep the picture of the previous play mode.
  LoadedMaskName = MP4_play_mode;

  page.CopyMode = cmSrcPaint;
  page.Draw(x, y, work);
  page.CopyMode = cmSrcCopy;
}

}  // namespace hlxk
