// Speech through the platform's voices: espeak-ng stands in for them.  The
// program holds one voice object (PlatformSpeech()) whose voice list is
// espeak-ng's, by description (its voice name, "Chinese_(Mandarin,_latin_as_Pinyin)"),
// whose current voice and rate stay as the last call set them, and which
// speaks aloud or into WAV files.
//
// espeak-ng runs as a program with an argument list; the text goes to it in
// a UTF-8 file, never on its command line, and only voice names of its own
// list are passed, so no text can become an option.
//
// Status texts: "OK", "语音错误" (the speech failed), "没有安装语音库" (no
// espeak-ng); the WAV call's error text is empty on success, else
// "没有安装语音库" or "语音处理出错".  Runs on the user-interface thread.
#pragma once

#include <QString>
#include <memory>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

class QProcess;

namespace hlxk {

inline constexpr int kMaxPlatformVoices = 101;

class TPlatformSpeech {
 public:
  TPlatformSpeech();
  ~TPlatformSpeech();

  // Makes the voice object: true when espeak-ng can be run and lists its
  // voices (the next call tries again after a failure).
  bool EnsureVoice();
  // The descriptions of the voices, one a line, at most 101; empty without
  // a voice object.
  AnsiString ListVoices();
  // Description of voice i (empty past the last one); the index of a name
  // (ASCII case ignored; −1 when not found); making a named voice current
  // (an empty or unknown name keeps the current one).
  AnsiString VoiceName(int index);
  int FindVoice(std::string_view name);
  void SelectVoice(std::string_view name);
  const AnsiString& CurrentVoice() const { return current_; }

  // Speaks through the sound output; with `wait` until it has ended.
  AnsiString SpeakAloud(std::string_view voice, std::string_view text, bool wait, int rate);
  // A speaking started without waiting is still going on.
  bool SpeakingAloud() const;
  // Speaks into a WAV file.
  AnsiString SpeakToWavFile(std::string_view voice, std::string_view text, int rate,
                            std::string_view target);
  // The lines of the text (byte 4 separates them) as one sound file of
  // cached clips with its timing list: see SpeakLinesToTrackWith.  The rate
  // is SpeedStep(speedName).
  bool SpeakLinesToSoundFile(std::string_view programFolder, std::string_view voice,
                             std::string_view text, std::string_view speedName,
                             std::string_view target);

  // espeak-ng's words per minute for a rate of −10 … 10 (0: 175).
  static int WordsPerMinute(int rate);
  // The program that speaks (tests point it elsewhere; empty: espeak-ng on
  // PATH).
  QString program;

 private:
  // The voice that speaks `text`, as espeak-ng's -v takes it: the current
  // one, or for Chinese text without a chosen voice the Mandarin one.
  AnsiString VoiceFor(std::string_view text) const;
  QString Program() const;
  QString WriteTextFile(std::string_view text, const QString& folder);

  bool made_ = false;
  QString madeWith_;  // the program the voice list came from
  TStringList voices_;
  TStringList voiceFiles_;  // espeak-ng's name of each voice, for -v
  AnsiString current_;
  int rate_ = 0;
  std::unique_ptr<QProcess> aloud_;
};

TPlatformSpeech& PlatformSpeech();

// Program runs speak through the platform's voices (a 说话 statement with a
// system voice) with PlatformSpeech(): the runtime's speech service for
// that route, installed at start-up.
void InstallRunPlatformSpeech();

}  // namespace hlxk
