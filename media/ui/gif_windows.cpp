/*
 * Lets the user list files, name a GIF and build it from the list, in two modal windows over a
 * shared base. The base lays out the list, file name, frame rate and progress; each derived
 * constructor adds the button row, whose clicks reach the derived AddChosen and Start. Start
 * checks the input, turns Busy on, waits for PicturesToGif or DocumentsToGif and turns Busy off.
 * The progress callbacks pump events so that the window repaints during the work. Both windows are
 * kept between showings.
 */
#include "media/ui/gif_windows.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

#include "foundation/text_helpers.h"
#include "media/gif_tools.h"
#include "media/ui/dialog_parts.h"
#include "media/ui/named_button.h"
#include "media/ui/thumbnail_list.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "platform/ui/path_text.h"
#include "shapes/picture_loading.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

void Tell(const AnsiString& text) { platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk); }

}  // namespace

// Rows go in as list 0, file name 1, frame rate 2 and progress 3. Later insertions use these
// indexes, so moving a row here means changing the numbers there. BtnStart stays null until
// AddListButtons runs, and Busy relies on it.
TGifListWindow::TGifListWindow(const AnsiString& caption, const char* name, int thumbSide,
                               QWidget* parent)
    : QDialog(parent) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(Q(caption));
  setModal(true);
  auto* column = new QVBoxLayout(this);
  ListBox1 = new TThumbnailList(thumbSide, this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  column->addWidget(ListBox1, 1);
  auto* file = new QHBoxLayout;
  file->addWidget(new QLabel(Q("文件名"_gbk), this));
  EdFile = new QLineEdit(this);
  EdFile->setObjectName(QStringLiteral("EdFile"));
  file->addWidget(EdFile, 1);
  connect(AddNamedButton(this, file, "?", "BtnChooseFile"), &QPushButton::clicked, this, [this] {
    platform::FileDialogRequest request;
    request.filter = "GIF文件( *.gif )|*.gif"_gbk;
    request.defaultExt = "gif";
    AskPathInto(EdFile, request, true);
  });
  column->addLayout(file);
  auto* rate = new QHBoxLayout;
  rate->addWidget(new QLabel(Q("帧频：每秒"_gbk), this));
  EdFps = new QLineEdit(QStringLiteral("12"), this);
  EdFps->setObjectName(QStringLiteral("EdFps"));
  EdFps->setMaximumWidth(60);
  rate->addWidget(EdFps);
  rate->addWidget(new QLabel(Q("幅"_gbk), this));
  CBQuantize = new QCheckBox(Q("高画质(缺点：生成速度慢)"_gbk), this);
  CBQuantize->setObjectName(QStringLiteral("CBQuantize"));
  rate->addWidget(CBQuantize);
  rate->addStretch(1);
  column->addLayout(rate);
  auto* progress = new QHBoxLayout;
  Bar = new QProgressBar(this);
  Bar->setObjectName(QStringLiteral("Bar"));
  Bar->hide();
  LabProgress = new QLabel(this);
  LabProgress->setObjectName(QStringLiteral("LabProgress"));
  progress->addWidget(Bar, 1);
  progress->addWidget(LabProgress);
  column->addLayout(progress);
  ShowFile = ShowInItsFolder;
}

