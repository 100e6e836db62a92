// The block editor window's ready-made statements and whole-program
// person commands: the subtitle and cover menu, the pause, arrow and
// material buttons, the speaker menu (speakers, random actions and end
// mouths, voices and speeds), the role menu (role replacement, common
// roles, outside materials, the lead actor), the drawing person, and the
// command box's button and panel.
#include <QAction>
#include <QBoxLayout>
#include <QCursor>
#include <QDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/file_panel_model.h"
#include "blockeditor/program_lookups.h"
#include "blockeditor/ui/chat_box.h"
#include "blockeditor/ui/program_graph_window.h"
#include "platform/ui/flow_layout.h"
#include "blockeditor/ui/statement_panel_view.h"
#include "blockeditor/ui/window_command_builders.h"
#include "blocklang/statement_line_text.h"
#include "editor/ui/small_dialogs.h"
#include "foundation/file_helpers.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/material_lookup.h"
#include "foundation/work_files.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "media/ui/speaker_chooser.h"
#include "pages/ui/replacement_pickers_dialog.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/flat_button.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Builds the statement, speaker and role menus and turns their choices into changes of Model's
// program lines, mostly followed by a panel refresh. Choices of speakers, roles and words go to
// Questions when it is set and to dialogs otherwise, and an empty answer ends the command. The
// role commands push an undo step after their last question and before the edit, so a cancelled
// choice leaves none behind. Commands that change how frames look also clear the runtime's frame
// cache index. Menus with changing content are filled just before they pop up.
void Tell(const AnsiString& text) { platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk); }

AnsiString LastFolderName(const AnsiString& folder) {
  // The trailing backslash goes first, since the file name part of a path ending in one is empty:
  // "D:\show\ep1\" gives "ep1".
  return platform::ExtractFileName(StripTrailingBackslash(folder));
}

// A run-time menu item's caption: the name as it is.
QString ItemCaption(const AnsiString& name) { return MenuItemText(name); }
// The name an item stands for: its caption up to its last "&".
AnsiString ItemName(const QAction* a) {
  const AnsiString caption = platform::QStringToGbk(a->text());
  // A caption without "&" comes back whole, because rfind then returns npos and substr takes
  // everything.
  return caption.substr(0, caption.rfind('&'));
}

}  // namespace

