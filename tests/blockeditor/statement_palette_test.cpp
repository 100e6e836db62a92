// The statement palette: its blocks, tabs and letters, the hit tests of
// each, choosing a category and the help text of a pressed block.
#include <gtest/gtest.h>

#include <vector>

#include "blockeditor/program_graph_model.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "support/fake_program_graph_view.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using platform::RGB;

// A 500 × 400 canvas: the palette strip starts at x = 368.
class StatementPaletteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.LayoutCanvas(500, 400);
    model.UiColour = RGB(230, 230, 240);
    model.SetView(&view);
  }
  TColor At(int x, int y) const { return model.CanvasBmp.Canvas->Pixels(x, y); }
  static constexpr int kLeft = 368;

  TProgramGraphModel model;
  fakes::FakeProgramGraphView view;
  const int& shown = view.canvasShows;
  // The caption shown last ("" before any).
  AnsiString Caption() const { return view.panelCaptions.empty() ? AnsiString() : view.panelCaptions.back(); }
};

TEST_F(StatementPaletteTest, PaintsBlocksTabsAndLetters) {
  model.PaintPalette();
  EXPECT_EQ(shown, 1);
  // Row k is centred at y = 17 + 34 k, its block spans x 24 … 116 of the strip.
  EXPECT_EQ(At(kLeft + 110, 12), RGB(17, 133, 55));  // 背景
  EXPECT_EQ(At(kLeft + 110, 46), RGB(17, 133, 55));  // 背景音
  EXPECT_EQ(At(kLeft + 110, 80), RGB(17, 112, 109)); // 调出素材
  EXPECT_EQ(At(kLeft + 110, 30), RGB(230, 230, 240));  // between two rows
  EXPECT_EQ(At(kLeft + 21, 12), RGB(230, 230, 240));   // between tab and block
  // Tabs are (400 - 24 - 3) / 8 = 46 high, 3 apart, outlined in grey.
  EXPECT_EQ(model.CategoryTabHeight(), 46);
  EXPECT_EQ(At(kLeft + 10, 3), RGB(180, 180, 180));
  EXPECT_EQ(At(kLeft + 10, 52), RGB(180, 180, 180));
  // The letters F, K, P and U are red; A is black.
  const auto inkIn = [&](int letter, TColor colour) {
    int hits = 0;
    for (int x = kLeft + 120; x < 500; ++x)
      for (int y = 5 + letter * 15; y < 5 + letter * 15 + 15; ++y) hits += At(x, y) == colour;
    return hits;
  };
  for (const int red : {5, 10, 15, 20}) EXPECT_GT(inkIn(red, platform::clRed), 5) << red;
  EXPECT_EQ(inkIn(0, platform::clRed), 0);
  EXPECT_GT(inkIn(0, platform::clBlack), 5);
  // Every letter, "M" and "W" too, ends before the strip's (the window's)
  // right edge.
  for (int y = 0; y < 400; ++y) ASSERT_EQ(At(499, y), RGB(230, 230, 240)) << "ink at the edge, y " << y;

  // The selected row is red; one past the last row leaves an empty column.
  model.PaletteSel = 1;
  model.PaintPalette();
  EXPECT_EQ(At(kLeft + 110, 46), platform::clRed);
  model.PaletteTop = model.PaletteLines.Count();
  model.PaintPalette();
  EXPECT_EQ(At(kLeft + 110, 12), RGB(230, 230, 240));
  EXPECT_EQ(At(kLeft + 10, 3), RGB(180, 180, 180));
}

