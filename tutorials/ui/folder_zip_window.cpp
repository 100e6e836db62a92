#include "tutorials/ui/folder_zip_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <functional>

#include "editor/ui/document_menus.h"
#include "foundation/file_helpers.h"
#include "foundation/folder_archive.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/form_lookup.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "tutorials/folder_packages.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

bool Ask(const AnsiString& text) {
  return platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgYesNo) == platform::kIdYes;
}
void Tell(const AnsiString& text) { platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk); }
AnsiString Shown(const AnsiString& path) { return platform::DisplayPath(path); }

// The drive a model path lies on, as the drive box shows it: its first
// byte ("C" of "C:\...", "\" of a path from the root).
AnsiString DriveOf(const QString& root) { return platform::QPathToModel(root).substr(0, 1); }

}  // namespace

Tdlg_folder_zip::Tdlg_folder_zip(const AnsiString& programFolder, QWidget* parent)
    : QDialog(parent), programFolder_(programFolder) {
  setObjectName(QStringLiteral("Tdlg_folder_zip"));
  resize(640, 460);
  auto* layout = new QVBoxLayout(this);
  auto* split = new QSplitter(this);
  auto* left = new QWidget(split);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  Drv = new QComboBox(left);
  Drv->setObjectName(QStringLiteral("Drv"));
  for (const QFileInfo& drive : QDir::drives()) Drv->addItem(drive.absoluteFilePath());
  dirs_ = new QFileSystemModel(this);
  dirs_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  dirs_->setRootPath(Drv->count() > 0 ? Drv->itemText(0) : QStringLiteral("/"));
  Dir = new QTreeView(left);
  Dir->setObjectName(QStringLiteral("Dir"));
  Dir->setModel(dirs_);
  for (int c = 1; c < dirs_->columnCount(); ++c) Dir->hideColumn(c);
  Dir->setHeaderHidden(true);
  leftLayout->addWidget(Drv);
  leftLayout->addWidget(Dir);
  ListBox1 = new QListWidget(split);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setUniformItemSizes(true);
  ListBox1->setIconSize(QSize(20, 20));
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  split->addWidget(left);
  split->addWidget(ListBox1);
  split->setStretchFactor(1, 1);
  layout->addWidget(split, 1);

  PnB = new QWidget(this);
  PnB->setObjectName(QStringLiteral("PnB"));
  auto* bottom = new QHBoxLayout(PnB);
  CB = new QCheckBox(Q("生成目标文件夹"_gbk), PnB);
  CB->setObjectName(QStringLiteral("CB"));
  auto* ok = new QPushButton(Q("确定"_gbk), PnB);
  ok->setObjectName(QStringLiteral("SpeedButton1"));
  auto* cancel = new QPushButton(Q("取消"_gbk), PnB);
  cancel->setObjectName(QStringLiteral("SpeedButton2"));
  bottom->addWidget(CB);
  bottom->addStretch();
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  layout->addWidget(PnB);

  Menu = new QMenu(this);
  Menu->setObjectName(QStringLiteral("FolderMenu"));
  I_C = Menu->addAction(Q("压缩(&C)"_gbk));
  I_C->setObjectName(QStringLiteral("I_C"));
  I_D = Menu->addAction(Q("解压(&D)"_gbk));
  I_D->setObjectName(QStringLiteral("I_D"));
  N1 = Menu->addAction(Q("打开文件夹(&F)"_gbk));
  N1->setObjectName(QStringLiteral("N1"));

  connect(Drv, &QComboBox::currentTextChanged, this, [this](const QString& root) {
    if (!root.isEmpty()) SetCurrentFolder(platform::QPathToModel(root));
  });
  // A folder reached by mouse or keys.
  connect(Dir->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    if (!index.isValid()) return;
    folder_ = StripTrailingBackslash(platform::QPathToModel(dirs_->filePath(index)));
    FillList();
  });
  // The tree fills in the background: once the current folder's place is
  // there, the tree shows it.
  connect(dirs_, &QFileSystemModel::directoryLoaded, this, [this] { ShowFolderInTree(); });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ActOnSelectedRow(); });
  connect(ListBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    PrepareMenu();
    Menu->popup(ListBox1->viewport()->mapToGlobal(at));
  });
  connect(I_C, &QAction::triggered, this, [this] { ActOnSelectedRow(); });
  connect(I_D, &QAction::triggered, this, [this] { ActOnSelectedRow(); });
  connect(N1, &QAction::triggered, this, [this] { OpenRowFolder(); });
  connect(ok, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  SetCurrentFolder(platform::QPathToModel(QDir::homePath()));
  LoadState();
  SetMode(kFolderPackageMode, false);
}

Tdlg_folder_zip::~Tdlg_folder_zip() { SaveState(); }

void Tdlg_folder_zip::SetMode(int mode, bool makeTargetFolder) {
  mode_ = mode == kTutorialFolderMode ? kTutorialFolderMode : kFolderPackageMode;
  const bool tutorial = mode_ == kTutorialFolderMode;
  setWindowTitle(Q(tutorial ? "文件夹打包生成教程"_gbk : "文件夹压缩与解压"_gbk));
  PnB->setVisible(tutorial);
  CB->setVisible(tutorial);
  if (tutorial) CB->setChecked(makeTargetFolder);
  if (painted_) FillList();
}

void Tdlg_folder_zip::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!painted_) {
    painted_ = true;
    FillList();
  }
}

void Tdlg_folder_zip::SetCurrentFolder(const AnsiString& folder) {
  folder_ = StripTrailingBackslash(folder);
  if (folder_.empty()) folder_ = "\\";
  ShowFolderInTree();
  FillList();
}

