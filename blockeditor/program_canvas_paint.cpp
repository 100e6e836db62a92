// Painting the program canvas: rows of blocks with their display texts,
// brackets of structures, the hold area, dragged statements, the teacher
// strip and the markers on the main paper.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "blockeditor/block_icons.h"
#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

using namespace hlxk::literals;
using platform::RGB;

constexpr TColor kLightEdge = RGB(160, 160, 160);
constexpr TColor kDarkEdge = RGB(20, 20, 20);
constexpr TColor kSelectedFill = RGB(200, 0, 0);
// Fill of selected rows while the drop row lies below the start of the selection; in other cases
// they take kSelectedFill.
constexpr TColor kDropFill = RGB(0, 0, 180);

// Sets every font property the painting relies on, since the canvas keeps whatever the previous
// row left behind.
void SetFont(TCanvas& canvas, int size, TColor colour) {
  canvas.Font->Name = "宋体"_gbk;
  canvas.Font->SetSize(size);
  canvas.Font->Color = colour;
  canvas.Font->Style = 0;
}

// Light edges inside the upper and left-facing segments, dark edges inside
// the lower and right-facing ones, one pixel in from the outline.
void PaintPolygonEdges(TCanvas& canvas, const std::vector<TPoint>& pts) {
  // The sign of the shoelace sum tells which way the points run, so the outward side is found for
  // either order. With y growing downwards, the square (0,0), (10,0), (10,10), (0,10) sums to 200,
  // which is clockwise on screen, and turn becomes 1.
  long twiceArea = 0;
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    const TPoint& a = pts[i];
    const TPoint& b = pts[(i + 1) % n];
    twiceArea += static_cast<long>(a.x) * b.y - static_cast<long>(b.x) * a.y;
  }
  const int turn = twiceArea > 0 ? 1 : -1;
  for (size_t i = 0; i < n; ++i) {
    const TPoint& a = pts[i];
    // The modulo joins the last point to the first, so the closing segment gets an edge too.
    const TPoint& b = pts[(i + 1) % n];
    // Outward normal, reduced to its signs.
    const int nx = turn * ((b.y > a.y) - (b.y < a.y));
    // For the top side from (0,0) to (10,0) with turn 1, nx is 0 and ny is -1: it faces up, gets
    // the light colour and is drawn at y = 1, inside the shape.
    const int ny = turn * ((a.x > b.x) - (a.x < b.x));
    TColor colour;
    // A segment facing down and left is dark, because the light case needs both signs to be at
    // most 0. A segment of zero length has no direction and is skipped with those facing up and
    // right.
    if (nx <= 0 && ny <= 0 && (nx != 0 || ny != 0)) colour = kLightEdge;
    else if (ny > 0 || (nx > 0 && ny == 0)) colour = kDarkEdge;
    else continue;  // facing up and right: no edge
    canvas.Pen->Color = colour;
    canvas.MoveTo(a.x - nx, a.y - ny);
    canvas.LineTo(b.x - nx, b.y - ny);
  }
}

// The block shapes with their edges, in the canvas's pen and brush.
void PaintArrowShape(TCanvas& canvas, int left, int top, int right, int bottom) {
  // The arrow hangs from the middle of the lower side and its tip reaches 15 pixels below bottom,
  // outside the rectangle the caller passes.
  const int m = (left + right) / 2;
  canvas.Polygon({{left + 3, top}, {right - 3, top}, {right, top + 3}, {right, bottom - 3},
                  {right - 3, bottom}, {m + 4, bottom}, {m + 4, bottom + 4}, {m, bottom + 15},
                  {m - 4, bottom + 4}, {m - 4, bottom}, {left + 3, bottom}, {left, bottom - 3},
                  {left, top + 3}});
  // The fill and outline use the pen and brush set by the caller, so the pen changes colour only
  // after the polygon; it is left dark on return.
  canvas.Pen->Color = kLightEdge;
  canvas.Polyline({{left + 1, bottom - 3}, {left + 1, top + 3}, {left + 3, top + 1}, {right - 3, top + 1}});
  canvas.Pen->Color = kDarkEdge;
  canvas.Polyline({{right - 1, top + 3}, {right - 1, bottom - 3}, {right - 3, bottom - 1},
                   {m + 3, bottom - 1}, {m + 3, bottom + 4}, {m, bottom + 8}, {m - 3, bottom + 4},
                   {m - 3, bottom - 1}, {left + 3, bottom - 1}, {left + 1, bottom - 3}});
}

void PaintPlainShape(TCanvas& canvas, int left, int top, int right, int bottom) {
  canvas.RoundRect(left, top, right, bottom, 5, 5);
  canvas.Pen->Color = kLightEdge;
  canvas.Polyline({{left + 1, bottom - 3}, {left + 1, top + 3}, {left + 3, top + 1}, {right - 3, top + 1}});
  canvas.Pen->Color = kDarkEdge;
  canvas.Polyline({{right - 2, top + 3}, {right - 2, bottom - 3}, {right - 3, bottom - 2},
                   {left + 3, bottom - 2}, {left + 1, bottom - 3}});
}

