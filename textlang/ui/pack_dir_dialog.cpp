/*
 * Lets the user choose a folder, arrange its programs and build them into one output. The drive
 * box and the tree hand a folder to ListPrograms, which sets folder_ and fills ListBox1; from then
 * on the list widget is the dialog's one copy of the play order, read back through Programs().
 * EditList takes that copy through a model function and shows the result, and BuildTo packs it
 * together with folder_. lastOutput_ carries the output's path to the play and open buttons, which
 * stay hidden until a build succeeds. Language has to be set before ListPrograms, because it picks
 * the extension listed.
 */
#include "textlang/ui/pack_dir_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include "foundation/command_runner.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/desktop_opener.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui_services.h"
#include "textlang/block_pack_services.h"
#include "textlang/program_folder_pack.h"
#include "textlang/text_editor_host.h"
#include "textlang/ui/bar_progress.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/window_drag.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The folder tree without the folders whose names GBK cannot hold
// (platform::ListFolder's rule): their model paths lead to other folders.
class GbkFolderFilter : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  // A folder stays only if its name converts to GBK without loss, which the converter reports
  // through exact. A refused folder takes its whole subtree out of the view, since a proxy does
  // not show the children of a filtered row.
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const QModelIndex at = sourceModel()->index(row, 0, parent);
    bool exact = true;
    platform::QPathToModel(at.data(QFileSystemModel::FileNameRole).toString(), &exact);
    return exact;
  }
};

}  // namespace

