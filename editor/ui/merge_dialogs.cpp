/*
 * Asks the user how and with which files to merge, and fills the menus that start the merge
 * commands. The dialogs are modal and are reused after their first showing, so the buttons and
 * list rows of the last use are still there at the next. Their answers reach the caller only after
 * 确定. A menu entry does not run its command directly: it posts it to the window's event loop, and
 * ShowMergedDocument then brings the window in line with the form. Paths stay in the model's own
 * bytes throughout, in list rows and in menu captions, and are converted only for display.
 */
#include "editor/ui/merge_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "document/document_commands.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/ui/layered_window.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The 确定 and 取消 row; 确定 closes with 1, 取消 with 2.
QHBoxLayout* OkCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  ok = new QPushButton(Q("确定"_gbk), dialog);
  ok->setObjectName(QStringLiteral("BtnOk"));
  ok->setDefault(true);
  cancel = new QPushButton(Q("取消"_gbk), dialog);
  cancel->setObjectName(QStringLiteral("BtnCancel"));
  row->addWidget(ok);
  row->addWidget(cancel);
  // done() ends exec() with this value. Escape ends it with QDialog's own Rejected, 0, so the
  // callers test for kMergeDialogOk and treat any other result as a refusal.
  QObject::connect(ok, &QPushButton::clicked, dialog, [dialog] { dialog->done(kMergeDialogOk); });
  QObject::connect(cancel, &QPushButton::clicked, dialog,
                   [dialog] { dialog->done(kMergeDialogCancel); });
  return row;
}

// Radio buttons with the same parent exclude each other, so the parent given here decides the
// group, not the layout.
QRadioButton* Radio(const AnsiString& caption, const char* name, QWidget* parent,
                    QBoxLayout* layout) {
  auto* radio = new QRadioButton(Q(caption), parent);
  radio->setObjectName(QString::fromLatin1(name));
  layout->addWidget(radio);
  return radio;
}

// The model path kept with a list row (the row's text is only its display).
constexpr int kPathRole = Qt::UserRole;

