// Drawing the block icons: one figure per theme and small corner marks.
#include "blockeditor/block_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <map>

namespace hlxk {

namespace {

// The order carries no meaning, since the values are used by name in Designs and DrawFigure. A new
// value needs its own case in DrawFigure: the switch has no default, so without one the icon would
// stay blank.
enum class Figure {
  Generic, Landscape, Drop, Tag, Pin, Subtitle, Bubble, Resize, Picture, Note, Mic, Film,
  Frame, Arrow, Path, Swirl, Hourglass, Wave, Runner, Face, Eraser, Clock, CopyOne, Grid,
  Cross, Magnifier, Move4, Loop, Diamond, Fork, Cursor, LetterA, Rotate, Mirror, Stretch,
  Target, Collide, Eye, EyeShut, Dice, ArcDots, Link, Range, Shadow, Sparkle, Hand, Layers,
  Checker, Trapezoid, Layout, Pie, Pencil, Rhombus, Triangle, Line, Circle, Rect,
  DashedFrame, Gradient, Sun, VarX, Swap, Function, Digits, Calculator, Bug, Mouse, Key,
  Play, StopSquare, Star, Button, Dialog, LetterT, Restart, Memo, Pause, Flag, Page,
  Stopwatch, Scissors, TextLines, Speaker, Book,
};

// Small signs laid over a figure, so that related icons can share one drawing: 32 is a plain Loop
// and 33 the same Loop with a Cross.
enum class Mark { None, Plus, Minus, Cross, Question, Dot, Arrow, Down, Up, Check, Layer, Two, Spin, Colour };

// The default for mark lets the table rows leave out the third value. The colour is a tint that
// the figure may use in part or not at all: Landscape keeps its yellow sun, while Face and Hand
// have fixed colours throughout.
struct IconDesign {
  Figure figure;
  QColor colour;
  Mark mark = Mark::None;
};

// Besides tinting the table's icons, some of these are fixed parts of figures: kInk draws the eyes
// of Face and the pole of Flag, kRed the stroke of EyeShut, and kBlue and kRed parts of Collide.
// Changing one changes those drawings too.
const QColor kInk(40, 40, 40);
const QColor kRed(210, 40, 40);
const QColor kBlue(30, 90, 200);
const QColor kGreen(30, 140, 60);
const QColor kPurple(130, 50, 160);
const QColor kOrange(230, 130, 20);
const QColor kTeal(20, 140, 140);
const QColor kBrown(140, 90, 40);

// Maps an icon number to its design. The numbers have gaps (117 to 119 and 136, for example), and
// Render draws a placeholder for a number that is not here. If a number were entered twice,
// std::map would keep the first row and drop the second without a sign, so check for an existing
// row before adding one.
const std::map<int, IconDesign>& Designs() {
  static const std::map<int, IconDesign> designs = {
      {6, {Figure::Landscape, kGreen}},        {7, {Figure::Drop, kRed}},
      {8, {Figure::Tag, kBlue}},               {9, {Figure::Pin, kRed}},
      {10, {Figure::Subtitle, kInk}},          {11, {Figure::Bubble, kBlue}},
      {12, {Figure::Resize, kInk}},            {13, {Figure::Picture, kGreen, Mark::Plus}},
      {14, {Figure::Note, kPurple}},           {15, {Figure::Mic, kInk}},
      {16, {Figure::Film, kInk}},              {17, {Figure::Frame, kOrange}},
      {18, {Figure::Arrow, kRed}},             {19, {Figure::Path, kBlue}},
      {20, {Figure::Swirl, kPurple}},          {21, {Figure::Hourglass, kBrown}},
      {22, {Figure::Wave, kBlue}},             {23, {Figure::Runner, kInk}},
      {24, {Figure::Face, kOrange}},           {25, {Figure::Eraser, kRed}},
      {26, {Figure::Clock, kInk}},             {27, {Figure::CopyOne, kBlue}},
      {28, {Figure::Grid, kBlue}},             {29, {Figure::Cross, kRed}},
      {30, {Figure::Magnifier, kInk}},         {31, {Figure::Move4, kInk}},
      {32, {Figure::Loop, kBlue}},             {33, {Figure::Loop, kBlue, Mark::Cross}},
      {34, {Figure::Diamond, kGreen}},         {35, {Figure::Fork, kTeal}},
      {36, {Figure::Cursor, kInk}},            {37, {Figure::LetterA, kBlue}},
      {38, {Figure::Rotate, kTeal}},           {39, {Figure::Mirror, kTeal}},
      {40, {Figure::Stretch, kTeal}},          {41, {Figure::Target, kRed}},
      {42, {Figure::Target, kRed, Mark::Arrow}}, {43, {Figure::Target, kRed, Mark::Dot}},
      {44, {Figure::Collide, kOrange}},        {45, {Figure::Eye, kBlue}},
      {46, {Figure::EyeShut, kBlue}},          {47, {Figure::Dice, kPurple, Mark::Arrow}},
      {48, {Figure::Dice, kPurple, Mark::Spin}}, {49, {Figure::Dice, kPurple, Mark::Plus}},
      {50, {Figure::ArcDots, kBlue}},          {51, {Figure::Link, kInk}},
      {52, {Figure::Range, kGreen}},           {53, {Figure::Shadow, kInk}},
      {54, {Figure::Layers, kBrown, Mark::Arrow}}, {55, {Figure::Sparkle, kOrange}},
      {56, {Figure::Sparkle, kOrange, Mark::Up}}, {57, {Figure::Hand, kBrown, Mark::Plus}},
      {58, {Figure::Runner, kInk, Mark::Question}}, {59, {Figure::Hand, kBrown, Mark::Dot}},
      {60, {Figure::Hand, kBrown, Mark::Minus}}, {61, {Figure::Layers, kBrown, Mark::Plus}},
      {62, {Figure::Layers, kBrown, Mark::Check}}, {63, {Figure::Layers, kBrown, Mark::Cross}},
      {64, {Figure::Layers, kBrown, Mark::Down}}, {65, {Figure::Checker, kInk}},
      {66, {Figure::Trapezoid, kBrown}},       {67, {Figure::Stretch, kBrown, Mark::Layer}},
      {68, {Figure::Magnifier, kBrown, Mark::Layer}}, {69, {Figure::Layout, kBrown}},
      {70, {Figure::CopyOne, kBrown, Mark::Layer}}, {71, {Figure::Move4, kBrown, Mark::Layer}},
      {72, {Figure::Rotate, kBrown, Mark::Layer}}, {73, {Figure::Sun, kBrown, Mark::Layer}},
      {74, {Figure::Pie, kOrange}},            {75, {Figure::Pencil, kBlue}},
      {76, {Figure::Rhombus, kPurple}},        {77, {Figure::Triangle, kGreen}},
      {78, {Figure::Line, kInk}},              {79, {Figure::Circle, kRed}},
      {80, {Figure::Rect, kBlue}},             {81, {Figure::DashedFrame, kInk}},
      {82, {Figure::Gradient, kBlue}},         {83, {Figure::Sun, kOrange}},
      {84, {Figure::Drop, kRed, Mark::Spin}},  {85, {Figure::VarX, kTeal}},
      {86, {Figure::VarX, kTeal, Mark::Dot}},  {87, {Figure::Swap, kTeal}},
      {88, {Figure::Function, kTeal}},         {89, {Figure::Digits, kTeal}},
      {90, {Figure::Dice, kPurple}},           {91, {Figure::VarX, kTeal, Mark::Arrow}},
      {92, {Figure::Calculator, kInk, Mark::Down}}, {93, {Figure::Bug, kRed}},
      {94, {Figure::Calculator, kInk, Mark::Up}}, {95, {Figure::Mouse, kInk, Mark::Two}},
      {96, {Figure::Mouse, kInk}},             {97, {Figure::Mouse, kInk, Mark::Down}},
      {98, {Figure::Mouse, kInk, Mark::Up}},   {99, {Figure::Mouse, kInk, Mark::Check}},
      {100, {Figure::Hand, kBrown, Mark::Arrow}}, {101, {Figure::Target, kRed, Mark::Question}},
      {102, {Figure::Mouse, kInk, Mark::Arrow}}, {103, {Figure::Key, kInk}},
      {104, {Figure::Key, kInk, Mark::Dot}},   {105, {Figure::Play, kGreen}},
      {106, {Figure::StopSquare, kRed}},       {107, {Figure::Star, kOrange}},
      {108, {Figure::Star, kOrange, Mark::Plus}}, {109, {Figure::Button, kBlue}},
      {110, {Figure::Dialog, kBlue}},          {111, {Figure::LetterT, kInk}},
      {112, {Figure::Restart, kGreen}},        {113, {Figure::Memo, kOrange}},
      {114, {Figure::Pause, kRed}},            {115, {Figure::Flag, kGreen}},
      {116, {Figure::Page, kInk}},             {120, {Figure::Stopwatch, kBrown}},
      {121, {Figure::Arrow, kBlue, Mark::Dot}}, {128, {Figure::Scissors, kInk}},
      {129, {Figure::TextLines, kBlue}},       {134, {Figure::Speaker, kBlue}},
      {135, {Figure::Subtitle, kInk, Mark::Dot}}, {137, {Figure::Picture, kGreen, Mark::Up}},
      {141, {Figure::Book, kBrown}},           {142, {Figure::Subtitle, kInk, Mark::Check}},
      {144, {Figure::Face, kOrange, Mark::Arrow}}, {148, {Figure::Hourglass, kBrown, Mark::Dot}},
      {149, {Figure::Runner, kInk, Mark::Colour}},
  };
  return designs;
}

// The round cap adds half the pen's width beyond each end of a line: a 1.7 wide line ending at
// 14.5 reaches 15.35, still inside the 16 pixel icon. It also makes drawPoint leave a round dot as
// wide as the pen, which the question marks rely on.
QPen PenOf(const QColor& c, double w = 1.4) {
  QPen pen(c, w);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// The brush is cleared as well as the pen set, because a brush left by an earlier Filled or
// ArrowHead would fill the next rectangle or ellipse.
void Outline(QPainter& p, const QColor& c, double w = 1.4) {
  p.setPen(PenOf(c, w));
  p.setBrush(Qt::NoBrush);
}

// The edge is the same hue at 1/1.3 of the brightness, so kRed's 210 becomes about 161. The edge
// pen is 1 wide and centred on the outline, so a shape grows by half a unit on each side.
void Filled(QPainter& p, const QColor& c) {
  p.setPen(PenOf(c.darker(130), 1.0));
  p.setBrush(c);
}

// Lets the figures write their corners as nested braces without naming the point type.
QPolygonF Poly(std::initializer_list<QPointF> pts) { return QPolygonF(QList<QPointF>(pts)); }

// The angle is in degrees counter-clockwise from the right: 0 points right, 90 up, 180 left, 270
// down. As y grows downwards, the sine is added to step back from the tip. The head is size long
// and 1.2 times size wide: tip (15, 8), angle 0, size 6 gives the back corners (9, 4.4) and (9,
// 11.6). It leaves the painter with no pen and a solid brush, so draw lines before it or set the
// pen again afterwards.
void ArrowHead(QPainter& p, QPointF tip, double angleDeg, double size, const QColor& c) {
  const double a = angleDeg * M_PI / 180.0;
  const QPointF back(tip.x() - size * std::cos(a), tip.y() + size * std::sin(a));
  const QPointF side(-std::sin(a) * size * 0.6, -std::cos(a) * size * 0.6);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPolygon(Poly({tip, back + side, back - side}));
}

// Draws a head with either a running or a standing body. In the running pose both legs start at
// (7, 9.5), the lower end of the trunk, so those three points have to move together.
void Person(QPainter& p, const QColor& c, bool running) {
  Outline(p, c, 1.5);
  p.setBrush(c);
  p.drawEllipse(QPointF(8, 3), 1.8, 1.8);
  p.setBrush(Qt::NoBrush);
  if (running) {
    p.drawPolyline(Poly({{8, 5}, {7, 9.5}}));
    p.drawPolyline(Poly({{4, 7}, {7.5, 6.5}, {11, 8}}));
    p.drawPolyline(Poly({{7, 9.5}, {4.5, 11.5}, {3.5, 14.5}}));
    p.drawPolyline(Poly({{7, 9.5}, {10, 11.5}, {12, 14}}));
  } else {
    p.drawLine(QPointF(8, 5), QPointF(8, 10));
    p.drawLine(QPointF(4.5, 7), QPointF(11.5, 7));
    p.drawPolyline(Poly({{5, 14.5}, {8, 10}, {11, 14.5}}));
  }
}

// Draws one figure in a 16 by 16 space with y growing downwards. Each case sets both pen and brush
// before its first shape, because the painter keeps whatever the last drawing left. Shapes drawn
// later cover earlier ones, so the order of calls within a case is part of the picture. The angles
// of drawArc and drawPie are in sixteenths of a degree, hence the factors of 16, while
// QPainterPath::arcTo takes whole degrees.
void DrawFigure(QPainter& p, Figure f, const QColor& c) {
  switch (f) {
    case Figure::Generic:
      Outline(p, c);
      p.drawRect(QRectF(3, 3, 10, 10));
      p.setBrush(c);
      p.drawEllipse(QPointF(8, 8), 1.5, 1.5);
      break;
    case Figure::Landscape:
      Filled(p, QColor(250, 200, 40));
      p.drawEllipse(QPointF(11.5, 4.5), 2.2, 2.2);
      Filled(p, c);
      p.drawPolygon(Poly({{1, 14}, {6, 6}, {9, 10.5}, {11, 8.5}, {15, 14}}));
      break;
    case Figure::Drop: {
      QPainterPath d;
      d.moveTo(8, 1.5);
      d.cubicTo(12, 7, 13, 9, 13, 10.5);
      // The arc starts at (13, 10.5), where the curve before it ended. The negative sweep runs
      // clockwise through the bottom at (8, 15) to (3, 10.5); a positive one would go over the top
      // and cut the drop short.
      d.arcTo(QRectF(3, 6, 10, 9), 0, -180);
      d.cubicTo(3, 9, 4, 7, 8, 1.5);
      Filled(p, c);
      p.drawPath(d);
      p.setPen(PenOf(Qt::white, 1.2));
      p.drawLine(QPointF(5.5, 10), QPointF(6.5, 12.5));
      break;
    }
    case Figure::Tag:
      Filled(p, c);
      p.drawPolygon(Poly({{1.5, 5}, {10, 5}, {14.5, 8}, {10, 11}, {1.5, 11}}));
      p.setBrush(Qt::white);
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(10.5, 8), 1.1, 1.1);
      break;
    case Figure::Pin: {
      QPainterPath d;
      d.moveTo(8, 15);
      d.lineTo(3.8, 8);
      // Runs clockwise over the top of a circle around (8, 6), from 200 degrees to -20, that is
      // from about (3.8, 7.5) to (12.2, 7.5). Closing the path then draws the right side down to
      // the point at (8, 15). The white hole below shares the centre (8, 6).
      d.arcTo(QRectF(3.5, 1.5, 9, 9), 200, -220);
      d.closeSubpath();
      Filled(p, c);
      p.drawPath(d);
      p.setBrush(Qt::white);
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(8, 6), 1.6, 1.6);
      break;
    }
    case Figure::Subtitle:
      Outline(p, c, 1.2);
      p.drawRoundedRect(QRectF(1.5, 3, 13, 10), 1.5, 1.5);
      p.setPen(PenOf(c, 1.6));
      p.drawLine(QPointF(4, 9), QPointF(12, 9));
      p.drawLine(QPointF(5.5, 11.3), QPointF(10.5, 11.3));
      break;
    case Figure::Bubble: {
      QPainterPath d;
      d.addRoundedRect(QRectF(1.5, 2, 13, 9), 3, 3);
      // The tail starts at y 10 and ends at 10.5, above the box's lower edge at 11, so that box
      // and tail overlap and no gap shows between them.
      d.moveTo(4, 10);
      d.lineTo(3.5, 14.5);
      d.lineTo(8, 10.5);
      Filled(p, c);
      p.drawPath(d.simplified());
      p.setPen(PenOf(Qt::white, 1.3));
      p.drawLine(QPointF(4.5, 6.5), QPointF(11.5, 6.5));
      break;
    }
    case Figure::Resize:
      Outline(p, c, 1.5);
      // The line stops short of both arrow tips, so its round caps stay hidden under the heads
      // instead of blunting the points.
      p.drawLine(QPointF(4, 12), QPointF(12, 4));
      ArrowHead(p, {13, 3}, 45, 4.5, c);
      ArrowHead(p, {3, 13}, 225, 4.5, c);
      break;
    case Figure::Picture:
      Outline(p, c, 1.2);
      p.drawRect(QRectF(1.5, 2.5, 12, 10));
      Filled(p, c);
      p.drawPolygon(Poly({{2.5, 11.5}, {6, 7}, {8.5, 9.5}, {10, 8}, {12.5, 11.5}}));
      break;
    case Figure::Note:
      Filled(p, c);
      p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2);
      p.drawEllipse(QPointF(11.5, 10.5), 2.5, 2);
      Outline(p, c, 1.6);
      // The stems stand at x 6.8 and 13.8, just inside the right edges of the note heads at 7 and
      // 14, so that they join without a gap.
      p.drawPolyline(Poly({{6.8, 12.3}, {6.8, 3.5}, {13.8, 1.8}, {13.8, 10.3}}));
      break;
    case Figure::Mic:
      Filled(p, c);
      p.drawRoundedRect(QRectF(5.5, 1.5, 5, 8.5), 2.5, 2.5);
      Outline(p, c, 1.3);
      // From 180 degrees through another 180 counter-clockwise gives the lower half of the
      // ellipse. Its lowest point is (8, 12.5), where the stand begins.
      p.drawArc(QRectF(3.5, 4.5, 9, 8), 180 * 16, 180 * 16);
      p.drawLine(QPointF(8, 12.5), QPointF(8, 15));
      p.drawLine(QPointF(5.5, 15), QPointF(10.5, 15));
      break;
    case Figure::Film:
      Filled(p, c);
      p.drawRect(QRectF(2, 2, 12, 12));
      p.setBrush(Qt::white);
      p.setPen(Qt::NoPen);
      // The holes lie 2.8 apart at y 3, 5.8, 8.6 and 11.4. The last ends at 12.9, inside the
      // strip's lower edge at 14.
      for (int i = 0; i < 4; ++i) {
        p.drawRect(QRectF(3, 3 + i * 2.8, 1.5, 1.5));
        p.drawRect(QRectF(11.5, 3 + i * 2.8, 1.5, 1.5));
      }
      p.drawRect(QRectF(5.5, 4, 5, 8));
      break;
    case Figure::Frame:
      Outline(p, c, 2.4);
      p.drawRect(QRectF(3, 3, 10, 10));
      break;
    case Figure::Arrow:
      Outline(p, c, 2.2);
      // The shaft ends at 10, beyond the head's back edge at 9, so the two overlap and look like
      // one piece.
      p.drawLine(QPointF(2, 8), QPointF(10, 8));
      ArrowHead(p, {15, 8}, 0, 6, c);
      break;
    case Figure::Path:
      Outline(p, c, 1.3);
      p.drawPolyline(Poly({{2, 13}, {5, 5}, {9, 11}, {13, 3}}));
      p.setBrush(c);
      // These are the corners of the line above, repeated as dots; a change to one list has to be
      // made in the other.
      for (const QPointF pt : {QPointF(2, 13), QPointF(5, 5), QPointF(9, 11), QPointF(13, 3)})
        p.drawEllipse(pt, 1.5, 1.5);
      break;
    case Figure::Swirl:
      Outline(p, c, 1.6);
      // The outer arc runs counter-clockwise from the top to the right side, the inner one from
      // the bottom to the left side. The arrow head sits on the start of the outer arc.
      p.drawArc(QRectF(2, 2, 12, 12), 90 * 16, 270 * 16);
      p.drawArc(QRectF(5, 5, 6, 6), 270 * 16, 270 * 16);
      ArrowHead(p, {8, 2}, 180, 4, c);
      break;
    case Figure::Hourglass:
      Outline(p, c, 1.3);
      p.drawLine(QPointF(3, 1.5), QPointF(13, 1.5));
      p.drawLine(QPointF(3, 14.5), QPointF(13, 14.5));
      // The outline passes through (8, 8) twice, which makes one polygon into two triangles
      // meeting at the neck.
      p.drawPolygon(Poly({{4.5, 2}, {11.5, 2}, {8, 8}, {11.5, 14}, {4.5, 14}, {8, 8}}));
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawPolygon(Poly({{5.5, 14}, {10.5, 14}, {8, 10.5}}));
      break;
    case Figure::Wave: {
      Outline(p, c, 1.6);
      QPainterPath w;
      w.moveTo(1.5, 9);
      w.cubicTo(4, 3, 6, 3, 8, 9);
      w.cubicTo(10, 15, 12, 13, 13, 8);
      p.drawPath(w);
      // The back of this head comes to about (13.1, 8.3), next to the curve's end at (13, 8). If
      // the tip, angle or size changes, the curve's end has to follow.
      ArrowHead(p, {14.5, 4.5}, 70, 4, c);
      break;
    }
    case Figure::Runner: Person(p, c, true); break;
    case Figure::Face:
      // The face has its own yellow and ink, so the colour given in the table has no effect here.
      Filled(p, QColor(255, 210, 80));
      p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      p.drawEllipse(QPointF(5.7, 6.5), 1, 1.2);
      p.drawEllipse(QPointF(10.3, 6.5), 1, 1.2);
      Outline(p, kInk, 1.2);
      // From 200 to 340 degrees is the lower part of the ellipse, which makes a smile; the same
      // sweep from 20 would give a frown.
      p.drawArc(QRectF(4.5, 5.5, 7, 6), 200 * 16, 140 * 16);
      break;
    case Figure::Eraser:
      // The body is always pink; the table's colour shows in the line across it.
      Filled(p, QColor(240, 150, 170));
      p.drawPolygon(Poly({{2, 10}, {8, 4}, {14, 10}, {10, 14}, {6, 14}}));
      Outline(p, c, 1.2);
      p.drawLine(QPointF(5, 7), QPointF(11, 13));
      break;
    case Figure::Clock:
      Outline(p, c, 1.4);
      p.drawEllipse(QPointF(8, 8), 6.3, 6.3);
      p.drawPolyline(Poly({{8, 4}, {8, 8}, {11, 10}}));
      break;
    case Figure::CopyOne:
      Outline(p, c, 1.3);
      p.drawRect(QRectF(2, 2, 8, 8));
      Filled(p, c);
      p.drawRect(QRectF(6, 6, 8, 8));
      break;
    case Figure::Grid:
      Filled(p, c);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) p.drawRect(QRectF(1.5 + i * 4.7, 3.5 + j * 5, 3.5, 3.5));
      break;
    case Figure::Cross:
      Outline(p, c, 2.6);
      p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
      p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
      break;
    case Figure::Magnifier:
      Outline(p, c, 1.6);
      p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
      p.setPen(PenOf(c, 2.6));
      p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
      break;
    case Figure::Move4:
      Outline(p, c, 1.4);
      p.drawLine(QPointF(8, 3), QPointF(8, 13));
      p.drawLine(QPointF(3, 8), QPointF(13, 8));
      ArrowHead(p, {8, 1}, 90, 3.5, c);
      ArrowHead(p, {8, 15}, 270, 3.5, c);
      ArrowHead(p, {1, 8}, 180, 3.5, c);
      ArrowHead(p, {15, 8}, 0, 3.5, c);
      break;
    case Figure::Loop:
      Outline(p, c, 1.8);
      // Leaves a gap of 60 degrees centred on the right side, from 330 round to 30. The arrow head
      // goes there, pointing the way the arc runs.
      p.drawArc(QRectF(2.5, 2.5, 11, 11), 30 * 16, 300 * 16);
      ArrowHead(p, {13.3, 5}, 110, 4.5, c);
      break;
    case Figure::Diamond:
      Filled(p, c);
      p.drawPolygon(Poly({{8, 1}, {15, 8}, {8, 15}, {1, 8}}));
      p.setPen(PenOf(Qt::white, 1.4));
      p.setBrush(Qt::NoBrush);
      // A white question mark over the diamond: the upper half circle ends at (10, 6), where the
      // hook below takes over, and the point further down is visible thanks to the pen's round
      // cap.
      p.drawArc(QRectF(6, 4, 4, 4), 0, 180 * 16);
      p.drawPolyline(Poly({{10, 6}, {8, 8.5}, {8, 9.5}}));
      p.drawPoint(QPointF(8, 11.8));
      break;
    case Figure::Fork:
      Outline(p, c, 1.6);
      p.drawLine(QPointF(8, 15), QPointF(8, 8));
      p.drawPolyline(Poly({{3, 3}, {8, 8}, {13, 3}}));
      p.drawLine(QPointF(8, 8), QPointF(8, 2.5));
      ArrowHead(p, {2, 2}, 135, 3.5, c);
      ArrowHead(p, {14, 2}, 45, 3.5, c);
      break;
    case Figure::Cursor:
      Filled(p, c);
      p.drawPolygon(Poly({{3, 1.5}, {3, 13}, {6, 10}, {8.5, 15}, {10.5, 14}, {8, 9}, {12, 9}}));
      break;
    case Figure::LetterA:
      Outline(p, c, 1.8);
      p.drawPolyline(Poly({{3, 14}, {8, 2}, {13, 14}}));
      p.drawLine(QPointF(5, 9.5), QPointF(11, 9.5));
      break;
    case Figure::Rotate:
      Outline(p, c, 1.7);
      // Three quarters of a circle, leaving the upper right quarter open. The head at the top
      // points into the opening, so the turn reads as clockwise.
      p.drawArc(QRectF(2.5, 2.5, 11, 11), 90 * 16, 270 * 16);
      ArrowHead(p, {8, 2.5}, 0, 4.5, c);
      break;
    case Figure::Mirror:
      Outline(p, c, 1.0);
      p.drawLine(QPointF(8, 1), QPointF(8, 15));
      Filled(p, c);
      // Each x here and its partner in the second triangle add up to 16, which puts the mirror
      // line at x 8. One is filled and the other hollow, to tell the original from its reflection.
      p.drawPolygon(Poly({{6.5, 3}, {6.5, 13}, {1.5, 13}}));
      Outline(p, c, 1.2);
      p.drawPolygon(Poly({{9.5, 3}, {9.5, 13}, {14.5, 13}}));
      break;
    case Figure::Stretch:
      Outline(p, c, 1.5);
      p.drawRect(QRectF(4.5, 5, 7, 6));
      p.drawLine(QPointF(1, 8), QPointF(4, 8));
      p.drawLine(QPointF(12, 8), QPointF(15, 8));
      ArrowHead(p, {0.5, 8}, 180, 3, c);
      ArrowHead(p, {15.5, 8}, 0, 3, c);
      break;
    case Figure::Target:
      Outline(p, c, 1.4);
      p.drawEllipse(QPointF(8, 8), 6.3, 6.3);
      p.drawEllipse(QPointF(8, 8), 3.5, 3.5);
      p.setBrush(c);
      p.drawEllipse(QPointF(8, 8), 1, 1);
      break;
    case Figure::Collide:
      Filled(p, c);
      p.drawEllipse(QPointF(5, 9), 4, 4);
      Filled(p, kBlue);
      p.drawEllipse(QPointF(11, 9), 4, 4);
      Outline(p, kRed, 1.3);
      p.drawLine(QPointF(8, 1), QPointF(8, 4));
      p.drawLine(QPointF(5, 2), QPointF(6.5, 4.5));
      p.drawLine(QPointF(11, 2), QPointF(9.5, 4.5));
      break;
    case Figure::Eye:
    // Both eyes share this drawing; the shut one gets a red stroke across it at the end, so that
    // it lies on top.
    case Figure::EyeShut:
      Outline(p, c, 1.3);
      // The two curves meet in the corners (1, 8) and (15, 8). A quadratic curve goes only half
      // way to its control point, so the lids reach y 4.5 and 11.5, not 1 and 15.
      p.drawPath([] {
        QPainterPath e;
        e.moveTo(1, 8);
        e.quadTo(8, 1, 15, 8);
        e.quadTo(8, 15, 1, 8);
        return e;
      }());
      p.setBrush(c);
      p.drawEllipse(QPointF(8, 8), 2.3, 2.3);
      if (f == Figure::EyeShut) {
        p.setPen(PenOf(kRed, 1.8));
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
      }
      break;
    case Figure::Dice:
      Filled(p, c);
      p.drawRoundedRect(QRectF(2, 2, 12, 12), 2.5, 2.5);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      for (const QPointF pt : {QPointF(5, 5), QPointF(8, 8), QPointF(11, 11), QPointF(11, 5), QPointF(5, 11)})
        p.drawEllipse(pt, 1.2, 1.2);
      break;
    case Figure::ArcDots:
      Outline(p, c, 1.0);
      p.drawArc(QRectF(2, 3, 12, 12), 0, 180 * 16);
      p.setBrush(c);
      // Five dots, at 0, 45, 90, 135 and 180 degrees. Centre (8, 9) and radius 6 match the arc's
      // rectangle above, and the sine is subtracted because y grows downwards.
      for (int a = 0; a <= 180; a += 45) {
        const double r = a * M_PI / 180.0;
        p.drawEllipse(QPointF(8 + 6 * std::cos(r), 9 - 6 * std::sin(r)), 1.5, 1.5);
      }
      break;
    case Figure::Link:
      Outline(p, c, 1.6);
      // The first ring ends at x 9 and the second begins at x 7, and this overlap of 2 makes them
      // look linked.
      p.drawRoundedRect(QRectF(1.5, 5.5, 7.5, 5), 2.5, 2.5);
      p.drawRoundedRect(QRectF(7, 5.5, 7.5, 5), 2.5, 2.5);
      break;
    case Figure::Range: {
      // Outline has no choice of line style, so the pen is taken from PenOf and made dashed before
      // it is set.
      QPen pen = PenOf(c, 1.3);
      pen.setStyle(Qt::DashLine);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(2, 2, 12, 12));
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawEllipse(QPointF(8, 8), 2.3, 2.3);
      break;
    }
    case Figure::Shadow:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(150, 150, 150));
      // The shadow goes first, so that the ball drawn next covers its upper part.
      p.drawEllipse(QPointF(9.5, 13), 5.5, 2);
      Filled(p, c);
      p.drawEllipse(QPointF(7, 6.5), 4.5, 4.5);
      break;
    case Figure::Sparkle:
      Filled(p, c);
      p.drawPolygon(Poly({{8, 1}, {9.5, 6.5}, {15, 8}, {9.5, 9.5}, {8, 15}, {6.5, 9.5}, {1, 8}, {6.5, 6.5}}));
      break;
    case Figure::Hand:
      // The skin tone is fixed, so the table's colour has no effect here and the Hand icons differ
      // by their marks.
      Filled(p, QColor(245, 200, 150));
      p.drawRoundedRect(QRectF(3.5, 6.5, 9, 8), 3, 3);
      // Three fingers at x 4.5, 7.1 and 9.7, the middle one half a unit higher. They reach down to
      // 8 or 7.5, past the top of the palm at 6.5, so they stay attached to it.
      for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(4.5 + i * 2.6, 2 + (i == 1 ? -0.5 : 0), 2.2, 6), 1, 1);
      p.drawRoundedRect(QRectF(1, 8, 4.5, 2.2), 1, 1);
      break;
    case Figure::Layers:
      // Counts down so that the lowest sheet is painted first and the top one last, overlapping
      // those below. The sheets below are lighter, by the factors 180 for the lowest and 155 for
      // the middle one, and the top sheet has the plain colour.
      for (int i = 2; i >= 0; --i) {
        Filled(p, i == 0 ? c : c.lighter(130 + 25 * i));
        p.drawPolygon(Poly({{8, 2.0 + i * 3.5}, {14.5, 5.0 + i * 3.5}, {8, 8.0 + i * 3.5}, {1.5, 5.0 + i * 3.5}}));
      }
      break;
    case Figure::Checker:
      Outline(p, c, 1.0);
      p.drawRect(QRectF(2, 2, 12, 12));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(170, 170, 170));
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
          if ((i + j) % 2 == 0) p.drawRect(QRectF(2 + i * 3, 2 + j * 3, 3, 3));
      break;
    case Figure::Trapezoid:
      Filled(p, c);
      p.drawPolygon(Poly({{5, 3}, {11, 3}, {15, 13}, {1, 13}}));
      break;
    case Figure::Layout:
      Filled(p, c);
      p.drawRect(QRectF(1.5, 1.5, 6, 6));
      p.drawRect(QRectF(8.5, 1.5, 6, 6));
      p.drawRect(QRectF(1.5, 8.5, 13, 6));
      break;
    case Figure::Pie:
      Filled(p, c);
      // A sweep of 300 degrees from 30 leaves out a slice of 60 degrees on the right side.
      p.drawPie(QRectF(1.5, 1.5, 13, 13), 30 * 16, 300 * 16);
      break;
    case Figure::Pencil:
      Filled(p, QColor(250, 200, 60));
      p.drawPolygon(Poly({{3, 10.5}, {11, 2.5}, {13.5, 5}, {5.5, 13}}));
      Filled(p, c);
      // The tip shares the edge from (3, 10.5) to (5.5, 13) with the yellow body and alone takes
      // the table's colour.
      p.drawPolygon(Poly({{3, 10.5}, {5.5, 13}, {1.5, 14.5}}));
      break;
    case Figure::Rhombus:
      Filled(p, c);
      p.drawPolygon(Poly({{8, 1.5}, {13.5, 8}, {8, 14.5}, {2.5, 8}}));
      break;
    case Figure::Triangle:
      Filled(p, c);
      p.drawPolygon(Poly({{8, 2}, {14.5, 14}, {1.5, 14}}));
      break;
    case Figure::Line:
      Outline(p, c, 2.0);
      p.drawLine(QPointF(2, 14), QPointF(14, 2));
      break;
    case Figure::Circle:
      Filled(p, c);
      p.drawEllipse(QPointF(8, 8), 6.3, 6.3);
      break;
    case Figure::Rect:
      Filled(p, c);
      p.drawRect(QRectF(1.5, 3.5, 13, 9));
      break;
    case Figure::DashedFrame: {
      QPen pen = PenOf(c, 1.8);
      pen.setStyle(Qt::DotLine);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(2.5, 2.5, 11, 11));
      break;
    }
    case Figure::Gradient: {
      // The gradient spans the whole icon, 0 to 16, while the rectangle covers 1.5 to 14.5. Its
      // left edge is therefore already about 9 per cent colour and its right edge about 91 per
      // cent.
      QLinearGradient g(0, 0, 16, 0);
      g.setColorAt(0, Qt::white);
      g.setColorAt(1, c);
      p.setPen(PenOf(c.darker(130), 1.0));
      p.setBrush(g);
      p.drawRect(QRectF(1.5, 3.5, 13, 9));
      break;
    }
    case Figure::Sun:
      Outline(p, c, 1.4);
      // Eight rays from radius 4.8 to 7. The disc drawn afterwards has radius 3.3, which leaves a
      // ring of clear space between disc and rays.
      for (int a = 0; a < 360; a += 45) {
        const double r = a * M_PI / 180.0;
        p.drawLine(QPointF(8 + 4.8 * std::cos(r), 8 + 4.8 * std::sin(r)),
                   QPointF(8 + 7 * std::cos(r), 8 + 7 * std::sin(r)));
      }
      Filled(p, c);
      p.drawEllipse(QPointF(8, 8), 3.3, 3.3);
      break;
    case Figure::VarX:
      Outline(p, c, 1.2);
      p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
      p.setPen(PenOf(c, 1.8));
      p.drawLine(QPointF(5, 5), QPointF(11, 11));
      p.drawLine(QPointF(11, 5), QPointF(5, 11));
      break;
    case Figure::Swap:
      Outline(p, c, 1.5);
      p.drawLine(QPointF(2, 5), QPointF(12, 5));
      p.drawLine(QPointF(4, 11), QPointF(14, 11));
      ArrowHead(p, {15, 5}, 0, 4, c);
      ArrowHead(p, {1, 11}, 180, 4, c);
      break;
    case Figure::Function: {
      Outline(p, c, 1.6);
      QPainterPath s;
      s.moveTo(11.5, 2.5);
      s.cubicTo(8, 1, 7.5, 4, 7.5, 7);
      s.lineTo(7, 11);
      s.cubicTo(6.5, 14.5, 4.5, 14.5, 3, 13.5);
      p.drawPath(s);
      p.drawLine(QPointF(4.5, 7), QPointF(11, 7));
      break;
    }
    case Figure::Digits:
      Outline(p, c, 1.6);
      p.drawPolyline(Poly({{2, 5}, {4, 3}, {4, 13}}));
      p.drawLine(QPointF(2, 13), QPointF(6, 13));
      p.drawLine(QPointF(9, 8), QPointF(15, 8));
      p.drawLine(QPointF(12, 5), QPointF(12, 11));
      break;
    case Figure::Calculator:
      Outline(p, c, 1.2);
      p.drawRoundedRect(QRectF(3, 1.5, 10, 13), 1.5, 1.5);
      p.setBrush(c);
      p.drawRect(QRectF(5, 3.5, 6, 3));
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) p.drawRect(QRectF(5 + i * 4, 8.5 + j * 3, 2, 2));
      break;
    case Figure::Bug:
      Outline(p, c, 1.2);
      p.drawLine(QPointF(2, 6), QPointF(14, 10));
      p.drawLine(QPointF(2, 10), QPointF(14, 6));
      p.drawLine(QPointF(5, 2), QPointF(6.5, 4.5));
      p.drawLine(QPointF(11, 2), QPointF(9.5, 4.5));
      Filled(p, c);
      // The body is drawn after the legs, so it hides the place where they cross and leaves their
      // ends showing.
      p.drawEllipse(QPointF(8, 9), 3.8, 5);
      break;
    case Figure::Mouse:
      Outline(p, c, 1.3);
      p.drawRoundedRect(QRectF(4, 1.5, 8, 13), 4, 4);
      p.drawLine(QPointF(8, 1.5), QPointF(8, 6));
      p.drawLine(QPointF(4, 6), QPointF(12, 6));
      break;
    case Figure::Key:
      Outline(p, c, 1.3);
      p.drawRoundedRect(QRectF(1.5, 3, 13, 10), 2, 2);
      p.setBrush(c);
      p.drawRect(QRectF(4, 9, 8, 1.5));
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 3; ++i) p.drawRect(QRectF(4 + i * 3, 5.5, 1.8, 1.8));
      break;
    case Figure::Play:
      Filled(p, c);
      p.drawPolygon(Poly({{4, 2}, {14, 8}, {4, 14}}));
      break;
    case Figure::StopSquare:
      Filled(p, c);
      p.drawRoundedRect(QRectF(3, 3, 10, 10), 1.5, 1.5);
      break;
    case Figure::Star: {
      QPolygonF star;
      for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, alternating between radius 7 and 3. With y growing
        // downwards, -90 is straight up, so the first corner is (8, 1.5). The lower points reach
        // only to about 14.2, and the centre at 8.5 instead of 8 makes up for that.
        const double r = (i % 2 == 0 ? 7.0 : 3.0), a = (-90 + i * 36) * M_PI / 180.0;
        star << QPointF(8 + r * std::cos(a), 8.5 + r * std::sin(a));
      }
      Filled(p, c);
      p.drawPolygon(star);
      break;
    }
    case Figure::Button:
      Filled(p, c);
      p.drawRoundedRect(QRectF(1.5, 4, 13, 8), 3, 3);
      p.setPen(PenOf(Qt::white, 1.2));
      p.drawLine(QPointF(5, 8), QPointF(11, 8));
      break;
    case Figure::Dialog:
      Outline(p, c, 1.2);
      p.drawRect(QRectF(1.5, 2, 13, 12));
      p.setBrush(c);
      p.drawRect(QRectF(1.5, 2, 13, 3));
      // Without clearing the brush the inner box would be filled like the title bar.
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(4, 8, 8, 3));
      break;
    case Figure::LetterT:
      Outline(p, c, 2.0);
      p.drawLine(QPointF(3, 3), QPointF(13, 3));
      p.drawLine(QPointF(8, 3), QPointF(8, 14));
      break;
    case Figure::Restart:
      Outline(p, c, 1.7);
      // Runs from 120 degrees round to 60, which leaves the opening at the top, where the arrow
      // head lies.
      p.drawArc(QRectF(2.5, 2.5, 11, 11), 120 * 16, 300 * 16);
      ArrowHead(p, {4.5, 3.5}, 170, 4.5, c);
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawPolygon(Poly({{6.5, 5.5}, {11, 8}, {6.5, 10.5}}));
      break;
    case Figure::Memo:
      Filled(p, QColor(255, 230, 120));
      p.drawPolygon(Poly({{2, 2}, {14, 2}, {14, 10}, {10, 14}, {2, 14}}));
      Outline(p, c, 1.2);
      p.drawLine(QPointF(4, 5.5), QPointF(12, 5.5));
      p.drawLine(QPointF(4, 8.5), QPointF(10, 8.5));
      break;
    case Figure::Pause:
      Filled(p, c);
      p.drawRect(QRectF(3.5, 2.5, 3, 11));
      p.drawRect(QRectF(9.5, 2.5, 3, 11));
      break;
    case Figure::Flag:
      // The pole is always ink; the table's colour fills the cloth.
      Outline(p, kInk, 1.4);
      p.drawLine(QPointF(3, 1.5), QPointF(3, 15));
      Filled(p, c);
      p.drawPolygon(Poly({{3.5, 2}, {14, 5}, {3.5, 8.5}}));
      break;
    case Figure::Page:
      Outline(p, c, 1.2);
      p.drawPolygon(Poly({{3, 1.5}, {10, 1.5}, {13, 4.5}, {13, 14.5}, {3, 14.5}}));
      p.drawPolyline(Poly({{10, 1.5}, {10, 4.5}, {13, 4.5}}));
      break;
    case Figure::Stopwatch:
      Outline(p, c, 1.4);
      p.drawEllipse(QPointF(8, 9), 5.7, 5.7);
      p.drawLine(QPointF(6, 1.5), QPointF(10, 1.5));
      // The stem ends at 3.3, the top of the dial: its centre 9 less its radius 5.7.
      p.drawLine(QPointF(8, 1.5), QPointF(8, 3.3));
      p.drawLine(QPointF(8, 9), QPointF(10.5, 6.5));
      break;
    case Figure::Scissors:
      Outline(p, c, 1.4);
      p.drawEllipse(QPointF(4, 12), 2.3, 2.3);
      p.drawEllipse(QPointF(12, 12), 2.3, 2.3);
      p.drawLine(QPointF(5.5, 10.3), QPointF(12, 2));
      p.drawLine(QPointF(10.5, 10.3), QPointF(4, 2));
      break;
    case Figure::TextLines:
      Outline(p, c, 1.6);
      for (int i = 0; i < 4; ++i) p.drawLine(QPointF(2, 3 + i * 3.4), QPointF(i % 2 ? 11 : 14, 3 + i * 3.4));
      break;
    case Figure::Speaker:
      Filled(p, c);
      p.drawPolygon(Poly({{1.5, 6}, {4.5, 6}, {8.5, 2.5}, {8.5, 13.5}, {4.5, 10}, {1.5, 10}}));
      Outline(p, c, 1.3);
      // Starting at -60 and sweeping 120 degrees centres both arcs on the right side, facing away
      // from the cone.
      p.drawArc(QRectF(6.5, 4.5, 6, 7), -60 * 16, 120 * 16);
      p.drawArc(QRectF(6, 2, 9, 12), -60 * 16, 120 * 16);
      break;
    case Figure::Book:
      Filled(p, c);
      p.drawRect(QRectF(3, 1.5, 10, 13));
      p.setPen(PenOf(Qt::white, 1.2));
      p.drawLine(QPointF(5, 1.5), QPointF(5, 14.5));
      p.drawLine(QPointF(7, 5), QPointF(11, 5));
      break;
  }
}