// The order in here matters: the models and widgets exist before the signals are connected, and
// the first ListPrograms comes last, when ListBox1 and the tree are ready. That first listing runs
// with Language still at its initial "g"; a caller that sets another language has to list again.
Tdlg_pack_dir::Tdlg_pack_dir(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Tdlg_pack_dir"));
  setWindowTitle(Q("文件夹打包生成动画片"_gbk));
  setWindowOpacity(240.0 / 255.0);
  resize(458, 449);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  MoveWindowByDragging(Panel1);
  auto* top = new QHBoxLayout(Panel1);
  top->setContentsMargins(4, 2, 2, 2);
  Title = new QLabel(Q("文件夹打包生成短视频或动画片"_gbk), Panel1);
  QFont bold = Title->font();
  bold.setBold(true);
  bold.setPixelSize(16);
  Title->setFont(bold);
  // Presses on the title pass through to Panel1, which is the widget that drags the window;
  // otherwise the label would swallow them.
  Title->setAttribute(Qt::WA_TransparentForMouseEvents);
  top->addWidget(Title, 1);
  SpeedButton43 = RowButton(Panel1, top, "SpeedButton43", "×"_gbk, "关闭"_gbk);
  layout->addWidget(Panel1);

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  Drv = new QComboBox(this);
  Drv->setObjectName(QStringLiteral("Drv"));
  // Filled before currentTextChanged is connected further down, so adding the first drive cannot
  // call the handler while dirs_ is still null.
  for (const QFileInfo& drive : QDir::drives()) Drv->addItem(drive.absoluteFilePath());
  left->addWidget(Drv);
  dirs_ = new QFileSystemModel(this);
  dirs_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  dirs_->setRootPath(Drv->currentText());
  Dir = new QTreeView(this);
  Dir->setObjectName(QStringLiteral("Dir"));
  shown_ = new GbkFolderFilter(this);
  shown_->setSourceModel(dirs_);
  Dir->setModel(shown_);
  Dir->setHeaderHidden(true);
  // A file system model also has columns for size, type and date; only column 0, the name, is left
  // visible.
  for (int column = 1; column < dirs_->columnCount(); ++column) Dir->hideColumn(column);
  // The tree works on the proxy's indexes and the file system model on its own, so an index is
  // mapped each time it crosses: mapFromSource on the way to the view, mapToSource on the way
  // back.
  Dir->setRootIndex(shown_->mapFromSource(dirs_->index(Drv->currentText())));
  left->addWidget(Dir, 1);
  body->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  QFont listFont = ListBox1->font();
  listFont.setPixelSize(16);
  ListBox1->setFont(listFont);
  ListBox1->setStyleSheet(QStringLiteral("QListWidget::item{height:24px}"));
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  right->addWidget(ListBox1, 1);
  auto* edits = new QHBoxLayout;
  SB_UP = RowButton(this, edits, "SB_UP", "上移"_gbk, "上移"_gbk);
  SB_Down = RowButton(this, edits, "SB_Down", "下移"_gbk, "下移"_gbk);
  SB_Del = RowButton(this, edits, "SB_Del", "不要"_gbk, "不要选择文件"_gbk);
  SB_DelO = RowButton(this, edits, "SB_DelO", "只要"_gbk, "只要选择文件，不要其他文件"_gbk);
  right->addLayout(edits);
  body->addLayout(right, 1);
  PBar = new QProgressBar(this);
  PBar->setObjectName(QStringLiteral("PBar"));
  PBar->setOrientation(Qt::Vertical);
  PBar->setFixedWidth(12);
  PBar->hide();
  body->addWidget(PBar);
  layout->addLayout(body, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  SB_Play = RowButton(this, buttons, "SB_Play", "播放"_gbk, "播放"_gbk);
  SB_Folder = RowButton(this, buttons, "SB_Folder", "打开"_gbk, "打开文件夹"_gbk);
  SpeedButton1 = RowButton(this, buttons, "SpeedButton1", "生成"_gbk, "生成"_gbk);
  SpeedButton2 = RowButton(this, buttons, "SpeedButton2", "关闭"_gbk, "关闭"_gbk);
  SB_Play->hide();
  SB_Folder->hide();
  layout->addLayout(buttons);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  const auto item = [this](const char* name, const AnsiString& caption, void (Tdlg_pack_dir::*action)()) {
    QAction* a = PopupMenu1->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, action);
  };
  item("U1", "上移(&U)"_gbk, &Tdlg_pack_dir::MoveUp);
  item("D1", "下移(&D)"_gbk, &Tdlg_pack_dir::MoveDown);
  item("D2", "不要选择文件(&D)"_gbk, &Tdlg_pack_dir::RemoveSelected);
  item("N1", "只要选择文件，不要其他文件(&S)"_gbk, &Tdlg_pack_dir::KeepOnlySelected);
  // Each works on the chosen program: greyed while none is chosen, and a
  // move past the end of the list greyed too.
  const auto enable = [this](const char* name, auto can) {
    EnableWhileOpen(PopupMenu1, PopupMenu1->findChild<QAction*>(QString::fromLatin1(name)), can);
  };
  // Selected() is -1 with no row chosen, so "> 0" refuses both that case and the top row. For
  // moving down the two tests are separate: with -1 alone, -1 + 1 < count would be true for any
  // filled list.
  enable("U1", [this] { return Selected() > 0; });
  enable("D1", [this] { return Selected() >= 0 && Selected() + 1 < ListBox1->count(); });
  for (const char* name : {"D2", "N1"}) enable(name, [this] { return Selected() >= 0; });
  connect(ListBox1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu1->popup(ListBox1->mapToGlobal(p)); });

  connect(SB_UP, &QToolButton::clicked, this, &Tdlg_pack_dir::MoveUp);
  connect(SB_Down, &QToolButton::clicked, this, &Tdlg_pack_dir::MoveDown);
  connect(SB_Del, &QToolButton::clicked, this, &Tdlg_pack_dir::RemoveSelected);
  connect(SB_DelO, &QToolButton::clicked, this, &Tdlg_pack_dir::KeepOnlySelected);
  connect(SpeedButton1, &QToolButton::clicked, this, &Tdlg_pack_dir::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &QDialog::reject);
  connect(SpeedButton43, &QToolButton::clicked, this, &QDialog::reject);
  connect(SB_Play, &QToolButton::clicked, this, &Tdlg_pack_dir::SB_PlayClick);
  connect(SB_Folder, &QToolButton::clicked, this, &Tdlg_pack_dir::SB_FolderClick);
  // A new drive only moves the root of the tree. folder_ and the list stay as they were until a
  // folder in the tree becomes current.
  connect(Drv, &QComboBox::currentTextChanged, this, [this](const QString& drive) {
    dirs_->setRootPath(drive);
    Dir->setRootIndex(shown_->mapFromSource(dirs_->index(drive)));
  });
  // Connected after setModel, because setModel gives the view a new selection model and a
  // connection to the earlier one would hear nothing.
  connect(Dir->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) {
            const AnsiString folder = platform::IncomingModelPath(dirs_->filePath(shown_->mapToSource(index)));
            if (!folder.empty()) ListPrograms(folder);
          });

  // The folder used last, else the current one.
  AnsiString last = ReadPackDirFolder(TextEditorHost().ExeDir());
  // The remembered folder may have been deleted or sit on a drive that is gone, so it is tested
  // before use.
  if (last.empty() || !platform::DirectoryExists(last)) last = platform::QPathToModel(QDir::currentPath());
  const QModelIndex at = shown_->mapFromSource(dirs_->index(platform::ModelToQPath(last)));
  // Making the index current already lists the folder through the handler above. The direct call
  // after it covers a folder the tree has no index for, such as one the filter hides.
  if (at.isValid()) Dir->setCurrentIndex(at);
  ListPrograms(last);

  // Centred horizontally over the window that opens it, vertically on the
  // screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // Example: a parent whose frame centre is at x = 960 puts this 458 wide window at 960 - 229 =
    // 731. Without a parent the centre of the screen's free area is used for both directions.
    const int centreX = parent ? parent->frameGeometry().center().x() : area.center().x();
    move(centreX - width() / 2, area.center().y() - height() / 2);
  }
}