// Sets width and styles along with the colours, because guides leave other pen settings and text
// drawing leaves a clear brush on the shared canvas.
void SolidPenAndBrush(TCanvas& canvas, TColor pen, TColor brush) {
  canvas.Pen->Color = pen;
  canvas.Pen->Width = 1;
  canvas.Pen->Style = platform::psSolid;
  canvas.Brush->Color = brush;
  canvas.Brush->Style = platform::bsSolid;
}

void TextAt(TCanvas& canvas, int x, int y, const AnsiString& text, TColor colour) {
  canvas.Font->Color = colour;
  canvas.TextOut(x, y, text);
}

// The dot of the colour styles.
void ColourDot(TCanvas& canvas, int right, int top, TColor colour) {
  // The mask keeps the three colour bytes and drops anything above them in the number read from
  // the statement.
  SolidPenAndBrush(canvas, platform::clBlack, colour & 0xFFFFFF);
  canvas.Ellipse(right + 3, top + 4, right + 17, top + 18);
  // The brush is left clear so that text drawn after the dot gets no filled background.
  canvas.Brush->Style = platform::bsClear;
}

// Without a separator find gives npos and the whole text is the first field, while AfterField
// gives an empty one. "a=b=c" splits at the first "=" into "a" and "b=c".
AnsiString FirstField(const AnsiString& text, char sep) { return text.substr(0, text.find(sep)); }
AnsiString AfterField(const AnsiString& text, char sep) {
  const size_t p = text.find(sep);
  return p == AnsiString::npos ? AnsiString() : text.substr(p + 1);
}


}  // namespace

// --- Structure matching ----------------------------------------------------------

bool IsBracketRow(std::string_view keyword) {
  // The list holds addresses, so the strings behind the literals must live as long as this static
  // vector. A keyword listed here gets no ordinary block in PaintProgram; its shape or word has to
  // come from PaintStructure.
  static const std::vector<const AnsiString*> kRows = {
      &"条件"_gbk,   &"否则"_gbk,     &"endif"_gbk,      &"循环"_gbk,     &"endloop"_gbk,
      &"分支"_gbk,   &"endcase"_gbk,  &"模块"_gbk,       &"endblock"_gbk, &"定时器"_gbk,
      &"自定义模块"_gbk, &"按钮"_gbk, &"鼠标单击"_gbk,   &"鼠标双击"_gbk, &"鼠标按下"_gbk,
      &"鼠标移动"_gbk, &"鼠标弹起"_gbk, &"按键"_gbk};
  return std::any_of(kRows.begin(), kRows.end(),
                     [&](const AnsiString* k) { return EqualsNoCase(keyword, *k); });
}

bool IsBlockOpener(std::string_view k) {
  // These comparisons are exact, unlike the case-insensitive ones used for matching closers.
  return k == "自定义模块"_gbk || k == "按钮"_gbk || IsEventBlock(k);
}

namespace {

// "否则" is in neither the raising nor the lowering set, since it divides a structure without
// opening or closing one.
bool RaisesStructureDepth(std::string_view k) {
  return EqualsNoCase(k, "条件"_gbk) || EqualsNoCase(k, "循环"_gbk) || EqualsNoCase(k, "分支"_gbk);
}
bool LowersStructureDepth(std::string_view k) {
  return EqualsNoCase(k, "endif") || EqualsNoCase(k, "endloop") || EqualsNoCase(k, "endcase");
}
template <typename Raises, typename Lowers>
TStructureEnd FindEnd(const TStringList& lines, int from, std::string_view closer,
                      std::string_view opener, Raises raises, Lowers lowers) {
  // Two counters run side by side. depth follows every kind of structure and its maximum sets how
  // far the bracket must reach out; count follows only rows with the same opener and decides which
  // closer belongs to the row at from. For 条件, 循环, endloop, endif from row 0, depth peaks at 1 and
  // the endif at row 3 meets count 0, giving end 3 and depth 1.
  TStructureEnd result{from + 1, 0};
  int depth = 0, count = 0;
  for (int k = from + 1; k < lines.Count(); ++k) {
    const std::string_view keyword = StatementKeyword(lines[k]);
    // The row at from is not counted itself, so a structure with nothing nested in it has depth 0.
    if (raises(keyword)) result.depth = std::max(result.depth, ++depth);
    else if (lowers(keyword)) --depth;
    if (EqualsNoCase(keyword, opener)) {
      ++count;
    } else if (EqualsNoCase(keyword, closer)) {
      if (count == 0) {
        result.end = k;
        return result;
      }
      --count;
    }
  }
  // With no matching closer the depth gathered so far is dropped and the structure is taken to end
  // on the next row. That row may lie past the list, so callers must check end before using it as
  // an index.
  return {from + 1, 0};
}

}  // namespace

TStructureEnd FindStructureEnd(const TStringList& lines, int from, std::string_view closer,
                               std::string_view opener) {
  return FindEnd(lines, from, closer, opener, RaisesStructureDepth, LowersStructureDepth);
}

TStructureEnd FindBlockStructureEnd(const TStringList& lines, int from, std::string_view opener) {
  // Block openers share the closer "endblock", and here depth counts nested blocks rather than
  // conditions and loops.
  return FindEnd(lines, from, "endblock", opener, IsBlockOpener,
                 [](std::string_view k) { return EqualsNoCase(k, "endblock"); });
}

