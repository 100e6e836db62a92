/*
 * Runs three ffmpeg jobs, each from its own dialog: re-encoding a video, mixing a sound into it,
 * and cutting it into pieces. A job counts as done only when its helper reports success and the
 * output file exists. The path then goes into result_ or made_, which the clickable labels, the
 * phone button and the piece list read when pressed. Otherwise the collected CommandLog is shown
 * with the failure message. The jobs run inside the call, so Transcode, Merge and Split return
 * what was made.
 */
#include "media/ui/video_convert_dialogs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/text_helpers.h"
#include "media/ui/dialog_parts.h"
#include "media/ui/named_button.h"
#include "media/video_convert.h"
#include "media/video_share.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/path_text.h"
#include "platform/ui_services.h"
#include "textlang/ui/bar_progress.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Built on the first call and shared by the merge dialog and the split's file question.
const AnsiString& VideoFilter() {
  static const AnsiString filter =
      "视频文件|*.avi;*.mp4;*.mov;*.mpg;*.mpeg;*.rm;*.rmvb;*.flv;*.divx;*.wmv;*.mkv|所有文件|*.*"_gbk;
  return filter;
}

// A label that shows a made file in its folder when pressed.
class FileLabel : public QLabel {
 public:
  // The callback looks up the path at the moment of the press, so the label's text is for display
  // only and can change without touching the callback.
  FileLabel(const char* name, QWidget* parent, std::function<void()> pressed)
      : QLabel(parent), pressed_(std::move(pressed)) {
    setObjectName(QString::fromLatin1(name));
    setCursor(Qt::PointingHandCursor);
    setWordWrap(true);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override { pressed_(); }

 private:
  std::function<void()> pressed_;
};

// Resolved on each press, so SetFileActions may be called at any time before it. The dialogs keep
// a plain pointer and never delete it: the object given must live as long as it is set.
TMadeFileActions& Actions(TMadeFileActions* given) { return given != nullptr ? *given : TMadeFileActions::Desktop(); }

// The message of a job that made nothing, ffmpeg's log behind its details.
void SayNotMade(const CommandLog& log) {
  platform::Ui().ShowMessageWithDetails("遗憾，没有正确生成！"_gbk, log.Text(), "提示"_gbk, platform::kMsgOk);
}

// Whether an existing file of that name may be replaced.
bool MayReplace(const AnsiString& path) {
  // A free name needs no question; for a taken one, any answer but yes counts as no.
  if (!platform::FileExists(path)) return true;
  return platform::Ui().ShowMessage("文件已存在，覆盖吗？"_gbk + "\r\n" + platform::DisplayPath(path), "提示"_gbk,
                                    platform::kMsgYesNo) == platform::kIdYes;
}

}  // namespace

// --- Tdlg_video_change_code ---------------------------------------------------------------

