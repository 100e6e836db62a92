// The page list and the layer list beside the paper: their entry measures,
// the folded page list, hit tests, selection by click, the marks of the
// current layer's entry, scrolling by dragging and by keys, the scroll while
// a selection is dragged over a list, and dropping that selection onto a
// page or a layer.  Painting is in canvas_rendering.cpp.
#include <QFile>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/list_marks.h"
#include "editor/main_window_model.h"
#include "editor/tutorial_services.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

// Windows virtual-key codes, compared by ListKey with the key it is handed.
constexpr int kVkPrior = 33, kVkNext = 34, kVkEnd = 35, kVkHome = 36;

// Until the list's picture exists, the caller's stored height stands in for it, so the geometry
// below works before the first painting.
int ListHeight(const std::unique_ptr<platform::TBitmap>& picture, int fallback) {
  return picture ? picture->Height() : fallback;
}

int ListWidth(const std::unique_ptr<platform::TBitmap>& picture, int fallback) {
  return picture ? picture->Width() : fallback;
}

// The row of a list point (rows from top, h + 6 apart); C++ division
// truncates as the list's arithmetic does.
int RowOf(int y, int top, int pitch) { return pitch > 0 ? (y - top) / pitch : -1; }

}  // namespace

// --- Folding model -----------------------------------------------------------------------------

void TForm1::RebuildPageGroups() {
  // Folding state lives in the head rows themselves: the flags are read out in group order, the
  // rows cleared, then built anew. A caller therefore sets `expanded` on a head row first and
  // calls this afterwards. References and indexes into PageRows don't survive the call.
  if (!PageGroupMode) return;
  std::vector<bool> open;
  for (const TPageRow& r : PageRows)
    if (r.head) open.push_back(r.expanded);
  PageRows.clear();
  const int g = PageGroupSize;
  if (g <= 0) return;
  // Rounded up, so a short last group gets its own head: 10 pages by 4 give (10 + 3) / 4 = 3
  // groups, with heads at pages 0, 4 and 8. With no pages there are no groups.
  const int groups = (Doc.PageCount + g - 1) / g;
  for (int j = 0; j < groups; ++j) {
    // Flags carry over by group position, not by page; a group beyond the former count starts
    // folded.
    const bool expanded = j < static_cast<int>(open.size()) && open[static_cast<std::size_t>(j)];
    PageRows.push_back({j * g, true, expanded});
    if (!expanded) continue;
    // The last group may be short: with 10 pages by 4, group 2 has min(4, 10 - 8) = 2 members, so
    // one row follows its head.
    const int members = std::min(g, Doc.PageCount - j * g);
    for (int k = 1; k < members; ++k) PageRows.push_back({j * g + k, false, false});
  }
}

// Folded, this counts the rows now shown, that is the heads and the members of open groups. Scroll
// limits and footer positions use it in place of the page count.
int TForm1::PageListRowCount() const {
  return PageGroupMode ? static_cast<int>(PageRows.size()) : Doc.PageCount;
}

// Outside the rows of the folded list the current page comes back, which a click handler reads as
// no change of page.
int TForm1::PageOfRow(int row) const {
  if (!PageGroupMode) return row;
  if (row >= 0 && row < static_cast<int>(PageRows.size()))
    return PageRows[static_cast<std::size_t>(row)].page;
  return Doc.CurPage;
}

// Differs from PageOfRow in its fallback: a row outside the folded rows comes back unchanged, so
// the caller has to check the result against the page count.
int TForm1::PageOfGroupRow(int row) const {
  if (PageGroupMode && row >= 0 && row < static_cast<int>(PageRows.size()))
    return PageRows[static_cast<std::size_t>(row)].page;
  return row;
}

bool TForm1::IsGroupHeadRow(int row) const {
  return PageGroupMode && row >= 0 && row < static_cast<int>(PageRows.size()) &&
         PageRows[static_cast<std::size_t>(row)].head;
}

int TForm1::GroupRowOfPage(int page) const {
  if (PageGroupSize <= 0) return -1;
  // Integer division finds the group's first page: page 9 in groups of 4 gives 9 / 4 * 4 = 8. The
  // row showing that page is then searched for; -1 means no such row or no valid group size.
  const int head = page / PageGroupSize * PageGroupSize;
  for (std::size_t i = 0; i < PageRows.size(); ++i)
    if (PageRows[i].page == head) return static_cast<int>(i);
  return -1;
}