// The object names given here matter beyond this method: ChooseRoleAndMaterial, for one, finds the
// button SB_Cgh_SC by its name. popupMenu1_ must already exist, as an entry is added to it.
void Tdlg_program_graph::BuildStatementTools(QWidget* top, TFlowLayout* topRow, QBoxLayout* outer) {
  const auto add = [this](QMenu* menu, const char* name, const AnsiString& caption, auto&& slot) {
    return AddNamedItem(this, menu, name, caption, slot);
  };
  const auto popupAtCursor = [](QMenu* menu) { menu->popup(QCursor::pos() + QPoint(2, 2)); };
  TToolRowInserter button(this, top, topRow, 5);  // before the stretch and the window buttons

  // Subtitles, commentary, notes and the two settings.
  wordMenu_ = new QMenu(this);
  wordMenu_->setObjectName("Word_Menu");
  add(wordMenu_, "W5", "插入字幕(&W)"_gbk, [this] { InsertStatementButton("字幕"_gbk); });
  add(wordMenu_, "M5", "插入文字解说(&M)"_gbk, [this] { InsertStatementButton("文字解说"_gbk); });
  add(wordMenu_, "O3", "插入备注(&O)"_gbk, [this] { InsertStatementButton("备注"_gbk); });
  add(wordMenu_, "S7", "字幕设置(&S)"_gbk, [this] { S7Click(); });
  add(wordMenu_, "F2", "封面设置(&F)"_gbk, [this] { F2Click(); });
  button("SpeedButton31", "插入字幕与封面"_gbk, "+W", [this, popupAtCursor] { popupAtCursor(wordMenu_); });
  button("SpeedButton45", "插入停顿"_gbk, "+P", [this] { InsertStatementButton("停顿"_gbk); });
  button("SpeedButton22", "插入箭头"_gbk, "+A", [this] { InsertStatementButton("箭头"_gbk); });

  // Materials: a person, or one of the material browser.
  scMenu_ = new QMenu(this);
  scMenu_->setObjectName("SC_Menu");
  add(scMenu_, "P4", "人物(&P)"_gbk, [this] {
    const AnsiString name = ChosenSpeaker();
    if (name.empty()) return;
    Model.InsertMaterialStatement(name);
    panelView_->Refresh();
  });
  add(scMenu_, "N32", "其他(&O)"_gbk, [this] {
    // A material or background statement selected takes the name in its
    // editor; otherwise a new 调出素材 is inserted.
    const AnsiString keyword = Model.HasSelection() && Model.SelStart < Model.ProgramLines.Count()
                                   ? AnsiString(StatementKeyword(Model.ProgramLines[Model.SelStart]))
                                   : AnsiString();
    // The flag decides two things: which list the chooser offers, 2 instead of 1, and which editor
    // takes the name, "bk" instead of "sc".
    const bool background = keyword == "背景"_gbk;
    const auto name = BlockEditorDialogs().ChooseSystemMaterial(background ? 2 : 1);
    // No value and an empty name both count as a cancelled choice.
    if (!name || name->empty()) return;
    if (keyword == "调出素材"_gbk || background) {
      panelView_->SetEditorText(background ? "bk" : "sc", *name);
    } else {
      Model.InsertMaterialStatement(*name);
      panelView_->Refresh();
    }
  });
  button("SpeedButton27", "插入素材"_gbk, "+M", [this, popupAtCursor] { popupAtCursor(scMenu_); });

  // The speaker menu.
  const auto last = [this] { return Model.ProgramLines.Count() - 1; };
  sayMenu_ = new QMenu(this);
  sayMenu_->setObjectName("say_Menu");
  add(sayMenu_, "N24", "设置说话人"_gbk, [this] { N24Click(); });
  add(sayMenu_, "R1", "用所选素材设置或替换说话人(&R)"_gbk, [this, last] {
    if (Model.SetSpeakerFromSelected(0, last())) Model.SetSpeakerActions(0, 0, false, last());
  });
  // The first argument picks the mode, as the captions here show: 3 clears the speakers, 0 covers
  // all actions, 1 the empty ones and 2 the materials of the same name. last() is evaluated at the
  // click, so the range ends at the line that is last then; an empty program gives -1.
  add(sayMenu_, "L3", "清空所有说话人(&L)"_gbk, [this, last] { Model.SetSpeakerActions(3, 0, true, last()); });
  add(sayMenu_, "R6", "随机设置说话人动作-全部(&B)"_gbk, [this, last] { Model.SetSpeakerActions(0, 0, true, last()); });
  add(sayMenu_, "C8", "随机设置说话人动作-空的(&C)"_gbk, [this, last] { Model.SetSpeakerActions(1, 0, true, last()); });
  add(sayMenu_, "D5", "随机设置说话人动作-同名素材(&D)"_gbk,
      [this, last] { Model.SetSpeakerActions(2, 0, true, last()); });
  add(sayMenu_, "E4", "随机设置说话人结束嘴型(&E)"_gbk, [this] { Model.RandomEndMouths(); });
  sayMenu_->addSeparator();
  // The slot takes the new check state, which is why both entries are made checkable below. The
  // setting lives in the program's header, so changing it marks the program modified.
  QAction* autoSpeaker = add(sayMenu_, "N_Auto_say_man", "是否自动匹配说话人(&S)"_gbk, [this](bool on) {
    Model.ProgramHeader.autoSpeaker = on;
    Model.Modified = true;
  });
  QAction* autoIdle = add(sayMenu_, "N_Auto_null_act", "是否自动匹配说话人空动作(&T)"_gbk, [this](bool on) {
    Model.ProgramHeader.autoSpeakerAction = on;
    Model.Modified = true;
  });
  autoSpeaker->setCheckable(true);
  autoIdle->setCheckable(true);
  sayMenu_->addSeparator();
  // Both voice menus start empty; their builders fill them right before the popup.
  voiceNameMenu_ = new QMenu(this);
  voiceNameMenu_->setObjectName("VoiceNameMenu");
  voiceSpeedMenu_ = new QMenu(this);
  voiceSpeedMenu_->setObjectName("VoiceSpeedMenu");
  add(sayMenu_, "A10", "更改发音人(&A)"_gbk, [this, popupAtCursor] {
    BuildVoiceNameMenu();
    popupAtCursor(voiceNameMenu_);
  });
  add(sayMenu_, "V3", "更改发音语速(&V)"_gbk, [this, popupAtCursor] {
    BuildVoiceSpeedMenu();
    popupAtCursor(voiceSpeedMenu_);
  });
  // The check marks follow the program's settings.
  connect(sayMenu_, &QMenu::aboutToShow, this, [this, autoSpeaker, autoIdle] {
    // Read at each opening, so a program loaded since then shows its own settings and not the
    // marks last clicked.
    autoSpeaker->setChecked(Model.ProgramHeader.autoSpeaker);
    autoIdle->setChecked(Model.ProgramHeader.autoSpeakerAction);
  });
  button("SpeedButton20", "说话人与发音人"_gbk, "SP", [this, popupAtCursor] { popupAtCursor(sayMenu_); });

  // The role menu.
  chgScMenu_ = new QMenu(this);
  chgScMenu_->setObjectName("Chg_SC_Menu");
  add(chgScMenu_, "A5", "角色替换(&A)"_gbk, [this] { A5Click(); });
  commonRoleMenu_ = chgScMenu_->addMenu(Q("插入常用角色(&O)"_gbk));
  commonRoleMenu_->setObjectName("N_Actor");
  add(chgScMenu_, "A7", "外部素材替换(&B)"_gbk, [this] { ReplaceRoleFromFile(); });
  add(chgScMenu_, "B4", "主角替换(&C)"_gbk, [this] { ReplaceLeadActor(true); });
  button("SB_Cgh_SC", "角色与替换"_gbk, "R", [this, popupAtCursor] {
    if (Model.DemoMode) return;
    BuildCommonRoleMenu();
    popupAtCursor(chgScMenu_);
  });

  // The program's words, in the edit menu (the drawing person is in the
  // drawing-hand menu).
  add(popupMenu1_, "N15", "编辑说话文字或歌词字幕"_gbk, [this] { N15Click(); });

  button("SB_In", "导入剧本文件"_gbk, "In", [this] { SB_InClick(); });

  // The command box.
  chatBox_ = new TChatBox(*this, this);
  // Index 2 puts the box after the first two items already in the outer layout, so changing what
  // is added before this call moves it.
  outer->insertWidget(2, chatBox_);
  sbChat_ = button("SB_Chat", "智能对话"_gbk, "AI", [this] { chatBox_->SB_ChatClick(); });
}