// Called from the derived constructors. AddChosen and Start are pure virtual in the base but run
// only on a click, when the derived object is complete.
void TGifListWindow::AddListButtons(const AnsiString& addCaption, const AnsiString& removeCaption) {
  auto* row = new QHBoxLayout;
  connect(AddNamedButton(this, row, addCaption, "BtnAdd"), &QPushButton::clicked, this, [this] { AddChosen(); });
  connect(AddNamedButton(this, row, removeCaption, "BtnRemove"), &QPushButton::clicked, this, [this] {
    ListBox1->RemoveSelected();
    // An emptied list drops its file name too, so the next file added names the GIF again.
    if (ListBox1->count() == 0) EdFile->clear();
  });
  connect(AddNamedButton(this, row, "清空"_gbk, "BtnClear"), &QPushButton::clicked, this, [this] {
    ListBox1->clear();
    EdFile->clear();
  });
  connect(AddNamedButton(this, row, "上移"_gbk, "BtnUp"), &QPushButton::clicked, this,
          [this] { ListBox1->MoveSelected(-1); });
  connect(AddNamedButton(this, row, "下移"_gbk, "BtnDown"), &QPushButton::clicked, this,
          [this] { ListBox1->MoveSelected(1); });
  row->addStretch(1);
  BtnStart = AddNamedButton(this, row, "开始生成"_gbk, "BtnStart");
  connect(BtnStart, &QPushButton::clicked, this, [this] { Start(); });
  connect(AddNamedButton(this, row, "关闭"_gbk, "BtnClose"), &QPushButton::clicked, this, [this] { done(2); });
  // Index 1 puts the row directly under the list and pushes the rows below it down by one.
  static_cast<QVBoxLayout*>(layout())->insertLayout(1, row);
}

// Fills only an empty or blank name box, so a name the user typed or chose stays: with the box
// blank, D:\a.hl gives D:\a.gif.
void TGifListWindow::NameAfter(const AnsiString& file) {
  if (Trim(platform::QStringToGbk(EdFile->text())).empty())
    platform::ShowPathIn(EdFile, platform::ChangeFileExt(file, ".gif"));
}

// The start button is off during the work because the progress callbacks pump events, and a second
// click would otherwise start a nested run.
void TGifListWindow::Busy(bool on) {
  BtnStart->setEnabled(!on);
  Bar->setVisible(on);
  if (!on) LabProgress->clear();
}

// --- Pictures to GIF ---------------------------------------------------------------------

Tdlg_merge_to_gif::Tdlg_merge_to_gif(QWidget* parent)
    : TGifListWindow("组合图片生成GIF"_gbk, "dlg_merge_to_gif", 150, parent) {
  CBQuantize->setChecked(true);
  AddListButtons("添加图片"_gbk, "删除图片"_gbk);
  resize(488, 449);
}

bool Tdlg_merge_to_gif::AddPicture(const AnsiString& file) {
  // The first picture sets the name even over text already in the box, unlike NameAfter, which
  // leaves such text alone.
  if (ListBox1->count() == 0) platform::ShowPathIn(EdFile, platform::ChangeFileExt(file, ".gif"));
  TBitmap picture;
  LoadImageAsBitmap(picture, file);
  return ListBox1->AddEntry(file, &picture);
}

void Tdlg_merge_to_gif::AddChosen() {
  const AnsiString file = platform::Ui().AskOpenFileName(
      "所有图片|*.jpg;*.png|JPEG图片文件(*.jpg)|*.jpg|PNG图片文件(*.png)|*.png"_gbk, {});
  if (!file.empty()) AddPicture(file);
}

void Tdlg_merge_to_gif::Start() {
  const AnsiString path = platform::PathShownIn(EdFile);
  if (path.empty()) {
    Tell("没有文件名"_gbk);
    return;
  }
  // A copy of the list, so changes to the list box while events are pumped do not touch the
  // running job.
  const std::vector<AnsiString> files = ListBox1->Paths();
  if (files.empty()) {
    Tell("没有加入图片"_gbk);
    return;
  }
  Busy(true);
  Bar->setRange(0, static_cast<int>(files.size()));
  Bar->setValue(0);
  const bool made = PicturesToGif(files, GifFrameRateOf(platform::QStringToGbk(EdFps->text())), path, [this] {
    Bar->setValue(Bar->value() + 1);
    platform::Ui().PumpEvents();
  });
  Busy(false);
  if (!made) {
    Tell("遗憾，没有正确生成！"_gbk + "\r\n" + "图片都读不出来，或文件无法写入："_gbk + platform::DisplayPath(path));
    return;
  }
  ShowFile(path);
}

// --- Documents to GIF --------------------------------------------------------------------

