// The speech synthesis dialog's rules without its window: its table of the
// offline engine's voices, the counter of the text's length, the file name
// it proposes for saving, and the synthesis itself through the offline
// speech helper (SpeakWithTtsHelper), which writes `tts.wav` beside
// `tts.txt` in the speak folder.
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

class CommandProgress;

// The dialog's voices, in its fixed order.
struct TTtsVoice {
  const char* engine;
  AnsiString name, kind, language;
  const char* id;
};
int TtsVoiceCount();
const TTtsVoice& TtsVoice(int row);
// A list row: name + "【" + kind + "】" + language.
AnsiString TtsVoiceRow(int row);
// The voice id of a row; "xiaoyan" for no valid row.
AnsiString TtsVoiceId(int row);

// The counter: the text's bytes without line breaks (a GBK character
// counts 2) against 120: "还可以输<left>个字符", or "超了" (over) past it.
inline constexpr int kTtsTextLimit = 120;
AnsiString TtsCounterText(std::string_view text, bool& over);

// The proposed name of a saved sound: the text without line breaks, whole
// up to 80 bytes; longer ones cut to 79 bytes, or 80 where the 79th byte
// begins a two-byte character.
AnsiString TtsProposedName(std::string_view text);

// The synthesis settings of the dialog.
struct TTtsRequest {
  AnsiString voice, text;
  int speed = 50, volume = 50, pitch = 50, rdn = 2;
};
// The speak folder of a program folder and the file the helper writes.
AnsiString TtsSpeakFolder(std::string_view programFolder);
AnsiString TtsOutputFile(std::string_view programFolder);
// Writes tts.txt in the speak folder and runs the helper there (the
// tts.wav of an earlier run removed first); true when tts.wav holds sound
// afterwards.
bool SynthesizeTts(std::string_view programFolder, const TTtsRequest& request,
                   CommandProgress* progress = nullptr);
// "确定" after a synthesis that was not saved: tts.wav copied to
// <speak>\temp\<DateTimeMsStamp>.wav (the folder made); the copy's path,
// empty when there was nothing to copy.
AnsiString KeepTtsResult(std::string_view programFolder, double now);

}  // namespace hlxk
