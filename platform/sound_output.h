// Sound output for the program's two players: channel 0 plays voice clips
// and sounds, channel 1 the background sound.  Qt Multimedia plays them
// (the sound module, platform/sound_module.h, loaded with the first
// sound); on a machine without a sound device (and in tests) every call is silent
// and answers as an idle player would, never failing.
//
// A player keeps the file it plays open until it is released (Release),
// stopped players keep their file name.  Runs on the user-interface thread.
#pragma once

#include <functional>
#include <memory>

#include "platform/gbk.h"

namespace hlxk::platform {

inline constexpr int kVoiceChannel = 0;
inline constexpr int kBackgroundChannel = 1;

class TSoundOutput {
 public:
  virtual ~TSoundOutput() = default;
  // Plays the file (model path) from startMs; loop: from the start again
  // whenever it ends.
  virtual void Play(const AnsiString& /*file*/, int /*startMs*/, bool /*loop*/) {}
  virtual void Stop() {}
  virtual bool Playing() const { return false; }
  // Holds the sound where it is; Resume plays on from there.  A player
  // that is not paused is not changed by Resume.
  virtual void Pause() {}
  virtual void Resume() {}
  virtual bool Paused() const { return false; }
  // The file last opened; empty after Release.
  virtual AnsiString FileName() const { return {}; }
  // Stops and lets go of the file.
  virtual void Release() {}
  // Stops, lets go of the file it has open and takes the file's name
  // without opening it (FileName answers it).
  virtual void PointAt(const AnsiString& /*file*/) {}

  // Called once, on the user-interface thread, when the next sound played
  // without looping has reached its end (a player without a device ends
  // its sounds at once); it is cleared before the call.
  std::function<void()> Ended;

 protected:
  void NotifyEnded() {
    std::function<void()> ended = std::move(Ended);
    Ended = nullptr;
    if (ended) ended();
  }
};

// The player of a channel (kVoiceChannel or kBackgroundChannel; any other
// value counts as the voice channel).  Made on first use by the installed
// factory, else by the sound module's player when a sound device exists,
// else a silent one.
TSoundOutput& SoundOutput(int channel);

// Tests and the app may install their own players; an empty factory puts
// the default back.  Players made before are dropped.
using TSoundOutputFactory = std::function<std::unique_ptr<TSoundOutput>(int channel)>;
void InstallSoundOutputs(TSoundOutputFactory factory);

// True when the system offers an audio output device.
bool SoundDeviceAvailable();

// Qt Multimedia plays through its FFmpeg backend (the libraries that decode
// the video frames of pages already) unless QT_MEDIA_BACKEND names another;
// a machine without the GStreamer plugins then still plays.  Called before
// the application object is made.
void ChooseMediaBackend();

}  // namespace hlxk::platform
