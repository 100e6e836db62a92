/*
 * Builds and runs the folder side of the tutorial editor: a list of the folders beside the work
 * folder, a list of the work folder's files, and the menus and buttons that act on both. folder_
 * is the root of this state: files_ is read from it and folders_ from its parent. Widget rows are
 * plain indexes into those two lists, so a row means something only while widget and list match.
 * Commands that change files end in FillFiles, which rereads the folder and calls MarkUsed to
 * compare the names with the editor's steps. Documents are opened and saved through host_.
 */
#include "tutorials/ui/teach_folder_pane.h"

#include <algorithm>

#include <QBuffer>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "editor/tutorial_services.h"
#include "foundation/command_runner.h"
#include "foundation/folder_archive.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/list_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "foundation/ui/desktop_opener.h"
#include "media/ui/phone_windows.h"
#include "media/ui/video_convert_dialogs.h"
#include "media/ui/video_player.h"
#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "tutorials/tutorial_state.h"
#include "tutorials/folder_packages.h"
#include "tutorials/ui/folder_zip_window.h"
#include "tutorials/ui/lesson_memo_edit.h"
#include "tutorials/ui/teach_edit_voices.h"
#include "tutorials/ui/teach_edit_window.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Height in pixels of a row in both lists. PlaceRowDelete centres its 12 pixel button by this
// value, so the two change together.
constexpr int kRowHeight = 20;
// Longest side of a generated icon in pixels. MakeIcon keeps the proportions, so a page of 800 x
// 400 becomes 160 x 80.
constexpr int kIconSize = 160;

AnsiString Gbk(const QString& text) { return platform::QStringToGbk(text); }
// The extension in lower case with its dot, so that callers can compare it directly with ".hl" or
// ".mp4" whatever the case on disk.
AnsiString Ext(const AnsiString& name) { return LowerAscii(platform::ExtractFileExt(name)); }

// Rows drawn by a function of the row: its text and colour, the selected
// row on blue.
class PaneRowDelegate : public QStyledItemDelegate {
 public:
  using Look = std::function<void(int row, bool selected, QString& text, QColor& colour)>;
  // The list is the delegate's parent because setItemDelegate takes no ownership; the delegate is
  // freed with its list.
  PaneRowDelegate(QListWidget* list, Look look) : QStyledItemDelegate(list), look_(std::move(look)) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), kRowHeight};
  }
  // The look function gets the row number, not the item, so what is drawn comes from the pane's
  // own lists. Text starts empty and colour black: a look that returns early for an unknown row
  // leaves a bare background.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    QString text;
    QColor colour = Qt::black;
    look_(index.row(), selected, text, colour);
    p->save();
    p->fillRect(option.rect, selected ? QColor(0, 0, 255) : option.palette.base().color());
    p->setPen(colour);
    p->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    p->restore();
  }

 private:
  // The looks capture the pane and read its state at paint time. A changed mark therefore needs
  // just a viewport update, not a refill of the list.
  Look look_;
};

// A column of widgets without margins, and a row of buttons at its top.
QWidget* Panel(QWidget* parent, const char* name) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return panel;
}

// A strip of buttons over a narrow list, in rows of `columns` equal cells
// (AddToStrip) so that each caption keeps its room.
QWidget* Strip(QWidget* panel, const char* name, int columns) {
  auto* strip = new QWidget(panel);
  strip->setObjectName(QString::fromLatin1(name));
  auto* layout = new QGridLayout(strip);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  // Equal stretch shares the strip's width evenly among the columns, whatever the captions need.
  for (int c = 0; c < columns; ++c) layout->setColumnStretch(c, 1);
  // Marks the widget as a strip: Button looks for this property to choose the grid, and AddToStrip
  // reads it to know where to wrap.
  strip->setProperty("columns", columns);
  panel->layout()->addWidget(strip);
  return strip;
}

void AddToStrip(QWidget* strip, QWidget* button) {
  // The cast relies on the strip coming from Strip, which gives it a grid layout.
  auto* grid = static_cast<QGridLayout*>(strip->layout());
  // A missing property reads as 0, so the lower bound of 1 keeps the division below valid.
  const int columns = std::max(1, strip->property("columns").toInt());
  // The number of widgets already in the grid is the next free cell. With 4 columns the sixth
  // button finds 5 there and goes to row 1, column 1.
  const int at = grid->count();
  grid->addWidget(button, at / columns, at % columns);
}

QMenu* NewMenu(QWidget* parent, const char* name) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

template <class Run>
QAction* AddItem(QObject* owner, QMenu* menu, const AnsiString& text, Run run) {
  QAction* a = menu->addAction(Q(text));
  // The owner is the context object of the connection, so the command is disconnected when the
  // owner is destroyed and cannot run on a dead pane.
  QObject::connect(a, &QAction::triggered, owner, run);
  return a;
}

// The local files of a drop or of the clipboard's file list.
TStringList LocalFiles(const QList<QUrl>& urls) {
  // Web addresses, paths that cannot be converted and files that do not exist are passed over, so
  // the result may be shorter than the drop or empty.
  TStringList files;
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) continue;
    const AnsiString path = platform::IncomingModelPath(url.toLocalFile());
    if (!path.empty() && platform::FileExists(path)) files.Add(path);
  }
  return files;
}

TStringList ClipboardFileList() {
  // Names are trimmed before they are tested and added, and vanished files are left out. The menus
  // take an empty result to mean that there is nothing to paste.
  TStringList files;
  for (const AnsiString& f : TStringList(ClipboardFiles(true)))
    if (!Trim(f).empty() && platform::FileExists(Trim(f))) files.Add(Trim(f));
  return files;
}

}  // namespace

TTeachFolderPane::TTeachFolderPane(Tdlg_teach_edit& editor, TTeachEditHost& host, TTutorialPlayerApi& player)
    : QObject(&editor), editor_(editor), host_(host), player_(player) {
  // A starting value until a folder is opened; SetWorkFolder and ShowFileFolder then keep this
  // name only if the file exists there.
  effect_ = "001.hl";
  // The lists come first. Their context menu handlers name FileMenu and PathMenu, but read these
  // members when a menu is asked for, so building the menus afterwards is enough.
  BuildLists();
  BuildFileMenu();
  BuildPathMenu();
}

QToolButton* TTeachFolderPane::Button(QWidget* parent, const char* name, const AnsiString& hint,
                                      const AnsiString& text) {
  // Makes a flat button and places it by what the parent offers: the next cell of a strip, the end
  // of an ordinary layout, or no placement at all when the parent has neither. The object name
  // matters, since UpdateButtons finds one of these buttons by it.
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setToolTip(Q(hint));
  b->setText(Q(text));
  b->setAutoRaise(true);
  if (parent->property("columns").isValid()) {
    // With the width ignored, a long caption cannot widen its column, and the strip's equal
    // stretch decides the size.
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    AddToStrip(parent, b);
  } else if (parent->layout() != nullptr) {
    parent->layout()->addWidget(b);
  }
  return b;
}

void TTeachFolderPane::Tell(const AnsiString& text) {
  platform::Ui().ShowMessage(text, "教程编写提示"_gbk, platform::kMsgOk);
}

int TTeachFolderPane::Ask(const AnsiString& text, int type) {
  // Returns the identifier of the pressed button. Most questions compare it with kIdYes, so any
  // other way of closing the box counts as a refusal.
  return platform::Ui().ShowMessage(text, "教程编写提示"_gbk, type);
}

// Takes a bare name from files_ or a label and resolves it against the current folder_. A path
// built before a change of folder still points into the old one.
AnsiString TTeachFolderPane::FilePath(const AnsiString& name) const { return platform::JoinPath(folder_, name); }

// --- Widgets ------------------------------------------------------------------------

