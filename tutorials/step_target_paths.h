// The texts and the arithmetic of pointing at a tutorial step's target,
// without any window: a target path ("图标-画笔", "窗口-图形编程-图标-运行:5,0",
// "画布-移动:10,10,200,80") split into its kind, name and parameters; the
// step result text the resolver answers and the arrow reads ("x,y",
// "x,y:1", "x1,y1,x2,y2:移动", "x1,y1,x2,y2:鼠标框选", "no", "VSplit",
// "end"); the spots of the page and layer lists; the arrow's direction,
// window position, nudge and glide steps; the steps of the canvas
// demonstrations.
//
// Texts are GBK.  Numbers that are not integers count as 0.
#pragma once

#include <array>
#include <vector>

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

class TStepTargets;

// --- Target paths ------------------------------------------------------------

// kind "-" name [":" parameters]: the kind is the text before the first "-";
// the rest, trimmed, is split at its first ":" into the name and the
// parameters.  dx, dy are the first two parameters (0 when absent), the
// offset most kinds add to the point they find.
struct TTargetPath {
  AnsiString kind, name, parameters;
  std::vector<int> numbers;  // the parameters split at ","
  int dx = 0, dy = 0;
};
TTargetPath ParseTargetPath(const AnsiString& path);

// A name up to its first "(" (a hint "画笔(B)" is named "画笔").
AnsiString NameBeforeParenthesis(const AnsiString& text);
// The control's hint answers to the name: both cut at "(", ASCII letter
// case ignored.
bool HintAnswersTo(const AnsiString& hint, const AnsiString& name);

// The words of a step's arrow field that are program commands, not targets
// ("直接运行程序", "直接复制程序", "插入一段代码", "检查程序").
bool IsProgramWord(const AnsiString& field);

// --- Step result texts -------------------------------------------------------

inline constexpr const char* kResultNone = "no";
inline constexpr const char* kResultVideoSplit = "VSplit";
inline constexpr const char* kResultEnd = "end";

AnsiString PointResult(int x, int y, bool stayOnTop);
AnsiString GlideResult(int x1, int y1, int x2, int y2);
AnsiString RubberBandResult(int x1, int y1, int x2, int y2);

enum class TStepResultKind {
  kNothing,     // "no", "VSplit", "OK", empty, numbers without ","
  kEnd,         // "end", any letter case
  kPoint,       // "x,y" or "x,y:1"
  kGlide,       // ":移动"
  kRubberBand,  // ":鼠标框选"
};
struct TStepResult {
  TStepResultKind kind = TStepResultKind::kNothing;
  std::array<int, 4> n{};   // the numbers (missing ones 0)
  bool stayOnTop = false;   // kind text "1"
};
TStepResult ParseStepResult(const AnsiString& text);


// --- Spots of the page and layer lists ---------------------------------------

// A list as the resolver measures it: its size and the row measures (entry
// height h, top offset t, width w of the row buttons' strip).
struct TListMeasures {
  int width = 0, height = 0;
  int rowHeight = 0, top = 0, buttonWidth = 0;
};
// "上部", "中部", "下部" in list coordinates; false for other words.
bool ListAreaSpot(const AnsiString& part, const TListMeasures& list, TPoint& at);
// The row button `button` (0, 1, 2) of row r in list coordinates: row r at
// y = r (h + 6) + t, used only when 0 <= y < height - 20; the three buttons
// share a strip 3 floor(w/3) wide centred in the list; the point's y is
// y + 10.  False when the row lies outside.
bool ListRowButtonSpot(const TListMeasures& list, int row, int button, TPoint& at);

// --- The pointing arrow --------------------------------------------------------

inline constexpr int kArrowSize = 40;
// 1 tip at the top left, 2 top right, 3 bottom right, 4 bottom left: the
// body toward the centre of a screen W x H (a point at the exact centre
// takes 1).
int ArrowDirectionFor(int x, int y, int screenWidth, int screenHeight);
// The window's top-left corner for the tip at (x, y).
TPoint ArrowWindowFor(int direction, int x, int y);
// The nudge's "out" offset, 3 px away from the tip along the diagonal.
TPoint ArrowNudge(int direction);
// The seven points of the arrow polygon in bitmap coordinates; any
// direction other than 2, 3, 4 draws the polygon of 1.
std::array<TPoint, 7> ArrowPolygon(int direction);
// The per-step increments of a glide: ((x2 - x1) div 5, (y2 - y1) div 5).
TPoint GlideStep(int x1, int y1, int x2, int y2);

// The rectangles of the simulated rubber band: for i = 0 … 4 from (x1, y1)
// to (x1 + i ((x2 - x1) div 5), y1 + i ((y2 - y1) div 5)).
std::array<TRect, 5> RubberBandSteps(int x1, int y1, int x2, int y2);

// --- Canvas demonstrations ---------------------------------------------------

// The white pointer mark drawn on the paper at (x, y).
std::array<TPoint, 7> PointerMarkPolygon(int x, int y);
// The four glide moves of "移动到" from the centre c to (x, y), each
// (floor((x - c.x)/5), floor((y - c.y)/5)).
TPoint MaterialGlideStep(TPoint centre, int x, int y);
// One step of "素材缩放": the factors fx, fy for bounds W x H toward a
// rectangle w x h: f = 1 - ((W - w) / W) / 5.
struct TScaleStep {
  double fx = 1, fy = 1;
};
TScaleStep MaterialScaleStep(double boundsWidth, double boundsHeight, double width, double height);
// The time per element of the drawing demonstrations for n elements, ms:
// max(min(500 + 500 floor(n/5), 2000) / n, 100).
int DemonstrationElementTime(int n);
// The first rectangle of "素材拉形" by the first shape's kind: 146 x 91 for
// 281, 245 x 249 for 200, 80 x 80 otherwise.
TPoint GrowStartSize(int firstShapeKind);

}  // namespace hlxk
