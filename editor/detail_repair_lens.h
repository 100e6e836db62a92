// The detail repair lens on the paper (tool mode 2345): a round window laid
// over part of the page that selects the shapes lying wholly inside it, so
// that they are worked on without touching the rest.  The lens's place and
// size, its selection, its picture and button bar over the page, the mouse
// on it and the repair panel's operations.  It reaches the window through
// the open document, the main display and the small host below, and reads
// the paper's pointer state (pressed, last point, dragged) that the canvas
// tools keep.
#pragma once

#include "editor/element_panels.h"
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/input_events.h"
#include "platform/string_list.h"

namespace hlxk {

class TMainDisplay;
class TOpenDocument;

// What the lens asks of the window beyond the open document and the main
// display.
class TDetailRepairHost {
 public:
  virtual ~TDetailRepairHost() = default;
  // The armed tool mode and arming one (the document keeps it too).
  virtual int CurrentToolMode() const = 0;
  virtual void SetToolMode(int mode) = 0;
  virtual void HideElementPanels() = 0;
  virtual void ShowPanel(TElementPanel panel, bool show) = 0;
  // The paper's cursor over a lens edge (RepairEdge): sizing across on the
  // right and left edges, up and down on the bottom one, else the arrow.
  virtual void ShowLensEdgeCursor(int edge) = 0;
  // The paper repainted from the cached page (no new render).
  virtual void RefreshPage() = 0;
  // The layer undo step before an edit of the current layer.
  virtual int PushLayerUndo() = 0;
  virtual void RouteNamedCommand(const AnsiString& name, const AnsiString& argument, int target) = 0;
  // "分离到本图层" / "分离到新图层": the selected shapes become a group of
  // their own; false when nothing is selected.
  virtual bool SeparateSelection(bool to_new_layer) = 0;
  // "编辑": the selected shapes in the drawing dialog "局部细节编辑".
  virtual void EditLensDetail() = 0;
  // "替换" on a skeleton figure: the repair menu when the clipboard holds
  // shapes, else the figure part's material chosen (one undo step).
  virtual void ReplaceFigurePart() = 0;
};

// The paper's pointer state, kept by the canvas tools: pressed, the last
// point, and whether the press has dragged.
struct TPaperPointer {
  const bool& down;
  bool& dragged;
  int& lastX;
  int& lastY;
};

class TDetailRepairLens {
 public:
  // The paper's size is read at each use (the paper is resized later).
  TDetailRepairLens(TOpenDocument& document, TMainDisplay& display, TDetailRepairHost& host,
                    const int& paper_width, const int& paper_height, TPaperPointer pointer)
      : document_(document), display_(display), host_(host), paperWidth_(paper_width),
        paperHeight_(paper_height), pointer_(pointer) {}
  TDetailRepairLens(const TDetailRepairLens&) = delete;
  TDetailRepairLens& operator=(const TDetailRepairLens&) = delete;

  // The lens rectangle on the paper (216 x 200 at its first opening).
  int RepairLeft = 0, RepairTop = 0, RepairWidth = 0, RepairHeight = 0;
  // Where the last press or hover is on the lens: -1 off it, 0 inside,
  // 1 to 4 the top, right, bottom and left edges.
  int RepairEdge = -1;
  // The group whose shapes the lens selected and the selected shape's kind
  // (-1 none; 2222 a skeleton figure).
  int RepairGroup = -1;
  int RepairKind = -1;
  // Opens the lens (over the selected group when there is one) or closes
  // it (also the free-bend circle).
  void SB_RepairClick();
  // The shapes lying wholly inside the ellipse selected on the current
  // layer (a figure picks the bone nearest the centre); the group, -1 none.
  int SelectInLens(int cx, int cy, int half_height, int half_width);
  void ReselectInLens();
  // The repair panel's operations on the selected groups within the lens
  // ellipse: 0 squeeze and 1 stretch vertically, 2 and 3 horizontally, 4 to
  // 7 the centre left, right, up, down, 8 trim; true when anything changed.
  bool LensOperation(int code, int cx, int half_height, int half_width, int cy);
  void DrawRepairLens(platform::TBitmap& picture);
  int RepairEdgeAt(int x, int y) const;
  void RepairMouseDown(int x, int y, TMouseButton button);
  void RepairMouseMove(int x, int y);
  void RepairMouseUp(int x, int y, TMouseButton button);
  // The lens's bar (editor/detail_repair_bar.cpp): "左旋", "右旋",
  // "分离" (or "替换" on a figure), "拖动", "放大", "缩小", "编辑", "关闭"
  // above the lens (below it when there is no room), or the separate bar
  // "分离到本图层", "分离到新图层", "返回".  The button under a point: 0..7,
  // 11..13 on the separate bar, -1 none.
  int RepairBarTop() const;
  int RepairBarButtonAt(int x, int y) const;
  void DrawRepairBar(platform::TCanvas& canvas);
  // A bar button released (the mouse button gives the coarse or fine step).
  void RepairBarClick(int button, TMouseButton mouse);
  int RepairPressed = -1;
  bool RepairSeparateBar = false;
  // "拖动": 0 none, 1 the selected shapes, 2 they and the points of the
  // other shapes inside the lens; the lens's place when the drag began.
  int RepairDragKind = 0, RepairDragLeft = 0, RepairDragTop = 0;
  bool RepairUndoPushed = false;
  // The selected shapes' indexes in the lens group, and the place of the
  // one cycled to (-1 at opening).
  TStringList RepairShapes;
  int RepairCycle = -1;
  void ListLensShapes();
  void CycleLensSelection(bool backwards);
  // The smallest shape of the list under the point becomes the only
  // selected one; false when none is there.
  bool PickLensShapeAt(int x, int y);

 private:
  TOpenDocument& document_;
  TMainDisplay& display_;
  TDetailRepairHost& host_;
  const int& paperWidth_;
  const int& paperHeight_;
  TPaperPointer pointer_;
};

}  // namespace hlxk
