// The block-program editor's model, without a window: the statement
// catalogue and palette lists, the program's statement lines with the
// selection, the operations on statement lines, and the program canvas and
// palette painted into off-screen bitmaps.  The editor window
// (Tdlg_program_graph, blockeditor/ui) owns one, hands it the paper size and
// shows its CanvasBmp; tests drive it headless.
//
// Geometry: program rows are RowStep (40) pixels apart, a block is 92 × 20
// around its column centre and row centre; the palette is the 132-pixel
// strip at the right of the canvas, its rows PaletteStep (34) apart.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "blockeditor/material_name_lists.h"
#include "blockeditor/program_graph_view.h"
#include "blockeditor/statement_catalogue.h"
#include "blockeditor/statement_display_text.h"
#include "blocklang/block_program_file.h"
#include "blocklang/statement_line_text.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

inline constexpr int kRowStep = 40;
inline constexpr int kPaletteStep = 34;
inline constexpr int kPaletteWidth = 132;
inline constexpr int kPaletteIndent = 20;
inline constexpr int kBlockHalfWidth = 46;
inline constexpr int kBlockHalfHeight = 10;
// Column centre of the palette blocks: 20 + (132 - 20 - 12) / 2.
inline constexpr int kPaletteColumn = kPaletteIndent + (kPaletteWidth - kPaletteIndent - 12) / 2;

// The system clipboard as the editing commands see it.  The default reads
// and writes the session clipboard; tests put a stand-in in its place.
class TEditClipboard {
 public:
  virtual ~TEditClipboard() = default;
  virtual AnsiString Text();
  virtual void SetText(std::string_view text);
  virtual bool HasFiles();
  virtual bool HasPicture();
  // The first file of a file list; empty when none.
  virtual AnsiString FirstFile();
  // The picture; false when there is none.
  virtual bool Picture(platform::TBitmap& picture);
};

// What a paste found to do besides inserting the copy buffer: the window
// acts on the picture, the files, or offers the text as speech or subtitle.
enum class TPasteResult { Nothing, Inserted, Picture, Files, TextOffered };

// Arguments of PaintBlock besides the box.
struct TBlockPaint {
  int icon = 0;
  int fullWidth = 0;       // width of a full-width row
  AnsiString text;         // display text: caption "=" parameter text
  platform::TColor colour = 0;
  bool arrow = true;       // program block with the pointed tab; false: palette
  bool fullRow = false;    // drawn as a bar across the whole width
  bool struck = false;     // temporarily deleted
  bool segment = false;
  bool page = false;
  TDisplayStyle style = TDisplayStyle::CaptionOnly;
};

struct PersonColumns;  // the person items of a statement (speaker_commands.cpp)

class TProgramGraphModel {
 public:
  TProgramGraphModel();
  TProgramGraphModel(const TProgramGraphModel&) = delete;
  TProgramGraphModel& operator=(const TProgramGraphModel&) = delete;

  // --- Catalogue and palette lists ---------------------------------------
  TStringList CatalogueLines;  // the 153 rows, never changed
  TStringList PaletteLines;    // what the palette shows (all rows or a search)
  TStringList HelpLines;
  TStringList CategoryNames;
  TStringList MouthShapes;
  // Start rows of the eight categories (the tags of the category menu).
  std::array<int, kCategoryCount> CategoryStarts{};
  // The category menu's own tag: set once the anchors are computed.
  bool CategoryAnchorsComputed = false;
  int PaletteTop = 0;
  int PaletteSel = -1;
  int PaletteHitRow = -1;  // the palette row the last PaletteHitTest found

  // The category menu opens: the anchors are computed the first time.
  void PopupMenu2Popup();
  // Shows category k: a search is dropped (PaletteLines back to the whole
  // catalogue when the counts differ), PaletteTop takes the category's start
  // row, the palette is repainted.  Nothing for k out of range.
  void ScrollPaletteToCategory(int k);
  // The help text of PaletteSel (or its keyword when it has none) becomes
  // the statement panel's caption.
  void ShowPaletteHelp();
  AnsiString PanelCaption;  // what ShowPaletteHelp showed last

  // --- Program lines ----------------------------------------------------
  TStringList ProgramLines;
  TStringList DragLines;
  TStringList HoldLines;
  TStringList TeacherLines;
  int SelStart = -1, SelEnd = -1;
  int TopRow = 0;
  int DropRow = -1;
  int CurrentRow = -1;
  int TeacherSel = -1, TeacherSelEnd = -1;
  int PanelLine = -1;
  int RunningRow = -1;
  bool Modified = false;
  bool TeacherMode = false;

