// The block editor window's statement panel, its floating statement
// buttons (PnPack, PnBreak), the in-place edit box Edd with PnEdd, the
// pack fields PnPackPara and the pack items of the edit menu.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "blockeditor/ui/program_graph_window.h"
#include "blockeditor/ui/statement_panel_view.h"
#include "blocklang/block_program_file.h"
#include "blocklang/statement_line_text.h"
#include "editor/block_editor_paper.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Builds and steers the controls that float over the program canvas, the in-place edit box and the
// pack fields, and runs the pack commands. Button clicks go to Model, which changes the program;
// the controls are then shown, hidden or placed again from what Model reports.
// ShowStatementButtons chooses and positions the two button rows, and RefreshFloatingPanels
// repeats this after a change while the pack row is visible. The text being edited in place lives
// in Model.InPlaceEditText, with the edit box as its view. The build methods must run before the
// methods that show or place their widgets.
constexpr int kPnEddWidth = 36;

// The place nearest (x, y) where a floating panel stands whole inside the
// canvas it floats over.
QPoint InsideParent(const QWidget* panel, int x, int y) {
  const QWidget* over = panel->parentWidget();
  if (over == nullptr) return {x, y};
  // The inner max keeps the upper bound from falling below 0, where std::clamp would be undefined.
  // On a canvas 300 wide, a panel 80 wide asked for at x = 250 lands at 220; on a canvas 60 wide
  // it lands at 0.
  return {std::clamp(x, 0, std::max(0, over->width() - panel->width())),
          std::clamp(y, 0, std::max(0, over->height() - panel->height()))};
}

QToolButton* PanelButton(QWidget* parent, QHBoxLayout* row, const AnsiString& caption, const char* name) {
  return RowButton(parent, row, name, caption, caption);
}

// Hands back the new panel's layout through row, so the caller can add buttons to it. The
// background is filled because a child widget would otherwise let the canvas show through between
// the buttons. The parent owns the panel, which stays hidden until it is placed.
QWidget* FloatingPanel(QWidget* parent, const char* name, QHBoxLayout*& row) {
  auto* p = new QWidget(parent);
  p->setObjectName(name);
  p->setAutoFillBackground(true);
  row = new QHBoxLayout(p);
  row->setContentsMargins(1, 1, 1, 1);
  row->setSpacing(1);
  p->hide();
  return p;
}

}  // namespace

// --- Building ---------------------------------------------------------------------------------

// The statement panel's layout shown: the loop panel and the pack fields it
// asks for.
void Tdlg_program_graph::StatementLayoutShown(const TPanelLayout& layout) {
  // A position or a size statement is marked on the white main paper, with
  // the size or position statement directly beside it.
  platform::TBitmap* paper = hosts_.paper != nullptr ? hosts_.paper->PaperPicture() : nullptr;
  if (paper != nullptr && !Model.TeacherMode && Model.SelStart >= 0 && Model.SelStart < Model.ProgramLines.Count()) {
    const AnsiString& line = Model.ProgramLines[Model.SelStart];
    const AnsiString keyword(StatementKeyword(line));
    const bool size = keyword == "大小"_gbk;
    // The whole paper picture is painted over before marking, so marks of an earlier statement do
    // not remain. A size line is paired with an adjacent position line and a position line with an
    // adjacent size line. The repaint comes last, once the picture is complete.
    if (size || keyword == "位置"_gbk) {
      paper->Canvas->Brush->Color = platform::clWhite;
      paper->Canvas->Brush->Style = platform::bsSolid;
      paper->Canvas->FillRect(TRect(0, 0, paper->Width(), paper->Height()));
      const AnsiString beside = Model.AdjacentLineOfKind(size ? "位置"_gbk : "大小"_gbk);
      if (size) Model.MarkSizeOnPaper(*paper, line, beside);
      else Model.MarkPointOnPaper(*paper, line, beside);
      hosts_.paper->RepaintPaper();
    }
  }
  if (pnLoop_) ShowLoopPanel(layout.showLoopPanel);
  pnPackPara_->setVisible(layout.showPackFields);
  if (layout.showPackFields) {
    // setText fires textChanged, whose handler writes to the model. Without this flag, merely
    // showing a statement would write its own values back while the fields are half filled.
    packFilling_ = true;
    const TProgramGraphModel::TPackFields f = Model.PackFields();
    packFields_[0]->setText(Q(f.dx));
    packFields_[1]->setText(Q(f.dy));
    packFields_[2]->setText(Q(f.scale));
    packFilling_ = false;
  }
}

