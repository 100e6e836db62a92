/*
 * Makes a tutorial sentence into a sound file, trying the offline helper first unless the platform
 * voice is asked for, and plays such files. Success is judged by the file left on disk.
 */
#include <QFile>
#include <QFileInfo>

#include "foundation/sound_files_speech.h"
#include "media/platform_speech.h"
#include "media/speech_clips.h"
#include "platform/paths.h"
#include "tutorials/tutorial_player.h"

namespace hlxk {

namespace {

class TEngineTutorVoice : public TTutorVoice {
 public:
  bool MakeSentence(const AnsiString& text, const AnsiString& file, bool platformVoice,
                    const AnsiString& voice) override {
    const AnsiString folder = platform::ExtractFileDir(file);
    if (!platformVoice && !FindSpeechHelper(folder).isEmpty()) {
      // The offline helper at its normal speed, volume and pitch.
      SpeakWithTtsHelper(platform::ExtractFileDir(folder), folder, voice, text, file, 50, 50, 50, 2);
      // A helper run that left no usable sound falls through to the platform voice, which writes
      // the same file.
      if (HasSound(file)) return true;
    }
    return PlatformSpeech().SpeakToWavFile(voice, ToFullWidthPunctuation(text), 0, file).empty() && HasSound(file);
  }
  bool PlaySentence(const AnsiString& file) override { return PlaySoundFile(file); }

 private:
  static bool HasSound(const AnsiString& file) {
    // Exactly 44 bytes still counts as no sound, as does a missing file, whose size is 0.
    return QFileInfo(platform::ModelToQPath(file)).size() > 44;
  }
};

}  // namespace

TTutorVoice& EngineTutorVoice() {
  static TEngineTutorVoice voice;
  return voice;
}

}  // namespace hlxk
