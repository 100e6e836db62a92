// Painting the program canvas, checked by sampled pixels: block rectangles
// and their colours, selections, brackets with nesting and 否则 bars, the
// hold area, hidden programs, full-width rows, guides, dragged statements,
// scrolling and the markers on the main paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "blockeditor/block_icons.h"
#include "blockeditor/program_graph_model.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "support/fake_program_graph_view.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using platform::RGB;

constexpr TColor kBackground = RGB(254, 254, 254);
constexpr TColor kSizeColour = RGB(17, 112, 109);  // 大小
constexpr TColor kLoopColour = RGB(0, 0, 100);     // 循环
constexpr TColor kIfColour = RGB(0, 100, 0);       // 条件

// No sound lengths and no speech cache: painting touches no files.
class QuietSources : public TDisplayTextSources {
 public:
  AnsiString SoundSeconds(const AnsiString&, bool) override { return {}; }
  AnsiString SpeechFile(const AnsiString&, const AnsiString&, const AnsiString&) override { return {}; }
};

class ProgramCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Sources = &sources;
    model.LayoutCanvas(500, 400);
    model.SetView(&view);
  }
  // The catalogue row of the keyword with an id, as a program line.
  AnsiString Line(const AnsiString& keyword, const AnsiString& prefix = "") {
    const AnsiString& row = model.CatalogueLines[IndexOfKey(keyword, model.CatalogueLines)];
    const size_t tab = row.find('\t');
    return prefix + row.substr(0, tab) + "\x03" "1_1_" + IntToText(++ids) +
           (tab == AnsiString::npos ? "" : row.substr(tab));
  }
  void Program(std::initializer_list<AnsiString> lines) {
    model.ProgramLines.Clear();
    for (const AnsiString& l : lines) model.ProgramLines.Add(l);
  }
  TColor At(int x, int y) const { return model.ProgramBmp.Canvas->Pixels(x, y); }
  TColor CanvasAt(int x, int y) const { return model.CanvasBmp.Canvas->Pixels(x, y); }

  QuietSources sources;
  TProgramGraphModel model;
  fakes::FakeProgramGraphView view;
  const int& shown = view.canvasShows;
  int ids = 0;
};

// With the column at the left the blocks of the main program stand around
// x = 48 (50 - 2); row r is centred at y = 20 + 40 r.
TEST_F(ProgramCanvasTest, BlocksStandInTheirRowsWithCutCornersAndATab) {
  Program({Line("大小"_gbk), Line("复制到轨迹线"_gbk)});
  model.Refresh();
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(model.ProgramBmp.Width(), 368);
  // Block 0 spans x 2 … 94 and y 10 … 30, outlined in black.
  EXPECT_EQ(At(2, 20), platform::clBlack);
  EXPECT_EQ(At(94, 20), platform::clBlack);
  EXPECT_EQ(At(48, 10), platform::clBlack);
  EXPECT_EQ(At(4, 15), kSizeColour);
  EXPECT_EQ(At(90, 14), kSizeColour);
  EXPECT_EQ(At(48, 40), kSizeColour);      // the tab points down to the next row
  EXPECT_EQ(At(2, 10), kBackground);       // cut corner
  EXPECT_EQ(At(40, 40), kBackground);      // beside the tab
  EXPECT_EQ(At(3, 21), RGB(160, 160, 160));  // light edge
  EXPECT_EQ(At(93, 21), RGB(20, 20, 20));    // dark edge
  // The icon sits on white at (left + 3, top + 2); icon 0 draws none.
  EXPECT_EQ(At(5, 12), platform::clWhite);
  EXPECT_EQ(At(5, 52), kSizeColour);
  // The rest of the area, the frame and the copy into the canvas picture.
  EXPECT_EQ(At(200, 5), kBackground);
  EXPECT_EQ(At(0, 200), RGB(160, 160, 160));
  EXPECT_EQ(At(200, 0), RGB(160, 160, 160));
  EXPECT_EQ(At(367, 200), RGB(100, 100, 100));
  EXPECT_EQ(At(200, 399), RGB(100, 100, 100));
  EXPECT_EQ(CanvasAt(4, 15), kSizeColour);

  // Centred column: 368 / 2 - 2.  The switch tells the main window.
  const std::vector<bool>& moves = view.blockColumnMoves;
  model.SB_Block_ShowClick();
  EXPECT_EQ(moves, std::vector<bool>{false});
  EXPECT_EQ(model.ColumnCentre(368), 184);
  EXPECT_EQ(At(182 - 46, 20), platform::clBlack);
  EXPECT_EQ(At(182 + 42, 14), kSizeColour);
  EXPECT_EQ(At(4, 15), kBackground);
}