Tdlg_video_change_code::Tdlg_video_change_code(AnsiString exeDir, QWidget* parent)
    : QDialog(parent), exeDir_(std::move(exeDir)) {
  setObjectName("Tdlg_video_change_code");
  setWindowTitle(Q("视频转码"_gbk));
  auto* column = new QVBoxLayout(this);
  Lab1 = new QLabel(this);
  Lab1->setObjectName("Lab1");
  Lab1->setWordWrap(true);
  column->addWidget(Lab1);
  auto* codec = new QHBoxLayout;
  codec->addWidget(new QLabel(Q("格式"_gbk), this));
  CB = new QComboBox(this);
  CB->setObjectName("CB");
  // Editable, so a codec outside the list can be typed; Transcode trims whatever stands here.
  CB->setEditable(true);
  // A string_view need not end in a zero byte, so its size is passed along.
  for (std::string_view c : kShareCodecs) CB->addItem(QString::fromLatin1(c.data(), static_cast<int>(c.size())));
  CB->setCurrentText(QStringLiteral("libx264"));
  codec->addWidget(CB, 1);
  column->addLayout(codec);
  auto* made = new QHBoxLayout;
  Lab3 = new QLabel(Q("转换后的文件："_gbk), this);
  Lab3->setObjectName("Lab3");
  made->addWidget(Lab3);
  Lab2 = new FileLabel("Lab2", this, [this] {
    // Until a job has succeeded result_ is empty and a press does nothing.
    if (!result_.empty()) Actions(actions_).ShowInFolder(result_);
  });
  made->addWidget(Lab2, 1);
  column->addLayout(made);
  bar_ = new QProgressBar(this);
  bar_->hide();
  column->addWidget(bar_);
  auto* buttons = new QHBoxLayout;
  connect(AddNamedButton(this, buttons, "打开"_gbk, "BnOpen"), &QPushButton::clicked, this, [this] {
    platform::FileDialogRequest request;
    request.filter =
        "视频文件(*.avi;*.mp4;*.mov;*.mpg;*.mpeg;*.rm;*.rmvb;*.flv;*.divx;*.wmv;*.mkv)|*.avi;*.mp4;*.mov;*.mpg;*.mpeg;*.rm;*.rmvb;*.flv;*.divx;*.wmv;*.mkv|所有文件(*.*)|*.*"_gbk;
    const AnsiString file = platform::Ui().AskOpenFileName(request);
    // Cancelling keeps the earlier source. A chosen file is transcoded at once; the button beside
    // this one repeats the job, for instance with another codec.
    if (file.empty()) return;
    SetSourceFile(file);
    Transcode();
  });
  BnGo = AddNamedButton(this, buttons, "转码"_gbk, "BnGo");
  // Stays off until SetSourceFile is given a path that is not empty.
  BnGo->setEnabled(false);
  connect(BnGo, &QPushButton::clicked, this, [this] { Transcode(); });
  BnPhone = AddNamedButton(this, buttons, "下载到手机"_gbk, "BnPhone");
  connect(BnPhone, &QPushButton::clicked, this, [this] {
    if (!result_.empty()) Actions(actions_).OfferToPhone(this, result_);
  });
  connect(AddNamedButton(this, buttons, "关闭"_gbk, "BnClose"), &QPushButton::clicked, this, &QDialog::reject);
  column->addLayout(buttons);
  // The caption and the phone button appear with the first file made.
  Lab3->hide();
  BnPhone->hide();
  resize(460, 200);
}

void Tdlg_video_change_code::SetSourceFile(const AnsiString& path) {
  source_ = path;
  Lab1->setText(Q(platform::DisplayPath(path)));
  BnGo->setEnabled(!path.empty());
}

// Runs the job on the current source with the codec shown in the box, and can be called without
// the button. With no source it returns empty and shows nothing.
AnsiString Tdlg_video_change_code::Transcode() {
  if (source_.empty()) return {};
  const AnsiString codec = Trim(platform::QStringToGbk(CB->currentText()));
  const AnsiString out = TranscodeTarget(source_, codec);
  CommandLog log;
  TBarProgress progress(bar_);
  // The button is off while the job runs, so events handled meanwhile can't start a second one
  // through it.
  BnGo->setEnabled(false);
  // Success from the helper alone is not enough: the output must also be there, and it is looked
  // for only after the helper succeeded.
  const bool ok = TranscodeVideo(exeDir_, source_, out, codec, &log, &progress) && platform::FileExists(out);
  bar_->hide();
  BnGo->setEnabled(true);
  // Only a file that was made is shown as the result.
  if (!ok) {
    // With result_ empty the label and the phone button do nothing, even where they are still
    // visible from an earlier success.
    result_.clear();
    SayNotMade(log);
    return {};
  }
  result_ = out;
  Lab2->setText(Q(platform::DisplayPath(out)));
  Lab3->show();
  BnPhone->show();
  return out;
}

// --- Tdlg_video_audio_merge ---------------------------------------------------------------

Tdlg_video_audio_merge::Tdlg_video_audio_merge(AnsiString exeDir, QWidget* parent)
    : QDialog(parent), exeDir_(std::move(exeDir)) {
  setObjectName("Tdlg_video_audio_merge");
  setWindowTitle(Q("视频合并音频"_gbk));
  auto* column = new QVBoxLayout(this);
  // Adds one row of caption, path field and "?" button, and returns the field so that Merge can
  // read it. The inner handler copies edit and filter because it runs long after this lambda has
  // returned.
  const auto pathRow = [this, column](const AnsiString& caption, const char* name, const AnsiString& filter) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(Q(caption), this));
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    row->addWidget(edit, 1);
    auto* ask = new QPushButton(QStringLiteral("?"), this);
    connect(ask, &QPushButton::clicked, this, [edit, filter] {
      platform::FileDialogRequest request;
      request.filter = filter;
      AskPathInto(edit, request, false);
    });
    row->addWidget(ask);
    column->addLayout(row);
    return edit;
  };
  EdV = pathRow("视频文件"_gbk, "EdV", VideoFilter());
  EdA = pathRow("音频文件"_gbk, "EdA", "音频文件(*.mp3;*.wav;*.m4a)|*.mp3;*.wav;*.m4a|所有文件|*.*"_gbk);
  Lab_File = new FileLabel("Lab_File", this, [this] {
    if (!result_.empty()) Actions(actions_).ShowInFolder(result_);
  });
  Lab_File->setToolTip(Q("打开所在文件夹"_gbk));
  Lab_File->hide();
  column->addWidget(Lab_File);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BnMerge = AddNamedButton(this, buttons, "合并"_gbk, "BnMerge");
  connect(BnMerge, &QPushButton::clicked, this, [this] { Merge(); });
  connect(AddNamedButton(this, buttons, "关闭"_gbk, "BnClose"), &QPushButton::clicked, this, &QDialog::reject);
  column->addLayout(buttons);
  resize(460, 160);
}