int TForm1::PageListIndexOf(int page) {
  // Unfolded, row and page number are the same, so there is nothing to search.
  if (!PageGroupMode || PageGroupSize <= 0) return page;
  const int head = GroupRowOfPage(page);
  if (head >= 0) PageRows[static_cast<std::size_t>(head)].expanded = true;
  for (std::size_t i = 0; i < PageRows.size(); ++i)
    if (PageRows[i].page == page) return static_cast<int>(i);
  return page;
}

// --- Geometry and hit tests ------------------------------------------------------------------

void TForm1::UpdateListGeometry() {
  // Keeps the former measures while the paper or thumbnail size isn't known yet; this also keeps
  // the division by PaperHeight below from meeting zero.
  if (PaperWidth <= 0 || PaperHeight <= 0 || PageThumbHeight <= 0) return;
  const int h = PageThumbHeight;
  // Both lists share one thumbnail size in the paper's proportions: height 60 for a paper of 800
  // by 600 gives width 80. In a list 100 wide the left edge is then (100 - 80) / 2 = 10.
  const int w = static_cast<int>(std::floor(static_cast<double>(h) * PaperWidth / PaperHeight));
  PageRowHeight = h;
  PageThumbWidth = w;
  PageThumbLeft = (ListWidth(PageListBmp, PageListWidth) - w) / 2;
  LayerThumbHeight = h;
  LayerThumbWidth = w;
  LayerThumbLeft = (ListWidth(LayerListBmp, LayerListWidth) - w) / 2;
}

int TForm1::PageRowAt(int x, int y) const {
  if (x <= 5 || x > PageThumbWidth + 6) return -1;
  // One row takes the thumbnail's height plus a 6 px gap, and the gap counts to the row above it.
  // Since RowOf truncates toward zero, a point less than one pitch above the first entry still
  // gives row 0: with top 2 and height 60, y = 0 gives -2 / 66 = 0.
  const int row = RowOf(y, PageListTop, PageRowHeight + 6);
  return row >= 0 && row < Doc.PageCount ? row : -1;
}

int TForm1::LayerRowAt(int x, int y) const {
  const TP* page = Doc.Page(Doc.CurPage);
  if (page == nullptr || x <= 5 || x > LayerThumbWidth + 6) return -1;
  const int row = RowOf(y, LayerListTop, LayerThumbHeight + 6);
  return row >= 0 && row < page->LayerCount ? row : -1;
}

// Maps a list point to paper units by undoing the 6 px margin, the row's offset and the scroll,
// then scaling by paper over thumbnail size. Nothing is clamped, so a point in the gap under a
// thumbnail lands beyond the paper's height. `row` is the row in the list, not a page number.
TPoint TForm1::PageThumbToPaper(int row, int x, int y) const {
  if (PageThumbWidth <= 0 || PageRowHeight <= 0) return {};
  return {static_cast<int>(std::floor(static_cast<double>(x - 6) * PaperWidth / PageThumbWidth)),
          static_cast<int>(std::floor(static_cast<double>(y - row * (PageRowHeight + 6) - PageListTop) *
                                      PaperHeight / PageRowHeight))};
}

TPoint TForm1::LayerThumbToPaper(int row, int x, int y) const {
  if (LayerThumbWidth <= 0 || LayerThumbHeight <= 0) return {};
  return {static_cast<int>(std::floor(static_cast<double>(x - 6) * PaperWidth / LayerThumbWidth)),
          static_cast<int>(std::floor(
              static_cast<double>(y - row * (LayerThumbHeight + 6) - LayerListTop) * PaperHeight /
              LayerThumbHeight))};
}

int TForm1::PageFooterButtonAt(int x, int y) const {
  // The footer follows directly under the last row and scrolls with the list, so its place depends
  // on the number of rows shown.
  const int bottom = PageListRowCount() * (PageRowHeight + 6) + PageListTop;
  const int k = ListFooterCellAt(x, y, bottom, ListWidth(PageListBmp, PageListWidth),
                             ListHeight(PageListBmp, PageListHeight));
  // Page footer cells are numbered from 100 and layer footer cells from 110, so cell 2 is 102 here
  // and 112 in LayerFooterButtonAt; -1 means no cell.
  return k < 0 ? -1 : 100 + k;
}

int TForm1::LayerFooterButtonAt(int x, int y) const {
  const TP* page = Doc.Page(Doc.CurPage);
  if (page == nullptr) return -1;
  const int bottom = page->LayerCount * (LayerThumbHeight + 6) + LayerListTop;
  const int k = ListFooterCellAt(x, y, bottom, ListWidth(LayerListBmp, LayerListWidth),
                             ListHeight(LayerListBmp, LayerListHeight));
  return k < 0 ? -1 : 110 + k;
}

// --- Clicks --------------------------------------------------------------------------------------

