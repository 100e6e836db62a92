// The block editor window's picker PnSort, its quick property panels and
// its hidden key edit: built here and tied to the statement panel, the
// canvas and the runs.
#include <QAction>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "blockeditor/block_editor_dialogs.h"
#include "editor/block_editor_documents.h"
#include "blockeditor/ui/material_picker_panel.h"
#include "blockeditor/ui/program_graph_window.h"
#include "platform/ui/flow_layout.h"
#include "blockeditor/ui/quick_property_panels.h"
#include "blockeditor/ui/statement_panel_view.h"
#include "blockeditor/program_lookups.h"
#include "blocklang/statement_line_text.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/block_editor_folders.h"
#include "editor/block_editor_paper.h"
#include "shapes/shape.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/qt_text.h"
#include "platform/ui/event_hook.h"
#include "platform/ui/flat_button.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

// Ties the material picker, the quick property panels, track line editing and the hidden key edit
// to the statement panel and the canvas. Picked items and canvas points are written into the
// panel's named editors, while edits made on the canvas go back through sync_ and tracks_,
// followed by a repaint when they report a change. The picker's make buttons lead to commands that
// may pass the work to the main window and close the editor. BuildPickerAndQuickPanels must run
// before the key edit and the motion preview, which use its objects unchecked.
void Tdlg_program_graph::WritePickedText(const AnsiString& editor, const AnsiString& text) {
  panelView_->SetEditorText(editor, text);
}

void Tdlg_program_graph::StartPickedDesignPreview() { StartLayoutTimer(); }

void Tdlg_program_graph::PickedActionDefaultsApplied() {
  Model.PanelLine = -1;
  panelView_->Refresh();
}

void Tdlg_program_graph::MakePickerItem(const AnsiString& kind) { SB_MakeClick(kind); }

void Tdlg_program_graph::EditPickerItem(const AnsiString& kind, const AnsiString& item) { EditPickedItem(kind, item); }

void Tdlg_program_graph::EditPickerListItem() { Edit_act_expClick(); }

QRect Tdlg_program_graph::PickerArea() const {
  // The visible teacher strip takes the place of the canvas as the area for the picker.
  const QWidget* area =
      teacherStrip_ && teacherStrip_->isVisible() ? teacherStrip_ : static_cast<const QWidget*>(paper_);
  // mapTo turns the widget's own origin into window coordinates; its geometry would be relative to
  // its direct parent instead.
  return QRect(area->mapTo(this, QPoint(0, 0)), area->size());
}

void Tdlg_program_graph::FocusCanvasAfterPicker() { paper_->setFocus(); }

void Tdlg_program_graph::PickerPreviewShown() { tracks_.ForgetEditGroups(); }

void Tdlg_program_graph::QuickPanelLineChanged() {
  Model.PanelLine = -1;
  panelView_->Refresh();
  paper_->update();
}

void Tdlg_program_graph::StartQuickDesignPreview() { StartLayoutTimer(); }

void Tdlg_program_graph::PlayQuickStatement() { SB_Word_PlayClick(); }

// "替换所有说话人" does what the speaker menu's R1 does.
void Tdlg_program_graph::ReplaceAllSpeakers() {
  // The action is found by its object name, so renaming R1 would make this do nothing, without any
  // error.
  if (auto* r1 = findChild<QAction*>("R1")) r1->trigger();
}

void Tdlg_program_graph::QuickTrackCommand(int command, int step) {
  // The indexes are the command and step numbers of the quick panel, so the order must stay. The
  // texts are converted to GBK because the track commands are compared as GBK strings.
  static const char* const kCommands[] = {"向左掉头", "循环线接头", "重画轨迹线"};
  static const char* const kCommonLines[] = {"匀速线", "加速线", "减速线"};
  if (command >= 0 && command < 3) {
    TrackLineMenu(platform::Utf8ToGbk(kCommands[command]));
  } else if (command == 3) {
    if (eraser_) eraser_->trigger();
  } else if (command == 4) {
    // 常用轨迹线: redrawn, then 8 points by the button's step.
    tracks_.Command("重画轨迹线"_gbk);
    // Step 0 gives the even line, 1 the accelerating one, and 2 or more the decelerating one: step
    // 5 becomes index 2.
    tracks_.Command(platform::Utf8ToGbk(kCommonLines[std::min(step, 2)]), 8);
  } else if (command == 5 || command == 6) {
    // Command 5 turns by 6 and command 6 by -6. Turning changes just the shape on the page; the
    // save after it is what carries the result over to the program.
    RotateTrackLine(command == 5 ? 6 : -6);
    SaveTrackLineEdit();
  }
}

