// Sound input: the platform's default recording device captured into a
// file as raw PCM samples (Qt Multimedia's QAudioSource, in the sound
// module: platform/sound_module.h).  The caller writes the file's header
// first and completes it after Stop; the samples are appended behind
// whatever the file holds.
//
// Tests and machines without a recording device: Start answers false and
// nothing is recorded.  Tests install a fake through InstallSoundInput.
// Runs on the user-interface thread.
#pragma once

#include <functional>
#include <memory>

#include "platform/gbk.h"

namespace hlxk::platform {

class TSoundInput {
 public:
  virtual ~TSoundInput() = default;
  // Starts appending samples of the format to the file (model path).  False
  // when there is no device, it refuses the format, or the file cannot be
  // opened; nothing records then.
  virtual bool Start(const AnsiString& file, int channels, int bitsPerSample, int samplesPerSecond) = 0;
  // Stops and closes the file; false when the samples could not all be
  // written.  Nothing happens (true) when nothing records.
  virtual bool Stop() = 0;
  virtual bool Recording() const = 0;
};

// The recorder, made on first use by the installed factory, else the sound
// module's (one that records nothing without the module).
TSoundInput& SoundInput();

// An empty factory puts the default back; a recorder made before is dropped.
using TSoundInputFactory = std::function<std::unique_ptr<TSoundInput>()>;
void InstallSoundInput(TSoundInputFactory factory);

}  // namespace hlxk::platform