AnsiString Tdlg_video_audio_merge::Merge() {
  // The label of an earlier result goes first, so it is not on view during a new job or after one
  // that made nothing.
  Lab_File->hide();
  const AnsiString video = Trim(platform::PathShownIn(EdV));
  const AnsiString sound = Trim(platform::PathShownIn(EdA));
  if (video.empty() || sound.empty()) {
    platform::Ui().ShowMessage("没有视频文件"_gbk, "提示"_gbk, platform::kMsgOk);
    return {};
  }
  // The output name comes from the video alone, so mixing another sound into the same video leads
  // to the same name and to the question about replacing it.
  const AnsiString out = MixedVideoName(video);
  if (!MayReplace(out)) return {};
  // Qt keeps override cursors on a stack, so each set needs its restore; there must be no return
  // between here and restoreOverrideCursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  BnMerge->setEnabled(false);
  CommandLog log;
  const bool ok = MixSoundIntoVideo(exeDir_, video, sound, out, &log) && platform::FileExists(out);
  BnMerge->setEnabled(true);
  QApplication::restoreOverrideCursor();
  // Lets the window catch up with the restored cursor and button before a failure message may
  // open.
  QApplication::processEvents();
  if (!ok) {
    result_.clear();
    SayNotMade(log);
    return {};
  }
  result_ = out;
  Lab_File->setText(Q(platform::DisplayPath(out)));
  Lab_File->show();
  return out;
}

// --- Tdlg_mp4_split -------------------------------------------------------------------------

Tdlg_mp4_split::Tdlg_mp4_split(AnsiString exeDir, QWidget* parent) : QDialog(parent), exeDir_(std::move(exeDir)) {
  setObjectName("Tdlg_mp4_split");
  setWindowTitle(Q("视频等分切割"_gbk));
  auto* column = new QVBoxLayout(this);
  auto* file = new QHBoxLayout;
  file->addWidget(new QLabel(Q("视频："_gbk), this));
  LabFile = new FileLabel("LabFile", this, [this] {
    // Here the label stands for the source video, not for a made file; the pieces are reached
    // through the list below.
    if (!file_.empty()) Actions(actions_).ShowInFolder(file_);
  });
  file->addWidget(LabFile, 1);
  column->addLayout(file);
  auto* time = new QHBoxLayout;
  time->addWidget(new QLabel(Q("时长："_gbk), this));
  LabTime = new QLabel(this);
  LabTime->setObjectName("LabTime");
  time->addWidget(LabTime, 1);
  column->addLayout(time);
  const auto number = [this, column](const AnsiString& caption, const char* name, int low, int high, int value) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(Q(caption), this));
    auto* box = new QSpinBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(low, high);
    box->setValue(value);
    row->addWidget(box, 1);
    column->addLayout(row);
    return box;
  };
  // The spin boxes hold their values within these ranges, so Split passes on at least 1 piece and
  // an overlap from 0 to 100; they start at 2 and 10.
  EdNum = number("切割份数："_gbk, "EdNum", 1, 10000, 2);
  EdTime = number("重合时间："_gbk, "EdTime", 0, 100, 10);
  bar_ = new QProgressBar(this);
  bar_->hide();
  column->addWidget(bar_);
  Pieces = new QListWidget(this);
  Pieces->setObjectName("ListBox1");
  Pieces->hide();
  connect(Pieces, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const int row = Pieces->row(item);
    // Rows and made_ match by index, but a piece that failed has a row and no entry. If the second
    // of three pieces fails, there are two rows and one entry, and double-clicking row 1 does
    // nothing.
    if (row >= 0 && row < static_cast<int>(made_.size())) Actions(actions_).ShowInFolder(made_[row]);
  });
  column->addWidget(Pieces, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  connect(AddNamedButton(this, buttons, "开始切割"_gbk, "BnSplit"), &QPushButton::clicked, this, [this] { Split(); });
  connect(AddNamedButton(this, buttons, "关闭"_gbk, "BnClose"), &QPushButton::clicked, this, &QDialog::reject);
  column->addLayout(buttons);
  resize(460, 360);
}