void TTeachFolderPane::BuildLists() {
  // The folder list, hidden at first.
  PnLL = Panel(&editor_, "PnLL");
  // The strip is added to the panel before the list, which puts it on top of the vertical layout.
  QWidget* folderBar = Strip(PnLL, "PnFolderBar", 2);
  connect(Button(folderBar, "SB_NewFolder", "新建文件夹"_gbk, "+"), &QToolButton::clicked, this, [this] { NewFolder(); });
  packButton_ = Button(folderBar, "SB_PackFolder", "打包生成教程(&P)"_gbk, "包"_gbk);
  connect(packButton_, &QToolButton::clicked, this, [this] { PackSelectedFolder(); });
  ListPath = new QListWidget(PnLL);
  ListPath->setObjectName(QStringLiteral("ListPath"));
  ListPath->setItemDelegate(new PaneRowDelegate(ListPath, [this](int row, bool selected, QString& text, QColor& c) {
    // The widget and folders_ are separate and can differ in length, so a row without a name is
    // left blank instead of being read out of range.
    if (row < 0 || row >= folders_.Count()) return;
    const AnsiString& name = folders_[row];
    // folders_ holds bare names that lie beside the work folder, so the full path is parent plus
    // name. Comparing full paths keeps a folder of the same name under another parent unmarked.
    const bool copied = !copiedFolder_.empty() &&
                        EqualsNoCase(platform::JoinPath(platform::ExtractFileDir(folder_), name), copiedFolder_);
    text = Q(name + (copied ? " [已复制]"_gbk : AnsiString()));
    // Colours for a queued folder: yellow when selected, to be readable on the blue, and red
    // otherwise. Unqueued rows are white when selected, else black for a .tzf name and blue for
    // the rest.
    const bool queued = teaching_.Queued(name);
    if (selected)
      c = queued ? QColor(255, 255, 0) : QColor(255, 255, 255);
    else if (queued)
      c = QColor(255, 0, 0);
    else if (EqualsNoCase(platform::ExtractFileExt(name), ".tzf"))
      c = Qt::black;
    else
      c = QColor(0, 0, 255);
  }));
  ListPath->setContextMenuPolicy(Qt::CustomContextMenu);
  ListPath->setAcceptDrops(true);
  ListPath->viewport()->setAcceptDrops(true);
  // Mouse and drag events of an item view arrive at its viewport, so the filter is set there and
  // not on the list itself. eventFilter does the whole drag and drop.
  ListPath->viewport()->installEventFilter(this);
  connect(ListPath, &QListWidget::itemDoubleClicked, this, [this] {
    const AnsiString name = SelectedFolder();
    // The row is a sibling of the work folder. If the author cancels the question about unsaved
    // steps, the old folder stays open.
    if (!name.empty()) ChangeFolderAsked(platform::JoinPath(platform::ExtractFileDir(folder_), name));
  });
  connect(ListPath, &QListWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PathMenu->popup(ListPath->viewport()->mapToGlobal(at)); });
  PnLL->layout()->addWidget(ListPath);
  PnLL->setMinimumWidth(40);
  PnLL->hide();

  // The file list with the label under it.
  PnL = Panel(&editor_, "PnL");
  BuildFileBar(Strip(PnL, "PnFileBar", 4));
  ListFiles = new QListWidget(PnL);
  ListFiles->setObjectName(QStringLiteral("ListFiles"));
  ListFiles->setItemDelegate(new PaneRowDelegate(ListFiles, [this](int row, bool selected, QString& text, QColor& c) {
    // Guards against a paint while files_ and the widget differ in length.
    if (row < 0 || row >= files_.Count()) return;
    const AnsiString& name = files_[row];
    // Both marks can stand on one row: a used 001.hl that is also the effect document reads
    // "001.hl √ [效果图]".
    text = Q(name + (IsUsed(used_, name) ? " √"_gbk : AnsiString()) +
             (EqualsNoCase(name, effect_) ? " [效果图]"_gbk : AnsiString()));
    c = selected ? QColor(255, 255, 255) : Ext(name) == ".tzp" ? QColor(0, 0, 0) : QColor(18, 128, 28);
  }));
  ListFiles->setContextMenuPolicy(Qt::CustomContextMenu);
  ListFiles->setDragEnabled(true);
  // Files can be dragged out but nothing is dropped in. The folder list recognises this widget as
  // the drag's source and copies the selected file.
  ListFiles->setDragDropMode(QAbstractItemView::DragOnly);
  ListFiles->setDefaultDropAction(Qt::CopyAction);
  ListFiles->viewport()->installEventFilter(this);
  connect(ListFiles, &QListWidget::itemDoubleClicked, this, [this] { FileDoubleClicked(SelectedFile()); });
  // Moves the delete button along with the current row. FillFiles blocks this signal, so it has to
  // reach PlaceRowDelete through MarkUsed.
  connect(ListFiles, &QListWidget::currentRowChanged, this, [this] { PlaceRowDelete(); });
  connect(ListFiles, &QListWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { FileMenu->popup(ListFiles->viewport()->mapToGlobal(at)); });
  PnL->layout()->addWidget(ListFiles);
  Lab_sc = new QLabel(PnL);
  Lab_sc->setObjectName(QStringLiteral("Lab_sc"));
  Lab_sc->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal; eventFilter turns a mouse press on it into OpenLabelFile.
  Lab_sc->installEventFilter(this);
  PnL->layout()->addWidget(Lab_sc);
  PnL->setMinimumWidth(100);
  PnL->resize(130, PnL->height());

  // The delete button of a selected, unused document row.
  RowDelete = new QToolButton(ListFiles->viewport());
  RowDelete->setObjectName(QStringLiteral("SB_RowDelete"));
  RowDelete->setToolTip(Q("关闭"_gbk));
  RowDelete->setText(QStringLiteral("x"));
  RowDelete->setFixedSize(14, 12);
  RowDelete->hide();
  connect(RowDelete, &QToolButton::clicked, this, [this] { DeleteSelected(); });

  // The rename box over a row.
  EdRename = new QLineEdit(ListFiles->viewport());
  EdRename->setObjectName(QStringLiteral("EdRename"));
  EdRename->hide();
  // Enter is one of three ways to finish; a mouse press in the list and FileClicked end the
  // renaming too.
  connect(EdRename, &QLineEdit::returnPressed, this, [this] { FinishRename(); });
}

void TTeachFolderPane::BuildFileBar(QWidget* bar) {
  // Seven buttons in a strip of four columns: four in the first row, three in the second, in the
  // order of these calls.
  connect(Button(bar, "SB_Folder_Make", "文件夹打包生成教程"_gbk, "包"_gbk), &QToolButton::clicked, this,
          [this] { PackWorkFolder(); });
  connect(Button(bar, "SpeedButton17", "打开文件夹"_gbk, "夹"_gbk), &QToolButton::clicked, this,
          [this] { ChooseFolder(); });
  connect(Button(bar, "SB_SaveHL", "保存动画(HL文件)到当前文件夹"_gbk, "HL"), &QToolButton::clicked, this,
          [this] { SaveIntoFolder(".hl"); });
  connect(Button(bar, "SB_SaveSC", "保存素材(SC文件)到当前文件夹"_gbk, "SC"), &QToolButton::clicked, this,
          [this] { SaveIntoFolder(".sc"); });
  connect(Button(bar, "SB_Icon", "生成文件夹小图标"_gbk, "标"_gbk), &QToolButton::clicked, this,
          [this] { MakeIcon(true); });
  connect(Button(bar, "SB_Iconb", "生成文件小图标"_gbk, "图"_gbk), &QToolButton::clicked, this,
          [this] { MakeIcon(false); });
  connect(Button(bar, "SpeedButton33", "新建动画"_gbk, "新"_gbk), &QToolButton::clicked, this,
          [this] { host_.NewMainDocument(); });
}

void TTeachFolderPane::AddCaptionButtons(QWidget* caption) {
  // Kept in a member because UpdateButtons changes its state and hint. Until this method has run
  // there may be no button, hence the null tests there.
  openEffect_ = Button(caption, "SB_Open_HLB", "打开效果图"_gbk, "效"_gbk);
  connect(openEffect_, &QToolButton::clicked, this, [this] {
    // The label is left alone, so looking at the effect document does not make it the target that
    // SaveIntoFolder offers to overwrite.
    if (!effect_.empty()) OpenDocument(effect_, false);
  });
  connect(Button(caption, "SB_SaveHLB", "保存动画(HL文件)到当前文件夹"_gbk, "存"_gbk), &QToolButton::clicked, this,
          [this] { SaveIntoFolder(".hl"); });
  openLast_ = Button(caption, "SB_OpenLast", "打开上次"_gbk, "上次"_gbk);
  connect(openLast_, &QToolButton::clicked, this, [this] {
    if (last_.empty()) return;
    // Here the label is set, so a following save offers to overwrite the reopened document.
    OpenDocument(last_, true);
  });
}