Tdlg_merge_files::Tdlg_merge_files(QWidget* parent)
    : TGifListWindow("组合文件生成GIF动画"_gbk, "dlg_merge_files", 80, parent) {
  auto* loops = new QHBoxLayout;
  RB1 = new QRadioButton(Q("连续播放"_gbk), this);
  RB1->setObjectName(QStringLiteral("RB1"));
  RB1->setChecked(true);
  RB2 = new QRadioButton(Q("限次播放"_gbk), this);
  RB2->setObjectName(QStringLiteral("RB2"));
  EdLoops = new QLineEdit(QStringLiteral("1"), this);
  EdLoops->setObjectName(QStringLiteral("EdLoops"));
  EdLoops->setMaximumWidth(60);
  EdLoops->hide();
  connect(RB2, &QRadioButton::toggled, EdLoops, &QWidget::setVisible);
  loops->addWidget(RB1);
  loops->addWidget(RB2);
  loops->addWidget(EdLoops);
  loops->addStretch(1);
  // Index 3 falls between the frame rate (2) and the progress (3). This has to come before
  // AddListButtons: with the button row already at 1, index 3 would put the loop row above the
  // frame rate.
  static_cast<QVBoxLayout*>(layout())->insertLayout(3, loops);
  AddListButtons("添加"_gbk, "删除"_gbk);
  resize(520, 480);
}

bool Tdlg_merge_files::AddDocument(const AnsiString& file) {
  TBitmap first;
  DocumentFirstPage(file, first);
  const QString caption = Q(platform::ExtractFileName(file)) + "\n" + Q(platform::DisplayPath(file));
  if (!ListBox1->AddEntry(file, &first, caption)) return false;
  // Named only after the entry was accepted, so a refused file leaves the name box as it was.
  NameAfter(file);
  return true;
}

void Tdlg_merge_files::AddChosen() {
  const AnsiString file = platform::Ui().AskOpenFileName("*.hl|*.hl|*.*|*.*", {});
  if (!file.empty()) AddDocument(file);
}

void Tdlg_merge_files::Start() {
  const std::vector<AnsiString> files = ListBox1->Paths();
  if (files.empty()) {
    Tell("没有加入动画文件"_gbk);
    return;
  }
  const AnsiString path = platform::PathShownIn(EdFile);
  if (path.empty()) {
    Tell("没有输入GIF文件名"_gbk);
    return;
  }
  // Continuous play is passed as 0; with the limited choice, the default text gives 1.
  const int loops = RB1->isChecked() ? 0 : TextToInt(Trim(platform::QStringToGbk(EdLoops->text())));
  Busy(true);
  AnsiString reason;
  // The last argument is the check box negated: ticking high quality passes false.
  const bool made = DocumentsToGif(
      files, GifFrameRateOf(platform::QStringToGbk(EdFps->text())), loops, path, reason,
      [this](int page, int pages) {
        // The page total arrives with the callback, so the range is set on each call: page 3 of 12
        // shows as 3/12.
        Bar->setRange(0, pages);
        Bar->setValue(page);
        LabProgress->setText(QString::number(page) + "/" + QString::number(pages));
        platform::Ui().PumpEvents();
      },
      !CBQuantize->isChecked());
  Busy(false);
  if (!made) {
    Tell("遗憾，没有正确生成！"_gbk + "\r\n" + reason);
    return;
  }
  done(1);
}

void ShowPicturesToGif(QWidget* parent) {
  // The QPointer turns null if the window is destroyed with its parent, and the next call makes a
  // new one. Otherwise the window is reused and a parent given later is ignored.
  static QPointer<Tdlg_merge_to_gif> window;
  if (!window) window = new Tdlg_merge_to_gif(parent);
  window->exec();
}

AnsiString ShowDocumentsToGif(QWidget* parent) {
  static QPointer<Tdlg_merge_files> window;
  if (!window) window = new Tdlg_merge_files(parent);
  if (window->exec() != 1) return {};
  // Closing only hides the window, so its name box can still be read here.
  return platform::PathShownIn(window->EdFile);
}

}  // namespace hlxk