  // Item n of line k of the list replaced, stored, the editor redrawn;
  // nothing when n < 0, k < 0 or k beyond the list.
  void SetLineParamValue(int n, std::string_view value, int k, TStringList& list);
  // Item n of the selected tutorial line, and of the selected program line
  // when it is the same statement (keywords equal, ASCII case ignored).
  void SetTeacherParamValue(int n, std::string_view value);
  int FindBlockEnd(int i) const;
  // Copies the block starting at `from` (extended to `to` when that lies
  // beyond it) into `list`; removed from ProgramLines when `remove` is set.
  // False, and nothing changed, when from or to is outside the program.
  bool CopyRange(TStringList& list, int from, bool remove, int to);
  bool CutRange(int from, int to);
  // DragLines becomes the palette row at `position` (no id) and the closers
  // its block needs.
  void MakeStatementTemplate(int position);
  // First program line whose keyword equals the given one exactly; -1.
  int FindStatementLine(std::string_view keyword) const;

  // --- Editing commands (program_edit_commands.cpp) ---------------------
  // Whole-program snapshots (ProgramLines' text), newest first, at most 30.
  std::vector<AnsiString> UndoSnapshots;
  int UndoIndex = -1;  // the snapshot the next undo restores; -1 none
  // The program as it was when the first undo after a change left it, so
  // that redo can come back all the way.
  AnsiString RedoNewest;
  bool HasRedoNewest = false;
  TStringList CopyBuffer;
  TStringList FoldedLines;  // "<head id>=<hidden line>", in folding order
  TStringList HoldGroups;   // "<first hold row>=<count>"
  AnsiString PendingPasteText;
  TEditClipboard* Clipboard = &DefaultClipboard;

  void PushUndo();
  void ClearUndo();
  void Undo();
  void Redo();
  // Whether Undo and Redo have a program to go back or forward to.
  bool CanUndo() const { return UndoIndex >= 0 && UndoIndex < static_cast<int>(UndoSnapshots.size()); }
  bool CanRedo() const {
    return (UndoIndex == 1 && HasRedoNewest) || (UndoIndex >= 2 && UndoIndex <= static_cast<int>(UndoSnapshots.size()));
  }
  bool HasSelection() const { return SelStart >= 0; }
  // A statement of the program is selected (not a row past its end).
  bool HasSelectedStatement() const { return SelStart >= 0 && SelStart < ProgramLines.Count(); }
  // SelStart … the later of SelEnd and the end of the block SelStart opens
  // into CopyBuffer (emptied first); removed with `remove`.  False, nothing
  // copied, when the selection is outside the program.
  bool CopySelection(bool remove);
  void Cut();
  void Copy();
  TPasteResult Paste();
  // Whether Paste has anything to take: a picture, files or a text on the
  // clipboard, or copied statements.
  bool CanPaste() const;
  void Duplicate();
  // The lines SelStart … SelEnd, the range carried on to the end of every
  // block it opens so that no closer is left behind.
  void DeleteSelection();
  void DeleteSameKind();
  void DeleteAbove();
  void DeleteBelow();
  void DeleteSegment();
  // Copies of the lines, with fresh ids, at index `at` (appended for at < 0).
  void InsertLineCopies(const TStringList& lines, int at);
  TStringList CollectSegment(int head) const;
  void CopySegmentInPlace();
  void CopySegmentToEnd();
  void InsertBreak();
  void InsertSegment();
  // "复制代码(&O)": the program in file form (no header, folded segments
  // written after their heads) onto the clipboard; "复制代码(&C)" of the
  // teacher strip: the tutorial's program, folds as they stand.
  AnsiString ProgramCode(bool teacher) const;
  void CopyCode(bool teacher);
  // "粘贴代码(&S)": the clipboard's program text (or the given text)
  // appended (its header lines set the program's settings); text without
  // any statement comes in as speech, one 说话 a line.  An undo snapshot
  // first; the program is marked modified.  False when there was no text.
  bool PasteCode();
  bool PasteCodeText(std::string_view text);
  // File lines read into editor lines and appended as an edit: an undo
  // snapshot first, the program marked modified.
  void AppendProgramLinesAsEdit(const TStringList& fileLines);
  // Every line a 说话 statement of that text: the first with the
  // recommended voice, the others with the default voice; an empty program
  // gets a 背景 statement first.
  TStringList ScriptToSpeech(const TStringList& lines) const;
  // File lines read into editor lines and appended (with `replace` the
  // program and its folded statements are emptied first); the modified
  // mark and the undo snapshots start afresh, the view goes to the top.
  void AppendProgramText(const TStringList& fileLines, bool replace);
  // A text's lines read as statements and appended behind a first line
  // "分页=" (page) or "分段="; nothing for an empty text.
  void AppendTextAsSection(std::string_view text, bool page);
  // "合并相对移动(&M)": a selected 相对移动 takes in the 相对移动 directly
  // above (the upper one is kept and selected) and then the one directly
  // below, their offsets summed through the panel's write-back.  True when
  // something was merged.
  bool MergeRelativeMoves();
  bool CanMergeRelativeMoves() const;
  // "清空临时挂起(T)": the statements parked at the left edge go.
  void ClearHold();
  // "移动编程区(&M)" of the teacher strip: the program becomes a copy of the
  // tutorial's program (the statements hidden at design time and the folded
  // ones are forgotten).
  void TakeTeacherProgram();
  // The segment button beside the selection: 0 "分段" (no segment head
  // selected), 1 "分段临时删除" (a segment head), 2 "分段恢复" (a
  // temporarily deleted one); `folded` tells that the head is folded.
  int SelectedSegmentKind(bool* folded = nullptr) const;
  // "临时删除" or "恢复临时删除" (any other mode does nothing).
  void TempDeleteOrRestore(std::string_view mode);
  bool HasTempDeletedLine(int first, int last) const;
  int NextSegmentHead(int from) const;
  void FoldSegment(int a, std::string_view id, bool mark);
  int UnfoldSegment(int a);
  void FoldOrUnfoldSelected();
  void ExpandAllFolds();
  void RefoldAll();
  bool HasFoldedHead() const;
  static AnsiString LineId(std::string_view line) { return AnsiString(StatementLineId(line)); }

