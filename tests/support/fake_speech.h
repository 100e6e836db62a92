// Speech for the tests, installed while it lives: every clip made is a wav
// of clipMs milliseconds (timedMs for timed speech when set, else
// lengths[text] for the texts listed there; none made for 0), a tone when asked, otherwise
// silence.  Timed speech writes timedSubtitles beside its clip.  The calls are noted as
// "<route>:<voice>:<text>" (routes helper, platform, timed), the clips
// played in `played`; the platform route speaks as the helper unless
// platformVoices is on, and the clips are also played aloud on the voice
// channel unless playsAloud is off.
//
//   hlxk::fakes::FakeSpeech speech;
//   speech.clipMs = 700;
#pragma once

#include <map>
#include <string_view>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/string_list.h"
#include "runtime/sound_track.h"
#include "support/silent_wav.h"

namespace hlxk::fakes {

class FakeSpeech : public TSpeechServices {
 public:
  FakeSpeech() { SetSpeechServices(this); }
  ~FakeSpeech() override { SetSpeechServices(nullptr); }
  FakeSpeech(const FakeSpeech&) = delete;
  FakeSpeech& operator=(const FakeSpeech&) = delete;

  bool Synthesise(std::string_view voice, std::string_view text, std::string_view,
                  const AnsiString& clip) override {
    return Make("helper", voice, text, clip);
  }
  bool SynthesisePlatform(std::string_view voice, std::string_view text, std::string_view speed,
                          const AnsiString& clip) override {
    if (!platformVoices) return Synthesise(voice, text, speed, clip);
    return Make("platform", voice, text, clip);
  }
  bool SynthesiseTimed(std::string_view voice, std::string_view text, std::string_view,
                       const AnsiString& clip) override {
    return Make("timed", voice, text, clip, timedMs) &&
           platform::WriteWholeFile(platform::ChangeFileExt(clip, ".ti"), timedSubtitles);
  }
  void PlayAsync(const AnsiString& clip) override {
    played.Add(clip);
    if (playsAloud) TSpeechServices::PlayAsync(clip);
  }

  int clipMs = 200;
  int timedMs = 0;
  std::map<AnsiString, int> lengths;
  bool tone = false;
  bool platformVoices = false;
  bool playsAloud = true;
  AnsiString timedSubtitles;
  TStringList calls;
  TStringList played;

 private:
  bool Make(const char* route, std::string_view voice, std::string_view text, const AnsiString& clip,
            int routeMs = 0) {
    calls.Add(AnsiString(route) + ":" + AnsiString(voice) + ":" + AnsiString(text));
    const auto listed = lengths.find(AnsiString(text));
    const int ms = routeMs > 0 ? routeMs : listed != lengths.end() ? listed->second : clipMs;
    if (ms <= 0) return false;
    return static_cast<bool>(
        platform::WriteWholeFile(clip, tone ? testing_support::ToneWav(ms) : testing_support::SilentWav(ms)));
  }
};

}  // namespace hlxk::fakes