namespace {

// The materials a role may become: the common library's, then the material,
// document and frame-sequence files of the user's resources and of the
// project folder.
TStringList ReplacementMaterials(const TProgramGraphModel& model) {
  // The lists are gathered in a local object, so the names found in the folders are not added to
  // the model's built-in lists.
  TMaterialNameLists lists = model.MaterialLists.BuiltInLists();
  lists.CollectFolderMaterials(UserResourceFolder, true);
  lists.CollectFolderMaterials(ProgramWorkFolder, true);
  return lists.FilteredMaterialNames;
}

}  // namespace

// Returns true when both names are chosen. On false the out parameters may be half filled, for
// example a role without a material, so callers must not use them. With Questions set, an empty
// role skips the second question and the folder scan behind it.
bool Tdlg_program_graph::ChooseRoleAndMaterial(const TStringList& roles, AnsiString& role, AnsiString& material) {
  if (Questions) {
    role = Questions->ChooseName(roles);
    if (role.empty()) return false;
    material = Questions->ChooseName(ReplacementMaterials(Model));
    return !material.empty();
  }
  Tdlg_Chg_SC& picker = ChangeMaterialPicker();
  // Without a current folder the program's own folder serves: "D:\film\a.g" gives "D:\film\".
  const AnsiString folder = CurrentFolder().empty() ? platform::ExtractFilePath(Model.ProgramFileName) : CurrentFolder();
  // Listing the materials goes through two folders, so it is done when the picker has no
  // candidates for this folder yet, not at each opening.
  if (picker.NeedsCandidates(folder)) picker.SetCandidates(folder, ReplacementMaterials(Model));
  if (ShowChangeMaterialPicker(findChild<QWidget*>(QStringLiteral("SB_Cgh_SC")), roles) != 1) return false;
  role = picker.GetLeftSelection();
  material = picker.GetRightSelection();
  return !role.empty() && !material.empty();
}

