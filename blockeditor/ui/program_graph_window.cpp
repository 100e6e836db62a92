/*
 * Drives the block editor's frameless window: mouse, wheel and key events on the canvas become
 * calls on the window's model, and what the model reports back is shown. TBlockPaper passes
 * positions and keys on, then acts on the action returned, asking its owner for menus and panels.
 * The window registers itself as the model's view and as a run-state observer, so changes return
 * through callbacks such as ShowCanvas and RunningChanged. A run goes through PlayProgram, which
 * copies the program's settings to Run, starts it and lets a zero-interval timer call Tick until
 * that returns false. Sizes pass through FrameBesidePaper and ApplyFrame, which also records the
 * height that auto-hide returns to.
 */
#include "blockeditor/ui/program_graph_window.h"
#include "blockeditor/work_folder_services.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <optional>

#include "blockeditor/ui/quick_property_panels.h"
#include "blockeditor/ui/statement_panel_view.h"
#include "editor/block_editor_documents.h"
#include "foundation/ffmpeg_commands.h"
#include "editor/block_editor_folders.h"
#include "editor/block_editor_paper.h"
#include "editor/program_window_operations.h"
#include "foundation/program_switches.h"
#include "foundation/small_text_helpers.h"
#include "foundation/text_helpers.h"
#include "blocklang/statement_line_text.h"
#include "foundation/ui/transparent_panel.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/gbk.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui_services.h"
#include "textlang/ui/bar_progress.h"
#include "textlang/ui/pack_dir_dialog.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kCaptionHeight = 16;
constexpr int kBottomHeight = 48;
constexpr int kTeacherStripWidth = 40;
// Milliseconds, like the two below: a hint stays ten seconds, the pointer is looked at ten times a
// second for auto-hide, and a drag held at the edge scrolls five times a second.
constexpr int kHintMs = 10000;
constexpr int kAutoHideMs = 100;
constexpr int kEdgeScrollMs = 200;

// A plain child widget does not paint its own background, so the palette colour shows only with
// autoFillBackground switched on. Calling this again just replaces the colour, which
// EnableStatementPanel relies on.
void Fill(QWidget* w, const QColor& colour) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setPalette(p);
}

// `text` is GBK, as every caption the window shows.
QToolButton* Button(QWidget* parent, const AnsiString& hint, const AnsiString& text) {
  // FlatButton takes the text before the hint, the reverse of this helper's own order.
  return FlatButton(parent, nullptr, text, hint);
}

}  // namespace

// --- Paper ---------------------------------------------------------------------------------

TBlockPaper::TBlockPaper(Tdlg_program_graph& owner, TProgramGraphModel& model, QWidget* parent)
    : QWidget(parent), owner_(owner), model_(model) {
  setObjectName("Paper");
  // Without tracking, Qt sends move events only while a button is held, and the model would not
  // hear of a pointer that merely hovers.
  setMouseTracking(true);
  // Strong focus lets the canvas take the keyboard by click or Tab; keyPressEvent depends on it.
  setFocusPolicy(Qt::StrongFocus);
  scrollTimer_ = new QTimer(this);
  scrollTimer_->setInterval(kEdgeScrollMs);
  connect(scrollTimer_, &QTimer::timeout, this, [this] { model_.EdgeScrollTick(); });
}

// Nothing is drawn here but the model's finished bitmap. The model has to redraw CanvasBmp first;
// update() alone shows the old picture again.
void TBlockPaper::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!model_.CanvasBmp.Empty()) p.drawImage(0, 0, model_.CanvasBmp.Image());
}

void TBlockPaper::resizeEvent(QResizeEvent*) { owner_.LayoutCanvas(); }

// Text still open in the in-place editor is committed before MouseDown, so the press is handled on
// a program that already holds it. The model decides whether the press asks for the edit menu,
// which needs the global position while the model works in canvas coordinates.
void TBlockPaper::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  setFocus();
  model_.CommitInPlaceEdit();
  const bool right = e->button() == Qt::RightButton;
  if (model_.MouseDown(right, p.x(), p.y()) == TProgramGraphModel::TCanvasAction::EditMenu)
    owner_.OpenEditMenu(e->globalPosition().toPoint());
}

void TBlockPaper::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  model_.MouseMove(p.x(), p.y(), e->buttons() & Qt::LeftButton, e->modifiers() & Qt::ControlModifier);
  // Both conditions are needed: the timer runs while a drag is under way and the model reports a
  // scroll direction, and stops as soon as either ends.
  if (model_.Gesture.dragging && model_.Gesture.edgeScroll != 0) {
    // start() on a running timer begins its interval anew. Without this check, moves arriving
    // faster than every 200 ms would keep putting the tick off.
    if (!scrollTimer_->isActive()) scrollTimer_->start();
  } else {
    scrollTimer_->stop();
  }
}

void TBlockPaper::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // Stopped before MouseUp ends the gesture, so no scroll tick follows the release.
  scrollTimer_->stop();
  const bool ctrlOrShift = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
  const auto action = model_.MouseUp(p.x(), p.y(), ctrlOrShift);
  if (action == TProgramGraphModel::TCanvasAction::Dropped) owner_.EnableStatementPanel(true);
  if (action == TProgramGraphModel::TCanvasAction::Selected) {
    // A speaker carried from a material is dropped on the block clicked.
    if (model_.SelStart >= 0 && model_.SelStart == model_.SelEnd && owner_.QuickPanels().Panels.ApplyCarriedSpeaker()) {
      // -1 stands for no statement, so the panel is refreshed without a remembered line after the
      // speaker was put on the block.
      model_.PanelLine = -1;
      owner_.StatementPanel().Refresh();
    }
    owner_.ShowStatementButtons();
  }
  if (action == TProgramGraphModel::TCanvasAction::Reselected) owner_.ShowQuickPanel();
  if (action == TProgramGraphModel::TCanvasAction::ClickedEmpty) {
    owner_.HideStatementButtons();
    owner_.HideQuickPanels();
    // The selection is asked for again after MouseUp: the in-place editor opens on an empty spot
    // only when nothing is selected.
    if (!model_.HasSelection()) model_.InPlaceEditAt(p.x(), p.y());
  }
  update();
}