AnsiString RowPath(const QListWidgetItem* item) {
  // The bytes are stored as they are, since a round trip through the shown text could not give the
  // path back: DisplayPath may have changed it.
  const QByteArray bytes = item->data(kPathRole).toByteArray();
  return AnsiString(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Sets text and path together; changing a row in any other way would let the list show one file
// and return another.
void SetRow(QListWidgetItem* item, const AnsiString& path) {
  item->setText(Q(platform::DisplayPath(path)));
  item->setData(kPathRole, QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

}  // namespace

// Splits at the last '&', so that one inside the path stays with the path: "a&b.hl& " gives
// "a&b.hl" for DisplayPath and keeps "& " as its tail. A caption without '&' is shown whole.
QString MergeMenuText(const AnsiString& caption) {
  const size_t amp = caption.rfind('&');
  if (amp == AnsiString::npos) return Q(caption);
  return MenuItemText(platform::DisplayPath(caption.substr(0, amp)) + caption.substr(amp));
}

// --- 合并文件选项 -----------------------------------------------------------------------------

Tdlg_infile::Tdlg_infile(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_infile"));
  setWindowTitle(Q("合并文件选项"_gbk));
  auto* layout = new QVBoxLayout(this);
  RG = new QGroupBox(this);
  RG->setObjectName(QStringLiteral("RG"));
  auto* items = new QVBoxLayout(RG);
  // The position in this array is the answer AskKind returns, 0 for 加在后面 up to 3 for 加在前面, so
  // reordering the captions changes the meaning of the result. RGItems must not be longer than
  // this array.
  const AnsiString captions[] = {"加在后面"_gbk, "从第一页开始合并"_gbk, "从当前页开始合并"_gbk,
                                 "加在前面"_gbk};
  for (size_t i = 0; i < RGItems.size(); ++i)
    RGItems[i] = Radio(captions[i], "RGItem", RG, items);
  RGItems[0]->setChecked(true);
  layout->addWidget(RG);
  layout->addLayout(OkCancelRow(this, BtnOk, BtnCancel));
}

// Gives -1 when the dialog is not confirmed, which no button's index can be.
int Tdlg_infile::AskKind() { return exec() == kMergeDialogOk ? ItemIndex() : -1; }

int Tdlg_infile::ItemIndex() const {
  for (size_t i = 0; i < RGItems.size(); ++i)
    if (RGItems[i]->isChecked()) return static_cast<int>(i);
  // Reached only if no button is checked; it falls back to the first choice, the one the
  // constructor checks.
  return 0;
}

// --- 加入选项 ----------------------------------------------------------------------------------

Tdlg_file_merge::Tdlg_file_merge(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_file_merge"));
  setWindowTitle(Q("加入选项"_gbk));
  auto* layout = new QVBoxLayout(this);
  RB1 = Radio("从第一页开始加入"_gbk, "RB1", this, layout);
  Pn = new QWidget(this);
  Pn->setObjectName(QStringLiteral("Pn"));
  auto* pn = new QHBoxLayout(Pn);
  pn->setContentsMargins(20, 0, 0, 0);
  CBAll = new QCheckBox(Q("连续"_gbk), Pn);
  CBAll->setObjectName(QStringLiteral("CBAll"));
  CBAll->setChecked(true);
  pn->addWidget(CBAll);
  layout->addWidget(Pn);
  RB2 = Radio("加在后面"_gbk, "RB2", this, layout);
  RB3 = Radio("加在前面"_gbk, "RB3", this, layout);
  RB1->setChecked(true);
  // Shows 连续 only while RB1 is chosen. The connection can follow setChecked because the panel
  // already starts out shown, in agreement with RB1.
  connect(RB1, &QRadioButton::toggled, Pn, &QWidget::setVisible);
  layout->addLayout(OkCancelRow(this, BtnOk, BtnCancel));
}

// Leaves options untouched when the dialog is not confirmed.
bool Tdlg_file_merge::Ask(TAddToOptions& options) {
  if (exec() != kMergeDialogOk) return false;
  options = Options();
  return true;
}

TAddToOptions Tdlg_file_merge::Options() const {
  TAddToOptions options;
  // RB3 is not asked: the three buttons exclude each other, so if neither RB1 nor RB2 is checked
  // the choice is kBefore.
  options.choice = RB1->isChecked()   ? TAddToOptions::kFromFirstPage
                   : RB2->isChecked() ? TAddToOptions::kAfter
                                      : TAddToOptions::kBefore;
  // Read even while the box is hidden, so with RB2 or RB3 it carries whatever state the box was
  // last left in.
  options.continuous = CBAll->isChecked();
  return options;
}

// --- Tdlg_split_scr -----------------------------------------------------------------------------

Tdlg_split_scr::Tdlg_split_scr(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  // The dialog is frameless, so PnT and BtnClose stand in for the title bar, and the mouse
  // handlers below do the moving.
  setObjectName(QStringLiteral("Tdlg_split_scr"));
  auto* layout = new QVBoxLayout(this);

  // The title panel with its close button.
  auto* title = new QHBoxLayout;
  PnT = new QLabel(this);
  PnT->setObjectName(QStringLiteral("PnT"));
  title->addWidget(PnT, 1);
  BtnClose = new QToolButton(this);
  BtnClose->setObjectName(QStringLiteral("BtnClose"));
  BtnClose->setText(QStringLiteral("X"));
  BtnClose->setToolTip(Q("关闭"_gbk));
  BtnClose->setAutoRaise(true);
  connect(BtnClose, &QToolButton::clicked, this, [this] { done(kMergeDialogCancel); });
  title->addWidget(BtnClose);
  layout->addLayout(title);

  // The file list and its buttons.
  auto* body = new QHBoxLayout;
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  body->addWidget(ListBox1, 1);
  auto* buttons = new QVBoxLayout;
  // The text and the tool tip are the same string. The step is a member function called on this
  // dialog, so the connection ends with it.
  const auto button = [&](const char* name, const AnsiString& hint, void (Tdlg_split_scr::*step)()) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(Q(hint));
    b->setToolTip(Q(hint));
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(b, &QToolButton::clicked, this, step);
    buttons->addWidget(b);
    return b;
  };
  SpeedButton11 = button("SpeedButton11", "添加文件"_gbk, &Tdlg_split_scr::AddFileClick);
  SpeedButton20 = button("SpeedButton20", "删除文件"_gbk, &Tdlg_split_scr::DeleteFileClick);
  SpeedButton21 = button("SpeedButton21", "文件上移"_gbk, &Tdlg_split_scr::MoveUpClick);
  SpeedButton22 = button("SpeedButton22", "文件下移"_gbk, &Tdlg_split_scr::MoveDownClick);
  SpeedButton1 = button("SpeedButton1", "清空"_gbk, &Tdlg_split_scr::ClearClick);
  SpeedButton2 = new QToolButton(this);
  SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
  SpeedButton2->setText(Q("最近打开过的文件"_gbk));
  SpeedButton2->setToolTip(Q("最近打开过的文件"_gbk));
  SpeedButton2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(SpeedButton2, &QToolButton::clicked, this,
          [this] { PopupRecentMenu(QCursor::pos() + QPoint(2, 2)); });
  buttons->addWidget(SpeedButton2);
  buttons->addStretch(1);
  body->addLayout(buttons);
  layout->addLayout(body, 1);

  Lab = new QLabel(this);
  Lab->setObjectName(QStringLiteral("Lab"));
  layout->addWidget(Lab);

  // The direction of split screen and, in its place, the interleave seconds.
  RG = new QGroupBox(Q("分屏方式"_gbk), this);
  RG->setObjectName(QStringLiteral("RG"));
  auto* rg = new QHBoxLayout(RG);
  RGItems[0] = Radio("上下"_gbk, "RGItem", RG, rg);
  RGItems[1] = Radio("左右"_gbk, "RGItem", RG, rg);
  RGItems[0]->setChecked(true);
  layout->addWidget(RG);
  Pn = new QWidget(this);
  Pn->setObjectName(QStringLiteral("Pn"));
  auto* pn = new QHBoxLayout(Pn);
  auto* interval = new QLabel(Q("穿插间隔"_gbk), Pn);
  EdT = new QLineEdit(QStringLiteral("1"), Pn);
  EdT->setObjectName(QStringLiteral("EdT"));
  interval->setBuddy(EdT);
  pn->addWidget(interval);
  pn->addWidget(EdT);
  pn->addWidget(new QLabel(Q("秒"_gbk), Pn));
  pn->addStretch(1);
  layout->addWidget(Pn);

  layout->addLayout(OkCancelRow(this, BtnOk, BtnCancel));
  recentMenu_ = new QMenu(this);
  recentMenu_->setObjectName(QStringLiteral("RecentMenu"));
  resize(420, 320);
  // Has to come last: it uses the recent menu, the labels, both option panels and the list, all of
  // which must exist by then.
  SetSplitMode(0);
}

// Modes outside 0 to 3 are clamped, so 7 becomes 3 and -1 becomes 0. The recent menu is emptied
// here so that its next popup is built from the current list of files.
void Tdlg_split_scr::SetSplitMode(int mode) {
  mode_ = std::clamp(mode, 0, 3);
  recentMenu_->clear();
  AnsiString title, label;
  switch (mode_) {
    case 0:
      title = "分屏设置"_gbk;
      break;
    case 1:
      title = "穿插设置"_gbk;
      break;
    case 2:
      title = "链接文件"_gbk;
      label = "页面加在后面"_gbk;
      break;
    default:
      title = "组合文件"_gbk;
      label = "页面从第一页开始合并"_gbk;
      break;
  }
  setWindowTitle(Q(title));
  PnT->setText(Q(title));
  Lab->setText(Q(label));
  RG->setVisible(mode_ == 0);
  Pn->setVisible(mode_ == 1);
  // The list outlives each showing. Five files left from mode 2 are all dropped on entering mode 0
  // or 1, which take two at most, while a list of one or two files is kept.
  if (mode_ <= 1 && ListBox1->count() > 2) ListBox1->clear();
}

// The request goes both ways: its mode is read first, and files, direction and seconds are written
// only after 确定. The files may be an empty list, as 确定 does not depend on their number.
bool Tdlg_split_scr::Ask(TMergeFilesRequest& request) {
  SetSplitMode(request.mode);
  if (exec() != kMergeDialogOk) return false;
  request.files = Files();
  request.direction = Direction();
  request.seconds = Seconds();
  return true;
}

// The order of the rows is the order of the files handed to the merge, which is what the move
// buttons are for.
std::vector<AnsiString> Tdlg_split_scr::Files() const {
  std::vector<AnsiString> files;
  for (int i = 0; i < ListBox1->count(); ++i) files.push_back(RowPath(ListBox1->item(i)));
  return files;
}

// 0 stands for 上下 and 1 for 左右. In modes other than 0 the group is hidden and this gives its last
// state.
int Tdlg_split_scr::Direction() const { return RGItems[1]->isChecked() ? 1 : 0; }

// The text as typed, neither parsed nor checked for being a number; that is left to whoever
// receives the request.
AnsiString Tdlg_split_scr::Seconds() const { return platform::QStringToGbk(EdT->text()); }

// Only modes 0 and 1 have a limit. Linking and combining, modes 2 and 3, take any number of files.
bool Tdlg_split_scr::ListFull() const { return mode_ <= 1 && ListBox1->count() >= 2; }

void Tdlg_split_scr::RefuseThirdFile() {
  platform::Ui().ShowMessage("不能大于2个文件"_gbk, "提示"_gbk, platform::kMsgOk);
}

void Tdlg_split_scr::AddFileClick() {
  // Tested before the file dialog opens, so that the user does not pick a file only to have it
  // refused. AddFile tests again because the recent menu calls it directly.
  if (ListFull()) {
    RefuseThirdFile();
    return;
  }
  platform::FileDialogRequest request;
  request.filter = "*.hl|*.hl|*.*|*.*";
  request.defaultExt = "hl";
  const AnsiString path = platform::Ui().AskOpenFileName(request);
  // An empty path means that no file was chosen.
  if (!path.empty()) AddFile(path);
}

// Returns false when the list is full, after telling the user. The same path may be added more
// than once.
bool Tdlg_split_scr::AddFile(const AnsiString& path) {
  if (ListFull()) {
    RefuseThirdFile();
    return false;
  }
  auto* item = new QListWidgetItem;
  SetRow(item, path);
  // The list owns the row from here on.
  ListBox1->addItem(item);
  ListBox1->setCurrentRow(ListBox1->count() - 1);
  return true;
}

void Tdlg_split_scr::DeleteFileClick() {
  // The current row is -1 when nothing is selected.
  const int row = ListBox1->currentRow();
  if (row < 0) return;
  // takeItem hands the row back to the caller, so it must be deleted here.
  delete ListBox1->takeItem(row);
  // Keeps the selection at the same place, or on the new last row: deleting row 2 of three leaves
  // two rows, and min(2, 1) selects row 1.
  if (ListBox1->count() > 0) ListBox1->setCurrentRow(std::min(row, ListBox1->count() - 1));
}

void Tdlg_split_scr::MoveUpClick() {
  const int row = ListBox1->currentRow();
  // Covers both no selection, -1, and the first row, which has nothing above it.
  if (row <= 0) return;
  // Row contents are swapped, not the row objects. This path is copied first because the next line
  // overwrites it.
  const AnsiString above = RowPath(ListBox1->item(row - 1));
  SetRow(ListBox1->item(row - 1), RowPath(ListBox1->item(row)));
  SetRow(ListBox1->item(row), above);
}

void Tdlg_split_scr::MoveDownClick() {
  const int row = ListBox1->currentRow();
  // The second test stops at the last row: with three rows, row 2 gives 3 >= 3.
  if (row < 0 || row + 1 >= ListBox1->count()) return;
  const AnsiString below = RowPath(ListBox1->item(row + 1));
  SetRow(ListBox1->item(row + 1), RowPath(ListBox1->item(row)));
  SetRow(ListBox1->item(row), below);
}

void Tdlg_split_scr::ClearClick() { ListBox1->clear(); }

void Tdlg_split_scr::BuildRecentMenu() {
  recentMenu_->clear();
  for (int i = 0; i < recent_.Count(); ++i) {
    // The "& " marks the end of the path for MergeMenuText, and the click passes the same caption
    // to PathOfMenuCaption to get the path back. The caption is captured by value, since recent_
    // may have changed by then.
    const AnsiString caption = recent_[i] + "& ";
    if (recent_[i].empty()) continue;
    recentMenu_->addAction(MergeMenuText(caption), this,
                           [this, caption] { AddFile(PathOfMenuCaption(caption)); });
  }
}

void Tdlg_split_scr::PopupRecentMenu(const QPoint& at) {
  // Built on first need after SetSplitMode has emptied it. With no recent files it stays empty and
  // no popup appears.
  if (recentMenu_->isEmpty()) BuildRecentMenu();
  if (!recentMenu_->isEmpty()) recentMenu_->popup(at);
}

void Tdlg_split_scr::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Done at each showing, when the size is settled, since the rounding is given the current width
  // and height.
  RoundLayeredWindow(this, width(), height(), 200);
}

void Tdlg_split_scr::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = true;
    // The distance from the window's corner to the pointer. A press at (510, 320) on a window at
    // (500, 300) stores (10, 20), and a move to (600, 400) then puts the corner at (590, 380).
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
  }
  QDialog::mousePressEvent(event);
}

