/*
 * Turns a list of pictures into a video, with optional captions, transitions, spoken text and
 * background sound. The list entries carry the file paths, and their order is the order handed to
 * the video maker. The first picture put into an empty list sets the video size and caption size,
 * which the preview and the make panel then use. OpenMakePanel fills the panel from these, and
 * Make checks the fields and runs the whole job on the window's thread, pumping events so that the
 * cancel button works. The flags making_ and cancel_ link that run to the buttons.
 */
#include "media/ui/pictures_video_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "editor/work_folders.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/text_helpers.h"
#include "media/pictures_video.h"
#include "media/platform_speech.h"
#include "media/ui/dialog_parts.h"
#include "media/ui/named_button.h"
#include "media/ui/phone_windows.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/sound_output.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui/path_text.h"
#include "platform/ui_services.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/picture_loading.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

void Tell(const AnsiString& text) { platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk); }

AnsiString TextOf(const QLineEdit* edit) { return Trim(platform::QStringToGbk(edit->text())); }

QLineEdit* NumberEdit(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  // Limits typing to whole numbers up to 99999; an emptied box is still possible, so Make checks
  // the values again.
  e->setValidator(new QIntValidator(0, 99999, e));
  e->setMaximumWidth(70);
  return e;
}

// Speech rates in the order of the entries of CBRate: index 2, the preselected one, gives 0, and
// index 4 gives 6. Both lists must change together.
constexpr int kRates[] = {-6, -3, 0, 3, 6};

// An entry shows the path as the system writes it and keeps the model path.
QListWidgetItem* NewEntry(const AnsiString& file) {
  auto* item = new QListWidgetItem(Q(platform::DisplayPath(file)));
  item->setData(Qt::UserRole, Q(file));
  return item;
}

AnsiString EntryPath(const QListWidgetItem* item) {
  return platform::QStringToGbk(item->data(Qt::UserRole).toString());
}

// Steps the make panel's bar; a press of "取消" (events are pumped) ends the run.
class TBarProgress final : public CommandProgress {
 public:
  explicit TBarProgress(QProgressBar* bar) : bar_(bar) {}
  void Step() override {
    // At the maximum the bar stays put, but events are still pumped, so a run with more steps than
    // the bar keeps the window responding.
    if (bar_->value() < bar_->maximum()) bar_->setValue(bar_->value() + 1);
    platform::Ui().PumpEvents();
  }
  void Finish() override { bar_->setValue(bar_->maximum()); }

 private:
  QProgressBar* bar_;
};

}  // namespace

