/*
 * Turns tutorial steps, kept as TAB-separated lines, into row looks and editable fields, builds
 * the target paths such lines carry, and edits the step list. The free functions work on their
 * arguments alone, while TTeachEdit owns the lines, the selected and located rows and the
 * settings. Its list commands first change the lines, then the row indexes, and end in Changed,
 * whose two flags decide whether the tutorial counts as modified and whether the player receives
 * the new list. Files are read into copies that replace the members only after success.
 */
#include "tutorials/teach_edit.h"

#include <QFile>
#include <algorithm>
#include <cerrno>

#include "foundation/argument_text.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "tutorials/tutorial_player_api.h"
#include "tutorials/tutorial_state.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The fields of a step line, split at TABs, each into key and value.
struct Field {
  // Both views point into the line given to Fields, so a Field must not outlive that line or
  // survive a change to it.
  std::string_view key;
  std::string_view value;
};

// Splits at every TAB and at the first '=' of each part, so "txt=a=b" gives key "txt" and value
// "a=b". A part without '=' becomes a key with an empty value.
std::vector<Field> Fields(std::string_view line) {
  std::vector<Field> fields;
  size_t start = 0;
  // The "<=" lets an empty line, or the end after a trailing TAB, still yield one empty field. The
  // result therefore always has a first element, which StepRowLook relies on.
  while (start <= line.size()) {
    size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) tab = line.size();
    const std::string_view part = line.substr(start, tab - start);
    const size_t eq = part.find('=');
    if (eq == std::string_view::npos)
      fields.push_back({part, {}});
    else
      fields.push_back({part.substr(0, eq), part.substr(eq + 1)});
    start = tab + 1;
  }
  return fields;
}

// A text shorter than the head never matches, because substr just returns what there is.
bool Starts(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

bool Blank(std::string_view text) { return TrimView(text).empty(); }

}  // namespace

// When a key occurs twice the later field wins. For "chain" the presence of the key is enough; its
// value is not looked at.
TStepFields ReadStepFields(std::string_view line) {
  TStepFields f;
  for (const Field& field : Fields(line)) {
    const AnsiString value(field.value);
    if (EqualsNoCase(field.key, "voice"))
      f.voice = value;
    else if (EqualsNoCase(field.key, "txt"))
      f.txt = UnescapeBreaks56(value);
    else if (EqualsNoCase(field.key, "arrow"))
      f.arrow = value;
    else if (EqualsNoCase(field.key, "imgtxt"))
      f.image = value;
    else if (EqualsNoCase(field.key, "hint"))
      f.hint = value;
    else if (EqualsNoCase(field.key, "chain"))
      f.chain = true;
    else if (EqualsNoCase(field.key, "filetxt"))
      f.sample = value;
    else if (EqualsNoCase(field.key, "vfile"))
      f.voiceFile = value;
  }
  return f;
}

// The voice field goes first because StepRowLook takes the first field's value as the row's text.
// Voice "Hi", arrow " A " and chain set give "voice=Hi", "arrow=A" and "Chain=1", joined by TABs.
AnsiString StepLine(const TStepFields& f) {
  AnsiString line = "voice=" + f.voice;
  const AnsiString arrow = Trim(f.arrow);
  if (!arrow.empty()) line += "\tarrow=" + arrow;
  if (!Blank(f.txt)) line += "\ttxt=" + EscapeBreaks56(f.txt);
  if (!f.image.empty()) line += "\tImgTxt=" + f.image;
  if (f.chain) line += "\tChain=1";
  if (!f.hint.empty()) line += "\tHint=" + f.hint;
  if (!f.sample.empty()) line += "\tFileTxt=" + f.sample;
  if (!f.voiceFile.empty()) line += "\tvFile=" + f.voiceFile;
  return line;
}