// Corner marks sit in the lower-right 7 × 7 square on a white disc.
void DrawMark(QPainter& p, Mark m) {
  // Has to come before the disc is painted; otherwise an icon without a mark would get a blank
  // white spot in its corner.
  if (m == Mark::None) return;
  const QPointF c(12, 12);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // The disc hides the figure under the mark so that the mark stays readable. It reaches from 7.8
  // to 16.2, and the image's edge trims the last bit.
  p.drawEllipse(c, 4.2, 4.2);
  const QColor ink(20, 20, 20);
  // The ink pen without a brush is the starting state for the marks below; those that need another
  // colour or a fill replace it in their own case.
  p.setPen(PenOf(ink, 1.5));
  p.setBrush(Qt::NoBrush);
  switch (m) {
    case Mark::None: break;
    case Mark::Plus:
      p.setPen(PenOf(QColor(0, 150, 0), 1.7));
      p.drawLine(QPointF(9.5, 12), QPointF(14.5, 12));
      p.drawLine(QPointF(12, 9.5), QPointF(12, 14.5));
      break;
    case Mark::Minus:
      p.setPen(PenOf(QColor(200, 0, 0), 1.7));
      p.drawLine(QPointF(9.5, 12), QPointF(14.5, 12));
      break;
    case Mark::Cross:
      p.setPen(PenOf(QColor(200, 0, 0), 1.6));
      p.drawLine(QPointF(10, 10), QPointF(14, 14));
      p.drawLine(QPointF(14, 10), QPointF(10, 14));
      break;
    case Mark::Question:
      // From -30 degrees over the top to 180 draws the hook of the question mark; the short line
      // and the dot below finish it.
      p.drawArc(QRectF(10.3, 8.8, 3.4, 3.4), -30 * 16, 210 * 16);
      p.drawLine(QPointF(12.6, 12), QPointF(12, 13));
      p.drawPoint(QPointF(12, 15));
      break;
    case Mark::Dot:
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      p.drawEllipse(c, 2, 2);
      break;
    case Mark::Arrow:
      p.drawLine(QPointF(9.5, 12), QPointF(13, 12));
      // The head's back edge is at 12.3 and the line ends at 13, so they overlap, and the tip at
      // 15.3 stays inside the icon. Down and Up are built the same way.
      ArrowHead(p, {15.3, 12}, 0, 3, ink);
      break;
    case Mark::Down:
      p.drawLine(QPointF(12, 9), QPointF(12, 12.5));
      ArrowHead(p, {12, 15.3}, 270, 3, ink);
      break;
    case Mark::Up:
      p.drawLine(QPointF(12, 15), QPointF(12, 11.5));
      ArrowHead(p, {12, 8.7}, 90, 3, ink);
      break;
    case Mark::Check:
      p.setPen(PenOf(QColor(0, 150, 0), 1.7));
      p.drawPolyline(Poly({{9.5, 12}, {11.5, 14}, {14.5, 9.5}}));
      break;
    case Mark::Layer:
      // The same brown as kBrown but written out, so a change to kBrown does not reach this mark.
      p.setPen(PenOf(QColor(140, 90, 40), 1.4));
      p.drawLine(QPointF(9.5, 10.5), QPointF(14.5, 10.5));
      p.drawLine(QPointF(9.5, 13.5), QPointF(14.5, 13.5));
      break;
    case Mark::Two:
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      p.drawEllipse(QPointF(10.5, 12), 1.3, 1.3);
      p.drawEllipse(QPointF(13.5, 12), 1.3, 1.3);
      break;
    case Mark::Spin:
      p.drawArc(QRectF(9.5, 9.5, 5, 5), 90 * 16, 270 * 16);
      break;
    case Mark::Colour:
      p.setPen(PenOf(ink, 0.8));
      p.setBrush(QColor(230, 40, 160));
      p.drawEllipse(c, 3, 3);
      break;
  }
}