// Needs pnB_ and paper_ to exist already, as they become the parents here. The window's other
// methods use the button pointers kept in members, so this has to precede any showing of the
// buttons.
void Tdlg_program_graph::BuildFloatingPanels() {
  panelView_ = new TStatementPanelView(Model, *this, pnB_);
  panelView_->Documents = hosts_.documents;
  panelView_->Paper = hosts_.paper;

  QHBoxLayout* row = nullptr;
  pnPack_ = FloatingPanel(paper_, "PnPack", row);
  PanelButton(pnPack_, row, "从当前位置开始运行"_gbk, "SpeedButton37")->setText(">>");
  bnPack_ = PanelButton(pnPack_, row, "打包"_gbk, "BnPack");
  auto* copy = PanelButton(pnPack_, row, "复制"_gbk, "BnCopy");
  auto* del = PanelButton(pnPack_, row, "删除"_gbk, "BnDel");
  bnPaste_ = PanelButton(pnPack_, row, "粘贴"_gbk, "BnPaste");
  auto* cut = PanelButton(pnPack_, row, "剪切"_gbk, "Button1");
  auto* run = PanelButton(pnPack_, row, "运行"_gbk, "BnRun");
  bnFold_ = PanelButton(pnPack_, row, "折叠"_gbk, "Bn_Fold");
  auto* fold = bnFold_;
  // The button is found again by object name, so this text has to match the name given when it was
  // created.
  connect(pnPack_->findChild<QToolButton*>("SpeedButton37"), &QToolButton::clicked, this,
          [this] { RunSelection(true); });
  // Hiding comes before the change: RefreshFloatingPanels places the rows again only while pnPack_
  // is visible, so a refresh during packing leaves them hidden.
  connect(bnPack_, &QToolButton::clicked, this, [this] {
    HideStatementButtons();
    Model.PackStatements();
  });
  copyMenu_ = new QMenu(this);
  connect(copyMenu_->addAction(Q("复制出一份(&P)"_gbk)), &QAction::triggered, this, [this] { Model.Duplicate(); });
  connect(copyMenu_->addAction(Q("复制到剪贴板(&C)"_gbk)), &QAction::triggered, this, [this] {
    Model.Copy();
    HideStatementButtons();
  });
  connect(copyMenu_->addAction(Q("分段内模块复制出一份(&D)"_gbk)), &QAction::triggered, this,
          [this] { Model.CopySegmentInPlace(); });
  connect(copyMenu_->addAction(Q("分段内模块复制出一份到最后(&E)"_gbk)), &QAction::triggered, this,
          [this] { Model.CopySegmentToEnd(); });
  // Left: a segment head offers its copy menu, anything else is copied;
  // right: a copy of the selection goes in at once.
  connect(copy, &QToolButton::clicked, this, [this] {
    if (!Model.HasSelection()) return;
    if (Model.SelectedSegmentKind() != 0) {
      copyMenu_->popup(QCursor::pos() + QPoint(2, 2));
      return;
    }
    Model.Copy();
    HideStatementButtons();
  });
  // Qt sends customContextMenuRequested only under this policy; without it the right press would
  // not reach the handler below.
  copy->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(copy, &QWidget::customContextMenuRequested, this, [this] {
    if (Model.HasSelection()) Model.Duplicate();
  });
  connect(bnPaste_, &QToolButton::clicked, this, [this] { PasteClick(); });
  connect(cut, &QToolButton::clicked, this, [this] {
    HideStatementButtons();
    Model.Cut();
  });
  connect(run, &QToolButton::clicked, this, [this] { RunSelection(false); });
  connect(fold, &QToolButton::clicked, this, [this] { Model.FoldOrUnfoldSelected(); });

  delMenu_ = new QMenu(this);
  // After a deletion the buttons and the statement panel would still refer to a line that is gone,
  // so both are put away.
  const auto afterDelete = [this] {
    HideStatementButtons();
    panelView_->Clear();
  };
  connect(delMenu_->addAction(Q("删除选择项(&L)"_gbk)), &QAction::triggered, this, [this, afterDelete] {
    // A range cutting through a block takes the block's closer with it.
    Model.DeleteSelection();
    afterDelete();
  });
  connect(delMenu_->addAction(Q("删除同类模块(&M)"_gbk)), &QAction::triggered, this, [this, afterDelete] {
    Model.DeleteSameKind();
    afterDelete();
  });
  connect(delMenu_->addAction(Q("删除选择项及以下所有模块(&D)"_gbk)), &QAction::triggered, this, [this] {
    if (Model.HasSelection()) Model.DeleteBelow();
  });
  delPart_ = delMenu_->addAction(Q("删除分段内模块(&P)"_gbk));
  connect(delPart_, &QAction::triggered, this, [this, afterDelete] {
    Model.DeleteSegment();
    afterDelete();
  });
  // Greyed without a selected statement, the segment items without a
  // segment head, deleting below without a statement below.
  const auto statement = [this] { return Model.HasSelectedStatement(); };
  const auto segment = [this] { return Model.HasSelectedStatement() && Model.SelectedSegmentKind() != 0; };
  const QList<QAction*> copies = copyMenu_->actions();
  // Relies on the order in which copyMenu_ was filled: items 0 and 1 need a selected statement,
  // items 2 and 3 a segment head. The std::function conversion is needed because the two lambdas
  // have different types and the conditional expression needs a common one.
  for (int i = 0; i < copies.size(); ++i) EnableWhileOpen(copyMenu_, copies[i], i < 2 ? std::function<bool()>(statement) : segment);
  const QList<QAction*> deletions = delMenu_->actions();
  for (QAction* a : deletions) EnableWhileOpen(delMenu_, a, statement);
  // Index 2 is the item that deletes downwards, so inserting an item above it means changing this
  // number. With 5 lines and the selection at 4, 4 + 1 < 5 fails and the item is grey; at 3 it is
  // enabled.
  EnableWhileOpen(delMenu_, deletions[2], [this] { return Model.SelStart >= 0 && Model.SelStart + 1 < Model.ProgramLines.Count(); });
  EnableWhileOpen(delMenu_, delPart_, segment);
  connect(del, &QToolButton::clicked, this, [this] {
    // The segment item is hidden by the line's keyword, before the menu pops up, while its greying
    // follows SelectedSegmentKind as the menu opens.
    const bool segment = Model.HasSelection() && Model.SelStart < Model.ProgramLines.Count() &&
                         StatementKeyword(Model.ProgramLines[Model.SelStart]) == "分段"_gbk;
    delPart_->setVisible(segment);
    delMenu_->popup(QCursor::pos() + QPoint(2, 2));
  });

  // row now points to the layout of pnBreak_; buttons made from here on go there, while the
  // earlier ones stay in pnPack_.
  pnBreak_ = FloatingPanel(paper_, "PnBreak", row);
  auto* brk = PanelButton(pnBreak_, row, "中断"_gbk, "SpeedButton23");
  sbP_ = PanelButton(pnBreak_, row, "分段"_gbk, "SB_P");
  auto* seg = sbP_;
  sbPDel_ = PanelButton(pnBreak_, row, "分段临时删除"_gbk, "SB_P_Del");
  sbPRestore_ = PanelButton(pnBreak_, row, "分段恢复"_gbk, "SB_P_Restore");
  // Showing the buttons again reads the segment kind afresh, so the delete and restore buttons
  // change places without a new selection.
  connect(sbPDel_, &QToolButton::clicked, this, [this] {
    Model.TempDeleteOrRestore("临时删除"_gbk);
    ShowStatementButtons();
  });
  connect(sbPRestore_, &QToolButton::clicked, this, [this] {
    Model.TempDeleteOrRestore("恢复临时删除"_gbk);
    ShowStatementButtons();
  });
  sbEye1_ = PanelButton(pnBreak_, row, "设计时显示"_gbk, "SB_Eye1");
  sbEye0_ = PanelButton(pnBreak_, row, "设计时隐藏"_gbk, "SB_Eye0");
  sbAct_ = PanelButton(pnBreak_, row, "插入人物动作表情"_gbk, "SB_Act");
  connect(brk, &QToolButton::clicked, this, [this] { Model.InsertBreak(); });
  connect(seg, &QToolButton::clicked, this, [this] {
    Model.InsertSegment();
    // Reset before Refresh, which would otherwise run with the former line number still set.
    Model.PanelLine = -1;
    panelView_->Refresh();
  });
  // Hidden statements are remembered by line id rather than by position, so the list does not
  // depend on line numbers. The index test keeps repeated clicks harmless to the list: hiding
  // twice adds no second entry, and showing an id that is not listed deletes nothing. The buttons
  // are then shown again to swap the two eye buttons.
  const auto designToggle = [this](bool hide) {
    if (!Model.HasSelection() || Model.SelStart >= Model.ProgramLines.Count()) return;
    const AnsiString id(StatementLineId(Model.ProgramLines[Model.SelStart]));
    const int at = IndexOfTextNoCase(id, Model.DesignHiddenIds);
    if (hide && at < 0) Model.DesignHiddenIds.Add(id);
    if (!hide && at >= 0) Model.DesignHiddenIds.Delete(at);
    ShowStatementButtons();
    // The design picture follows.
    StartLayoutTimer();
  };
  connect(sbEye0_, &QToolButton::clicked, this, [designToggle] { designToggle(true); });
  connect(sbEye1_, &QToolButton::clicked, this, [designToggle] { designToggle(false); });
}

