// Presses, drags, releases, the wheel and the scrolling keys on the block
// canvas, as editing of the program: selecting a statement or a range,
// box selection, dragging palette statements in and program statements
// around, parking statements at the left, dropping them onto the palette
// (they fall away and are gone), and scrolling.  Paper coordinates; the
// program area is x < ProgramBmp's width, the palette the rest.
//
// A drag out of the program takes its undo snapshot before the lines are cut,
// so that undoing a move brings the lines back where they were; a drag of
// new lines (from the palette or the parked lines) takes it at the drop.
#include <algorithm>
#include <cstdlib>

#include "blockeditor/program_graph_model.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// A row answers to a press up to 15 pixels above or below its centre, both ends included.
constexpr int kRowHitHalf = 15;

// The prefixes are peeled in a fixed order: "!=#=" loses both, while "#=!=" loses only its "#=".
std::string_view BareKeywordOf(std::string_view line) {
  if (line.starts_with("!=")) line.remove_prefix(2);
  if (line.starts_with("#=")) line.remove_prefix(2);
  return StatementKeyword(line);
}

bool IsFullWidthRow(std::string_view keyword) {
  return keyword == "分段"_gbk || keyword == "中断"_gbk || keyword == "分页"_gbk;
}

// The row at topRow has its centre half a step below the paper's top edge; rows scrolled off above
// it get negative centres.
int RowCentre(int row, int topRow) { return kRowStep / 2 + (row - topRow) * kRowStep; }

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

// --- Hit tests ---------------------------------------------------------------------------

int TProgramGraphModel::StructureAt(const TStringList& lines, int x, int y) const {
  const int c = ColumnCentre(ProgramWidth()) - 2;
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string_view keyword = StatementKeyword(lines[i]);
    TStructureEnd end;
    int elseRow = -1;
    bool right = true;
    if (keyword == "条件"_gbk) {
      end = FindStructureEnd(lines, i, "endif", keyword);
      elseRow = FindElseRow(lines, i);
    } else if (keyword == "循环"_gbk) {
      end = FindStructureEnd(lines, i, "endloop", keyword);
    } else if (keyword == "分支"_gbk) {
      end = FindStructureEnd(lines, i, "endcase", keyword);
    } else if (IsBlockOpener(keyword)) {
      right = false;
      end = FindBlockStructureEnd(lines, i, keyword);
    } else {
      continue;
    }
    const int cy = RowCentre(i, TopRow);
    // end.end is a line index, so the foot bar sits (end.end - i) steps below the head. With the
    // end three lines further down, B is cy + 3 * kRowStep + 10, and B - 20 to B surrounds the end
    // row's centre.
    const int L = c - kBlockHalfWidth, T = cy - 10, B = (end.end - i) * kRowStep + cy + 10;
    bool hit;
    if (right) {
      // Deeper nesting pushes the side bar outwards: depth 0 puts the edge at c + 68, depth 1 at c
      // + 90. The hit area is the head bar, the foot bar and the 20 pixel wide side bar joining
      // them.
      const int R = c + end.depth * 22 + 68;
      hit = (Within(x, L, R) && Within(y, cy - 10, cy + 10)) ||
            (Within(x, L, R) && Within(y, B - 20, B)) || (Within(x, R - 20, R) && Within(y, T, B));
      // A condition with an else row has one more bar at that row, which also belongs to the
      // condition.
      if (elseRow >= 0) {
        const int E = (elseRow - i) * kRowStep + cy + 10;
        hit = hit || (Within(x, L, R) && Within(y, E - 20, E));
      }
    } else {
      // The other block openers have the same frame mirrored, with the side bar on the left.
      const int A = c - end.depth * 22 - 68, C = c + kBlockHalfWidth;
      hit = (Within(x, A, C) && Within(y, cy - 10, cy + 10)) ||
            (Within(x, A, C) && Within(y, B - 20, B)) || (Within(x, A, A + 20) && Within(y, T, B));
    }
    // The outer opener comes first in the list, so it wins where frames overlap.
    if (hit) return i;
  }
  return -1;
}