// A picker editor of the statement panel got the focus: the quick panels
// give way to the picker (from the time it is built).
void Tdlg_program_graph::PickerEditorEntered(const AnsiString& kind, const AnsiString& text) {
  if (!picker_) return;
  HideQuickPanels();
  picker_->EnterEditor(kind, text);
}

// The tutor's steps fill the statement panel, built for the tutor's line.
bool Tdlg_program_graph::SetTutorPanelEditor(int n, const AnsiString& text) {
  return panelView_->SetPanelEditorText(n, text);
}

void Tdlg_program_graph::BuildTutorPanel() {
  // The mode is set before the refresh because the panel is to be built for the tutor's line.
  // TakeTeacherProgram clears it again.
  Model.TeacherMode = true;
  Model.PanelLine = -1;
  panelView_->Refresh();
}

void Tdlg_program_graph::BuildPickerAndQuickPanels() {
  // Until this line runs picker_ is null, which PickerEditorEntered and ShowQuickPanel allow for.
  // The window is the parent and deletes the panel.
  picker_ = new TMaterialPickerPanel(Model, *this, hosts_.paper, &Run->Runtime(), this);

  quickPanels_ = new TQuickPropertyPanels(Model, *this, paper_);
  quickPanels_->Panels.Runtime = &Run->Runtime();

  // These helpers keep plain pointers into Run and this window, so Run must already exist here and
  // must not be replaced while they are in use.
  sync_.Window = this;
  sync_.Graph = &Run->Graph();
  sync_.Runtime = &Run->Runtime();
  tracks_.Window = this;
  tutorialOps_.SetPanel(*this);

  // The developer menu (built with the debugging aids) opens on a right
  // press on the toolbar.  The toolbar also holds the search label Lab
  // and "模块刷新", before the window buttons.
  if (QWidget* top = findChild<QWidget*>("PnTop")) {
    top->installEventFilter(this);
    // With another kind of layout row is null: the label and the button are still made, but not
    // placed in the row.
    auto* row = dynamic_cast<TFlowLayout*>(top->layout());
    lab_ = new QLabel(top);
    lab_->setObjectName("Lab");
    lab_->setToolTip(Q("双击清除"_gbk));
    InstallEventHook(lab_, [this](QEvent* event) {
      if (event->type() != QEvent::MouseButtonDblClick) return false;
      // The typed text, the palette filter and the label show one search between them, so all
      // three are cleared together.
      edit1Text_.clear();
      picker_->Picker.FilterPalette({});
      lab_->clear();
      paper_->update();
      return true;
    });
    QToolButton* refresh = FlatButton(top, "SpeedButton55", "M", "模块刷新"_gbk);
    connect(refresh, &QToolButton::clicked, this, [this] { Run->Runtime().FrameCacheIndex.Clear(); });
    if (row) {
      const int at = std::max(0, row->count() - 5);  // before the stretch and the window buttons
      row->insertWidget(at, refresh);
      // The count already includes the refresh button. With 12 items before, the button goes in at
      // 7, the count becomes 13 and Lab goes in at 9, which leaves one older item between them and
      // four after Lab.
      row->insertWidget(row->count() - 4, lab_);
    }
  }
}

// --- New and edited picker items ---------------------------------------------------------------

std::vector<AnsiString> Tdlg_program_graph::NewItemCaptions(const AnsiString& kind) {
  // The captions double as command keys: RunNewItemCommand compares the same texts, so a caption
  // changed here must be changed there too.
  if (kind == "sc") {
    if (!BlockEditorDialogs().PersonMaterialOffered()) return {"一般素材(&A)"_gbk};
    return {"一般素材(&A)"_gbk, "人物素材(&B)"_gbk};
  }
  if (kind == "act") return {"新建动作"_gbk};
  if (kind == "exp") return {"新建表情"_gbk};
  if (kind == "bk") return {"动画文件(&A)"_gbk, "图片文件(&B)"_gbk};
  return {};
}

AnsiString Tdlg_program_graph::MaterialOfSelection() const {
  return Model.HasSelection() && Model.SelStart < Model.ProgramLines.Count() ? FigureOfStatement(Model.SelStart)
                                                                               : AnsiString();
}

AnsiString Tdlg_program_graph::FigureOfStatement(int row) const {
  return MaterialAboveOrFirst(Model.ProgramLines, row);
}