  // --- Speech and subtitle lines (speech_subtitle_lines.cpp) -------------
  // The lines of a text appended as 说话 (AppendSpeechLines) or 字幕
  // (AppendSubtitleLines) statements, the text quoted and made safe in
  // item 1; an empty line gives a 分段, and a subtitle text always ends
  // with one.  An undo snapshot first.
  void AppendSpeechLines(std::string_view text);
  void AppendSubtitleLines(std::string_view text);
  // A timed text ("<clock> <words>" a line) as 字幕 lines in file form: each
  // line closes the previous words' subtitle with the time up to its own
  // clock (3 seconds when that is not positive), the words of the first
  // line are preceded by a blank subtitle, the last words get 3 seconds.
  void TimedTextToSubtitles(std::string_view text, TStringList& out) const;
  // The 说话/字幕 choice of a pasted text: a text of several lines is
  // appended as statements; a single line goes to the selected statement's
  // text (说话, 运动, 配音, 标签 through their editors; the narration
  // statements' text item directly).  AsProgramCode: nothing is selected,
  // the program-code paste reads the clipboard instead.
  enum class TPasteText { Nothing, Appended, Written, AsProgramCode };
  TPasteText PasteTextAs(std::string_view text, bool subtitles);
  // "编辑说话文字或歌词字幕": the words of every 说话 (its 字幕 item when
  // set, else its words), one a line; with none, those of every 字幕.
  // `subtitles` tells which were collected: the subtitles when the program
  // has no 说话 but some statement.
  AnsiString CollectWords(bool& subtitles) const;
  // The edited words written back.  When they are of the kind collected,
  // each non-empty line rewrites the words of the next statement of that
  // kind in place (order, voices, speakers and actions kept); surplus
  // lines are appended as new statements, surplus statements go.  Words of
  // the other kind replace every statement of that kind at the end.  An
  // undo snapshot first.
  void RewriteWords(std::string_view text, bool subtitles, bool collectedSubtitles);
  // Every 说话 / every 字幕 statement deleted.
  void DeleteAllOfKind(std::string_view keyword);
  // A statement of the keyword with item 1 emptied after the line (appended
  // for -1 or the last line); the new index, -1 without a catalogue row.
  int InsertStatementAfter(std::string_view keyword, int row);

  // --- Statement buttons, inserting and deleting (statement_buttons.cpp) --
  // The catalogue row's line with a fresh id inserted before the selected
  // statement (appended with nothing selected) and selected; the program
  // scrolled to it.  The line's index; -1, and nothing changed, when the
  // keyword has no catalogue row.
  int InsertStatement(std::string_view keyword);
  // The catalogue attributes of a keyword (the row's text after its first
  // TAB, ASCII case ignored); empty when it has no row.
  AnsiString CatalogueAttributes(std::string_view keyword) const;
  // Value of item n of a line's parameter text (before byte 03 and TAB).
  static AnsiString StatementArg(std::string_view line, int n);
  // Whether a paste would insert something: the copy buffer or the
  // clipboard holds lines, text, files or a picture.
  bool CanPaste();
  // Where the floating button panels stand for the selection.
  enum class TSideSlot { None, ShowAtDesign, HideAtDesign, PersonAction };
  struct TStatementButtons {
    bool shown = false;
    int packLeft = 0, packTop = 0, packWidth = 172;
    bool pasteEnabled = false, packEnabled = false;
    TSideSlot slot = TSideSlot::None;
    bool sideWide = false;
    int sideLeft = 0, sideWidth = 33;
  };
  // stripRight: the right edge of the left button strip PNL.
  TStatementButtons StatementButtonsFor(int stripRight);
  // Ids of the statements whose elements are hidden in the design picture.
  TStringList DesignHiddenIds;
  bool TutorialWriting = false;  // the tutorial editor is in use

