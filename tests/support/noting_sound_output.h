// A sound output that plays nothing and notes what each channel was asked
// to play (the file) and to stop (an empty file), in order.
//
//   std::vector<hlxk::fakes::NotedSound> noted;
//   hlxk::fakes::ScopedNotingSound use(noted);
#pragma once

#include <vector>

#include "platform/sound_output.h"

namespace hlxk::fakes {

struct NotedSound {
  int channel = 0;
  AnsiString file;  // empty: a stop
  bool operator==(const NotedSound&) const = default;
};

class NotingSoundOutput : public platform::TSoundOutput {
 public:
  NotingSoundOutput(int channel, std::vector<NotedSound>& noted) : channel_(channel), noted_(noted) {}
  void Play(const AnsiString& file, int, bool) override { noted_.push_back({channel_, file}); }
  void Stop() override { noted_.push_back({channel_, {}}); }

 private:
  int channel_;
  std::vector<NotedSound>& noted_;
};

// Installs noting outputs for its lifetime.
class ScopedNotingSound {
 public:
  explicit ScopedNotingSound(std::vector<NotedSound>& noted) {
    platform::InstallSoundOutputs(
        [&noted](int channel) { return std::make_unique<NotingSoundOutput>(channel, noted); });
  }
  ~ScopedNotingSound() { platform::InstallSoundOutputs({}); }
  ScopedNotingSound(const ScopedNotingSound&) = delete;
  ScopedNotingSound& operator=(const ScopedNotingSound&) = delete;
};

}  // namespace hlxk::fakes
