// The work of the text and narration editor (Tdlg_memo, media/ui/
// text_memo_dialog.h) without its window: what each mode shows and checks,
// the check of subtitle lines "秒数=文字", and spoken narration rendered
// into a WAV file through the speech cache.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// The modes by their names: "文字解说" and "空" check line lengths only,
// "语音解说" also renders speech, "字幕解说" checks subtitle lines,
// "文本编辑" saves a text file; any other name (also empty) lets the user
// choose between speech and subtitles.
enum class TMemoMode { kPlain, kSpoken, kSubtitle, kTextFile, kKindChoice };
TMemoMode MemoModeOf(std::string_view name);

// The longest line the narration statements take, in bytes.
inline constexpr int kNarrationLineLimit = 50;

// The first fault of subtitle lines (numbered from 1): a line without "="
// (an empty one too), or a seconds part (before the first "=") that is not
// digits only; empty when every line passes.
AnsiString SubtitleLinesFault(const TStringList& lines);

// The voice id and engine of a speaker as a narration statement names it:
// an offline voice by its row text before "=" (ListTtsVoices), a platform
// voice as "[系统]" + its name (engine 1); "--默认--" and empty give the
// default voice.
struct TNarrationVoice {
  AnsiString id;
  int engine = 0;
};
TNarrationVoice NarrationVoiceOf(std::string_view speaker);

// The cached file of a narration: <program folder>\speak\<SpeechCacheName
// of voice, text and speed>.wav (an empty voice is the default voice).
AnsiString NarrationCacheFile(std::string_view voice, std::string_view text, std::string_view speed);

// Renders the narration (lines separated by CR LF) with the voice (empty:
// the default voice) and speed word into `target`: the cached file is made
// when missing (engine 1: the platform's voices, else the offline speech
// program, each line spoken into its own cached clip and the clips joined),
// then copied over the target.  False, the target untouched, when the
// cached file could not be made or copied.
bool RenderNarration(std::string_view voice, std::string_view text, std::string_view speed, int engine,
                     const AnsiString& target);

}  // namespace hlxk
