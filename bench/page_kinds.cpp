// A 1280 x 720 page painted through the shapes' drawing entry beside the
// same outlines drawn straight with QPainter (antialiasing off), in one run:
// a mixed page (areas, ellipses, texts, lines, pictures, lit areas in equal
// parts) of 10 … 10,000 shapes, and 100 shapes of each kind alone. Each line
// prints the ratio to its baseline and the goal it should stay within
// (texts and lines alone have none: glyphs are the fonts' own, and our lines
// are smoothed where the baseline's are not).
//
// The baselines: areas and lit areas drawPolygon of the outline, ellipses
// drawEllipse of the box, texts drawText in the mapped family, lines
// drawPolyline of the points, pictures one drawImage of the decoded picture
// into the box.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "bench/bench_support.h"
#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "platform/font_table.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"

namespace {

using namespace hlxk;
using hlxk::bench::EnsureApp;
using namespace hlxk::literals;

constexpr int kPageW = 1280;
constexpr int kPageH = 720;

enum Kind { kArea, kEllipse, kText, kLine, kLitArea, kPicture, kMixed };
constexpr int kMixedKinds = 6;  // kArea … kPicture

// A photo-like 160 x 120 picture (gradients and noise, so that its PNG is
// not trivial to decode).
TPngImage Photo() {
  QImage img(160, 120, QImage::Format_RGB32);
  std::mt19937 rng(7);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      img.setPixel(x, y, qRgb((x * 3 + static_cast<int>(rng() % 20)) & 0xFF,
                              (y * 2 + static_cast<int>(rng() % 20)) & 0xFF, (x + y) & 0xFF));
  TPngImage png;
  png.SetImage(img);
  return png;
}

struct Page {
  std::vector<std::unique_ptr<TU>> shapes;
  QBuffer store;
  QImage decoded;  // the picture as the store gives it back
  QFont font;

  Page(Kind kind, int count) {
    store.open(QIODevice::ReadWrite);
    PictureStoreAddPng(&store, "photo", Photo());
    TPngImage back;
    PictureStoreLoadPng(&store, "photo", back);
    decoded = back.DrawingImage();
    font = QFont(platform::FontFamilyFor("宋体"_gbk));
    font.setPixelSize(16);

    std::mt19937 rng(20240601);
    std::uniform_int_distribution<int> px(0, kPageW - 120);
    std::uniform_int_distribution<int> py(0, kPageH - 100);
    std::uniform_int_distribution<int> size(20, 110);
    std::uniform_int_distribution<int> colour(0, 0xFFFFFF);
    const int lights[] = {21, 23, 31, 1, 5, 11};
    for (int i = 0; i < count; ++i) {
      const Kind k = kind == kMixed ? static_cast<Kind>(i % kMixedKinds) : kind;
      auto u = std::make_unique<TU>();
      u->Left = px(rng);
      u->Top = py(rng);
      const int w = size(rng);
      const int h = size(rng);
      u->PenColor = colour(rng);
      u->BrushColor = colour(rng);
      u->PenWidth = 1;
      u->Po.clear();
      switch (k) {
        case kArea:
        case kLitArea: {
          u->Shape = 0;
          for (int n = 0; n < 12; ++n) {
            const double a = 2 * std::numbers::pi * n / 12;
            const double r = 0.75 + 0.25 * std::sin(3 * a);
            u->Po.push_back({w / 2.0 + std::cos(a) * r * w / 2, h / 2.0 + std::sin(a) * r * h / 2});
          }
          if (k == kLitArea) {
            u->light = lights[i % std::size(lights)];
            u->light_per = 3;
          }
          break;
        }
        case kEllipse:
          u->Shape = 2;
          u->Po = {{0, 0}, {static_cast<double>(w), static_cast<double>(h)}};
          break;
        case kText:
          u->Shape = 4;
          u->Text = "智能趣画短片"_gbk;
          u->FontName = "宋体"_gbk;
          u->FontSize = 12;
          u->Po = {{0, 0}, {96, 0}, {96, 16}, {0, 16}};
          break;
        case kLine:
          u->Shape = 81;
          for (int n = 0; n < 6; ++n)
            u->Po.push_back({w * n / 5.0, (n % 2 == 0) ? 0.0 : static_cast<double>(h)});
          break;
        case kPicture:
        case kMixed:
          u->Shape = 3;
          u->png_name = "photo";
          u->Po = {{0, 0}, {0, static_cast<double>(h)}, {static_cast<double>(w), static_cast<double>(h)},
                   {static_cast<double>(w), 0}};
          break;
      }
      u->Normalize();
      shapes.push_back(std::move(u));
    }
  }
};

// The page through the shapes' drawing entry.
struct ThroughShapes {
  Page& page;
  TBitmap bitmap{kPageW, kPageH};
  void operator()() {
    bitmap.Canvas->Brush->Color = clWhite;
    bitmap.Canvas->Brush->Style = bsSolid;
    bitmap.Canvas->FillRect({0, 0, kPageW, kPageH});
    for (auto& u : page.shapes) u->Draw(bitmap, &page.store);
    benchmark::DoNotOptimize(bitmap.ScanLine(kPageH / 2));
  }
};

// The shape's points on the page, rounded down.
QPolygon PagePoints(const TU& u) {
  QPolygon points;
  for (const TPointD& q : u.Po)
    points << QPoint(static_cast<int>(std::floor(u.Left + q.x)),
                     static_cast<int>(std::floor(u.Top + q.y)));
  return points;
}

// The same outlines straight with QPainter.
struct ThroughQPainter {
  Page& page;
  QImage image{kPageW, kPageH, QImage::Format_RGB32};
  void operator()() {
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (auto& u : page.shapes) {
      p.setPen(QColor::fromRgb(ColorToQRgb(u->PenColor)));
      p.setBrush(QColor::fromRgb(ColorToQRgb(u->BrushColor)));
      const int l = static_cast<int>(std::floor(u->Left));
      const int t = static_cast<int>(std::floor(u->Top));
      switch (u->Shape) {
        case 0: p.drawPolygon(PagePoints(*u)); break;
        case 81: p.drawPolyline(PagePoints(*u)); break;
        case 2: p.drawEllipse(QRect(l, t, u->Width, u->Height)); break;
        case 4:
          p.setFont(page.font);
          p.drawText(QPoint(l, t + 14), QString::fromUtf8("智能趣画短片"));
          break;
        case 3: p.drawImage(QRect(l, t, u->Width, u->Height), page.decoded); break;
        default: break;
      }
    }
    p.end();
    benchmark::DoNotOptimize(image.constScanLine(kPageH / 2));
  }
};

void PagePaint(benchmark::State& state, Kind kind, double goal) {
  EnsureApp();
  EdgeSmoothing = true;
  Page page(kind, static_cast<int>(state.range(0)));
  ThroughShapes subject{page};
  ThroughQPainter baseline{page};
  bench::TimeBeside(state, subject, baseline, goal);
}

BENCHMARK_CAPTURE(PagePaint, Mixed, kMixed, 2.0)
    ->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PagePaint, Areas, kArea, 1.5)
    ->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PagePaint, Ellipses, kEllipse, 1.5)
    ->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PagePaint, Texts, kText, 0)
    ->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PagePaint, Lines, kLine, 0)
    ->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PagePaint, LitAreas, kLitArea, 4.0)
    ->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PagePaint, Pictures, kPicture, 1.5)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