void Tdlg_folder_zip::ShowFolderInTree() {
  const QModelIndex index = dirs_->index(platform::ModelToQPath(folder_));
  if (!index.isValid() || index == Dir->currentIndex()) return;
  const QSignalBlocker quiet(Dir->selectionModel());
  Dir->setCurrentIndex(index);
  Dir->scrollTo(index);
}

void Tdlg_folder_zip::FillList() {
  rows_ = FolderPackageRows(folder_, mode_);
  ListBox1->clear();
  const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
  const QIcon packageIcon = style()->standardIcon(QStyle::SP_FileIcon);
  for (const AnsiString& row : rows_) {
    auto* item = new QListWidgetItem(FolderRowKind(row) == kFolderRowKind ? folderIcon : packageIcon,
                                     Q(FolderRowName(row)), ListBox1);
    item->setSizeHint(QSize(0, 24));
  }
}

int Tdlg_folder_zip::SelectedIndex() const {
  const int row = ListBox1->currentRow();
  return ListBox1->currentItem() != nullptr && ListBox1->currentItem()->isSelected() ? row : -1;
}

int Tdlg_folder_zip::SelectRow(const AnsiString& name) {
  for (int i = 0; i < rows_.Count(); ++i)
    if (FolderRowName(rows_[i]) == name) {
      ListBox1->setCurrentRow(i);
      return i;
    }
  ListBox1->setCurrentRow(-1);
  return -1;
}

AnsiString Tdlg_folder_zip::SelectedFolder() const { return ChosenFolder(folder_, rows_, SelectedIndex()); }

bool Tdlg_folder_zip::ConfirmTutorialFolder() {
  const AnsiString folder = SelectedFolder();
  if (folder.empty()) return false;
  const TStringList tutorials = TutorialFilesOf(folder);
  if (tutorials.Count() > 1) {
    const int picked = ChooseFromListDialog(this, "选择教程文件"_gbk, tutorials.Lines(), 0);
    if (picked < 0) return false;
    return WriteTutorialIndex(folder, tutorials[picked]);
  }
  return true;
}

void Tdlg_folder_zip::Confirm() {
  if (ConfirmTutorialFolder()) accept();
}

void Tdlg_folder_zip::ActOnSelectedRow() {
  if (mode_ == kTutorialFolderMode) return Confirm();
  const int at = SelectedIndex();
  if (at < 0) return;
  const AnsiString name = FolderRowName(rows_[at]);
  if (FolderRowKind(rows_[at]) == kFolderRowKind)
    PackRow(name);
  else
    ExpandRow(name);
}

void Tdlg_folder_zip::PackRow(const AnsiString& name) {
  const AnsiString source = folder_ + "\\" + name;
  const AnsiString target = FreePackageName(source);
  // The archive tells the user itself what it could not pack.
  if (!Ask("压缩文件夹["_gbk + Shown(source) + "]到文件["_gbk + Shown(target) + "]吗?"_gbk)) return;
  const bool packed = PackFolder(source, target) == 1;
  FillList();
  if (packed) Tell("已压缩到文件["_gbk + Shown(target) + "]中！"_gbk);
}

void Tdlg_folder_zip::ExpandRow(const AnsiString& name) {
  const AnsiString package = folder_ + "\\" + name;
  const AnsiString target = FreeExpansionFolder(package);
  // Records that would lead outside the folder are skipped and told by the
  // archive; nothing is written outside it.
  if (!Ask("解压文件["_gbk + Shown(package) + "]到文件夹["_gbk + Shown(target) + "]吗?"_gbk)) return;
  const bool expanded = UnpackFolder(target, package) == 0;
  FillList();
  if (expanded) Tell("文件已解压到["_gbk + Shown(target) + "]中！"_gbk);
}

void Tdlg_folder_zip::PrepareMenu() {
  const int at = SelectedIndex();
  const bool folderRow = at >= 0 && FolderRowKind(rows_[at]) == kFolderRowKind;
  I_C->setVisible(folderRow);
  I_D->setVisible(at >= 0 && !folderRow);
  N1->setEnabled(at >= 0);
}

void Tdlg_folder_zip::OpenRowFolder() {
  if (SelectedIndex() < 0) return;
  if (!OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(folder_))))
    Tell("没有可以打开文件夹的程序，文件夹在："_gbk + "\r\n" + platform::DisplayPath(folder_));
}

void Tdlg_folder_zip::LoadState() {
  const std::optional<TFolderZipState> state = LoadFolderZipState(programFolder_);
  if (!state) return;
  // A drive or folder that is gone leaves the controls as they are.
  for (int i = 0; i < Drv->count(); ++i)
    if (!state->drive.empty() && DriveOf(Drv->itemText(i)) == state->drive) {
      const QSignalBlocker quiet(Drv);
      Drv->setCurrentIndex(i);
    }
  if (!state->folder.empty() && platform::DirectoryExists(state->folder)) SetCurrentFolder(state->folder);
}

void Tdlg_folder_zip::SaveState() const {
  TFolderZipState state;
  state.drive = DriveOf(Drv->currentText());
  state.folder = folder_;
  const int at = SelectedIndex();
  if (at >= 0) state.file = rows_[at];
  SaveFolderZipState(programFolder_, state);
}

Tdlg_folder_zip& FolderZipWindow(const AnsiString& programFolder, QWidget* parent) {
  for (QObject* f : ApplicationForms())
    if (HasClassName(f, "Tdlg_folder_zip"))
      if (auto* w = qobject_cast<Tdlg_folder_zip*>(f)) return *w;
  auto* window = new Tdlg_folder_zip(programFolder, parent);
  RegisterForm(window);
  return *window;
}

}  // namespace hlxk