// The folder is remembered when the dialog is destroyed, not when it is closed, so the text editor
// host still has to be there at that moment.
Tdlg_pack_dir::~Tdlg_pack_dir() {
  if (!folder_.empty()) WritePackDirFolder(TextEditorHost().ExeDir(), folder_);
}

void Tdlg_pack_dir::ListPrograms(const AnsiString& folder) {
  // The argument may be a reference to folder_ itself, as in ShowPackDirDialog, so after this
  // assignment only folder_ is read.
  folder_ = StripTrailingBackslash(folder);
  // The hlxk:: prefix is needed: inside the class the plain name means this method, which hides
  // the free function. The -1 leaves no program chosen.
  ShowPrograms(hlxk::ListPrograms(folder_, ProgramExtension(Language)), -1);
}

void Tdlg_pack_dir::ShowPrograms(const TStringList& programs, int selected) {
  ListBox1->clear();
  for (const AnsiString& p : programs) ListBox1->addItem(Q(p));
  ListBox1->setCurrentRow(selected);
}

// The texts are converted back from the widget, so whatever is displayed is what gets written and
// packed. An item text must therefore stay the bare program name, without numbering or decoration.
TStringList Tdlg_pack_dir::Programs() const {
  TStringList out;
  for (int i = 0; i < ListBox1->count(); ++i) out.Add(platform::QStringToGbk(ListBox1->item(i)->text()));
  return out;
}

int Tdlg_pack_dir::Selected() const { return ListBox1->currentRow(); }
void Tdlg_pack_dir::Select(int row) { ListBox1->setCurrentRow(row); }

void Tdlg_pack_dir::WriteList() { WriteProgramList(folder_, Programs()); }

// The edit function changes a copy of the list and the selected index together, so the selection
// can follow a moved program. Writing has to come after ShowPrograms, because WriteList reads the
// list back from the widget.
void Tdlg_pack_dir::EditList(void (*edit)(TStringList&, int&), bool write) {
  TStringList programs = Programs();
  int selected = Selected();
  edit(programs, selected);
  ShowPrograms(programs, selected);
  if (write) WriteList();
}

void Tdlg_pack_dir::MoveUp() { EditList(MoveProgramUp, true); }
void Tdlg_pack_dir::MoveDown() { EditList(MoveProgramDown, true); }
void Tdlg_pack_dir::RemoveSelected() { EditList(RemoveProgram, true); }
// The list file follows at the next build.
void Tdlg_pack_dir::KeepOnlySelected() { EditList(KeepOnlyProgram, false); }

void Tdlg_pack_dir::SpeedButton1Click() {
  if (ListBox1->count() == 0) return;
  platform::FileDialogRequest r;
  r.filter = "自运行文件( *.exe )|*.exe|动画片文件( *.gm )|*.gm|视频文件( *.mp4 )|*.mp4|所有文件( *.* )|*.*"_gbk;
  r.defaultExt = "exe";
  r.defaultPath = folder_;
  const AnsiString output = platform::Ui().AskSaveFileName(r);
  // An empty name means the save dialog was cancelled; lastOutput_ then still names the earlier
  // output.
  if (output.empty()) return;
  BuildTo(output);
}

