// Speech clips of narration texts: the online speech service of the web
// service, the platform's voices (espeak-ng) or the offline speech helper
// make a WAV clip once; it is kept in <program folder>\speak under its
// speech cache name (SpeechCacheName of voice, text and speed), so a
// sentence is synthesised only once.
//
// The online service is asked on the web service's base address:
//   mySpeak?vname=<voice>&vspeed=<step>&txt=<text, full-width punctuation>
//   chk_mySpeak?filename=<job>        (polled until it names the finished file)
//   get_mySpeak?filename=<finished>   (the WAV, or a packed file when "wzp")
//   del_mySpeak?filename=<job>
// Every value is percent-encoded (GBK bytes); a job or file name that the
// service sends back is used only when it is a plain name (no "/", "\",
// "..", "?", "&", "=", "%", "#", blanks or control bytes).
#pragma once

#include <functional>
#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

class TData_Http;

// The eleven ASCII characters " # % & ' , / ; ? @ \ replaced by their
// full-width GBK forms; double-byte characters are copied unchanged.
AnsiString ToFullWidthPunctuation(std::string_view text);

// A name the speech service sent back that may go into a request.
bool IsPlainServiceName(std::string_view name);

// How often and how long the status is polled (tests shorten the wait).
struct TSpeechPolling {
  int tries = 101;
  int waitMs = 100;
};

// Asks the service to speak the text and stores the clip in `file`
// (replacing it).  True when a clip was fetched and written; false when a
// request failed, a name was not plain, or the job did not finish within
// the polling.  Nothing is written on failure.
bool FetchOnlineSpeech(TData_Http& http, std::string_view voice, std::string_view speed,
                       std::string_view text, std::string_view file,
                       const TSpeechPolling& polling = {});

// Speech engines of GetSpeechClip (a page's voice_type).
enum TSpeechEngine : int { kSpeechOnline = 1, kSpeechPlatform = 2, kSpeechReadyFile = 100 };

// What GetSpeechClip uses to make a clip and to play one; tests replace
// them.  Defaults: the online service through Data_Http(), the platform's
// voices, the offline helper (rdn 2, pitch 50, volume 50) and the voice
// channel's player (PlaySoundFile).
struct TSpeechClipServices {
  std::function<bool(std::string_view voice, std::string_view text, std::string_view speedName,
                     int engine, const AnsiString& clip)>
      make;
  std::function<bool(const AnsiString& path)> play;
};
TSpeechClipServices& SpeechClipServices();
void ResetSpeechClipServices();

// The clip of a text: engine 100 takes the text as the path of a ready
// sound file; the other engines look in the speech cache and make the clip
// when it is missing.  Result: "<duration in ms>=<path>", or with `play`
// "0=<path>" (the clip is then played); empty when there is no clip (for
// engine 100 the status hint shows the path followed by "不存在").
AnsiString GetSpeechClip(std::string_view voice, std::string_view text, std::string_view speedName,
                         bool play, int engine);

// Plays a sound file on the voice channel once the sound playing there has
// ended (events are pumped while it waits).  False for a missing file.
// MainSoundEnded is cleared, and set when the sound has played to its end
// (the player then lets go of the file).
bool PlaySoundFile(const AnsiString& path);

// True when a voice of the platform's list has this name (trimmed, ASCII
// letter case ignored).
bool IsSapiVoiceInstalled(std::string_view name);

}  // namespace hlxk