void TForm1::PageListClick(int x, int y, bool click) {
  const int h = PageRowHeight, w = PageThumbWidth;
  if (x <= PageThumbLeft || x >= PageThumbLeft + w) return;
  const int row = RowOf(y, PageListTop, h + 6);
  if (row < 0 || row >= PageListRowCount()) return;
  const int page = PageOfRow(row);
  if (page < 0 || page >= Doc.PageCount) return;
  if (page != Doc.CurPage) {
    // Point editing and playback end while the old page is still current; CurrentPage() follows
    // Doc.CurPage, so after the assignment below it would give the new page.
    CurPageRow = row;
    LeavePointEditing();
    StopPlayback();
    // Clearing the flags on the page being left makes its cached pictures count as outdated.
    if (TP* old = CurrentPage()) old->ThumbCached = old->PlaybackCached = false;
    Doc.CurPage = page;
    TP* shown = CurrentPage();
    shown->ParseRawText();
    CurOrientation = shown->suit_ori;
    shown->ClearLayerMarks();
    // A motion document shows its figures selected, ready to pose.
    if (Doc.EditMode == 3 || EqualsNoCase(platform::ExtractFileExt(Doc.DocFileName), ".trk"))
      for (int i = 0; i < shown->LayerCount; ++i) shown->Layer(i)->SelectFigureGroups();
    // Suit and head-part documents hold one page per facing angle.
    if (Doc.EditMode == 1 || Doc.EditMode == 4) WarnRepeatedDirection();
    // The new page has its own number of layers, so the former scroll position has no meaning for
    // it.
    LayerListTop = 2;
    RenderPage();
    RefreshPageList();
    RefreshLayerList();
    UpdateSelectionPanels();
    return;
  }
  if (!PageGroupMode) return;
  const int below = y - (PageListTop + row * (h + 6));
  // A single click has to hit the top left corner of the entry, 21 px high; a double click counts
  // anywhere on the thumbnail's height. Elsewhere on the current page nothing happens.
  const bool hot = click ? x < 26 && below >= 0 && below <= 20
                         : x < w + 6 && below >= 0 && below <= h;
  if (!hot) return;
  if (IsGroupHeadRow(row)) {
    TPageRow& head = PageRows[static_cast<std::size_t>(row)];
    // Toggled before the rebuild, which reads this flag. `head` refers into PageRows and must not
    // be used after RebuildPageGroups has cleared them.
    head.expanded = !head.expanded;
    RebuildPageGroups();
    RefreshPageList();
    return;
  }
  const int head_row = GroupRowOfPage(page);
  if (head_row < 0) return;
  PageRows[static_cast<std::size_t>(head_row)].expanded = false;
  // The head's page number is read before the rebuild, since afterwards the row index may stand
  // for something else. Folding hides the member's own row, so the group's first page becomes
  // current in its place.
  const int head_page = PageRows[static_cast<std::size_t>(head_row)].page;
  RebuildPageGroups();
  CurPageRow = GroupRowOfPage(head_page);
  Doc.CurPage = head_page;
  ScrollPageListToCurrent();
  RenderPage();
  RefreshPageList();
  RefreshLayerList();
}

// The first click on an entry makes its layer current and does no more; the marks on the entry
// answer a left click once the layer is current already. A click can thus not move, delete, hide
// or lock a layer that wasn't chosen before.
void TForm1::LayerListClick(TMouseButton button, int x, int y) {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  const int h = LayerThumbHeight, w = LayerThumbWidth, x0 = LayerThumbLeft;
  if (x < x0 || x > x0 + w) return;
  page->ParseRawText();
  const int row = RowOf(y, LayerListTop, h + 6);
  if (row < 0 || row >= page->LayerCount) return;
  const int y0 = LayerListTop + row * (h + 6);
  if (row != page->CurrentLayer) {
    // Playback, marks, point editing and selection end before CurrentLayer changes, so nothing of
    // the former layer stays active under the new one.
    StopPlayback();
    page->ClearLayerMarks();
    LeavePointEditing();
    page->DeselectAll();
    page->CurrentLayer = row;
    RenderPage();
    RefreshLayerList();
    UpdateSelectionPanels();
    return;
  }
  if (button != TMouseButton::kLeft) return;
  // Right-hand column of marks, 16 px wide. For a thumbnail 60 high the up arrow takes 3 to 18 px
  // below the entry's top, delete 22 to 37 and the down arrow 41 to 59.
  const bool arrows = x >= x0 + w - 18 && x <= x0 + w - 3;
  if (arrows && y >= y0 + 3 && y < y0 + 19) {
    // The first layer has nothing above it, so the arrow does nothing there; the down arrow has
    // the same test for the last layer.
    if (row > 0) {
      Doc.MergedLayerCounts.clear();
      CurrentLayerUp();
      return;
    }
  } else if (arrows && y >= y0 + h - 19 && y < y0 + h) {
    if (row < page->LayerCount - 1) {
      Doc.MergedLayerCounts.clear();
      CurrentLayerDown();
      return;
    }
  } else if (arrows && y >= y0 + h / 2 - 8 && y < y0 + h / 2 + 8) {
    SB_Del_LayerClick();
    // Hide mark at the middle left. It is tested before the lock corner because the two can
    // overlap: at height 60 it covers 26 to 33 px below the top and the lock corner 0 to 28, so in
    // the shared strip hiding wins.
    return;
  } else if (x >= x0 + 4 && x <= x0 + 20 && y >= y0 + h / 2 - 4 && y < y0 + h / 2 + 4) {
    LayerMenu.ToggleLayerHidden();
    RefreshLayerList();
    return;
  }
  // What is left is the lock corner at the top left, which toggles the lock. A layer is added just
  // when it isn't locked yet, which keeps this click from listing an index twice.
  if (x < x0 || x > x0 + 24 || y < y0 || y > y0 + 28) return;
  if (LayerMenu.IsLayerLocked(row))
    UnlockLayer(row);
  else
    Doc.LockedLayers.push_back(row);
  RefreshLayerList();
}