int FindElseRow(const TStringList& lines, int from) {
  // If the condition has no endif, end is from + 1 and only that one row is examined; the check
  // against Count covers a condition on the last row.
  const int end = FindStructureEnd(lines, from, "endif", "条件"_gbk).end;
  int nested = 0;
  for (int k = from + 1; k <= end && k < lines.Count(); ++k) {
    const std::string_view keyword = StatementKeyword(lines[k]);
    // An inner condition raises nested until its own endif, so its "否则" is passed over and only
    // one on the outer level is returned.
    if (EqualsNoCase(keyword, "条件"_gbk)) ++nested;
    else if (EqualsNoCase(keyword, "endif")) --nested;
    else if (nested == 0 && keyword == "否则"_gbk) return k;
  }
  return -1;
}

// --- Layout and refresh -------------------------------------------------------------

void TProgramGraphModel::LayoutCanvas(int w, int h, int tw, int th) {
  // The minimum leaves the program picture at least one pixel wide after the palette's width is
  // taken off.
  w = std::max(w, kPaletteWidth + 1);
  h = std::max(h, 1);
  CanvasBmp.SetSize(w, h);
  ProgramBmp.SetSize(w - kPaletteWidth, h);
  PaletteBmp.SetSize(kPaletteWidth, h);
  // A size that is not positive leaves the teacher strip's picture as it was.
  if (tw > 0 && th > 0) TeacherBmp.SetSize(tw, th);
}

// The flag moves the column to a fixed x of 50; otherwise it stands in the middle. Painting asks
// for it each time, so toggling the flag and refreshing is enough to move the blocks.
int TProgramGraphModel::ColumnCentre(int width) const { return BlockColumnLeft ? 50 : width / 2; }

void TProgramGraphModel::SB_Block_ShowClick() {
  BlockColumnLeft = !BlockColumnLeft;
  View().BlockColumnMoved(BlockColumnLeft);
  Refresh();
}

void TProgramGraphModel::ShowCanvas() {
  View().ShowCanvas(CanvasBmp);
}

void TProgramGraphModel::Refresh() {
  // TopRow is corrected before either list is painted, because the teacher strip and the program
  // both scroll by it.
  if (TopRow < 0) TopRow = 0;
  if (TeacherStripVisible && !TeacherBmp.Empty()) {
    TCanvas& c = *TeacherBmp.Canvas;
    c.Brush->Style = platform::bsSolid;
    c.Brush->Color = UiColour;
    c.FillRect({0, 0, TeacherBmp.Width(), TeacherBmp.Height()});
    // The strip is painted before the program area because PaintProgram overwrites FirstPaintedRow
    // and LastPaintedRow on each call, and CurrentRow when there is a selection. Its drop row is
    // -1, so selected rows here are never shown in the drop colour.
    PaintProgram(TeacherBmp, TeacherLines, false, true, TeacherBmp.Width(), kRowStep / 2,
                 TeacherBmp.Width() / 2 - 2, TeacherSelEnd, -1, TeacherSel, TopRow);
    View().ShowTeacher(TeacherBmp);
  }
  PaintProgramArea();
  // The selection box goes on the combined canvas after the program picture has been copied there;
  // drawn earlier, it would be covered by that copy.
  if (BoxSelecting) {
    TCanvas& c = *CanvasBmp.Canvas;
    c.Pen->Width = 1;
    c.Pen->Style = platform::psSolid;
    c.Pen->Color = RGB(88, 88, 88);
    c.Brush->Style = platform::bsClear;
    c.Rectangle(BoxSelection);
  }
  ShowCanvas();
  View().RefreshFloatingPanels();
}

void TProgramGraphModel::PaintProgramArea() {
  if (ProgramBmp.Empty() || CanvasBmp.Empty()) return;
  TCanvas& c = *ProgramBmp.Canvas;
  const int w = ProgramBmp.Width(), h = ProgramBmp.Height();
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = RGB(254, 254, 254);
  c.FillRect({0, 0, w, h});
  if (TopRow < 0) TopRow = 0;
  // Hiding replaces the rows and their brackets with a single word; the hold area below is still
  // painted.
  if (ProgramHidden) {
    SetFont(c, 40, RGB(180, 180, 180));
    c.Brush->Style = platform::bsClear;
    const AnsiString& text = "隐  藏"_gbk;
    c.TextOut((w - c.TextWidth(text)) / 2, 40, text);
  } else {
    PaintProgram(ProgramBmp, ProgramLines, false, true, w, kRowStep / 2, ColumnCentre(w) - 2, SelEnd,
                 DropRow, SelStart, TopRow);
  }
  // The hold area is painted over the program with its column at x = 0, so the left half of each
  // block falls outside the picture and the right half shows at the edge.
  if (!HoldLines.Empty())
    PaintProgram(ProgramBmp, HoldLines, true, false, 100, kRowStep / 2, 0, -1, -1, -1, 0);
  c.Pen->Width = 1;
  c.Pen->Style = platform::psSolid;
  c.Pen->Color = RGB(160, 160, 160);
  // The frame is one continuous path from the lower left corner: the left and top sides are light,
  // then the colour changes for the right and bottom sides. Each LineTo starts where the last one
  // ended, so the order matters.
  c.MoveTo(0, h - 1);
  c.LineTo(0, 0);
  c.LineTo(w - 1, 0);
  c.Pen->Color = RGB(100, 100, 100);
  c.LineTo(w - 1, h - 1);
  c.LineTo(0, h - 1);
  // The program picture is narrower than the canvas by the palette's width, so this copy leaves
  // the palette's part alone.
  CanvasBmp.Canvas->Draw(0, 0, ProgramBmp);
}