void TTeachFolderPane::AddBottomButtons(QWidget* bottom) {
  connect(Button(bottom, "SpeedButton22", "上一层文件夹"_gbk, "上层"_gbk), &QToolButton::clicked, this,
          [this] { ToggleFolderList(); });
  // UpdateButtons finds this button with findChild by the name "SB_Open_HL"; a new name here must
  // be changed there as well.
  connect(Button(bottom, "SB_Open_HL", "打开效果图"_gbk, "效果图"_gbk), &QToolButton::clicked, this, [this] {
    if (!effect_.empty()) OpenDocument(effect_, false);
  });
  SB_sc_to = Button(bottom, "SB_sc_to", "附素材(左键替换，右键添加)"_gbk, "附"_gbk);
  // A right click then arrives as customContextMenuRequested instead of opening a menu. Left click
  // replaces the step's files, right click appends.
  SB_sc_to->setContextMenuPolicy(Qt::CustomContextMenu);
  // Hidden until PlaceRowDelete finds a file selected that a step can load.
  SB_sc_to->hide();
  connect(SB_sc_to, &QToolButton::clicked, this, [this] { AttachSelected(false); });
  connect(SB_sc_to, &QToolButton::customContextMenuRequested, this, [this] { AttachSelected(true); });
  SB_sc_cut = Button(bottom, "SB_sc_cut", "去掉所附素材"_gbk, "去附"_gbk);
  // Hidden until the chosen step loads a file; StepRowSelected and AttachSelected show it.
  SB_sc_cut->hide();
  connect(SB_sc_cut, &QToolButton::clicked, this, [this] { DetachStep(); });
}

void TTeachFolderPane::BuildFileMenu() {
  FileMenu = NewMenu(&editor_, "FileMenu");
  // Shorthand for adding a command to this menu. Commands with one lasting condition go through
  // EnableWhileOpen; those that depend on the file type or the clipboard are kept as pointers and
  // set when the menu is about to show.
  const auto item = [this](const AnsiString& text, auto run) { return AddItem(this, FileMenu, text, run); };
  // The commands that need a work folder, or a chosen file, are greyed
  // without one.
  const auto hasFolder = [this] { return !folder_.empty(); };
  const auto hasFile = [this] { return !SelectedFile().empty(); };
  EnableWhileOpen(FileMenu, item("刷新(&R)"_gbk, [this] { RefreshFiles(); }), hasFolder);
  item("检索(&I)"_gbk, [this] { editor_.ShowInput(Tdlg_teach_edit::kInputSearchFiles, {}); });
  QAction* toEnd = item("放到后面(&H)"_gbk, [this] { MoveSelectedToEnd(); });
  // The marks follow every change of the steps; what can still be missing
  // is a file the steps load that came into the folder since it was read.
  EnableWhileOpen(FileMenu, item("查找使用的文件(&S)"_gbk, [this] { RefreshFiles(); }), [this] {
    // Reads the folder afresh and works out the used files from that listing. If a step loads a
    // file that was copied in after files_ was filled, this result holds its name while used_ does
    // not, and the command becomes available.
    return !folder_.empty() && UsedFiles(editor_.Model().Steps(), WorkFolderFiles(folder_)).Text() != used_.Text();
  });
  FileMenu->addSeparator();
  QAction* shrink = item("视频压缩"_gbk, [this] { ShrinkVideo(); });
  QAction* transcode = item("视频转码"_gbk, [this] { TranscodeVideo(); });
  QAction* sound = item("合并背景声音"_gbk, [this] {
    platform::FileDialogRequest request;
    request.filter = "声音文件(*.mp3;*.wav;*.m4a)|*.mp3;*.wav;*.m4a"_gbk;
    request.defaultPath = folder_;
    const AnsiString chosen = platform::Ui().AskOpenFileName(request);
    // An empty name means that the dialog was cancelled.
    if (!chosen.empty()) SetVideoSound(chosen);
  });
  QAction* pasteSound = item("粘贴背景声音"_gbk, [this] {
    const TStringList clip = ClipboardFileList();
    // A video gets one background sound, so just the first file of the clipboard is taken.
    if (!clip.Empty()) SetVideoSound(clip[0]);
  });
  QAction* phone = item("下载到手机"_gbk, [this] {
    const AnsiString name = SelectedFile();
    if (!name.empty()) ShowPhoneDownload(&editor_, FilePath(name));
  });
  FileMenu->addSeparator();
  // The effect document is marked in the list and named by the buttons
  // that open it.
  EnableWhileOpen(FileMenu, item("作为效果图(&T)"_gbk, [this] {
                    if (SelectedFile().empty()) return;
                    // The choice lives in memory until the work folder changes; then effect_ goes
                    // back to 001.hl, or to empty where there is none.
                    effect_ = SelectedFile();
                    UpdateButtons();
                    ListFiles->viewport()->update();
                  }),
                  [this] { return !SelectedFile().empty() && !EqualsNoCase(SelectedFile(), effect_); });
  EnableWhileOpen(FileMenu, item("重命名(&N)"_gbk, [this] { StartRename(); }), hasFile);
  QAction* toFolder = item("<--文件拷贝到文件夹"_gbk, [this] { CopyToSelectedFolder(); });
  EnableWhileOpen(FileMenu, item("复制(&C)"_gbk, [this] {
                    if (!SelectedFile().empty()) SetClipboardFile(FilePath(SelectedFile()));
                  }),
                  hasFile);
  QAction* paste = item("粘贴(&P)"_gbk, [this] { PasteFiles(folder_); });
  EnableWhileOpen(FileMenu, item("删除(&D)"_gbk, [this] { DeleteSelected(); }), hasFile);
  FileMenu->addSeparator();
  item("打开文件夹(&F)"_gbk, [this] { ChooseFolder(); });
  EnableWhileOpen(FileMenu, item("外部打开文件夹(&L)"_gbk, [this] {
                    // The desktop's file manager on the work folder (the selected file lies there).
                    if (folder_.empty()) return;
                    if (!OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(folder_))))
                      Tell("没有可以打开文件夹的程序，文件夹在："_gbk + "\r\n" + platform::DisplayPath(folder_));
                  }),
                  hasFolder);
  item("打开临摹图片(&B)"_gbk, [] { TutorialServices().ShowReferencePicture(); });
  // The action pointers are copied into the lambda because these locals are gone when the menu
  // opens; the actions themselves belong to the menu.
  connect(FileMenu, &QMenu::aboutToShow, this, [=, this] {
    const AnsiString name = SelectedFile();
    const bool video = Ext(name) == ".mp4";
    // Video commands are hidden, not greyed, for other files. With nothing selected the extension
    // is empty and they are hidden too.
    for (QAction* a : {shrink, transcode, sound, phone}) a->setVisible(video);
    // Read once for each opening and used for both paste commands, so the two agree.
    const bool clipboardFiles = !ClipboardFileList().Empty();
    pasteSound->setVisible(video && clipboardFiles);
    toEnd->setVisible(IsStepMaterialFile(name));
    paste->setEnabled(clipboardFiles && !folder_.empty());
    // Copying needs a file in one list and a target row in the other.
    toFolder->setEnabled(!name.empty() && !SelectedFolder().empty());
  });
}