// Must come before Split: it sets both the file and TotalSeconds, from which the pieces are
// planned. The list of an earlier split is only hidden here; Split empties it.
void Tdlg_mp4_split::SetFile(const AnsiString& path) {
  Pieces->hide();
  file_ = path;
  LabFile->setText(Q(platform::DisplayPath(path)));
  CommandLog log;
  // The duration is read as clock text, shown as it is, and turned into seconds for the plan.
  const AnsiString times = MediaDurationClock(exeDir_, path, &log);
  LabTime->setText(Q(times));
  TotalSeconds = ClockToSeconds(times);
}

// Cuts the pieces one after another and returns those made, always an unbroken run from the start
// of the plan.
std::vector<AnsiString> Tdlg_mp4_split::Split() {
  // Cleared before the early returns, so a split that is refused or has no file leaves no results
  // of the last one behind.
  Pieces->clear();
  made_.clear();
  if (file_.empty()) return {};
  const std::vector<TSplitPiece> plan = EqualSplitPlan(file_, TotalSeconds, EdNum->value(), EdTime->value());
  // Pieces of an earlier split (or any file of those names) are replaced
  // only when the user says so.
  const bool taken = std::any_of(plan.begin(), plan.end(), [](const TSplitPiece& p) { return platform::FileExists(p.file); });
  if (taken && !MayReplace(plan.front().file)) return {};
  TBarProgress progress(bar_);
  // One log gathers the output of all the cuts, so a failure message also shows those that went
  // well before it.
  CommandLog log;
  for (const TSplitPiece& piece : plan) {
    // The old file is removed first; otherwise the existence check after the cut could take a
    // leftover for a new piece.
    QFile::remove(platform::ModelToQPath(piece.file));
    // The row is added before the cut, so the piece that failed is listed too, as the last row.
    Pieces->addItem(Q(platform::DisplayPath(piece.file)));
    const bool ok = CutVideo(exeDir_, file_, piece.file, SecondsToClockLong(piece.start),
                             SecondsToClockLong(piece.seconds), &log, &progress) &&
                    platform::FileExists(piece.file);
    // Handles waiting events between two cuts, so the window can redraw during a long split.
    QApplication::processEvents();
    if (!ok) break;
    made_.push_back(piece.file);
  }
  bar_->hide();
  Pieces->show();
  // Fewer files than planned means that the loop stopped early. An empty plan compares 0 with 0
  // and gives no message.
  if (made_.size() < plan.size()) SayNotMade(log);
  return made_;
}

// --- Made on first use ----------------------------------------------------------------------

Tdlg_video_change_code& VideoTranscodeDialog(const AnsiString& exeDir, QWidget* parent) {
  // QPointer turns null when the dialog is destroyed, for instance together with its parent, and
  // the next call then makes a new one. While the dialog lives, later calls ignore exeDir and
  // parent and return it with its earlier state; the two functions below work alike.
  static QPointer<Tdlg_video_change_code> dialog;
  if (!dialog) dialog = new Tdlg_video_change_code(exeDir, parent);
  return *dialog;
}

Tdlg_video_audio_merge& VideoSoundMergeDialog(const AnsiString& exeDir, QWidget* parent) {
  static QPointer<Tdlg_video_audio_merge> dialog;
  if (!dialog) dialog = new Tdlg_video_audio_merge(exeDir, parent);
  return *dialog;
}

Tdlg_mp4_split& VideoSplitDialog(const AnsiString& exeDir, QWidget* parent) {
  static QPointer<Tdlg_mp4_split> dialog;
  if (!dialog) dialog = new Tdlg_mp4_split(exeDir, parent);
  return *dialog;
}

void AskAndSplitVideo(const AnsiString& exeDir, QWidget* parent) {
  platform::FileDialogRequest request;
  request.filter = VideoFilter();
  const AnsiString file = platform::Ui().AskOpenFileName(request);
  if (file.empty()) return;
  Tdlg_mp4_split& dialog = VideoSplitDialog(exeDir, parent);
  // Done before exec, so the window opens with the file name and duration filled in. Cutting
  // starts only with its button.
  dialog.SetFile(file);
  dialog.exec();
}

}  // namespace hlxk