void TForm1::UnlockLayer(int layer) {
  auto& locked = Doc.LockedLayers;
  // Removes all entries of this index at once, and does nothing to the list if there is none.
  locked.erase(std::remove(locked.begin(), locked.end(), layer), locked.end());
  RefreshLayerList();
}

// --- Pointer ---------------------------------------------------------------------------------

namespace {

// What a press on either list does before the list itself is pressed: the
// mixer closes, the sucker takes the list's colour.  True when the press
// ends there.
bool ListPressTaken(TForm1& f, const std::unique_ptr<platform::TBitmap>& picture,
                    TMouseButton button, TShiftState shift, int x, int y) {
  if (f.Mixer.MixerVisible) {
    f.SpeedButton6Click();
    return true;
  }
  if (f.ToolMode != kToolColourSucker) return false;
  // Without Ctrl or Shift the sucker works once: the tool goes back to selecting, and a right
  // press ends it without taking a colour. With either key held it stays armed, and the right
  // button picks as well.
  if (!shift.CtrlOrShift()) {
    f.ToolMode = kToolSelect;
    if (button == TMouseButton::kRight) return true;
  }
  // A point outside the picture gives no colour, yet the press still counts as used, so it neither
  // starts a drag nor chooses an entry.
  if (!picture || x < 0 || y < 0 || x >= picture->Width() || y >= picture->Height()) return true;
  const int colour = picture->Canvas->Pixels(x, y);
  f.SetCurrentColour(colour);
  if (f.SelectedCount() > 0) f.ApplyPickedColour(colour, false);
  return true;
}

// A move of a pressed list: the moved flag past 5 px both ways from the
// press, the top following the pointer; true when the top changed.
bool DragList(TForm1::TListPress& press, int& top, int x, int y) {
  if (std::abs(x - press.pressX) > 5 && std::abs(y - press.pressY) > 5) press.moved = true;
  const int before = top;
  // Adds the step since the last move rather than the distance from the press. The caller may
  // clamp `top` after a move, and the next step then goes on from the clamped place. A purely
  // sideways move leaves `top` alone and costs no redraw.
  top += y - press.lastY;
  press.lastX = x;
  press.lastY = y;
  return top != before;
}

}  // namespace

// --- Point and zoom tools on the lists ---------------------------------------------------

bool TForm1::PointToolArmed() const {
  if (!DrawArmed) return false;
  switch (ArmedShapeKind()) {
    case 5: case 6: case 7: case 8:  // light and dark dots and bands
    case 1010: case 1011:            // the decoration stamps
      return true;
    default:
      return false;
  }
}

void TForm1::ApplyPointTool(int x, int y, int colour) {
  if (CurrentPage() == nullptr || !PointToolArmed()) return;
  // The undo step has to be taken before the shape is added. Start and end of the drag are the
  // same point, so the shape is made from a single click.
  PushLayerUndo();
  // The dots and bands take the colour found where they are made.
  PickedPixel = colour;
  AddShapeFromDrag(x, y, x, y);
}

void TForm1::ZoomAtListPoint(TMouseButton button, TPoint at) {
  if (ZoomToolClick(button, at.x, at.y)) RefreshLayerList();
}