void TTeachFolderPane::BuildPathMenu() {
  PathMenu = NewMenu(&editor_, "PathMenu");
  const auto item = [this](const AnsiString& text, auto run) { return AddItem(this, PathMenu, text, run); };
  // The commands that need a work folder, a chosen folder row or listed
  // folders are greyed without them.
  const auto hasFolder = [this] { return !SelectedFolder().empty(); };
  EnableWhileOpen(PathMenu, item("刷新(&R)"_gbk, [this] { FillFolders(); }), [this] { return !folder_.empty(); });
  item("检索(&I)"_gbk, [this] { editor_.ShowInput(Tdlg_teach_edit::kInputSearchFolders, {}); });
  EnableWhileOpen(PathMenu, item("打包生成教程(&P)"_gbk, [this] { PackSelectedFolder(); }), hasFolder);
  EnableWhileOpen(PathMenu, item("全部打包生成教程(&A)"_gbk, [this] { PackAllFolders(); }),
                  [this] { return !folders_.Empty(); });
  item("打开文本编辑器(&E)"_gbk, [this] {
    Tdlg_memo_edit& memo = TextEditorWindow();
    // A start folder the text editor already has is kept. Otherwise it starts in the parent, where
    // the sibling folders lie.
    if (memo.StartFolder.empty() && !folder_.empty()) memo.StartFolder = platform::ExtractFileDir(folder_);
    memo.show();
    memo.raise();
  });
  PathMenu->addSeparator();
  // The copied folder is marked in the list until another is copied.
  EnableWhileOpen(PathMenu, item("复制文件夹"_gbk, [this] {
                    if (SelectedFolder().empty()) return;
                    // Stored as a full path, so the mark and a later paste still work after
                    // another work folder has been opened.
                    copiedFolder_ = SelectedFolderPath();
                    ListPath->viewport()->update();
                  }),
                  [this] { return !SelectedFolder().empty() && !EqualsNoCase(SelectedFolderPath(), copiedFolder_); });
  QAction* pasteFolder = item("粘贴文件夹"_gbk, [this] { PasteFolder(); });
  QAction* pasteFiles = item("粘贴文件"_gbk, [this] {
    if (!SelectedFolder().empty())
      PasteFiles(SelectedFolderPath());
  });
  PathMenu->addSeparator();
  EnableWhileOpen(PathMenu, item("加入/不加入自动教学列表(&T)"_gbk, [this] { ToggleAutoList(); }), hasFolder);
  EnableWhileOpen(PathMenu, item("打开自动教学列表(&O)"_gbk, [this] {
                    if (!SelectedFolder().empty()) EditAutoList();
                  }),
                  hasFolder);
  EnableWhileOpen(PathMenu, item("清空自动教学列表(&C)"_gbk, [this] {
                    teaching_.Clear();
                    ListPath->viewport()->update();
                  }),
                  [this] { return !teaching_.List().Empty() || !teaching_.Queue().Empty(); });
  QAction* start = item("启动自动教学(&A)"_gbk, [this] {
    if (!player_.TutorWindowExists()) return;
    // With an empty queue the open tutorial is taken from its first step; otherwise the next
    // queued folder is opened.
    if (teaching_.Queue().Empty()) {
      if (editor_.Model().Count() > 0) editor_.Model().Select(0);
      editor_.Refresh();
    } else {
      OpenNextAutoTutorial();
    }
    // Set last, when the steps to be played are already in place.
    player_.SetTutorContinuous(true);
  });
  item("启动开机动画(&S)"_gbk, [this] {
    // Continuous teaching is switched off before the startup animation begins.
    player_.SetTutorContinuous(false);
    host_.RunStartupAnimation();
  });
  connect(PathMenu, &QMenu::aboutToShow, this, [=, this] {
    // A folder is pasted into another one; files into a chosen folder.
    pasteFolder->setEnabled(!copiedFolder_.empty() && !SelectedFolder().empty() &&
                            !EqualsNoCase(SelectedFolderPath(), copiedFolder_));
    pasteFiles->setEnabled(!SelectedFolder().empty() && !ClipboardFileList().Empty());
    start->setEnabled(player_.TutorWindowExists());
  });
}

// --- The work folder ----------------------------------------------------------------

void TTeachFolderPane::SetWorkFolder(const AnsiString& folder) {
  // Does not itself ask about unsaved steps; ChangeFolderAsked and ChooseFolder do that before
  // calling. folder_ has to be set before FilePath, FillFiles and the effect test, since all three
  // resolve against it.
  used_.Clear();
  folder_ = folder;
  TutorialOpened({}, folder);  // the steps find their files here
  effect_ = platform::FileExists(FilePath("001.hl")) ? AnsiString("001.hl") : AnsiString();
  // The label names a file of the old folder, so it is dropped; otherwise a save could aim at a
  // file of the same name here.
  label_.clear();
  Lab_sc->clear();
  FillFiles();
  // Empty when the folder holds no tutorial. In that case the steps already in the editor are kept
  // and just get a new file name.
  const AnsiString tutorial = FirstTutorialOf(folder);
  if (!tutorial.empty()) {
    editor_.OpenTutorialFile(tutorial);
    SelectFile(platform::ExtractFileName(tutorial));
  } else {
    // The steps stay, under the folder's untitled name.
    editor_.Model().SetUntitledFile(UntitledTutorialPath(folder));
    editor_.Refresh();
  }
  // FillFiles marked the names against the steps of the previous tutorial. The marks are worked
  // out again now that the steps may be different.
  MarkUsed();
}

void TTeachFolderPane::ShowFileFolder(const AnsiString& file) {
  // Follows a file opened elsewhere: the pane moves to its folder, but no tutorial is opened from
  // here.
  if (file.empty()) return;
  const AnsiString folder = platform::ExtractFileDir(file);
  // For a file of the folder already shown, new marks are enough, and the list keeps its selection
  // and scroll position. An empty list is filled again even so.
  if (EqualsNoCase(folder, folder_) && !files_.Empty()) {
    MarkUsed();
    return;
  }
  used_.Clear();
  folder_ = folder;
  TutorialOpened({}, folder);
  effect_ = platform::FileExists(FilePath("001.hl")) ? AnsiString("001.hl") : AnsiString();
  FillFiles(platform::ExtractFileName(file));
  MarkUsed();
  if (PnLL->isVisible()) FillFolders();
}

bool TTeachFolderPane::ChangeFolderAsked(const AnsiString& folder) {
  // Returns false with nothing changed when the question about unsaved steps is not settled.
  if (!editor_.AskSaveTutorial()) return false;
  SetWorkFolder(folder);
  // A hidden folder list is merely emptied. ToggleFolderList takes the zero count as the sign to
  // fill it at its next showing.
  if (PnLL->isVisible())
    FillFolders();
  else
    ListPath->clear();
  return true;
}

void TTeachFolderPane::ChooseFolder() {
  // Unsaved steps are settled before the dialog opens. Cancelling the dialog afterwards leaves the
  // folder as it is.
  if (!editor_.AskSaveTutorial()) return;
  const AnsiString chosen = platform::Ui().AskFolderName(folder_.empty() ? host_.WorkFolder() : folder_);
  if (chosen.empty()) return;
  SetWorkFolder(chosen);
  if (PnLL->isVisible())
    FillFolders();
  else {
    ListPath->clear();
    folders_.Clear();
  }
}

void TTeachFolderPane::StepsChanged() { MarkUsed(); }

void TTeachFolderPane::MarkUsed() {
  // Depends on both the steps and files_, so it must run after either has changed. Painting, the
  // delete button and the question before a deletion read the result.
  used_ = UsedFiles(editor_.Model().Steps(), files_);
  ListFiles->viewport()->update();
  PlaceRowDelete();
}

void TTeachFolderPane::RefreshFiles() {
  // Keeps the row number, not the name: if row 3 was current and a new file sorted in above it,
  // row 3 now holds a different file.
  const int row = ListFiles->currentRow();
  FillFiles();
  if (row >= 0 && row < ListFiles->count()) ListFiles->setCurrentRow(row);
}

void TTeachFolderPane::FillFiles(const AnsiString& select) {
  // Without a work folder the list is simply empty.
  files_ = folder_.empty() ? TStringList() : WorkFolderFiles(folder_);
  // Clearing and adding would otherwise send currentRowChanged while the widget and files_ do not
  // match. Since the slot is silenced, MarkUsed at the end places the delete button.
  const QSignalBlocker block(ListFiles);
  ListFiles->clear();
  for (const AnsiString& name : files_) ListFiles->addItem(Q(name));
  // Without a name to select, the refilled list has no chosen row; callers that want one pass the
  // name or set the row afterwards.
  if (!select.empty()) SelectFile(select);
  MarkUsed();
}

AnsiString TTeachFolderPane::SelectedFile() const {
  const int row = ListFiles->currentRow();
  // Qt can have a current row that is not selected, so both are required. The empty result stands
  // for "no file", and callers test for it or for an extension that it cannot match.
  return row >= 0 && row < files_.Count() && ListFiles->item(row)->isSelected() ? files_[row] : AnsiString();
}

void TTeachFolderPane::SelectFile(const AnsiString& name) {
  for (int i = 0; i < files_.Count(); ++i)
    if (EqualsNoCase(files_[i], name)) {
      // The comparison ignores case, and a name that is not listed leaves the current row as it
      // was.
      ListFiles->setCurrentRow(i);
      ListFiles->scrollToItem(ListFiles->item(i));
      break;
    }
  // Needed although currentRowChanged leads here too: the signal is blocked during FillFiles and
  // is not sent when the row stays the same.
  PlaceRowDelete();
}

