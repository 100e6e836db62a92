#include "platform/sound_input.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QFile>
#include <QMediaDevices>

#include "platform/paths.h"

namespace hlxk::platform {

namespace {

class TQtSoundInput final : public TSoundInput {
 public:
  bool Start(const AnsiString& file, int channels, int bitsPerSample, int samplesPerSecond) override {
    Stop();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) return false;
    QAudioFormat format;
    format.setChannelCount(channels);
    format.setSampleRate(samplesPerSecond);
    format.setSampleFormat(bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return false;
    file_ = std::make_unique<QFile>(ModelToQPath(file));
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Append)) {
      file_.reset();
      return false;
    }
    source_ = std::make_unique<QAudioSource>(device, format);
    source_->start(file_.get());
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
    const bool ok = source_->error() == QAudio::NoError || source_->error() == QAudio::UnderrunError;
    source_.reset();
    const bool written = file_->error() == QFileDevice::NoError;
    file_->close();
    file_.reset();
    return ok && written;
  }
  bool Recording() const override { return source_ != nullptr; }
  ~TQtSoundInput() override { Stop(); }

 private:
  std::unique_ptr<QFile> file_;
  std::unique_ptr<QAudioSource> source_;
};

struct TInput {
  TSoundInputFactory factory;
  std::unique_ptr<TSoundInput> input;
};

TInput& Input() {
  static TInput input;
  return input;
}

}  // namespace

TSoundInput& SoundInput() {
  TInput& in = Input();
  if (!in.input) {
    if (in.factory) in.input = in.factory();
    if (!in.input) in.input = std::make_unique<TQtSoundInput>();
  }
  return *in.input;
}

void InstallSoundInput(TSoundInputFactory factory) {
  TInput& in = Input();
  in.input.reset();
  in.factory = std::move(factory);
}

}  // namespace hlxk::platform
