/*
 * Decides how the text editor treats its text and renders narration to a sound file. A speaker's
 * name goes through NarrationVoiceOf to a voice id and an engine; RenderNarration takes both,
 * makes the cached file if it is missing and copies it to the target. NarrationCacheFile names
 * that cached file from voice, text and speed, so a narration asked for again is only copied.
 */
#include "media/text_memo.h"

#include "foundation/argument_text.h"
#include "foundation/caches.h"
#include "foundation/script_text.h"
#include "foundation/sound_files_speech.h"
#include "foundation/text_helpers.h"
#include "media/platform_speech.h"
#include "media/speech_synthesis.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kNarrationVolume = 50;
constexpr int kNarrationPitch = 50;
constexpr int kNarrationDigits = 2;

// The default is row 0 of the voice table. The cache name and the synthesis both use this, so an
// empty voice and the default's own id share one cached file.
AnsiString VoiceOrDefault(std::string_view voice) {
  return voice.empty() ? TtsVoiceId(0) : AnsiString(voice);
}

}  // namespace

TMemoMode MemoModeOf(std::string_view name) {
  if (name == "文字解说"_gbk || name == "空"_gbk) return TMemoMode::kPlain;
  if (name == "语音解说"_gbk) return TMemoMode::kSpoken;
  if (name == "字幕解说"_gbk) return TMemoMode::kSubtitle;
  if (name == "文本编辑"_gbk) return TMemoMode::kTextFile;
  return TMemoMode::kKindChoice;
}

AnsiString SubtitleLinesFault(const TStringList& lines) {
  for (int i = 0; i < lines.Count(); ++i) {
    const AnsiString& line = lines[i];
    const size_t eq = line.find('=');
    const AnsiString n = IntToText(i + 1);
    // Only the first fault is reported. "5=你好" passes, "5秒=你好" fails on its seconds, and a later
    // "=" belongs to the text.
    if (eq == AnsiString::npos) return "第"_gbk + n + "行格式不对,不是\"秒数=文字\"格式"_gbk;
    if (!IsDigitsOnly(std::string_view(line).substr(0, eq))) return "第"_gbk + n + "行秒数不是纯数字"_gbk;
  }
  return {};
}

TNarrationVoice NarrationVoiceOf(std::string_view speaker) {
  const AnsiString name = TrimUnquote(speaker);
  if (name.empty() || name == "--默认--"_gbk) return {};
  const AnsiString platformMark = "[系统]"_gbk;
  if (name.compare(0, platformMark.size(), platformMark) == 0) return {name.substr(platformMark.size()), 1};
  TStringList voices;
  ListTtsVoices(voices);
  for (const AnsiString& row : voices) {
    const size_t eq = row.find('=');
    // Comparing the length as well as the text demands the whole name, so a name that is only the
    // beginning of a row's name does not match.
    if (eq == name.size() && row.compare(0, eq, name) == 0) return {row.substr(eq + 1), 0};
  }
  // A name that is in no row is taken as a voice id itself.
  return {name, 0};
}

AnsiString NarrationCacheFile(std::string_view voice, std::string_view text, std::string_view speed) {
  const AnsiString speak = platform::JoinPath(platform::ProgramFolderModelPath(), "speak");
  return platform::JoinPath(speak, SpeechCacheName(VoiceOrDefault(voice), text, speed) + ".wav");
}

bool RenderNarration(std::string_view voice, std::string_view text, std::string_view speed, int engine,
                     const AnsiString& target) {
  const AnsiString v = VoiceOrDefault(voice);
  const AnsiString cached = NarrationCacheFile(v, text, speed);
  if (!platform::FileExists(cached)) {
    // The speech helpers take lines separated by byte 4.
    const AnsiString lines = EscapeBreaks4(text);
    if (engine == 1) {
      PlatformSpeech().SpeakLinesToSoundFile(platform::ProgramFolderModelPath(), v, lines, speed, cached);
    } else {
      SpeakLinesToTrack(platform::ProgramFolderModelPath(), platform::ExtractFileDir(cached), v, lines,
                        platform::ExtractFileName(cached), speed, kNarrationVolume, kNarrationPitch,
                        kNarrationDigits);
    }
  }
  // Success is judged by the file being there after the helpers ran.
  if (!platform::FileExists(cached)) return false;
  return static_cast<bool>(platform::CopyWholeFile(cached, target));
}

}  // namespace hlxk
