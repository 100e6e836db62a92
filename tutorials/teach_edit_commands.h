// The tutorial editor's ready commands without its window: what each item of
// the step panel's command menu EditMenu and each command button of the
// panel writes into the sentence, target and text boxes, the ready
// sentences, and the items of the drawing-tool menu "动画绘图工具" with the
// built-in element text (a group block drawing a screen widget) or the main
// window's command each one hands over to.
//
// A command replaces the whole content of a box it writes; the boxes it
// does not name keep what they hold.  Captions with an accelerator mark
// give their text up to the first "&".
#pragma once

#include <span>
#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

// The three boxes of the step editing panel.
struct TStepBoxes {
  AnsiString voice;  // the sentence line
  AnsiString arrow;  // the target line
  AnsiString text;   // the text box
};

// What an item does to one box.
struct TBoxFill {
  enum Mode { kKeep, kSet, kClear, kSetWhenBlank };
  Mode mode = kKeep;
  AnsiString value;
};

// One command item: its menu, the submenu it sits in (empty when none),
// its caption, and what it does to each box.
struct TCommandItem {
  AnsiString menu;
  AnsiString submenu;
  AnsiString caption;
  TBoxFill voice, arrow, text;
};

// The items of the menus "特殊命令(&S)", "图形编程特殊命令(&G)" and
// "手机程序特殊命令", in menu order.
std::span<const TCommandItem> CommandItems();
// The command buttons of the step panel ("点击箭头图标", "清屏",
// "老师小窗口", "手机编程打开小黑板"); their caption is their hint.
std::span<const TCommandItem> CommandButtons();
// The boxes after the item.  A "when blank" box is written only when its
// trimmed text is empty.
void ApplyCommand(const TCommandItem& item, TStepBoxes& boxes);

// The caption of a menu item up to its first "&" (all of it without one).
AnsiString CaptionUpToAccelerator(std::string_view caption);
// The ready sentences of the group "常用", as their items are captioned.
std::span<const AnsiString> ReadySentences();

// --- The drawing tools ---------------------------------------------------------

// A widget drawing of the tool menu and the name of its built-in element
// text (foundation/file_helpers.h, ReadExeResourceText).
struct TToolDrawing {
  AnsiString caption;
  const char* resource;
};
std::span<const TToolDrawing> ToolDrawings();

// A flow-chart item of the tool menu's "表格与流程图": the main window's
// flow box (shapes 1 … 7) or flow arrow (1 … 12) with that number.
struct TFlowShapeItem {
  AnsiString caption;
  bool arrow;
  int shape;
};
std::span<const TFlowShapeItem> FlowShapeItems();

// Where "移入程序框(&T)" sends the text box's text: the program editors
// (the tutorial editor's PutProgramText).
class TProgramTextTarget {
 public:
  virtual ~TProgramTextTarget() = default;
  virtual void PutProgramText(const AnsiString& text) = 0;
};

}  // namespace hlxk