// Draws with the armed point tool straight on a layer's thumbnail. The clicked layer becomes
// current first, because ApplyPointTool is given a point and a colour but no layer.
void TForm1::LayerThumbToolClick(int x, int y) {
  TP* page = CurrentPage();
  const int row = LayerRowAt(x, y);
  if (page == nullptr || row < 0) return;
  page->ParseRawText();
  page->ClearLayerMarks();
  page->CurrentLayer = row;
  const TPoint at = LayerThumbToPaper(row, x, y);
  // Rejects points that LayerRowAt still counts to the row but that lie off the paper: 62 px down
  // a 60 px thumbnail of a paper 600 high gives 620, which is in the gap.
  if (at.y < 0 || at.y > PaperHeight) return;
  // Takes the colour as the list shows it at that pixel; without a picture, or past its edge, the
  // current colour serves instead.
  const int colour = LayerListBmp && x < LayerListBmp->Width() && y < LayerListBmp->Height()
                         ? LayerListBmp->Canvas->Pixels(x, y)
                         : CurColour;
  ApplyPointTool(at.x, at.y, colour);
  RefreshLayerList();
}

void TForm1::PaperListMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Set ahead of the early returns, so Home, End and the paging keys go to this list even if the
  // press itself is used up by a tool.
  KeyTarget = 1;
  if (ListPressTaken(*this, PageListBmp, button, shift, x, y)) return;
  if (ToolMode == kToolZoom) {
    const int row = PageRowAt(x, y);
    // Zooming works on the current page's thumbnail alone; a press on another row does nothing
    // here.
    if (row == Doc.CurPage) ZoomAtListPoint(button, PageThumbToPaper(row, x, y));
    return;
  }
  // A press while the list is scrolling by itself stops it and does no more, so it doesn't also
  // choose an entry.
  if (ListScroll.Timer_ScrollOn) {
    ListScroll.Stop();
    return;
  }
  if (PageFooterClick(x, y)) return;
  // Reached when nothing above took the press. Press point and last point start out equal, so the
  // first move is measured from the press.
  PageListPress = {true, false, x, y, x, y};
}

void TForm1::PaperListMouseMove(TShiftState shift, int x, int y) {
  TListPress& press = PageListPress;
  if (!press.pressed) return;
  // The button was let go without a release arriving here; dropping the press keeps the list from
  // following a pointer with no button down.
  if (!shift.left && !shift.right) {
    press = {};
    return;
  }
  if (DragList(press, PageListTop, x, y)) {
    ClampPageListTop();
    RefreshPageList();
  }
}

void TForm1::PaperListMouseUp(int x, int y) {
  // Copied and cleared before the click is handled, so no press is left over whatever
  // PageListClick sets off. A release whose press was used up by a tool finds `pressed` false and
  // does nothing.
  const TListPress press = PageListPress;
  PageListPress = {};
  if (press.pressed && !press.moved) PageListClick(x, y, true);
}

void TForm1::PaperListDblClick(int x, int y) {
  if (PageGroupMode) {
    PageListClick(x, y, false);
    return;
  }
  SelectNextGroup();
}

void TForm1::LayerListMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  KeyTarget = 2;
  if (ListPressTaken(*this, LayerListBmp, button, shift, x, y)) return;
  // Tools are asked in a fixed order: mixer and sucker, point tool, zoom, running scroll, tracing
  // frames, footer, and last the list itself. LayerListCursorAt tests the sucker, the point tool
  // and the footer in the same order, so the cursor matches what a press will do.
  if (PointToolArmed()) {
    LayerThumbToolClick(x, y);
    return;
  }
  if (ToolMode == kToolZoom) {
    const int row = LayerRowAt(x, y);
    if (row >= 0) ZoomAtListPoint(button, LayerThumbToPaper(row, x, y));
    return;
  }
  if (ListScroll.Timer_ScrollOn) {
    ListScroll.Stop();
    return;
  }
  if (TracingFramesListed()) {
    PickTracingFrame(y);
    return;
  }
  if (LayerFooterClick(x, y)) return;
  LayerListPress = {true, false, x, y, x, y};
}

void TForm1::LayerListMouseMove(int x, int y) {
  TListPress& press = LayerListPress;
  if (!press.pressed) return;
  if (DragList(press, LayerListTop, x, y)) {
    ClampLayerListTop();
    RefreshLayerList();
  }
}

void TForm1::LayerListMouseUp(TMouseButton button, int x, int y) {
  const TListPress press = LayerListPress;
  LayerListPress = {};
  if (press.pressed && !press.moved) LayerListClick(button, x, y);
}

