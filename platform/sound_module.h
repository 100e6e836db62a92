// The players and the recorder on Qt Multimedia: a module loaded when the
// first sound is played or recorded (platform/loaded_module.h), so that a
// start that plays nothing loads neither Qt Multimedia nor the sound
// system's libraries.  sound_output.h and sound_input.h ask it for their
// default players; without it (the module missing beside the program)
// every player is silent and the recorder records nothing.
#pragma once

#include <memory>

namespace hlxk::platform {

class TSoundInput;
class TSoundOutput;

class TSoundModule {
 public:
  virtual ~TSoundModule() = default;
  // Whether the system offers an audio output device.
  virtual bool OutputDeviceAvailable() = 0;
  virtual std::unique_ptr<TSoundOutput> NewOutput() = 0;
  virtual std::unique_ptr<TSoundInput> NewInput() = 0;
};

// Called by the module as its library loads (or as a program that links
// it starts).
void InstallSoundModule(TSoundModule* module);

// The module, loaded on first use; nullptr when it does not load (said
// once on the standard error).
TSoundModule* SoundModule();

}  // namespace hlxk::platform