TEST_F(ProgramCanvasTest, SelectionDeletedRowsAndTheCurrentRowLine) {
  Program({Line("大小"_gbk), Line("大小"_gbk), Line("大小"_gbk, "#="), Line("大小"_gbk)});
  model.Refresh();
  EXPECT_EQ(At(4, 95), platform::clWhite);  // temporarily deleted: white block
  EXPECT_EQ(At(4, 135), kSizeColour);
  EXPECT_EQ(At(200, 60), kBackground);       // no current row yet

  model.SelStart = 1;
  model.SelEnd = 2;
  model.Refresh();
  EXPECT_EQ(At(4, 55), RGB(200, 0, 0));
  EXPECT_EQ(At(4, 95), RGB(0, 100, 0));  // deleted and selected: dark green
  EXPECT_EQ(At(4, 135), kSizeColour);
  EXPECT_EQ(model.CurrentRow, 1);
  EXPECT_EQ(At(200, 60), RGB(0, 185, 0));
  EXPECT_EQ(At(200, 100), kBackground);

  // Dragging below the selection.
  model.DropRow = 3;
  model.Refresh();
  EXPECT_EQ(At(4, 55), RGB(0, 0, 180));
  EXPECT_EQ(At(4, 95), RGB(50, 50, 50));

  // The green line stays on the row last worked on.
  model.SelStart = model.SelEnd = -1;
  model.DropRow = -1;
  model.Refresh();
  EXPECT_EQ(At(200, 60), RGB(0, 185, 0));
  EXPECT_EQ(At(4, 55), kSizeColour);
}

TEST_F(ProgramCanvasTest, BracketsEmbraceStructuresAndNestSideBySide) {
  // 循环 / 大小 / endloop: no block on rows 0 and 2, a right bracket
  // from x 2 to 116 (48 + 68), down to y 110.
  Program({Line("循环"_gbk), Line("大小"_gbk), "endloop"});
  model.Refresh();
  EXPECT_EQ(At(100, 15), kLoopColour);   // top bar over the opener row
  EXPECT_EQ(At(106, 40), kLoopColour);   // side bar
  EXPECT_EQ(At(60, 100), kLoopColour);   // bottom bar over the closer row
  EXPECT_EQ(At(4, 55), kSizeColour);     // the block inside
  EXPECT_EQ(At(120, 40), kBackground);
  EXPECT_EQ(At(116, 104), kBackground);  // cut outer corner
  EXPECT_EQ(At(60, 112), kBackground);

  // Nested loops: the outer side bar stands 22 pixels further out.
  Program({Line("循环"_gbk), Line("循环"_gbk), Line("大小"_gbk), "endloop", "endloop"});
  model.Refresh();
  EXPECT_EQ(At(128, 45), kLoopColour);  // outer bar 118 … 138
  EXPECT_EQ(At(106, 85), kLoopColour);  // inner bar 96 … 116
  EXPECT_EQ(At(106, 45), kBackground);  // the inner bar starts at row 1
  EXPECT_EQ(At(142, 45), kBackground);

  // An opener without its closer is bracketed down to the next row.
  Program({Line("循环"_gbk), Line("大小"_gbk), Line("大小"_gbk)});
  model.Refresh();
  EXPECT_EQ(At(96, 60), kLoopColour);  // between the block and its text
  EXPECT_EQ(At(96, 100), kBackground);

  // A selected opener's bracket is red.
  Program({Line("循环"_gbk), Line("大小"_gbk), "endloop"});
  model.SelStart = model.SelEnd = 0;
  model.Refresh();
  EXPECT_EQ(At(106, 40), RGB(200, 0, 0));
}

