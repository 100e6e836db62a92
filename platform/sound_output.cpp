/*
 * Keeps the two players in a process-wide table and makes each when SoundOutput first asks for it.
 * The choice then stands, so a silent player remains even if a device appears later, until
 * InstallSoundOutputs empties the table.
 */
#include "platform/sound_output.h"

#include <QByteArray>
#include <QtGlobal>
#include <array>

#include "platform/sound_module.h"

namespace hlxk::platform {
namespace {

// Without a device: remembers the file so that callers see a player that
// opened it, plays nothing.
class TSilentSoundOutput final : public TSoundOutput {
 public:
  void Play(const AnsiString& file, int, bool loop) override {
    file_ = file;
    // The Ended handler runs inside Play, before it returns. A looping sound has no end, so
    // nothing is reported for it.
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

bool SoundDeviceAvailable() {
  TSoundModule* module = SoundModule();
  return module != nullptr && module->OutputDeviceAvailable();
}

TSoundOutput& SoundOutput(int channel) {
  TOutputs& o = Outputs();
  // Any channel maps to a valid index: 1 gives 1, while 0, 7 or -1 give 0. The factory receives
  // this index, not the caller's value.
  const size_t i = channel == kBackgroundChannel ? 1 : 0;
  if (!o.players[i]) {
    if (o.factory) o.players[i] = o.factory(static_cast<int>(i));
    if (!o.players[i]) {
      if (SoundDeviceAvailable())
        o.players[i] = SoundModule()->NewOutput();
      else
        o.players[i] = std::make_unique<TSilentSoundOutput>();
    }
  }
  return *o.players[i];
}

void InstallSoundOutputs(TSoundOutputFactory factory) {
  TOutputs& o = Outputs();
  // References handed out by SoundOutput earlier are invalid from here on.
  for (auto& p : o.players) p.reset();
  o.factory = std::move(factory);
}

void ChooseMediaBackend() {
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

}  // namespace hlxk::platform