Tdlg_bmps_to_video::Tdlg_bmps_to_video(const TWorkFolders& folders, QWidget* parent)
    : QDialog(parent), folders_(folders) {
  setObjectName(QStringLiteral("dlg_bmps_to_video"));
  setWindowTitle(Q("组合图片生成视频"_gbk));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  auto* column = new QVBoxLayout(this);

  auto* menuBar = new QMenuBar(this);
  QMenu* file = menuBar->addMenu(Q("文件(&F)"_gbk));
  file->addAction(Q("添加图片(&O)"_gbk), this, [this] { AskAndAdd(); });
  EnableWhileOpen(file, file->addAction(Q("清空(&C)"_gbk), this, [this] { ClearList(); }),
                  [this] { return ListBox1->count() > 0; });
  // Removes the chosen picture as "删除文件" does (greyed while none is chosen).
  EnableWhileOpen(file, file->addAction(Q("删除图片(&S)"_gbk), this, [this] { RemoveSelected(); }),
                  [this] { return ListBox1->currentRow() >= 0; });
  file->addSeparator();
  // The local variable hides QWidget::close even inside its own initializer, hence this->close().
  QAction* close = file->addAction(Q("关闭(&X)"_gbk), this, [this] { this->close(); });
  close->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+X")));
  column->setMenuBar(menuBar);

  auto* body = new QHBoxLayout;
  column->addLayout(body, 1);

  // The list and its buttons.
  auto* left = new QVBoxLayout;
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  left->addWidget(ListBox1, 1);
  auto* popup = new QMenu(ListBox1);
  // Greyed while they cannot act: no picture chosen, the chosen one at the
  // end it would move past, an empty list.
  const auto chosen = [this] { return ListBox1->currentRow() >= 0; };
  EnableWhileOpen(popup, popup->addAction(Q("删除(&D)"_gbk), this, [this] { RemoveSelected(); }), chosen);
  EnableWhileOpen(popup, popup->addAction(Q("上移(&U)"_gbk), this, [this] { MoveSelected(-1); }),
                  [this] { return ListBox1->currentRow() > 0; });
  EnableWhileOpen(popup, popup->addAction(Q("下移(&M)"_gbk), this, [this] { MoveSelected(1); }), [this] {
    const int row = ListBox1->currentRow();
    return row >= 0 && row + 1 < ListBox1->count();
  });
  EnableWhileOpen(popup, popup->addAction(Q("复制一个(&P)"_gbk), this, [this] { CopySelected(); }), chosen);
  EnableWhileOpen(popup, popup->addAction(Q("清空(&C)"_gbk), this, [this] { ClearList(); }),
                  [this] { return ListBox1->count() > 0; });
  // With a custom policy Qt only reports the request, in viewport coordinates for a scroll area,
  // so the point is mapped from the viewport.
  connect(ListBox1, &QWidget::customContextMenuRequested, popup,
          [this, popup](const QPoint& at) { popup->popup(ListBox1->viewport()->mapToGlobal(at)); });
  // Only a click loads a picture here; moving or removing entries changes the row and leaves the
  // preview as it is.
  connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ShowPicture(EntryPath(item)); });
  auto* buttons = new QHBoxLayout;
  connect(AddNamedButton(this, buttons, "添加文件"_gbk, "BtnAdd", false), &QPushButton::clicked, this,
          [this] { AskAndAdd(); });
  connect(AddNamedButton(this, buttons, "删除文件"_gbk, "BtnRemove", false), &QPushButton::clicked, this,
          [this] { RemoveSelected(); });
  connect(AddNamedButton(this, buttons, "上移文件"_gbk, "BtnUp", false), &QPushButton::clicked, this,
          [this] { MoveSelected(-1); });
  connect(AddNamedButton(this, buttons, "下移文件"_gbk, "BtnDown", false), &QPushButton::clicked, this,
          [this] { MoveSelected(1); });
  left->addLayout(buttons);
  body->addLayout(left, 1);

  // The preview and the settings.
  auto* right = new QVBoxLayout;
  Preview = new QLabel(this);
  Preview->setObjectName(QStringLiteral("Preview"));
  Preview->setMinimumSize(480, 360);
  Preview->setAlignment(Qt::AlignCenter);
  Preview->setStyleSheet(QStringLiteral("background: rgb(60, 60, 60);"));
  right->addWidget(Preview, 1);
  CBCaption = new QCheckBox(Q("显示文字(文件名)"_gbk), this);
  CBCaption->setObjectName(QStringLiteral("CBCaption"));
  connect(CBCaption, &QCheckBox::toggled, this, [this] { DrawPreview(); });
  right->addWidget(CBCaption);

  auto* voice = new QHBoxLayout;
  voice->addWidget(new QLabel(Q("语音"_gbk), this));
  CBVoice = new QComboBox(this);
  CBVoice->setObjectName(QStringLiteral("CBVoice"));
  voice->addWidget(CBVoice, 1);
  voice->addWidget(new QLabel(Q("语速"_gbk), this));
  CBRate = new QComboBox(this);
  CBRate->setObjectName(QStringLiteral("CBRate"));
  for (const char* r : {"慢", "缓", "中", "快", "急"}) CBRate->addItem(QString::fromUtf8(r));
  CBRate->setCurrentIndex(2);
  voice->addWidget(CBRate);
  connect(AddNamedButton(this, voice, "朗读"_gbk, "BtnRead", false), &QPushButton::clicked, this,
          [this] { ReadAloud(); });
  LabInfo = new QLabel(this);
  LabInfo->setObjectName(QStringLiteral("LabInfo"));
  voice->addWidget(LabInfo);
  right->addLayout(voice);

  auto* timing = new QHBoxLayout;
  timing->addWidget(new QLabel(Q("每幅图显示时间"_gbk), this));
  EdSeconds = NumberEdit(this, "EdSeconds");
  EdSeconds->setText(QStringLiteral("2"));
  timing->addWidget(EdSeconds);
  timing->addWidget(new QLabel(Q("秒"_gbk), this));
  CBTransition = new QCheckBox(Q("转场(1秒)"_gbk), this);
  CBTransition->setObjectName(QStringLiteral("CBTransition"));
  CBTransition->setChecked(true);
  timing->addWidget(CBTransition);
  timing->addStretch(1);
  connect(AddNamedButton(this, timing, "生成"_gbk, "BtnOpenMake", false), &QPushButton::clicked, this,
          [this] { OpenMakePanel(); });
  right->addLayout(timing);

  auto* text = new QHBoxLayout;
  auto* letters = new QVBoxLayout;
  for (const char* c : {"语", "音", "文", "字"}) letters->addWidget(new QLabel(QString::fromUtf8(c), this));
  text->addLayout(letters);
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setMaximumHeight(120);
  text->addWidget(Memo, 1);
  right->addLayout(text);
  body->addLayout(right, 2);

  BuildMakePanel();

  speechWatch_ = new QTimer(this);
  speechWatch_->setInterval(100);
  // The end of the speech is found by polling every 100 ms, so the time measured includes the wait
  // for the next tick. It is shown in whole seconds, rounded down: 2950 ms gives 2.
  connect(speechWatch_, &QTimer::timeout, this, [this] {
    if (PlatformSpeech().SpeakingAloud()) return;
    speechWatch_->stop();
    const qint64 seconds = (QDateTime::currentMSecsSinceEpoch() - speechStarted_) / 1000;
    LabInfo->setText(Q("时长"_gbk) + QString::number(seconds) + Q("秒"_gbk));
  });

  resize(1000, 680);
}

