// The arming commands of the drawing tools: the decoration stamps, the
// self-drawn stamp, curved surfaces, curves, line patterns, the brush, the
// spray, colour bands and dots, the colour sucker, the rubber and the grid.
// The paper (canvas_mouse_tools*.cpp) draws with the armed tool.
#include "editor/decoration_tools.h"

#include "document/page.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"
#include "platform/ui_services.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Rows of one submenu stand together, in menu order. The toolMode is what ties a row to its stamp:
// ArmDecoration gets only that number and finds the row by it, so a new row needs a number no
// other row uses.
constexpr TDecorationItem kDecorations[] = {
    {"基本(&1)", "A1", "圆点(&A)", 9, false},
    {"基本(&1)", "B4", "椭圆点(&B)", 12, false},
    {"基本(&1)", "N67", "方形(&C)", 74, true},
    {"基本(&1)", "N72", "三角形(&D)", 302, true},
    {"基本(&1)", "N68", "菱形(&E)", 75, false},
    {"基本(&1)", "N69", "小球(&F)", 76, false},
    {"基本(&1)", "N136", "眼睛(&G)", 3030, false},
    {"天空(&2)", "G4", "云朵(&A)", 20, false},
    {"天空(&2)", "B1", "轻雾(&B)", 64, false},
    {"天空(&2)", "N66", "五角星(&C)", 73, true},
    {"天空(&2)", "N70", "十字星(&D)", 300, false},
    {"天空(&2)", "N71", "八角星(&E)", 301, true},
    {"花草(&3)", "N50", "大竹叶(&A)", 53, true},
    {"花草(&3)", "E4", "小竹叶(&B)", 11, false},
    {"花草(&3)", "N49", "竹节(&C)", 52, true},
    {"花草(&3)", "E5", "青草(&D)", 13, true},
    {"花草(&3)", "F4", "二叶苗(&E)", 14, true},
    {"花草(&3)", "J2", "三角点(&F)", 24, false},
    {"花草(&3)", "N47", "四叶苗(&G)", 50, true},
    {"花草(&3)", "N48", "四株草(&H)", 51, true},
    {"花草(&3)", "L6", "五芯花(&I)", 23, true},
    {"花草(&3)", "N2", "菊花瓣(&J)", 25, true},
    {"花草(&3)", "O2", "葵花瓣(&K)", 26, true},
    {"花草(&3)", "N38", "水草(&L)", 45, true},
    {"花草(&3)", "N41", "湖边草(&M)", 47, true},
    {"花草(&3)", "N46", "芦苇(&N)", 49, true},
    {"花草(&3)", "N74", "小叶草(&J)", 304, true},
    {"花草(&3)", "N32", "尖草(&H)", 65, true},
    {"花草(&3)", "N73", "兰草(&I)", 303, true},
    {"花草(&3)", "N75", "大叶草(&K)", 305, true},
    {"树木(&4)", "C3", "一般树叶(&A)", 32, true},
    {"树木(&4)", "H4", "松针(&B)", 21, false},
    {"树木(&4)", "I3", "三角点叶(&C)", 10, false},
    {"树木(&4)", "N45", "三瓣叶(&D)", 48, false},
    {"树木(&4)", "K2", "四方叶(&E)", 27, false},
    {"树木(&4)", "M5", "六瓣叶(&F)", 22, true},
    {"树木(&4)", "P6", "尖叶(&G)", 28, true},
    {"树木(&4)", "Q2", "柳枝(&H)", 36, true},
    {"树木(&4)", "R1", "柳叶(&I)", 31, true},
    {"树木(&4)", "S4", "枫叶(&J)", 34, true},
    {"树木(&4)", "V1", "芭蕉叶(&K)", 35, true},
    {"树木(&4)", "W4", "银杏叶(&L)", 37, true},
    {"树木(&4)", "X4", "心形叶(&M)", 38, true},
    {"树木(&4)", "T2", "树枝(&N)", 29, true},
    {"树木(&4)", "U3", "树干(&O)", 30, true},
    {"树木(&4)", "Y1", "枝叶(&P)", 39, true},
    {"树木(&4)", "N40", "五星叶(&Q)", 46, true},
    {"树木(&4)", "N51", "一棵树(&R)", 54, true},
    {"水纹(&5)", "N17", "波浪纹1(&A)", 40, true},
    {"水纹(&5)", "N213", "波浪纹2(&B)", 405, true},
    {"水纹(&5)", "N312", "波浪纹3(&C)", 406, true},
    {"水纹(&5)", "N21", "鱼磷纹(&D)", 41, true},
    {"水纹(&5)", "N31", "水滴(&E)", 42, true},
    {"水纹(&5)", "N36", "下雨(&F)", 43, true},
    {"水纹(&5)", "N37", "水花1(&G)", 44, true},
    {"水纹(&5)", "N212", "水花2(&H)", 404, true},
    {"山石(&6)", "N53", "大山1(&A)", 55, true},
    {"山石(&6)", "N211", "大山2(&B)", 62, true},
    {"山石(&6)", "N311", "土山(&C)", 63, true},
    {"山石(&6)", "N410", "远山(&D)", 66, true},
    {"山石(&6)", "N64", "黄土坡(&E)", 71, true},
    {"山石(&6)", "N65", "高原(&F)", 72, true},
    {"山石(&6)", "N54", "小树1(&G)", 56, true},
    {"山石(&6)", "N210", "小树2(&H)", 57, true},
    {"山石(&6)", "N310", "小树3(&I)", 58, true},
    {"山石(&6)", "N411", "小树4(&J)", 67, true},
    {"山石(&6)", "N510", "小树5(&K)", 68, true},
    {"山石(&6)", "N55", "大石头(&L)", 59, true},
    {"山石(&6)", "N56", "小石头(&M)", 60, true},
    {"山石(&6)", "N57", "石头子(&N)", 61, true},
    {"山石(&6)", "N62", "瀑布(&O)", 69, true},
    {"山石(&6)", "N63", "流水(&P)", 70, true},
};

}  // namespace