int TProgramGraphModel::RowAtInList(const TStringList& lines, int x, int y, int width, bool useCentre,
                                    bool structures) const {
  if (structures) {
    // Frames are tried before rows: a press on a foot bar yields the opener's row, not the row
    // lying under the pointer. Callers that need the literal row pass structures as false.
    if (const int s = StructureAt(lines, x, y); s >= 0) return s;
  }
  const int c = useCentre ? ColumnCentre(width) : width / 2;
  const int bottom = ProgramBmp.Height();
  for (int r = std::max(TopRow, 0); r < lines.Count(); ++r) {
    const int cy = RowCentre(r, TopRow);
    // Centres only grow with r, so the first one below the picture ends the search.
    if (cy > bottom) break;
    if (std::abs(y - cy) > kRowHitHalf) continue;
    if (IsFullWidthRow(BareKeywordOf(lines[r])) ? Within(x, 0, width) : std::abs(x - c) <= kBlockHalfWidth)
      return r;
  }
  return -1;
}

int TProgramGraphModel::RowAt(int x, int y) const {
  return RowAtInList(ProgramLines, x, y, ProgramWidth(), true, true);
}

// The area is 0 for the program and 1 for the palette; a miss gives a default THit. The border
// column x == ProgramWidth() counts as program, matching the test in MouseDown.
TProgramGraphModel::THit TProgramGraphModel::CanvasHitTest(int x, int y) {
  if (x <= ProgramWidth()) {
    const int row = RowAt(x, y);
    return row < 0 ? THit{} : THit{row, 0};
  }
  return PaletteHitTest(x, y) ? THit{PaletteHitRow, 1} : THit{};
}

// Parked rows do not scroll, so they are measured from row 0. They are centred on x = 0.
int TProgramGraphModel::HoldRowAt(int x, int y) const {
  for (int k = 0; k < HoldLines.Count(); ++k)
    if (std::abs(y - RowCentre(k, 0)) <= kRowHitHalf && Within(x, -kBlockHalfWidth, kBlockHalfWidth))
      return k;
  return -1;
}

int TProgramGraphModel::TakeHeldGroup(int row) {
  auto& groups = HoldGroups.Lines();
  for (size_t g = 0; g < groups.size(); ++g) {
    const int start = TextToInt(SplitBefore("=", groups[g]));
    const int count = TextToInt(SplitAfter("=", groups[g]));
    if (row < start || row >= start + count || start + count > HoldLines.Count()) continue;
    DragLines.Clear();
    auto& held = HoldLines.Lines();
    for (int i = start; i < start + count; ++i) DragLines.Add(held[static_cast<size_t>(i)]);
    held.erase(held.begin() + start, held.begin() + start + count);
    groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(g));
    // After the erase, index g is already the following group. Starts behind the removed lines
    // must move up by count, or they would point at the wrong lines.
    for (size_t later = g; later < groups.size(); ++later) {
      const int s = TextToInt(SplitBefore("=", groups[later]));
      if (s > start) groups[later] = IntToText(s - count) + "=" + SplitAfter("=", groups[later]);
    }
    return count;
  }
  return 0;
}

int TProgramGraphModel::ScrollLimit() const {
  const int lines = ProgramLines.Count();
  return TeacherStripVisible ? std::max(lines, TeacherLines.Count()) : lines;
}

// --- Box selection and dragging ---------------------------------------------------------------

void TProgramGraphModel::SelectRowsInBox() {
  const int c = ColumnCentre(ProgramWidth());
  const auto line = [&](int row) { return row >= 0 && row < ProgramLines.Count() ? row : -1; };
  DropRow = -1;
  if (BoxSelection.right >= c - kBlockHalfWidth && BoxSelection.left <= c + kBlockHalfWidth) {
    SelStart = line(BoxSelection.top / kRowStep + TopRow);
    // The 10 pixels taken off mean a row joins at the lower edge only once the box reaches 10
    // pixels into it.
    SelEnd = line((BoxSelection.bottom - 10) / kRowStep + TopRow);
  } else {
    SelStart = SelEnd = -1;
  }
}

void TProgramGraphModel::DragOver(int x, int y) {
  SelStart = RowAt(x, y);
  // Leaves frames out, unlike the selection above, so the drop mark shows the same row that
  // DropDragged will insert at.
  DropRow = RowAtInList(ProgramLines, x, y, ProgramWidth(), true, false);
  SelEnd = SelStart;
  PaintProgramArea();
  PaintPalette();
  PaintDragged(x, y);
  // Kept for EdgeScrollTick, which repaints the dragged lines without a new pointer position.
  Gesture.lastDragX = x;
  Gesture.lastDragY = y;
  Gesture.edgeScroll = y <= 19 ? -1 : y > ProgramBmp.Height() - 20 ? 1 : 0;
}

