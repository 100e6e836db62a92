#include "media/ui/video_module/video_player_window.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <memory>

#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/work_files.h"
#include "media/video_tool.h"
#include "textlang/ui/bar_progress.h"
#include "foundation/ui/desktop_opener.h"
#include "media/ui/video_player.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// How long loading may take before the file counts as unplayable.
constexpr int kLoadWaitMs = 5000;

}  // namespace

Tdlg_mp4_play::Tdlg_mp4_play(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_mp4_play"));
  setWindowTitle(Q("播放"_gbk));
  resize(800, 560);
  auto* column = new QVBoxLayout(this);

  pnT_ = new QWidget(this);
  pnT_->setObjectName(QStringLiteral("PnT"));
  auto* top = new QHBoxLayout(pnT_);
  top->setContentsMargins(4, 2, 4, 2);
  const auto tool = [this, top](const AnsiString& caption, const char* name) {
    auto* b = new QToolButton(pnT_);
    b->setText(Q(caption));
    b->setObjectName(QString::fromLatin1(name));
    top->addWidget(b);
    return b;
  };
  QToolButton* trim = tool("长度裁剪"_gbk, "SB_Cut");
  QToolButton* browser = tool("如果没有显示，试试用浏览器播放"_gbk, "SB_Browser");
  QToolButton* crop = tool("尺寸裁剪"_gbk, "SB_Crop");
  QToolButton* system = tool("如果没有显示，试试用系统播放器播放"_gbk, "SB_System");
  top->addStretch();
  connect(trim, &QToolButton::clicked, this, [this] { TrimLengthClick(); });
  connect(browser, &QToolButton::clicked, this, [this] { BrowserPlayClick(); });
  connect(crop, &QToolButton::clicked, this, [this] { SizeCropClick(); });
  connect(system, &QToolButton::clicked, this, [this] {
    if (!CurrentFile.empty()) OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(CurrentFile)));
  });
  pnT_->hide();
  column->addWidget(pnT_);

  // The trim panel: start, length and how many pieces follow each other.
  pnCut_ = new QWidget(this);
  pnCut_->setObjectName(QStringLiteral("PnCut"));
  auto* cut = new QHBoxLayout(pnCut_);
  cut->setContentsMargins(110, 2, 4, 2);
  const auto clock = [this, cut](const AnsiString& caption, const char* name, const char* text) {
    cut->addWidget(new QLabel(Q(caption), pnCut_));
    auto* edit = new QLineEdit(pnCut_);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setInputMask(QStringLiteral("99:99:99;_"));
    edit->setText(QString::fromLatin1(text));
    cut->addWidget(edit);
    return edit;
  };
  EdBg = clock("开始时间"_gbk, "EdBg", "00:00:00");
  EdEd = clock("时长"_gbk, "EdEd", "00:00:10");
  cut->addWidget(new QLabel(Q("数量"_gbk), pnCut_));
  EdNum = new QSpinBox(pnCut_);
  EdNum->setObjectName(QStringLiteral("EdNum"));
  EdNum->setToolTip(Q("连续裁剪数量"_gbk));
  EdNum->setRange(0, 1000);
  EdNum->setValue(1);
  cut->addWidget(EdNum);
  auto* ok = new QPushButton(Q("确定"_gbk), pnCut_);
  ok->setObjectName(QStringLiteral("BnCutOk"));
  ok->setToolTip(Q("确定"_gbk));
  ok->setAutoDefault(false);
  cut->addWidget(ok);
  cut->addStretch();
  connect(ok, &QPushButton::clicked, this, [this] {
    pnCut_->hide();
    TrimPieces();
  });
  pnCut_->hide();
  column->addWidget(pnCut_);

  picture_ = new QLabel(this);
  picture_->setObjectName(QStringLiteral("PnV"));
  picture_->setAlignment(Qt::AlignCenter);
  picture_->setMinimumSize(160, 120);
  picture_->setStyleSheet(QStringLiteral("background: black;"));
  column->addWidget(picture_, 1);

  Progress = new QProgressBar(this);
  Progress->setRange(0, 100);
  Progress->hide();
  column->addWidget(Progress);

  auto* bottom = new QHBoxLayout();
  play_ = new QToolButton(this);
  play_->setObjectName(QStringLiteral("SB_Play"));
  play_->setText(Q("播放/暂停"_gbk));
  connect(play_, &QToolButton::clicked, this, [this] { PlayPauseClick(); });
  bottom->addWidget(play_);
  PnT_Bg = new QLabel(Q(SecondsToClock(0)), this);
  PnT_Bg->setObjectName(QStringLiteral("PnT_Bg"));
  bottom->addWidget(PnT_Bg);
  seek_ = new QSlider(Qt::Horizontal, this);
  seek_->setObjectName(QStringLiteral("DSTrackBar1"));
  seek_->setTickInterval(10);
  seek_->setTickPosition(QSlider::TicksBelow);
  seek_->installEventFilter(this);
  bottom->addWidget(seek_, 1);
  PnT_Ed = new QLabel(Q(SecondsToClock(0)), this);
  PnT_Ed->setObjectName(QStringLiteral("PnT_Ed"));
  bottom->addWidget(PnT_Ed);
  PnT_Size = new QLabel(this);
  PnT_Size->setObjectName(QStringLiteral("PnT_Size"));
  PnT_Size->setToolTip(Q("视频大小"_gbk));
  bottom->addWidget(PnT_Size);
  column->addLayout(bottom);

  player_ = new QMediaPlayer(this);
  // Sound goes out only where there is a device for it: the media backend
  // fails hard on sound it cannot hand to one.
  if (!QMediaDevices::audioOutputs().isEmpty()) player_->setAudioOutput(new QAudioOutput(this));
  sink_ = new QVideoSink(this);
  player_->setVideoSink(sink_);
  connect(sink_, &QVideoSink::videoFrameChanged, this, [this] { ShowFrame(); });
  connect(player_, &QMediaPlayer::durationChanged, this, [this](qint64 ms) {
    DurationSeconds = static_cast<int>(ms / 1000);
    seek_->setRange(0, DurationSeconds);
    PnT_Ed->setText(Q(SecondsToClock(DurationSeconds)));
  });
  connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
    const QSignalBlocker quiet(seek_);
    seek_->setValue(static_cast<int>(ms / 1000));
    PnT_Bg->setText(Q(SecondsToClock(static_cast<int>(ms / 1000))));
  });
  connect(seek_, &QSlider::sliderMoved, this, [this](int seconds) {
    PnT_Bg->setText(Q(SecondsToClock(seconds)));
    player_->setPosition(static_cast<qint64>(seconds) * 1000);
  });
  // A click on the picture toggles.
  picture_->installEventFilter(this);
}

