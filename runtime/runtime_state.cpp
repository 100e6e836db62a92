#include "runtime/runtime_state.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "foundation/program_switches.h"

namespace hlxk {

namespace {

constexpr int kHandSize = 72;

// The colours that tell the five hands apart: the pencil's body and the
// sleeve's cuff (the first is the hand the runs start with).
struct THandColours {
  QColor body, cuff, cuffLine;
};
constexpr int kHandCount = 5;
const THandColours& HandColours(int pen) {
  static const THandColours colours[kHandCount] = {
      {QColor(250, 200, 40), QColor(80, 140, 220), QColor(40, 80, 150)},
      {QColor(230, 60, 50), QColor(240, 240, 240), QColor(150, 150, 150)},
      {QColor(60, 170, 80), QColor(240, 170, 40), QColor(160, 100, 20)},
      {QColor(70, 110, 230), QColor(200, 60, 60), QColor(120, 30, 30)},
      {QColor(160, 80, 200), QColor(60, 60, 70), QColor(20, 20, 30)}};
  return colours[pen >= 0 && pen < kHandCount ? pen : 0];
}

// A pencil lying from the bottom-left up to the right, held by a hand.
QImage MakeDrawingHand(int pen) {
  const THandColours& colours = HandColours(pen);
  QImage img(kHandSize, kHandSize, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  // Pencil axis from the tip (2, 69) towards the top right; (ux, uy) along
  // it and (nx, ny) across it.
  const QPointF tip(2, 69);
  const double ux = 0.7071, uy = -0.7071, nx = 0.7071, ny = 0.7071;
  auto at = [&](double along, double across) {
    return QPointF(tip.x() + ux * along + nx * across, tip.y() + uy * along + ny * across);
  };
  const QColor outline(60, 40, 30);
  p.setPen(QPen(outline, 1.2));
  // Eraser, metal band, yellow body, wooden cone and graphite tip.
  p.setBrush(QColor(240, 140, 160));
  p.drawPolygon(QPolygonF({at(62, -5), at(72, -5), at(72, 5), at(62, 5)}));
  p.setBrush(QColor(190, 190, 200));
  p.drawPolygon(QPolygonF({at(57, -5), at(62, -5), at(62, 5), at(57, 5)}));
  p.setBrush(colours.body);
  p.drawPolygon(QPolygonF({at(18, -5), at(57, -5), at(57, 5), at(18, 5)}));
  p.setBrush(QColor(235, 200, 150));
  p.drawPolygon(QPolygonF({at(5, -1.5), at(18, -5), at(18, 5), at(5, 1.5)}));
  p.setBrush(QColor(50, 50, 60));
  p.drawPolygon(QPolygonF({at(0, 0), at(5, -1.5), at(5, 1.5)}));
  // The hand: palm over the pencil, thumb on the near side, fingertips on
  // the far side.
  const QColor skin(255, 214, 180);
  p.setBrush(skin);
  p.setPen(QPen(QColor(170, 110, 80), 1.4));
  QPainterPath palm;
  palm.addEllipse(at(44, -3), 15, 12);
  p.drawPath(palm);
  p.drawEllipse(at(30, 7), 8, 5);   // thumb
  p.drawEllipse(at(27, -6), 7, 4);  // index finger
  p.drawEllipse(at(33, -11), 7, 4);
  p.drawEllipse(at(40, -15), 6, 4);
  // Sleeve cuff.
  p.setBrush(colours.cuff);
  p.setPen(QPen(colours.cuffLine, 1.2));
  p.drawPolygon(QPolygonF({at(56, -14), at(64, -14), at(64, 12), at(56, 12)}));
  return img;
}

}  // namespace

void ResetDrawingHandForRun(TRunContext& run) {
  run.DrawingHandShown = false;
  DrawnPoints.last_x = -100;
}

const QImage& BuiltInDrawingHand(int pen) {
  static const QImage hands[kHandCount] = {MakeDrawingHand(0), MakeDrawingHand(1), MakeDrawingHand(2),
                                           MakeDrawingHand(3), MakeDrawingHand(4)};
  return hands[pen >= 0 && pen < kHandCount ? pen : 0];
}

TPoint DrawingHandTip() { return {2, 69}; }

void DrawDrawingHand(TBitmap& frame, const TRunContext& run, const QImage* hand) {
  if (!run.DrawingHandShown) return;
  const int x = DrawnPoints.last_x;
  const int y = DrawnPoints.last_y;
  if (x < 0 || y < 0 || x >= frame.Width() || y >= frame.Height()) return;
  if (hand != nullptr && !hand->isNull()) {
    // A hand material is placed with its top-left corner on the point.
    frame.Canvas->DrawImage(x, y, *hand);
    return;
  }
  const TPoint tip = DrawingHandTip();
  frame.Canvas->DrawImage(x - tip.x, y - tip.y, BuiltInDrawingHand(run.DrawingHandPen));
}

}  // namespace hlxk