void TProgramGraphModel::EdgeScrollTick() {
  if (Gesture.edgeScroll < 0 && TopRow > 0) --TopRow;
  if (Gesture.edgeScroll > 0 && TopRow < ProgramLines.Count()) ++TopRow;
  PaintProgramArea();
  PaintPalette();
  PaintDragged(Gesture.lastDragX, Gesture.lastDragY);
}

void TProgramGraphModel::CompleteDroppedStatement(int row) {
  if (row < 0 || row >= ProgramLines.Count()) return;
  AnsiString& line = ProgramLines[row];
  const std::string_view keyword = StatementKeyword(line);
  if (keyword == "调出素材"_gbk) {
    const TPoint paper = View().MainPaperSize();
    // The inner call sets parameter 2 to half the paper's width, the outer one parameter 3 to half
    // its height: 480 by 360 gives 240 and 180.
    line = SetParamValue(SetParamValue(line, 2, IntToText(paper.x / 2)), 3, IntToText(paper.y / 2));
  } else if (keyword == "运动模式"_gbk || keyword == "图层运动模式"_gbk) {
    // Applies only when the line directly above is the track line.
    if (row > 0 && StatementKeyword(ProgramLines[row - 1]) == "轨迹线"_gbk)
      line = SetParamValue(line, 0, "沿轨迹线"_gbk);
  } else if (keyword == "画线"_gbk || keyword == "画圆"_gbk || keyword == "画三角形"_gbk ||
             keyword == "长方形"_gbk || keyword == "画棱形"_gbk || keyword == "画饼"_gbk) {
    line = WithFreshId(line);
  }
}

void TProgramGraphModel::DropDragged(int x, int y) {
  const bool inside = x >= 0 && x < ProgramWidth() && y > 0 && y < ProgramBmp.Height();
  if (inside && !DragLines.Empty()) {
    const int r = RowAtInList(ProgramLines, x, y, ProgramWidth(), true, false);
    Modified = true;
    if (!Gesture.fromProgram) PushUndo();
    if (r < 0) {
      SelStart = ProgramLines.Count();
      for (const AnsiString& line : DragLines) ProgramLines.Add(line);
    } else {
      int at = r;
      // Inserts in front of row r and keeps the order: three lines dropped on row 4 become rows 4
      // to 6, and the old row 4 becomes row 7.
      for (const AnsiString& line : DragLines) ProgramLines.Insert(at++, WithFreshId(line));
      SelStart = r;
    }
    SelEnd = SelStart;
    for (const AnsiString& line : DragLines) {
      const std::string_view keyword = StatementKeyword(line);
      if (keyword == "位置"_gbk || keyword == "相对移动"_gbk) PositionsChanged = true;
    }
    // SelStart is the first inserted line in both branches, so that is the line completed. Moved
    // or parked lines keep their parameters.
    if (Gesture.palettePress) CompleteDroppedStatement(SelStart);
    TeacherMode = false;
  } else if (x < -1000 && !DragLines.Empty()) {
    // The group must be noted before its lines are added, since the current count is its start:
    // two lines parked behind three give "3=2".
    HoldGroups.Add(IntToText(HoldLines.Count()) + "=" + IntToText(DragLines.Count()));
    for (const AnsiString& line : DragLines) HoldLines.Add(line);
  } else if (!Gesture.paletteDrag && !DragLines.Empty()) {
    // The statements fall down the palette strip and are gone.
    const int step = (PaperHeight() - y) / 6;
    // Six frames cover the way down; from y 300 on a paper 600 high they are drawn at 300, 350 and
    // on to 550. Too close to the bottom, the fall is skipped.
    if (step > 1) {
      for (int i = 0, fall = y; i < 6; ++i, fall += step) {
        PaintPalette();
        PaintDragged(ProgramWidth() + 32, fall);
      }
    }
    SelStart = SelEnd = -1;
  }
  DragLines.Clear();
  Refresh();
}

// --- Press, move, release ------------------------------------------------------------------