// The span views the constant table itself without copying it, and it stays valid for the whole
// run of the program.
std::span<const TDecorationItem> DecorationItems() { return kDecorations; }

void TForm1::ArmDecoration(int tool_mode) {
  DrawArmed = true;
  // The caller passes only the mode, so the table is searched for whether the stamp may be
  // separated: 74 finds a separable row, while 9 finds one that is not.
  for (const TDecorationItem& item : kDecorations)
    if (item.toolMode == tool_mode && item.separable) DecorationSeparable = true;
  ArmShapeKind(tool_mode);
}

void TForm1::Z_DotDrawClick() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  TL* layer = page->Current();
  // The stamp is taken from the current layer as text. A missing layer counts as empty text, and
  // then the message is shown and no tool is armed.
  DecorationText = layer != nullptr ? layer->DecorationText() : AnsiString{};
  if (DecorationText.empty()) {
    platform::Ui().ShowMessage("没有选择点缀元素,或元素不可点缀"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  DrawArmed = true;
  ArmShapeKind(TShapeKind::kDecorationStamp);
}

void TForm1::SpeedButton33Click() {
  if (!TutorialTakesButton("SpeedButton33")) ArmTool(200);
}

void TForm1::SpeedButton34Click() {
  if (!TutorialTakesButton("SpeedButton34")) ArmTool(281);
}

void TForm1::SpeedButton48Click() {
  if (TutorialTakesButton("SpeedButton48")) return;
  // Points left from an earlier stroke are dropped before the tool is armed, so that the new
  // stroke starts empty.
  StrokePoints.Clear();
  ArmTool(77);
}

void TForm1::SpeedButton50Click() {
  if (TutorialTakesButton("SpeedButton50")) return;
  // The button is a switch. Pressed during point entry, it finishes the shape from the points set
  // so far and returns to selecting; otherwise it starts point entry with empty point lists and no
  // selection.
  if (ToolMode == kToolPointEntry) {
    // Called while ToolMode still says point entry; the mode changes only once the shape is
    // finished.
    FinishPointShape();
    ToolMode = kToolSelect;
  } else {
    ToolMode = kToolPointEntry;
    // Point entry is a mode of its own and does not run as an armed drawing tool, so a tool armed
    // earlier is put down.
    DrawArmed = false;
    PointToolState = 0;
    ToolPoints.Clear();
    StrokePoints.Clear();
    DropSelection();
  }
  UpdateSelectionPanels();
}

void TForm1::SpeedButton52Click() {
  if (TutorialTakesButton("SpeedButton52")) return;
  // The test is DrawArmed, not the spray mode: while any drawing tool is armed, this press only
  // puts it down, and a second press is needed to arm the spray.
  if (DrawArmed) {
    DrawArmed = false;
    ToolMode = kToolSelect;
    SetPaperCursor(kCursorDefault);
    UpdateSelectionPanels();
    return;
  }
  ArmTool(kToolSpray);
}

void TForm1::SpeedButton7Click() {
  if (TutorialTakesButton("SpeedButton7")) return;
  DrawArmed = true;
  ArmShapeKind(TShapeKind::kTintPoints);
}

void TForm1::SpeedButton8Click() {
  if (TutorialTakesButton("SpeedButton8")) return;
  DrawArmed = true;
  ArmShapeKind(TShapeKind::kTintBox);
}

void TForm1::SB_SuckClick() {
  if (TutorialTakesButton("SB_Suck")) return;
  // A second press puts the sucker away without a pick. Otherwise it ends by itself after a pick
  // in the colour box, unless Ctrl or Shift is held there.
  if (ToolMode == kToolColourSucker) {
    ToolMode = kToolSelect;
    SetPaperCursor(kCursorDefault);
    return;
  }
  ToolMode = kToolColourSucker;
  // Each arming starts its count of picks anew.
  SuckPicks = 0;
  ApplyToolCursor();
  Messages.ShowFloatMessage("按住Ctrl或Shift键可多次吸色"_gbk);
}

void TForm1::SB_RubberClick() {
  if (TutorialTakesButton("SB_Rubber")) return;
  if (ToolMode == kToolRubber) {
    ToolMode = kToolSelect;
    SetPaperCursor(kCursorDefault);
    return;
  }
  // The mode is set before ApplyToolCursor, which is given no tool and so depends on the state
  // already stored.
  ToolMode = kToolRubber;
  DrawArmed = false;
  ApplyToolCursor();
  Messages.ShowFloatMessage("左键全擦，右键保留一点擦除其余"_gbk);
}

// Passes straight to RubAt, whose result is the answer.
bool TForm1::EraseAt(int x, int y, bool keep_nearest) { return RubAt(x, y, keep_nearest); }

void TForm1::SB_GridMouseDown(TMouseButton button) {
  if (TutorialTakesButton("SB_Grid")) return;
  // Every button but the right one switches the grid on or off; the right one asks for its size.
  if (button != TMouseButton::kRight) {
    GridShown = !GridShown;
    // The hint about the right button appears on the first two switches only: GridHintUses goes
    // from 0 to 1 to 2, and from the third on nothing is shown.
    if (GridHintUses < 2) {
      ++GridHintUses;
      Messages.ShowFloatMessage("按右键设置宽度和高度"_gbk);
    }
    RenderPage();
    return;
  }
  // The dialog works on copies, so declining it leaves the grid's size and visibility as they
  // were.
  int width = GridWidth, height = GridHeight;
  if (!View().AskGridSize(width, height)) return;
  GridWidth = width;
  GridHeight = height;
  // An accepted size also shows the grid, even if it was hidden, so that the new spacing is seen
  // at once.
  GridShown = true;
  RenderPage();
}

}  // namespace hlxk