  // --- Dropped and pasted files (dropped_files.cpp) ---------------------
  // Where a file named in a statement is copied so that the program finds
  // it by its bare name: the program's folder (ProgramWorkFolder).  The
  // name it has there: the path unchanged without a program folder, its
  // file name when it lies there already, else the first free name of
  // <name>.<ext>, <name>_1.<ext> … <name>_1000.<ext>.  Empty, and the user
  // told, when no name is free or the copy failed.
  AnsiString CopyIntoProgramFolder(std::string_view path);
  // As CopyIntoProgramFolder; a file of the temporary material folder is
  // used by its bare name, and a missing source is not copied.
  AnsiString TakeIntoProgramFolder(std::string_view path);
  // The statement a file stands for (material, sound, video, action,
  // expression), appended (at < 0) or inserted at `at` and selected.  A
  // background sound appended gets one 4-second subtitle per started four
  // seconds of the song.  The statement's index; -1 for no statement.
  int InsertStatementForFile(std::string_view path, int at);
  // What a dropped file (a file of the file panel, the first file of a
  // paste) asks of the window: a text offered as speech or subtitles
  // (PendingPasteText holds it), or a panel editor given a value.
  struct TDropResult {
    enum class Kind { Nothing, Changed, TextOffered, Editor } kind = Kind::Nothing;
    AnsiString editor, value;
  };
  TDropResult DropFiles(std::string_view path);
  // The selection brought into the rows the canvas shows.
  void ScrollSelectionIntoView();
  // A pending text that came from a file: a single line with nothing
  // selected is pasted as program code from that text, not the clipboard.
  bool PendingPasteFromFile = false;
  // The clipboard's picture saved as "<n>.png" (the first free n of
  // 1 … 1000) in the folder; its file name, empty when nothing was saved.
  AnsiString SaveClipboardPicture(std::string_view folder);
  // A pasted picture: a new 调出素材 of it with nothing selected (Changed),
  // or the selected 背景 / 调出素材's editor given its name (Editor).
  TDropResult PasteClipboardPicture();
  // "导入剧本文件": the lines of a script as speech, appended as an edit.
  void ImportScript(const TStringList& lines);

  // --- Statement insertions and look-ups (statement_insertions.cpp) ------
  // Item n ← value for a statement made by InsertStatementWith; n < 0
  // skips the pair.
  struct TParamValue {
    int n = -1;
    AnsiString value;
  };
  // The catalogue row of the keyword with a fresh id and the given items,
  // inserted before SelStart (appended with nothing selected) and selected;
  // SelStart keeps its place, so calls in a row put each new statement
  // before the previous one.  The index; -1, nothing changed, without a
  // catalogue row.
  int InsertStatementWith(std::string_view keyword, std::initializer_list<TParamValue> params = {});
  // The first line that is none of the program's setup statements (for
  // settings: 背景, 背景音, 调出素材, 命名素材, 标签, 箭头, 绑定移动, 视频;
  // for a speaker's material: 背景, 背景音, 字幕设置, 封面, 视频, 标签, 箭头);
  // -1 when every line is one or the program is empty.
  int SettingsInsertPoint() const;
  int SpeakerInsertPoint() const;
  // The first statement of the keyword is selected; without one it is
  // inserted at SettingsInsertPoint (with the title in item 1 when given).
  void SelectOrInsertSetting(std::string_view keyword, std::string_view title);
  // The first 调出素材 of that name (ASCII case ignored) is selected; without
  // one it is inserted at SpeakerInsertPoint.
  void SelectOrInsertSpeaker(std::string_view name);
  // Every speech, subtitle, dubbing and person statement of first … last
  // gets the speaker and fresh random end mouths, repeat words and default
  // actions (see the table in the source).  The number of lines changed.
  int SetSpeakerInRange(std::string_view name, int first, int last);
  // A 调出素材 of the file name (".sc" dropped) / a 背景 of it, inserted at
  // the selection as InsertStatementWith does, scrolled to and shown.
  void InsertMaterialStatement(std::string_view fileName);
  void InsertBackgroundStatement(std::string_view fileName);
  // A new cartoon figure's statements, each put before the one inserted
  // just before it: the program ends with 说话 ("你好，我是<name>"),
  // 动作表情 (摇摆1, 说话1) and 调出素材 (its size the larger of half the
  // paper's height and 50), the 说话 selected and scrolled to.
  void InsertCartoonFigureStatements(std::string_view name, int paperHeight);
  // The first 背景音 takes the sound's file name and is selected; without
  // one a 背景音 of it goes to the top of the program.
  void SetBackgroundSound(std::string_view path);
  // A typed text for the selected statement: the words of a 字幕, 说话 or
  // 封面, the name of a 标签; "放大" / "缩小" (by initials) enlarge or shrink
  // a 调出素材.
  void ApplyTextToStatement(std::string_view text);
  // Item n of the selected statement a size step up or down (the quick
  // panels' StepSize), stored and redrawn.
  void StepSize(int n, bool up);