// Draws an icon from scratch: the figure first, then its mark on top. BlockIconImage keeps the
// result, so a number is normally drawn once.
QImage Render(int icon) {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels. Clearing it to transparent also lets the ground show
  // through around the figure.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const auto it = Designs().find(icon);
  if (it == Designs().end()) {
    // A number without a design gets the grey square with a dot and no mark, so callers have an
    // image to show in any case.
    DrawFigure(p, Figure::Generic, QColor(120, 120, 120));
  } else {
    DrawFigure(p, it->second.figure, it->second.colour);
    DrawMark(p, it->second.mark);
  }
  return image;
}

}  // namespace

// Tells a real design from the placeholder, which BlockIconImage does not reveal: for 117 this is
// false, yet an image still comes back.
bool HasBlockIcon(int icon) { return Designs().count(icon) != 0; }

// The returned reference stays valid until the program ends, because entries are not removed and
// std::map does not move its elements when others are added. The cache has no lock, so calls have
// to come from one thread at a time.
const QImage& BlockIconImage(int icon) {
  static std::map<int, QImage> cache;
  auto it = cache.find(icon);
  // Render runs only when the number is missing. Placeholders are kept too, under each unknown
  // number asked for.
  if (it == cache.end()) it = cache.emplace(icon, Render(icon)).first;
  return it->second;
}

// Makes the bitmap an opaque 16 by 16 picture of the icon on white, whatever size and content it
// had before. The canvas keeps the solid white brush afterwards.
void DrawBlockIcon(platform::TBitmap& iconBmp, int icon) {
  if (iconBmp.Width() != 16 || iconBmp.Height() != 16) iconBmp.SetSize(16, 16);
  TCanvas& c = *iconBmp.Canvas;
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = platform::clWhite;
  // The icon image is transparent around its figure, so without this fill the bitmap's former
  // content would show through.
  c.FillRect({0, 0, 16, 16});
  c.DrawImage(0, 0, BlockIconImage(icon));
}

}  // namespace hlxk