void Tdlg_program_graph::BuildInPlaceEditor() {
  edd_ = new QLineEdit(paper_);
  edd_->setObjectName("Edd");
  edd_->setFrame(false);
  edd_->hide();
  edd_->installEventFilter(this);
  // textEdited, unlike textChanged, is not sent for setText, so text placed by PlaceInPlaceEditor
  // does not come back here as if the user had typed it.
  connect(edd_, &QLineEdit::textEdited, this, [this](const QString& text) {
    Model.InPlaceEditText = platform::QStringToGbk(text);
  });
  QHBoxLayout* row = nullptr;
  pnEdd_ = FloatingPanel(paper_, "PnEdd", row);
  // The panel fills its background from the Window colour, so changing that role alone turns it
  // white.
  QPalette white = pnEdd_->palette();
  white.setColor(QPalette::Window, Qt::white);
  pnEdd_->setPalette(white);
  auto* copy = PanelButton(pnEdd_, row, "复制"_gbk, "SpeedButton7");
  auto* paste = PanelButton(pnEdd_, row, "粘贴"_gbk, "SpeedButton21");
  connect(copy, &QToolButton::clicked, this, [this] {
    // With nothing marked in the box the clipboard keeps its content.
    if (edd_->hasSelectedText()) QApplication::clipboard()->setText(edd_->selectedText());
  });
  connect(paste, &QToolButton::clicked, this, [this] {
    edd_->paste();
    Model.InPlaceEditText = platform::QStringToGbk(edd_->text());
  });
}