void TForm1::LayerListDblClick() {
  if (TracingFramesListed()) {
    PutTracingFrameUnderPage();
    return;
  }
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr || !layer->bl_backbmp) {
    SelectNextGroup();
    return;
  }
  // A tracing layer: its picture shown beside the paper for reference.
  const AnsiString file = TempFolder() + "\\_copy_.png";
  // A picture left from an earlier double click would otherwise be shown when this layer has no
  // picture to export.
  QFile::remove(platform::ModelToQPath(file));
  for (int g = 0; g < layer->GroupCount; ++g) {
    const TG* group = layer->Group(g);
    for (int i = 0; i < group->UnitCount; ++i)
      if (TU* u = group->Unit(i); u->Shape == TShapeKind::kPicture) u->ExportImage(Doc.SideStream(), file);
  }
  QImage picture;
  // With no picture in the layer, or one that can't be read, the double click ends here without
  // any change on screen.
  if (!platform::FileExists(file) || !picture.load(platform::ModelToQPath(file))) return;
  ShowReferencePictureButton();
  TutorialServices().ShowReferencePicture(picture, false);
}

int TForm1::PageListCursorAt(int x, int y) const {
  if (ToolMode == kToolColourSucker) return 109;
  return PageFooterButtonAt(x, y) >= 0 ? -21 : 0;
}

int TForm1::LayerListCursorAt(int x, int y) const {
  if (ToolMode == kToolColourSucker) return 109;
  if (PointToolArmed()) return -3;
  return LayerFooterButtonAt(x, y) >= 0 ? -21 : 0;
}

// --- Scrolling -------------------------------------------------------------------------------

namespace {

// The last entry cannot leave the box, nor the first go below it.
void ClampTop(int& top, int rows, int h, int height) {
  // With 10 rows of height 60 the lowest `top` is 60 - 660 = -600, which leaves the last entry at
  // -6 to 54 px. The other limit, the box height less one entry, keeps the first entry inside at
  // the bottom.
  if (rows * (h + 6) + top < h)
    top = h - rows * (h + 6);
  else if (height < h + top)
    top = height - h;
}

}  // namespace

void TForm1::ClampPageListTop() {
  ClampTop(PageListTop, PageListRowCount(), PageRowHeight, ListHeight(PageListBmp, PageListHeight));
}

void TForm1::ClampLayerListTop() {
  const TP* page = Doc.Page(Doc.CurPage);
  ClampTop(LayerListTop, page != nullptr ? page->LayerCount : 0, LayerThumbHeight,
           ListHeight(LayerListBmp, LayerListHeight));
}

void TForm1::GoFirstPage() {
  // A top of 2 is the resting place at the start of the list; from there the command does nothing.
  if (PageListTop == 2 || Doc.PageCount <= 0) return;
  PageListTop = 2;
  Doc.CurPage = 0;
  CurPageRow = 0;
  RenderPage();
  RefreshPageList();
  RefreshLayerList();
}

void TForm1::GoLastPage() {
  const int rows = PageListRowCount();
  // Puts the end of the rows 30 px above the bottom of the box: height 400 and 10 rows of pitch 66
  // give 400 - 660 - 30 = -290. A result of 0 or more means that the whole list fits, and then
  // neither scroll nor page changes.
  const int t = ListHeight(PageListBmp, PageListHeight) - rows * (PageRowHeight + 6) - 30;
  if (t >= 0 || Doc.PageCount <= 0) return;
  PageListTop = t;
  Doc.CurPage = Doc.PageCount - 1;
  CurPageRow = PageListIndexOf(Doc.CurPage);
  RenderPage();
  RefreshPageList();
  RefreshLayerList();
}

void TForm1::PageListPageUp() {
  // Moves back by one box height and stops at 0: with a height of 400, -500 becomes -100, and the
  // next call gives 0.
  PageListTop = std::min(PageListTop + ListHeight(PageListBmp, PageListHeight), 0);
  RefreshPageList();
}

void TForm1::PageListPageDown() {
  const int height = ListHeight(PageListBmp, PageListHeight);
  // The end of the rows already shows above the bottom edge, so there is nothing further to page
  // to.
  if ((PageRowHeight + 6) * PageListRowCount() + PageListTop < height) return;
  PageListTop -= height;
  // The last entry stays in the box.
  ClampPageListTop();
  RefreshPageList();
}

// Scrolls without touching the current layer, unlike GoFirstPage, which also changes the current
// page.
void TForm1::LayerListToTop() {
  if (LayerListTop == 2) return;
  LayerListTop = 2;
  RefreshLayerList();
}