TStepRowLook StepRowLook(std::string_view line, int row) {
  TStepRowLook look;
  // Vsplit is looked for in all fields before anything else, since it may stand anywhere in the
  // line and overrides the rest of the look.
  const std::vector<Field> fields = Fields(line);
  for (const Field& f : fields)
    if (EqualsNoCase(f.key, "vsplit")) look.videoSplit = true;
  if (look.videoSplit) return look;
  // The first value is shown whatever its key is, so a line that holds only an arrow shows its
  // target path. A Hint anywhere in the line replaces that text, even with an empty one.
  AnsiString display(fields.front().value);
  for (const Field& f : fields)
    if (EqualsNoCase(f.key, "hint")) display = AnsiString(f.value);
  if (display.empty()) {
    look.blank = true;
    return look;
  }
  look.number = std::to_string(row + 1) + "、"_gbk;
  // Starts at 1 because the first field is already the display text; it gets no marker of its own.
  // The markers follow the order of the fields in the line.
  for (size_t i = 1; i < fields.size(); ++i) {
    const Field& f = fields[i];
    if (EqualsNoCase(f.key, "chain")) {
      display += "[↓]"_gbk;
    } else if (EqualsNoCase(f.key, "arrow")) {
      display += "[↗]"_gbk;
    } else if (EqualsNoCase(f.key, "imgtxt")) {
      display += "[P]";
    } else if (EqualsNoCase(f.key, "hint")) {
      display += "[H]";
    } else if (EqualsNoCase(f.key, "filetxt")) {
      display += "[F]";
    } else if (EqualsNoCase(f.key, "txt")) {
      if (Starts(f.value, "[load_sc")) {
        // Takes the part between '=' and ']': "[load_sc=a.b]" gives the note "a.b". Without '=' it
        // cuts after the 8 characters of "[load_sc", which Starts has just proved to be there;
        // without ']' it takes the rest.
        const std::string_view args = f.value.substr(f.value.find('=') == std::string_view::npos
                                                         ? 8
                                                         : f.value.find('=') + 1);
        look.note = AnsiString(args.substr(0, args.find(']')));
      } else if (f.value == "[canvas_clear]") {
        look.note = "清屏"_gbk;
      } else if (f.value == "[teacher_small]") {
        look.note = "小老师"_gbk;
      } else {
        // Any other text, plain or bracket command, only gets the marker.
        display += "[T]";
      }
    } else if (EqualsNoCase(f.key, "del") && f.value == "1") {
      look.struck = true;
    }
  }
  look.text = display;
  return look;
}

TCapturedTarget CapturedTarget(const TCapturedControl& c) {
  switch (c.kind) {
    case TCapturedControl::kSpeedButton: {
      // Cuts the hint at its first '(', so "画笔(B)" gives "画笔"; a hint without one is used whole.
      const AnsiString name = c.hint.substr(0, c.hint.find('('));
      AnsiString group = "图标-"_gbk;
      // The colour area is tested first, so a button that meets both conditions is named as a
      // colour icon.
      if (c.colourPanel || c.parentName == "Panel6" || c.parentName == "PnC_Top")
        group = "颜色区图标-"_gbk;
      else if (c.grandParentName == "PnHint")
        group = "下部图标-"_gbk;
      return {group + name, name};
    }
    case TCapturedControl::kColourBox:
      return {"颜色区图标-颜色:"_gbk + std::to_string(c.x) + "," + std::to_string(c.y), "选颜色"_gbk};
    case TCapturedControl::kPaper:
      // No sentence here: CaptureTarget then writes a step that has only an arrow field.
      return {"画布-坐标:"_gbk + std::to_string(c.x) + "," + std::to_string(c.y), {}};
    case TCapturedControl::kOther:
      break;
  }
  // The empty target is the sign by which CaptureTarget refuses the control.
  return {};
}

