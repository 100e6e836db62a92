// Painting the block program canvas: a program of 2,000 statements with
// nested loops, conditions and event blocks, painted whole (rows, brackets,
// display texts, icons, frame) into a 600 × 800 canvas, and scrolled down
// row by row; beside QPainter drawing the same number of plain rectangles
// and texts (one per statement) into an image of the same size.  Only the
// ratio counts.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "bench_support.h"
#include "blockeditor/program_graph_model.h"
#include "foundation/text_helpers.h"
#include "platform/gbk.h"

namespace {

using namespace hlxk;

constexpr int kStatements = 2000;
constexpr int kWidth = 600, kHeight = 800;

// Display texts without sound lengths or speech files: no files touched.
class QuietSources : public TDisplayTextSources {
 public:
  AnsiString SoundSeconds(const AnsiString&, bool) override { return {}; }
  AnsiString SpeechFile(const AnsiString&, const AnsiString&, const AnsiString&) override { return {}; }
};

// Catalogue rows as program lines (with ids); openers get their closers, so
// the program nests loops in conditions in event blocks.
void BuildProgram(TProgramGraphModel& model) {
  const auto row = [&](const char* keyword) {
    const AnsiString k = platform::Utf8ToGbk(keyword);
    const AnsiString& r = model.CatalogueLines[IndexOfKey(k, model.CatalogueLines)];
    const size_t tab = r.find('\t');
    return r.substr(0, tab) + "\x03" "46000.5_" + IntToText(model.ProgramLines.Count()) + r.substr(tab);
  };
  const std::vector<const char*> plain = {"大小", "位置", "说话", "调出素材", "人物动作", "颜色",
                                          "旋转", "字幕", "视频", "运动模式", "画线", "停顿"};
  size_t k = 0;
  while (model.ProgramLines.Count() < kStatements - 12) {
    model.ProgramLines.Add(row("鼠标单击"));
    model.ProgramLines.Add(row("条件"));
    for (int i = 0; i < 3; ++i) model.ProgramLines.Add(row(plain[k++ % plain.size()]));
    model.ProgramLines.Add(row("循环"));
    for (int i = 0; i < 4; ++i) model.ProgramLines.Add(row(plain[k++ % plain.size()]));
    model.ProgramLines.Add("endloop");
    model.ProgramLines.Add(platform::Utf8ToGbk("否则"));
    for (int i = 0; i < 2; ++i) model.ProgramLines.Add(row(plain[k++ % plain.size()]));
    model.ProgramLines.Add("endif");
    model.ProgramLines.Add("endblock");
    for (int i = 0; i < 6; ++i) model.ProgramLines.Add(row(plain[k++ % plain.size()]));
  }
  while (model.ProgramLines.Count() < kStatements) model.ProgramLines.Add(row(plain[k++ % plain.size()]));
}

// One plain rectangle and one text per statement, laid out in the image.
void PaintRectangles(QImage& image, const std::vector<QString>& texts) {
  QPainter p(&image);
  p.fillRect(image.rect(), QColor(254, 254, 254));
  QFont font(QStringLiteral("Noto Sans CJK SC"));
  font.setPixelSize(13);
  p.setFont(font);
  for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
    const int x = 4 + (i / 20) % 5 * 110, y = 10 + (i % 20) * 40;
    p.setPen(Qt::black);
    p.setBrush(QColor(17, 112, 109));
    p.drawRect(x, y, 92, 20);
    p.setPen(Qt::white);
    p.drawText(x + 20, y + 15, texts[static_cast<size_t>(i)]);
  }
}

struct Fixture {
  QuietSources sources;
  TProgramGraphModel model;
  QImage image{kWidth, kHeight, QImage::Format_RGB32};
  std::vector<QString> texts;
  Fixture() {
    model.Sources = &sources;
    model.LayoutCanvas(kWidth, kHeight);
    BuildProgram(model);
    for (int i = 0; i < kStatements; ++i)
      texts.push_back(platform::GbkToQString(SplitBefore("=", model.ProgramLines[i])));
  }
};

void BM_PaintProgram(benchmark::State& state) {
  bench::EnsureApp();
  Fixture f;
  f.model.TopRow = kStatements / 2;
  bench::TimeBeside(state, [&] { f.model.Refresh(); }, [&] { PaintRectangles(f.image, f.texts); }, 0);
}
BENCHMARK(BM_PaintProgram)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ten scroll steps per turn: the selection moves one row below the view,
// and ScrollToSelection moves the view down by one row and repaints.
void BM_ScrollProgram(benchmark::State& state) {
  bench::EnsureApp();
  Fixture f;
  bench::TimeBeside(
      state,
      [&] {
        for (int i = 0; i < 10; ++i) {
          if (f.model.TopRow + 19 >= kStatements) f.model.TopRow = 0;
          f.model.SelStart = f.model.SelEnd = f.model.TopRow + 19;
          f.model.ScrollToSelection();
        }
      },
      [&] {
        for (int i = 0; i < 10; ++i) PaintRectangles(f.image, f.texts);
      },
      0);
}
BENCHMARK(BM_ScrollProgram)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