void Tdlg_mp4_play::SetFolders(const AnsiString& programFolder, const AnsiString& tempFolder) {
  programFolder_ = programFolder;
  tempFolder_ = tempFolder;
}

Tdlg_mp4_play::~Tdlg_mp4_play() = default;

bool Tdlg_mp4_play::OpenVideo(const AnsiString& file) {
  FirstCutFile.clear();
  CurrentFile = file;
  if (LoadVideo(file)) return true;
  platform::Ui().ShowMessage(platform::Utf8ToGbk(kNoVideoDecoderMessage), "提示"_gbk, platform::kMsgOk);
  return false;
}

bool Tdlg_mp4_play::LoadVideo(const AnsiString& file) {
  ShownFile = file;
  DurationSeconds = 0;
  player_->stop();
  picture_->clear();
  CommandLog log;
  const AnsiString probe = platform::FileExists(file) ? ProbeMedia(programFolder_, file, &log) : AnsiString();
  AnsiString size;
  for (const AnsiString& line : TStringList(probe))
    if (size.empty() && line.rfind("size=", 0) == 0) size = line.substr(5);
  PnT_Size->setText(Q(size));
  setWindowTitle(Q(platform::DisplayPath(file)));
  // The player reads the file through a device of its own: the media
  // backend cannot open a path with Chinese characters by its address.
  player_->setSource(QUrl());
  source_ = std::make_unique<QFile>(platform::ModelToQPath(file));
  if (source_->open(QIODevice::ReadOnly))
    player_->setSourceDevice(source_.get(), QUrl::fromLocalFile(QFileInfo(source_->fileName()).fileName()));
  // The player loads on its own; the window waits (the event loop
  // running) for its verdict or the time-out.
  const auto loading = [this] {
    const QMediaPlayer::MediaStatus status = player_->mediaStatus();
    return player_->error() == QMediaPlayer::NoError &&
           (status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::NoMedia);
  };
  if (platform::FileExists(file) && loading()) {
    QEventLoop wait;
    QTimer::singleShot(kLoadWaitMs, &wait, &QEventLoop::quit);
    const auto settled = [&wait, &loading] {
      if (!loading()) wait.quit();
    };
    connect(player_, &QMediaPlayer::mediaStatusChanged, &wait, settled);
    connect(player_, &QMediaPlayer::errorOccurred, &wait, settled);
    wait.exec();
  }
  const QMediaPlayer::MediaStatus status = player_->mediaStatus();
  if (!platform::FileExists(file) || player_->error() != QMediaPlayer::NoError ||
      status == QMediaPlayer::InvalidMedia || status == QMediaPlayer::NoMedia ||
      status == QMediaPlayer::LoadingMedia || !player_->hasVideo()) {
    player_->setSource(QUrl());
    source_.reset();
    return false;
  }
  DurationSeconds = static_cast<int>(player_->duration() / 1000);
  seek_->setRange(0, DurationSeconds);
  PnT_Ed->setText(Q(SecondsToClock(DurationSeconds)));
  SetPlaying(true);
  return true;
}

