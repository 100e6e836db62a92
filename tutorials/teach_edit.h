// The tutorial editor's steps without its window: the step list with its
// selection, located row and marks, the list commands, a step's fields as the
// step panel edits them, the target a clicked control of the main window
// gives, the target menu's entries, and the tutorial files (open, save, the
// working copy "teach_edit.ini", the unsaved copy "_auto_save_.tzp").
// Every change of the steps named below is mirrored into the tutorial
// player's step list, so that a step can be tried at once.
//
// Step lines are TAB-separated "key=value" fields (tutorials/tutorial_file.h);
// their keys compare with ASCII case ignored.
#pragma once

#include <string_view>
#include <vector>

#include "platform/file_io.h"
#include "platform/gbk.h"
#include "platform/string_list.h"
#include "tutorials/tutorial_file.h"

namespace hlxk {

class TTutorialPlayerApi;

// The fields of one step as the step panel shows them; `txt` holds real
// line breaks, `image` and `sample` their stored 07/08 form.
struct TStepFields {
  AnsiString voice;      // "voice": the sentence
  AnsiString arrow;      // "arrow": the target path
  AnsiString txt;        // "txt": text or bracket command
  AnsiString image;      // "ImgTxt"
  AnsiString hint;       // "Hint": the correction text
  AnsiString sample;     // "FileTxt"
  AnsiString voiceFile;  // "vFile"
  bool chain = false;    // "Chain=1"
};

// The fields of a step line; other keys (del, Vsplit …) are dropped.
TStepFields ReadStepFields(std::string_view line);
// The step line of the fields: "voice=" always; "arrow=" with the trimmed
// target when not empty; "txt=" with the untrimmed text (breaks as 05/06)
// when its trimmed text is not empty; then ImgTxt, Chain=1, Hint, FileTxt
// and vFile when set.
AnsiString StepLine(const TStepFields& fields);

// How a step row is drawn.
struct TStepRowLook {
  bool blank = false;       // empty first value and no Hint: nothing drawn
  bool videoSplit = false;  // a "Vsplit" field: the row is red, nothing else
  bool struck = false;      // "del=1": a red line across the row
  AnsiString number;        // "3、"
  AnsiString text;          // display text with its markers
  AnsiString note;          // right-aligned note ("清屏", a loaded file …)
};
TStepRowLook StepRowLook(std::string_view line, int row);

// What the main window offered while the editor waited for a target.
struct TCapturedControl {
  enum Kind { kSpeedButton, kColourBox, kPaper, kOther };
  Kind kind = kOther;
  AnsiString hint;              // a speed button's hint
  AnsiString parentName;        // the component name of its parent
  AnsiString grandParentName;   // and of that one's parent
  int x = 0;                    // the click on the colour box or the paper
  int y = 0;
  bool colourPanel = false;     // the button sits in the colour panel
};
// The target path and sentence of a captured control; an empty target
// when the control gives none (menu items and other controls).
struct TCapturedTarget {
  AnsiString target;
  AnsiString sentence;
};
TCapturedTarget CapturedTarget(const TCapturedControl& control);

// The target menu: its groups in order, each with its item texts.  The
// group "窗口" has no items; it is an item of its own (the window picker).
struct TTargetMenuGroup {
  AnsiString title;
  TStringList items;
};
// What the main window contributes to the menu: the hints of the speed
// buttons of its two tool panels, its main menu titles, and the hints of its
// colour panel's speed buttons.
struct TTargetMenuSource {
  TStringList toolHints;
  TStringList menuTitles;
  TStringList colourHints;
};
std::vector<TTargetMenuGroup> TargetMenuGroups(const TTargetMenuSource& source);
// The target an item of a group gives ("常用" items stand alone, the others
// get their group's title and "-" in front).
AnsiString TargetMenuItemTarget(std::string_view group, std::string_view item);
// The sentence an item puts into the sentence line, empty for none.
AnsiString TargetMenuItemSentence(std::string_view item);
// The target a double-click on line `line` (from 0) of the step text gives:
// "窗口-提示窗-行数-" + (line + 1), or the range up to that line when the
// target already names the text window's lines.
AnsiString TextLineTarget(std::string_view arrow, int line);

// The first selected element of the current page as the canvas target
// buttons read it: its centre, its bounds, and its first shape's kind and
// brush colour (a TColor, red in the low byte) when it has shapes.
struct TSelectedElement {
  double centreX = 0, centreY = 0;
  double left = 0, top = 0, right = 0, bottom = 0;
  bool hasShape = false;
  int shapeKind = 0;
  bool hasBrush = false;
  int brushColour = 0;
};
// "移动到所选素材位置": "画布-移动到:x,y" (the centre, whole numbers), or
// "画布-移动到" without a selection.
AnsiString MoveToTarget(const TSelectedElement* element);
// "画布-缩放素材": "画布-素材缩放:l,t,r,b" (each floored), or
// "画布-素材缩放" without a selection.
AnsiString ScaleTarget(const TSelectedElement* element);
// "画布-素材拉面、拉线、拉形" by the first shape's kind; empty without a
// selected element with shapes.
AnsiString PullTarget(const TSelectedElement* element);
// "换颜色" ("画布-换颜色") or, choosing, "画布-选颜色", with ":r,g,b" of the
// first shape's brush when there is one.
AnsiString ColourTarget(const TSelectedElement* element, bool choose);

// The step editor's modes.
inline constexpr int kStepAppend = 0;
inline constexpr int kStepModify = 1;
inline constexpr int kStepInsert = 2;

class TTeachEdit {
 public:
  explicit TTeachEdit(TTutorialPlayerApi& player);