  // --- Speakers, voices and roles (speaker_commands.cpp) -----------------
  // Draws of the random end mouths, repeat words and (through the view)
  // default actions; seeded once when the model is made.
  platform::RandomSource* Random = &OwnRandom;
  // An entry of MouthShapes, each equally likely (the first is empty).
  AnsiString RandomEndMouth();
  // "用所选素材设置或替换说话人": the selected 调出素材 becomes the speaker of
  // the range after "替换吗?"; false when refused or not confirmed.
  bool SetSpeakerFromSelected(int from, int to);
  // Random actions of the range: mode 0 all, 1 empty ones only, 2 those of
  // the selected material, 3 clears the speakers.
  void SetSpeakerActions(int mode, int from, bool ask, int to);
  // "随机设置说话人结束嘴型".
  void RandomEndMouths();
  // The voice (item 0) or speed (item 2) of every 说话 of the selection,
  // of the whole program with nothing selected.  Lines changed.
  int SetSpeechItem(int item, std::string_view value);
  // Every statement naming the role `from` (ASCII case ignored) names
  // `to`.  The number of statements changed.
  int ReplaceRole(std::string_view from, std::string_view to);
  // The "作为主角" roles as "role=MATERIAL" sorted, each once, and the
  // first 调出素材 or 视频 line (-1 when none).
  TStringList CollectLeadActors();
  int FirstMaterialLine = -1;
  // The pictures or videos a role marks take the file (shortened when in
  // the user's folders), quoted.  The number changed.
  int ApplyLeadActorFile(std::string_view role, std::string_view keyword, std::string_view file);

  // --- Statement panel edits (statement_panel_edits.cpp) ----------------
  // The write-back of every panel editor: item `index` of the selected
  // program line (the selected tutorial line in teacher mode) takes the
  // value, the program is marked modified and redrawn.  False when there is
  // no such line (PanelLine then becomes -1).
  bool ApplyParamEdit(int index, std::string_view value);
  // A list box changed.  For a 说话 whose speaker (item 5) spoke with
  // another voice above, item 0 takes that voice too; a binding's target or
  // place (the hints 绑定到素材 and 部位) sets the offset items 3 and 4 from
  // the run's page.  True when a value other than the edited one changed
  // (the panel shows the values again).  The repeat lists of expressions
  // and actions (hints 表情次数, 动作次数) show how long the repeats last.
  bool ListEditorChange(int index, std::string_view text);
  // The hint of a repeat list: "<name>,<manner>,<speed>:<seconds>秒" for
  // `frames` frames of a tenth of a second played by the manner's count
  // and slowed by the speed word; empty when that comes to no time.
  static AnsiString RepeatTimeHint(int frames, const AnsiString& name, const AnsiString& manner,
                                   const AnsiString& speed);
  // A text or file edit changed: the trimmed text, made safe, in quotes.
  void TextEditChange(int index, std::string_view text);
  // A numeric edit changed: the text made safe; "ed_wh" keeps the
  // proportion of a width-height value (nothing written unless both the
  // width and the new value are above 0).
  void NumberEditChange(int index, std::string_view editor, std::string_view text);

  // --- Pack modules (pack_modules.cpp) ----------------------------------
  // "打包(&Q)": the selected range (two lines at least) becomes one pack
  // line; an undo snapshot first, the program marked modified.
  void PackStatements();
  // "解包(&Q)": the selected pack becomes its statements again, with fresh
  // ids and their catalogue rows' attributes; its offset part is dropped.
  void UnpackStatements();
  // The selected pack's statements, one per line (the file "保存打包模块"
  // writes); empty when no pack is selected.
  TStringList PackFileLines() const;
  // "插入打包模块": a program file's lines (without its 页面, 绘画笔 and
  // 绘画线 lines) as one pack named after the file, before the selected
  // line or at the end.
  void InsertPackFromLines(const TStringList& fileLines, std::string_view packName);
  // A program text as a pack module of that name (PackModuleFromText), as
  // the new-program wizard adds its animations, with a fresh id (and the
  // catalogue row's attributes when the catalogue has a row for packs);
  // before the selected line or at the end.
  void AddPackModuleFromText(std::string_view name, std::string_view text);
  // Debugging one pack alone: the program is put aside and the pack's
  // statements are the program; leaving builds the pack from them again.
  bool PackDebugging() const { return PackDebugActive; }
  void EnterPackDebug();
  void LeavePackDebug();
  // The program the file commands act on: while a pack is debugged, the
  // real program with the pack as it is now, under its own file name.
  TBlockProgram ProgramForFiles() const;
  // New and Open act on the real program: a pack debugged meanwhile is
  // left first (its changes kept in its pack line).
  void NewProgram();
  TProgramFileRead OpenProgram(std::string_view modelPath);
  platform::FileResult WriteAutosave();
  // --- Program files (program_files.cpp) ---------------------------------
  // A built-in demonstration program is shown: nothing is asked, saved or
  // autosaved.
  bool DemoMode = false;
  // The close writes no autosave (a help program was shown).
  bool NoAutosave = false;
  // The close's autosave ran since the window was last shown.
  bool AutosaveDone = false;
  // Whether closing or replacing the program would lose work: when so,
  // "<file> 内容有修改，保存吗?" (caption 提示, 是/否/取消); 是 saves as Save
  // does.  1 when nothing had to be asked, else the answer (6, 7, 2); a
  // save that did not happen answers 2, so the caller gives up.
  int AskSaveProgram();
  // "保存文件": into ProgramFileName; an untitled program goes to Save As.
  // True when written; a failed write is reported and nothing changes.
  bool SaveProgram();
  // "另存为": the save dialog proposes the program's file (or
  // "<folder>\<folder name>.g" in the work folder); a ".g" file chosen
  // becomes the program's file, its folder the work folder, and is noted
  // among the recent programs.  A ".gsc" file is not written as text: the
  // program is recorded into that frame sequence, and the program, not
  // saved by that, keeps its own file (false).
  bool SaveProgramAs();
  // "新建": unless the save question is cancelled the program starts
  // empty and untitled.  True when it did.
  bool NewProgramCommand();
  // "打开文件": unless the save question is cancelled, the open dialog in
  // the program's folder; the chosen file is opened (its folded segments
  // folded again), its folder becomes the work folder and it is noted as a
  // recent program.  A file that cannot be read is reported and the
  // program stays.  True when a file was opened.
  bool OpenProgramCommand();
  // The file opened as "打开文件" opens the chosen one (no question asked).
  // With keepDemoMode a demonstration being watched stays one (read-only,
  // and not noted as a recent program); otherwise demo mode ends.
  bool OpenProgramFile(std::string_view path, bool keepDemoMode = false);
  // The window closes (or is destroyed): once per showing, unless demo
  // mode or NoAutosave, the program goes to the autosave file of the mode
  // (and the work folder to "_work_path.ini"); a failed write is reported.
  void AutosaveOnClose();
  // The window opens for the first time: the autosave of the mode becomes
  // the program (its remembered file, when still there, the program's file
  // and its folder the work folder; folded segments folded again).  What
  // was off is reported.  True when an autosave was taken.
  bool RestoreAutosave();

