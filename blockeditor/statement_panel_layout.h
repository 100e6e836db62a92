// The statement panel's layout, without a window: which labels, editors
// and buttons the panel PnB shows for a statement line, and where.  The
// window (blockeditor/ui) turns every control into a widget; tests check
// the positions headless.
//
// Each item of the line gets a label and, behind it, an editor built from
// the item's style ("style<index>" of the line's attributes, key "ed"):
// list boxes, text edits, picker edits, file edits with their buttons, a
// volume bar, and by default a numeric edit with up-down arrows.  Items
// flow from x 10 along rows 23 pixels apart; "|" starts a new row, an
// editor that would pass the panel's width minus 40 starts one too.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/gbk.h"

namespace hlxk {

inline constexpr int kPanelLeft = 10;
inline constexpr int kPanelRowStep = 23;
inline constexpr int kPanelRightMargin = 40;
inline constexpr int kPanelButtonHeight = 20;
// Width of the up-down arrows beside a numeric edit.
inline constexpr int kPanelArrowWidth = 16;

enum class TPanelControlKind { Label, ListBox, Edit, Button, Arrows, VolumeBar };

// What a double click on an edit does: select its text, add the step of
// its hint, empty it, widen a speech edit (then select), take the speech
// text into a subtitle edit, or empty a picker edit.
enum class TPanelDoubleClick { None, SelectAll, AddStep, Clear, WidenSpeech, TakeSpeech, EmptyPicker };

struct TPanelControl {
  TPanelControlKind kind = TPanelControlKind::Label;
  int x = 0, y = 0, width = 0, height = kPanelButtonHeight;
  AnsiString text;    // label or button caption, an editor's value
  AnsiString name;    // component name ("ed_say", "sc", "hl_file", a list's name …)
  AnsiString editor;  // the style's "ed" kind the control belongs to
  AnsiString hint;
  AnsiString list;    // the value list ("ls") of a list box
  int index = -1;     // the item it edits (a picker edit's tag is 1000 + index)
  int tag = 0;        // a button's tag
  int dropDownCount = 0;
  int droppedWidth = 0;  // a named list box's width while dropped down (dpwd)
  int minValue = -10000, maxValue = 10000, step = 0;  // numeric arrows
  bool hidden = false;
  TPanelDoubleClick doubleClick = TPanelDoubleClick::None;
};

struct TPanelLayout {
  std::vector<TPanelControl> controls;
  AnsiString caption;           // the panel's caption ("参数采用…")
  bool showPackFields = false;  // the pack module's offset panel PnPackPara
  bool showPageButtons = false; // PnPage
  bool showLoopPanel = false;   // PnLoop
  bool pickPointsReset = false; // PickMode back to 0, picked points emptied
};

struct TPanelLayoutInput {
  AnsiString line;          // the selected statement line
  AnsiString previousLine;  // the line above it
  int panelWidth = 500;
  bool videoCreation = true;
  bool hasPackModule = false;
};

// Measures a label's caption in the panel's font (the window's view
// measures with the panel's font metrics).
class TPanelTextMeasure {
 public:
  virtual ~TPanelTextMeasure() = default;
  virtual int TextWidth(const AnsiString& text) const = 0;
};

// The whole panel for a selected line (the panel's build walk), its labels
// as wide as `measure` says.
TPanelLayout LayOutStatementPanel(const TPanelLayoutInput& in, const TPanelTextMeasure& measure);

// The controls of item `index`'s editor placed at (x, y), appended; the x
// where the next control starts.  A hidden editor (show=0) hides the label
// just before it and answers that label's x.
int CreateParamEditor(TPanelLayout& layout, int index, const AnsiString& value,
                      std::string_view line, int y, int x);

// x plus the width the editor of item `index` takes (wd, or its kind's
// own width: 22 memobn, 145 combobox, 120 edit, ed_say, ed_word, ed_sort,
// editbn, 200 editbnf, editbnp, editwav, editwavb, editmp4, 30 any other).
int EditorRightEdge(int index, int x, std::string_view line);

// The style string of item `index` of a line ("style<index>").
AnsiString ItemStyle(std::string_view line, int index);

// A width-height value "w-h" given a new width v: "v-<v × h / w>" keeping
// the proportion; nothing unless w > 0 and v > 0.  A value without "-" is
// not a width-height value: v as typed.
std::optional<AnsiString> WidthHeightValue(std::string_view current, std::string_view typed);

// The variable button's next tag and text: tags 0 … 9 give "变量<tag+1>"
// and tag + 1, tag 10 gives "变量1" and tag 0.
struct TVariableClick {
  int tag;
  AnsiString text;
};
TVariableClick NextVariableClick(int tag);

// The step of a numeric edit whose hint is "<hint>:<step>" added to its
// text, written as a decimal number.
AnsiString StepNumberText(std::string_view text, std::string_view hint);

}  // namespace hlxk
