// A recording device that appends a few samples when it starts and can be
// told to fail at the start or at the stop.
//
//   hlxk::fakes::FakeSoundInput::State state;
//   hlxk::fakes::ScopedFakeSoundInput use(state);
#pragma once

#include <QFile>

#include "platform/paths.h"
#include "platform/sound_input.h"

namespace hlxk::fakes {

class FakeSoundInput : public platform::TSoundInput {
 public:
  struct State {
    bool failStart = false, failStop = false, recording = false;
    int starts = 0;
    AnsiString file;
    QByteArray samples = QByteArray(100, '\x80');
  };
  explicit FakeSoundInput(State& state) : state_(state) {}
  bool Start(const AnsiString& file, int, int, int) override {
    ++state_.starts;
    if (state_.failStart) return false;
    QFile f(platform::ModelToQPath(file));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    f.write(state_.samples);
    state_.file = file;
    state_.recording = true;
    return true;
  }
  bool Stop() override {
    const bool was = state_.recording;
    state_.recording = false;
    return !(was && state_.failStop);
  }
  bool Recording() const override { return state_.recording; }

 private:
  State& state_;
};

class ScopedFakeSoundInput {
 public:
  explicit ScopedFakeSoundInput(FakeSoundInput::State& state) {
    platform::InstallSoundInput([&state] { return std::make_unique<FakeSoundInput>(state); });
  }
  ~ScopedFakeSoundInput() { platform::InstallSoundInput({}); }
  ScopedFakeSoundInput(const ScopedFakeSoundInput&) = delete;
  ScopedFakeSoundInput& operator=(const ScopedFakeSoundInput&) = delete;
};

}  // namespace hlxk::fakes