AnsiString TProgramGraphModel::VoiceBeforeRow(const TStringList& lines, int row) {
  // The voice is carried from row to row, so it has to be replayed from row 0 to know what applies
  // at a row in the middle. The row itself is not included.
  AnsiString voice = CurrentVoice;
  for (int r = 0; r < row && r < lines.Count(); ++r) voice = VoiceAfterRow(lines[r], voice, *Sources);
  return voice;
}

// --- Rows -------------------------------------------------------------------------

void TProgramGraphModel::PaintProgram(TBitmap& target, const TStringList& lines, bool noBars,
                                      bool skipBlanks, int width, int firstY, int columnX,
                                      int selEnd, int dropRow, int selStart, int firstRow) {
  // Assumes the whole list will fit; the loop lowers this to the row where it runs out of height.
  LastPaintedRow = lines.Count() - 1;
  FirstPaintedRow = firstRow;
  AnsiString voice = VoiceBeforeRow(lines, firstRow);
  const auto addsLayer = [](std::string_view body) {
    const std::string_view k = StatementKeyword(body);
    return k == "图层添加"_gbk || k == "图层复制"_gbk;
  };
  // Layer-adding rows above the first visible one are counted too, so scrolling does not change
  // the number passed for a row. With two of them above, the next row receives 3.
  int layers = 0;
  for (int r = 0; r < firstRow && r < lines.Count(); ++r)
    if (addsLayer(StripLinePrefixes(lines[r]).body)) ++layers;

  // Brackets are painted first so that blocks, guides and texts lie over them. The y passed is
  // that of row 0, even when it is above the picture, because a bracket opened above may reach
  // into view.
  PaintStructure(target, columnX, firstY - firstRow * kRowStep, lines);

  TCanvas& c = *target.Canvas;
  const int height = target.Height();
  const int lastSelected = std::max(selStart, selEnd);
  // y is the vertical middle of a row; blocks and notes extend equally above and below it.
  int y = firstY;
  for (int r = std::max(firstRow, 0); r < lines.Count(); ++r) {
    const AnsiString& line = lines[r];
    const TLinePrefixes prefixes = StripLinePrefixes(line);
    const std::string_view keyword = StatementKeyword(prefixes.body);
    const StatementLook look = StatementColorAndIcon(line);
    // White is the fill of a temporarily deleted row, which is why PaintBlock gives struck
    // captions black text.
    const TColor colour = prefixes.deleted ? platform::clWhite : look.color;

    // The display text sees the voice in force before this row. Voice and layer count advance
    // right after it, ahead of the branch for "否则", so no row is left out of either.
    TDisplayRow displayRow{line, voice, layers + 1};
    const TStatementDisplay display = StatementDisplayText(displayRow, *Sources);
    voice = VoiceAfterRow(line, voice, *Sources);
    if (addsLayer(prefixes.body)) ++layers;

    // The word and its bar belong to the condition's bracket, so here the row only takes up its
    // height. The end-of-picture check is repeated because continue skips the one at the bottom of
    // the loop.
    if (keyword == "否则"_gbk) {
      y += kRowStep;
      if (y > height) {
        LastPaintedRow = r;
        break;
      }
      continue;
    }
    const bool segment = keyword == "分段"_gbk;
    const bool page = keyword == "分页"_gbk;
    // A selEnd below selStart, such as -1, still selects the one row at selStart, since
    // lastSelected is the larger of the two. A selStart of -1 selects nothing.
    const bool selected = selStart >= 0 && r >= selStart && r <= lastSelected;

    if (ShowGuides && VideoCreation && display.timed) {
      c.Pen->Width = 1;
      c.Pen->Style = platform::psDot;
      c.Pen->Color = Running && r == RunningRow ? RGB(255, 100, 100) : UiColour;
      c.Brush->Style = platform::bsClear;
      c.MoveTo(0, y);
      c.LineTo(width, y);
      // The solid style is put back because later lines, such as those of TrackMark, set only the
      // pen's colour.
      c.Pen->Style = platform::psSolid;
    }
    // Row numbers appear at 10, 20, 30 and so on, on the side away from the block column so that
    // they do not run into it.
    if (ShowGuides && r > 0 && r % 10 == 0) {
      SetFont(c, 10, RGB(180, 180, 180));
      c.Brush->Style = platform::bsClear;
      const AnsiString number = IntToText(r);
      const int x = BlockColumnLeft ? width - 2 - c.TextWidth(number) : 2;
      c.TextOut(x, y - 38, number);
    }
    // While there is a selection its first row becomes the current one; without one, CurrentRow
    // keeps its earlier value.
    if (selStart >= 0) CurrentRow = selStart;
    if (r == CurrentRow) {
      SolidPenAndBrush(c, RGB(0, 185, 0), RGB(0, 185, 0));
      // The green line runs through the middle of the row and is drawn before the block, which
      // then covers its centre part.
      c.MoveTo(0, y);
      c.LineTo(width, y);
    }
    const bool fullRow = !noBars && (keyword == "中断"_gbk || segment || page);
    // Bracket rows already have their shape from PaintStructure. Blank rows are left out when
    // skipBlanks is set, but a selected one is still drawn so that the selection can be seen.
    const bool noBlock = (IsBracketRow(keyword) && !segment && !page) ||
                         (skipBlanks && !selected && keyword == "空格"_gbk);
    if (!noBlock) {
      if (keyword == "备注"_gbk) {
        // The note is what follows the first ":" of the parameters. With skipBlanks set it is bare
        // text until selected; in held and dragged lists it is always boxed.
        PaintNote(c, columnX, y, AfterField(AnsiString(StatementParamText(prefixes.body)), ':'), true,
                  selected || !skipBlanks);
      } else {
        TBlockPaint b;
        b.icon = look.icon;
        b.fullWidth = width;
        b.text = display.text;
        b.style = display.style;
        b.arrow = true;
        b.fullRow = fullRow;
        b.struck = prefixes.deleted;
        if (selected) {
          // Blue tones mean the drop row lies below the start of the selection, red or green ones
          // that it does not. Deleted rows get separate darker tones so they remain distinct while
          // selected.
          if (selStart < dropRow) b.colour = prefixes.deleted ? RGB(50, 50, 50) : kDropFill;
          else b.colour = prefixes.deleted ? RGB(0, 100, 0) : kSelectedFill;
        } else {
          // A colour supplied by the display text wins over the statement's own, even over the
          // white of a deleted row.
          b.colour = display.ownColour ? display.colour : colour;
          // Only unselected rows set these flags. PaintBlock would otherwise use the fixed segment
          // or page colour and hide the selection; fullRow stays set, so the width does not
          // change.
          b.segment = segment;
          b.page = page;
        }
        PaintBlock(c, columnX - kBlockHalfWidth, y - kBlockHalfHeight, columnX + kBlockHalfWidth,
                   y + kBlockHalfHeight, b);
      }
    }
    y += kRowStep;
    // y is already the middle of the next row, so painting goes on as long as that middle is
    // within the picture.
    if (y > height) {
      LastPaintedRow = r;
      break;
    }
  }
}