TEST_F(ProgramCanvasTest, ConditionsDrawTheirElseBar) {
  // The 否则 bar lies over row 2: y 90 … 110, from the left edge to R - 20.
  Program({Line("条件"_gbk), Line("大小"_gbk), "否则"_gbk, Line("大小"_gbk), "endif"});
  model.Refresh();
  EXPECT_EQ(At(30, 96), kIfColour);
  EXPECT_EQ(At(106, 120), kIfColour);  // side bar
  EXPECT_EQ(At(4, 135), kSizeColour);

  // Without 否则, and followed at the same level by a 条件 that has one:
  // no bar in the first bracket.
  Program({Line("条件"_gbk), Line("大小"_gbk), Line("大小"_gbk), "endif", Line("条件"_gbk), "否则"_gbk,
           "endif"});
  model.Refresh();
  EXPECT_EQ(At(4, 95), kSizeColour);  // row 2 is a block, not a bar
  EXPECT_EQ(At(30, 96), kSizeColour);
  EXPECT_EQ(At(30, 216), kIfColour);  // the second condition's bar over row 5
}

TEST_F(ProgramCanvasTest, EventBlocksTakeALeftBracket) {
  model.BlockColumnLeft = false;  // column at 182: the bracket reaches left to 114
  Program({Line("鼠标单击"_gbk), Line("大小"_gbk), "endblock"});
  model.Refresh();
  const TColor event = RGB(3, 56, 87);
  EXPECT_EQ(At(124, 60), event);   // side bar 114 … 134
  EXPECT_EQ(At(150, 100), event);  // bottom bar
  EXPECT_EQ(At(110, 60), kBackground);
  EXPECT_EQ(At(135, 60), kBackground);
  EXPECT_EQ(At(182 + 40, 55), kSizeColour);
  EXPECT_EQ(At(200, 100), event);  // bottom bar up to the block's right edge
  EXPECT_EQ(At(230, 100), kBackground);
}

TEST_F(ProgramCanvasTest, FullWidthRowsHiddenProgramAndHoldArea) {
  model.UiColour = RGB(200, 210, 220);
  Program({Line("分段"_gbk), Line("分页"_gbk), Line("中断"_gbk), "空格=\x03" "9"_gbk});
  model.Refresh();
  EXPECT_EQ(At(300, 15), RGB(200, 210, 220));  // segment bar in the panel colour
  EXPECT_EQ(At(300, 55), platform::clBlack);    // page bar
  EXPECT_EQ(At(300, 95), RGB(30, 56, 27));      // 中断 in its own colour

  model.ProgramHidden = true;
  model.Refresh();
  EXPECT_EQ(At(300, 95), kBackground);
  bool grey = false;
  for (int x = 0; x < 368 && !grey; ++x)
    for (int y = 40; y < 100 && !grey; ++y) grey = At(x, y) == RGB(180, 180, 180);
  EXPECT_TRUE(grey);  // "隐  藏"

  // Parked blocks are centred on x = 0: only their right halves show.
  model.ProgramHidden = false;
  model.ProgramLines.Clear();
  model.HoldLines.Add(Line("大小"_gbk));
  model.Refresh();
  EXPECT_EQ(At(30, 15), kSizeColour);
  EXPECT_EQ(At(4, 55), kBackground);
}

TEST_F(ProgramCanvasTest, TimeGuidesAndDraggedStatements) {
  model.UiColour = RGB(200, 210, 220);
  Program({Line("说话"_gbk), Line("大小"_gbk)});
  const auto guideAt = [&](int y, TColor colour) {
    int hits = 0;
    for (int x = 200; x < 260; ++x) hits += At(x, y) == colour;
    return hits;
  };
  model.Refresh();
  EXPECT_EQ(guideAt(20, RGB(200, 210, 220)), 0);  // only in video-creation mode
  model.VideoCreation = true;
  model.Refresh();
  EXPECT_GT(guideAt(20, RGB(200, 210, 220)), 10);
  EXPECT_LT(guideAt(20, RGB(200, 210, 220)), 60);  // dotted
  EXPECT_EQ(guideAt(60, RGB(200, 210, 220)), 0);   // 大小 is not timed
  model.Running = true;
  model.RunningRow = 0;
  model.Refresh();
  EXPECT_GT(guideAt(20, RGB(255, 100, 100)), 10);

  model.DragLines.Clear();
  model.DragLines.Add(Line("大小"_gbk));
  const int before = shown;
  model.PaintDragged(250, 200);
  EXPECT_EQ(shown, before + 1);
  EXPECT_EQ(CanvasAt(250 - 44, 195), kSizeColour);
  EXPECT_EQ(CanvasAt(250 - 44, 215), platform::RGB(254, 254, 254));
}

