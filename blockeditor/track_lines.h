// Track lines ("轨迹线", a shape of kind 81) and trimming outlines
// ("形状修剪" 自绘, kind 0) edited on the main window's paper: the point
// commands (U-turns, a closing point, even, accelerating and decelerating
// point sets), placing the editable shape, and writing the edited points
// back into the selected statement.
//
// Point text: one "x,y;" per point in whole paper pixels.
#pragma once

#include <functional>
#include <string_view>

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

class TBlockEditorPaper;
class TDesignEditWindow;
class TP;
class TU;
class TProgramGraphModel;

inline constexpr int kTrackLineShape = 81;

enum class TUTurn { Left, Right, Up, Down };
// The picked vertex replaced by three points (the tip picked); the refusal
// ("未选点", "不能是第一个点", "不能是最后一个点"), or empty when done.
AnsiString TrackUTurn(TmyPoD& points, int& picked, TUTurn turn);
// One point 2 up and 2 left of the first appended.
void TrackCloseLoop(TmyPoD& points);
// n points from the first to the last point (n > 2 and two points at
// least; false and nothing changed otherwise): evenly spaced, halving
// towards the start (accelerating) or towards the end (decelerating).
bool TrackEvenPoints(TmyPoD& points, int n);
bool TrackAcceleratePoints(TmyPoD& points, int n);
bool TrackDeceleratePoints(TmyPoD& points, int n);

// The last live shape of the page's first selected group when it is a
// track line; null otherwise.
TU* SelectedTrackLine(TP& page);
// "x,y;" of every point of the first live shape of the kind in the first
// selected group (floored, Left/Top added); empty when there is none.
AnsiString SelectedShapePointsText(TP& page, int kind);

// An element of the main window's current page (layer, group); (-1, -1)
// while none is remembered.
struct TEditGroupRef {
  int layer = -1, group = -1;
  bool IsSet() const { return layer >= 0 && group >= 0; }
  void Forget() { layer = group = -1; }
};

class TTrackLineEditor {
 public:
  TTrackLineEditor(TProgramGraphModel& model, TBlockEditorPaper* paper);

  // TrackEditGroup, ShapeEditGroup: the elements that hold the line (kind
  // 81) and the outline (kind 0) being edited; forgotten whenever the page
  // is built anew (a design picture, a run, a picker preview).
  TEditGroupRef TrackEditGroup, ShapeEditGroup;
  void ForgetEditGroups() {
    TrackEditGroup.Forget();
    ShapeEditGroup.Forget();
  }

  int EditShapeKind = kTrackLineShape;  // 81 track line, 0 trimming outline
  AnsiString TutorialTrackLine;         // the points a tutorial step gave last
  bool TempFilesStale = false;          // the next run empties the temporary folder
  // The block editor's window (design_edit_window.h): its hint panel and
  // the frame-cache upkeep of an edit at a statement; none: neither.
  TDesignEditWindow* Window = nullptr;

  // The point text as the editable shape of the kind on the current page
  // (an empty text: a short line from the selected element towards the
  // paper's middle, or a rectangle); PickMode becomes 100.
  bool PlaceEditShape(std::string_view points, int kind);
  bool ResetEditShape(int kind) { return PlaceEditShape({}, kind); }
  // A command of the track-line menu by its caption without "(&…)"
  // ("重画轨迹线", "向左掉头", …, "循环线接头", "匀速线", "加速线", "减速线";
  // the point sets take n).  Every command but 重画轨迹线 ends with the
  // write-back.  True when the line changed.
  bool Command(std::string_view caption, int n = 8);
  // The edited points into the selected statement (SaveShapeEdit for a
  // trimming outline); true when the line was stored.
  bool SaveTrackLineEdit();
  bool SaveShapeEdit();

 private:
  bool Refresh(TU& u);
  // The points of the edited shape, or empty when nothing is to be written
  // (a tutorial's program, no selection, or the first release that only
  // selects the line).
  AnsiString EditedPoints(const TEditGroupRef& ref, int kind, const AnsiString& refusal);
  bool Store(const AnsiString& params);
  TProgramGraphModel& model_;
  TBlockEditorPaper* paper_;
};

}  // namespace hlxk