std::vector<TTargetMenuGroup> TargetMenuGroups(const TTargetMenuSource& source) {
  std::vector<TTargetMenuGroup> groups;
  const auto add = [&groups](const AnsiString& title, std::initializer_list<const AnsiString*> items) {
    TTargetMenuGroup g{title, {}};
    for (const AnsiString* item : items) g.items.Add(*item);
    groups.push_back(std::move(g));
  };
  add("常用"_gbk, {&"图标-新建文件"_gbk, &"图标-读取素材"_gbk, &"图标-自动生成动画"_gbk, &"图标-播放"_gbk,
                   &"图标-画笔"_gbk, &"图标-直面"_gbk, &"图标-直线"_gbk, &"图标-点缀"_gbk, &"图标-背景"_gbk,
                   &"图标-合并"_gbk, &"图标-打散"_gbk, &"图标-发布与分享(按右键一键分享)"_gbk,
                   &"直接运行程序"_gbk, &"直接复制程序"_gbk, &"检查程序"_gbk, &"窗口-编程-图标-运行"_gbk,
                   &"窗口-图形编程-图标-运行"_gbk});
  groups.push_back({"图标"_gbk, source.toolHints});
  TTargetMenuGroup menus{"菜单"_gbk, {}};
  for (int i = 0; i < source.menuTitles.Count(); ++i) {
    const AnsiString& title = source.menuTitles[i];
    // The title loses its bracketed part and gains its position from 0: "文件(F)" as the first menu
    // gives "文件_0". The position keeps two menus of the same title apart.
    menus.items.Add(title.substr(0, title.find('(')) + "_" + std::to_string(i));
  }
  groups.push_back(std::move(menus));
  add("画布"_gbk, {&"中心"_gbk, &"左上顶点"_gbk, &"左下顶点"_gbk, &"右上顶点"_gbk, &"右下顶点"_gbk,
                   &"所选素材"_gbk, &"移动:0,0,100,100"_gbk, &"鼠标框选:0,0,100,100"_gbk});
  TTargetMenuGroup colours{"颜色区图标"_gbk, {}};
  colours.items.Add("颜色"_gbk);
  for (const AnsiString& hint : source.colourHints) colours.items.Add(hint);
  groups.push_back(std::move(colours));
  add("页面区"_gbk, {&"上部"_gbk, &"中部"_gbk, &"下部"_gbk, &"底部"_gbk, &"加1页"_gbk, &"加1秒"_gbk,
                     &"生成N秒"_gbk});
  add("图层区"_gbk, {&"上部"_gbk, &"中部"_gbk, &"下部"_gbk, &"底部"_gbk, &"加一层"_gbk, &"减一层"_gbk,
                     &"层命名"_gbk});
  add("下部图标"_gbk, {&"自己输入图标提示"_gbk});
  groups.push_back({"窗口"_gbk, {}});
  return groups;
}

AnsiString TargetMenuItemTarget(std::string_view group, std::string_view item) {
  // The items of this group are complete targets already, such as "图标-播放"; a group title in front
  // would give a different path.
  if (group == "常用"_gbk) return AnsiString(item);
  return AnsiString(group) + "-" + AnsiString(item);
}

AnsiString TargetMenuItemSentence(std::string_view item) {
  if (item == "窗口-编程-图标-运行"_gbk || item == "窗口-图形编程-图标-运行"_gbk) return "点一下运行图标"_gbk;
  return {};
}

AnsiString TextLineTarget(std::string_view arrow, int line) {
  const AnsiString head = "窗口-提示窗-行数"_gbk;
  const AnsiString n = std::to_string(line + 1);
  // A new single-line target is built unless the arrow is the head followed by '-'. The size
  // comparison comes before the index, so the character after the head is read only when it
  // exists.
  if (!Starts(arrow, head) || (arrow.size() > head.size() && arrow[head.size()] != '-') ||
      arrow.size() == head.size())
    return head + "-" + n;
  return AnsiString(arrow.substr(0, arrow.find(','))) + "," + n;
}

namespace {

// Rounds down for negative values too: -0.5 gives "-1", where a plain cast would give "0".
AnsiString Floored(double v) { return std::to_string(static_cast<long long>(std::floor(v))); }

// Reads the low byte as red: 0x336699 gives "153,102,51".
AnsiString Rgb(int colour) {
  return std::to_string(colour & 0xFF) + "," + std::to_string((colour >> 8) & 0xFF) + "," +
         std::to_string((colour >> 16) & 0xFF);
}

}  // namespace

AnsiString MoveToTarget(const TSelectedElement* e) {
  const AnsiString target = "画布-移动到"_gbk;
  if (e == nullptr) return target;
  // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
  // ScaleTarget floors instead, so the two can differ for the same coordinate.
  return target + ":" + std::to_string(static_cast<long long>(std::lround(e->centreX))) + "," +
         std::to_string(static_cast<long long>(std::lround(e->centreY)));
}

AnsiString ScaleTarget(const TSelectedElement* e) {
  const AnsiString target = "画布-素材缩放"_gbk;
  if (e == nullptr) return target;
  return target + ":" + Floored(e->left) + "," + Floored(e->top) + "," + Floored(e->right) + "," +
         Floored(e->bottom);
}

