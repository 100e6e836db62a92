/*
 * Builds three small dialogs and the functions that fill, place and run them. Result 1 means
 * accepted and 2 cancelled, and callers treat anything but 1 as no answer. Text is GBK on the
 * model's side and QString in the widgets, so it passes through Q on the way in and G on the way
 * out. The search dialog does its own searching, and its list's current row is what the open and
 * copy actions work on.
 */
#include "editor/ui/small_dialogs.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "editor/small_dialog_models.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString G(const QString& text) { return platform::QStringToGbk(text); }

// A result of 0 connects nothing, so the button leaves the dialog open and the caller gives it its
// own action.
QPushButton* Button(QDialog* d, QBoxLayout* row, const AnsiString& caption, int result) {
  auto* b = new QPushButton(Q(caption), d);
  if (result != 0) QObject::connect(b, &QPushButton::clicked, d, [d, result] { d->done(result); });
  row->addWidget(b);
  return b;
}

}  // namespace

// --- Tdlg_in1 -----------------------------------------------------------------

Tdlg_in1::Tdlg_in1(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  auto* v = new QVBoxLayout(this);
  PnT = new QLabel(this);
  Edit = new QLineEdit(this);
  Label = new QLabel(this);
  v->addWidget(PnT);
  v->addWidget(Edit);
  v->addWidget(Label);
  auto* row = new QHBoxLayout;
  QPushButton* ok = Button(this, row, "确定"_gbk, 1);
  ok->setDefault(true);
  Button(this, row, "取消"_gbk, 2);
  v->addLayout(row);
  // Folder is read at each change of the text, so the preview uses the value AskName set last.
  connect(Edit, &QLineEdit::textChanged, this,
          [this](const QString& t) { Label->setText(Q(platform::DisplayPath(NamedPathPreview(Folder, G(t))))); });
}

// Gives an empty string when cancelled and "1=" plus the trimmed name when accepted, so " abc "
// comes back as "1=abc". An accepted blank name gives "1=", which still differs from a cancel.
AnsiString AskName(QWidget* control, int placement, const AnsiString& title, const AnsiString& folder) {
  auto* d = FindOrCreateForm<Tdlg_in1>("Tdlg_in1");
  d->PnT->setText(Q(title));
  // Set before the text below, whose change signal already builds a preview from Folder.
  d->Folder = folder;
  if (Trim(G(d->Edit->text())).empty()) d->Edit->setText(Q("文件"_gbk));
  // Needed although typing updates the label: when the text was left as it stood, no change signal
  // has come for the new folder.
  d->Label->setText(Q(platform::DisplayPath(NamedPathPreview(folder, G(d->Edit->text())))));
  if (control != nullptr) {
    const QPoint at = control->mapToGlobal(QPoint(0, 0));
    // The size must be settled before the move, since centring uses it: a dialog 300 wide over a
    // control 400 wide starts 50 pixels in.
    d->adjustSize();
    if (placement == 1)
      d->move(at + QPoint((control->width() - d->width()) / 2, (control->height() - d->height()) / 2));
    else
      d->move(at + QPoint(0, control->height() + 2));
  }
  // Escape ends the dialog with 0, which counts as a cancel just like 2.
  if (d->exec() != 1) return {};
  return "1=" + Trim(G(d->Edit->text()));
}

// --- Tdlg_chat_list -----------------------------------------------------------

Tdlg_chat_list::Tdlg_chat_list(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel(Q("命    令"_gbk), this));
  List = new QListWidget(this);
  v->addWidget(List);
  v->addWidget(new QLabel(Q("    命令支持拼音首字母，如关闭，输入GB即可。"_gbk), this));
  auto* row = new QHBoxLayout;
  BtnOk = Button(this, row, "√"_gbk, 1);
  BtnClose = Button(this, row, "×"_gbk, 2);
  v->addLayout(row);
  connect(List, &QListWidget::itemDoubleClicked, this, [this] { done(1); });
}

void Tdlg_chat_list::SetLines(const TStringList& lines) {
  List->clear();
  for (const AnsiString& l : lines) List->addItem(Q(l));
}

AnsiString Tdlg_chat_list::SelectedCommand() const {
  const QListWidgetItem* item = List->currentItem();
  return item ? ChosenCommand(G(item->text())) : AnsiString();
}

int ShowCommandList(QWidget* button, const TStringList& lines, AnsiString& command) {
  auto* d = FindOrCreateForm<Tdlg_chat_list>("Tdlg_chat_list");
  d->SetLines(lines);
  d->adjustSize();
  if (button != nullptr) {
    const QPoint at = button->mapToGlobal(QPoint(0, 0));
    // Stands above the button but not past the top of the screen's coordinates: a button at y 150
    // and a dialog 200 high would give -50, which becomes 0.
    d->move(at.x(), std::max(0, at.y() - d->height()));
  }
  const int r = d->exec();
  // Emptied on a cancel, so the caller's earlier command does not survive.
  command = r == 1 ? d->SelectedCommand() : AnsiString();
  return r;
}

// --- Tdlg_search_files --------------------------------------------------------