void TForm1::LayerListToEnd() {
  const TP* page = CurrentPage();
  if (page == nullptr) return;
  // Same reckoning as in GoLastPage, with 10 px left under the rows instead of 30.
  const int t = ListHeight(LayerListBmp, LayerListHeight) - page->LayerCount * (LayerThumbHeight + 6) - 10;
  if (t >= 0) return;
  LayerListTop = t;
  RefreshLayerList();
}

void TForm1::LayerListPageUp() {
  if (CurrentPage() == nullptr) return;
  LayerListTop = std::min(LayerListTop + ListHeight(LayerListBmp, LayerListHeight), 0);
  RefreshLayerList();
}

void TForm1::LayerListPageDown() {
  const TP* page = CurrentPage();
  if (page == nullptr) return;
  const int height = ListHeight(LayerListBmp, LayerListHeight);
  if ((LayerThumbHeight + 6) * page->LayerCount + LayerListTop < height) return;
  LayerListTop -= height;
  ClampLayerListTop();
  RefreshLayerList();
}

void TForm1::ListKey(int key) {
  // KeyTarget is set by the last press on a list, 1 for pages and 2 for layers; with another value
  // the key is ignored.
  if (KeyTarget == 1) {
    if (key == kVkHome) GoFirstPage();
    else if (key == kVkEnd) GoLastPage();
    else if (key == kVkPrior) PageListPageUp();
    else if (key == kVkNext) PageListPageDown();
  } else if (KeyTarget == 2) {
    if (key == kVkHome) LayerListToTop();
    else if (key == kVkEnd) LayerListToEnd();
    else if (key == kVkPrior) LayerListPageUp();
    else if (key == kVkNext) LayerListPageDown();
  }
}

void TForm1::Lab_PapersMouseDown(TMouseButton button) {
  if (button == TMouseButton::kRight) GoFirstPage();
  else if (button == TMouseButton::kLeft) GoLastPage();
}

void TForm1::Lab_LayersMouseDown(TMouseButton button) {
  if (button == TMouseButton::kRight) LayerListToTop();
  else if (button == TMouseButton::kLeft) LayerListToEnd();
}

// --- Dragging the canvas selection over the lists --------------------------------------------

namespace {

// Timer_layer near a list's ends: toward the top (tag up) within 20 px of
// it, toward the end (tag down) within 10 px of the bottom, off between.
void ScrollNearEnds(TFormTimer& timer, int y, int height, int up, int down) {
  // Tag 0 is a real direction, the layer list toward its end, so "neither" needs a negative value.
  int tag = -1;
  if (y < 20) tag = up;
  else if (y > height - 10) tag = down;
  if (tag < 0) {
    timer.Stop();
    return;
  }
  // Drag events keep coming while the pointer moves; a timer already running in this direction is
  // left alone instead of being started anew.
  if (timer.Enabled && timer.Tag == tag) return;
  timer.Tag = tag;
  timer.Start();
}

// One tick on a list: false when the timer should stop.
bool ScrollTick(int& top, bool toward_top, int rows, int pitch, int height) {
  if (toward_top) {
    // Steps of 10 may overshoot: -5 becomes 5, and the next tick sets 0 and ends the scroll.
    if (top < 0) {
      top += 10;
      return true;
    }
    top = 0;
    return false;
  }
  top -= 10;
  // Goes on while the end of the rows lies in the lower half of the box or beneath it. With 660 px
  // of rows and a height of 400, a scroll from 0 stops at -470, where 190 is less than 200.
  return rows * pitch + top >= height / 2;
}

}  // namespace

void TForm1::PaperListDragOver(int y, int height) {
  if (!PageListVisible) return;
  // One timer serves both lists, and its tag holds list and direction together: 10 and 11 for
  // pages, 0 and 1 for layers, the odd one toward the top. Entering the other list simply replaces
  // the tag.
  ScrollNearEnds(Timer_layer, y, height, 11, 10);
}

void TForm1::LayerListDragOver(int y, int height) { ScrollNearEnds(Timer_layer, y, height, 1, 0); }

void TForm1::Timer_layerTimer() {
  TP* page = CurrentPage();
  const int tag = Timer_layer.Tag;
  // Without a page, or with a tag outside the four, the timer stops itself rather than tick on
  // with nothing to scroll.
  if (page == nullptr || (tag != 0 && tag != 1 && tag != 10 && tag != 11)) {
    Timer_layer.Stop();
    return;
  }
  bool goes_on = false;
  if (tag <= 1) {
    goes_on = ScrollTick(LayerListTop, tag == 1, page->LayerCount, LayerThumbHeight + 6,
                         ListHeight(LayerListBmp, LayerListHeight));
    RefreshLayerList();
  } else {
    goes_on = ScrollTick(PageListTop, tag == 11, PageListRowCount(), PageRowHeight + 6,
                         ListHeight(PageListBmp, PageListHeight));
    RefreshPageList();
  }
  // Stopped after the redraw, so the position set by the last tick is still shown.
  if (!goes_on) Timer_layer.Stop();
}