AnsiString PullTarget(const TSelectedElement* e) {
  // The shape kind means something only when hasShape is set, so it is tested before any kind is
  // compared.
  if (e == nullptr || !e->hasShape) return {};
  if (e->shapeKind == 0 || e->shapeKind == 77) return "画布-素材拉面"_gbk;
  if (e->shapeKind == 81) return "画布-素材拉线"_gbk;
  return "画布-素材拉形"_gbk;
}

AnsiString ColourTarget(const TSelectedElement* e, bool choose) {
  AnsiString target = choose ? "画布-选颜色"_gbk : "画布-换颜色"_gbk;
  // The colour is appended only when both flags hold; a brush of 0x0000FF gives "画布-换颜色:255,0,0"
  // when not choosing.
  if (e != nullptr && e->hasShape && e->hasBrush) target += ":" + Rgb(e->brushColour);
  return target;
}

// --- The editor's steps -----------------------------------------------------

TTeachEdit::TTeachEdit(TTutorialPlayerApi& player) : player_(player) {}

void TTeachEdit::SetMarkText(std::string_view text) { markText_ = Trim(text); }

bool TTeachEdit::RowMarked(int row) const {
  // An empty mark would be found in every text, so it is ruled out first. The range check protects
  // the index below.
  if (markText_.empty() || row < 0 || row >= Count()) return false;
  // Searches the text as drawn, not the stored line: markers such as "[T]" can match, the row
  // number and an arrow's path behind a voice field cannot. Blank and video split rows have no
  // text and never match.
  return StepRowLook(steps_[row], row).text.find(markText_) != AnsiString::npos;
}

AnsiString TTeachEdit::LineCountText() const {
  AnsiString text = "行数:"_gbk + std::to_string(Count());
  // Rows count from 0 inside and from 1 on screen: 12 steps with located_ 2 read "行数:12(定位:3)".
  if (located_ >= 0) text += "(定位:"_gbk + std::to_string(located_ + 1) + ")";
  return text;
}

void TTeachEdit::Select(int row) {
  // A row outside the list means no selection, and the player is then set to its first step.
  selected_ = row >= 0 && row < Count() ? row : -1;
  player_.SetTeachStep(selected_ < 0 ? 0 : selected_);
}

void TTeachEdit::SyncStepsToMain() { player_.SetTeachSteps(steps_, selected_ < 0 ? 0 : selected_); }

void TTeachEdit::SetSteps(const TStringList& steps) {
  steps_ = steps;
  // Must come before Changed, which passes the selected row to the player. An empty list gives -1,
  // and no selection stays none.
  selected_ = std::min(selected_, Count() - 1);
  Changed(true, true);
}

// Call it once steps_ and selected_ are final, because the mirror sends both. It can set the
// modified flag but never clears it; a located row past the end of the list is dropped.
void TTeachEdit::Changed(bool modified, bool mirror) {
  if (modified) modified_ = true;
  if (located_ >= Count()) located_ = -1;
  if (mirror) SyncStepsToMain();
}

void TTeachEdit::InsertAtSelection(const AnsiString& line, bool selectNew) {
  if (selected_ >= 0) {
    // The index stays the same and so now names the new line; the line selected before has moved
    // one down.
    steps_.Insert(selected_, line);
  } else {
    steps_.Add(line);
    if (selectNew) selected_ = Count() - 1;
  }
}

void TTeachEdit::DeleteSelected() {
  if (selected_ < 0) return;
  steps_.Delete(selected_);
  // The index otherwise stays and names the following step. After the last row goes, the new last
  // row is selected, or -1 when the list is empty.
  if (selected_ >= Count()) selected_ = Count() - 1;
  Changed(true, true);
}

void TTeachEdit::MoveSelected(int by) {
  const int to = selected_ + by;
  // A move past either end does nothing, so there is no wrap-around.
  if (Count() < 2 || selected_ < 0 || to < 0 || to >= Count()) return;
  std::swap(steps_[selected_], steps_[to]);
  selected_ = to;
  Changed(false, true);
}

void TTeachEdit::DuplicateSelected() {
  if (selected_ < 0) return;
  steps_.Insert(selected_ + 1, steps_[selected_]);
  // The selection goes to the copy, so repeating the command places each further copy below the
  // last.
  ++selected_;
  Changed(false, false);
}