  // --- Demos, folder packages and help programs (program_demos.cpp) -----
  // The main window's temporary folder; empty: <program folder>\temp.
  AnsiString TempDir;
  AnsiString TempFolder() const;
  // T = <folder>\<package's name without extension>: unpacked when T is
  // missing; when it exists, with askOverwrite "文件夹(T)已经存在，覆盖吗?"
  // unpacks on 是 only, without it T stays.  T's first .g file is opened
  // (noted as a recent program unless a demonstration is being watched,
  // which DemoMode set beforehand keeps); with play the run starts after it
  // (PlayAfterOpen).  1.
  int OpenFolderPackage(const AnsiString& folder, const AnsiString& package, bool askOverwrite,
                        bool play);
  // <TempDir>\g_demo\<packageName>, fetched from the web service's demo
  // folder when missing (it must match its configured digest, and the user
  // is asked before a freshly fetched demo opens), then opened from
  // `folder` without asking.  1; 0 after "<name>下载不成功。" when it is not
  // there, or when the user declined it.  A name that is not a plain file
  // name is refused.
  int DownloadDemo(const AnsiString& folder, const AnsiString& packageName, bool play);
  // "文件夹压缩打包": the folder packed into <folder>.gpk beside it (an
  // existing one replaced after a question); on success the file panel may
  // show it.  True when packed.
  bool PackFolderPackage(const AnsiString& folder);
  // The help show: the run list's names (filled once), the indices not
  // shown yet in this cycle.
  TStringList HelpShowNames;
  TStringList HelpNotShown;
  // Fills the names from the help text when empty; true when it filled them.
  bool LoadHelpShowNames(std::string_view helpText);
  // One help program's name: an index taken at random from the not-shown
  // list (refilled with all of them when empty), so every program is shown
  // once before any repeats; empty when there is none.
  AnsiString NextHelpProgramName();

  // The three fields "偏移X", "偏移Y", "比例" of the selected pack.
  struct TPackFields {
    AnsiString dx, dy, scale;
  };
  TPackFields PackFields() const;
  // A field changed (0 dx, 1 dy, 2 scale): the selected pack line's offset
  // part takes the trimmed text.
  void SetPackField(int field, std::string_view text);
  bool HasPackModule() const;
  AnsiString ProgramFileName;
  TBlockProgramHeader ProgramHeader;
  bool PackDebugActive = false;
  TStringList PackDebugSavedLines, PackDebugSavedFolded;
  TBlockProgramHeader PackDebugSavedHeader;
  int PackDebugLine = -1;
  AnsiString PackDebugFileName;