void Tdlg_mp4_play::SetPlaying(bool on) {
  Playing = on;
  if (on)
    player_->play();
  else
    player_->pause();
}

void Tdlg_mp4_play::PlayPauseClick() {
  if (DurationSeconds > 0 && seek_->value() >= seek_->maximum() - 2) {
    LoadVideo(CurrentFile);
    return;
  }
  SetPlaying(!Playing);
}

void Tdlg_mp4_play::TrimLengthClick() { pnCut_->setVisible(pnCut_->isHidden()); }

void Tdlg_mp4_play::TrimPieces() {
  if (EdBg->text() == EdEd->text()) {
    platform::Ui().ShowMessage("起止时间不能一样！"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  TVideoTrimRequest request;
  request.start = platform::QStringToGbk(EdBg->text());
  request.duration = platform::QStringToGbk(EdEd->text());
  request.count = EdNum->value();
  SetPlaying(false);
  // ffmpeg may not write into a file the player holds.
  player_->setSource(QUrl());
  source_.reset();
  Progress->setValue(0);
  Progress->show();
  TBarProgress progress(Progress);
  const AnsiString source = ShownFile;
  const TVideoTrimPieces pieces = TrimVideoPieces(programFolder_, source, request, DurationSeconds, &progress);
  Progress->hide();
  ++PageCount;
  FirstCutFile = pieces.first;
  if (pieces.made == 0) {
    platform::Ui().ShowMessage("很遗憾，没有剪辑成功!"_gbk, "提示"_gbk, platform::kMsgOk);
    LoadVideo(source);
    return;
  }
  LoadVideo(pieces.last);
}

void Tdlg_mp4_play::SizeCropClick() {
  if (DurationSeconds <= 30) {
    done(platform::kIdYes);
    return;
  }
  platform::Ui().ShowMessage("文件太长，先分割成30秒小片段再裁剪。"_gbk, "提示"_gbk, platform::kMsgOk);
}

AnsiString Tdlg_mp4_play::WritePlayPage() {
  platform::ForceDirectories(tempFolder_);
  const AnsiString page = VideoPlayPagePath(tempFolder_, PageCount);
  return SaveTextFile(page, VideoPlayPageText(ShownFile)) ? page : AnsiString();
}

void Tdlg_mp4_play::BrowserPlayClick() {
  const AnsiString page = WritePlayPage();
  if (!page.empty()) OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(page)));
}

void Tdlg_mp4_play::ShowFrame() {
  const QImage frame = sink_->videoFrame().toImage();
  if (frame.isNull()) return;
  // Larger videos shrink, smaller ones grow to fit the panel.
  picture_->setPixmap(QPixmap::fromImage(frame.scaled(picture_->size(), Qt::KeepAspectRatio)));
}

bool Tdlg_mp4_play::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picture_ && event->type() == QEvent::MouseButtonPress) {
    if (!ShownFile.empty()) SetPlaying(!Playing);
    return true;
  }
  if (watched == seek_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void Tdlg_mp4_play::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Tdlg_mp4_play::done(int result) {
  player_->stop();
  Playing = false;
  QDialog::done(result);
}

namespace {

QPointer<Tdlg_mp4_play>& Player() {
  static QPointer<Tdlg_mp4_play> player;
  return player;
}

}  // namespace

Tdlg_mp4_play* VideoPlayerWindow() { return Player().data(); }

TVideoPlayOutcome PlayVideoWindow(const TVideoPlayRequest& request, QWidget* parent) {
  if (Player().isNull()) Player() = new Tdlg_mp4_play(parent);
  Tdlg_mp4_play& player = *Player();
  player.SetFolders(request.programFolder, request.tempFolder);
  player.PnT()->show();
  TVideoPlayOutcome outcome;
  outcome.opened = player.OpenVideo(request.file);
  if (!outcome.opened) return outcome;
  outcome.result = player.exec();
  outcome.shownFile = player.ShownFile;
  outcome.firstCutFile = player.FirstCutFile;
  return outcome;
}

namespace {

// The module's side of media/ui/video_player.h, installed as its library
// loads (or as a program that links these objects starts).
class TVideoModule final : public TVideoPlayerModule {
 public:
  TVideoPlayOutcome PlayVideo(const TVideoPlayRequest& request, QWidget* parent) override {
    return PlayVideoWindow(request, parent);
  }
};

TVideoModule module;
[[maybe_unused]] const bool installed = (InstallVideoPlayerModule(&module), true);

}  // namespace

}  // namespace hlxk
