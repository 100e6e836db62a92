/*
 * Runs a side window over a motion browser model: the user picks an entry in one of two lists, and
 * the model does the loading, previewing and timing. Clicks go to the model first and the controls
 * are then read back from it, so browser_ holds the truth and the widgets only mirror it. Both
 * halves share one folder page, and FolderPurpose says which half a folder change belongs to. The
 * model's timer is followed by a QTimer owned here, whose timeouts call Tick and refresh the
 * notes. The model must outlive the window, because the destructor still writes to it.
 */
#include "chartools/ui/motion_browser_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/ui/qt_timer_follower.h"
#include "foundation/folder_picker_model.h"
#include "foundation/ui/folder_picker.h"
#include "foundation/ui/form_lookup.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/window_drag.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;
using B = TMotionBrowser;

namespace {

// An empty hint falls back to the caption, so "系统" shows itself as its tooltip while the "×"
// button passes "关闭" to explain its sign.
QToolButton* Button(QWidget* parent, const char* name, const AnsiString& text, const AnsiString& hint = {}) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(text));
  b->setToolTip(Q(hint.empty() ? text : hint));
  b->setAutoRaise(true);
  return b;
}

// The label doubles as a drag handle, which the frameless window needs because it has no system
// title bar. The caption is also kept under kCaptionProperty, apart from the text shown.
QLabel* TitlePanel(QWidget* parent, const char* name, const AnsiString& caption) {
  auto* title = new QLabel(Q(caption), parent);
  title->setObjectName(QString::fromLatin1(name));
  title->setProperty(kCaptionProperty, Q(caption));
  title->setAlignment(Qt::AlignCenter);
  title->setFrameStyle(QFrame::Panel | QFrame::Raised);
  MoveWindowByDragging(title);
  return title;
}

}  // namespace