TEST_F(StatementPaletteTest, BlockHitTest) {
  struct Case {
    int x, y;
    int row;  // -1: no hit
  };
  const std::vector<Case> cases = {
      {kLeft + 24, 7, 0},   {kLeft + 116, 27, 0},  // edges included
      {kLeft + 70, 17, 0},  {kLeft + 23, 17, -1}, {kLeft + 117, 17, -1},
      {kLeft + 70, 28, -1}, {kLeft + 70, 40, -1},  // the gap between two rows
      {kLeft + 70, 41, 1},  {kLeft + 70, 391, 11}, {kLeft - 1, 17, -1},
      {100, 17, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(model.PaletteHitTest(c.x, c.y), c.row >= 0) << c.x << "," << c.y;
    EXPECT_EQ(model.PaletteHitRow, c.row) << c.x << "," << c.y;
  }
  // Rows count from PaletteTop and end with the list.
  model.PaletteTop = 150;
  EXPECT_TRUE(model.PaletteHitTest(kLeft + 70, 17 + 2 * 34));
  EXPECT_EQ(model.PaletteHitRow, 152);
  EXPECT_FALSE(model.PaletteHitTest(kLeft + 70, 17 + 3 * 34));
  model.PaletteTop = 153;
  EXPECT_FALSE(model.PaletteHitTest(kLeft + 70, 17));
}

TEST_F(StatementPaletteTest, TabsAndLettersHitTests) {
  struct TabCase {
    int x, y, tab;
  };
  const std::vector<TabCase> tabs = {
      {kLeft + 2, 3, 0},    {kLeft + 22, 49, 0},   // the hit zone reaches x 22
      {kLeft + 23, 20, -1}, {kLeft + 1, 20, -1},
      {kLeft + 10, 50, -1}, {kLeft + 10, 51, -1},  // the gap between two tabs
      {kLeft + 10, 52, 1},  {kLeft + 10, 392, 7},  {kLeft + 10, 393, -1},
  };
  for (const TabCase& c : tabs) EXPECT_EQ(model.CategoryTabAt(c.x, c.y), c.tab) << c.x << "," << c.y;

  struct LetterCase {
    int x, y;
    AnsiString letter;
  };
  // 400 / 26 = 15 pixels a letter, from x = 500 - 12.
  const std::vector<LetterCase> letters = {
      {488, 0, "A"}, {499, 15, "B"}, {499, 389, "Z"}, {499, 390, ""}, {487, 0, ""}, {495, -1, ""},
  };
  for (const LetterCase& c : letters) EXPECT_EQ(model.LetterAt(c.x, c.y), c.letter) << c.x << "," << c.y;
}

TEST_F(StatementPaletteTest, CategoriesDropASearchAndStartAtTheirRow) {
  // A search left five rows; choosing a tab shows the whole catalogue.
  model.PaletteLines.Clear();
  for (int i = 0; i < 5; ++i) model.PaletteLines.Add(model.CatalogueLines[i]);
  model.ScrollPaletteToCategory(2);
  EXPECT_EQ(model.PaletteLines, model.CatalogueLines);
  EXPECT_EQ(model.PaletteTop, 50);
  EXPECT_EQ(shown, 1);
  model.PopupMenu2Popup();
  model.ScrollPaletteToCategory(2);
  EXPECT_EQ(model.PaletteTop, 66);
  EXPECT_EQ(At(kLeft + 110, 12), RGB(133, 4, 86));  // 随机移动 at the top
  model.ScrollPaletteToCategory(1);
  EXPECT_EQ(model.PaletteTop, 18);
  model.ScrollPaletteToCategory(7);
  EXPECT_EQ(model.PaletteTop, 143);
  model.ScrollPaletteToCategory(8);
  model.ScrollPaletteToCategory(-1);
  EXPECT_EQ(model.PaletteTop, 143);
  EXPECT_EQ(shown, 4);
}

TEST_F(StatementPaletteTest, PressesOnLettersTabsAndBlocks) {
  using Press = TProgramGraphModel::TPalettePress;
  const std::vector<AnsiString>& searches = view.searches;

  // A block: selected, repainted, its help shown; pressed again, nothing.
  EXPECT_EQ(model.PalettePress(kLeft + 70, 17 + 2 * 34, false), Press::Block);
  EXPECT_EQ(model.PaletteSel, 2);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Caption(), "调出一个素材，即为活动素材，所有操作均对活动素材"_gbk);
  EXPECT_EQ(At(kLeft + 110, 80), platform::clRed);
  EXPECT_EQ(model.PalettePress(kLeft + 70, 17 + 2 * 34, false), Press::Block);
  EXPECT_EQ(shown, 1);

  // Letters type the search and clear the selection without a repaint.
  EXPECT_EQ(model.PalettePress(495, 16, false), Press::Letter);
  EXPECT_EQ(model.PalettePress(495, 3, false), Press::Letter);
  EXPECT_EQ(model.SearchText, "BA");
  EXPECT_EQ(model.PaletteSel, -1);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(At(kLeft + 110, 80), platform::clRed);  // red until the next repaint
  EXPECT_EQ(model.PalettePress(495, 3, true), Press::ClearSearch);
  EXPECT_EQ(model.SearchText, "");
  EXPECT_EQ(searches, (std::vector<AnsiString>{"B", "BA", ""}));

  // A tab computes the anchors first.
  EXPECT_EQ(model.PalettePress(kLeft + 10, 3 + 3 * 49 + 10, false), Press::Tab);
  EXPECT_EQ(model.PaletteTop, 83);
  EXPECT_EQ(At(kLeft + 110, 80), RGB(100, 0, 60));  // 图层清空, the third row shown
  EXPECT_EQ(model.PalettePress(kLeft + 70, 30, false), Press::Empty);
}

TEST_F(StatementPaletteTest, HelpOfThePressedBlock) {
  model.PaletteSel = IndexOfKey("调出素材"_gbk, model.PaletteLines);
  model.ShowPaletteHelp();
  EXPECT_EQ(Caption(), "调出一个素材，即为活动素材，所有操作均对活动素材"_gbk);
  model.PaletteSel = 0;  // 背景 has no help row: its keyword
  model.ShowPaletteHelp();
  EXPECT_EQ(Caption(), "背景"_gbk);
  EXPECT_EQ(model.PanelCaption, "背景"_gbk);
  const size_t captions = view.panelCaptions.size();
  model.PaletteSel = -1;
  model.ShowPaletteHelp();
  EXPECT_EQ(view.panelCaptions.size(), captions) << "no caption shown";
}

}  // namespace
}  // namespace hlxk