void Tdlg_program_graph::BuildPackFields() {
  pnPackPara_ = new QWidget(pnB_);
  pnPackPara_->setObjectName("PnPackPara");
  auto* row = new QHBoxLayout(pnPackPara_);
  row->setContentsMargins(10, 2, 2, 2);
  const AnsiString labels[3] = {"偏移X"_gbk, "偏移Y"_gbk, "比例"_gbk};
  const AnsiString hints[3] = {"模块X坐标偏移量"_gbk, "模块Y坐标偏移量"_gbk, "模块的素材比例"_gbk};
  // The index is also the field number given to SetPackField: 0 for the X offset, 1 for the Y
  // offset, 2 for the scale. StatementLayoutShown fills the fields in the same order, so the two
  // must change together.
  for (int i = 0; i < 3; ++i) {
    row->addWidget(new QLabel(Q(labels[i]), pnPackPara_));
    packFields_[i] = new QLineEdit(pnPackPara_);
    packFields_[i]->setFixedWidth(50);
    packFields_[i]->setToolTip(Q(hints[i]));
    row->addWidget(packFields_[i]);
    // Each change goes straight to the model without a confirming key: typing 120 passes "1", "12"
    // and "120", so the model also receives unfinished values.
    connect(packFields_[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
      if (!packFilling_) Model.SetPackField(i, platform::QStringToGbk(text));
    });
  }
  row->addStretch();
  pnPackPara_->setGeometry(0, 0, 400, 26);
  pnPackPara_->hide();}