// Qt's default handler would treat the second press as an ordinary press. Overriding it keeps that
// press from MouseDown, and the flag tells the model that the release still to come belongs to a
// double click.
void TBlockPaper::mouseDoubleClickEvent(QMouseEvent* e) {
  model_.Gesture.doubleClickSeen = true;
  owner_.StopPreviews();
  // The program's column includes its right edge: with a ProgramWidth of 600, x = 600 is still a
  // statement and x = 601 is the palette. The wheel handler divides the canvas the same way.
  if (e->position().x() > model_.ProgramWidth()) model_.DoubleClickPalette();
  else owner_.DoubleClickStatement();
}

void TBlockPaper::wheelEvent(QWheelEvent* e) {
  const bool down = e->angleDelta().y() < 0;
  model_.Wheel(down, e->position().x() > model_.ProgramWidth());
  owner_.HideQuickPanels();
}

void TBlockPaper::keyPressEvent(QKeyEvent* e) {
  using K = TProgramGraphModel::TCanvasKey;
  switch (e->key()) {
    case Qt::Key_PageUp: model_.CanvasKey(K::PageUp); break;
    case Qt::Key_PageDown: model_.CanvasKey(K::PageDown); break;
    case Qt::Key_Home: model_.CanvasKey(K::Home); break;
    case Qt::Key_End: model_.CanvasKey(K::End); break;
    case Qt::Key_Up: model_.CanvasKey(K::Up); break;
    case Qt::Key_Down: model_.CanvasKey(K::Down); break;
    default:
      // Keys other than the paging and arrow keys are offered to the owner as text plus Enter and
      // Escape flags. If it declines, the base class ignores the event, and Qt then passes it on
      // to the parent widget.
      if (!owner_.Edit1KeyPress(e->text(), e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter,
                                e->key() == Qt::Key_Escape))
        QWidget::keyPressEvent(e);
      return;
  }
}

// --- Window ---------------------------------------------------------------------------------

