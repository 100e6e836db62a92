// The statement palette: the strip of catalogue blocks at the right edge of
// the canvas with its category tabs and alphabet, and its hit tests.
#include <algorithm>
#include <cstdlib>

#include "blockeditor/program_graph_model.h"
#include "foundation/text_helpers.h"
#include "shapes/shape_text_draw.h"

namespace hlxk {

namespace {

using namespace hlxk::literals;

// Centre of the first visible block, half a step below the top edge. PaintPalette and
// PaletteHitTest both start from it and advance by kPaletteStep, so a change in one must be made
// in the other.
constexpr int kFirstRowCentre = kPaletteStep / 2;  // 17
// A tab reacts two pixels further right than its drawn edge.
constexpr int kTabLeft = 2, kTabRight = 20, kTabHitRight = 22;
constexpr int kLetterColumnWidth = 12;
constexpr int kLetterColumn = kPaletteWidth - kLetterColumnWidth;
constexpr int kLetterPointSize = 10;

}  // namespace

// The tabs share the height left after n + 1 gaps of 3 pixels. With a height of 600 and 8 tabs
// that is (600 - 27) / 8 = 71. No categories gives 0, which also avoids a division by zero.
int TProgramGraphModel::CategoryTabHeight() const {
  const int n = CategoryNames.Count();
  return n > 0 ? (PaletteBmp.Height() - 3 * n - 3) / n : 0;
}

// Draws the palette into its own bitmap, then copies that to the right of the program bitmap on
// the canvas and shows it. Callers change PaletteTop or PaletteSel first and then call this.
void TProgramGraphModel::PaintPalette() {
  if (PaletteBmp.Empty() || CanvasBmp.Empty()) return;
  TCanvas& c = *PaletteBmp.Canvas;
  const int h = PaletteBmp.Height();
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = UiColour;
  c.FillRect({0, 0, kPaletteWidth, h});

  int y = kFirstRowCentre;
  for (int r = std::max(PaletteTop, 0); r < PaletteLines.Count(); ++r) {
    const AnsiString& row = PaletteLines[r];
    const StatementLook look = StatementColorAndIcon(row);
    TBlockPaint b;
    b.icon = look.icon;
    b.text = SplitBefore("=", row);
    b.colour = r == PaletteSel ? platform::clRed : look.color;
    b.arrow = false;
    b.style = TDisplayStyle::CaptionOnly;
    PaintBlock(c, kPaletteColumn - kBlockHalfWidth, y - kBlockHalfHeight, kPaletteColumn + kBlockHalfWidth,
               y + kBlockHalfHeight, b);
    y += kPaletteStep;
    // `y` is already the next block's centre here. A block whose centre is still inside the
    // palette is drawn even if the bottom edge cuts it, and PaletteHitTest uses the same limit.
    if (y > h) break;
  }
  // Tabs and letters come after the blocks, so they stay visible where the two overlap.
  PaintCategoryTabs(c);
  PaintLetterStrip(c);
  CanvasBmp.Canvas->Draw(ProgramBmp.Width(), 0, PaletteBmp);
  ShowCanvas();
}

void TProgramGraphModel::PaintCategoryTabs(TCanvas& c) {
  const int a = CategoryTabHeight();
  c.Font->Name = "宋体"_gbk;
  c.Font->SetSize(10);
  c.Font->Color = platform::clBlack;
  c.Font->Style = 0;
  for (int k = 0; k < CategoryNames.Count(); ++k) {
    // With a tab height of 71 the tops are 3, 77 and 151. CategoryTabAt repeats this formula and
    // must stay in step with it.
    const int top = 3 + k * (a + 3);
    c.Pen->Color = platform::RGB(180, 180, 180);
    c.Pen->Width = 1;
    c.Pen->Style = platform::psSolid;
    // A clear brush makes RoundRect draw the outline only and keeps the background under the text.
    c.Brush->Style = platform::bsClear;
    c.RoundRect(kTabLeft, top, kTabRight, top + a, 5, 5);
    // The text is measured first because its size is needed to centre it in the tab both ways.
    TSize size;
    MeasureVerticalTextOn(c, 12, CategoryNames[k], size);
    TSize drawn;
    DrawVerticalText(c, kTabLeft + (kTabRight - kTabLeft - size.cx) / 2, top + (a - size.cy) / 2, drawn,
                     CategoryNames[k], 12);
  }
}

void TProgramGraphModel::PaintLetterStrip(TCanvas& c) {
  const int step = PaletteBmp.Height() / 26;
  c.Font->Name = "宋体"_gbk;
  c.Font->SetSize(kLetterPointSize);
  c.Font->Style = 0;
  c.Brush->Style = platform::bsClear;
  for (int i = 0; i < 26; ++i) {
    // Marks every fifth letter after A in red as a guide for the eye: i = 5, 10, 15 and 20 are F,
    // K, P and U.
    c.Font->Color = i % 5 == 0 && i > 0 && i <= 20 ? platform::clRed : platform::clBlack;
    const AnsiString letter(1, static_cast<char>('A' + i));
    // Centred in the column, and never past the palette's right edge (the
    // window's): the wide letters of the face are wider than the column.
    const int w = c.TextWidth(letter);
    const int x = std::min(kLetterColumn + (kLetterColumnWidth - w) / 2, kPaletteWidth - 1 - w);
    c.TextOut(x, 5 + i * step, letter);
  }
}

// Takes canvas coordinates and leaves its result in PaletteHitRow, which is -1 after a miss. The
// row is an index into PaletteLines, not a position on the screen.
bool TProgramGraphModel::PaletteHitTest(int x, int y) {
  PaletteHitRow = -1;
  const int px = x - ProgramBmp.Width();
  if (px < 0) return false;
  const int h = PaletteBmp.Height();
  int cy = kFirstRowCentre;
  for (int r = std::max(PaletteTop, 0); r < PaletteLines.Count() && cy <= h; ++r) {
    if (px >= kPaletteColumn - kBlockHalfWidth && px <= kPaletteColumn + kBlockHalfWidth &&
        y >= cy - kBlockHalfHeight && y <= cy + kBlockHalfHeight) {
      PaletteHitRow = r;
      return true;
    }
    cy += kPaletteStep;
  }
  return false;
}

// The 3 pixel gaps between tabs belong to no tab and give -1, as does a palette without
// categories.
int TProgramGraphModel::CategoryTabAt(int x, int y) const {
  const int left = ProgramBmp.Width();
  if (x < left + kTabLeft || x > left + kTabHitRight) return -1;
  const int a = CategoryTabHeight();
  for (int k = 0; k < CategoryNames.Count(); ++k) {
    const int top = 3 + k * (a + 3);
    if (y >= top && y <= top + a) return k;
  }
  return -1;
}

AnsiString TProgramGraphModel::LetterAt(int x, int y) const {
  // Whole pixels per letter. At a height of 600 this is 23, so Z ends at y = 597 and the pixels
  // below it give i = 26 and an empty result. A canvas lower than 26 pixels gives 0 and must leave
  // before the division.
  const int c = CanvasBmp.Height() / 26;
  if (c <= 0 || x < CanvasBmp.Width() - 12 || y < 0) return {};
  const int i = y / c;
  return i < 26 ? AnsiString(1, static_cast<char>('A' + i)) : AnsiString();
}

// The areas are tested in the order letters, tabs, blocks, so the letter column wins where areas
// overlap.
TProgramGraphModel::TPalettePress TProgramGraphModel::PalettePress(int x, int y, bool rightButton) {
  const AnsiString letter = LetterAt(x, y);
  if (!letter.empty()) {
    // A right click on any letter empties the whole search text; a left click adds its letter to
    // what was there and drops the palette selection.
    if (rightButton) {
      SearchText.clear();
    } else {
      SearchText += letter;
      PaletteSel = -1;
    }
    View().SearchChanged(SearchText);
    return rightButton ? TPalettePress::ClearSearch : TPalettePress::Letter;
  }
  if (const int tab = CategoryTabAt(x, y); tab >= 0) {
    PopupMenu2Popup();
    ScrollPaletteToCategory(tab);
    return TPalettePress::Tab;
  }
  if (PaletteHitTest(x, y)) {
    // Pressing the block that is already selected skips the repaint and the help, but still
    // reports Block to the caller.
    if (PaletteHitRow != PaletteSel) {
      PaletteSel = PaletteHitRow;
      PaintPalette();
      ShowPaletteHelp();
    }
    return TPalettePress::Block;
  }
  return TPalettePress::Empty;
}

}  // namespace hlxk