// Draws one block from a single display text of the form caption=parameters, where a tab in the
// parameters begins a second line. The order matters: the shape leaves a solid brush, the caption
// needs a clear one, and the strike-through goes on top.
void TProgramGraphModel::PaintBlock(TCanvas& c, int left, int top, int right, int bottom,
                                    const TBlockPaint& b) {
  // 1-2: the shape.
  if (b.fullRow && b.segment) SolidPenAndBrush(c, UiColour, UiColour);
  else if (b.fullRow && b.page) SolidPenAndBrush(c, platform::clBlack, platform::clBlack);
  else SolidPenAndBrush(c, platform::clBlack, b.colour);
  if (b.fullRow) c.Rectangle(0, top, b.fullWidth, bottom);
  else if (b.arrow) PaintArrowShape(c, left, top, right, bottom);
  else PaintPlainShape(c, left, top, right, bottom);

  // 3: icon and caption.
  SetFont(c, 10, b.struck || b.segment ? platform::clBlack : platform::clWhite);
  c.Brush->Style = platform::bsClear;
  const AnsiString caption = FirstField(b.text, '=');
  const TSize size = c.TextExtent(caption);
  int captionX;
  // Icon numbers below 4 mean a block without a picture. With an icon, 19 pixels are set aside on
  // the left and the caption is centred in the rest: for a width of 80 and a caption of 24 it
  // starts at 28 without an icon and at (80 - 24 - 19) / 2 + 19 = 37 with one.
  if (b.icon < 4) {
    captionX = left + (right - left - size.cx) / 2;
  } else {
    // One shared bitmap is redrawn for each block, so it must be copied to the canvas before the
    // next block is painted.
    DrawBlockIcon(IconBmp, b.icon);
    c.Draw(left + 3, top + 2, IconBmp);
    captionX = left + (right - left - size.cx - 19) / 2 + 19;
  }
  // Centres the text in a height of 20 pixels and moves it down by one: text 12 high starts 5
  // below top.
  const int textY = top + (20 - size.cy) / 2 + 1;
  c.TextOut(captionX, textY, caption);

  // 4: the parameter text in the style's manner.
  const AnsiString params = AfterField(b.text, '=');
  const int x0 = right + 3;
  const AnsiString first = FirstField(params, '\t');
  const bool twoLines = params.find('\t') != AnsiString::npos;
  // Only the first tab is used here; further tabs stay in second, where the Speech style splits it
  // again.
  const AnsiString second = AfterField(params, '\t');
  // The second line is 14 pixels lower in size 8. The font goes back to size 10 in black
  // afterwards, and a text without a tab draws nothing.
  const auto secondLine = [&](int x, TColor colour) {
    if (!twoLines) return;
    SetFont(c, 8, colour);
    c.TextOut(x, textY + 14, second);
    SetFont(c, 10, platform::clBlack);
  };
  switch (b.style) {
    case TDisplayStyle::CaptionOnly: break;
    case TDisplayStyle::PlainBlack: TextAt(c, x0, textY, params, platform::clBlack); break;
    case TDisplayStyle::PlainNavy: TextAt(c, x0, textY, params, RGB(0, 0, 40)); break;
    case TDisplayStyle::PlainGreen: TextAt(c, x0, textY, params, RGB(0, 40, 0)); break;
    case TDisplayStyle::ColourDot: ColourDot(c, right, top, TextToInt(params)); break;
    case TDisplayStyle::ColourDotText:
      // The parameters are a colour number, a comma and the text to show beside the dot.
      ColourDot(c, right, top, TextToInt(FirstField(params, ',')));
      TextAt(c, right + 20, textY, AfterField(params, ','), platform::clBlack);
      break;
    case TDisplayStyle::RgbDot:
      ColourDot(c, right, top,
                RGB(TextToInt(CharField(params, ',', 0)), TextToInt(CharField(params, ',', 1)),
                    TextToInt(CharField(params, ',', 2))));
      break;
    case TDisplayStyle::Speech: {
      TextAt(c, x0, textY, first, RGB(0, 0, 140));
      if (!twoLines) break;
      // The small font has to be set before the parts are measured, because each part starts where
      // the measured width of the previous one ends. For "a", "b", "c", "d" separated by tabs, "a"
      // is the upper line, "b" is green, "c" red and "d" green again.
      SetFont(c, 8, RGB(0, 140, 0));
      const AnsiString green = FirstField(second, '\t');
      const AnsiString afterGreen = AfterField(second, '\t');
      const AnsiString red = FirstField(afterGreen, '\t');
      const AnsiString rest = AfterField(afterGreen, '\t');
      int x = x0;
      TextAt(c, x, textY + 14, green, RGB(0, 140, 0));
      x += c.TextWidth(green);
      TextAt(c, x, textY + 14, red, RGB(255, 0, 0));
      x += c.TextWidth(red);
      TextAt(c, x, textY + 14, rest, RGB(0, 140, 0));
      SetFont(c, 10, platform::clBlack);
      break;
    }
    case TDisplayStyle::Actor: {
      const AnsiString red = FirstField(first, ',');
      TextAt(c, x0, textY, red, RGB(255, 0, 0));
      // x0 is 3 pixels right of the block, so starting at the red text's width plus 5 leaves a gap
      // of 2 between the two parts.
      TextAt(c, right + c.TextWidth(red) + 5, textY, AfterField(first, ','), platform::clBlack);
      secondLine(right + 20, RGB(30, 0, 30));
      break;
    }
    case TDisplayStyle::Media:
      TextAt(c, x0, textY, first, platform::clBlack);
      secondLine(right + 20, RGB(30, 0, 30));
      break;
    case TDisplayStyle::Placed:
      TextAt(c, x0, textY, first, RGB(0, 40, 0));
      secondLine(x0, RGB(140, 0, 0));
      break;
    case TDisplayStyle::TrackMark:
      c.Pen->Color = platform::clBlue;
      c.Polyline({{x0, top + 16}, {right + 23, top + 8}, {right + 43, top + 16}, {right + 63, top + 8},
                  {right + 103, top + 16}});
      break;
    case TDisplayStyle::ShapeMark:
      SolidPenAndBrush(c, platform::clBlue, platform::clBlue);
      c.Polygon({{x0, top + 16}, {right + 23, top + 8}, {right + 43, top + 16}});
      c.Brush->Style = platform::bsClear;
      break;
    case TDisplayStyle::Segment: {
      // The caption was cut off at the first "=", so a second one can separate the segment's name
      // from its time. The time goes to the margin away from the block column, or is left out when
      // empty.
      TextAt(c, x0, textY, FirstField(params, '='), platform::clBlack);
      const AnsiString time = AfterField(params, '=');
      if (!time.empty()) {
        c.Font->Color = RGB(100, 100, 100);
        const int x = BlockColumnLeft ? b.fullWidth - 3 - c.TextWidth(time) : 3;
        c.TextOut(x, textY, time);
      }
      break;
    }
  }

  // 5: a temporarily deleted row's caption is struck through in red.
  if (b.struck) {
    c.Pen->Color = platform::clRed;
    c.Pen->Style = platform::psSolid;
    const int mid = (top + bottom) / 2;
    c.MoveTo(captionX, mid);
    // Width and start were measured with the caption's font, before the parameter text changed it,
    // so the line covers exactly the caption.
    c.LineTo(captionX + size.cx, mid);
  }
}