// --- Statement buttons ------------------------------------------------------------------------

void Tdlg_program_graph::HideStatementButtons() {
  pnPack_->hide();
  pnBreak_->hide();
}

// Brings both button rows in line with the selected statement. It can be called repeatedly, since
// each call decides visibility and position anew; when the model reports nothing to show, both
// rows are hidden.
void Tdlg_program_graph::ShowStatementButtons() {
  MarkSelectedElements();
  HideQuickPanels();
  const TProgramGraphModel::TStatementButtons b = Model.StatementButtonsFor(0);
  if (!b.shown) {
    HideStatementButtons();
    return;
  }
  bnPaste_->setEnabled(b.pasteEnabled);
  bnPack_->setEnabled(b.packEnabled);
  using S = TProgramGraphModel::TSideSlot;
  // slot holds a single value, so at most one of these three buttons is visible at a time.
  sbEye1_->setVisible(b.slot == S::ShowAtDesign);
  sbEye0_->setVisible(b.slot == S::HideAtDesign);
  sbAct_->setVisible(b.slot == S::PersonAction);
  // A segment head offers its temporary deletion or restoration and its
  // fold in place of the pack button.
  bool folded = false;
  // Kind 0 is a line that is no segment head, 1 a head offering temporary deletion, 2 a head
  // offering restoration. For kind 2 the row shows restore and fold, while segment, temporary
  // delete and pack are hidden. folded starts as false so that the tooltip has a defined value for
  // kind 0 as well.
  const int segment = Model.SelectedSegmentKind(&folded);
  sbP_->setVisible(segment == 0);
  sbPDel_->setVisible(segment == 1);
  sbPRestore_->setVisible(segment == 2);
  bnPack_->setVisible(segment == 0);
  bnFold_->setVisible(segment != 0);
  bnFold_->setToolTip(Q(folded ? "展开"_gbk : "折叠"_gbk));
  // The size is taken after the buttons' visibility is set, because hidden buttons take no room in
  // the layout, and before the move, because InsideParent clamps by the panel's width and height.
  pnPack_->adjustSize();
  pnPack_->move(InsideParent(pnPack_, b.packLeft, b.packTop));
  pnPack_->show();
  pnPack_->raise();
  pnBreak_->adjustSize();
  // Uses the geometry pnPack_ has after its own move. QRect's right() is left + width - 1, so a
  // row at x = 10 and 200 wide ends at 209 and this one starts at 221. If it is 100 wide on a
  // canvas of 300, 321 exceeds 300 and it goes to x = 10, under the first row.
  QPoint at(Model.BlockColumnLeft ? pnPack_->geometry().right() + 12 : b.sideLeft, b.packTop);
  // Where the row has no room for it beside the buttons, it stands below.
  if (at.x() + pnBreak_->width() > paper_->width() && Model.BlockColumnLeft)
    at = QPoint(pnPack_->x(), pnPack_->geometry().bottom() + 2);
  pnBreak_->move(InsideParent(pnBreak_, at.x(), at.y()));
  pnBreak_->show();
  pnBreak_->raise();
}

void Tdlg_program_graph::RefreshFloatingPanels() {
  // The null tests here and below let this run before all the panels have been built.
  if (panelView_) panelView_->Refresh();
  // Nothing selected: a program with pack modules shows the loop box.
  if (pnLoop_ && (Model.SelStart < 0 || Model.SelStart >= Model.ProgramLines.Count()))
    ShowLoopPanel(Model.HasPackModule());
  for (QWidget* w : {pnPack_, pnBreak_})
    if (w && w->isVisible()) w->raise();
  // Only a visible row is placed again, so commands that hid the buttons are not undone by a
  // refresh.
  if (pnPack_ && pnPack_->isVisible()) ShowStatementButtons();
  // Comes last so that the edit box, which is raised there, ends above the statement buttons.
  PlaceInPlaceEditor();
}