void TTeachEdit::CopySelected() {
  if (selected_ < 0) return;
  // The line break makes the clipboard text one complete line, which Paste splits again. It also
  // keeps the clipboard non-empty when the copied step is an empty line.
  clipboard_ = steps_[selected_] + "\r\n";
}

void TTeachEdit::Paste(std::string_view systemClipboard) {
  if (selected_ < 0) return;
  // The editor's clipboard wins for as long as it holds something; the system text is used only
  // when it is empty.
  const bool own = !clipboard_.empty();
  const TStringList lines(own ? std::string_view(clipboard_) : systemClipboard);
  int at = selected_;
  // Raising the position after each insert keeps the lines in order. With row 2 selected, two
  // lines land in rows 2 and 3, the old row 2 becomes row 4, and the first pasted line is
  // selected.
  for (const AnsiString& line : lines)
    if (!Blank(line)) steps_.Insert(at++, own ? line : "voice=" + line);
  Changed(false, true);
}

void TTeachEdit::DeleteBelow() {
  if (selected_ < 0) return;
  while (Count() > selected_ + 1) steps_.Delete(Count() - 1);
  Changed(false, false);
}

void TTeachEdit::DeleteAbove() {
  if (selected_ < 0) return;
  // Removes row 0 as many times as there are rows above the selected one. With row 3 selected,
  // three deletions bring it to row 0.
  for (int i = 0; i < selected_; ++i) steps_.Delete(0);
  selected_ = 0;
  Changed(false, false);
}

void TTeachEdit::Locate() {
  if (selected_ >= 0) located_ = selected_;
}

bool TTeachEdit::DeleteToLocated() {
  if (located_ < 0) return false;
  // Returns true although nothing is deleted, because false is kept for the case without a located
  // row.
  if (selected_ < 0) return true;
  const int low = std::min(selected_, located_);
  const int high = std::min(std::max(selected_, located_), Count() - 1);
  // Both end rows are deleted too, from the bottom up so that the remaining indexes stay valid. Of
  // 7 rows with 5 selected and 2 located, rows 2 to 5 go, 3 rows remain and row 2 is selected.
  for (int i = high; i >= low; --i) steps_.Delete(i);
  selected_ = Count() == 0 ? -1 : std::min(low, Count() - 1);
  located_ = -1;
  Changed(false, false);
  return true;
}

void TTeachEdit::ToggleDeleted() {
  if (selected_ < 0) return;
  // A reference into the list, so the changes below alter the stored step directly.
  AnsiString& line = steps_[selected_];
  if (TabFieldValue(line, "del") != "1") {
    line += "\tdel=1";
  } else {
    // Rebuilds the line without any del field, with TABs only between the kept parts: voice=A,
    // del=1, Chain=1 becomes voice=A, Chain=1.
    AnsiString kept;
    TStringList parts;
    SplitToList("\t", line, parts);
    for (const AnsiString& part : parts) {
      if (EqualsNoCase(part.substr(0, part.find('=')), "del")) continue;
      kept += (kept.empty() ? "" : "\t") + part;
    }
    line = kept;
  }
  Changed(true, true);
}

void TTeachEdit::InsertVideoSplit() {
  InsertAtSelection("Voice="_gbk + "视频分段"_gbk + "\tVsplit=1", false);
  Changed(false, false);
}

void TTeachEdit::InsertRunSteps() {
  const AnsiString run = "voice=点运行图标，看看效果\tarrow=窗口-图形编程-图标-运行\tChain=1"_gbk;
  const AnsiString start = "voice=[noop]\ttxt=[start_run]";
  if (selected_ >= 0) {
    // Both go in at the same index, so the second insert pushes the first down and the run step
    // ends up in front of the start step.
    steps_.Insert(selected_, start);
    steps_.Insert(selected_, run);
  } else {
    steps_.Add(run);
    steps_.Add(start);
    // Selects the run step, the first of the two, as the insert above does by leaving the index
    // alone.
    selected_ = Count() - 2;
  }
  Changed(false, true);
}

int TTeachEdit::ProgramRowUp() const {
  if (Count() == 0) return -1;
  // Starts at the last row when row 0 or none is selected. The search then goes up to row 0 and
  // does not wrap.
  const int from = selected_ <= 0 ? Count() - 1 : selected_ - 1;
  for (int i = from; i >= 0; --i)
    for (const Field& f : Fields(steps_[i]))
      if (EqualsNoCase(f.key, "txt") && !Starts(f.value, "[")) return i;
  return -1;
}

