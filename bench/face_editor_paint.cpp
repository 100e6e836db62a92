// The face editor's canvas painted with a figure of 2,000 points (20 face
// parts of 100 points, one of them in vertex editing) at 800 x 800, beside
// QPainter filling and outlining the same outlines in the same run.  The
// editor repaints at every mouse move, so one paint has to fit in a frame
// at 60 Hz (16.7 ms): frame_ms is the editor's time per paint.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <vector>

#include "bench/bench_support.h"

#include "chartools/face_editor.h"
#include "foundation/text_helpers.h"
#include "shapes/shape.h"

namespace {

using namespace hlxk;
using hlxk::bench::EnsureApp;

constexpr int kParts = 20;
constexpr int kPointsPerPart = 100;
constexpr double kFrameMs = 1000.0 / 60;

// Part i: an ellipse of 100 points somewhere on the canvas.
std::vector<QPointF> Outline(int i) {
  std::vector<QPointF> points;
  const double cx = 120 + (i % 5) * 140, cy = 120 + (i / 5) * 160, rx = 60 + i % 3 * 10, ry = 50 + i % 4 * 8;
  for (int k = 0; k < kPointsPerPart; ++k) {
    const double a = 2 * M_PI * k / kPointsPerPart;
    points.emplace_back(cx + rx * std::cos(a), cy + ry * std::sin(a));
  }
  return points;
}

AnsiString FigureText() {
  AnsiString out = "G\r\n";
  for (int i = 0; i < kParts; ++i) {
    const std::vector<QPointF> points = Outline(i);
    double left = 1e9, top = 1e9;
    for (const QPointF& p : points) {
      left = std::min(left, std::floor(p.x()));
      top = std::min(top, std::floor(p.y()));
    }
    AnsiString po;
    for (const QPointF& p : points) po += RealToText(p.x() - left) + "," + RealToText(p.y() - top) + ";";
    out += "U=1\r\nShape=0\r\nLeft=" + RealToText(left) + "\r\nTop=" + RealToText(top) + "\r\nPo=" + po +
           "\r\nPenColor=" + IntToText(0x404040) + "\r\nBrushColor=" + IntToText(0x80C0FF + i * 16) +
           "\r\nUEnd\r\n";
  }
  return out + "GEnd\r\n";
}

void BM_FaceEditorPaint(benchmark::State& state) {
  EnsureApp();
  TFaceEditor editor;
  editor.SetCanvasSize(800, 800);
  editor.BeginEdit({}, "Face", FigureText());
  int points = 0;
  for (int i = 0; i < editor.MainGroup.UnitCount; ++i)
    points += static_cast<int>(editor.MainGroup.Unit(i)->Po.size());
  if (points < kParts * kPointsPerPart) {
    state.SkipWithError("the figure did not load");
    return;
  }
  editor.RedrawCanvas();
  if (editor.Canvas().Image().pixelColor(120, 120) == QColor(Qt::white)) {
    state.SkipWithError("the figure was not painted");
    return;
  }
  // One part in vertex editing, as while a child drags its points.
  editor.MainGroup.EditedUnit = 0;
  editor.MainGroup.Unit(0)->select = 2;
  editor.MainGroup.G_select = 2;

  std::vector<QPolygonF> outlines;
  std::vector<QColor> fills;
  for (int i = 0; i < kParts; ++i) {
    const std::vector<QPointF> p = Outline(i);
    outlines.emplace_back(QPolygonF(QList<QPointF>(p.begin(), p.end())));
    const int c = 0x80C0FF + i * 16;
    fills.emplace_back(c & 255, (c >> 8) & 255, (c >> 16) & 255);
  }
  QImage baseline(800, 800, QImage::Format_RGB32);
  hlxk::bench::TimeBeside(
      state,
      [&] {
        editor.RedrawCanvas();
        benchmark::DoNotOptimize(editor.Canvas().Image().constBits());
      },
      [&] {
        baseline.fill(Qt::white);
        QPainter painter(&baseline);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(0x40, 0x40, 0x40));
        for (size_t i = 0; i < outlines.size(); ++i) {
          painter.setBrush(fills[i]);
          painter.drawPolygon(outlines[i]);
        }
        painter.end();
        benchmark::DoNotOptimize(baseline.constBits());
      },
      0);
  const double n = static_cast<double>(state.iterations());
  if (n <= 0) return;
  const double frameMs = state.counters["baseline_ms"] * state.counters["ratio"];
  state.counters["frame_ms"] = frameMs;
  state.SetLabel(frameMs <= kFrameMs ? "within a 60 Hz frame" : "longer than a 60 Hz frame");
}
BENCHMARK(BM_FaceEditorPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