Tdlg_program_graph::Tdlg_program_graph(const TBlockEditorHosts& hosts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Run(std::make_unique<TBlockProgramRun>(hosts.run)),
      hosts_(hosts) {
  setObjectName("dlg_program_graph");
  // Tutorials name the window by this caption ("窗口-图形编程-图标-运行").
  setWindowTitle(Q("图形编程"_gbk));
  const QColor ui = platform::ColorToQColor(Model.UiColour);
  Fill(this, ui);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  // The window shrinks to a 5-pixel strip when it hides itself.
  outer->setSizeConstraint(QLayout::SetNoConstraint);

  caption_ = new QLabel(Q("积木编程"_gbk), this);
  caption_->setObjectName("PnCaption");
  caption_->setFixedHeight(kCaptionHeight);
  Fill(caption_, QColor(0, 0, 255));
  caption_->setStyleSheet("color: white; font-size: 8pt;");
  // A QLabel has no dragging or double-click behaviour of its own, and the frameless window has no
  // system title bar; eventFilter supplies both for the caption.
  caption_->installEventFilter(this);
  outer->addWidget(caption_);

  // The tool bar keeps every button whole: where the window is narrower
  // than the buttons together, they wrap into a second row.
  auto* top = new QWidget(this);
  top->setObjectName("PnTop");
  auto* topRow = new TFlowLayout(top, 0);
  topRow->setContentsMargins(2, 2, 2, 2);
  sbPlay_ = Button(top, "运行"_gbk, ">");
  sbPlay_->setObjectName("SB_Play");
  sbStop_ = Button(top, "停止"_gbk, "[]");
  sbStop_->setObjectName("SB_Stop");
  // Play and stop share one place in the row: RunningChanged shows one and hides the other,
  // starting from no run.
  sbStop_->hide();
  auto* record = Button(top, "生成视频或动图"_gbk, "REC");
  record->setObjectName("SpeedButton1");
  topRow->addWidget(sbPlay_);
  topRow->addWidget(sbStop_);
  topRow->addWidget(record);
  connect(record, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(sbPlay_, &QToolButton::clicked, this, [this] { SB_PlayClick(); });
  // Creates, names, places and connects a button in one step, so the order of these calls is the
  // order on the tool bar. The reference captures are used only while the constructor runs;
  // connect keeps its own copy of the slot.
  const auto fileButton = [&](const char* name, const AnsiString& hint, const AnsiString& text, auto&& slot) {
    QToolButton* b = Button(top, hint, text);
    b->setObjectName(name);
    topRow->addWidget(b);
    connect(b, &QToolButton::clicked, this, slot);
  };
  fileButton("SBNew", "新建"_gbk, "N", [this] { SBNewClick(); });
  fileButton("SB_Open", "打开文件(右键历史文件)"_gbk, "O", [this] { SB_OpenClick(); });
  fileButton("SB_Save", "保存文件"_gbk, "S", [this] { SB_SaveClick(); });
  fileButton("SB_SaveAs", "另存为(程序文件或执行文件)"_gbk, "SA", [this] { SB_SaveAsClick(); });
  fileButton("SB_Pack_dir", "文件夹打包生成短视频或动画片"_gbk, "P", [this] { ShowPackDirDialog(this); });
  // The edit menu and the paging buttons do nothing while a demonstration
  // program is shown.
  fileButton("SpeedButton3", "编辑功能菜单"_gbk, "E", [this] {
    if (!Model.DemoMode) OpenEditMenu(QCursor::pos());
  });
  using CK = TProgramGraphModel::TCanvasKey;
  const std::pair<const char*, std::pair<AnsiString, CK>> paging[] = {
      {"SpeedButton24", {"行首"_gbk, CK::Home}},
      {"SpeedButton39", {"上页"_gbk, CK::PageUp}},
      {"SpeedButton40", {"下页"_gbk, CK::PageDown}},
      {"SpeedButton41", {"行尾"_gbk, CK::End}}};
  for (const auto& [name, what] : paging) {
    // Copied into a local and captured by value, because the table and the loop variable are gone
    // by the time the button is clicked.
    const CK key = what.second;
    fileButton(name, what.first, what.first, [this, key] {
      if (!Model.DemoMode) Model.CanvasKey(key);
    });
  }
  connect(sbStop_, &QToolButton::clicked, this, [this] { SB_StopClick(); });
  auto* insertSay = Button(top, "插入说话"_gbk, "+S");
  insertSay->setObjectName("SpeedButton34");
  auto* insertLabel = Button(top, "插入标签"_gbk, "+T");
  insertLabel->setObjectName("SpeedButton35");
  topRow->addWidget(insertSay);
  topRow->addWidget(insertLabel);
  BuildRunMenus(top, topRow);
  connect(insertSay, &QToolButton::clicked, this, [this] { InsertStatementButton("说话"_gbk); });
  connect(insertLabel, &QToolButton::clicked, this, [this] { InsertStatementButton("标签"_gbk); });
  topRow->addStretch();
  auto* sbClose = Button(top, "关闭本窗口"_gbk, "X");
  sbMax_ = Button(top, "窗口最大"_gbk, "[]");
  sbWin_ = Button(top, "窗口复原"_gbk, "=");
  sbAutoHide_ = Button(top, "窗口自动隐藏/不隐藏"_gbk, "^");
  for (QToolButton* b : {sbAutoHide_, sbMax_, sbWin_, sbClose}) topRow->addWidget(b);
  sbWin_->hide();
  connect(sbClose, &QToolButton::clicked, this, [this] { CloseEditor(); });
  connect(sbMax_, &QToolButton::clicked, this, [this] { SB_MaxClick(); });
  connect(sbWin_, &QToolButton::clicked, this, [this] { SB_WinClick(); });
  connect(sbAutoHide_, &QToolButton::clicked, this, [this] { SpeedButton25Click(); });
  outer->addWidget(top);

  auto* middle = new QHBoxLayout;
  middle->setSpacing(0);
  teacherStrip_ = new QWidget(this);
  teacherStrip_->setObjectName("PnLL");
  teacherStrip_->setFixedWidth(kTeacherStripWidth);
  teacherStrip_->hide();
  middle->addWidget(teacherStrip_);
  teacherMenu_ = new QMenu(this);
  connect(teacherMenu_->addAction(Q("移动编程区(&M)"_gbk)), &QAction::triggered, this, [this] {
    // The teacher's lines become the program, so the statement panel and the buttons that belonged
    // to the earlier selection are cleared afterwards.
    Model.TakeTeacherProgram();
    panelView_->Clear();
    HideStatementButtons();
  });
  connect(teacherMenu_->addAction(Q("复制代码(&C)"_gbk)), &QAction::triggered, this,
          [this] { Model.CopyCode(true); });
  connect(teacherMenu_->addAction(Q("清空(&N)"_gbk)), &QAction::triggered, this, [this] {
    Model.TeacherLines.Clear();
    Model.Refresh();
  });
  // The teacher's program strip's items act on the teacher's lines.
  for (QAction* a : teacherMenu_->actions()) EnableWhileOpen(teacherMenu_, a, [this] { return !Model.TeacherLines.Empty(); });
  teacherStrip_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(teacherStrip_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { teacherMenu_->popup(teacherStrip_->mapToGlobal(at) + QPoint(2, 2)); });
  paper_ = new TBlockPaper(*this, Model, this);
  // Whatever the tool bar's rows take, the canvas keeps two statement rows.
  paper_->setMinimumHeight(2 * kRowStep);
  middle->addWidget(paper_, 1);
  outer->addLayout(middle, 1);

  pnB_ = new QWidget(this);
  pnB_->setObjectName("PnB");
  pnB_->setFixedHeight(kBottomHeight);
  Fill(pnB_, ui);
  outer->addWidget(pnB_);

  // A child of the window and not of pnB_, since disabling pnB_ disables its children too. It lies
  // over the disabled panel and catches the click that unlocks it.
  overlay_ = new TTransparentPanel(this);
  overlay_->hide();
  connect(overlay_, &TTransparentPanel::Clicked, this, [this] { OverlayClick(); });

  hint_ = new QLabel(this);
  hint_->setObjectName("PnHint");
  Fill(hint_, ui);
  hint_->hide();
  hint_->installEventFilter(this);
  timerHint_ = new QTimer(this);
  // Single shot, so a hint disappears once; starting the timer again for a newer hint gives that
  // one its full time.
  timerHint_->setSingleShot(true);
  timerHint_->setInterval(kHintMs);
  connect(timerHint_, &QTimer::timeout, hint_, &QWidget::hide);

  timerAutoHide_ = new QTimer(this);
  timerAutoHide_->setInterval(kAutoHideMs);
  // The pointer test is made here and passed in, so the handler itself works from a plain yes or
  // no.
  connect(timerAutoHide_, &QTimer::timeout, this,
          [this] { Timer_auto_hideTimer(frameGeometry().contains(QCursor::pos())); });

  timerRun_ = new QTimer(this);
  // Interval 0 fires each time the event loop has no other events waiting. The run thus advances
  // in slices between user events, and a slow Tick holds up the whole window.
  timerRun_->setInterval(0);
  connect(timerRun_, &QTimer::timeout, this, [this] {
    if (!Run->Tick()) timerRun_->stop();
  });
  // The countdown's seconds (and a restart asked from an event block).
  timerSecond_ = new QTimer(this);
  timerSecond_->setInterval(1000);
  connect(timerSecond_, &QTimer::timeout, this, [this] { Run->SecondTick(); });
  Run->AddRunStateObserver(*this);

  // The view callbacks use panelView_ and quickPanels_ without a null check, so Model.SetView must
  // stay behind these builders. Builders that receive topRow also depend on the buttons already
  // placed in it.
  BuildEditMenu();
  AddGeneratorMenuItems();
  BuildFloatingPanels();
  BuildInPlaceEditor();
  BuildPackFields();
  BuildMoreCommands(top, topRow, middle);
  BuildTutorialCommands();
  BuildPickerAndQuickPanels();
  BuildDemoCommands(top, topRow);
  BuildStatementTools(top, topRow, outer);
  BuildMotionMenus(top, topRow);
  BuildLeftStrip(topRow, middle);
  BuildWorkFolderServices();
  BuildProjectCommands();
  auto* showAll = Button(top, "去掉所有设计隐藏素材，全部显示"_gbk, "Eye");
  showAll->setObjectName("SpeedButton29");
  // Goes in front of the item just before sbAutoHide_. With sbAutoHide_ at index 20 the button is
  // inserted at 19, and the items from 19 on move up by one.
  topRow->insertWidget(topRow->indexOf(sbAutoHide_) - 1, showAll);
  connect(showAll, &QToolButton::clicked, this, [this] { SpeedButton29Click(); });
  // The block column stands where it stood when the editor last moved it.
  if (hosts_.folders != nullptr) Model.BlockColumnLeft = hosts_.folders->BlockColumnAtLeft();
  // From now on the model shows itself here.
  Model.SetView(this);
}

// Called by the run when it starts or ends, so the model's flag, the buttons and both timers
// change together, whoever started or stopped the run.
void Tdlg_program_graph::RunningChanged(bool running) {
  Model.Running = running;
  sbStop_->setVisible(running);
  sbPlay_->setVisible(!running);
  if (running) {
    timerSecond_->start();
    timerRun_->start();
  } else {
    // Both timers stop before the marks are drawn, so no further Tick or SecondTick is due from
    // them once the run is over.
    timerRun_->stop();
    timerSecond_->stop();
    // The run's page is the main page now: the selected statement's
    // elements are marked on it.
    MarkSelectedElements();
  }
}

Tdlg_program_graph::~Tdlg_program_graph() {
  // The temporary folder is cleaned when the window goes, not when it hides.
  if (hosts_.folders != nullptr && !hosts_.folders->TempFolder().empty())
    CleanTempFolder(hosts_.folders->TempFolder());
  // The view is detached first, so that nothing the model does during the rest of the teardown
  // calls into a half-destroyed window.
  Model.SetView(nullptr);
  Run->RemoveRunStateObserver(debugRunWatch_);
  Run->RemoveRunStateObserver(*this);
  Run->RecordProgress = nullptr;  // its bar goes with the window
  // Stopped after both observers are removed and the progress callback is cleared; a stop reported
  // earlier would reach RunningChanged while the window is being taken down.
  Run->Stop();
}

// --- Run and stop -----------------------------------------------------------------------------

// The play button's runs keep and reuse their frames in the frame cache.
void Tdlg_program_graph::SB_PlayClick() { PlayProgram(false, false, true); }

// --- The model's view --------------------------------------------------------------------------

void Tdlg_program_graph::ShowCanvas(const platform::TBitmap&) { paper_->update(); }

// The bitmap argument is not used: update() only queues a repaint, and several calls before the
// next paint event are merged into one.
void Tdlg_program_graph::ShowTeacher(const platform::TBitmap&) { teacherStrip_->update(); }

void Tdlg_program_graph::CaptionChanged() { UpdateCaption(); }

// The main window's settings remember the column's place for the next start.
void Tdlg_program_graph::BlockColumnMoved(bool left) {
  if (hosts_.folders != nullptr) hosts_.folders->KeepBlockColumnAtLeft(left);
}

// Kind 0 is plain black text; kind 1 makes the hint a clickable link.
void Tdlg_program_graph::ShowHint(const AnsiString& text) { ShowHintMessage(text, 0); }

void Tdlg_program_graph::ShowFloatMessage(const AnsiString& text) {
  if (hosts_.paper) hosts_.paper->ShowFloatMessage(text);
}

void Tdlg_program_graph::Trace(std::string_view keyword, std::string_view text) { Run->Graph().Trace(keyword, text); }

std::optional<TPoint> Tdlg_program_graph::PlaceOffset(const AnsiString& element, const AnsiString& target,
                                                      const AnsiString& place) {
  return Run->Runtime().PlaceOffset(element, target, 0, 0, false, place);
}

std::optional<int> Tdlg_program_graph::SoundSeconds(const AnsiString& path) {
  // The duration is read as clock text and then converted. The result is optional, so callers have
  // to handle a sound whose length is not known.
  return ClockToSeconds(MediaDurationClock(platform::ExtractFilePath(path), platform::ExtractFileName(path), nullptr));
}

std::optional<AnsiString> Tdlg_program_graph::RandomDefaultAction() { return Run->Runtime().RandomDefaultAction(); }

void Tdlg_program_graph::DesignChanged() { StartLayoutTimer(); }

void Tdlg_program_graph::ParamWritten(const AnsiString& line) {
  // The frames cached for the selected statement no longer match its parameters, so they are
  // dropped before the new values go to the canvas. SelStart is taken to be the statement that
  // `line` was written to.
  InvalidateFrameCache(Model.SelStart);
  sync_.SyncToCanvas(StatementLineId(line), StatementKeyword(line), StatementParamText(line));
}

void Tdlg_program_graph::PlayAfterOpen() { timerPlay_->start(); }

void Tdlg_program_graph::ReleaseMediaFiles() {
  Run->Runtime().ReleaseBackgroundPlayer();
  Run->Runtime().ReleaseSoundPlayer();
}

void Tdlg_program_graph::ShowFileInPanel(const AnsiString& folder, const AnsiString& file) {
  // The folder comes first because the selection is made by bare file name, which means something
  // only within the folder being shown.
  SetCurrentFolder(folder);
  ShowFilePanel(true);
  SelectFileInPanel(platform::ExtractFileName(file));
}

void Tdlg_program_graph::InvalidateFrameCache(int statement) { quickPanels_->Panels.InvalidateFrameCache(statement); }

void Tdlg_program_graph::UpdateBoundMoveOffsets(const AnsiString& material, int x, int y) {
  quickPanels_->Panels.UpdateBoundMoveOffsets(material, x, y);
}

void Tdlg_program_graph::StatementPanelChanged() { panelView_->Refresh(); }

void Tdlg_program_graph::HandProgramToRun() {
  // A run ends the previews.
  StopPreviews();
  // The run works from the values handed over here, so a header setting changed later reaches it
  // at the next handover. A new header setting that a run needs has to be copied here as well.
  Run->ProgramFileName = Model.ProgramFileName;
  Run->PackLoopCount = Model.ProgramHeader.packLoopCount;
  Run->DrawingPerson = Model.ProgramHeader.drawingPerson;
  Run->RunContext().DrawingHandPen = Model.ProgramHeader.drawingPen;
  Run->RunContext().DrawingLineOption = Model.ProgramHeader.drawLine;
  Run->Runtime().AutoSpeaker = Model.ProgramHeader.autoSpeaker;
  Run->Runtime().AutoIdleAction = Model.ProgramHeader.autoSpeakerAction;
}

// The three flags tell the run commands apart: the play button passes false, false, true, the run
// that skips packed modules true, false, and the subtitle run false, true. The pause request,
// highlight and debug text of the previous run are reset before the start.
void Tdlg_program_graph::PlayProgram(bool skipPackModules, bool timedOnly, bool cacheFrames) {
  HandProgramToRun();
  Run->SkipPackModules = skipPackModules;
  Run->Graph().HighlightTag = 0;
  Run->RunContext().PauseRequested = false;
  Run->Graph().DebugText.clear();
  // Text still being typed must be in ProgramLines before Start reads them. Opening the editor at
  // -1, which is no line, then leaves it closed during the run.
  Model.CommitInPlaceEdit();
  Model.OpenInPlaceEditor(-1);
  // The timer starts only when the run was accepted; otherwise there would be nothing to tick.
  if (Run->Start(Model.ProgramLines, timedOnly, cacheFrames)) timerRun_->start();
}

void Tdlg_program_graph::SB_StopClick() { Run->Stop(); }

void Tdlg_program_graph::N9Click() { PlayProgram(true, false); }

bool Tdlg_program_graph::CanRun(TRunKind kind) const {
  // A run under way is ended by the same items.
  if (Run->Running()) return true;
  switch (kind) {
    case TRunKind::Whole: return !Model.ProgramLines.Empty();
    case TRunKind::Selected: return Model.HasSelectedStatement();
    // Builds the whole list of timed statements just to see whether it is empty, so the answer
    // follows the same rule as the run itself.
    case TRunKind::Timed: return !BuildTimedRunList(Model.ProgramLines).Empty();
  }
  // Reached only for a value outside the enumeration; every named kind returns above.
  return false;
}

void Tdlg_program_graph::RunTimedOnly() { PlayProgram(false, true); }

QWidget* Tdlg_program_graph::Overlay() const { return overlay_; }

// --- Sizing ---------------------------------------------------------------------------------

TEditorFrameInput Tdlg_program_graph::FrameInput() const {
  TEditorFrameInput in;
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  // With no screen at all, the available area keeps the defaults of TEditorFrameInput.
  if (screen) {
    const QRect available = screen->availableGeometry();
    in.availableLeft = available.left();
    in.availableTop = available.top();
    in.availableWidth = available.width();
    in.availableHeight = available.height();
  }
  in.paperRight = MainWindow ? MainWindow->PaperRight() : 0;
  // isHidden() reports the strip's own state. isVisible() would be false for a strip that is
  // switched on while the window itself is not shown yet, and the frame would come out too narrow.
  in.teacherStrip = !teacherStrip_->isHidden();
  if (pnLeft_ && !pnLeft_->isHidden()) in.filePanelWidth = pnLeft_->width();
  return in;
}

void Tdlg_program_graph::ApplyFrame(const TEditorFrame& f) {
  // Set before the resize, so auto-hide later returns to this height and not to an older one. The
  // model is redrawn afterwards because its bitmaps must fit the new size.
  SavedHeight = f.height;
  setGeometry(f.left, f.top, f.width, f.height);
  Model.Refresh();
  Model.PaintPalette();
}

TEditorFrame Tdlg_program_graph::FrameBesidePaper(bool maximised) {
  TEditorFrameInput in = FrameInput();
  TEditorFrame f = EditorFrameFor(in, maximised);
  // The editor and the main paper share the screen: where the editor would
  // cover the stage, the main window makes room at its right first.
  if (EditorCoversPaper(in, f) && MainWindow != nullptr) {
    // Asks for the width from the editor's left edge to the right end of the screen, plus the gap.
    // With an available area from 0 to 1920 and the editor at 1400, that is 520 plus
    // kEditorPaperGap. The paper's new right edge comes back, and the frame is worked out again
    // from it.
    in.paperRight = MainWindow->KeepPaperClearOf(in.availableLeft + in.availableWidth - f.left + kEditorPaperGap);
    f = EditorFrameFor(in, maximised);
  }
  // What room there still is not, the editor gives up from its own width.
  return NarrowedBesidePaper(in, f);
}

void Tdlg_program_graph::SB_MaxClick() {
  Maximised = true;
  sbMax_->hide();
  sbWin_->hide();
  ApplyFrame(FrameBesidePaper(true));
}

void Tdlg_program_graph::SB_WinClick() {
  Maximised = false;
  sbWin_->hide();
  sbMax_->show();
  ApplyFrame(FrameBesidePaper(false));
}

void Tdlg_program_graph::PnCaptionDblClick() { Maximised ? SB_WinClick() : SB_MaxClick(); }

// Runs the handler of the current state again, so the frame is recomputed from the present screen,
// paper and side strips without changing the state.
void Tdlg_program_graph::ReapplyWindowSize() { Maximised ? SB_MaxClick() : SB_WinClick(); }

void Tdlg_program_graph::SetTeacherStripVisible(bool on) {
  // Must be read before setVisible. Hidden and wanted on, or shown and wanted off, both compare
  // equal and mean a change; the other two cases leave the window's size alone.
  const bool changed = teacherStrip_->isHidden() == on;
  teacherStrip_->setVisible(on);
  Model.TeacherStripVisible = on;
  // The window is as wide as the strip needs.
  if (changed) ReapplyWindowSize();
}

// --- Auto-hide ------------------------------------------------------------------------------

void Tdlg_program_graph::SpeedButton25Click() {
  // The running timer is itself the on/off state. Switching off leaves the window at its present
  // height; switching on shrinks it at once, without waiting for a tick.
  if (timerAutoHide_->isActive()) {
    timerAutoHide_->stop();
    return;
  }
  // ApplyFrame normally has set SavedHeight already. The current height is taken only when there
  // is none, and it must be read before the resize below makes it the strip's height.
  if (SavedHeight <= 0) SavedHeight = height();
  resize(width(), kEditorHiddenHeight);
  AutoHidden = true;
  timerAutoHide_->start();
}

void Tdlg_program_graph::Timer_auto_hideTimer(bool pointerInside) {
  // While the page panel is shown, auto-hide is ended and not just paused: it takes another click
  // on the button to start it again.
  if (MainWindow && MainWindow->PagePanelShown()) {
    timerAutoHide_->stop();
    return;
  }
  if (y() < 0) move(x(), 0);
  // AutoHideTick works out the next state from the heights, the flag and the pointer; this method
  // only stores and applies it. The comparison below avoids a resize on each of the ten ticks a
  // second.
  const TAutoHide next = AutoHideTick({height(), SavedHeight, AutoHidden}, pointerInside);
  SavedHeight = next.savedHeight;
  AutoHidden = next.hidden;
  if (next.height != height()) resize(width(), next.height);
}

void Tdlg_program_graph::UnhideWindow() {
  const TAutoHide next = Unhide({height(), SavedHeight, AutoHidden});
  AutoHidden = next.hidden;
  if (next.height != height()) resize(width(), next.height);
}

// --- Hint panel, teacher view ------------------------------------------------------------------

void Tdlg_program_graph::ShowHintMessage(const AnsiString& text, int kind) {
  hint_->setText(Q(text));
  hint_->setStyleSheet(kind == 1 ? "color: blue;" : "color: black;");
  hint_->setCursor(kind == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
  // Kept on the label itself, where eventFilter reads it to decide whether a click opens the
  // folder.
  hint_->setProperty("kind", kind);
  // Text width plus 20 pixels of margin. A 200-pixel text gives 220; if the send button shows, it
  // stands at x = 220, and a 60-pixel button widens the hint to 284.
  int w = hint_->fontMetrics().horizontalAdvance(hint_->text()) + 20;
  // A saved program's link offers "发送" at its right end.
  const bool send = kind == 1 && !Model.ProgramFileName.empty();
  if (sbHintb_) {
    sbHintb_->setVisible(send);
    if (send) {
      sbHintb_->move(w, 0);
      w += sbHintb_->sizeHint().width() + 4;
    }
  }
  const int h = hint_->sizeHint().height();
  const QRect paper = paper_->geometry();
  // The hint and the paper are both laid out in window coordinates. With the paper at left 40 and
  // 800 wide, a 284-pixel hint starts at 40 + 516 / 2 = 298. QRect::bottom() is the last row
  // inside, so one row of paper stays free below the hint.
  hint_->setGeometry(paper.left() + (paper.width() - w) / 2, paper.bottom() - h, w, h);
  hint_->show();
  hint_->raise();
  timerHint_->start();
}

void Tdlg_program_graph::SetTeacherMode(bool on) { Model.TeacherMode = on; }

// Off greys the panel and puts the overlay on top of it; on undoes both. The two must change
// together, because the overlay would otherwise swallow clicks meant for an enabled panel.
void Tdlg_program_graph::EnableStatementPanel(bool on) {
  if (on) {
    Fill(pnB_, platform::ColorToQColor(Model.UiColour));
    pnB_->setEnabled(true);
    overlay_->hide();
    return;
  }
  Fill(pnB_, QColor(169, 236, 147));
  pnB_->setEnabled(false);
  overlay_->setGeometry(pnB_->geometry());
  overlay_->show();
  overlay_->raise();
}

void Tdlg_program_graph::OverlayClick() {
  // A demonstration stays locked: a click on the overlay ends teacher mode only for the user's own
  // program.
  if (Model.DemoMode) return;
  SetTeacherMode(false);
  Model.PanelLine = -1;
  EnableStatementPanel(true);
}

void Tdlg_program_graph::CloseEditor() {
  timerAutoHide_->stop();
  folderShare_.Stop();
  StopPhoneRow();
  // Saved before the window hides. The window object lives on, so reopening goes through
  // showEvent, which makes the next autosave possible.
  Model.AutosaveOnClose();
  hide();
  // The main window gets its paper back: no points are taken for the
  // editor any more and no program's events or input wait hold it, its
  // toolbars show again, and its document is no longer the one it had
  // before the programming started.
  ReleasePaperFromPrograms(Run->RunContext());
  if (MainWindow != nullptr) {
    MainWindow->ShowToolPanels(true);
    // Gives back the room that FrameBesidePaper asked the main window to keep free.
    MainWindow->KeepPaperClearOf(0);
  }
  if (hosts_.paper != nullptr) hosts_.paper->ClearToolPoints();
  if (hosts_.documents != nullptr) {
    hosts_.documents->ForgetDocumentFileName();
    hosts_.documents->RestorePaperSize();
  }
}

void Tdlg_program_graph::showEvent(QShowEvent* event) {
  // The next close writes the autosave again.
  Model.AutosaveDone = false;
  QWidget::showEvent(event);
}

void Tdlg_program_graph::closeEvent(QCloseEvent* event) {
  timerAutoHide_->stop();
  CanvasMode = 0;
  Model.AutosaveOnClose();
  QWidget::closeEvent(event);
}

// --- Program files ----------------------------------------------------------------------------

void Tdlg_program_graph::ProgramReplaced() {
  // A run of the old program is ended before the panels are reset for the new one.
  if (Run->Running()) SB_StopClick();
  panelProgram_.clear();
  SetTeacherMode(false);
  // A demonstration being watched is read-only.
  EnableStatementPanel(!Model.DemoMode);
  panelView_->Clear();
  HideStatementButtons();
  UpdateCaption();
}

void Tdlg_program_graph::SBNewClick() {
  // False means the program was not replaced, so the panels and caption stay as they are. The
  // wizard follows ProgramReplaced, starting from an editor already reset.
  if (!Model.NewProgramCommand()) return;
  ProgramReplaced();
  if (Model.VideoCreation) NewProgramWizard();
}

void Tdlg_program_graph::SB_OpenClick() {
  if (!Model.OpenProgramCommand()) return;
  ProgramReplaced();
  ShowProgramInPanel();
}

void Tdlg_program_graph::I_OpenDirClick() {
  // Reached from the edit menu and from a click on a link hint. Without a file name there is no
  // folder to open, so the user gets a message instead.
  if (Model.ProgramFileName.empty()) {
    platform::Ui().ShowMessage("文件没有保存"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  // The folder is shown by the desktop's own file browser, without a shell.
  OpenFolderExternally(platform::ExtractFileDir(Model.ProgramFileName));
}

void Tdlg_program_graph::SB_SaveClick() {
  Model.SaveProgram();
  UpdateCaption();
}

void Tdlg_program_graph::SB_SaveAsClick() {
  // Copied first because SaveProgramAs can change the name. The comparison ignores case, so going
  // from "A.g" to "a.g" does not move the file panel.
  const AnsiString before = Model.ProgramFileName;
  const bool saved = Model.SaveProgramAs();
  UpdateCaption();
  // A program under its new name shows in the file panel.
  if (saved && !Model.ProgramFileName.empty() && DiffersNoCase(before, Model.ProgramFileName)) ShowProgramInPanel();
}

bool Tdlg_program_graph::eventFilter(QObject* watched, QEvent* event) {
  if (TestMenuPress(watched, event)) return true;
  if (watched == edd_ && event->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(event);
    using IK = TProgramGraphModel::TInPlaceKey;
    const bool mod = ke->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    // Stays empty for keys the model does not handle. A plain Backspace or Delete thus falls
    // through and edits the line as usual; only with Ctrl or Shift does it become a model command.
    std::optional<IK> key;
    switch (ke->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: key = IK::Enter; break;
      case Qt::Key_Up: key = IK::Up; break;
      case Qt::Key_Down: key = IK::Down; break;
      case Qt::Key_Backspace: if (mod) key = IK::DeleteToPrevious; break;
      case Qt::Key_Delete: if (mod) key = IK::DeleteToNext; break;
      default: break;
    }
    if (key) {
      // The model works from InPlaceEditText and not from the widget, so the typed text is handed
      // over before the key. The editor is placed again afterwards because the key may have moved
      // it to another line.
      Model.InPlaceEditText = platform::QStringToGbk(edd_->text());
      Model.InPlaceKey(*key);
      PlaceInPlaceEditor();
      return true;
    }
  }
  // A hint of kind 1 is a link to the program's folder.
  if (watched == hint_ && event->type() == QEvent::MouseButtonRelease) {
    if (hint_->property("kind").toInt() == 1) I_OpenDirClick();
    return true;
  }
  if (watched == caption_ && event->type() == QEvent::Resize) {
    // "退出程序" stands at the caption's right end.
    if (auto* quit = caption_->findChild<QToolButton*>("SpeedButton13"))
      quit->move(caption_->width() - quit->width(), 0);
    // False lets the label handle its own resize; the filter only follows it.
    return false;
  }
  if (watched == caption_) {
    // Only mouse events are QMouseEvents: the cast waits for the type.
    const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
    switch (event->type()) {
      case QEvent::MouseButtonDblClick: PnCaptionDblClick(); return true;
      case QEvent::MouseButtonPress:
        captionPressed_ = true;
        // The offset of the pointer inside the window. With the window at (100, 50) and a press at
        // (130, 58) it is (30, 8); moving to (200, 108) then puts the window at (170, 100), and
        // the same spot stays under the pointer.
        dragFrom_ = mouse()->globalPosition().toPoint() - frameGeometry().topLeft();
        return true;
      case QEvent::MouseMove:
        // The pointer on the caption brings a hidden window back at once, without waiting for the
        // next tick.
        if (timerAutoHide_->isActive()) UnhideWindow();
        if (captionPressed_ && (mouse()->buttons() & Qt::LeftButton))
          move(mouse()->globalPosition().toPoint() - dragFrom_);
        return true;
      case QEvent::MouseButtonRelease: captionPressed_ = false; return true;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// --- Edit menu ------------------------------------------------------------------------------------

void Tdlg_program_graph::BuildEditMenu() {
  popupMenu1_ = new QMenu(this);
  const auto add = [this](const AnsiString& caption, auto&& slot) {
    QAction* a = popupMenu1_->addAction(Q(caption));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  undo_ = add("撤销(&Z)"_gbk, [this] { Model.Undo(); });
  redo_ = add("重做(&U)"_gbk, [this] { Model.Redo(); });
  popupMenu1_->addSeparator();
  cut_ = add("剪切(&X)"_gbk, [this] { Model.Cut(); });
  copy_ = add("复制(&C)"_gbk, [this] { Model.Copy(); });
  paste_ = add("粘贴(&V)"_gbk, [this] { PasteClick(); });
  copyOne_ = add("复制一个(&Y)"_gbk, [this] { Model.Duplicate(); });
  QAction* copyCode = add("复制代码(&O)"_gbk, [this] { Model.CopyCode(false); });
  QAction* pasteCode = add("粘贴代码(&S)"_gbk, [this] {
    // False leaves the program unchanged, so the panel and the statement buttons keep what they
    // show.
    if (!Model.PasteCode()) return;
    panelView_->Clear();
    HideStatementButtons();
  });
  clearHold_ = add("清空临时挂起(T)"_gbk, [this] { Model.ClearHold(); });
  popupMenu1_->addSeparator();
  QAction* insertBreak = add("中断(&B)"_gbk, [this] { Model.InsertBreak(); });
  QAction* insertSegment = add("分段(&K)"_gbk, [this] {
    Model.InsertSegment();
    Model.PanelLine = -1;
    panelView_->Refresh();
  });
  openFolder_ = add("打开文件所在文件夹(&F)"_gbk, [this] { I_OpenDirClick(); });
  popupMenu1_->addSeparator();
  tempDelete_ = add("临时删除(&D)"_gbk, [this] {
    // The item's own caption, cut at the bracket, is the command: "临时删除(&D)" passes "临时删除". The
    // captions set in UpdateEditMenu therefore decide what happens, and a new wording has to be
    // changed in the model too.
    Model.TempDeleteOrRestore(platform::QStringToGbk(tempDelete_->text().section('(', 0, 0)));
  });
  expandAll_ = add("展开所有分段折叠"_gbk, [this] { Model.ExpandAllFolds(); });
  QAction* deleteAbove = add("删除选择以上的"_gbk, [this] { Model.DeleteAbove(); });
  QAction* deleteBelow = add("删除选择以下的"_gbk, [this] { Model.DeleteBelow(); });
  popupMenu1_->addSeparator();
  pack_ = add("打包(&Q)"_gbk, [this] {
    const AnsiString caption = platform::QStringToGbk(pack_->text().section('(', 0, 0));
    // The same item packs or unpacks according to the caption UpdateEditMenu gave it. Renaming
    // "解包" there without changing it here would turn unpacking into packing.
    if (caption == "解包"_gbk) Model.UnpackStatements();
    else Model.PackStatements();
    HideStatementButtons();
  });
  savePack_ = add("保存打包模块"_gbk, [this] { N_Save_PackClick(); });
  add("插入打包模块"_gbk, [this] { N10Click(); });
  debugPack_ = add("单独调试打包模块(&I)"_gbk, [this] { Debug_PackClick(); });
  popupMenu1_->addSeparator();
  QAction* runSkipping = add("调试运行-跳过打包模块(&H)"_gbk, [this] { N9Click(); });
  QAction* runTimed = add("调试运行-字幕(&W)"_gbk, [this] { RunTimedOnly(); });
  // Captions and visibility depend on the selection, so they are brought up to date each time the
  // menu is about to open.
  connect(popupMenu1_, &QMenu::aboutToShow, this, [this] { UpdateEditMenu(); });
  EnableWhileOpen(popupMenu1_, runSkipping, [this] { return CanRun(TRunKind::Whole); });
  EnableWhileOpen(popupMenu1_, runTimed, [this] { return CanRun(TRunKind::Timed); });
  // Greyed while there is nothing to go back or forward to, nothing in the
  // copy buffer, or no statement above or below the selected one.
  EnableWhileOpen(popupMenu1_, undo_, [this] { return Model.CanUndo(); });
  EnableWhileOpen(popupMenu1_, redo_, [this] { return Model.CanRedo(); });
  EnableWhileOpen(popupMenu1_, paste_, [this] { return Model.CanPaste(); });
  EnableWhileOpen(popupMenu1_, copyCode, [this] { return !Model.ProgramLines.Empty(); });
  EnableWhileOpen(popupMenu1_, pasteCode, [this] { return !Trim(Model.Clipboard->Text()).empty(); });
  for (QAction* insertion : {insertBreak, insertSegment})
    EnableWhileOpen(popupMenu1_, insertion, [this] { return Model.HasSelectedStatement(); });
  // With five statements this is enabled for a selection starting at 1 to 4, and the item for
  // those below at 0 to 3. A SelStart of -1, no selection, disables both.
  EnableWhileOpen(popupMenu1_, deleteAbove,
                  [this] { return Model.SelStart > 0 && Model.SelStart < Model.ProgramLines.Count(); });
  EnableWhileOpen(popupMenu1_, deleteBelow,
                  [this] { return Model.SelStart >= 0 && Model.SelStart + 1 < Model.ProgramLines.Count(); });
}

void Tdlg_program_graph::UpdateEditMenu() {
  const bool selected = Model.HasSelection();
  // Keeps the range from running backwards when SelEnd lies before SelStart.
  const int last = std::max(Model.SelStart, Model.SelEnd);
  expandAll_->setVisible(!selected && Model.HasFoldedHead());
  // Without a selection the whole program is searched. The item then shows only if something can
  // be restored; with a selection it is shown in either wording.
  const bool restore = selected ? Model.HasTempDeletedLine(Model.SelStart, last)
                                : Model.HasTempDeletedLine(0, Model.ProgramLines.Count() - 1);
  tempDelete_->setText(Q(restore ? "恢复临时删除(&D)"_gbk : "临时删除(&D)"_gbk));
  tempDelete_->setVisible(selected || restore);
  cut_->setEnabled(selected);
  copy_->setEnabled(selected);
  copyOne_->setVisible(selected);
  clearHold_->setVisible(!Model.HoldLines.Empty());
  openFolder_->setVisible(!Model.ProgramFileName.empty());
  // The index is checked before the line is read, as the selection alone does not prove that the
  // statement exists.
  const bool packLine = selected && Model.SelStart < Model.ProgramLines.Count() &&
                        StatementKeyword(Model.ProgramLines[Model.SelStart]) == "打包模块"_gbk;
  pack_->setText(Q(packLine ? "解包(&Q)"_gbk : "打包(&Q)"_gbk));
  // Packing needs at least two statements: a selection from 3 to 5 shows the item and one from 3
  // to 3 hides it, unless that one statement is a packed module, which can be unpacked.
  pack_->setVisible(packLine || (selected && Model.SelStart < Model.SelEnd));
  savePack_->setVisible(packLine);
  debugPack_->setText(Q(Model.PackDebugging() ? "退出打包模块调试(&I)"_gbk : "单独调试打包模块(&I)"_gbk));
  // Stays visible during pack debugging whatever is selected, since the item is then the way out
  // of it.
  debugPack_->setVisible(Model.PackDebugging() || packLine);
  UpdateMoreEditMenu();
}

void Tdlg_program_graph::OpenEditMenu(const QPoint& globalPos) {
  // popup() returns at once and the menu runs from the event loop, so code after a call to this
  // method must not expect a choice to have been made.
  popupMenu1_->popup(globalPos + QPoint(2, 2));
}

}  // namespace hlxk