Tdlg_bmps_to_video::~Tdlg_bmps_to_video() = default;

// The panel is a child of the window outside its layouts, so it can be placed by hand, dragged and
// laid over the other controls. It starts hidden, and OpenMakePanel shows it.
void Tdlg_bmps_to_video::BuildMakePanel() {
  MakePanel = new QFrame(this);
  MakePanel->setObjectName(QStringLiteral("PnMake"));
  MakePanel->setFrameShape(QFrame::Box);
  MakePanel->setAutoFillBackground(true);
  MakePanel->installEventFilter(this);
  auto* column = new QVBoxLayout(MakePanel);
  auto* titleRow = new QHBoxLayout;
  auto* title = new QLabel(Q("生成视频"_gbk), MakePanel);
  title->setObjectName(QStringLiteral("PnMakeTitle"));
  title->setAutoFillBackground(true);
  title->setStyleSheet(QStringLiteral("background: rgb(186, 236, 240); padding: 4px;"));
  title->installEventFilter(this);
  titleRow->addWidget(title, 1);
  auto* closeButton = new QPushButton(QStringLiteral("\u00d7"), MakePanel);
  closeButton->setObjectName(QStringLiteral("BtnPanelClose"));
  closeButton->setAutoDefault(false);
  closeButton->setMaximumWidth(28);
  titleRow->addWidget(closeButton);
  column->addLayout(titleRow);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(Q("文件名"_gbk), MakePanel), 0, 0);
  EdFile = new QLineEdit(MakePanel);
  EdFile->setObjectName(QStringLiteral("EdFile"));
  EdFile->setMinimumWidth(360);
  grid->addWidget(EdFile, 0, 1, 1, 4);
  auto* chooseFile = new QPushButton(QStringLiteral("?"), MakePanel);
  chooseFile->setObjectName(QStringLiteral("BtnChooseFile"));
  chooseFile->setAutoDefault(false);
  grid->addWidget(chooseFile, 0, 5);
  connect(chooseFile, &QPushButton::clicked, this, [this] {
    platform::FileDialogRequest request;
    request.filter = "视频文件(*.mp4)|*.mp4|所有文件(*.*)|*.*"_gbk;
    request.defaultExt = "mp4";
    AskPathInto(EdFile, request, true);
  });

  grid->addWidget(new QLabel(Q("背景音"_gbk), MakePanel), 1, 0);
  EdSound = new QLineEdit(MakePanel);
  EdSound->setObjectName(QStringLiteral("EdSound"));
  grid->addWidget(EdSound, 1, 1, 1, 4);
  auto* soundRow = new QHBoxLayout;
  auto* chooseSound = AddNamedButton(MakePanel, soundRow, "?", "BtnChooseSound", false);
  connect(chooseSound, &QPushButton::clicked, this, [this] {
    platform::FileDialogRequest request;
    request.filter = "音频文件(*.wav;*.mp3;*.m4a)|*.wav;*.mp3;*.m4a|所有文件(*.*)|*.*"_gbk;
    AskPathInto(EdSound, request, false);
  });
  connect(AddNamedButton(MakePanel, soundRow, "播放"_gbk, "BtnPlaySound", false), &QPushButton::clicked, this,
          [this] {
            const AnsiString sound = platform::PathShownIn(EdSound);
            if (!platform::FileExists(sound)) {
              Tell("文件不存在"_gbk);
              return;
            }
            platform::TSoundOutput& player = platform::SoundOutput(platform::kBackgroundChannel);
            // Lowers the flag when the sound ends by itself, so StopBackgroundSound then has
            // nothing to do. The handler holds this window, so stopping a sound clears it.
            player.Ended = [this] { backgroundPlaying_ = false; };
            player.Play(sound, 0, false);
            backgroundPlaying_ = true;
          });
  connect(AddNamedButton(MakePanel, soundRow, "转码"_gbk, "BtnTranscode", false), &QPushButton::clicked, this,
          [this] { TranscodeBackground(); });
  soundRow->addWidget(new QLabel(Q("如果不能正常播放，需要转码"_gbk), MakePanel));
  soundRow->addStretch(1);
  grid->addLayout(soundRow, 2, 1, 1, 5);

  auto sizeRow = [this](QLineEdit* w, QLineEdit* h) {
    auto* row = new QHBoxLayout;
    row->addWidget(w);
    row->addWidget(new QLabel(QStringLiteral("X"), MakePanel));
    row->addWidget(h);
    return row;
  };
  grid->addWidget(new QLabel(Q("原尺寸"_gbk), MakePanel), 3, 0);
  EdW0 = NumberEdit(MakePanel, "EdW0");
  EdH0 = NumberEdit(MakePanel, "EdH0");
  EdW0->setReadOnly(true);
  EdH0->setReadOnly(true);
  QHBoxLayout* original = sizeRow(EdW0, EdH0);
  original->addStretch(1);
  grid->addLayout(original, 3, 1, 1, 5);
  grid->addWidget(new QLabel(Q("自定义尺寸"_gbk), MakePanel), 4, 0);
  EdW = NumberEdit(MakePanel, "EdW");
  EdH = NumberEdit(MakePanel, "EdH");
  QHBoxLayout* custom = sizeRow(EdW, EdH);
  CBProportional = new QCheckBox(Q("等比例"_gbk), MakePanel);
  CBProportional->setObjectName(QStringLiteral("CBProportional"));
  CBProportional->setChecked(true);
  custom->addWidget(CBProportional);
  custom->addStretch(1);
  grid->addLayout(custom, 4, 1, 1, 5);
  // textEdited comes from typing only, unlike textChanged, so writing the other box from code does
  // not start a second calculation.
  connect(EdW, &QLineEdit::textEdited, this, [this] { Proportion(true); });
  connect(EdH, &QLineEdit::textEdited, this, [this] { Proportion(false); });
  LabPhoneNote = new QLabel(Q("（注：某些手机软件常用视频的尺寸不超过320X240）"_gbk), MakePanel);
  LabPhoneNote->setObjectName(QStringLiteral("LabPhoneNote"));
  LabPhoneNote->setCursor(Qt::PointingHandCursor);
  LabPhoneNote->installEventFilter(this);
  grid->addWidget(LabPhoneNote, 5, 0, 1, 6);
  column->addLayout(grid);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  BtnMake = AddNamedButton(MakePanel, buttons, "确定"_gbk, "BtnMake", false);
  BtnCancel = AddNamedButton(MakePanel, buttons, "取消"_gbk, "BtnCancel", false);
  column->addLayout(buttons);
  connect(BtnMake, &QPushButton::clicked, this, [this] { Make(); });
  // Shared by the cancel button and the cross. During a run it only raises a flag, which the
  // callback in Make reads at its next step, and the panel stays because it holds the bar.
  auto hideOrCancel = [this] {
    if (making_)
      cancel_ = true;
    else
      MakePanel->hide();
  };
  connect(BtnCancel, &QPushButton::clicked, this, hideOrCancel);
  connect(closeButton, &QPushButton::clicked, this, hideOrCancel);

  Bar = new QProgressBar(MakePanel);
  Bar->setObjectName(QStringLiteral("Bar"));
  // Its place is kept while hidden, so that the buttons stay where they are.
  QSizePolicy keep = Bar->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  Bar->setSizePolicy(keep);
  Bar->hide();
  column->addWidget(Bar);
  auto* result = new QHBoxLayout;
  LabResult = new QLabel(MakePanel);
  LabResult->setObjectName(QStringLiteral("LabResult"));
  LabResult->setCursor(Qt::PointingHandCursor);
  LabResult->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
  LabResult->installEventFilter(this);
  LabPhone = new QLabel(MakePanel);
  LabPhone->setObjectName(QStringLiteral("LabPhone"));
  LabPhone->setCursor(Qt::PointingHandCursor);
  LabPhone->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
  LabPhone->installEventFilter(this);
  result->addWidget(LabResult, 1);
  result->addWidget(LabPhone);
  column->addLayout(result);
  MakePanel->adjustSize();
  MakePanel->hide();
}