// A dialog result other than 1 becomes an empty name, which ReplaceRoleFromFile takes as a cancel.
AnsiString Tdlg_program_graph::ChooseRoleToReplace(const TStringList& roles) {
  if (Questions) return Questions->ChooseName(roles);
  return ShowReplaceMaterialPicker(roles) == 1 ? ReplaceMaterialPicker().GetSelection() : AnsiString();
}

AnsiString Tdlg_program_graph::ChooseLeadActor(const TStringList& actors) {
  if (Questions) return Questions->ChooseName(actors);
  return ShowReplaceActorPicker(actors) == 1 ? ReplaceActorPicker().GetSelection() : AnsiString();
}

// --- The file panel's folder ------------------------------------------------------------------

AnsiString Tdlg_program_graph::SelectedFileName() const {
  const AnsiString row = filePanel_.SelectedRow();
  // Kind 1 is a file row; folders and the special rows give an empty name.
  return RowKind(row) == 1 ? RowName(row) : AnsiString();
}

TStringList Tdlg_program_graph::PersonMaterialFiles() const {
  TStringList out;
  ListSkeletonMaterials(UserResourceFolder, out);
  ListSkeletonMaterials(ProgramWorkFolder, out);
  return out;
}

// --- Settings, speakers, drawing person ----------------------------------------------------------

void Tdlg_program_graph::S7Click() {
  // Frames drawn with the former subtitle settings must not be reused, so the index is dropped
  // before the setting is opened for editing.
  Run->Runtime().FrameCacheIndex.Clear();
  Model.SelectOrInsertSetting("字幕设置"_gbk, {});
  panelView_->Refresh();
}

void Tdlg_program_graph::F2Click() {
  Run->Runtime().FrameCacheIndex.Clear();
  // The last part of the current folder's path is passed along as the cover's text, so a project
  // in "D:\show\ep1" offers "ep1".
  Model.SelectOrInsertSetting("封面"_gbk, LastFolderName(CurrentFolder()));
  panelView_->Refresh();
}

// The name is trimmed, so one made of blanks counts as no choice for the callers, which test for
// an empty string.
AnsiString Tdlg_program_graph::ChosenSpeaker() {
  if (Questions) return Trim(Questions->ChooseSpeaker());
  const QPoint at = QCursor::pos();
  return ChooseSpeakerAt(at.x(), at.y()) == 1 ? Trim(SpeakerChooser().GetSpeakerName()) : AnsiString();
}

void Tdlg_program_graph::N24Click() {
  const AnsiString name = ChosenSpeaker();
  if (name.empty()) return;
  Model.SelectOrInsertSpeaker(name);
  // The count is read after SelectOrInsertSpeaker, which may add a line; a last index taken
  // earlier could leave the final line out.
  Model.SetSpeakerInRange(name, 0, Model.ProgramLines.Count() - 1);
  panelView_->Refresh();
}