void TTeachEdit::FindProgramRowUp() {
  // Goes through Select so that the player's next step follows.
  if (const int row = ProgramRowUp(); row >= 0) Select(row);
}

AnsiString TTeachEdit::AllVoiceText() const {
  AnsiString text;
  for (const AnsiString& line : steps_) text += TabFieldValue(line, "voice") + "\r\n";
  return text;
}

bool TTeachEdit::Find(std::string_view text) {
  findText_ = Trim(text);
  return FindNext();
}

// Compares the whole stored line with case respected, so key names and target paths are found as
// well as sentences. It starts at row 0 without a selection and stops at the end without wrapping.
bool TTeachEdit::FindNext() {
  if (findText_.empty()) return false;
  for (int i = selected_ + 1; i < Count(); ++i) {
    if (steps_[i].find(findText_) != AnsiString::npos) {
      Select(i);
      return true;
    }
  }
  return false;
}

bool TTeachEdit::EditStep(TStepFields& fields) {
  if (selected_ < 0) return false;
  fields = ReadStepFields(steps_[selected_]);
  // Sets the mode itself, so the following ConfirmStep replaces this step whatever mode was set
  // before.
  editMode_ = kStepModify;
  return true;
}

bool TTeachEdit::ConfirmStep(const TStepFields& fields) {
  const AnsiString line = StepLine(fields);
  // Appending is the only mode that needs no selected row. The check comes before any change to
  // the list.
  if (editMode_ != kStepAppend && selected_ < 0) return false;
  if (editMode_ == kStepModify) {
    // The line is rebuilt from the fields alone, so keys that ReadStepFields drops do not survive:
    // a step with del=1 loses it here.
    steps_[selected_] = line;
  } else if (editMode_ == kStepInsert) {
    steps_.Insert(selected_, line);
  } else {
    steps_.Add(line);
    selected_ = Count() - 1;
  }
  Changed(true, true);
  return true;
}

bool TTeachEdit::CaptureTarget(const TCapturedControl& control, bool forSelected) {
  const TCapturedTarget captured = CapturedTarget(control);
  if (captured.target.empty()) return false;
  if (forSelected) {
    if (selected_ < 0) return false;
    // Only the arrow field is set; the step keeps its own sentence and the captured one is not
    // used.
    steps_[selected_] = SetTabFieldValue(steps_[selected_], "arrow", captured.target);
  } else {
    AnsiString line = "arrow=" + captured.target;
    // The sentence goes in front so that the row shows it; without one the row shows the target
    // path.
    if (!captured.sentence.empty()) line = "voice=" + captured.sentence + "\t" + line;
    InsertAtSelection(line, false);
  }
  Changed(true, true);
  return true;
}

bool TTeachEdit::InsertColourStep(const TSelectedElement* element) {
  // These are the same conditions under which ColourTarget appends a colour, so the inserted step
  // always carries one.
  if (element == nullptr || !element->hasShape || !element->hasBrush) return false;
  InsertAtSelection("voice="_gbk + "换颜色"_gbk + "\tarrow=" + ColourTarget(element, false), false);
  Changed(true, true);
  return true;
}

// --- Files ------------------------------------------------------------------

void TTeachEdit::AfterRead(const AnsiString& path) {
  // Open and ReadWorkingCopy end here, after they have replaced steps_ and settings_ and chosen
  // selected_, all of which are used below.
  TutorialOpened(settings_.materials, platform::ExtractFileDir(path));
  selected_ = std::min(selected_, Count() - 1);
  // The located row belonged to the list that was just replaced.
  located_ = -1;
  SyncStepsToMain();
}

platform::FileResult TTeachEdit::Open(const AnsiString& path) {
  // The file is read into copies, so a failed read leaves steps, settings, name and selection as
  // they were.
  TStringList steps = steps_;
  TTutorialSettings settings = settings_;
  const platform::FileResult read = ReadTutorialFile(path, steps, settings, false);
  if (!read.ok) return read;
  steps_ = std::move(steps);
  settings_ = std::move(settings);
  file_ = path;
  modified_ = false;
  selected_ = Count() > 0 ? 0 : -1;
  AfterRead(path);
  return read;
}