void TProgramGraphModel::PaintNote(TCanvas& c, int x, int y, const AnsiString& text, bool arrow,
                                   bool boxed) {
  // An empty note shows the word "备注" so that the row does not look blank.
  const AnsiString& shown = text.empty() ? "备注"_gbk : text;
  SetFont(c, 10, platform::clBlack);
  const TSize size = c.TextExtent(shown);
  if (boxed) {
    // The box is at least as wide as an ordinary block and grows on both sides with longer text.
    const int half = std::max(size.cx / 2, kBlockHalfWidth);
    SolidPenAndBrush(c, platform::clBlack, platform::clRed);
    if (arrow) PaintArrowShape(c, x - half - 3, y - 10, x + half + 3, y + 10);
    else PaintPlainShape(c, x - half - 3, y - 10, x + half + 3, y + 10);
    c.Font->Color = platform::clWhite;
  }
  c.Brush->Style = platform::bsClear;
  c.TextOut(x - size.cx / 2, y - size.cy / 2, shown);
}

// --- Brackets -----------------------------------------------------------------------

void TProgramGraphModel::PaintStructure(TBitmap& target, int columnX, int y0, const TStringList& lines) {
  TCanvas& c = *target.Canvas;
  const int height = target.Height();
  // The scan starts at row 0, not at the first visible row, to find brackets that were opened
  // above the picture and end inside it.
  for (int i = 0; i < lines.Count(); ++i) {
    const int y = y0 + i * kRowStep;
    // Later rows lie lower still, so the first one whose top is below the picture ends the scan.
    if (y - 10 >= height) break;
    const std::string_view keyword = StatementKeyword(lines[i]);
    const auto value = [&](int n) { return StatementParamValue(lines[i], n); };
    enum { None, Right, Left } side = None;
    AnsiString caption, extra;
    TStructureEnd end;
    int elseRow = -1;
    if (keyword == "条件"_gbk) {
      side = Right;
      end = FindStructureEnd(lines, i, "endif", keyword);
      // The row of "否则", or -1, chooses below between an outline with a middle bar and one
      // without.
      elseRow = FindElseRow(lines, i);
      caption = "条件"_gbk;
      extra = value(0) + "," + value(1) + "," + value(2);
    } else if (keyword == "循环"_gbk) {
      side = Right;
      end = FindStructureEnd(lines, i, "endloop", keyword);
      caption = "循环:"_gbk + value(0) + "次"_gbk;
    } else if (keyword == "分支"_gbk) {
      side = Right;
      end = FindStructureEnd(lines, i, "endcase", keyword);
      caption = "分支"_gbk;
      extra = "分支变量,"_gbk + value(0);
    } else if (IsBlockOpener(keyword)) {
      // Blocks and events reach out to the left and conditions, loops and branches to the right,
      // so the arms of the two kinds do not share a side.
      side = Left;
      end = FindBlockStructureEnd(lines, i, keyword);
      // Modules are captioned with their name alone, keys and timers with a short label before the
      // value, and other openers with their keyword.
      if (keyword == "模块"_gbk || keyword == "自定义模块"_gbk) caption = value(0);
      else if (keyword == "按键"_gbk) caption = "按键:"_gbk + value(0);
      else if (keyword == "定时器"_gbk) caption = "定时:"_gbk + value(0);
      else caption = AnsiString(keyword);
    }
    if (side == None) continue;

    const int d = end.depth;
    const int L = columnX - kBlockHalfWidth, T = y - 10;
    // B is the lower side of the closing row: a structure over 3 row steps ends at y + 3 *
    // kRowStep + 10.
    const int B = (end.end - i) * kRowStep + y + 10;
    // The bracket ends above the picture and nothing of it would show; the scan goes on, as a
    // later one may still reach in.
    if (B <= 0) continue;
    TColor fill = StatementColor(lines[i]);
    // A bracket takes the selection colour only when its opening row is where the selection
    // starts; being elsewhere in the selected range does not change it.
    if (i == SelStart) fill = SelStart < DropRow ? RGB(50, 50, 50) : kSelectedFill;
    std::vector<TPoint> pts;
    if (side == Right) {
      // Each level of nesting moves the arm 22 pixels outwards. An inner bracket of depth 0 ends
      // at columnX + 68; one around it has depth 1, ends at columnX + 90 and, with an arm 20 wide,
      // starts at columnX + 70, leaving 2 pixels between them.
      const int R = columnX + d * 22 + 68;
      if (elseRow >= 0) {
        // E is the lower side of the "否则" bar, which is 20 high like the bars at top and bottom.
        // The outline goes down the outer side, back along the bottom and up the inner side of the
        // arm, stepping out around the middle bar on the way.
        const int E = (elseRow - i) * kRowStep + y + 10;
        pts = {{L, T + 8},      {L + 8, T},      {R - 8, T},      {R, T + 8},      {R, B - 8},
               {R - 8, B},      {L + 8, B},      {L, B - 8},      {L, B - 20},     {R - 20, B - 20},
               {R - 20, E},     {L + 3, E},      {L, E - 3},      {L, E - 17},     {L + 3, E - 20},
               {R - 20, E - 20}, {R - 20, T + 20}, {L, T + 20}};
      } else {
        pts = {{L, y - 2}, {L + 8, T},      {R - 8, T},       {R, y - 2},      {R, B - 8},     {R - 8, B},
               {L + 8, B}, {L, B - 8},      {L, B - 20},      {R - 20, B - 20}, {R - 20, y + 10}, {L, y + 10}};
      }
      SolidPenAndBrush(c, platform::clBlack, fill);
      c.Polygon(pts);
      PaintPolygonEdges(c, pts);
      if (elseRow >= 0) {
        const int E = (elseRow - i) * kRowStep + y + 10;
        SetFont(c, 10, platform::clWhite);
        c.Brush->Style = platform::bsClear;
        const AnsiString& word = "否则"_gbk;
        const TSize s = c.TextExtent(word);
        // The word is centred between the left edge and the arm's inner side at R - 20, not over
        // the arm.
        c.TextOut((L + R - 20 - s.cx) / 2, E - 10 - s.cy / 2, word);
      }
    } else {
      // The mirror image of the right-hand bracket: the arm's outer side is A, and C is the right
      // edge of the block column.
      const int A = columnX - d * 22 - 68, C = columnX + kBlockHalfWidth;
      pts = {{C, T + 8},      {C - 8, T},      {A + 8, T},      {A, T + 8},  {A, B - 8},     {A + 8, B},
             {C - 8, B},      {C, B - 8},      {C, B - 20},     {A + 20, B - 20}, {A + 20, T + 20}, {C, T + 20}};
      SolidPenAndBrush(c, platform::clBlack, fill);
      c.Polygon(pts);
      PaintPolygonEdges(c, pts);
    }
    SetFont(c, 10, platform::clWhite);
    c.Brush->Style = platform::bsClear;
    const TSize s = c.TextExtent(caption);
    // The caption is centred on the block column whatever the depth, so it lines up with the
    // captions of ordinary blocks.
    c.TextOut(columnX - s.cx / 2, T + (20 - s.cy) / 2 + 1, caption);
    // The condition's or branch's details start 74 pixels from the column's middle, just outside
    // an arm of depth 0, which ends at 68.
    if (!extra.empty()) TextAt(c, columnX + 74, y - 6, extra, RGB(0, 50, 0));
  }
}