void TTeachFolderPane::PlaceRowDelete() {
  // Despite its name it also shows or hides the attach button, as both depend on the selected
  // file.
  const AnsiString name = SelectedFile();
  // Offered for .hl documents that no step loads; used files and other types are deleted through
  // the menu.
  const bool offer = Ext(name) == ".hl" && !IsUsed(used_, name);
  if (offer) {
    const QRect r = ListFiles->visualItemRect(ListFiles->currentItem());
    // The button is 14 wide and 12 high. In a row of 20 starting at y = 40 it lies at y = 44 and
    // ends 4 pixels above the row's end.
    RowDelete->move(r.right() - RowDelete->width() - 2, r.top() + 4);
  }
  RowDelete->setVisible(offer);
  // The button exists only after AddBottomButtons, while the list can change before that.
  if (SB_sc_to != nullptr) SB_sc_to->setVisible(IsStepMaterialFile(name));
}

void TTeachFolderPane::ShowLabel(const AnsiString& name) {
  // label_ is more than a caption: it is the file SaveIntoFolder offers to overwrite and
  // OpenLabelFile opens. An empty name clears both.
  label_ = name;
  Lab_sc->setText(Q(name));
}

void TTeachFolderPane::FileClicked() {
  // A click that ends a rename does nothing else, so the label does not change with it.
  if (EdRename->isVisible()) {
    FinishRename();
    return;
  }
  const AnsiString name = SelectedFile();
  // Clicking a material file makes it the label; clicking the labelled file again clears it. Files
  // that a step cannot load leave the label alone.
  if (IsStepMaterialFile(name)) ShowLabel(label_ == name ? AnsiString() : name);
  PlaceRowDelete();
}

