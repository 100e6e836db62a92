// The detail repair lens on the paper (TDetailRepairLens).  Opening and closing,
// the selection in the lens, its picture over the page, moving and sizing it
// with the mouse, a click in it (a skeleton figure takes the point: a bone,
// then one of its parts), the bone steps of a click outside it, and the
// lens operations of the repair panel.  The lens's button bar and its
// commands are in detail_repair_bar.cpp.
#include "editor/detail_repair_lens.h"

#include <algorithm>
#include <cmath>

#include "document/document_file.h"
#include "document/page.h"
#include "editor/main_display.h"
#include "editor/main_window_view.h"
#include "editor/open_document.h"
#include "editor/tool_modes.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/figure_services.h"

namespace hlxk {

namespace {

constexpr int kLensDefaultWidth = 216;
constexpr int kLensDefaultHeight = 200;
// The lens's ellipse lies this far inside its rectangle.
constexpr int kLensRim = 10;
// Half the band of a lens edge that takes a resize.
constexpr int kEdgeBand = 3;
constexpr int kLeastLensSide = 20;

bool InEllipse(int x, int y, int cx, int cy, int rx, int ry) {
  if (rx <= 0 || ry <= 0) return false;
  const double dx = static_cast<double>(x - cx) / rx, dy = static_cast<double>(y - cy) / ry;
  return dx * dx + dy * dy <= 1;
}

}  // namespace

// --- Opening, selecting, the panel's operations -------------------------------------------------

void TDetailRepairLens::SB_RepairClick() {
  if (RepairWidth == 0 || RepairHeight == 0) {
    RepairWidth = kLensDefaultWidth;
    RepairHeight = kLensDefaultHeight;
    RepairLeft = (paperWidth_ - kLensDefaultWidth) / 2;
    RepairTop = (paperHeight_ - kLensDefaultHeight) / 2;
  }
  if (host_.CurrentToolMode() == kToolDetailRepair || host_.CurrentToolMode() == kToolFreeBend) {
    host_.SetToolMode(kToolSelect);
    display_.RenderPage();
    return;
  }
  TP* page = document_.Document().Current();
  if (page == nullptr) return;
  page->ParseRawText();
  TL* layer = page->Current();
  if (layer == nullptr) return;
  RepairCycle = -1;
  RepairSeparateBar = false;
  RepairPressed = -1;
  host_.HideElementPanels();
  host_.SetToolMode(kToolDetailRepair);
  RepairEdge = -1;
  // The lens goes over the selected group when it can.
  const int first = layer->FirstSelectedGroup(true);
  if (first >= 0) {
    const TRectD b = layer->Group(first)->GetBounds();
    const int left = static_cast<int>((b.left + b.right) / 2) - RepairWidth / 2;
    const int top = static_cast<int>((b.top + b.bottom) / 2) - RepairHeight / 2;
    if (left >= 0 && left <= paperWidth_) RepairLeft = left;
    if (top >= 0 && top <= paperHeight_) RepairTop = top;
  }
  ReselectInLens();
  host_.ShowPanel(TElementPanel::kRepair, true);
  display_.View().SelectionPanelsChanged();
  display_.RenderPage();
}

int TDetailRepairLens::SelectInLens(int cx, int cy, int half_height, int half_width) {
  TP* page = document_.Document().Current();
  if (page == nullptr) return -1;
  page->ParseRawText();
  return page->SelectShapesInEllipse(cx, cy, half_width, half_height);
}

void TDetailRepairLens::ReselectInLens() {
  RepairGroup = SelectInLens(RepairLeft + RepairWidth / 2, RepairTop + RepairHeight / 2,
                             RepairHeight / 2, RepairWidth / 2);
  TP* page = document_.Document().Current();
  RepairKind = page != nullptr ? page->SelectedShapeKind() : -1;
  ListLensShapes();
}

bool TDetailRepairLens::LensOperation(int code, int cx, int half_height, int half_width, int cy) {
  TP* page = document_.Document().Current();
  if (page == nullptr) return false;
  page->ParseRawText();
  const bool changed = page->LensOperation(code, cx, cy, half_width, half_height);
  if (changed) {
    display_.InvalidatePageCache();
    display_.RenderPage();
  }
  return changed;
}

// --- The lens over the page ------------------------------------------------------------------

void TDetailRepairLens::DrawRepairLens(TBitmap& picture) {
  if (RepairWidth <= 0 || RepairHeight <= 0) return;
  // Grey corners around a white ellipse, ANDed over the page: the page shows
  // unchanged inside the lens and darkened around it.
  TBitmap lens(RepairWidth, RepairHeight);
  TCanvas& c = *lens.Canvas;
  c.Pen->Width = 1;
  c.Pen->Color = RGB(80, 80, 80);
  c.Brush->Style = bsSolid;
  c.Brush->Color = RGB(80, 80, 80);
  c.RoundRect(0, 0, RepairWidth, RepairHeight, 8, 8);
  c.Pen->Color = RGB(255, 255, 255);
  c.Brush->Color = RGB(255, 255, 255);
  c.Ellipse(kLensRim, kLensRim, RepairWidth - kLensRim, RepairHeight - kLensRim);
  const int mx = RepairWidth / 2, my = RepairHeight / 2;
  c.Pen->Color = RGB(255, 0, 0);
  c.MoveTo(mx - 3, my);
  c.LineTo(mx + 4, my);
  c.MoveTo(mx, my - 3);
  c.LineTo(mx, my + 4);
  picture.Canvas->CopyMode = cmSrcAnd;
  picture.Canvas->Draw(RepairLeft, RepairTop, lens);
  picture.Canvas->CopyMode = cmSrcCopy;
  DrawRepairBar(*picture.Canvas);
}

// --- The mouse on the lens ---------------------------------------------------------------------

int TDetailRepairLens::RepairEdgeAt(int x, int y) const {
  const int l = RepairLeft, t = RepairTop, r = RepairLeft + RepairWidth, b = RepairTop + RepairHeight;
  int edge = -1;
  if (x >= l && x <= r && y >= t && y <= b) edge = 0;
  const bool across = x >= l && x <= r, down = y >= t && y <= b;
  if (across && std::abs(y - t) <= kEdgeBand) return 1;
  if (down && std::abs(x - r) <= kEdgeBand) return 2;
  if (across && std::abs(y - b) <= kEdgeBand) return 3;
  if (down && std::abs(x - l) <= kEdgeBand) return 4;
  return edge;
}

void TDetailRepairLens::RepairMouseDown(int x, int y, TMouseButton button) {
  RepairUndoPushed = false;
  RepairPressed = RepairBarButtonAt(x, y);
  if (RepairPressed < 0) {
    display_.RenderPage();
  } else if (RepairPressed == 3) {
    // "拖动": the left button also pulls the points of the other shapes
    // that lie inside the lens.
    RepairDragKind = button == TMouseButton::kLeft ? 2 : 1;
    RepairDragLeft = RepairLeft;
    RepairDragTop = RepairTop;
    if (TP* page = document_.Document().Current())
      page->PrepareRegionDrag(RepairLeft + RepairWidth / 2, RepairTop + RepairHeight / 2,
                              RepairWidth / 2, RepairHeight / 2);
  }
  RepairEdge = RepairEdgeAt(x, y);
}

void TDetailRepairLens::RepairMouseMove(int x, int y) {
  if (RepairDragKind != 0 && pointer_.down) {
    TP* page = document_.Document().Current();
    if (page == nullptr) return;
    if (!RepairUndoPushed) {
      host_.PushLayerUndo();
      RepairUndoPushed = true;
    }
    const int dx = x - pointer_.lastX, dy = y - pointer_.lastY;
    if (dx != 0 || dy != 0) pointer_.dragged = true;
    RepairLeft += dx;
    RepairTop += dy;
    const bool moved =
        RepairDragKind == 2
            ? page->DragSelectedShapes(RepairDragLeft + RepairWidth / 2,
                                       RepairDragTop + RepairHeight / 2, RepairWidth / 2,
                                       RepairHeight / 2, dx, dy)
            : page->MoveSelectionBy(dx, dy);
    if (moved) document_.Document().DocModified = true;
    pointer_.lastX = x;
    pointer_.lastY = y;
    display_.InvalidatePageCache();
    host_.RefreshPage();
    return;
  }
  if (!pointer_.down) {
    RepairEdge = RepairEdgeAt(x, y);
    host_.ShowLensEdgeCursor(RepairEdge);
    return;
  }
  const int dx = x - pointer_.lastX, dy = y - pointer_.lastY;
  pointer_.lastX = x;
  pointer_.lastY = y;
  const int limit = paperWidth_ / 2;
  auto fits = [&](int side) { return side >= kLeastLensSide && side <= limit; };
  switch (RepairEdge) {
    case 0:
      if (dx == 0 && dy == 0) return;
      pointer_.dragged = true;
      RepairLeft += dx;
      RepairTop += dy;
      break;
    case 2:
      pointer_.dragged = true;
      if (!fits(x - RepairLeft)) return;
      RepairWidth = x - RepairLeft;
      break;
    case 3:
      pointer_.dragged = true;
      if (!fits(y - RepairTop)) return;
      RepairHeight = y - RepairTop;
      break;
    case 4: {
      pointer_.dragged = true;
      const int width = RepairLeft + RepairWidth - x;
      if (!fits(width)) return;
      RepairWidth = width;
      RepairLeft = x;
      break;
    }
    default:
      return;
  }
  ReselectInLens();
  display_.RenderPage();
}

void TDetailRepairLens::RepairMouseUp(int x, int y, TMouseButton button) {
  RepairEdge = -1;
  RepairDragKind = 0;
  RepairPressed = RepairBarButtonAt(x, y);
  if (RepairPressed >= 0) {
    const int pressed = RepairPressed;
    RepairBarClick(pressed, button);
    return;
  }
  if (pointer_.dragged) {
    display_.RenderPage();
    return;
  }
  TP* page = document_.Document().Current();
  if (page == nullptr) return;
  const int cx = RepairLeft + RepairWidth / 2, cy = RepairTop + RepairHeight / 2;
  const bool in_lens =
      InEllipse(x, y, cx, cy, RepairWidth / 2 - kLensRim, RepairHeight / 2 - kLensRim);
  if (RepairKind != kSkeletonFigureKind) {
    if (in_lens)
      PickLensShapeAt(x, y);
    else
      CycleLensSelection(button != TMouseButton::kLeft);
    return;
  }
  if (in_lens) {
    // The figure takes the point: a bone, then one of its parts.
    if (page->FigureLensClick(x, y)) {
      display_.InvalidatePageCache();
      display_.RenderPage();
    }
    return;
  }
  const int joint = page->SelectedFigureJoint();
  if (button == TMouseButton::kLeft)
    host_.RouteNamedCommand("skeleton_select_one", IntToText(joint), 3);
  else if (button == TMouseButton::kRight)
    host_.RouteNamedCommand("skeleton_select_last_b", IntToText(joint), 3);
}

}  // namespace hlxk