void Tdlg_bmps_to_video::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The voices are read at the first showing, and again later only while the box is still empty,
  // so the user's choice survives closing and reopening.
  if (CBVoice->count() == 0) {
    const TStringList voices(PlatformSpeech().ListVoices());
    int chosen = 0;
    for (int i = 0; i < voices.Count(); ++i) {
      CBVoice->addItem(Q(voices[i]));
      // UpperAscii makes the match ignore case. With an English voice at 0 and Chinese ones at 1
      // and 2, chosen becomes 1 and then stays, being no longer 0. Without a match voice 0 is
      // taken.
      if (chosen == 0 && UpperAscii(voices[i]).find("CHINESE") != AnsiString::npos) chosen = i;
    }
    if (CBVoice->count() > 0) CBVoice->setCurrentIndex(chosen);
  }
  // Activation: an empty list asks for pictures at once (after the window
  // has appeared).
  if (ListBox1->count() == 0)
    QTimer::singleShot(0, this, [self = QPointer<Tdlg_bmps_to_video>(this)] {
      // The timer fires a turn of the event loop later, when the window may be closed or the list
      // already filled, so both are tested again. If the list is still empty at the next showing,
      // it asks again.
      if (self && self->isVisible() && self->ListBox1->count() == 0) self->AskAndAdd();
    });
}