void TTeachFolderPane::StepRowSelected(bool sameRow) {
  const TTeachEdit& edit = editor_.Model();
  // No selected step gives row -1 and an empty step text, which then takes the path for a step
  // without files.
  const int row = edit.Selected();
  const AnsiString step = row >= 0 ? edit.Steps()[row] : AnsiString();
  const TStringList names = LoadedNames(step, false);
  if (names.Empty()) {
    ShowLabel({});
    Lab_sc->setStyleSheet({});
    if (SB_sc_cut != nullptr) SB_sc_cut->hide();
    return;
  }
  // The label shown so far is passed in, so the next name can depend on it when a step loads
  // several files. Blue text tells that there is more than one.
  ShowLabel(NextLabelName(step, label_));
  Lab_sc->setStyleSheet(names.Count() > 1 ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
  if (SB_sc_cut != nullptr) SB_sc_cut->show();
  // The selection in the file list moves only when the caller passes sameRow; DetachStep passes
  // false and leaves the list where it is.
  if (sameRow) SelectFile(label_);
}

void TTeachFolderPane::UpdateButtons() {
  const QString effectHint = Q(effect_.empty() ? "打开效果图"_gbk : "打开效果图:"_gbk + effect_);
  // One effect button is a member, the other is looked up by its object name below the editor.
  // Either may not exist yet.
  for (QToolButton* b : {openEffect_, editor_.findChild<QToolButton*>(QStringLiteral("SB_Open_HL"))}) {
    if (b == nullptr) continue;
    b->setEnabled(!effect_.empty());
    b->setToolTip(effectHint);
  }
  if (openLast_ != nullptr) {
    openLast_->setEnabled(!last_.empty());
    openLast_->setToolTip(Q(last_.empty() ? "打开上次"_gbk : "打开上次:"_gbk + last_));
  }
}

// --- Opening files ------------------------------------------------------------------

void TTeachFolderPane::OpenDocument(const AnsiString& name, bool setLabel) {
  if (folder_.empty() || name.empty()) return;
  if (setLabel) ShowLabel(name);
  // Remembers the last .hl document for the button that reopens it; .sc material opened this way
  // does not count.
  if (Ext(name) == ".hl") last_ = name;
  host_.OpenInMainWindow(FilePath(name));
}

void TTeachFolderPane::OpenLabelFile() {
  // Without a label, or with one that is no step material, a click on the label does nothing.
  if (label_.empty() || !IsStepMaterialFile(label_)) return;
  host_.OpenInMainWindow(FilePath(label_));
}

void TTeachFolderPane::FileDoubleClicked(const AnsiString& name) {
  // Ignored while a step is being edited or the hint panel is open, so that a double click cannot
  // replace the document or tutorial beneath them.
  if (name.empty() || editor_.StepEditorShown() || !editor_.PnHint->isHidden()) return;
  const AnsiString ext = Ext(name);
  const AnsiString path = FilePath(name);
  if (ext == ".hl") {
    OpenDocument(name, true);
  } else if (IsPictureExt(ext.substr(1)) || ext == ".tif") {
    QImage picture(platform::ModelToQPath(path));
    // QImage gives a null picture when the file is missing, damaged or of an unsupported format.
    if (picture.isNull())
      Tell("不能打开图片: "_gbk + platform::DisplayPath(path));
    else
      TutorialServices().ShowReferencePicture(picture, true);
  } else if (ext == ".mp4") {
    ShowVideoPlayer({path, host_.ProgramFolder(), host_.TempFolder()}, &editor_);
  } else if (ext == ".sc") {
    // Opening material clears the label, unlike an .hl document, which becomes the label.
    ShowLabel({});
    host_.OpenInMainWindow(path);
  } else if (ext == ".tch" || ext == ".tzp" || ext == ".tzf") {
    // The open tutorial is tried: its direct program runs ("编程:运行演示").
    if (EqualsNoCase(path, editor_.Model().TutorialFile()))
      editor_.Voices().RunDirectProgram();
    else if (editor_.AskSaveTutorial())
      editor_.OpenTutorialPath(path);
  } else if (ext == ".txt" || ext == ".php") {
    // Texts (and the web pages' scripts) in the program's own text editor.
    Tdlg_memo_edit& memo = TextEditorWindow();
    // The text editor may hold unsaved text of another file. If its question is cancelled, the new
    // file is not loaded.
    if (!memo.AskSave()) return;
    memo.LoadFile(path);
    memo.show();
    memo.raise();
  }
}

// --- Saving into the folder ---------------------------------------------------------

bool TTeachFolderPane::SaveIntoFolder(const char* ext) {
  // The label decides the target. Yes overwrites the labelled file, No falls through to a new
  // numbered name, and Cancel saves nothing. A label whose file is gone is treated like no label.
  if (folder_.empty()) return false;
  AnsiString target;
  if (!label_.empty() && platform::FileExists(FilePath(label_))) {
    const int answer = Ask("覆盖("_gbk + label_ + ")吗？"_gbk, platform::kMsgYesNoCancel);
    if (answer == platform::kIdCancel) return false;
    if (answer == platform::kIdYes) target = FilePath(label_);
  }
  const bool fresh = target.empty();
  if (fresh) target = NumberedDocumentPath(folder_, files_, ext);
  // No free numbered name was found, so nothing is written.
  if (target.empty()) return false;
  if (!host_.SaveDocumentInto(target)) return false;
  const AnsiString name = platform::ExtractFileName(target);
  if (Ext(name) == ".hl") last_ = name;
  if (fresh) {
    FillFiles(name);
    // FillFiles has just selected the new file; treating it as clicked makes it the label, so the
    // next save offers to overwrite it instead of adding another.
    FileClicked();
  }
  return true;
}

AnsiString TTeachFolderPane::SaveDocumentNumbered() {
  // Saves without a question, under a new numbered name, and leaves the label alone. The caller
  // gets the bare file name, or an empty one if there is no folder, no free number or the save
  // failed.
  if (folder_.empty()) return {};
  const AnsiString target = NumberedDocumentPath(folder_, files_, ".hl");
  if (target.empty() || !host_.SaveDocumentInto(target)) return {};
  const AnsiString name = platform::ExtractFileName(target);
  last_ = name;
  FillFiles(name);
  return name;
}

void TTeachFolderPane::MakeIcon(bool forFolder) {
  AnsiString target;
  if (forFolder) {
    if (folder_.empty()) return;
    // The folder's icon lies beside the folder, not in it: a folder "lessons/one" gives
    // "lessons/one.png".
    target = folder_ + ".png";
  } else {
    if (editor_.Model().TutorialFile().empty()) return;
    // The tutorial's icon takes its path with the extension changed, so "a.tch" gives "a.png" next
    // to it.
    target = platform::ChangeFileExt(editor_.Model().TutorialFile(), ".png");
  }
  // Asked before the picture is made, so a refusal costs no rendering and leaves the old icon.
  if (platform::FileExists(target) && Ask("小图标已存在，覆盖吗？"_gbk, platform::kMsgYesNo) != platform::kIdYes) return;
  QImage picture;
  if (forFolder) {
    // The page as a PNG keeps its transparent white.
    const AnsiString page = platform::JoinPath(host_.TempFolder(), "__folder_icon.png");
    // The page goes through a temporary file. It is removed whether or not saving or loading
    // worked, so nothing is left behind on the early return.
    const bool saved = host_.SavePagePicture(page);
    if (saved) picture.load(platform::ModelToQPath(page));
    QFile::remove(platform::ModelToQPath(page));
    if (!saved || picture.isNull()) return;
  } else if (!host_.PaperPicture(picture) || picture.isNull()) {
    return;
  }
  const QImage icon = picture.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QByteArray bytes;
  // The PNG is encoded in memory so that the file is written by WriteWholeFile, whose result
  // carries what the failure message needs.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  icon.save(&buffer, "PNG");
  const platform::FileResult written = platform::WriteWholeFile(target, std::string_view(bytes.constData(), bytes.size()));
  if (!written.ok) {
    Tell(platform::SaveFailedMessage(written, target));
    return;
  }
  host_.ShowFloatMessage("小图标已生成:"_gbk + platform::ExtractFileName(target));
}

// --- Steps and their files ----------------------------------------------------------

void TTeachFolderPane::AttachSelected(bool append) {
  const AnsiString name = SelectedFile();
  TTeachEdit& edit = editor_.Model();
  const int row = edit.Selected();
  // Needs both a file that a step can load and a selected step.
  if (!IsStepMaterialFile(name) || row < 0) return;
  const AnsiString changed = AttachFile(edit.Steps()[row], name, append);
  // An unchanged text is not written back, so attaching a file in vain does not touch the
  // tutorial.
  if (changed == edit.Steps()[row]) return;
  edit.ReplaceSelected(changed);
  editor_.Refresh();
  if (SB_sc_cut != nullptr) SB_sc_cut->show();
  MarkUsed();
}

void TTeachFolderPane::DetachStep() {
  TTeachEdit& edit = editor_.Model();
  const int row = edit.Selected();
  if (row < 0) return;
  edit.ReplaceSelected(DetachFiles(edit.Steps()[row]));
  editor_.Refresh();
  // Reads the step again, now without files, which clears the label and hides the detach button.
  StepRowSelected(false);
  MarkUsed();
}

// --- File operations ----------------------------------------------------------------

void TTeachFolderPane::StartRename() {
  const AnsiString name = SelectedFile();
  if (name.empty()) return;
  // The old name is kept apart because the selection may have moved by the time the box is closed.
  renaming_ = name;
  const QRect r = ListFiles->visualItemRect(ListFiles->currentItem());
  EdRename->setGeometry(r.left() + 2, r.top() + 1, r.width() - 2, r.height());
  // The extension is left out of the box, so the author edits just the base name; RenamedName gets
  // the full old name along with the typed text.
  EdRename->setText(Q(platform::ChangeFileExt(name, "")));
  EdRename->show();
  EdRename->setFocus();
  EdRename->selectAll();
}

void TTeachFolderPane::FinishRename() {
  // Several events can end one rename. The first hides the box, and later calls stop here instead
  // of renaming twice.
  if (!EdRename->isVisible()) return;
  EdRename->hide();
  // Takes the name and empties the member in one step, so no stale name is left for the next
  // rename.
  const AnsiString oldName = std::exchange(renaming_, {});
  const AnsiString newName = RenamedName(oldName, Gbk(EdRename->text()));
  if (newName.empty()) return;
  // The list is read again and the new name selected when the file was renamed; otherwise the list
  // stays as it is.
  if (RenameFolderFile(folder_, oldName, newName)) FillFiles(newName);
}

void TTeachFolderPane::DeleteSelected() {
  const AnsiString name = SelectedFile();
  if (name.empty()) return;
  // Deleting a file that steps still load needs a confirmation; unused files go without a
  // question.
  if (IsUsed(used_, name) && Ask("文件已使用，一定要删除吗?"_gbk, platform::kMsgYesNo) != platform::kIdYes) return;
  const int row = ListFiles->currentRow();
  const AnsiString path = FilePath(name);
  if (Ext(name) == ".hl") {
    // The main window lets go of the side file when it is this document's.
    host_.ReleaseSideFileOf(path);
    // The .hlt file with the same base name belongs to the document and goes with it. It has to be
    // released first, since some systems refuse to delete an open file.
    QFile::remove(platform::ModelToQPath(platform::ChangeFileExt(path, ".hlt")));
  }
  QFile::remove(platform::ModelToQPath(path));
  // The label must not go on naming a deleted file.
  if (EqualsNoCase(label_, name)) ShowLabel({});
  FillFiles();
  // The first unused file at or after the row, else that row.
  int next = std::min(row, files_.Count() - 1);
  // After the deletion, row already holds the file that followed. If row 2 is used and row 3 is
  // not, row 3 is chosen. Deleting the last of five rows gives row 4 with four files left: the
  // loop does not run and next stays 3.
  for (int i = row; i < files_.Count(); ++i)
    if (!IsUsed(used_, files_[i])) {
      next = i;
      break;
    }
  // An emptied list gives next = -1 and no row is set.
  if (next >= 0) ListFiles->setCurrentRow(next);
  PlaceRowDelete();
}

void TTeachFolderPane::MoveSelectedToEnd() {
  const AnsiString name = SelectedFile();
  if (!IsStepMaterialFile(name)) return;
  const AnsiString moved = MoveToEnd(folder_, files_, name);
  // The move gives the file a name that is read back here, so the list is filled again and that
  // name selected; an empty result means nothing was moved.
  if (!moved.empty()) FillFiles(moved);
}

void TTeachFolderPane::CopyFilesInto(const TStringList& files, const AnsiString& folder) {
  AnsiString first;
  for (const AnsiString& file : files) {
    const AnsiString name = CopyIntoFolder(file, folder);
    // Keeps the first name that is not empty, so the list can select it or the message can show
    // it. A file that yields no name is passed over.
    if (first.empty()) first = name;
  }
  if (EqualsNoCase(folder, folder_)) {
    // The open folder is read again even when no name came back.
    FillFiles(first);
  } else if (!first.empty()) {
    // Another folder's files are not listed here: the copy is told.
    host_.ShowFloatMessage(first + "  -->  " + platform::ExtractFileName(folder) + "  OK");
  }
}

void TTeachFolderPane::PasteFiles(const AnsiString& folder) {
  if (folder.empty()) return;
  CopyFilesInto(ClipboardFileList(), folder);
}

void TTeachFolderPane::CopyToSelectedFolder() {
  const AnsiString name = SelectedFile();
  const AnsiString target = SelectedFolder();
  if (name.empty() || target.empty()) return;
  // Wraps the one file in a list to share CopyFilesInto with paste and drop, including its
  // message.
  TStringList one;
  one.Add(FilePath(name));
  CopyFilesInto(one, platform::JoinPath(platform::ExtractFileDir(folder_), target));
}

void TTeachFolderPane::PasteFolder() {
  const AnsiString target = SelectedFolder();
  if (copiedFolder_.empty() || target.empty()) return;
  const AnsiString to = platform::JoinPath(platform::ExtractFileDir(folder_), target);
  // A folder is not copied onto itself.
  if (EqualsNoCase(to, copiedFolder_)) return;
  if (Ask(platform::DisplayPath(copiedFolder_) + "--复制到-->"_gbk + platform::DisplayPath(to) + " ?",
          platform::kMsgYesNo) != platform::kIdYes)
    return;
  // The second question appears only if a file name occurs in both folders. Once one is found, the
  // flag short-circuits and no further file is looked up.
  bool same = false;
  for (const AnsiString& f : WorkFolderFiles(copiedFolder_)) same = same || platform::FileExists(platform::JoinPath(to, f));
  if (same && Ask("有相同的文件，覆盖吗?"_gbk, platform::kMsgYesNo) != platform::kIdYes) return;
  CopyFolderFiles(copiedFolder_, to);
  Tell("复制完毕！"_gbk);
  // If the target is the work folder, its list must show the new files.
  if (EqualsNoCase(to, folder_)) FillFiles();
}

// --- Folders ------------------------------------------------------------------------

void TTeachFolderPane::ToggleFolderList() {
  // isHidden asks for the panel's own state. isVisible would also be false while the whole window
  // is not shown.
  const bool show = PnLL->isHidden();
  PnLL->setVisible(show);
  if (!show) return;
  if (!folderListShown_) {
    // 60 pixels at its first showing, taken from the steps.
    folderListShown_ = true;
    if (auto* splitter = qobject_cast<QSplitter*>(PnLL->parentWidget())) {
      QList<int> sizes = splitter->sizes();
      // The widths are changed only in a splitter of three parts with the folder list first and
      // the steps last. Sizes 0, 130, 600 become 60, 130, 540. With 120 for the steps the lower
      // bound applies and they keep 100.
      if (sizes.size() == 3) {
        sizes[2] = std::max(sizes[2] - (60 - sizes[0]), 100);
        sizes[0] = 60;
        splitter->setSizes(sizes);
      }
    }
  }
  // Fills the list at its first showing and again after a change of folder emptied it while
  // hidden.
  if (ListPath->count() == 0) FillFolders();
}

void TTeachFolderPane::FillFolders() {
  // Lists the parent's entries, so the work folder appears among its siblings.
  folders_ = folder_.empty() ? TStringList() : SubFolders(platform::ExtractFileDir(folder_));
  const QSignalBlocker block(ListPath);
  ListPath->clear();
  for (const AnsiString& name : folders_) ListPath->addItem(Q(name));
  // Makes the work folder's own row the current one.
  SelectFolder(platform::ExtractFileName(folder_));
}

AnsiString TTeachFolderPane::SelectedFolderPath() const {
  const AnsiString name = SelectedFolder();
  // With the work folder "a/one", the row "two" gives "a/two". No chosen row gives an empty path,
  // not the parent itself.
  return name.empty() ? AnsiString() : platform::JoinPath(platform::ExtractFileDir(folder_), name);
}

AnsiString TTeachFolderPane::SelectedFolder() const {
  const int row = ListPath->currentRow();
  // Unlike SelectedFile it goes by the current row alone, so a row set while dragging counts as
  // chosen.
  return row >= 0 && row < folders_.Count() ? folders_[row] : AnsiString();
}

void TTeachFolderPane::SelectFolder(const AnsiString& name) {
  // A name that is not listed leaves the current row unchanged.
  for (int i = 0; i < folders_.Count(); ++i)
    if (EqualsNoCase(folders_[i], name)) ListPath->setCurrentRow(i);
}

AnsiString TTeachFolderPane::NewFolder() {
  if (folder_.empty()) return {};
  // The new name is chosen with the help of folders_, so the list has to be filled first.
  if (ListPath->count() == 0) FillFolders();
  const AnsiString parent = platform::ExtractFileDir(folder_);
  const AnsiString name = NewFolderName(parent, folders_);
  // The folder is made beside the work folder, not inside it. An empty result tells the caller
  // that no name was found or that it could not be created.
  if (name.empty() || !platform::ForceDirectories(platform::JoinPath(parent, name))) return {};
  FillFolders();
  SelectFolder(name);
  return name;
}

bool TTeachFolderPane::PackFolderOf(const AnsiString& folder) {
  // A result of 1 means that the package was written. Failures are reported here, so callers have
  // just the success left to tell.
  if (PackTutorialFolder(folder) == 1) return true;
  Tell("没有生成教程包: "_gbk + platform::DisplayPath(TutorialPackagePath(folder)));
  return false;
}

void TTeachFolderPane::PackSelectedFolder() {
  const AnsiString name = SelectedFolder();
  if (name.empty()) return;
  // Disabled during the packing, so that a click meanwhile cannot start a second one.
  packButton_->setEnabled(false);
  const bool packed = PackFolderOf(platform::JoinPath(platform::ExtractFileDir(folder_), name));
  packButton_->setEnabled(true);
  if (packed) host_.ShowFloatMessage(name + "  OK");
}

void TTeachFolderPane::PackAllFolders() {
  if (folders_.Empty()) return;
  const AnsiString parent = platform::ExtractFileDir(folder_);
  platform::Ui().ProgressStart("打包生成教程"_gbk, folders_.Count());
  for (const AnsiString& name : folders_) {
    // A folder that fails is reported by PackFolderOf and the loop goes on with the next.
    PackFolderOf(platform::JoinPath(parent, name));
    platform::Ui().ProgressStep(1);
  }
  platform::Ui().ProgressFinish();
}

void TTeachFolderPane::PackChosenFolder() {
  const AnsiString tutorialFolder = platform::ExtractFileDir(editor_.Model().TutorialFile());
  // If the open tutorial's folder holds the marker file, the window is told so through its mode.
  const bool marked = !tutorialFolder.empty() && platform::FileExists(platform::JoinPath(tutorialFolder, kTutorialTargetMarker));
  Tdlg_folder_zip& window = FolderZipWindow(host_.ProgramFolder(), &editor_);
  window.SetMode(kTutorialFolderMode, marked);
  if (window.exec() != QDialog::Accepted) return;
  const AnsiString folder = window.SelectedFolder();
  if (folder.empty()) return;
  platform::FileDialogRequest request;
  request.filter = "教程压缩文件( *.tzf )|*.tzf"_gbk;
  // Suggests an archive beside the folder: "a/one" becomes "a/one.tzf".
  request.defaultPath = folder + ".tzf";
  request.defaultExt = "tzf";
  const AnsiString archive = platform::Ui().AskSaveFileName(request);
  if (archive.empty()) return;
  // The player copies a marked folder under its own name into "课程\".
  const AnsiString marker = platform::JoinPath(folder, kTutorialTargetMarker);
  // Settled before packing, because the marker lies in the folder that is packed. Ticked writes
  // the folder's bare name into it; unticked removes an old one. If either fails, nothing is
  // packed.
  if (window.CB->isChecked()) {
    const platform::FileResult written = platform::WriteWholeFile(marker, platform::ExtractFileName(folder));
    if (!written.ok) {
      Tell(platform::SaveFailedMessage(written, marker));
      return;
    }
  } else if (platform::FileExists(marker) && !QFile::remove(platform::ModelToQPath(marker))) {
    Tell("不能删除文件: "_gbk + platform::DisplayPath(marker));
    return;
  }
  if (PackFolder(folder, archive, ".hlt", TutorialPackExclusions(folder)) == 1) Tell("OK");
}

void TTeachFolderPane::PackWorkFolder() {
  const TTeachEdit& edit = editor_.Model();
  // Without a work folder the author chooses the folder to pack.
  if (folder_.empty()) {
    PackChosenFolder();
    return;
  }
  if (edit.TutorialFile().empty()) {
    Tell("没有文件名"_gbk);
    return;
  }
  // The package is made from the work folder, so the open tutorial has to lie in it to be
  // included.
  if (!EqualsNoCase(platform::ExtractFileDir(edit.TutorialFile()), folder_)) {
    Tell("文件不在文件夹中"_gbk);
    return;
  }
  // Unsaved steps (also those of a folder's untitled tutorial) are saved first.
  const bool unsaved = edit.Modified() || (edit.Count() > 0 && !platform::FileExists(edit.TutorialFile()));
  // An untitled tutorial has a path but no file yet, which is why the file's existence is tested
  // as well as the modified flag. If saving fails or is cancelled, nothing is packed.
  if (unsaved && !editor_.SaveTutorial()) return;
  if (PackFolderOf(folder_)) Tell(platform::DisplayPath(TutorialPackagePath(folder_)) + "  已保存！"_gbk);
}

void TTeachFolderPane::Search(bool files, const AnsiString& text) {
  if (text.empty()) return;
  if (files) {
    // Filters the names shown at present, so a second search narrows the first. Refreshing the
    // list brings the other files back.
    TStringList kept;
    platform::Ui().ProgressStart("检索"_gbk, files_.Count());
    for (const AnsiString& name : files_) {
      platform::Ui().ProgressStep(1);
      if (TutorialHoldsText(FilePath(name), text)) kept.Add(name);
    }
    platform::Ui().ProgressFinish();
    // No match leaves the list as it was instead of emptying it.
    if (kept.Empty()) return;
    // The widget is refilled at once, because its rows index into the reduced files_.
    files_ = kept;
    const QSignalBlocker block(ListFiles);
    ListFiles->clear();
    for (const AnsiString& name : files_) ListFiles->addItem(Q(name));
    MarkUsed();
    return;
  }
  // Works like the file search, on the folders listed at present; an empty result changes nothing.
  const TStringList kept = FoldersHoldingText(platform::ExtractFileDir(folder_), folders_, text);
  if (kept.Empty()) return;
  folders_ = kept;
  const QSignalBlocker block(ListPath);
  ListPath->clear();
  for (const AnsiString& name : folders_) ListPath->addItem(Q(name));
}

// --- Video items ----------------------------------------------------------------------

void TTeachFolderPane::ShrinkVideo() {
  const AnsiString name = SelectedFile();
  if (Ext(name) != ".mp4") return;
  const AnsiString video = FilePath(name);
  // The expected output, worked out just for the overwrite question: "clip.mp4" gives "clipb.mp4".
  // The path really written comes back from ShrinkVideoBitrate.
  const AnsiString out = platform::ChangeFileExt(video, "") + "b" + platform::ExtractFileExt(video);
  if (platform::FileExists(out) && Ask("文件已存在，覆盖吗？"_gbk, platform::kMsgYesNo) != platform::kIdYes) return;
  CommandLog log;
  UiCommandProgress progress;
  platform::Ui().ProgressStart("视频压缩"_gbk, 100);
  const AnsiString made = ShrinkVideoBitrate(host_.ProgramFolder(), video, &log, &progress);
  platform::Ui().ProgressFinish();
  // Both a returned name and an existing file are required. Otherwise the command's log is shown
  // as the details of the message.
  if (made.empty() || !platform::FileExists(made)) {
    platform::Ui().ShowMessageWithDetails("遗憾，没有正确生成！"_gbk, log.Text(), "提示"_gbk, platform::kMsgOk);
    return;
  }
  FillFiles(platform::ExtractFileName(made));
}

void TTeachFolderPane::TranscodeVideo() {
  const AnsiString name = SelectedFile();
  if (Ext(name) != ".mp4") return;
  Tdlg_video_change_code dialog(host_.ProgramFolder(), &editor_);
  dialog.SetSourceFile(FilePath(name));
  dialog.exec();
  // The dialog may have written a new file into the folder, so the list is read again after it
  // closes, with the source selected as before.
  FillFiles(name);
}

void TTeachFolderPane::SetVideoSound(const AnsiString& sound) {
  const AnsiString name = SelectedFile();
  if (Ext(name) != ".mp4" || sound.empty()) return;
  const AnsiString video = FilePath(name);
  // The source video is not touched: "clip.mp4" with its new sound goes to "clip_m.mp4".
  const AnsiString out = InsertBeforeExt(video, "_m");
  if (platform::FileExists(out) && Ask("文件已存在，覆盖吗？"_gbk, platform::kMsgYesNo) != platform::kIdYes) return;
  // The lengths that fit the sound to the video are read from the log.
  CommandLog log;
  UiCommandProgress progress;
  platform::Ui().ProgressStart("合并背景声音"_gbk, 100);
  SetVideoSoundTrack(host_.ProgramFolder(), out, video, sound, &log, &progress);
  platform::Ui().ProgressFinish();
  if (!platform::FileExists(out)) {
    platform::Ui().ShowMessageWithDetails("遗憾，没有正确生成！"_gbk, log.Text(), "提示"_gbk, platform::kMsgOk);
    return;
  }
  FillFiles(platform::ExtractFileName(out));
}

// --- Automatic teaching ---------------------------------------------------------------

void TTeachFolderPane::ToggleAutoList() {
  const AnsiString name = SelectedFolder();
  if (name.empty()) return;
  teaching_.Toggle(name);
  // Shows the changed list for editing at once; EditAutoList also writes it to disk and repaints
  // the queue colours.
  EditAutoList();
}

void TTeachFolderPane::EditAutoList() {
  // A copy is edited, so leaving the text editor without accepting does not alter the list held in
  // teaching_.
  TStringList lines = teaching_.List();
  if (!TextEditorWindow().EditLines(lines)) return;
  teaching_.SetLines(lines);
  // A failed write is reported, while the edited list stays in use for this session.
  if (!teaching_.Save(host_.ProgramFolder()))
    Tell("不能写文件: "_gbk + platform::DisplayPath(platform::JoinPath(host_.ProgramFolder(), kTeachAutoList)));
  ListPath->viewport()->update();
}

bool TTeachFolderPane::OpenNextAutoTutorial() {
  // Queue entries are bare names resolved beside the current work folder, so one must be open.
  // False means that nothing was opened: no folder, an empty queue or a folder that no longer
  // exists.
  if (folder_.empty()) return false;
  const AnsiString next = teaching_.TakeNext();
  if (next.empty()) return false;
  const AnsiString folder = platform::JoinPath(platform::ExtractFileDir(folder_), next);
  if (!platform::DirectoryExists(folder)) return false;
  SetWorkFolder(folder);
  if (PnLL->isVisible()) FillFolders();
  TTeachEdit& edit = editor_.Model();
  // Starts at the first step; an empty tutorial has none to select.
  if (edit.Count() > 0) edit.Select(0);
  edit.SyncStepsToMain();
  editor_.Refresh();
  // The taken folder may no longer be queued, so the row colours are drawn again.
  ListPath->viewport()->update();
  return true;
}

// --- Mouse and drops ------------------------------------------------------------------

bool TTeachFolderPane::eventFilter(QObject* watched, QEvent* event) {
  // Sees events before the watched widget does. Returning true consumes the event, returning false
  // lets the widget handle it as usual.
  const QEvent::Type type = event->type();
  if (watched == Lab_sc && type == QEvent::MouseButtonPress) {
    OpenLabelFile();
    return true;
  }
  if (watched == ListFiles->viewport() && type == QEvent::MouseButtonRelease) {
    // After the list has taken the press (the selection is set).
    auto* mouse = static_cast<QMouseEvent*>(event);
    // The queued call runs after the list has handled this release too, so FileClicked reads the
    // final selection.
    if (mouse->button() == Qt::LeftButton) QMetaObject::invokeMethod(this, [this] { FileClicked(); }, Qt::QueuedConnection);
    return false;
  }
  if (watched == ListFiles->viewport() && type == QEvent::MouseButtonPress && EdRename->isVisible()) {
    FinishRename();
    // The press that closes the rename box is consumed, so it does not also select the row under
    // the pointer.
    return true;
  }
  if (watched == ListPath->viewport()) {
    if (type == QEvent::DragEnter || type == QEvent::DragMove) {
      // The enter and move events both derive from QDropEvent, so one cast serves for either.
      auto* drag = static_cast<QDropEvent*>(event);
      const bool fromFiles = drag->source() == ListFiles;
      // Drags from elsewhere without file addresses are left to the list's own handling.
      if (!fromFiles && !drag->mimeData()->hasUrls()) return false;
      // The row under the pointer is the target; on the top visible row of
      // a scrolled list the row above it, so that the list scrolls up.
      if (QListWidgetItem* item = ListPath->itemAt(drag->position().toPoint())) {
        int row = ListPath->row(item);
        // If row 7 is at the top of a scrolled list and under the pointer, row 6 becomes current,
        // and making it current scrolls it into view. Row 0 and an unscrolled list are left alone.
        if (row > 0 && ListPath->verticalScrollBar()->value() > 0 && ListPath->itemAt(QPoint(1, 1)) == item) --row;
        ListPath->setCurrentRow(row);
      }
      drag->setDropAction(Qt::CopyAction);
      drag->accept();
      return true;
    }
    if (type == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      QListWidgetItem* item = ListPath->itemAt(drop->position().toPoint());
      // A drop on the blank area below the rows has no target folder; it is consumed and nothing
      // is copied.
      if (item == nullptr) return true;
      const AnsiString target =
          platform::JoinPath(platform::ExtractFileDir(folder_), folders_[ListPath->row(item)]);
      TStringList files;
      if (drop->source() == ListFiles) {
        // For a drag from the file list the selected file is used, as the list's own drag data
        // carries no file addresses.
        if (!SelectedFile().empty()) files.Add(FilePath(SelectedFile()));
      } else {
        files = LocalFiles(drop->mimeData()->urls());
      }
      // Dropped files are copied, never moved.
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      // The target comes from the row under the pointer at the drop, not from the current row,
      // which the scrolling during the drag may have set one higher.
      CopyFilesInto(files, target);
      return true;
    }
  }
  return false;
}

}  // namespace hlxk