  // --- In-place statement editor (in_place_editor.cpp) ------------------
  // The row of a speech, subtitle, dubbing or label statement whose text
  // area (right of the block, half the room to the right edge, within 8
  // of the row centre) is under the point; -1.
  int EditableTextRowAt(int x, int y) const;
  // Where the edit box lies over a row, in the central panel's
  // coordinates (the left strip's and the toolbar's sizes given).
  struct TInPlaceBounds {
    int left = 0, top = 0, width = 20, bottom = 16;
  };
  TInPlaceBounds InPlaceEditorBounds(int row, int stripWidth, int toolbarHeight) const;
  // The text the box edits: the speech or subtitle without quotes, the
  // label's name as it stands; empty for other rows.
  AnsiString InPlaceText(int row) const;
  // Stores the text; true when the statement changed.
  bool StoreInPlaceText(int row, std::string_view text);
  int NextRowOfKind(int row) const;
  int PrevRowOfKind(int row) const;
  // The box: the row it edits (-1 closed) and its text.
  int InPlaceRow = -1;
  AnsiString InPlaceEditText;
  void OpenInPlaceEditor(int row);
  // Stores the box's text made safe and closes it; true when changed.
  bool CommitInPlaceEdit();
  // A click on the canvas with nothing selected: commit, then open the box
  // on the editable row under the point (or close it).
  void InPlaceEditAt(int x, int y);
  // Keys in the box; true when the key was taken.
  enum class TInPlaceKey { Enter, Up, Down, DeleteToPrevious, DeleteToNext };
  bool InPlaceKey(TInPlaceKey key);

  // --- Canvas mouse interaction (canvas_mouse.cpp) ----------------------
  // Gesture state of the canvas: a press, what it hit, scrolling, dragging
  // and box selection (Paper coordinates).
  struct TGesture {
    bool pressed = false;
    int pressX = 0, pressY = 0;
    int hitIndex = -1, hitArea = -1;  // area 0 program, 1 palette, -1 nothing
    int holdHit = -1;
    bool programScrollArmed = false, programScrollActive = false;
    bool paletteScrollArmed = false, paletteScrollActive = false;
    int scrollStartRow = 0;
    bool dragging = false;
    bool paletteDrag = false;   // the drag started on a palette row
    bool fromProgram = false;   // the dragged lines were cut from the program
    bool palettePress = false;  // the press hit a palette row
    bool doubleClickSeen = false;
    int lastDragX = 0, lastDragY = 0;
    int edgeScroll = 0;  // -1 up, 1 down, 0 still (the scroll timer)
  } Gesture;
  // What a release or press asks of the window besides repainting
  // (Reselected: the selected row was clicked again).
  enum class TCanvasAction { None, EditMenu, Dropped, Parked, FellAway, Selected, Reselected, ClickedEmpty };
  bool PositionsChanged = false;
  int PaperHeight() const { return CanvasBmp.Height(); }
  int ProgramWidth() const { return ProgramBmp.Width(); }
  // The program row whose centre is within 15 of y and whose block is under
  // x (segment, break and page rows across the whole width); with
  // `structures` a structure's bracket counts for its opener first.
  int RowAtInList(const TStringList& lines, int x, int y, int width, bool useCentre,
                  bool structures) const;
  int RowAt(int x, int y) const;
  int StructureAt(const TStringList& lines, int x, int y) const;
  struct THit {
    int index = -1, area = -1;
  };
  THit CanvasHitTest(int x, int y);
  int HoldRowAt(int x, int y) const;
  int TakeHeldGroup(int row);
  void SelectRowsInBox();
  void DragOver(int x, int y);
  // One tick of the edge scroll while a drag rests near the top or bottom.
  void EdgeScrollTick();
  void CompleteDroppedStatement(int row);
  int ScrollLimit() const;
  TCanvasAction MouseDown(bool right, int x, int y);
  void MouseMove(int x, int y, bool leftHeld, bool ctrl);
  TCanvasAction MouseUp(int x, int y, bool ctrlOrShift);
  void DoubleClickPalette();
  // Page Up, Page Down, Home, End, Up, Down as the canvas keys move TopRow.
  enum class TCanvasKey { PageUp, PageDown, Home, End, Up, Down };
  void CanvasKey(TCanvasKey key);
  // A wheel step; `overPalette` when the pointer is right of the program.
  void Wheel(bool down, bool overPalette);

  // The pickers' material, action, expression and background lists, kept
  // until "刷新(&R)" forgets them.
  TMaterialNameLists MaterialLists;

  // --- Canvas ---------------------------------------------------------------
  TBitmap CanvasBmp, ProgramBmp, PaletteBmp, TeacherBmp, IconBmp;
  // The window that shows the model (blockeditor/program_graph_view.h);
  // without one the headless view.
  TProgramGraphView& View() const { return view_ != nullptr ? *view_ : headlessView_; }
  void SetView(TProgramGraphView* view) { view_ = view; }
  TDisplayTextSources DefaultSources;
  TDisplayTextSources* Sources = &DefaultSources;
  platform::TColor UiColour = platform::RGB(240, 240, 240);
  bool BlockColumnLeft = true;  // the SB_Block_Show tag (pro_block_show)
  bool VideoCreation = false;   // the editors work in video-creation mode
  bool Running = false;         // a run is in progress
  bool ProgramHidden = false;
  bool ShowGuides = true;
  bool TeacherStripVisible = false;
  AnsiString CurrentVoice;      // the interpreter's current voice id
  // Box selection being drawn on the canvas (Paper coordinates).
  bool BoxSelecting = false;
  TRect BoxSelection{};
  // Rows of the last PaintProgram: the first it painted, the last it reached.
  int FirstPaintedRow = 0, LastPaintedRow = -1;