void Tdlg_program_graph::P3Click() {
  // A selection alone is not enough: SelStart may lie at or past the end of the lines and would
  // then index outside them.
  if (!Model.HasSelection() || Model.SelStart >= Model.ProgramLines.Count()) {
    Tell("没有选择模块"_gbk);
    return;
  }
  const AnsiString& line = Model.ProgramLines[Model.SelStart];
  if (StatementKeyword(line) != "调出素材"_gbk) {
    Tell("不是调出素材模块"_gbk);
    return;
  }
  const AnsiString name = TProgramGraphModel::StatementArg(line, 0);
  // The person is set in the header and in Run alike so that program and player agree. The cached
  // frames are dropped below because they may show the former person.
  Model.ProgramHeader.drawingPerson = name;
  Run->DrawingPerson = name;
  Model.Modified = true;
  Tell("已选绘画人:"_gbk + name);
  Run->Runtime().FrameCacheIndex.Clear();
}

// --- Voices and speeds -------------------------------------------------------------------------

void Tdlg_program_graph::BuildVoiceNameMenu() {
  // A filled menu is kept for the window's life. If no voice was found it is still empty, and the
  // next opening tries again.
  if (!voiceNameMenu_->isEmpty()) return;
  TStringList voices;
  BuildVoiceList({}, voices);
  // Goes from the end, so the last voice of the list stands first in the menu.
  for (int i = voices.Count() - 1; i >= 0; --i) {
    if (Trim(voices[i]).empty()) continue;
    connect(voiceNameMenu_->addAction(ItemCaption(voices[i])), &QAction::triggered, this, [this] {
      // All items share this slot body and tell themselves apart through sender(), which is valid
      // just while the signal is being delivered. The program counts as modified when
      // SetSpeechItem reports a result above 0.
      if (Model.SetSpeechItem(0, ItemName(qobject_cast<QAction*>(sender()))) > 0) Model.Modified = true;
    });
  }
}

void Tdlg_program_graph::BuildVoiceSpeedMenu() {
  if (!voiceSpeedMenu_->isEmpty()) return;
  static const char* const kSpeeds[] = {"高速", "中高速", "中速", "中低速", "低速"};
  // The table runs from fast to slow and is walked backwards, so the menu starts with 低速 and ends
  // with 高速. The names are UTF-8 here and turned into GBK before they become captions.
  for (int i = 4; i >= 0; --i) {
    connect(voiceSpeedMenu_->addAction(ItemCaption(platform::Utf8ToGbk(kSpeeds[i]))), &QAction::triggered, this,
            [this] {
              // The speed is speech item 2, where the voice menu sets item 0; the name written is
              // the caption read back through ItemName.
              if (Model.SetSpeechItem(2, ItemName(qobject_cast<QAction*>(sender()))) > 0) Model.Modified = true;
            });
  }
}

// --- Dropped files and scripts ----------------------------------------------------------------

void Tdlg_program_graph::ApplyDropResult(const TProgramGraphModel::TDropResult& result) {
  using K = TProgramGraphModel::TDropResult::Kind;
  switch (result.kind) {
    // Dropped text changes nothing yet; the menu lets the user pick what to do with it.
    case K::TextOffered: pasteTxtMenu_->popup(QCursor::pos() + QPoint(2, 2)); break;
    case K::Editor: panelView_->SetEditorText(result.editor, result.value); break;
    case K::Changed:
      // -1 is no line index, so the panel no longer counts a line as the one on show when it
      // refreshes.
      Model.PanelLine = -1;
      panelView_->Refresh();
      break;
    case K::Nothing: return;
  }
  // Reached for each kind but Nothing, which returns above and leaves the layout as it is.
  StartLayoutTimer();
}