void Tdlg_program_graph::RunNewItemCommand(const AnsiString& caption) {
  // A command that hands the work to the main window closes the editor.
  const auto closeIf = [this](bool tookOver) {
    if (tookOver) CloseEditor();
  };
  TBlockEditorDialogs& tools = BlockEditorDialogs();
  if (caption == "一般素材(&A)"_gbk) {
    // The number is the save dialog's filter, 2 here and 1 for an animation file. Without a paper
    // the call returns false and the editor stays open.
    closeIf(DrawNewInMainWindow(2, UserResourceFolder));
  } else if (caption == "人物素材(&B)"_gbk) {
    // The face builder replaces the design picture, which is no work of
    // the user's.
    if (hosts_.paper) hosts_.paper->KeepDocumentUnchanged();
    closeIf(hosts_.documents != nullptr && hosts_.documents->MakePerson());
  } else if (caption == "新建动作"_gbk) {
    closeIf(tools.NewAction(MaterialOfSelection()));
  } else if (caption == "新建表情"_gbk) {
    // Only Cancel stops the command; any other answer goes on to the new expression.
    if (Model.AskSaveProgram() != platform::kIdCancel) closeIf(tools.NewExpression());
  } else if (caption == "动画文件(&A)"_gbk) {
    closeIf(DrawNewInMainWindow(1, UserResourceFolder));
  } else if (caption == "图片文件(&B)"_gbk) {
    // An empty result means that the user gave up or the picture could not be written, and then
    // the statement's background stays unchanged.
    const auto name = NewBackgroundPicture();
    if (!name) return;
    // The background list is read again with the new picture in it.
    picker_->Picker.Refresh();
    panelView_->SetEditorText("bk", *name);
  }
}

bool Tdlg_program_graph::DrawNewInMainWindow(int saveFilter, const AnsiString& folder) {
  if (!hosts_.paper) return false;
  hosts_.paper->PresetSaveDialog(saveFilter, folder);
  return true;
}

std::optional<AnsiString> Tdlg_program_graph::NewBackgroundPicture() {
  if (!hosts_.paper) return std::nullopt;
  const AnsiString picture = hosts_.paper->AskPictureFile();
  if (picture.empty()) return std::nullopt;
  const AnsiString name = platform::ExtractFileName(picture);
  const AnsiString target = platform::JoinPath(UserResourceFolder, name);
  // The question comes up only when the name is taken, and any answer but Yes leaves the existing
  // file alone.
  if (platform::FileExists(target) &&
      platform::Ui().ShowMessage("文件存在，覆盖吗？"_gbk, "提示"_gbk, platform::kMsgYesNo) != platform::kIdYes)
    return std::nullopt;
  // The fitted copy goes into the user's resource folder under its old name. Just the name without
  // a path is returned, which is what the bk editor receives.
  if (!hosts_.paper->FitPictureToPaper(picture, target)) return std::nullopt;
  return name;
}

void Tdlg_program_graph::SB_MakeClick(const AnsiString& kind) {
  const std::vector<AnsiString> captions = NewItemCaptions(kind);
  // A single choice runs at once without a menu, as for act and exp; an unknown kind has no
  // captions and does nothing.
  if (captions.size() == 1) {
    RunNewItemCommand(captions[0]);
    return;
  }
  if (captions.empty()) return;
  // SCMenu and BkMenu.
  QMenu*& menu = kind == "sc" ? scMakeMenu_ : bkMakeMenu_;
  // menu refers to the member pointer, so the assignment keeps the new menu for later clicks. Each
  // slot copies its caption because the list is gone once this method returns.
  if (!menu) {
    menu = new QMenu(this);
    menu->setObjectName(kind == "sc" ? "SCMenu" : "BkMenu");
    for (const AnsiString& caption : captions)
      connect(menu->addAction(Q(caption)), &QAction::triggered, this, [this, caption] { RunNewItemCommand(caption); });
  }
  menu->popup(QCursor::pos() + QPoint(2, 2));
}

void Tdlg_program_graph::EditPickedItem(const AnsiString& kind, const AnsiString& item) {
  if (item.empty() || (kind != "act" && kind != "exp")) return;
  const bool action = kind == "act";
  // Exactly one of the two names is filled, and that tells the editor whether an action or an
  // expression is meant.
  EditActionOrExpression(SpeakerOfSelected(), action ? item : AnsiString(), action ? AnsiString() : item);
}