bool Tdlg_pack_dir::BuildTo(const AnsiString& output) {
  if (ListBox1->count() == 0) return false;
  // Set before the result is known, so it also names an output that failed; SB_PlayClick checks
  // that the file exists before it uses the name.
  lastOutput_ = output;
  const AnsiString ext = platform::ExtractFileExt(output);
  TPackJob job;
  job.folder = folder_;
  job.programs = Programs();
  job.language = Language;
  job.workFolder = PackWorkFolder();
  // Only block programs get a collector; for the other languages the job's collect member stays as
  // TPackJob sets it up.
  if (Language == "g") job.collect = BlockProgramCollector();
  if (EqualsNoCase(ext, ".mp4")) {
    const TVideoMaker maker = [](const AnsiString& program, const AnsiString& video) {
      return BlockPackServices().MakeVideo(program, video);
    };
    TBarProgress progress(PBar);
    const bool ok = PackMp4(job, output, maker, nullptr, &progress);
    // The bar is finished before Built runs, on failure as well as on success.
    progress.Finish();
    Built(ok, true);
    return ok;
  }
  if (EqualsNoCase(ext, ".exe")) {
    // KeepOnlySelected changes the shown list without writing it, so the list file is brought up
    // to date here before the package is made.
    WriteList();
    const bool ok = PackRunnable(job.programs, folder_, output);
    Built(ok, false);
    return ok;
  }
  const bool ok = PackGm(job, output);
  Built(ok, false);
  return ok;
}

// Takes the programs and folder as arguments instead of reading the widget, so it can pack a
// folder that is not on display. Language still comes from the dialog and has to match those
// programs.
bool Tdlg_pack_dir::PackRunnable(const TStringList& programs, const AnsiString& folder, const AnsiString& output) {
  TTextEditorHost& host = TextEditorHost();
  TPackJob job;
  job.folder = folder;
  job.programs = programs;
  job.language = Language;
  job.workFolder = PackWorkFolder();
  if (Language == "g") job.collect = BlockProgramCollector();
  TRunnableJob r;
  // RunnablePlayerFile, when set, replaces the program's own player as the front part of the
  // package.
  r.player = RunnablePlayerFile.empty() ? OwnPlayerPath() : RunnablePlayerFile;
  r.programFolder = host.ExeDir();
  r.userName = host.UserName();
  r.includeUserName = AskToIncludeUserName(r.userName);
  r.width = host.PaperWidth();
  r.height = host.PaperHeight();
  return hlxk::PackRunnable(job, r, output);
}

void Tdlg_pack_dir::Built(bool ok, bool quiet) {
  // A later failed build does not hide these buttons again once one build has succeeded.
  if (ok) {
    SB_Play->show();
    SB_Folder->show();
  }
  if (quiet) {
    // The joined video replaces what the editors last shared.
    if (ok) TextEditorHost().ClearShareAddress();
    return;
  }
  platform::Ui().ShowMessage(ok ? "已生成"_gbk : "没有正确生成"_gbk, "提示"_gbk, platform::kMsgOk);
}

void Tdlg_pack_dir::SB_PlayClick() {
  // The output may have been moved or deleted since the build, in which case the click does
  // nothing.
  if (lastOutput_.empty() || !platform::FileExists(lastOutput_)) return;
  const AnsiString ext = platform::ExtractFileExt(lastOutput_);
  if (EqualsNoCase(ext, ".gm")) {
    BlockPackServices().PlayPackage(lastOutput_);
  } else if (EqualsNoCase(ext, ".exe")) {
    // The package is this program's player with the programs behind it:
    // this program plays it, the file itself is never started.
    QProcess::startDetached(platform::ModelToQPath(OwnPlayerPath()),
                            {QStringLiteral("--play"), platform::ModelToQPath(lastOutput_)});
  } else {
    OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(lastOutput_)));
  }
}

void Tdlg_pack_dir::SB_FolderClick() {
  if (lastOutput_.empty()) return;
  OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(platform::ExtractFileDir(lastOutput_))));
}

void ShowPackDirDialog(QWidget* parent) {
  // The QPointer turns null when the parent destroys its child dialog, so the next call makes a
  // new one instead of using a dead pointer. While the dialog lives, the parent argument of later
  // calls is ignored.
  static QPointer<Tdlg_pack_dir> dialog;
  if (!dialog) dialog = new Tdlg_pack_dir(parent);
  dialog->Language = "g";
  // Listing again on every opening picks up programs added or removed in the folder meanwhile.
  dialog->ListPrograms(dialog->Folder());
  dialog->exec();
}

}  // namespace hlxk