// Takes one path. Model.DropFiles decides what the file means for the program, and ApplyDropResult
// carries the answer to the window. AcceptDroppedFile passes the path of its copy, not that of the
// original.
void Tdlg_program_graph::DropFiles(const AnsiString& path) {
  if (Model.DemoMode || path.empty()) return;
  ApplyDropResult(Model.DropFiles(path));
}

void Tdlg_program_graph::SB_InClick() {
  if (Model.DemoMode) return;
  // Text still in the in-place editor goes into the program before the import works on its lines.
  // This happens ahead of the file dialog, so it also holds when the dialog is cancelled.
  Model.CommitInPlaceEdit();
  platform::FileDialogRequest request;
  request.filter = "文本文件( *.txt )|*.txt|所有文件( *.* )|*.*"_gbk;
  const AnsiString file = platform::Ui().AskOpenFileName(request);
  // Covers a cancelled dialog as well as a name that does not exist on disk.
  if (file.empty() || !platform::FileExists(file)) return;
  TStringList lines;
  lines.SetText(ReadTextFile(file));
  Model.ImportScript(lines);
  // The panel and the buttons belonged to a statement from before the import, so they are cleared
  // and hidden, not refreshed.
  panelView_->Clear();
  HideStatementButtons();
}

// --- The program's words ------------------------------------------------------------------------

void Tdlg_program_graph::N15Click() {
  // The words are collected from the program lines, so a pending edit must reach them first or its
  // text would be missing from the list.
  Model.CommitInPlaceEdit();
  bool subtitles = false;
  const AnsiString words = Model.CollectWords(subtitles);
  const auto edited = Questions ? Questions->EditWords(words, subtitles) : BlockEditorDialogs().EditWords(words, subtitles);
  if (!edited) return;
  // subtitles still holds what CollectWords reported and edited->subtitles what the user left, so
  // the model receives both the new state and the old one.
  Model.RewriteWords(edited->text, edited->subtitles, subtitles);
  panelView_->Refresh();
}

// --- Roles -------------------------------------------------------------------------------------

void Tdlg_program_graph::BuildCommonRoleMenu() {
  // Emptied and refilled before the role menu opens, so it shows RecentActors as they are at that
  // moment.
  commonRoleMenu_->clear();
  const TStringList& roles = Run->Runtime().RecentActors;
  // The last entry comes first: a list of A, B, C gives the menu C, B, A. Blank names are skipped.
  for (int i = roles.Count() - 1; i >= 0; --i) {
    const AnsiString name = Trim(roles[i]);
    if (name.empty()) continue;
    connect(commonRoleMenu_->addAction(ItemCaption(name)), &QAction::triggered, this, [this] {
      Model.InsertMaterialStatement(ItemName(qobject_cast<QAction*>(sender())));
      panelView_->Refresh();
    });
  }
}

void Tdlg_program_graph::A5Click() {
  TPersonCache persons;
  TStringList roles;
  // The roles are read afresh from the current lines at each click, so the list matches the
  // program as it stands.
  persons.ListPersonNames(Model.ProgramLines, roles);
  if (roles.Empty()) {
    Tell("没有要替换的角色！"_gbk);
    return;
  }
  AnsiString from, to;
  if (!ChooseRoleAndMaterial(roles, from, to)) return;
  // Must come before ReplaceRole, which changes the lines in place; pushed afterwards, the undo
  // step would hold the new role.
  Model.PushUndo();
  if (Model.ReplaceRole(from, to) > 0) {
    Model.Modified = true;
    Model.Refresh();
  }
}