void Tdlg_bmps_to_video::closeEvent(QCloseEvent* event) {
  StopBackgroundSound();
  QDialog::closeEvent(event);
}

void Tdlg_bmps_to_video::StopBackgroundSound() {
  if (!backgroundPlaying_) return;
  backgroundPlaying_ = false;
  platform::TSoundOutput& player = platform::SoundOutput(platform::kBackgroundChannel);
  // Cleared before Release, so that ending the sound cannot call back into this window.
  player.Ended = nullptr;
  player.Release();
}

// Serves the panel, its title and three labels that act as links. Press and move on the panel or
// title drag it; a release on a label counts as a click.
bool Tdlg_bmps_to_video::eventFilter(QObject* watched, QEvent* event) {
  const bool panel = watched == MakePanel || watched->objectName() == QLatin1String("PnMakeTitle");
  if (panel && event->type() == QEvent::MouseButtonPress) {
    // Keeps the distance from the panel's corner to the pointer. Panel at (100, 80), press at
    // screen (450, 300): (350, 220) is kept, and a move to (470, 310) puts the panel at (120, 90).
    // Mixing screen and window coordinates works because the window's own position cancels out
    // while it stands still.
    dragFrom_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - MakePanel->pos();
    return false;
  }
  if (panel && event->type() == QEvent::MouseMove &&
      (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
    MakePanel->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragFrom_);
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == LabPhoneNote) {
      const TSize fit = ShrinkToFit(TextToInt(TextOf(EdW0)), TextToInt(TextOf(EdH0)), 320, 240);
      SetSizeFields(EdW, EdH, fit.cx, fit.cy);
      return true;
    }
    // madeFile_ is set only after a successful run, so a click does nothing before that or after a
    // failed one.
    if (watched == LabResult && !madeFile_.empty()) {
      Actions->ShowInFolder(madeFile_);
      return true;
    }
    if (watched == LabPhone && !madeFile_.empty() && !LabPhone->text().isEmpty()) {
      Actions->OfferToPhone(this, madeFile_);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// --- the list ------------------------------------------------------------------------------

std::vector<AnsiString> Tdlg_bmps_to_video::Files() const {
  std::vector<AnsiString> files;
  for (int i = 0; i < ListBox1->count(); ++i) files.push_back(EntryPath(ListBox1->item(i)));
  return files;
}

void Tdlg_bmps_to_video::AskAndAdd() {
  platform::FileDialogRequest request;
  request.filter = "图形文件(*.jpg;*.png;*.bmp)|*.jpg;*.png;*.bmp|所有文件(*.*)|*.*"_gbk;
  request.defaultExt = "jpg";
  AddFiles(platform::Ui().AskOpenFileNames(request));
}

void Tdlg_bmps_to_video::AddFiles(const std::vector<AnsiString>& files) {
  for (const AnsiString& file : files) {
    if (file.empty()) continue;
    // Taken before the entry is added: only the file that enters an empty list may set the video
    // size. Of three files added to an empty list, that is the first.
    const bool wasEmpty = ListBox1->count() == 0;
    ListBox1->addItem(NewEntry(file));
    if (wasEmpty) ShowPicture(file, true);
  }
  if (ListBox1->count() == 0) return;
  if (ListBox1->currentRow() < 0) ListBox1->setCurrentRow(0);
  ShowPicture(EntryPath(ListBox1->currentItem()));
}

void Tdlg_bmps_to_video::RemoveSelected() {
  const int row = ListBox1->currentRow();
  if (row < 0) return;
  // takeItem hands the entry over to the caller, so it must be deleted here.
  delete ListBox1->takeItem(row);
  // The entry after the removed one moves up into its place. Removing row 2 of 3 leaves rows 0 and
  // 1, and min(2, 1) chooses row 1.
  if (ListBox1->count() > 0) ListBox1->setCurrentRow(std::min(row, ListBox1->count() - 1));
}

void Tdlg_bmps_to_video::MoveSelected(int by) {
  const int row = ListBox1->currentRow(), to = row + by;
  // row is tested as well as to: with nothing chosen row is -1, and a move down would give the
  // valid-looking target 0.
  if (row < 0 || to < 0 || to >= ListBox1->count()) return;
  QListWidgetItem* item = ListBox1->takeItem(row);
  ListBox1->insertItem(to, item);
  ListBox1->setCurrentRow(to);
}

void Tdlg_bmps_to_video::CopySelected() {
  const int row = ListBox1->currentRow();
  if (row < 0) return;
  ListBox1->insertItem(row, NewEntry(EntryPath(ListBox1->item(row))));
  ListBox1->setCurrentRow(row);
}

// The video size and the preview remain; the next file added meets an empty list and sets the size
// anew.
void Tdlg_bmps_to_video::ClearList() { ListBox1->clear(); }

// --- the preview ---------------------------------------------------------------------------

bool Tdlg_bmps_to_video::ShowPicture(const AnsiString& file, bool listWasEmpty) {
  TBitmap picture;
  // An unreadable or empty picture changes nothing: preview, video size and caption size stay as
  // they were.
  if (!LoadImageAsBitmap(picture, file) || picture.Empty()) return false;
  if (listWasEmpty) {
    VideoWidth = picture.Width();
    VideoHeight = picture.Height();
    CaptionSize = CaptionSizeForWidth(VideoWidth, CaptionSize);
  }
  previewFile_ = file;
  DrawPreview();
  return true;
}

void Tdlg_bmps_to_video::DrawPreview() {
  if (previewFile_.empty()) return;
  TBitmap picture;
  // The file is read afresh at each drawing, so one deleted meanwhile leaves the last preview
  // standing.
  if (!LoadImageAsBitmap(picture, previewFile_)) return;
  // Leaves a margin of 3 pixels on each side: a preview of 480 by 360 gives a box of 474 by 354.
  const QSize box = Preview->size() - QSize(6, 6);
  QImage shown(Preview->size(), QImage::Format_RGB32);
  shown.fill(Qt::black);
  QImage source = picture.Image();
  // The caption is laid out on a frame of the video's size, so that size must be known. If the
  // frame cannot be rendered, the plain picture is shown.
  if (CBCaption->isChecked() && VideoWidth > 0 && VideoHeight > 0) {
    TSlideShowOptions o;
    o.width = VideoWidth;
    o.height = VideoHeight;
    o.caption = true;
    o.captionSize = CaptionSize;
    TBitmap frame;
    if (RenderSlideFrame(previewFile_, o, frame)) source = frame.Image();
  }
  const TSize fit = ShrinkToFit(picture.Width(), picture.Height(), box.width(), box.height());
  {
    // The painter has its own block because it must be finished before the image is turned into a
    // pixmap.
    QPainter p(&shown);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect((shown.width() - fit.cx) / 2, (shown.height() - fit.cy) / 2, fit.cx, fit.cy), source);
  }
  Preview->setPixmap(QPixmap::fromImage(shown));
}

// --- speech --------------------------------------------------------------------------------

void Tdlg_bmps_to_video::ReadAloud() {
  LabInfo->clear();
  const AnsiString text = platform::QStringToGbk(Memo->toPlainText());
  if (Trim(text).empty()) return;
  // An answer other than OK is shown to the user in LabInfo. The clamp keeps the index inside
  // kRates even when no rate is chosen (-1 becomes 0).
  const AnsiString status = PlatformSpeech().SpeakAloud(platform::QStringToGbk(CBVoice->currentText()), text,
                                                        false, kRates[std::clamp(CBRate->currentIndex(), 0, 4)]);
  if (status != "OK") {
    LabInfo->setText(Q(status));
    return;
  }
  speechStarted_ = QDateTime::currentMSecsSinceEpoch();
  speechWatch_->start();
}

// --- the make panel ------------------------------------------------------------------------

void Tdlg_bmps_to_video::SetSizeFields(QLineEdit* w, QLineEdit* h, int width, int height) {
  // Marks both writes as one step, during which Proportion returns at once; otherwise the second
  // box could be recalculated from the first.
  proportionBusy_ = true;
  w->setText(QString::number(width));
  h->setText(QString::number(height));
  proportionBusy_ = false;
}

void Tdlg_bmps_to_video::Proportion(bool fromWidth) {
  if (proportionBusy_ || !CBProportional->isChecked()) return;
  const int w0 = TextToInt(TextOf(EdW0)), h0 = TextToInt(TextOf(EdH0));
  // Either one being 0 would lead to a division by zero, so the other box is left alone.
  if (h0 == 0 || w0 == 0) return;
  proportionBusy_ = true;
  // The other box follows from the original ratio, cut to a whole number. For 640 by 480, a typed
  // width of 321 gives 321 / 1.333 = 240.75, so 240; a typed height of 100 gives 100 / 0.75 =
  // 133.3, so 133.
  if (fromWidth)
    EdH->setText(QString::number(static_cast<int>(TextToInt(TextOf(EdW)) / (double(w0) / h0))));
  else
    EdW->setText(QString::number(static_cast<int>(TextToInt(TextOf(EdH)) / (double(h0) / w0))));
  proportionBusy_ = false;
}

void Tdlg_bmps_to_video::OpenMakePanel() {
  if (ListBox1->count() == 0) {
    Tell("没有图片文件"_gbk);
    return;
  }
  // A name is proposed only for an empty box, so one typed earlier survives. With one.jpg first in
  // the list it is one.mp4 in the same folder.
  if (TextOf(EdFile).empty())
    platform::ShowPathIn(EdFile, platform::ChangeFileExt(Files().front(), ".mp4"));
  SetSizeFields(EdW0, EdH0, VideoWidth, VideoHeight);
  // The custom size starts again from the original at each opening, reduced to the limit that Make
  // enforces.
  const TSize fit = ShrinkToFit(VideoWidth, VideoHeight, kSlideMaxSide, kSlideMaxSide);
  SetSizeFields(EdW, EdH, fit.cx, fit.cy);
  MakePanel->adjustSize();
  // Centred in the window: a panel of 600 by 400 in 1000 by 680 goes to (200, 140).
  MakePanel->move((width() - MakePanel->width()) / 2, (height() - MakePanel->height()) / 2);
  MakePanel->raise();
  MakePanel->show();
}

void Tdlg_bmps_to_video::TranscodeBackground() {
  const AnsiString sound = platform::PathShownIn(EdSound);
  if (sound.empty()) {
    Tell("没有输入文件名"_gbk);
    return;
  }
  if (!platform::FileExists(sound)) {
    Tell("文件不存在"_gbk);
    return;
  }
  // The suffix makes the result differ from the source even when that is a wav: music.mp3 and
  // music.wav both become music_wav.wav.
  const AnsiString out = platform::ChangeFileExt(sound, "") + "_wav.wav";
  Bar->setRange(0, 100);
  Bar->setValue(0);
  Bar->show();
  TBarProgress progress(Bar);
  const bool made = ToPcm8kMonoWav(folders_.ProgramFolder(), sound, out, "1", nullptr, &progress);
  Bar->hide();
  // Success needs both the converter's answer and the file. Then the result takes the source's
  // place in the box; after a failure the source stays there.
  if (made && platform::FileExists(out))
    platform::ShowPathIn(EdSound, out);
  else
    Tell("转码不成功"_gbk);
}

void Tdlg_bmps_to_video::Make() {
  // Events are pumped during a run, so Make could be entered again from inside itself.
  if (making_) return;
  // Old results are cleared before the checks, so that a refused or failed run leaves no link to
  // an earlier video.
  LabResult->clear();
  LabPhone->clear();
  madeFile_.clear();
  const AnsiString out = platform::PathShownIn(EdFile);
  if (Trim(out).empty()) {
    Tell("没有输入文件名"_gbk);
    return;
  }
  const std::vector<AnsiString> files = Files();
  // Guards against overwriting a source picture; case is ignored, so A.PNG and a.png count as the
  // same file.
  for (const AnsiString& f : files)
    if (EqualsNoCase(f, out)) {
      Tell("视频文件名不能是列表中的图片："_gbk + platform::DisplayPath(out));
      return;
    }
  TSlideShowOptions o;
  o.width = TextToInt(TextOf(EdW));
  o.height = TextToInt(TextOf(EdH));
  if (o.width > kSlideMaxSide || o.height > kSlideMaxSide) {
    Tell("尺寸太大，规定范围：1200X1200"_gbk);
    return;
  }
  if (o.width < 2 || o.height < 2) {
    Tell("尺寸太小，至少2X2"_gbk);
    return;
  }
  o.secondsPerPicture = std::max(1, TextToInt(TextOf(EdSeconds)));
  o.transition = CBTransition->isChecked();
  o.caption = CBCaption->isChecked();
  o.captionSize = CaptionSize;
  TSlideSound sound;
  sound.text = platform::QStringToGbk(Memo->toPlainText());
  sound.voice = platform::QStringToGbk(CBVoice->currentText());
  sound.rate = kRates[std::clamp(CBRate->currentIndex(), 0, 4)];
  sound.background = platform::PathShownIn(EdSound);

  making_ = true;
  // May still be true from a cancelled run, which would end this one at its first step.
  cancel_ = false;
  BtnMake->setEnabled(false);
  // The frames of the list once; a longer sound makes the bar run to its end early.
  Bar->setRange(0, std::max(1, static_cast<int>(files.size()) * SlideSeconds(o) * kSlideFramesPerSecond));
  // The maximum is kept at 1 or more because Qt shows a range of 0 to 0 as a busy indicator.
  Bar->setValue(0);
  Bar->show();
  TBarProgress progress(Bar);
  CommandLog log;
  const TSlideVideoResult r = MakeSlideVideo(folders_, files, o, sound, out, TransitionKind,
                                             [this, &progress] {
                                               // Step comes first because it pumps events, and a
                                               // press of cancel is handled there. The value
                                               // returned then already reflects it; false asks the
                                               // maker to stop.
                                               progress.Step();
                                               return !cancel_;
                                             },
                                             &log);
  Bar->hide();
  // The state is restored before the early return below, otherwise a cancelled run would lock the
  // panel.
  making_ = false;
  BtnMake->setEnabled(true);
  if (r.cancelled) return;
  AnsiString skipped;
  // Each name brings its own line break, so the list can be put straight after a heading, and an
  // empty string means nothing was skipped.
  for (const AnsiString& f : r.unreadable) skipped += "\r\n" + platform::DisplayPath(f);
  if (!r.made) {
    AnsiString text = "遗憾，生成错误"_gbk;
    if (!r.reason.empty()) text += "\r\n" + r.reason;
    if (!skipped.empty()) text += "\r\n" + "读不出的图片："_gbk + skipped;
    Tell(text);
    return;
  }
  madeFile_ = out;
  Tell(skipped.empty() ? "生成完毕"_gbk : "生成完毕"_gbk + "\r\n" + "读不出的图片（已跳过）："_gbk + skipped);
  LabResult->setText(Q(platform::DisplayPath(out)));
  LabPhone->setText(Q("下载到手机"_gbk));
}

Tdlg_bmps_to_video& ShowPicturesToVideo(const TWorkFolders& folders, QWidget* parent) {
  // The window is not modal: the call returns at once, and the list is kept between showings.
  // folders and parent count only when the window is made, at first or after it was destroyed.
  static QPointer<Tdlg_bmps_to_video> window;
  if (window == nullptr) window = new Tdlg_bmps_to_video(folders, parent);
  window->showMaximized();
  window->raise();
  window->activateWindow();
  return *window;
}

}  // namespace hlxk