void Tdlg_program_graph::PreviewMotionStatement() {
  if (!Model.HasSelection() || Model.SelStart >= Model.ProgramLines.Count()) return;
  const AnsiString& line = Model.ProgramLines[Model.SelStart];
  const AnsiString item = Trim(TrimUnquote(StatementParamValue(line, 0)));
  // The search for the figure starts on the row above the statement, so a motion with no material
  // before it has no preview.
  const AnsiString material = Trim(MaterialAbove(Model.ProgramLines, Model.SelStart - 1));
  if (item.empty() || material.empty()) return;
  // Any keyword but 人物动作 is taken as an expression, so callers should come here just for motion
  // and expression statements.
  picker_->PreviewForStatement(StatementKeyword(line) == "人物动作"_gbk ? "act" : "exp", item,
                               GetMaterialText(material));
}

// --- The developer menu ----------------------------------------------------------------------

bool Tdlg_program_graph::TutorialProgramStep(const AnsiString& step, const AnsiString& argument) {
  // This step is handled here because the key box belongs to the window; the other steps go to
  // tutorialOps_.
  if (step == "g_keyedit") {
    // The tutor types the pinyin initials into the key box.
    SetKeyEditText(UpperAscii(argument));
    return true;
  }
  const bool done = tutorialOps_.Step(step, argument);
  if (done) paper_->update();
  return done;
}

bool Tdlg_program_graph::TakeTeacherProgram() {
  if (!tutorialOps_.TakeTeacherProgram()) return false;
  // Teacher mode ends before the refresh so that the panel is no longer built for the tutor's
  // line. If the program was not taken, the mode stays on.
  Model.TeacherMode = false;
  panelView_->Refresh();
  paper_->update();
  return true;
}

void Tdlg_program_graph::SyncFromCanvas(bool fromWheel, int x, int y) {
  if (CanvasMode != 100) return;
  if (sync_.SyncFromCanvas(fromWheel, x, y)) paper_->update();
}

void Tdlg_program_graph::TakePaperPoint(int x, int y) {
  const int statement = Model.TeacherMode ? Model.TeacherSel : Model.SelStart;
  // A half-finished pair of points belongs to one statement. On a change of statement it is
  // dropped, or the new statement would get a distance measured from the old one's point.
  if (statement != pickStatement_) {
    pickStatement_ = statement;
    pickSecond_ = pickHasPoint_ = false;
  }
  const auto write = [this](const char* editor, int value) { panelView_->SetEditorText(editor, IntToText(value)); };
  const int mode = PointTaking;
  // Mode 1 writes a position, mode 2 fills the start and end points in turn, and modes 3 to 5
  // write the distance from the previous point.
  if (mode == 1) {
    write("ed_x", x);
    write("ed_y", y);
  } else if (mode == 2) {
    write(pickSecond_ ? "ed_x2" : "ed_x1", x);
    write(pickSecond_ ? "ed_y2" : "ed_y1", y);
    // The preview waits for the second point, when both ends are known, and must come before the
    // flag flips.
    if (pickSecond_) sync_.PreviewDrawStatement(Model.TeacherMode);
    pickSecond_ = !pickSecond_;
  } else if (mode >= 3 && mode <= 5) {
    if (pickHasPoint_) {
      // Points (100,50) and then (130,90) give 30 and 40, and mode 5 writes the larger, 40. The
      // differences keep their sign, so a point further left gives a negative dx.
      const int dx = x - pickPoint_.x(), dy = y - pickPoint_.y();
      if (mode == 5) {
        write("ed_wh", std::max(dx, dy));
      } else {
        write(mode == 3 ? "ed_dx" : "ed_w", dx);
        write(mode == 3 ? "ed_dy" : "ed_h", dy);
      }
      sync_.PreviewDrawStatement(Model.TeacherMode);
    }
    // The newest point becomes the next start, so a third click at (150,90) after (130,90) gives
    // 20 and 0.
    pickPoint_ = QPoint(x, y);
    pickHasPoint_ = true;
  }
  paper_->update();
}

void Tdlg_program_graph::SaveTrackLineEdit() {
  if (tracks_.SaveTrackLineEdit()) paper_->update();
}

void Tdlg_program_graph::TrackLineMenu(const AnsiString& command) {
  // Only the three common lines ask for a number of points; other commands are passed this 8.
  int n = 8;
  if (command == "匀速线"_gbk || command == "加速线"_gbk || command == "减速线"_gbk) {
    if (!hosts_.paper) return;
    n = TextToInt(Trim(hosts_.paper->AskText("输入点数"_gbk, "8", 0)));
  }
  if (tracks_.Command(command, n)) paper_->update();
}