TProgramGraphModel::TCanvasAction TProgramGraphModel::MouseDown(bool right, int x, int y) {
  if (ProgramHidden) return TCanvasAction::None;
  Gesture.paletteDrag = false;
  // A press following a noted double click is swallowed once, and pressed is cleared so that its
  // moves and release do nothing.
  if (Gesture.doubleClickSeen) {
    Gesture.doubleClickSeen = Gesture.pressed = false;
    return TCanvasAction::None;
  }
  BoxSelecting = false;
  // The tutorial player waits for the teacher's recorded drag to end.
  if (WaitTeacherEnd) {
    View().ShowFloatMessage("等老师点完结束位置后再点"_gbk);
    return TCanvasAction::None;
  }
  if (right && x < ProgramWidth()) return TCanvasAction::EditMenu;
  Gesture.programScrollArmed = Gesture.programScrollActive = false;
  Gesture.paletteScrollArmed = Gesture.paletteScrollActive = false;
  Gesture.pressed = true;
  Gesture.pressX = x;
  Gesture.pressY = y;
  Gesture.palettePress = false;
  Gesture.hitIndex = Gesture.hitArea = -1;
  if (x > ProgramWidth()) {
    if (PalettePress(x, y, right) == TPalettePress::Block) {
      Gesture.hitIndex = PaletteHitRow;
      Gesture.hitArea = 1;
      Gesture.palettePress = true;
    }
  } else if (const THit hit = CanvasHitTest(x, y); hit.index >= 0) {
    Gesture.hitIndex = hit.index;
    Gesture.hitArea = hit.area;
  }
  if (Gesture.hitIndex < 0) {
    // Parked lines are tried only when neither a program row nor a palette block was hit. If they
    // miss too, the press arms scrolling of the side it fell on.
    Gesture.holdHit = HoldRowAt(x, y);
    if (Gesture.holdHit < 0) {
      const bool palette = x > ProgramWidth();
      (palette ? Gesture.paletteScrollArmed : Gesture.programScrollArmed) = true;
      Gesture.scrollStartRow = palette ? PaletteTop : TopRow;
    }
  }
  return TCanvasAction::None;
}

void TProgramGraphModel::MouseMove(int x, int y, bool leftHeld, bool ctrl) {
  if (ProgramHidden) return;
  if (BoxSelecting) {
    BoxSelection.right = x;
    BoxSelection.bottom = y;
    SelectRowsInBox();
    Refresh();
    return;
  }
  // Distances run from the press point, not from the previous move. The order of the tests below
  // matters: box selection, then scrolling, then a running drag, and only then the start of
  // something new.
  const int dx = std::abs(x - Gesture.pressX), dy = std::abs(y - Gesture.pressY);
  if (Gesture.paletteScrollArmed && dy >= 8 && dx >= 4) Gesture.paletteScrollActive = true;
  if (Gesture.programScrollArmed && !ctrl && dy >= 3 && dx >= 2) Gesture.programScrollActive = true;
  if (Gesture.programScrollActive) {
    // One row per 22 pixels, counted from the row at the press: from row 10, dragging 66 pixels up
    // gives row 13. The inner max keeps the upper bound at 0 for an empty program, as clamp needs
    // bounds in order.
    TopRow = std::clamp(Gesture.scrollStartRow - (y - Gesture.pressY) / 22, 0,
                        std::max(ProgramLines.Count() - 1, 0));
    Refresh();
    return;
  }
  if (Gesture.paletteScrollActive) {
    PaletteTop = std::clamp(Gesture.scrollStartRow - (y - Gesture.pressY) / 30, 0,
                            std::max(PaletteLines.Count() - 1, 0));
    PaintPalette();
    return;
  }
  if (Gesture.dragging) {
    DragOver(x, y);
    return;
  }
  if (!Gesture.pressed) return;
  if (ctrl) {
    BoxSelecting = true;
    // The box starts with no size at the press point; the next move stretches it.
    BoxSelection = {Gesture.pressX, Gesture.pressY, Gesture.pressX, Gesture.pressY};
    return;
  }
  const bool far = dx >= 8 || dy >= 8;
  if (Gesture.hitIndex < 0) {
    if (Gesture.holdHit >= 0 && far) {
      Gesture.dragging = true;
      Gesture.fromProgram = false;
      TakeHeldGroup(Gesture.holdHit);
    }
    return;
  }
  if (!far || !leftHeld) return;
  Gesture.dragging = true;
  if (Gesture.hitArea == 1) {
    PaletteSel = Gesture.hitIndex;
    Gesture.paletteDrag = true;
    Gesture.fromProgram = false;
    MakeStatementTemplate(Gesture.hitIndex);
    return;
  }
  const int p = Gesture.hitIndex;
  // Pressing inside the selection drags all of it, pressing elsewhere just that row: with 3 to 6
  // selected, row 4 takes 3 to 6 and row 8 only itself.
  const bool inRange = SelStart <= p && p <= SelEnd;
  Modified = true;
  PushUndo();
  Gesture.fromProgram = true;
  CutRange(inRange ? SelStart : p, inRange ? SelEnd : p);
}

