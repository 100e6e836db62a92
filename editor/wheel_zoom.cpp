// The mouse wheel on the main window: where the pointer is and which tool
// is active decide whether a notch nudges the held material, moves the hand
// picture, zooms the page or the selection, or starts the accelerating,
// self-stopping scroll of the page list, the layer list or the pinned strip.
#include "document/layer.h"
#include "document/page.h"
#include "editor/block_editor_services.h"
#include "editor/main_window_model.h"
#include "editor/program_input.h"
#include "foundation/program_switches.h"
#include "platform/input_events.h"
#include "shapes/geometry.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The comparisons are strict, so a notch exactly on a list's border line belongs to neither list
// and scrolls nothing.
bool InsideWithoutEdges(const TRect& r, int x, int y) {
  return x > r.left && x < r.right && y > r.top && y < r.bottom;
}

// A notch over the paper zooms the selected groups about their own centres.
void ZoomSelection(TForm1& form, bool down, int x, int y) {
  TP* page = form.CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr || layer->SelectedGroupCount() <= 0) return;
  // A notch out and a notch in do not cancel exactly: 0.95 * 1.05 = 0.9975. A false result leaves
  // before the page is marked modified or redrawn.
  if (!layer->ZoomSelected(down ? 0.95 : 1.05)) return;
  form.Doc.DocModified = true;
  form.InvalidatePageCache();
  // The block editor's calls come after the zoom, since they take over the changed page; the
  // modified flag raised above is then lowered again.
  if (PointTaking == 100) {
    BlockEditorServices().SaveTrackLineEdit();
    form.Doc.DocModified = false;
  }
  if (CanvasMode == 100) {
    BlockEditorServices().SyncAfterZoom(true, x, y);
    form.Doc.DocModified = false;
  }
  form.RenderPage();
}

}  // namespace

// Returns true when the notch was used. The order of the tests is the priority: a program waiting
// for input takes it first, then held material, wherever the pointer is; only after these does the
// area under the pointer count.
bool TForm1::FormMouseWheel(bool down, TShiftState /*shift*/, int screen_x, int screen_y) {
  const TWheelAreas& a = WheelAreas;
  // May be negative or lie beyond the paper, because the input branch below uses them without an
  // area test.
  const int paper_x = screen_x - a.paper.left, paper_y = screen_y - a.paper.top;
  if (WaitingForInput) {
    RecordMouseInput(down ? kInputWheelDown : kInputWheelUp, paper_x, paper_y);
    return true;
  }
  if (ToolMode == kToolDropHeld) {
    if (WheelMovesX) {
      PlaceX += down ? 8 : -8;
      Messages.ShowFloatMessage(down ? "右移，按一下滚轮可上下移"_gbk : "左移，按一下滚轮可上下移"_gbk);
    } else {
      PlaceY += down ? 8 : -8;
      Messages.ShowFloatMessage(down ? "下移，按一下滚轮可左右移"_gbk : "上移，按一下滚轮可左右移"_gbk);
    }
    DrawPlacePreview();
    return true;
  }

  // The pinned strip is tested before the hand picture, and that before the paper, so where they
  // overlap the earlier one gets the notch.
  int target = kScrollNothing;
  if (a.pinnedVisible && PointInRect(screen_x, screen_y, a.pinned)) {
    target = kScrollPinnedStrip;
  } else if (a.handVisible &&
             PointInRect(screen_x, screen_y,
                         {a.handOrigin.x, a.handOrigin.y, a.handOrigin.x + PaperWidth,
                          a.handOrigin.y + PaperHeight})) {
    if (down) {
      // The limit is tested before the step, so the panel can pass it by up to 8: from a bottom
      // edge at 41 it still moves to 33, and then stops.
      if (HandPanelTop + HandPanelHeight > 40) HandPanelTop -= 8;
    } else if (HandPanelTop < a.handAreaHeight - 44) {
      HandPanelTop += 8;
    }
    View().HandPanelMoved();
    return true;
  } else if (PointInRect(screen_x, screen_y, a.paper)) {
    if (ToolMode == kToolZoom) {
      // One snapshot, taken before the first zoom, covers the following notches too while the flag
      // stays set.
      if (!ZoomUndoTaken) {
        ZoomUndoTaken = true;
        Doc.SavePageUndoSnapshot();
      }
      if (down)
        ZoomOutAt(paper_x, paper_y);
      else
        ZoomInAt(paper_x, paper_y);
      return true;
    }
    ZoomSelection(*this, down, paper_x, paper_y);
    return true;
  } else {
    // The two list rectangles are in client coordinates, unlike the areas tested above, so the
    // client origin is taken off first.
    const int cx = screen_x - a.clientOrigin.x, cy = screen_y - a.clientOrigin.y;
    if (InsideWithoutEdges(a.pageList, cx, cy))
      target = kScrollPageList;
    else if (InsideWithoutEdges(a.layerList, cx, cy))
      target = kScrollLayerList;
  }
  if (target == kScrollNothing) return false;
  ListScroll.Notch(target, down);
  return true;
}

// Moves a list by the given pixels and tells whether it moved; false means that clamping gave back
// the old top, as at an end of the list, and nothing is redrawn.
bool TForm1::ScrollListBy(int target, int pixels) {
  switch (target) {
    case kScrollPageList: {
      const int row = PageRowHeight + 6;
      const int height = PageListBmp ? PageListBmp->Height() : PageListHeight;
      const int top = ClampListTop(PageListTop + pixels, Doc.PageCount, row, height);
      if (top == PageListTop) return false;
      PageListTop = top;
      RefreshPageList();
      return true;
    }
    case kScrollLayerList: {
      TP* page = CurrentPage();
      const int rows = page != nullptr ? page->LayerCount : 0;
      const int row = LayerThumbHeight + 6;
      const int height = LayerListBmp ? LayerListBmp->Height() : LayerListHeight;
      const int top = ClampListTop(LayerListTop + pixels, rows, row, height);
      if (top == LayerListTop) return false;
      LayerListTop = top;
      RefreshLayerList();
      return true;
    }
    case kScrollPinnedStrip:
      return View().ScrollPinnedStrip(pixels);
    default:
      return false;
  }
}

}  // namespace hlxk
