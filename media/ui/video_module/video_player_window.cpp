#include "media/ui/video_module/video_player_window.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPointer>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <memory>

#include "foundation/ffmpeg_commands.h"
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
  size_ = new QLabel(pnT_);
  size_->setObjectName(QStringLiteral("Ed_size"));
  top->addWidget(size_);
  top->addStretch();
  auto* system = new QToolButton(pnT_);
  system->setText(Q("如果没有显示，试试用系统播放器播放"_gbk));
  connect(system, &QToolButton::clicked, this, [this] {
    if (!CurrentFile.empty()) OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(CurrentFile)));
  });
  top->addWidget(system);
  pnT_->hide();
  column->addWidget(pnT_);

  picture_ = new QLabel(this);
  picture_->setObjectName(QStringLiteral("PnV"));
  picture_->setAlignment(Qt::AlignCenter);
  picture_->setMinimumSize(160, 120);
  picture_->setStyleSheet(QStringLiteral("background: black;"));
  column->addWidget(picture_, 1);

  auto* bottom = new QHBoxLayout();
  play_ = new QToolButton(this);
  play_->setObjectName(QStringLiteral("SB_Play"));
  play_->setText(Q("播放/暂停"_gbk));
  connect(play_, &QToolButton::clicked, this, [this] { PlayPauseClick(); });
  bottom->addWidget(play_);
  seek_ = new QSlider(Qt::Horizontal, this);
  seek_->setObjectName(QStringLiteral("TrackBar1"));
  bottom->addWidget(seek_, 1);
  clock_ = new QLabel(Q(SecondsToClock(0)), this);
  bottom->addWidget(clock_);
  column->addLayout(bottom);

  player_ = new QMediaPlayer(this);
  auto* audio = new QAudioOutput(this);
  player_->setAudioOutput(audio);
  sink_ = new QVideoSink(this);
  player_->setVideoSink(sink_);
  connect(sink_, &QVideoSink::videoFrameChanged, this, [this] { ShowFrame(); });
  connect(player_, &QMediaPlayer::durationChanged, this, [this](qint64 ms) {
    DurationSeconds = static_cast<int>(ms / 1000);
    seek_->setRange(0, DurationSeconds);
    size_->setText(Q(SecondsToClock(DurationSeconds)));
  });
  connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
    const QSignalBlocker quiet(seek_);
    seek_->setValue(static_cast<int>(ms / 1000));
    clock_->setText(Q(SecondsToClock(static_cast<int>(ms / 1000))));
  });
  connect(seek_, &QSlider::sliderMoved, this, [this](int seconds) {
    clock_->setText(Q(SecondsToClock(seconds)));
    player_->setPosition(static_cast<qint64>(seconds) * 1000);
  });
}

Tdlg_mp4_play::~Tdlg_mp4_play() = default;

bool Tdlg_mp4_play::OpenVideo(const AnsiString& file, int /*sizeChoice*/) {
  CurrentFile = file;
  DurationSeconds = 0;
  player_->stop();
  picture_->clear();
  player_->setSource(QUrl::fromLocalFile(platform::ModelToQPath(file)));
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
    platform::Ui().ShowMessage(platform::Utf8ToGbk(kNoVideoDecoderMessage), "提示"_gbk, platform::kMsgOk);
    return false;
  }
  setWindowTitle(Q(platform::DisplayPath(file)));
  const QSize video = player_->metaData().value(QMediaMetaData::Resolution).toSize();
  size_->setText(QStringLiteral("%1x%2  %3")
                     .arg(video.width())
                     .arg(video.height())
                     .arg(Q(SecondsToClock(DurationSeconds))));
  Playing = true;
  player_->play();
  return true;
}

void Tdlg_mp4_play::PlayPauseClick() {
  if (DurationSeconds > 0 && seek_->value() >= seek_->maximum() - 2) {
    player_->setPosition(0);
    player_->play();
    Playing = true;
    return;
  }
  if (Playing)
    player_->pause();
  else
    player_->play();
  Playing = !Playing;
}

void Tdlg_mp4_play::ShowFrame() {
  const QImage frame = sink_->videoFrame().toImage();
  if (frame.isNull()) return;
  // Larger videos shrink, smaller ones grow to fit the panel.
  picture_->setPixmap(QPixmap::fromImage(frame.scaled(picture_->size(), Qt::KeepAspectRatio)));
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

void ShowVideoPlayerWindow(const AnsiString& file, QWidget* parent) {
  if (Player().isNull()) Player() = new Tdlg_mp4_play(parent);
  Tdlg_mp4_play& player = *Player();
  player.PnT()->show();
  if (!player.OpenVideo(file, 1)) return;
  player.exec();
}

namespace {

// The module's side of media/ui/video_player.h, installed as its library
// loads (or as a program that links these objects starts).
class TVideoModule final : public TVideoPlayerModule {
 public:
  void ShowVideoPlayer(const AnsiString& file, QWidget* parent) override { ShowVideoPlayerWindow(file, parent); }
};

TVideoModule module;
[[maybe_unused]] const bool installed = (InstallVideoPlayerModule(&module), true);

}  // namespace

}  // namespace hlxk