Tdlg_search_files::Tdlg_search_files(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q("查找文件"_gbk));
  auto* v = new QVBoxLayout(this);
  Query = new QLineEdit(this);
  Query->setPlaceholderText(Q("输入部分文件名称或拼音首字母"_gbk));
  v->addWidget(Query);
  auto* scope = new QHBoxLayout;
  RB_Drive = new QRadioButton(Q("当前盘"_gbk), this);
  RB_Folder = new QRadioButton(Q("当前文件夹"_gbk), this);
  RB_Folder->setChecked(true);
  CB_Content = new QCheckBox(Q("含文件内容"_gbk), this);
  CB_Content->setToolTip(Q("文本文件或短视频程序文件"_gbk));
  scope->addWidget(RB_Drive);
  scope->addWidget(RB_Folder);
  scope->addWidget(CB_Content);
  SB_Save = new QPushButton(Q("其他盘"_gbk), this);
  scope->addWidget(SB_Save);
  connect(SB_Save, &QPushButton::clicked, this, [this] { SB_SaveClick(); });
  v->addLayout(scope);
  List = new QListWidget(this);
  v->addWidget(List);
  ListMenu = new QMenu(this);
  QAction* openFolder = ListMenu->addAction(Q("外部打开文件夹(&F)"_gbk), this, [this] { OpenSelectedFolder(); });
  // Greyed until a found file is chosen.
  EnableWhileOpen(ListMenu, openFolder, [this] { return !SelectedPath().empty(); });
  List->setContextMenuPolicy(Qt::CustomContextMenu);
  // The signal's position is in viewport coordinates for a scrolling widget, so the viewport does
  // the mapping.
  connect(List, &QListWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ListMenu->popup(List->viewport()->mapToGlobal(at)); });
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    // A mount point whose name GBK cannot hold is not offered.
    bool exact = true;
    const AnsiString root = platform::QPathToModel(volume.rootPath(), &exact);
    // These entries are what Search compares the caption of RB_Drive with.
    if (exact) Drives.Add(root);
  }
  Bar = new QProgressBar(this);
  Bar->setMaximum(1000);
  Bar->hide();
  v->addWidget(Bar);
  auto* row = new QHBoxLayout;
  SB_Search = Button(this, row, "查找"_gbk, 0);
  BtnOpen = Button(this, row, "打开文件夹"_gbk, 1);
  BtnCopy = Button(this, row, "复制文件"_gbk, 0);
  BtnClose = Button(this, row, "关闭"_gbk, 2);
  v->addLayout(row);
  connect(SB_Search, &QPushButton::clicked, this, [this] { Search(); });
  connect(Query, &QLineEdit::returnPressed, this, [this] { Search(); });
  // A double click ends the dialog with the same result as BtnOpen.
  connect(List, &QListWidget::itemDoubleClicked, this, [this] { done(1); });
  connect(BtnCopy, &QPushButton::clicked, this, [this] {
    if (SelectedPath().empty()) platform::Ui().ShowMessage("没有选择文件"_gbk, "提示"_gbk, 0);
    else SetClipboardFile(SelectedPath());
  });
}

void Tdlg_search_files::SetStartFolder(const AnsiString& folder) { start_ = folder; }

// The caption of RB_Drive doubles as the chosen drive, so it is reset here; Escape and closing the
// window come through done as well, and the next showing starts from the default again.
void Tdlg_search_files::done(int result) {
  RB_Drive->setText(Q("当前盘"_gbk));
  QDialog::done(result);
}

void Tdlg_search_files::SB_SaveClick() {
  const AnsiString next = NextSearchDrive(G(RB_Drive->text()), Drives);
  // Only the caption changes; which radio button is checked stays the user's choice, and an empty
  // answer keeps the present drive.
  if (!next.empty()) RB_Drive->setText(Q(next));
}

bool Tdlg_search_files::OpenSelectedFolder() {
  const AnsiString path = SelectedPath();
  if (path.empty()) return false;
  // The folder itself, or the one holding the file; never through a shell.
  const AnsiString folder = platform::DirectoryExists(path) ? path : platform::ExtractFileDir(path);
  return OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(folder)));
}

void Tdlg_search_files::Search() {
  const AnsiString query = G(Query->text());
  // A blank query returns before the list is cleared, so earlier results stay.
  if (Trim(query).empty()) return;
  List->clear();
  // Another drive picked by "其他盘", else the start folder's.
  const AnsiString drive = G(RB_Drive->text());
  // The folder choice searches start_. Otherwise the caption is used if it is one of Drives, and
  // the default caption falls through to the start folder's drive: D:\work gives D:.
  const AnsiString root = !RB_Drive->isChecked()           ? start_
                          : IndexOfTextNoCase(drive, Drives) >= 0 ? drive
                                                            : SplitBefore("\\", start_);
  Bar->setValue(0);
  Bar->show();
  TStringList found;
  SearchFilesRecursive(root, query, found, CB_Content->isChecked(), 1000, [this] {
    // The amount of work is not known beforehand, so the bar shows activity rather than a share
    // done: after 1000 it starts again at 0.
    Bar->setValue(Bar->value() >= Bar->maximum() ? 0 : Bar->value() + 1);
  });
  Bar->hide();
  for (const AnsiString& p : found) List->addItem(Q(p));
}

// The row's text is the only place the path is kept, so the row must show the path unaltered. With
// no current row the result is empty, which the callers test for.
AnsiString Tdlg_search_files::SelectedPath() const {
  const QListWidgetItem* item = List->currentItem();
  return item ? G(item->text()) : AnsiString();
}

}  // namespace hlxk