  // Sizes the pictures for a paper of w × h and a teacher strip of tw × th.
  void LayoutCanvas(int w, int h, int tw = 0, int th = 0);
  void Refresh();
  void PaintProgramArea();
  void PaintProgram(TBitmap& target, const TStringList& lines, bool noBars, bool skipBlanks,
                    int width, int firstY, int columnX, int selEnd, int dropRow, int selStart,
                    int firstRow);
  void PaintBlock(TCanvas& canvas, int left, int top, int right, int bottom, const TBlockPaint& b);
  void PaintNote(TCanvas& canvas, int x, int y, const AnsiString& text, bool arrow, bool boxed);
  void PaintStructure(TBitmap& target, int columnX, int y0, const TStringList& lines);
  // DragLines over the composed picture, column centre at x, first row at y.
  void PaintDragged(int x, int y);
  int ColumnCentre(int width) const;
  // The column switch: the block column moves between the left and the
  // centre, the main window is told, the canvas repainted.
  void SB_Block_ShowClick();
  void ScrollToRow(int row);
  void ScrollToSelection() { ScrollToRow(SelStart); }
  // The voice in force before row `row` of the lines.
  AnsiString VoiceBeforeRow(const TStringList& lines, int row);

  // Red markers on the main paper picture for a position or size statement.
  void MarkPointOnPaper(TBitmap& paper, std::string_view line, std::string_view sizeLine) const;
  void MarkSizeOnPaper(TBitmap& paper, std::string_view sizeLine, std::string_view pointLine) const;
  // The line above SelStart when its keyword matches, else the one below
  // when it matches, else empty.
  AnsiString AdjacentLineOfKind(std::string_view keyword) const;

  // --- Palette ----------------------------------------------------------------
  void PaintPalette();
  // Paper coordinates; on a hit PaletteHitRow is the row's index.
  bool PaletteHitTest(int x, int y);
  int CategoryTabAt(int x, int y) const;
  AnsiString LetterAt(int x, int y) const;  // "A" … "Z" or empty
  // Height of one category tab for the palette's height.
  int CategoryTabHeight() const;

  // A press on the palette (Paper coordinates).  A left press on a letter
  // appends it to the search text and clears PaletteSel (no repaint), a
  // right press on a letter empties the search; a press on a tab chooses
  // its category (anchors computed first); a press on a block selects it,
  // repaints and shows its help unless it was selected already.  Anything
  // else is a press on empty palette space.
  enum class TPalettePress { Letter, ClearSearch, Tab, Block, Empty };
  TPalettePress PalettePress(int x, int y, bool rightButton);
  AnsiString SearchText;  // the hidden search edit's text

 private:
  // The program the editor holds from now on: selection, view, undo and
  // the modified mark start afresh.
  void TakeProgram(const TBlockProgram& program);
  void PaintCategoryTabs(TCanvas& canvas);
  void PaintLetterStrip(TCanvas& canvas);
  void ShowCanvas();
  void DeleteLines(int from, int last);
  void AppendTextLines(std::string_view text, std::string_view keyword, bool undo = true);
  static bool StatementArgSpanMissing(std::string_view line, int n);
  TEditClipboard DefaultClipboard;
  platform::LcgRandom OwnRandom;
  // The line with the drawn default action in the person columns.
  AnsiString WithRandomAction(std::string_view line, const PersonColumns& c, bool slow, const AnsiString& drawn);
  void DropDragged(int x, int y);
  TProgramGraphView* view_ = nullptr;
  mutable THeadlessProgramGraphView headlessView_;
};

// Rows whose keyword draws no block: their brackets show them ("条件",
// "否则", "endif", "循环", "endloop", "分支", "endcase", "模块", "endblock",
// "定时器", "自定义模块", "按钮", the mouse events and "按键"; ASCII case
// ignored).
bool IsBracketRow(std::string_view keyword);

// Openers of blocks drawn with a left bracket ("自定义模块", "按钮" and the
// event blocks; exact comparison).
bool IsBlockOpener(std::string_view keyword);

struct TStructureEnd {
  int end = 0;
  int depth = 0;
};
// End row and deepest nesting of a "条件", "循环" or "分支" starting at row
// `from` (closer "endif", "endloop" or "endcase").
TStructureEnd FindStructureEnd(const TStringList& lines, int from, std::string_view closer,
                               std::string_view opener);
// The same for the "endblock" of a module, button or event block.
TStructureEnd FindBlockStructureEnd(const TStringList& lines, int from, std::string_view opener);
// Row of the "否则" of the "条件" at `from`; -1 when it has none.
int FindElseRow(const TStringList& lines, int from);

}  // namespace hlxk