void Tdlg_program_graph::PlaceInPlaceEditor() {
  if (!edd_) return;
  const int row = Model.InPlaceRow;
  // A negative row means that no in-place edit is going on.
  if (row < 0) {
    edd_->hide();
    pnEdd_->hide();
    return;
  }
  const TProgramGraphModel::TInPlaceBounds b = Model.InPlaceEditorBounds(row, 0, 0);
  const QString text = Q(Model.InPlaceEditText);
  // setText moves the cursor to the end and drops the undo history, so it is skipped while the box
  // already holds the model's text. Otherwise a refresh during typing in the middle of a word
  // would throw the cursor to the end.
  if (edd_->text() != text) edd_->setText(text);
  edd_->setGeometry(b.left, b.top, b.width, 21);
  edd_->show();
  edd_->raise();
  edd_->setFocus();
  // Stands directly to the right of the box, with room for two buttons of 36. A box at 100 and 150
  // wide puts it at 250, reaching to 322.
  pnEdd_->setGeometry(b.left + b.width, b.top, kPnEddWidth * 2, 21);
  pnEdd_->show();
  pnEdd_->raise();
}

void Tdlg_program_graph::InsertStatementButton(const AnsiString& keyword) {
  // Text still being typed is committed first, while its row is still valid; the insertion may
  // shift the lines. A negative result from InsertStatement leaves the buttons as they are.
  Model.CommitInPlaceEdit();
  if (Model.InsertStatement(keyword) >= 0) ShowStatementButtons();
}

void Tdlg_program_graph::RunSelection(bool toTheEnd) {
  if (!Model.HasSelection()) return;
  if (toTheEnd) RunFromHereClick();
  else MenuItem3Click();
}

// --- Packs ------------------------------------------------------------------------------------

void Tdlg_program_graph::N_Save_PackClick() {
  const TStringList lines = Model.PackFileLines();
  if (lines.Empty() && !Model.HasSelection()) return;
  platform::FileDialogRequest request;
  request.filter = "程序文件( *.g )|*.g|模板文件( *.gmd )|*.gmd|动画素材( *.gsc )|*.gsc|所有文件( *.* )|*.*"_gbk;
  request.defaultExt.assign(1, 'g');
  const AnsiString path = platform::Ui().AskSaveFileName(request);
  if (path.empty()) return;
  AnsiString text;
  // A line break follows the last line too: the lines "a" and "b" are written as "a\r\nb\r\n".
  for (const AnsiString& line : lines) text += line + "\r\n";
  const platform::FileResult written = platform::WriteWholeFile(path, text);
  if (!written) platform::Ui().ShowMessage(written.reason, "提示"_gbk, platform::kMsgOk);
}

void Tdlg_program_graph::N10Click() {
  platform::FileDialogRequest request;
  request.filter = "程序文件( *.g )|*.g|所有文件( *.* )|*.*"_gbk;
  const AnsiString path = platform::Ui().AskOpenFileName(request);
  if (path.empty()) return;
  TStringList lines;
  const TProgramFileRead read = ReadBlockProgramFile(path, lines);
  if (!read) {
    // A file that does not exist is passed over without a message; other read failures show their
    // reason. In both cases the program stays unchanged.
    if (!read.missing) platform::Ui().ShowMessage(read.result.reason, "提示"_gbk, platform::kMsgOk);
    return;
  }
  const AnsiString name = platform::ExtractFileName(path);
  // The pack is named after the file up to its last dot: "walk.v2.g" gives "walk.v2". Without a
  // dot, rfind returns npos and substr keeps the whole name.
  Model.InsertPackFromLines(lines, name.substr(0, name.rfind('.')));
}

void Tdlg_program_graph::Debug_PackClick() {
  if (Model.PackDebugging()) Model.LeavePackDebug();
  else Model.EnterPackDebug();
  // Entering or leaving pack debugging changes what is being worked on, so the panel and buttons
  // of the former selection are put away in both directions.
  panelView_->Clear();
  HideStatementButtons();
}

void Tdlg_program_graph::UpdateCaption() {
  AnsiString caption = "积木编程"_gbk;
  // The order sets the priority: demo mode replaces the whole title, pack debugging hides the file
  // name, and a program without a name shows the bare title.
  if (Model.DemoMode) caption = "视频查看"_gbk;
  else if (Model.PackDebugging()) caption += " - "_gbk + "单独调试打包模块"_gbk;
  else if (!Model.ProgramFileName.empty()) caption += " - " + platform::DisplayPath(Model.ProgramFileName);
  // The cast is unchecked, so caption_ has to point to a QLabel.
  static_cast<QLabel*>(caption_)->setText(Q(caption));
}

}  // namespace hlxk