Tdlg_motion_smile::Tdlg_motion_smile(TMotionBrowser& browser, QWidget* parent)
    : QDialog(parent), browser_(browser) {
  setObjectName(QStringLiteral("Tdlg_motion_smile"));
  setWindowTitle(Q("动作与表情"_gbk));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  MoveWindowByDragging(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(3, 3, 3, 3);
  auto* top = new QHBoxLayout;
  top->addWidget(TitlePanel(this, "PnTitle", "动作与表情"_gbk), 1);
  SpeedButton43 = Button(this, "SpeedButton43", "×"_gbk, "关闭"_gbk);
  top->addWidget(SpeedButton43);
  column->addLayout(top);
  connect(SpeedButton43, &QToolButton::clicked, this, [this] { CloseClicked(); });

  pages_ = new QStackedWidget(this);
  column->addWidget(pages_, 1);
  auto* halves = new QWidget(pages_);
  auto* row = new QHBoxLayout(halves);
  row->setContentsMargins(0, 0, 0, 0);
  // This page has to be added first: HideFolderPanel returns to it by index 0.
  pages_->addWidget(halves);
  struct TNames {
    const char *system, *file, *check, *folders, *folderButton, *historyButton, *list;
    AnsiString caption;
  };
  // Indexed by the Half value, so the motion names must stay at 0 and the expression names at 1.
  const TNames names[2] = {
      {"SB1_0", "SB1_1", "CB1", "Pn1", "SpeedButton1", "SpeedButton4", "ListBox1", "动作"_gbk},
      {"SB2_0", "SB2_1", "CB2", "Pn2", "SpeedButton2", "SpeedButton5", "ListBox2", "表情"_gbk}};
  for (B::Half half : {B::kMotions, B::kExpressions}) {
    const TNames& n = names[half];
    auto* side = new QVBoxLayout;
    auto* sources = new QHBoxLayout;
    SystemButton[half] = Button(halves, n.system, "系统"_gbk);
    FileButton[half] = Button(halves, n.file, "文件"_gbk);
    // A button group is exclusive by default, so checking one source unchecks the other. Each half
    // has its own group, which keeps the two halves' choices independent.
    auto* group = new QButtonGroup(halves);
    for (QToolButton* b : {SystemButton[half], FileButton[half]}) {
      b->setCheckable(true);
      group->addButton(b);
      sources->addWidget(b);
    }
    Check[half] = new QCheckBox(Q(n.caption), halves);
    Check[half]->setObjectName(QString::fromLatin1(n.check));
    // Set before toggled is connected, so this starting value does not reach the model.
    // SyncFromModel replaces it at the end of the constructor.
    Check[half]->setChecked(true);
    sources->addWidget(Check[half]);
    side->addLayout(sources);
    FolderButtons[half] = new QFrame(halves);
    FolderButtons[half]->setObjectName(QString::fromLatin1(n.folders));
    auto* folderRow = new QHBoxLayout(FolderButtons[half]);
    folderRow->setContentsMargins(0, 0, 0, 0);
    QToolButton* choose = Button(FolderButtons[half], n.folderButton, "选文件夹"_gbk);
    QToolButton* history = Button(FolderButtons[half], n.historyButton, "历史"_gbk, "历史文件夹"_gbk);
    folderRow->addWidget(choose);
    folderRow->addWidget(history);
    side->addWidget(FolderButtons[half]);
    List[half] = new QListWidget(halves);
    List[half]->setObjectName(QString::fromLatin1(n.list));
    side->addWidget(List[half], 1);
    row->addLayout(side);

    // clicked fires for a user's click but not for setChecked, so SyncFromModel can set these
    // buttons without coming back into SourceClicked. The check box uses toggled, which setChecked
    // does emit, and therefore needs a signal blocker wherever it is set from the model.
    connect(SystemButton[half], &QToolButton::clicked, this, [this, half] { SourceClicked(half, B::kSystem); });
    connect(FileButton[half], &QToolButton::clicked, this, [this, half] { SourceClicked(half, B::kFile); });
    connect(Check[half], &QCheckBox::toggled, this, [this, half](bool on) { browser_.SetChecked(half, on); });
    connect(choose, &QToolButton::clicked, this, [this, half] { ToggleFolderPanel(half); });
    connect(history, &QToolButton::clicked, this, [this, half] { HistoryMenu(half); });
    // The first click of a double click arrives here as well, so the entry is chosen with loop
    // false before the double click chooses it again with loop true.
    connect(List[half], &QListWidget::itemClicked, this,
            [this, half](QListWidgetItem* item) { EntryClicked(half, List[half]->row(item), false); });
    connect(List[half], &QListWidget::itemDoubleClicked, this,
            [this, half](QListWidgetItem* item) { EntryClicked(half, List[half]->row(item), true); });
  }

  // The folder panel, in place of the lists while it shows.
  PnDir = new QFrame(pages_);
  PnDir->setObjectName(QStringLiteral("PnDir"));
  auto* panel = new QVBoxLayout(PnDir);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->addWidget(TitlePanel(PnDir, "Panel3", "选择文件夹"_gbk));
  auto* buttons = new QHBoxLayout;
  QToolButton* closeFolders = Button(PnDir, "SpeedButton3", "关闭"_gbk, "关闭文件夹"_gbk);
  QToolButton* history = Button(PnDir, "SB1", "历史"_gbk, "历史文件夹"_gbk);
  QToolButton* up = Button(PnDir, "SB2", "上层"_gbk, "上层文件夹"_gbk);
  for (QToolButton* b : {closeFolders, history, up}) buttons->addWidget(b);
  panel->addLayout(buttons);
  Drv = new QComboBox(PnDir);
  Drv->setObjectName(QStringLiteral("Drv"));
  // Paths are cleaned before they are compared, so a folder that appears twice, such as a home
  // folder equal to the root, is listed once. The item text has native separators; the item data
  // keeps the cleaned path that is used later.
  for (const QString& drive : {QString::fromStdString(platform::ProgramFolderFsPath()), QDir::homePath(),
                               QDir::rootPath()})
    if (Drv->findData(QDir::cleanPath(drive)) < 0)
      Drv->addItem(QDir::toNativeSeparators(QDir::cleanPath(drive)), QDir::cleanPath(drive));
  panel->addWidget(Drv);
  Dir = new TDirectoryList(PnDir);
  Dir->setObjectName(QStringLiteral("Dir"));
  panel->addWidget(Dir, 1);
  pages_->addWidget(PnDir);
  connect(closeFolders, &QToolButton::clicked, this, [this] { HideFolderPanel(); });
  connect(history, &QToolButton::clicked, this, [this] { HistoryMenu(FolderPurpose); });
  connect(up, &QToolButton::clicked, this, [this] { FolderUp(); });
  connect(Drv, &QComboBox::activated, this, [this](int) {
    Dir->SetDirectory(platform::QPathToModel(Drv->currentData().toString()));
  });
  // The one place where the folder panel writes a folder to the model. It goes to the half in
  // FolderPurpose, whose list is then refilled.
  connect(Dir, &TDirectoryList::DirectoryChanged, this, [this] {
    browser_.SetFolder(FolderPurpose, Dir->Directory());
    FillList(FolderPurpose);
  });

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setMaximumHeight(60);
  column->addWidget(Memo1);

  frameTimer_ = new QTimer(this);
  // Single shot: one timeout gives one Tick. The dialog never starts the timer itself; it is
  // handed to the model's Timer through the follower below.
  frameTimer_->setSingleShot(true);
  connect(frameTimer_, &QTimer::timeout, this, [this] {
    browser_.Tick();
    ShowNotes();
  });
  browser_.Timer.Follower = std::make_shared<TQtTimerFollower>(frameTimer_);
  resize(300, 460);
  SyncFromModel();
}

// The follower holds a pointer to frameTimer_, a child that QObject's destructor deletes after
// this body. Dropping it from the model here keeps the longer-lived browser_ from reaching a
// deleted timer.
Tdlg_motion_smile::~Tdlg_motion_smile() { browser_.Timer.Follower.reset(); }

// Copies the model's state to both halves. The folder buttons show only while a half lists files.
void Tdlg_motion_smile::SyncFromModel() {
  for (B::Half half : {B::kMotions, B::kExpressions}) {
    const bool file = browser_.ListSource(half) == B::kFile;
    SystemButton[half]->setChecked(!file);
    FileButton[half]->setChecked(file);
    FolderButtons[half]->setVisible(file);
    // Without the blocker, setChecked would emit toggled and write the value straight back into
    // the model.
    const QSignalBlocker quiet(Check[half]);
    Check[half]->setChecked(browser_.Checked(half));
    FillList(half);
  }
}

// Rows are added in the order of Names, one for each name, because EntryClicked passes the row
// number to the model as the index.
void Tdlg_motion_smile::FillList(B::Half half) {
  List[half]->clear();
  for (const AnsiString& name : browser_.Names(half)) List[half]->addItem(Q(name));
}

// The controls are synced before the panel opens, so the lists already match the new source when
// the user returns to them. A true result from SetSource asks for a folder.
void Tdlg_motion_smile::SourceClicked(B::Half half, B::Source source) {
  const bool none = browser_.SetSource(half, source);
  SyncFromModel();
  if (none) ShowFolderPanel(half);
}

// A negative row, which QListWidget gives for an item it does not hold, only closes the folder
// panel. Otherwise the check box is read again after Choose, whether it succeeded or not, and a
// non-empty result is shown as a message.
void Tdlg_motion_smile::EntryClicked(B::Half half, int row, bool loop) {
  HideFolderPanel();
  if (row < 0) return;
  const AnsiString why = browser_.Choose(half, row, loop);
  {
    const QSignalBlocker quiet(Check[half]);
    Check[half]->setChecked(browser_.Checked(half));
  }
  if (!why.empty()) platform::Ui().ShowMessage(why, "提示"_gbk, platform::kMsgOk);
}

bool Tdlg_motion_smile::FolderPanelShown() const { return pages_->currentWidget() == PnDir; }

// FolderPurpose is set before the directory, so that a DirectoryChanged raised by SetDirectory is
// credited to this half and not to the one served before.
void Tdlg_motion_smile::ShowFolderPanel(B::Half half) {
  FolderPurpose = half;
  Dir->SetDirectory(browser_.Folder(half));
  pages_->setCurrentWidget(PnDir);
  Dir->setFocus();
}

void Tdlg_motion_smile::HideFolderPanel() { pages_->setCurrentIndex(0); }

void Tdlg_motion_smile::ToggleFolderPanel(B::Half half) {
  if (FolderPanelShown()) HideFolderPanel();
  else ShowFolderPanel(half);
}

// The model is not told here; the new folder reaches it through the DirectoryChanged handler.
void Tdlg_motion_smile::FolderUp() { Dir->SetDirectory(FolderOneLevelUp(Dir->Directory())); }

// Each action captures its own copy of the caption, since the loop variable is gone when the
// action runs. With no history no menu opens.
void Tdlg_motion_smile::HistoryMenu(B::Half half) {
  QMenu menu(this);
  for (const AnsiString& caption : browser_.HistoryCaptions(half))
    menu.addAction(Q(caption), this, [this, half, caption] { HistoryChosen(half, caption); });
  if (menu.isEmpty()) return;
  menu.exec(QCursor::pos() + QPoint(2, 2));
}

// Also serves the history button inside the folder panel, so it ends by returning to the lists.
// Dir is left alone; ShowFolderPanel loads it from the model the next time.
void Tdlg_motion_smile::HistoryChosen(B::Half half, const AnsiString& caption) {
  browser_.ChooseHistoryCaption(half, caption);
  FillList(half);
  HideFolderPanel();
}

// Runs after each timeout, so the box is rewritten only when the text differs; setPlainText would
// otherwise reset the cursor and selection at every frame. Notes "a" and "b" become "a\nb\n", and
// no notes give an empty box.
void Tdlg_motion_smile::ShowNotes() {
  QString text;
  for (const AnsiString& note : browser_.Notes()) text += Q(note) + QLatin1Char('\n');
  if (Memo1->toPlainText() != text) Memo1->setPlainText(text);
}

void Tdlg_motion_smile::CloseClicked() {
  if (FolderPanelShown()) HideFolderPanel();
  else done(2);
}

// QDialog calls this for Esc. Routing it through CloseClicked makes the first Esc leave the folder
// panel and the next one end the dialog with result 2.
void Tdlg_motion_smile::reject() { CloseClicked(); }

// The model is closed and the lists brought back before the dialog hides, so the next showing does
// not start on the folder page.
void Tdlg_motion_smile::done(int result) {
  browser_.Close();
  HideFolderPanel();
  QDialog::done(result);
}

}  // namespace hlxk