void Tdlg_split_scr::mouseMoveEvent(QMouseEvent* event) {
  // The button state is tested as well as the flag, so a release that did not reach this window
  // does not leave it following the pointer.
  if (dragging_ && (event->buttons() & Qt::LeftButton))
    move(event->globalPosition().toPoint() - dragOffset_);
  QDialog::mouseMoveEvent(event);
}

void Tdlg_split_scr::mouseReleaseEvent(QMouseEvent* event) {
  dragging_ = false;
  QDialog::mouseReleaseEvent(event);
}

void Tdlg_split_scr::contextMenuEvent(QContextMenuEvent* event) {
  PopupRecentMenu(event->globalPos() + QPoint(2, 2));
}

// --- The window's merge menus and dialogs -----------------------------------------------------

namespace {

// The dialog of that class, created on first use as a child window of the
// main window (so it stays over it and goes with it).
template <class T>
T* MergeDialog(QWidget* window, const char* name) {
  T* dialog = FindOrCreateForm<T>(name);
  // The window flags are passed along because setParent without them would clear the window type
  // and embed the dialog in the main window as an ordinary child widget.
  if (dialog->parentWidget() != window) dialog->setParent(window, dialog->windowFlags());
  return dialog;
}

// The command runs queued, since it rebuilds the menus whose entry started
// it; then the window shows the document as the command left it.
std::function<void()> QueuedMergeCommand(QMainWindow* w, TForm1& form,
                                         std::function<void()> command) {
  // The command is copied into the posted call, so it survives the deletion of the action that
  // started it. The form is held by reference and must live until the call runs; if the window is
  // destroyed first, the call is dropped.
  return [w, &form, command] {
    QMetaObject::invokeMethod(
        w,
        [w, &form, command] {
          command();
          ShowMergedDocument(w, form);
        },
        Qt::QueuedConnection);
  };
}

void FillMergeMenu(QMainWindow* w, TForm1& form, QMenu* menu,
                   const std::vector<THistoryMenuItem>& items, bool adding) {
  // A menu that was not found is skipped.
  if (menu == nullptr) return;
  // clear() deletes the actions this menu owns, possibly including the one just clicked, which is
  // why their commands run queued.
  menu->clear();
  for (const THistoryMenuItem& item : items) {
    if (item.separator) {
      menu->addSeparator();
      continue;
    }
    // Copies, because the items belong to the form and a command may replace them while the menu
    // entry is still waiting to run.
    const AnsiString caption = item.caption;
    const int tag = item.tag;
    QAction* action = menu->addAction(MergeMenuText(caption));
    QObject::connect(action, &QAction::triggered, menu,
                     QueuedMergeCommand(w, form, [&form, caption, tag, adding] {
                       if (adding)
                         form.AddToMenuClick(caption, tag);
                       else
                         form.HistoryMenuClick(caption, tag);
                     }));
  }
}

}  // namespace