TEST_F(ProgramCanvasTest, ScrollingKeepsTheRowInView) {
  for (int i = 0; i < 30; ++i) model.ProgramLines.Add(Line("大小"_gbk));
  // Rows fit while their centre lies between 0 and 400 - 80.
  model.ScrollToRow(7);
  EXPECT_EQ(model.TopRow, 0);
  EXPECT_EQ(shown, 0);  // nothing to do, nothing redrawn
  model.ScrollToRow(12);  // y = 500: 180 too low
  EXPECT_EQ(model.TopRow, 4);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(At(4, 15), kSizeColour);
  EXPECT_EQ(model.FirstPaintedRow, 4);
  EXPECT_EQ(model.LastPaintedRow, 13);
  model.ScrollToRow(2);
  EXPECT_EQ(model.TopRow, 2);
  model.ScrollToRow(-1);
  EXPECT_EQ(model.TopRow, 2);
  model.SelStart = 25;
  model.ScrollToSelection();
  EXPECT_EQ(model.TopRow, 17);
}

TEST_F(ProgramCanvasTest, MarkersOnThePaper) {
  TBitmap paper(200, 200);
  model.MarkPointOnPaper(paper, "位置=坐标X:100,坐标Y:80"_gbk, "大小=大小:60"_gbk);
  TCanvas& c = *paper.Canvas;
  EXPECT_EQ(c.Pixels(100, 80), platform::clRed);  // the dot
  EXPECT_EQ(c.Pixels(95, 84), platform::clRed);
  EXPECT_EQ(c.Pixels(119, 80), platform::clRed);  // the cross
  EXPECT_EQ(c.Pixels(100, 61), platform::clRed);
  EXPECT_EQ(c.Pixels(112, 70), platform::clWhite);
  EXPECT_EQ(c.Pixels(70, 100), platform::clRed);  // the square around it
  EXPECT_EQ(c.Pixels(75, 100), platform::clWhite);

  TBitmap other(200, 200);
  model.MarkSizeOnPaper(other, "大小=大小:40"_gbk, "");
  EXPECT_EQ(other.Canvas->Pixels(80, 100), platform::clRed);  // centred on the paper
  EXPECT_EQ(other.Canvas->Pixels(100, 100), platform::clWhite);
  model.MarkSizeOnPaper(other, "大小=大小:40"_gbk, "位置=坐标X:50,坐标Y:50"_gbk);
  EXPECT_EQ(other.Canvas->Pixels(30, 50), platform::clRed);
}

TEST(BlockIconTest, EveryIconOfTheCatalogueIsItsOwnPicture) {
  TProgramGraphModel model;
  std::vector<int> icons;
  for (const AnsiString& row : model.CatalogueLines) {
    const int icon = StatementColorAndIcon(row).icon;
    if (icon >= 4 && std::find(icons.begin(), icons.end(), icon) == icons.end()) icons.push_back(icon);
  }
  ASSERT_EQ(icons.size(), 123u);
  for (size_t i = 0; i < icons.size(); ++i) {
    EXPECT_TRUE(HasBlockIcon(icons[i])) << icons[i];
    const QImage& image = BlockIconImage(icons[i]);
    ASSERT_EQ(image.size(), QSize(16, 16));
    int inked = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) inked += qAlpha(image.pixel(x, y)) > 128;
    EXPECT_GT(inked, 12) << icons[i];
    for (size_t j = 0; j < i; ++j) EXPECT_NE(image, BlockIconImage(icons[j])) << icons[i] << " " << icons[j];
  }
  EXPECT_FALSE(HasBlockIcon(117));
  EXPECT_EQ(BlockIconImage(117).size(), QSize(16, 16));
}

}  // namespace
}  // namespace hlxk