TProgramGraphModel::TCanvasAction TProgramGraphModel::MouseUp(int x, int y, bool ctrlOrShift) {
  if (ProgramHidden) return TCanvasAction::None;
  Gesture.programScrollArmed = Gesture.paletteScrollArmed = false;
  if (BoxSelecting) {
    BoxSelecting = false;
    Gesture.pressed = false;
    Refresh();
    return TCanvasAction::Selected;
  }
  Gesture.programScrollActive = Gesture.paletteScrollActive = false;
  Gesture.holdHit = -1;
  Gesture.edgeScroll = 0;
  if (!Gesture.pressed) return TCanvasAction::None;
  Gesture.pressed = false;
  if (Gesture.dragging) {
    Gesture.dragging = false;
    DropRow = -1;
    const bool inside = x >= 0 && x < ProgramWidth() && y > 0 && y < ProgramBmp.Height();
    // Must be read before DropDragged, which empties DragLines whatever the outcome.
    const bool had = !DragLines.Empty();
    const bool palette = Gesture.paletteDrag;
    DropDragged(x, y);
    Gesture.fromProgram = false;
    if (!had) return TCanvasAction::None;
    if (inside) return TCanvasAction::Dropped;
    if (x < -1000) return TCanvasAction::Parked;
    return palette ? TCanvasAction::None : TCanvasAction::FellAway;
  }
  if (ProgramLines.Empty()) return TCanvasAction::ClickedEmpty;
  if (Gesture.hitArea >= 1) return TCanvasAction::None;
  const int p = Gesture.hitIndex;
  if (p == SelStart) {
    if (p < 0 && SelEnd < 0) return TCanvasAction::ClickedEmpty;
    if (SelEnd < 0) SelEnd = SelStart;
    Refresh();
    return TCanvasAction::Reselected;
  }
  // Only a row that is its own block end extends the selection; other rows are selected afresh.
  // From 3 to 5, clicking 8 gives 3 to 8, while clicking 1 gives 1 to 3, because the old start
  // becomes the end.
  if (ctrlOrShift && p >= 0 && FindBlockEnd(p) == p) {
    if (SelStart < 0) {
      SelStart = SelEnd = p;
    } else if (SelStart < p) {
      SelEnd = p;
    } else {
      SelEnd = SelStart;
      SelStart = p;
      DropRow = -1;
    }
  } else {
    SelStart = SelEnd = p;
    DropRow = -1;
  }
  TeacherMode = false;
  Refresh();
  return TCanvasAction::Selected;
}

void TProgramGraphModel::DoubleClickPalette() {
  if (ProgramHidden || PaletteSel < 0 || PaletteSel >= PaletteLines.Count()) return;
  MakeStatementTemplate(PaletteSel);
  Modified = true;
  PushUndo();
  // The new lines go in front of the row FindBlockEnd returns, or to the end of the program when
  // nothing is selected.
  const int at = SelStart < 0 ? -1 : FindBlockEnd(SelStart);
  auto& lines = ProgramLines.Lines();
  auto pos = at < 0 || at > ProgramLines.Count() ? lines.end() : lines.begin() + at;
  lines.insert(pos, DragLines.begin(), DragLines.end());
  DragLines.Clear();
  Refresh();
}

// --- Keys and wheel -------------------------------------------------------------------------

void TProgramGraphModel::CanvasKey(TCanvasKey key) {
  const int page = PaperHeight() / kRowStep - 1;
  // Keys stop ten lines before the end, so 25 lines allow a top row of 15; the wheel may go on to
  // ScrollLimit.
  const int last = std::max(ProgramLines.Count() - 10, 0);
  switch (key) {
    case TCanvasKey::PageUp: TopRow = std::max(TopRow - page, 0); break;
    case TCanvasKey::PageDown: TopRow = std::min(TopRow + page, last); break;
    case TCanvasKey::Home: TopRow = 0; break;
    case TCanvasKey::End: TopRow = last; break;
    case TCanvasKey::Up: TopRow = std::max(TopRow - 1, 0); break;
    case TCanvasKey::Down: TopRow = std::min(TopRow + 1, last); break;
  }
  Refresh();
}

void TProgramGraphModel::Wheel(bool down, bool overPalette) {
  if (overPalette) {
    if (down && PaletteTop < PaletteLines.Count()) ++PaletteTop;
    else if (!down && PaletteTop > 0) --PaletteTop;
    PaintPalette();
    return;
  }
  if (down && TopRow < ScrollLimit()) ++TopRow;
  else if (!down && TopRow > 0) --TopRow;
  Refresh();
}

}  // namespace hlxk