void Tdlg_program_graph::RotateTrackLine(double angle) {
  TP* page = hosts_.paper ? hosts_.paper->CurrentPage() : nullptr;
  TU* u = page ? SelectedTrackLine(*page) : nullptr;
  if (u == nullptr) return;
  u->RotateAroundPin(nullptr, angle);
  u->Normalize();
  const auto [li, gi] = page->FirstSelectedGroup();
  // The group's box is computed again because the turned line covers a different area; this has to
  // come before the page is rendered.
  if (TL* layer = page->Layer(li))
    if (TG* g = layer->Group(gi)) g->UpdateBox();
  hosts_.paper->RenderPage();
}

bool Tdlg_program_graph::TestMenuPress(QObject* watched, QEvent* event) {
  // True means the press is used up; false lets the toolbar handle it as usual.
  if (event->type() != QEvent::MouseButtonPress || watched->objectName() != "PnTop") return false;
  if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) return false;
  // The developer marker file turns the developer menu on.
  if (!hosts_.folders || !hosts_.folders->DeveloperOutputOn()) return false;
  testMenu_->popup(QCursor::pos() + QPoint(2, 2));
  return true;
}

void Tdlg_program_graph::ShowQuickPanel() {
  // The statement buttons and the picker are hidden first so that the quick panel does not share
  // the screen with them.
  HideStatementButtons();
  if (picker_) picker_->HidePicker();
  if (quickPanels_) quickPanels_->ShowQuickPanel(pnPack_ && pnPack_->isVisible());
}

void Tdlg_program_graph::HideQuickPanels() {
  if (quickPanels_) quickPanels_->HideQuickPanels();
}

void Tdlg_program_graph::SB_Word_PlayClick() {
  if (!Model.HasSelection() || Model.SelStart >= Model.ProgramLines.Count()) return;
  HandProgramToRun();
  // The run timer starts only if the statement really began to play.
  if (Run->PlayOneStatement(Model.ProgramLines, Model.SelStart)) RunTimer()->start();
}

// The result tells whether the key was used. Enter plays the selected statement, Esc stops a run,
// a space plays or clears depending on the typed text, and letters extend the filter.
bool Tdlg_program_graph::Edit1KeyPress(const QString& text, bool enter, bool escape) {
  if (escape) {
    quickPanels_->Panels.CarriedSpeaker.clear();  // the carried speaker dropped
    StopRunOnEsc();
    return true;
  }
  if (enter) {
    SB_Word_PlayClick();
    return true;
  }
  if (text == " ") {
    // With nothing typed a space plays the statement like Enter; with text in the box it clears
    // the filter instead.
    if (edit1Text_.empty()) {
      SB_Word_PlayClick();
      return true;
    }
    // Emptied by the user: the whole palette again.
    edit1Text_.clear();
    picker_->Picker.FilterPalette({});
    if (lab_) lab_->clear();
    paper_->update();
    return true;
  }
  // Only the first character is tested. Chinese characters count as letters for isLetter, so the
  // limit of 128 is needed to keep the filter to plain Latin letters.
  if (text.isEmpty() || !text[0].isLetter() || text[0].unicode() >= 128) return false;
  SetKeyEditText(edit1Text_ + platform::QStringToGbk(text));
  return true;
}

void Tdlg_program_graph::StopRunOnEsc() {
  // As 停止: the run ends at its next frame, its sounds with it.
  if (Run->Running()) SB_StopClick();
}

void Tdlg_program_graph::keyPressEvent(QKeyEvent* e) {
  // Esc that no control of the window took.
  if (e->key() == Qt::Key_Escape && Run->Running()) {
    StopRunOnEsc();
    return;
  }
  // Other keys go to the base class, which leaves them unaccepted so that they can travel on to
  // the parent widget.
  QWidget::keyPressEvent(e);
}

// When FilterPalette returns true the typed text is emptied but the palette stays filtered, so the
// next letter begins a new search: B gives B, not AB. A space at that point plays the statement,
// as the box is empty.
void Tdlg_program_graph::SetKeyEditText(const AnsiString& text) {
  edit1Text_ = text;
  if (picker_->Picker.FilterPalette(edit1Text_)) edit1Text_.clear();  // the palette keeps the filter
  if (lab_) lab_->setText(Q(picker_->Picker.PaletteTitle));
  paper_->update();
}

}  // namespace hlxk