  const TStringList& Steps() const { return steps_; }
  int Count() const { return steps_.Count(); }
  int Selected() const { return selected_; }
  int LocatedRow() const { return located_; }
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }
  const AnsiString& TutorialFile() const { return file_; }
  // The tutorial now stands under this name (a phone tutorial's index.tch).
  void SetTutorialFile(const AnsiString& path) { file_ = path; }
  TTutorialSettings& Settings() { return settings_; }
  const TTutorialSettings& Settings() const { return settings_; }
  AnsiString& StepClipboard() { return clipboard_; }
  const AnsiString& StepClipboard() const { return clipboard_; }
  const AnsiString& FindText() const { return findText_; }
  const AnsiString& MarkText() const { return markText_; }
  void SetMarkText(std::string_view text);
  // The row is drawn green (located) or blue (holds the mark text).
  bool RowLocated(int row) const { return row == located_; }
  bool RowMarked(int row) const;
  // "行数:<n>" and "(定位:<row>)" with a located row.
  AnsiString LineCountText() const;

  // Selecting a row (-1 for none) also sets the player's next step.
  void Select(int row);
  // The player's step list := the steps, its next step the selected row.
  void SyncStepsToMain();
  // All steps replaced at once (marked changed and mirrored).
  void SetSteps(const TStringList& steps);

  // List commands (Modified and mirroring as each says).
  void DeleteSelected();
  void MoveSelected(int by);  // +1 down, -1 up
  void DuplicateSelected();
  void CopySelected();
  // The editor's clipboard, else each non-blank line of the system
  // clipboard text as a step "voice=<line>", before the selected row.
  void Paste(std::string_view systemClipboard);
  void DeleteBelow();
  void DeleteAbove();
  void Locate();
  // False ("没有定位行?") without a located row.
  bool DeleteToLocated();
  void ToggleDeleted();
  void InsertVideoSplit();
  void InsertRunSteps();
  // "向上找有程序的行": from the row above the selected one (from the last
  // row when the first or none is selected) upwards, the first step with a
  // text that is no bracket command; -1 when there is none.
  int ProgramRowUp() const;
  void FindProgramRowUp();
  AnsiString AllVoiceText() const;
  // From the row after the selected one, the first row holding the text;
  // false when none (the selection stays).
  bool Find(std::string_view text);
  bool FindNext();

  // --- tutorial folder pane
  // The selected step replaced (marked changed and mirrored); nothing
  // without a selected row.
  void ReplaceSelected(const AnsiString& line);
  // A folder without a tutorial: the steps stay under the folder's untitled
  // name, not modified.
  void SetUntitledFile(const AnsiString& path);
  // --- end of tutorial folder pane

  // The step editor.
  int EditMode() const { return editMode_; }
  void StartStepEditor(int mode) { editMode_ = mode; }
  // The selected step's fields (modify mode), nullopt-like empty fields and
  // false without a selected row.
  bool EditStep(TStepFields& fields);
  // "确定": the step line built, replacing, inserting or appending by mode.
  // False when modify or insert has no selected row (nothing changes).
  bool ConfirmStep(const TStepFields& fields);

  // A captured control: for the selected step its target (forSelected),
  // else a new step before the selected row (appended when none).  False
  // when the control gives no target.
  bool CaptureTarget(const TCapturedControl& control, bool forSelected);
  // "换颜色" of the toolbar: a step "换颜色" with the colour target before the
  // selected row (appended when none); false without a selected shape with
  // a brush colour.
  bool InsertColourStep(const TSelectedElement* element);

  // Files.  Opening replaces steps and settings only when the file was read;
  // the file name is kept in TutorialFile.
  platform::FileResult Open(const AnsiString& path);
  // Steps of another tutorial appended (its settings replace these).
  platform::FileResult AddFile(const AnsiString& path);
  platform::FileResult Save(const AnsiString& path, const TTutorialWriteContext& context);
  // New tutorial: the steps cleared unless kept, untitled, the settings
  // reset (the address switch on), not modified.
  void New(bool keepSteps);
  // The working copy "<program folder>\teach_edit.ini": packed, carrying
  // the tutorial's file name.  Without steps the file is deleted.
  platform::FileResult WriteWorkingCopy(const AnsiString& programFolder, const TTutorialWriteContext& context);
  // Read at start; the tutorial keeps the file name it carries.  False when
  // there is no working copy.
  bool ReadWorkingCopy(const AnsiString& programFolder, platform::FileResult* result = nullptr);
  // "No" to "保存文件吗?": the steps into "<work folder>\_auto_save_.tzp".
  platform::FileResult WriteUnsavedCopy(const AnsiString& workFolder, const TTutorialWriteContext& context);

 private:
  void Changed(bool modified, bool mirror);
  void InsertAtSelection(const AnsiString& line, bool selectNew);
  void AfterRead(const AnsiString& path);

  TTutorialPlayerApi& player_;
  TStringList steps_;
  TTutorialSettings settings_;
  AnsiString file_;
  bool modified_ = false;
  int selected_ = -1;
  int located_ = -1;
  int editMode_ = kStepAppend;
  AnsiString clipboard_;
  AnsiString findText_;
  AnsiString markText_;
};

// The working copy's and the unsaved copy's file names.
inline constexpr const char* kTeachEditWorkingCopy = "teach_edit.ini";
inline constexpr const char* kTeachEditUnsavedCopy = "_auto_save_.tzp";

}  // namespace hlxk