platform::FileResult TTeachEdit::AddFile(const AnsiString& path) {
  // Reads into an empty list so that only the other file's steps are appended. The selected row
  // and this tutorial's file name stay.
  TStringList steps;
  TTutorialSettings settings = settings_;
  const platform::FileResult read = ReadTutorialFile(path, steps, settings, false);
  if (!read.ok) return read;
  settings_ = std::move(settings);
  for (const AnsiString& line : steps)
    if (!Blank(line)) steps_.Add(line);
  Changed(true, true);
  return read;
}

platform::FileResult TTeachEdit::Save(const AnsiString& path, const TTutorialWriteContext& context) {
  TTutorialSettings settings = settings_;
  // The name is cleared in a copy; of the files written here only the working copy carries one.
  settings.fileName.clear();
  const platform::FileResult written = WriteTutorialFile(steps_, settings, context, path);
  // After a failed write the old name and the modified flag remain, so the tutorial still counts
  // as unsaved.
  if (written.ok) {
    file_ = path;
    modified_ = false;
  }
  return written;
}

void TTeachEdit::New(bool keepSteps) {
  if (!keepSteps) steps_.Clear();
  // Runs after the optional clearing: an empty list gives -1, kept steps keep their selection.
  selected_ = std::min(selected_, Count() - 1);
  located_ = -1;
  file_.clear();
  settings_.Reset();
  modified_ = false;
  SyncStepsToMain();
}

// --- tutorial folder pane
void TTeachEdit::ReplaceSelected(const AnsiString& line) {
  if (selected_ < 0 || selected_ >= Count()) return;
  steps_[selected_] = line;
  Changed(true, true);
}

void TTeachEdit::SetUntitledFile(const AnsiString& path) {
  file_ = path;
  modified_ = false;
}
// --- end of tutorial folder pane

platform::FileResult TTeachEdit::WriteWorkingCopy(const AnsiString& programFolder,
                                                  const TTutorialWriteContext& context) {
  const AnsiString path = platform::JoinPath(programFolder, kTeachEditWorkingCopy);
  if (Count() == 0) {
    // An older working copy has to go, or ReadWorkingCopy would bring back steps that were
    // removed. A file that cannot be deleted is reported as a failed write.
    if (platform::FileExists(path) && !QFile::remove(platform::ModelToQPath(path)))
      return platform::FileResult::Failed(platform::WriteReason(EACCES));
    return platform::FileResult::Ok();
  }
  TTutorialSettings settings = settings_;
  // ReadWorkingCopy takes this name back into file_, which is how an open tutorial keeps its name
  // across a restart.
  settings.fileName = file_;
  return WriteTutorialFile(steps_, settings, context, path);
}

bool TTeachEdit::ReadWorkingCopy(const AnsiString& programFolder, platform::FileResult* result) {
  const AnsiString path = platform::JoinPath(programFolder, kTeachEditWorkingCopy);
  // *result is left untouched here, so a caller that needs to tell a missing file from an
  // unreadable one must set it beforehand.
  if (!platform::FileExists(path)) return false;
  TStringList steps = steps_;
  TTutorialSettings settings = settings_;
  const platform::FileResult read = ReadTutorialFile(path, steps, settings, true);
  if (result != nullptr) *result = read;
  if (!read.ok) return false;
  steps_ = std::move(steps);
  settings_ = std::move(settings);
  file_ = settings_.fileName;
  modified_ = false;
  selected_ = -1;
  // The folder comes from the carried name, not from where the working copy lies; only an untitled
  // tutorial uses the program folder.
  AfterRead(file_.empty() ? path : file_);
  return true;
}

platform::FileResult TTeachEdit::WriteUnsavedCopy(const AnsiString& workFolder,
                                                  const TTutorialWriteContext& context) {
  // A missing work folder counts as success and nothing is written.
  if (!platform::DirectoryExists(workFolder)) return platform::FileResult::Ok();
  TTutorialSettings settings = settings_;
  // Only the settings copy changes; file_ and the modified flag keep their values, unlike after
  // Save.
  settings.fileName.clear();
  return WriteTutorialFile(steps_, settings, context, platform::JoinPath(workFolder, kTeachEditUnsavedCopy));
}

}  // namespace hlxk