void ShowMergedDocument(QMainWindow* window, TForm1& form) {
  form.ShowLoadedDocument();
  form.View().CaptionChanged(form.Caption);
  // A new document switches the previous-page underlay off.
  const QString underlay = Q("上一张图自动垫底比较(&J)"_gbk);
  // The action is recognised by its text, so this string must equal the menu's caption,
  // accelerator included.
  for (QAction* action : window->findChildren<QAction*>())
    if (action->isCheckable() && action->text() == underlay && action->isChecked() != form.N_CmpLast)
      action->setChecked(form.N_CmpLast);
}

// Replaces the content of both submenus from the form's lists, so it can be called again whenever
// those lists change.
void FillMergeMenus(QMainWindow& window, TForm1& form) {
  FillMergeMenu(&window, form, window.findChild<QMenu*>(QStringLiteral("I_InFile")),
                form.MergeItems, false);
  FillMergeMenu(&window, form, window.findChild<QMenu*>(QStringLiteral("M_AddTo")),
                form.AddToItems, true);
}

void InstallMergeMenus(QMainWindow& window, TForm1& form, QMenu* file_menu) {
  QMainWindow* w = &window;
  // Both submenus need their object names before FillMergeMenus, which finds them by name among
  // the window's children; file_menu must therefore already belong to the window.
  file_menu->addMenu(Q("合并文件(&L)"_gbk))->setObjectName(QStringLiteral("I_InFile"));
  file_menu->addMenu(Q("加到其他文件(&E)"_gbk))->setObjectName(QStringLiteral("M_AddTo"));
  FillMergeMenus(window, form);

  // Capturing by reference is enough here, as this helper is used only within the function; the
  // connected command itself keeps just the form and the member pointer.
  const auto command = [&](const AnsiString& caption, const char* name, bool (TDocumentMerge::*click)()) {
    QAction* action = file_menu->addAction(Q(caption));
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, w,
                     QueuedMergeCommand(w, form, [&form, click] { (form.Merge.*click)(); }));
  };
  command("分屏合并文件(&K)"_gbk, "M7", &TDocumentMerge::M7Click);
  command("穿插合并文件(&H)"_gbk, "H6", &TDocumentMerge::H6Click);
  command("链接文件(&C)"_gbk, "C10", &TDocumentMerge::C10Click);
  command("组合文件(&K)"_gbk, "K7", &TDocumentMerge::K7Click);
}

int AskMergeOptions(QWidget* window) {
  return MergeDialog<Tdlg_infile>(window, "Tdlg_infile")->AskKind();
}

bool AskAddToOptions(QWidget* window, TAddToOptions& options) {
  return MergeDialog<Tdlg_file_merge>(window, "Tdlg_file_merge")->Ask(options);
}

bool AskMergeFiles(QWidget* window, const TStringList& recent, TMergeFilesRequest& request) {
  auto* dialog = MergeDialog<Tdlg_split_scr>(window, "Tdlg_split_scr");
  // Must come before Ask, which empties the recent menu through SetSplitMode, so that the next
  // popup shows this list.
  dialog->SetRecentFiles(recent);
  return dialog->Ask(request);
}

}  // namespace hlxk
