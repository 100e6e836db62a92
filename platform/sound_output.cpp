#include "platform/sound_output.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMetaObject>
#include <QUrl>
#include <array>

#include "platform/paths.h"

namespace hlxk::platform {
namespace {

// Qt Multimedia's player; made only when a device exists.
class TQtSoundOutput final : public TSoundOutput {
 public:
  TQtSoundOutput() {
    player_.setAudioOutput(&audio_);
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged,
                     [this](QMediaPlayer::MediaStatus status) {
                       if (status != QMediaPlayer::EndOfMedia) return;
                       if (loop_) {
                         player_.setPosition(0);
                         player_.play();
                         return;
                       }
                       // After the player's own signal has been handled,
                       // so that the handler may release the player.
                       QMetaObject::invokeMethod(&player_, [this] { NotifyEnded(); }, Qt::QueuedConnection);
                     });
  }
  void Play(const AnsiString& file, int startMs, bool loop) override {
    loop_ = loop;
    file_ = file;
    player_.stop();
    player_.setSource(QUrl::fromLocalFile(ModelToQPath(file)));
    if (startMs > 0) player_.setPosition(startMs);
    player_.play();
  }
  void Stop() override {
    loop_ = false;
    player_.stop();
  }
  bool Playing() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }
  AnsiString FileName() const override { return file_; }
  void Release() override {
    Stop();
    player_.setSource(QUrl());
    file_.clear();
  }
  void PointAt(const AnsiString& file) override {
    Release();
    file_ = file;
  }

 private:
  QAudioOutput audio_;
  QMediaPlayer player_;
  AnsiString file_;
  bool loop_ = false;
};

// Without a device: remembers the file so that callers see a player that
// opened it, plays nothing.
class TSilentSoundOutput final : public TSoundOutput {
 public:
  void Play(const AnsiString& file, int, bool loop) override {
    file_ = file;
    if (!loop) NotifyEnded();
  }
  AnsiString FileName() const override { return file_; }
  void Release() override { file_.clear(); }
  void PointAt(const AnsiString& file) override { file_ = file; }

 private:
  AnsiString file_;
};

struct TOutputs {
  TSoundOutputFactory factory;
  std::array<std::unique_ptr<TSoundOutput>, 2> players;
};

TOutputs& Outputs() {
  static TOutputs outputs;
  return outputs;
}

}  // namespace

bool SoundDeviceAvailable() { return !QMediaDevices::audioOutputs().isEmpty(); }

TSoundOutput& SoundOutput(int channel) {
  TOutputs& o = Outputs();
  const size_t i = channel == kBackgroundChannel ? 1 : 0;
  if (!o.players[i]) {
    if (o.factory) o.players[i] = o.factory(static_cast<int>(i));
    if (!o.players[i]) {
      if (SoundDeviceAvailable())
        o.players[i] = std::make_unique<TQtSoundOutput>();
      else
        o.players[i] = std::make_unique<TSilentSoundOutput>();
    }
  }
  return *o.players[i];
}

void InstallSoundOutputs(TSoundOutputFactory factory) {
  TOutputs& o = Outputs();
  for (auto& p : o.players) p.reset();
  o.factory = std::move(factory);
}

void ChooseMediaBackend() {
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

}  // namespace hlxk::platform
