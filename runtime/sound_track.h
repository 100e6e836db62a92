// Speech, voice clips and the sound track of a run.
//
// A live run plays speech and clips at once and lets the animation run for
// their length; a recorded run plays nothing and writes the sound-track list
// TXK::SoundTrack instead, one entry a line, in the order the run made them:
//
//   0=<path>   background sound of the whole video
//   1=<n>      n seconds of silence
//   2=<path>   a clip (speech, a sound, a placed video's sound): a copy
//              <run folder>\wav_<i>.wav, i = the entries before it
//   4=<path>   a speech clip with timed subtitles; the track ends after it
//   1          placeholder of a speech in package play, so that the packaged
//              clips' numbers follow the list
//
// The run folder is the folder above TXK::FrameFolder.
//
// The one-second speech pause: the picture runs ten more frames after each
// clip and the sound clock counts one more second; on the sound side that
// second is the gap before the next clip's first frame, never a "1=" entry
// too, so sound and picture stay in step.
//
// Speech is synthesised once per voice, text and speed and kept in the
// speech cache <program folder>\speak\<SpeechCacheName>.wav; speech happens
// only when that folder exists.  A clip that could not be made is left out
// of the track and named in MissingFilesText; the run goes on.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TXK;

// What the runtime borrows for sound.  The defaults: synthesis through the
// offline speech helper (timed speech line by line, the text's lines cut at
// byte 04); clips play on the voice channel of platform/sound_output.h.
class TSpeechServices {
 public:
  virtual ~TSpeechServices() = default;
  // Makes the clip (a wav file at `clip`) for voice, text and speed word;
  // true when it was made.
  virtual bool Synthesise(std::string_view voice, std::string_view text, std::string_view speed,
                          const AnsiString& clip);
  // The same through the platform's voices (the speech route
  // TXK::SpeechEngine 1); by default Synthesise serves that route too.  The
  // media layer installs its voices (InstallRunPlatformSpeech).
  virtual bool SynthesisePlatform(std::string_view voice, std::string_view text,
                                  std::string_view speed, const AnsiString& clip) {
    return Synthesise(voice, text, speed, clip);
  }
  // The same for speech with timed subtitles: the clip and beside it
  // <clip without extension>.ti, lines "<milliseconds>=<subtitle>".
  virtual bool SynthesiseTimed(std::string_view voice, std::string_view text,
                               std::string_view speed, const AnsiString& clip);
  // Plays a clip without waiting for it.
  virtual void PlayAsync(const AnsiString& clip);
};
// The installed services (the defaults until SetSpeechServices).
TSpeechServices& SpeechServices();
// nullptr puts the defaults back.
void SetSpeechServices(TSpeechServices* services);

// <program folder>\speak
AnsiString SpeechCacheFolder();

// Speaks a text: the clip (from the cache, synthesised when missing) is
// played, the sound clock advanced by its length (plus the pause second),
// the clip put on the track while recording (with "1=<n>" for the extra
// seconds), and the animation run for its length.  An empty text runs one
// second of frames.  Returns the clip's path (empty when none was used).
AnsiString SpeakLine(TXK& xk, std::string_view voice, std::string_view text,
                     double extraSeconds, std::string_view speed);

// Plays a clip (a file that is no wav is converted once into its cache
// folder), remembers the wav as LastVoiceFile and returns its length in
// milliseconds (0 when missing).
int PlayVoiceClip(TXK& xk, std::string_view file);

// While recording: copies the clip to <run folder>\wav_<i>.wav, appends
// "<kind>=<copy>" and notes the frame its picture starts at
// (ClipStartFrames).  A clip that does not exist is not listed; it is named in
// MissingFilesText and false is returned.
bool RecordClip(TXK& xk, std::string_view clip, char kind = '2');

// The background sound of a recorded run: "0=<path>".
void RecordBackgroundSound(TXK& xk, std::string_view path);

// The list as the run folder's wav_list.txt keeps it for the user: the same
// entries, each file named by its path as the platform writes it
// (platform::DisplayPath: "/home/u/hlxk/temp/pro/wav_0.wav").
TStringList SoundTrackListForDisk(const TStringList& track);

}  // namespace hlxk