namespace {

// The canvas selection as text, taken off its layer (one undo step);
// empty when nothing is selected.
AnsiString TakeSelectionForDrop(TForm1& f) {
  // The text is read before the deletion, which removes what it describes. Callers make sure there
  // is a current page, since it is used below without a test.
  const AnsiString text = Trim(f.SelectionText());
  if (text.empty()) return {};
  f.DeleteSelection();
  // A figure whose part is being edited gives its whole text but stays on
  // deletion: what was taken leaves whole, so that the drop moves it
  // rather than copy it (within the deletion's undo step).
  if (TL* layer = f.CurrentPage()->Current())
    for (int i = 0; i < layer->GroupCount; ++i) {
      TG& g = *layer->Group(i);
      if (!g.Deleted && g.G_select > 0 && !Trim(g.WriteSelectionText({})).empty())
        g.DeleteSelectedGroup(f.Doc.SideStream());
    }
  return text;
}

// The dropped text on the layer, all its groups moved to the point.
void PlaceDropped(TForm1& f, TL& layer, const AnsiString& text, TPoint at) {
  layer.AddMaterial({}, {}, text, 0, 0, false, false);
  layer.SetGroupsProperty(f.Doc.SideStream(), 1, IntToText(at.x));
  layer.SetGroupsProperty(f.Doc.SideStream(), 2, IntToText(at.y));
}

}  // namespace

void TForm1::LayerListDragDrop(int x, int y) {
  // The drop ends the drag, so the scrolling it may have started ends too, even if the drop lands
  // nowhere.
  Timer_layer.Stop();
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  const int row = LayerRowAt(x, y);
  // Tested before the selection is taken: a drop beside the thumbnails leaves the drawing as it
  // was.
  if (row < 0) return;
  const AnsiString text = TakeSelectionForDrop(*this);
  if (text.empty()) return;
  TL* target = page->Layer(row);
  if (target == nullptr) return;
  PlaceDropped(*this, *target, text, LayerThumbToPaper(row, x, y));
  page->ClearLayerMarks();
  page->CurrentLayer = row;
  Doc.DocModified = true;
  RenderPage();
  RefreshLayerList();
}

void TForm1::PaperListDragDrop(int x, int y) {
  Timer_layer.Stop();
  TP* page = CurrentPage();
  if (page == nullptr) return;
  // Folded, the rows stand for the pages they show.
  const int row = PageRowAt(x, y);
  const int target_index = row < 0 ? -1 : PageOfGroupRow(row);
  // All tests of the target come before the selection is removed from its layer. Dropping on the
  // current page's own entry is ignored.
  if (target_index < 0 || target_index >= Doc.PageCount || target_index == Doc.CurPage) return;
  const AnsiString text = TakeSelectionForDrop(*this);
  if (text.empty()) return;
  TP* target = Doc.Page(target_index);
  target->ParseRawText();
  // An empty layer of the target page is used first; a new one is added if there is none.
  int layer = target->FirstEmptyLayer();
  if (layer < 0) layer = target->AddLayer();
  TL* into = target->Layer(layer);
  if (into == nullptr) return;
  // Takes the list row, not target_index, because the thumbnail's position depends on where the
  // row stands: folded, row 3 may show page 8.
  PlaceDropped(*this, *into, text, PageThumbToPaper(row, x, y));
  // Both pages changed, one losing the figures and the other gaining them, so the cached pictures
  // of both are given up.
  page->ThumbCached = page->PlaybackCached = false;
  target->ThumbCached = target->PlaybackCached = false;
  target->CurrentLayer = layer;
  Doc.CurPage = target_index;
  CurPageRow = PageListIndexOf(target_index);
  Doc.DocModified = true;
  RenderPage();
  RefreshPageList();
  RefreshLayerList();
}

TForm1::TLayerPopupState TForm1::LayerPopupPopup() const {
  const TP* page = Doc.Page(Doc.CurPage);
  const TL* layer = page != nullptr ? page->Current() : nullptr;
  // With no current layer the default state is returned; otherwise the first value is true,
  // followed by the layer's tracing and hidden flags.
  if (layer == nullptr) return {};
  return {true, layer->bl_backbmp, layer->bl_hide};
}

}  // namespace hlxk
