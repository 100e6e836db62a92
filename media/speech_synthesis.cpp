/*
 * Holds the voice table and the text rules of speech synthesis and runs one synthesis through the
 * helper. The list row and the voice id are both looked up by position in the same table. A
 * synthesis goes through one fixed file, tts.wav in the speak folder: SynthesizeTts deletes and
 * rewrites it, and KeepTtsResult copies it under a time-stamped name, so the copy has to be taken
 * before the next synthesis starts.
 */
#include "media/speech_synthesis.h"

#include <QFile>
#include <array>

#include "foundation/file_helpers.h"
#include "foundation/sound_files_speech.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The table is built on the first call and shared afterwards, so references from TtsVoice stay
// valid. Rows are addressed by position; moving one changes what a row number means, and row 0
// serves elsewhere as the default voice.
const std::array<TTtsVoice, 32>& Voices() {
  const AnsiString youngF = "青年女声"_gbk, youngM = "青年男声"_gbk, mandarin = "普通话"_gbk,
                   cantonese = "粤语"_gbk, cartoon = "卡通"_gbk;
  static const std::array<TTtsVoice, 32> voices = {{
      {"InterPhonic", "小燕"_gbk, youngF, mandarin, "xiaoyan"},
      {"InterPhonic", "小宇"_gbk, youngM, mandarin, "xiaoyu"},
      {"InterPhonic", "凯瑟琳"_gbk, youngF, "英语"_gbk, "Catherine"},
      {"InterPhonic", "小梅"_gbk, youngF, cantonese, "xiaomei"},
      {"InterPhonic", "小齐"_gbk, youngF, mandarin, "xiaoqi"},
      {"InterPhonic", "Henry", youngM, "英语"_gbk, "henry"},
      {"Aisound", "燕平"_gbk, youngF, mandarin, "aisxyan"},
      {"Aisound", "宇峰"_gbk, youngM, mandarin, "aisxiaoyu"},
      {"Aisound", "晓婧"_gbk, youngF, mandarin, "aisjinger"},
      {"Aisound", "嘎嘎鸭"_gbk, cartoon, mandarin, "aisDuck"},
      {"InterPhonic", "小新"_gbk, "少男童声"_gbk, mandarin, "xiaoxin"},
      {"Aisound", "许小宝"_gbk, "少男童声"_gbk, mandarin, "aisBABYXu"},
      {"Aisound", "楠楠"_gbk, "少女童声"_gbk, mandarin, "aisnn"},
      {"Aisound", "晓梦"_gbk, youngF, mandarin, "aisxmeng"},
      {"Aisound", "晓琳"_gbk, youngF, "台湾普通话"_gbk, "aisxlin"},
      {"Aisound", "晓倩"_gbk, youngF, "东北话"_gbk, "aisxqian"},
      {"Aisound", "晓蓉"_gbk, youngF, "四川话"_gbk, "aisxrong"},
      {"Aisound", "小坤"_gbk, youngM, "河南话"_gbk, "aisxkun"},
      {"Aisound", "小强"_gbk, youngM, "湖南话"_gbk, "aisxqiang"},
      {"Aisound", "晓美"_gbk, youngF, cantonese, "aisxmei"},
      {"Aisound", "大龙"_gbk, youngM, cantonese, "aisdalong"},
      {"Aisound", "Catherine", youngF, "美式纯英文"_gbk, "aiscatherine"},
      {"Aisound", "John", youngM, "美式纯英文"_gbk, "aisjohn"},
      {"Aisound", "Tom", youngM, "英文"_gbk, "aisTom"},
      {"Aisound", "许多"_gbk, youngM, mandarin, "aisduoxu"},
      {"Aisound", "许久"_gbk, youngM, mandarin, "aisjiuxu"},
      {"Aisound", "小萍"_gbk, youngF, mandarin, "aisxping"},
      {"Aisound", "子棋"_gbk, youngF, mandarin, "ziqi"},
      {"Aisound", "小芳"_gbk, youngF, mandarin, "yefang"},
      {"Aisound", "老孙"_gbk, "老年男声"_gbk, mandarin, "vils"},
      {"Aisound", "小春"_gbk, youngF, mandarin, "aismengchun"},
      {"Aisound", "欣欣"_gbk, cartoon, mandarin, "aisxxin"},
  }};
  return voices;
}

}  // namespace

int TtsVoiceCount() { return static_cast<int>(Voices().size()); }

// There is no range check here: the row must lie in 0 to TtsVoiceCount() - 1. TtsVoiceId tests it
// first, TtsVoiceRow does not.
const TTtsVoice& TtsVoice(int row) { return Voices()[static_cast<size_t>(row)]; }

AnsiString TtsVoiceRow(int row) {
  const TTtsVoice& v = TtsVoice(row);
  return v.name + "【"_gbk + v.kind + "】"_gbk + v.language;
}

AnsiString TtsVoiceId(int row) { return row >= 0 && row < TtsVoiceCount() ? TtsVoice(row).id : "xiaoyan"; }

AnsiString TtsCounterText(std::string_view text, bool& over) {
  const int count = static_cast<int>(StripLineBreaks(text).size());
  // Exactly 120 bytes still pass, with 0 left; 121 are over. For 100 bytes the text offers 20
  // more.
  over = count > kTtsTextLimit;
  return over ? "超了"_gbk : "还可以输"_gbk + IntToText(kTtsTextLimit - count) + "个字符"_gbk;
}

AnsiString TtsProposedName(std::string_view text) {
  AnsiString name = StripLineBreaks(text);
  if (name.size() <= 80) return name;
  // Bytes before the 79th: a lead byte pairs with the next.
  size_t i = 0;
  while (i < 78) i += static_cast<unsigned char>(name[i]) >= 0x81 && i + 1 < name.size() ? 2 : 1;
  // Index 78 is the 79th byte. If a pair starts there, 80 bytes are kept so that it is not split.
  const bool leadAt79 = i == 78 && static_cast<unsigned char>(name[78]) >= 0x81;
  return name.substr(0, leadAt79 ? 80 : 79);
}

AnsiString TtsSpeakFolder(std::string_view programFolder) { return platform::JoinPath(programFolder, "speak"); }

AnsiString TtsOutputFile(std::string_view programFolder) {
  return platform::JoinPath(TtsSpeakFolder(programFolder), "tts.wav");
}

bool SynthesizeTts(std::string_view programFolder, const TTtsRequest& r, CommandProgress* progress) {
  // A sound of an earlier synthesis must not pass for this one's when the
  // helper fails.
  QFile::remove(platform::ModelToQPath(TtsOutputFile(programFolder)));
  return SpeakWithTtsHelper(programFolder, TtsSpeakFolder(programFolder), r.voice, r.text, "tts.wav", r.speed,
                            r.volume, r.pitch, r.rdn, progress);
}

AnsiString KeepTtsResult(std::string_view programFolder, double now) {
  const AnsiString wav = TtsOutputFile(programFolder);
  if (!platform::FileExists(wav)) return {};
  const AnsiString folder = platform::JoinPath(TtsSpeakFolder(programFolder), "temp");
  platform::ForceDirectories(folder);
  const AnsiString copy = platform::JoinPath(folder, DateTimeMsStamp(now) + ".wav");
  // A failed copy gives the same empty result as a missing tts.wav.
  return platform::CopyWholeFile(wav, copy) ? copy : AnsiString();
}

}  // namespace hlxk