// --- Dragged statements, scrolling, paper markers ------------------------------------

void TProgramGraphModel::PaintDragged(int x, int y) {
  if (DragLines.Empty() || CanvasBmp.Empty()) return;
  // Dragged rows go straight onto the combined canvas, leaving the program picture clean for the
  // next Refresh to copy over them.
  PaintProgram(CanvasBmp, DragLines, true, false, 100, y, x, -1, -1, -1, 0);
  ShowCanvas();
}

void TProgramGraphModel::ScrollToRow(int row) {
  if (row < 0) return;
  // The row's middle as PaintProgram would place it with the present TopRow; it is negative for
  // rows scrolled off above.
  const int y = kRowStep / 2 + (row - TopRow) * kRowStep;
  // Two row steps are kept free at the bottom, so a row is scrolled up before it touches the lower
  // edge.
  const int limit = ProgramBmp.Height() - 2 * kRowStep;
  if (y >= 0 && y <= limit) return;
  // A row above the view becomes the top row. One below moves the view by whole steps: with y
  // three steps past the limit, TopRow grows by 3.
  if (y < 0) TopRow = row;
  else TopRow += (y - limit) / kRowStep;
  Refresh();
}

namespace {

void RedSquare(TCanvas& c, int x, int y, int side) {
  SolidPenAndBrush(c, platform::clRed, platform::clRed);
  // The brush set just before is made clear again, so only the outline is drawn and the paper
  // shows through.
  c.Brush->Style = platform::bsClear;
  // Half the side is taken in whole pixels, so a side of 51 reaches 25 each way and spans 50.
  c.Rectangle(x - side / 2, y - side / 2, x + side / 2, y + side / 2);
}

}  // namespace