void Tdlg_program_graph::ReplaceRoleFromFile() {
  // An unsaved program has no folder of its own to fall back on, and the material is copied next
  // to the program or into the current folder.
  if (Model.ProgramFileName.empty()) {
    Tell("文件没有保存"_gbk);
    return;
  }
  TPersonCache persons;
  TStringList roles;
  persons.ListPersonNames(Model.ProgramLines, roles);
  if (roles.Empty()) {
    Tell("没有要替换的角色！"_gbk);
    return;
  }
  platform::FileDialogRequest request;
  request.filter = "素材文件( *.sc )|*.sc"_gbk;
  const AnsiString file = platform::Ui().AskOpenFileName(request);
  if (file.empty()) return;
  const AnsiString role = ChooseRoleToReplace(roles);
  if (role.empty()) return;
  const AnsiString folder = CurrentFolder().empty() ? platform::ExtractFilePath(Model.ProgramFileName) : CurrentFolder();
  // With the folder "D:\film\" and the file "C:\lib\cat.sc" the target is "D:\film\cat.sc".
  // Stripping the backslash first avoids a double one.
  const AnsiString target = StripTrailingBackslash(folder) + "\\" + platform::ExtractFileName(file);
  const bool exists = platform::FileExists(target);
  // A file picked from the target folder itself needs no copy. Answering no to the overwrite
  // question skips the copy but goes on, so the role then takes the material already there.
  if (file != target &&
      (!exists || platform::Ui().ShowMessage("素材文件已存在，覆盖吗?"_gbk, "提示"_gbk, platform::kMsgYesNo) ==
                      platform::kIdYes)) {
    // A failed copy ends the command before the undo step and the replacement, so the program is
    // not pointed at a material that did not arrive.
    if (const platform::FileResult copied = platform::CopyWholeFile(file, target); !copied) {
      Tell("文件没有保存"_gbk + " " + copied.reason);
      return;
    }
  }
  Model.PushUndo();
  // The role takes the file's base name: "cat.sc" becomes "cat".
  if (Model.ReplaceRole(role, platform::ChangeFileExt(platform::ExtractFileName(file), "")) > 0) {
    Model.Modified = true;
    Model.Refresh();
  }
  // The panel is listed again even when no role was replaced, since the copied file may be new in
  // the folder.
  FilePanel().FillFileList("1", platform::ExtractFileName(target));
  ShowFileRows();
}

// showMessage governs just the notice that no lead actor was found; the role choice and the file
// dialog appear either way.
void Tdlg_program_graph::ReplaceLeadActor(bool showMessage) {
  const TStringList entries = Model.CollectLeadActors();
  if (entries.Empty()) {
    if (showMessage) Tell("没有发现[作为主角]模块或作为主角的素材图片与视频！"_gbk);
    return;
  }
  TStringList roles;
  for (const AnsiString& e : entries) {
    // An entry holds the role before its "=", so "A=5" gives "A"; one without "=" is taken whole.
    // Roles that differ in case alone are listed once.
    const AnsiString role = e.substr(0, e.find('='));
    if (IndexOfTextNoCase(role, roles) < 0) roles.Add(role);
  }
  // A single role needs no question. FirstMaterialLine is checked before it is used as an index
  // below, a negative value meaning there is no such line.
  const AnsiString role = roles.Count() == 1 ? roles[0] : ChooseLeadActor(roles);
  if (role.empty() || Model.FirstMaterialLine < 0) return;
  const AnsiString keyword(StatementKeyword(Model.ProgramLines[Model.FirstMaterialLine]));
  platform::FileDialogRequest request;
  // The statement on that line decides the kind of file asked for: 视频 takes a video, other
  // statements a picture. The same keyword goes on to ApplyLeadActorFile.
  request.filter = keyword == "视频"_gbk
                       ? "视频文件( *.mp4;*.avi )|*.mp4;*.avi"_gbk
                       : "图片文件( *.jpg;*.png;*.gif;*.bmp)|*.jpg;*.jpeg;*.png;*.gif;*.bmp"_gbk;
  const AnsiString file = platform::Ui().AskOpenFileName(request);
  if (file.empty()) return;
  Model.PushUndo();
  Model.ApplyLeadActorFile(role, keyword, file);
  panelView_->Refresh();
}

}  // namespace hlxk
