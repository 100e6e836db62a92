// The sound module's side of platform/sound_module.h: Qt Multimedia's
// players and recorder, installed as the module's library loads (or as a
// program that links these objects starts).
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSource>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMetaObject>
#include <QUrl>
#include <memory>

#include "platform/paths.h"
#include "platform/sound_input.h"
#include "platform/sound_module.h"
#include "platform/sound_output.h"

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
                       // Looping is done here by rewinding at the end of the media; a looping
                       // sound therefore never reaches NotifyEnded.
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
    // Zero or a negative start leaves the position at the beginning.
    if (startMs > 0) player_.setPosition(startMs);
    player_.play();
  }
  void Stop() override {
    // Cleared so that an end-of-media status arriving later cannot start the sound again. The file
    // name and the source stay; Release drops those.
    loop_ = false;
    player_.stop();
  }
  bool Playing() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }
  void Pause() override {
    // Only a playing sound is paused, so a stopped player does not become a paused one that Resume
    // would then start.
    if (Playing()) player_.pause();
  }
  void Resume() override {
    if (Paused()) player_.play();
  }
  bool Paused() const override { return player_.playbackState() == QMediaPlayer::PausedState; }
  AnsiString FileName() const override { return file_; }
  void Release() override {
    Stop();
    // An empty source makes the player let go of the file it has open.
    player_.setSource(QUrl());
    file_.clear();
  }
  void PointAt(const AnsiString& file) override {
    // Release comes first because it clears file_; in the other order the new name would be lost.
    Release();
    file_ = file;
  }

 private:
  // Declared before player_ and so destroyed after it: the player never outlives the output it
  // plays through.
  QAudioOutput audio_;
  QMediaPlayer player_;
  AnsiString file_;
  bool loop_ = false;
};

class TQtSoundInput final : public TSoundInput {
 public:
  bool Start(const AnsiString& file, int channels, int bitsPerSample, int samplesPerSecond) override {
    // A recording still running is ended first, and its result is not reported.
    Stop();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) return false;
    QAudioFormat format;
    format.setChannelCount(channels);
    format.setSampleRate(samplesPerSecond);
    // 8 bits gives unsigned bytes; every other value, 24 for example, is recorded as 16-bit signed
    // samples.
    format.setSampleFormat(bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return false;
    file_ = std::make_unique<QFile>(ModelToQPath(file));
    // Append keeps the header that the caller has already written; WriteOnly alone would truncate
    // the file.
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Append)) {
      file_.reset();
      return false;
    }
    source_ = std::make_unique<QAudioSource>(device, format);
    source_->start(file_.get());
    // start() returns nothing for a device it is given, so failure shows only in error(). The
    // source is dropped before the file it writes into, and a null source_ means that nothing
    // records.
    if (source_->error() != QAudio::NoError) {
      source_.reset();
      file_.reset();
      return false;
    }
    return true;
  }
  bool Stop() override {
    if (!source_) return true;
    source_->stop();
    // An underrun is not counted as a failed recording.
    const bool ok = source_->error() == QAudio::NoError || source_->error() == QAudio::UnderrunError;
    source_.reset();
    const bool written = file_->error() == QFileDevice::NoError;
    file_->close();
    file_.reset();
    return ok && written;
  }
  // Stays true from a successful Start until Stop, even if the device fails in between.
  bool Recording() const override { return source_ != nullptr; }
  ~TQtSoundInput() override { Stop(); }

 private:
  // Declared before source_, so that the source is destroyed first and never holds a pointer to a
  // deleted file.
  std::unique_ptr<QFile> file_;
  std::unique_ptr<QAudioSource> source_;
};

class TQtSoundModule final : public TSoundModule {
 public:
  bool OutputDeviceAvailable() override { return !QMediaDevices::audioOutputs().isEmpty(); }
  std::unique_ptr<TSoundOutput> NewOutput() override { return std::make_unique<TQtSoundOutput>(); }
  std::unique_ptr<TSoundInput> NewInput() override { return std::make_unique<TQtSoundInput>(); }
};

TQtSoundModule module;
// The comma expression runs the install while this constant is initialised. It must stay below
// module, since objects in one source file are initialised in order of declaration.
[[maybe_unused]] const bool installed = (InstallSoundModule(&module), true);

}  // namespace
}  // namespace hlxk::platform