void TProgramGraphModel::MarkPointOnPaper(TBitmap& paper, std::string_view line,
                                          std::string_view sizeLine) const {
  TCanvas& c = *paper.Canvas;
  const int x = TextToInt(StatementParamValue(line, 0));
  const int y = TextToInt(StatementParamValue(line, 1));
  SolidPenAndBrush(c, platform::clRed, platform::clRed);
  c.Ellipse(x - 10, y - 10, x + 10, y + 10);
  c.MoveTo(x - 20, y);
  c.LineTo(x + 21, y);
  c.MoveTo(x, y - 20);
  c.LineTo(x, y + 21);
  // The size statement is optional; when given, its parameter 0 is the side of a square around the
  // same point.
  if (!sizeLine.empty()) RedSquare(c, x, y, TextToInt(StatementParamValue(sizeLine, 0)));
}

void TProgramGraphModel::MarkSizeOnPaper(TBitmap& paper, std::string_view sizeLine,
                                         std::string_view pointLine) const {
  // Without a point statement the square is centred on the paper, so a size can be shown before
  // any position is known.
  int x = paper.Width() / 2, y = paper.Height() / 2;
  if (!pointLine.empty()) {
    x = TextToInt(StatementParamValue(pointLine, 0));
    y = TextToInt(StatementParamValue(pointLine, 1));
  }
  RedSquare(*paper.Canvas, x, y, TextToInt(StatementParamValue(sizeLine, 0)));
}

}  // namespace hlxk
