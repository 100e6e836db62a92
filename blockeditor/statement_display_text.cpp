// Display texts of program rows, keyword by keyword.
#include "blockeditor/statement_display_text.h"

#include <array>
#include <string>
#include <unordered_map>

#include "blocklang/statement_line_text.h"
#include "foundation/argument_text.h"
#include "foundation/caches.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/sound_files.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

using namespace hlxk::literals;
using Style = TDisplayStyle;

// Turns a program row into the text and drawing style shown for it. StatementDisplayText strips
// the row's fold and delete marks, maps the keyword to one of these kinds and builds the text from
// parameter values read on demand; a keyword without a kind shows its caption alone. Sound lengths
// come from TDisplayTextSources, which caches them. A spoken row without a voice of its own uses
// the voice in its TDisplayRow, and VoiceAfterRow works out the voice that holds after a row, so
// rows have to be taken in program order for it to carry down.
enum class Kind {
  Other,
  KeywordP0,          // keyword "=" p0, plain black
  KeywordP0Green,     // keyword "=" p0, plain green
  KeywordP01,         // keyword "=" p0 "," p1, plain black
  KeywordP01Green,
  KeywordP012,
  KeywordP012Green,
  KeywordP1,
  MotionMode,
  MaterialAction,
  Position,
  Size,
  Background,
  BackgroundSound,
  Video,
  Label,
  Arrow,
  ColourNumber,
  Binding,
  Collision,
  FigureCollision,
  SubtitleSettings,
  Speak,
  Dubbing,
  TextNarration,
  PictureNarration,
  VoiceNarration,
  SubtitleNarration,
  TrackLine,
  ShapeTrim,
  FigureAction,
  FigureExpression,
  PackModule,
  LoadMaterial,
  AppendPicture,
  Brighten,
  Cover,
  SelectMaterial,
  LayerAsBackground,
  ActiveRange,
  MaterialTouch,
  AddLayer,
  MouseSelect,
  FunctionCalc,
  VariableParams,
  DrawShape4,
  DrawShape5,
  DrawShape6,
  ColourReplace,
  LayerShowHide,
  LayerSelect,
  ShowHide,
  FigurePlace,
  Motion,
  TimedMotion,
  ActionExpression,
  Segment,
  Page,
};

// Built once, on the first call, and shared afterwards. A new keyword has to be added here, or it
// is shown as its bare caption.
const std::unordered_map<AnsiString, Kind>& Kinds() {
  static const std::unordered_map<AnsiString, Kind> kinds = [] {
    std::unordered_map<AnsiString, Kind> k;
    const auto add = [&k](Kind kind, std::initializer_list<const AnsiString*> names) {
      // emplace keeps the first entry, so a keyword listed under two kinds would stay with the
      // earlier one.
      for (const AnsiString* n : names) k.emplace(*n, kind);
    };
    add(Kind::KeywordP0, {&"调用模块"_gbk, &"调用自定义模块"_gbk, &"标签字体"_gbk, &"标签字号"_gbk,
                          &"作为主角"_gbk, &"作为背景"_gbk, &"点缀"_gbk, &"旋转"_gbk,
                          &"放到图层"_gbk, &"有无边框"_gbk, &"画轨迹线"_gbk, &"翻转"_gbk,
                          &"延时"_gbk, &"毫秒延时"_gbk, &"图层透明"_gbk, &"图层透视"_gbk,
                          &"透明"_gbk, &"图层布局"_gbk, &"图层缩放"_gbk, &"图层旋转"_gbk,
                          &"图层调亮"_gbk, &"图层随机缩放"_gbk, &"图层随机旋转"_gbk,
                          &"随机缩放"_gbk, &"随机旋转"_gbk, &"点缀伸缩"_gbk});
    add(Kind::KeywordP0Green,
        {&"删除素材"_gbk, &"删除"_gbk, &"比例缩放"_gbk, &"所有隐藏素材"_gbk, &"阴影"_gbk,
         &"取人物坐标"_gbk, &"获取坐标"_gbk, &"获取目标"_gbk, &"鼠标位置"_gbk, &"颜色渐变"_gbk,
         &"图层交换"_gbk, &"随机位置"_gbk, &"音画修正"_gbk, &"命名素材"_gbk, &"运算器取值"_gbk,
         &"运算器存值"_gbk, &"计分器"_gbk, &"计分"_gbk});
    add(Kind::KeywordP01, {&"人物颜色"_gbk, &"衣服颜色"_gbk, &"图层拉伸"_gbk, &"图层复制"_gbk,
                           &"图层移动"_gbk, &"图层随机移动"_gbk, &"随机移动"_gbk, &"拉伸"_gbk,
                           &"坐标偏移"_gbk, &"坐标"_gbk, &"目标偏移"_gbk, &"目标"_gbk});
    add(Kind::KeywordP01Green,
        {&"产生随机数"_gbk, &"变量交换"_gbk, &"变量初值"_gbk, &"相对移动"_gbk, &"等待按键"_gbk,
         &"坐标位置"_gbk, &"轨迹线移动"_gbk, &"图层移到坐标"_gbk, &"图层移到目标"_gbk,
         &"复制一个"_gbk, &"复制一组"_gbk, &"素材身份号"_gbk});
    add(Kind::KeywordP012, {&"图层运动模式"_gbk, &"移到坐标"_gbk, &"移到目标"_gbk});
    add(Kind::KeywordP012Green, {&"运算-数字"_gbk, &"运算-变量"_gbk, &"计时器"_gbk, &"素材位置"_gbk});
    add(Kind::KeywordP1, {&"放到人物"_gbk, &"人物取下"_gbk});
    add(Kind::MotionMode, {&"运动模式"_gbk});
    add(Kind::MaterialAction, {&"素材动作"_gbk});
    add(Kind::Position, {&"位置"_gbk});
    add(Kind::Size, {&"大小"_gbk});
    add(Kind::Background, {&"背景"_gbk});
    add(Kind::BackgroundSound, {&"背景音"_gbk});
    add(Kind::Video, {&"视频"_gbk});
    add(Kind::Label, {&"标签"_gbk});
    add(Kind::Arrow, {&"箭头"_gbk});
    add(Kind::ColourNumber, {&"颜色"_gbk, &"主体颜色"_gbk, &"边框颜色"_gbk});
    add(Kind::Binding, {&"绑定移动"_gbk, &"素材绑定"_gbk});
    add(Kind::Collision, {&"碰撞"_gbk});
    add(Kind::FigureCollision, {&"人物碰撞"_gbk});
    add(Kind::SubtitleSettings, {&"字幕设置"_gbk});
    add(Kind::Speak, {&"说话"_gbk});
    add(Kind::Dubbing, {&"配音"_gbk});
    add(Kind::TextNarration, {&"文字解说"_gbk});
    add(Kind::PictureNarration, {&"图片解说"_gbk});
    add(Kind::VoiceNarration, {&"语音解说"_gbk});
    add(Kind::SubtitleNarration, {&"字幕解说"_gbk});
    add(Kind::TrackLine, {&"轨迹线"_gbk});
    add(Kind::ShapeTrim, {&"形状修剪"_gbk});
    add(Kind::FigureAction, {&"人物动作"_gbk});
    add(Kind::FigureExpression, {&"人物表情"_gbk});
    add(Kind::PackModule, {&"打包模块"_gbk});
    add(Kind::LoadMaterial, {&"调出素材"_gbk});
    add(Kind::AppendPicture, {&"追加图片"_gbk});
    add(Kind::Brighten, {&"颜色调亮"_gbk});
    add(Kind::Cover, {&"封面"_gbk});
    add(Kind::KeywordP0Green, {&"封面结束"_gbk});
    add(Kind::SelectMaterial, {&"选择素材"_gbk});
    add(Kind::LayerAsBackground, {&"图层作为背景"_gbk});
    add(Kind::ActiveRange, {&"活动范围"_gbk});
    add(Kind::MaterialTouch, {&"素材接触"_gbk});
    add(Kind::AddLayer, {&"图层添加"_gbk});
    add(Kind::MouseSelect, {&"鼠标选中"_gbk});
    add(Kind::FunctionCalc, {&"运算-函数"_gbk});
    add(Kind::VariableParams, {&"变量参数"_gbk});
    add(Kind::DrawShape4, {&"画线"_gbk, &"画圆"_gbk, &"画三角形"_gbk, &"画棱形"_gbk});
    add(Kind::DrawShape5, {&"画长方形"_gbk});
    add(Kind::DrawShape6, {&"画饼"_gbk});
    add(Kind::ColourReplace, {&"颜色替换"_gbk});
    add(Kind::LayerShowHide, {&"图层显示与隐藏"_gbk});
    add(Kind::LayerSelect, {&"图层选择"_gbk});
    add(Kind::ShowHide, {&"显示与隐藏"_gbk});
    add(Kind::FigurePlace, {&"人物摆放"_gbk});
    add(Kind::Motion, {&"运动"_gbk, &"定时运动"_gbk});
    // 字幕 shares this kind with the timing statements; its speaker, action and mouth items are what
    // the longer part of the TimedMotion case prints.
    add(Kind::TimedMotion, {&"运动次数"_gbk, &"运动秒数"_gbk, &"字幕"_gbk, &"停顿"_gbk});
    add(Kind::ActionExpression, {&"动作表情"_gbk});
    add(Kind::Segment, {&"分段"_gbk});
    add(Kind::Page, {&"分页"_gbk});
    return k;
  }();
  return kinds;
}

// The parameter values p0 … p11 of a statement, each read at its first use.
// References stay valid for the whole display text (the storage is fixed).
class Values {
 public:
  // Keeps a view, not a copy, so the statement text must outlive this object.
  explicit Values(std::string_view params) : params_(params) {}
  // The index is not checked and must lie in 0 to 11.
  const AnsiString& operator[](int n) {
    const size_t i = static_cast<size_t>(n);
    // A separate flag is needed because an empty value is a valid result; testing the text would
    // parse empty items again at each use.
    if (!read_[i]) {
      values_[i] = GetLabelledArg(n, params_);
      read_[i] = true;
    }
    return values_[i];
  }

 private:
  // The highest item the display code reads is 10, for 视频. Reading an item from 12 on means
  // raising this first.
  static constexpr size_t kMost = 12;
  std::string_view params_;
  std::array<AnsiString, kMost> values_;
  std::array<bool, kMost> read_{};
};

// A quoted "C:\a\b.wav" gives b.wav.
AnsiString FileNameOf(const AnsiString& value) { return platform::ExtractFileName(TrimUnquote(value)); }
AnsiString FullPathOf(const AnsiString& value) { return ExpandBareFileName(TrimUnquote(value)); }

// The text before the first occurrence of the byte.
AnsiString UpTo(const AnsiString& text, char c) { return text.substr(0, text.find(c)); }

// "--无--" is the list entry for no choice and counts as not set, like an empty value.
bool SetAndNotNone(const AnsiString& v) { return !v.empty() && v != "--无--"_gbk; }
// Compares text, not numbers: "0.0" is neither empty nor "0" and would be shown.
bool EmptyOrZero(const AnsiString& v) { return v.empty() || v == "0"; }

// "<seconds>," when known, else nothing.
AnsiString LengthPrefix(const AnsiString& seconds) { return seconds.empty() ? AnsiString() : seconds + ","; }

}  // namespace

// Answers from the cache when it can. With measure off, an unknown length comes back empty and the
// file is not touched; with it on, an existing file is measured and stored, but this call still
// returns empty.
AnsiString TDisplayTextSources::SoundSeconds(const AnsiString& path, bool measure) {
  AnsiString seconds = CachedSoundSeconds(path);
  if (!seconds.empty() || !measure || path.empty() || !platform::FileExists(path)) return seconds;
  // Integer division drops the rest below a tenth of a second: 2370 ms gives 23, stored as 2.3.
  const int tenths = WavDurationMs(path) / 100;
  CacheSoundSeconds(path, RealToText(tenths / 10.0));
  return {};  // shown from the next paint on
}

// Voice, text and speed all go into the file name, so changing one of them leads to another file,
// whose length is then looked up separately.
AnsiString TDisplayTextSources::SpeechFile(const AnsiString& voice, const AnsiString& text,
                                           const AnsiString& speed) {
  return ProgramFolderPath + "\\speak\\" + SpeechCacheName(voice, text, speed) + ".wav";
}

// The body is a view into the given line, so the line must outlive the result.
TLinePrefixes StripLinePrefixes(std::string_view line) {
  TLinePrefixes p;
  p.body = line;
  // The fold mark is tested before the delete mark, so "!=#=" sets both flags. In the reverse
  // order "#=!=" sets the delete flag alone and leaves "!=" at the start of the body.
  if (p.body.starts_with("!=")) {
    p.folded = true;
    p.body.remove_prefix(2);
  }
  if (p.body.starts_with("#=")) {
    p.deleted = true;
    p.body.remove_prefix(2);
  }
  return p;
}

// Passes the current voice from row to row: a 说话 or 语音解说 whose voice resolves replaces it, and
// other rows hand it on unchanged. The result is meant as the voice of the rows that follow.
AnsiString VoiceAfterRow(std::string_view line, const AnsiString& voice, TDisplayTextSources& sources) {
  const std::string_view body = StripLinePrefixes(line).body;
  const std::string_view keyword = StatementKeyword(body);
  // The voice is item 0 of 说话 but item 1 of 语音解说, whose text comes first.
  int n = -1;
  if (keyword == "说话"_gbk) n = 0;
  else if (keyword == "语音解说"_gbk) n = 1;
  if (n < 0) return voice;
  const AnsiString resolved = sources.ResolveVoice(StatementParamValue(body, n));
  // A voice that does not resolve keeps the running one; the Speak and VoiceNarration cases fall
  // back to row.voice in the same way.
  return resolved.empty() ? voice : resolved;
}

// Builds the text in two steps: set gives the style and the first part, then optional parts are
// appended to t. Tabs inside the text separate its sections. The line behind row must stay alive
// during the call, since prefixes and p are views into it.
TStatementDisplay StatementDisplayText(const TDisplayRow& row, TDisplayTextSources& sources) {
  const TLinePrefixes prefixes = StripLinePrefixes(row.line);
  const AnsiString keyword(StatementKeyword(prefixes.body));
  Values p(StatementParamText(prefixes.body));
  TStatementDisplay d;
  const auto it = Kinds().find(keyword);
  const Kind kind = it == Kinds().end() ? Kind::Other : it->second;
  const AnsiString head = keyword + "=";
  AnsiString& t = d.text;
  // Replaces the whole text, so it has to come before any appending in a case.
  const auto set = [&](Style style, AnsiString text) {
    d.style = style;
    t = std::move(text);
  };

  switch (kind) {
    case Kind::Other: set(Style::CaptionOnly, keyword); break;
    case Kind::KeywordP0: set(Style::PlainBlack, head + p[0]); break;
    case Kind::KeywordP0Green: set(Style::PlainGreen, head + p[0]); break;
    case Kind::KeywordP01: set(Style::PlainBlack, head + p[0] + "," + p[1]); break;
    case Kind::KeywordP01Green: set(Style::PlainGreen, head + p[0] + "," + p[1]); break;
    case Kind::KeywordP012: set(Style::PlainBlack, head + p[0] + "," + p[1] + "," + p[2]); break;
    case Kind::KeywordP012Green:
      set(Style::PlainGreen, head + p[0] + "," + p[1] + "," + p[2]);
      break;
    case Kind::KeywordP1: set(Style::PlainBlack, head + p[1]); break;
    case Kind::MotionMode:
      set(Style::PlainBlack, head + p[0] + "," + p[1] + "," + p[2] + "," + p[3]);
      // Optional parts appear when filled: items 4, 5 and 6 of X, 1 and 9 add "[X](1-9)".
      if (!p[4].empty()) t += "[" + p[4] + "]";
      if (!p[5].empty()) t += "(" + p[5] + "-" + p[6] + ")";
      break;
    case Kind::MaterialAction:
      set(Style::PlainBlack, head + p[0] + "," + p[1]);
      if (!p[2].empty()) t += "[" + p[2] + "]";
      break;
    case Kind::Position: set(Style::PlainBlack, head + p[0] + "," + p[1]); break;
    case Kind::Size: set(Style::PlainBlack, head + p[0]); break;
    case Kind::Background:
      set(Style::PlainBlack, head + FileNameOf(p[0]) + "," + p[1] + "," + p[2]);
      break;
    // The length is that of the copy SoundVolumeCopyPath names for the file and item 1, while the
    // name shown is that of the file itself.
    case Kind::BackgroundSound: {
      const AnsiString copy = SoundVolumeCopyPath(FullPathOf(p[0]), p[1]);
      set(Style::PlainBlack, head + LengthPrefix(sources.SoundSeconds(copy, true)) + FileNameOf(p[0]));
      break;
    }
    // Passes measure as false because the measuring step reads WAV files; a video shows its length
    // when the cache already holds it.
    case Kind::Video: {
      set(Style::Media, head + LengthPrefix(sources.SoundSeconds(FullPathOf(p[0]), false)) +
                            FileNameOf(p[0]) + "\t");
      if (!p[9].empty()) t += "<" + p[9] + ">";
      t += p[3];
      if (p[2] == "是"_gbk) t += "[O]";
      if (p[10] == "是"_gbk) t += "[=]";
      // Item 7 of "-1" prints [倒放], while "3" prints [B3].
      const bool backwards = p[7] == "-1";
      t += backwards ? "[倒放]"_gbk : "[B" + p[7] + "]";
      t += !p[8].empty() && !backwards ? "[E" + p[8] + "]" : "[静止]"_gbk;
      break;
    }
    case Kind::Label:
      set(Style::Placed, head + p[0] + "\t");
      if (!EmptyOrZero(p[8])) t += "<" + p[8] + ">";
      break;
    // Anything but 是 in item 2, an empty value included, is shown as 不闪.
    case Kind::Arrow:
      set(Style::Placed, head + p[0] + "," + p[1] + "," + (p[2] == "是"_gbk ? "闪动"_gbk : "不闪"_gbk) + "\t");
      if (!EmptyOrZero(p[5])) t += "<" + p[5] + ">";
      break;
    // Packs red, green and blue into one number with red in the lowest byte: 255, 128, 0 gives 255
    // + 256 * 128 = 33023.
    case Kind::ColourNumber:
      set(Style::ColourDot,
          head + IntToText(TextToInt(p[0]) + 256 * TextToInt(p[1]) + 65536 * TextToInt(p[2])));
      break;
    case Kind::Binding:
      set(Style::Actor, head);
      // With item 5 filled the text starts as "A->"; without it the first three items follow the
      // head directly.
      if (!p[5].empty()) t += p[5] + "->";
      t += p[0] + "," + p[1] + "," + p[2];
      if (!p[6].empty()) t += "[" + p[6] + "]";
      t += "\t" + p[3] + "," + p[4];
      // Compared as a number, so "0.0" is left out here, unlike with EmptyOrZero.
      if (TextToReal(p[7]) != 0) t += "<" + p[7] + ">";
      if (!p[8].empty()) t += "[" + p[8] + "]";
      break;
    case Kind::Collision:
      set(Style::PlainNavy, head + p[0] + "->" + p[1] + "[" + p[2] + "]" + p[3] + "," + p[4]);
      break;
    case Kind::FigureCollision:
      set(Style::PlainNavy, head + p[0] + "->" + p[1] + "[" + p[2] + "](" + p[3] + "," + p[4] + "," +
                                p[5] + ")" + p[6]);
      break;
    // The colour number stands first in the text, before items 2, 0 and 1, although its item is
    // number 3.
    case Kind::SubtitleSettings:
      set(Style::ColourDotText,
          head + IntToText(ColorOfChineseName(p[3])) + "," + p[2] + "," + p[0] + "," + p[1]);
      if (!p[4].empty()) t += "[" + p[4] + "]";
      break;
    case Kind::Speak: {
      const AnsiString resolved = sources.ResolveVoice(p[0]);
      // Both candidates live until the end of the case, so binding a reference is enough.
      const AnsiString& voice = resolved.empty() ? row.voice : resolved;
      // The spoken text is trimmed before it goes into the name, so blanks around it do not lead
      // to another file.
      const AnsiString file = sources.SpeechFile(voice, Trim(p[1]), p[2]);
      set(Style::Speech, head + LengthPrefix(sources.SoundSeconds(file, true)));
      d.timed = true;
      if (SetAndNotNone(p[4])) t += "[X],";
      // A filled subtitle text in item 3 is shown in place of the spoken words in item 1.
      t += !p[3].empty() ? p[3] : p[1];
      // The voice label ends before its first bracket: "A[b]" is shown as "[A]".
      t += "\t[" + UpTo(p[0], '[') + "]";
      // Items 5 to 8 are the speaker, action, manner and speed that PersonColumnsOf lists for 说话.
      // An action is shown when there is a speaker too.
      if (!p[5].empty()) {
        t += "\t" + p[5];
        if (!p[6].empty()) t += "\t" + p[6] + "," + p[7] + "," + p[8];
      }
      break;
    }
    // Item 2 goes into the copy path here, where 背景音 uses item 1.
    case Kind::Dubbing: {
      const AnsiString copy = SoundVolumeCopyPath(FullPathOf(p[0]), p[2]);
      set(Style::Speech,
          head + LengthPrefix(sources.SoundSeconds(copy, true)) + FileNameOf(p[0]) + ";" + p[1]);
      d.timed = true;
      if (!p[4].empty()) {
        // Two tabs leave the section empty that holds the voice in a 说话 text, so the speaker lands
        // in the same section in both.
        t += "\t\t" + p[4];
        if (!p[5].empty()) t += "\t" + p[5] + "," + p[6] + "," + p[7];
      }
      break;
    }
    // The text is cut at the first \x04 byte; without one it is shown whole, and the dots are
    // added either way.
    case Kind::TextNarration: set(Style::PlainNavy, head + UpTo(p[0], '\x04') + "..."); break;
    case Kind::PictureNarration: set(Style::PlainNavy, head + p[0]); break;
    // Text, voice and speed are items 0, 1 and 2, while 说话 has the voice first and the text
    // second.
    case Kind::VoiceNarration: {
      const AnsiString resolved = sources.ResolveVoice(p[1]);
      const AnsiString& voice = resolved.empty() ? row.voice : resolved;
      const AnsiString file = sources.SpeechFile(voice, Trim(p[0]), p[2]);
      set(Style::PlainNavy,
          head + LengthPrefix(sources.SoundSeconds(file, true)) + UpTo(p[0], '\x04') + "...");
      break;
    }
    case Kind::SubtitleNarration:
      set(Style::PlainNavy, head + SplitAfter("=", UpTo(p[0], '\x04')) + "...");
      break;
    case Kind::TrackLine: set(Style::TrackMark, keyword); break;
    case Kind::ShapeTrim: set(Style::ShapeMark, keyword); break;
    case Kind::FigureAction:
      set(Style::PlainBlack, head + p[0]);
      // "----无----" is shown alone, without the manner items behind it.
      if (p[0] != "----无----"_gbk) {
        // The [+] mark stands for every value other than 替换, an empty one included.
        if (p[5] != "替换"_gbk) t += ",[+]";
        t += "," + p[1] + "," + p[4];
      }
      break;
    case Kind::FigureExpression:
      set(Style::PlainBlack, head + p[0]);
      if (p[0] != "----无----"_gbk) {
        // The 替换 choice is item 3 here, not item 5 as in 人物动作.
        if (p[3] != "替换"_gbk) t += ",[+]";
        t += "," + p[1] + "," + p[2];
        if (!p[4].empty()) t += "<" + p[4] + ">";
      }
      break;
    case Kind::PackModule: {
      // Reads the raw body up to its first comma instead of using p, because the name stands
      // behind a second "=": "打包模块=a=N,…" gives N, cut further at a \x05 byte if there is one.
      const std::string_view cut = prefixes.body.substr(0, prefixes.body.find(','));
      const AnsiString name = UpTo(SplitAfter("=", SplitAfter("=", cut)), '\x05');
      set(Style::PlainBlack, head + name + "...");
      // Asks for the colour set on the next line in place of the one that goes with the style.
      d.ownColour = true;
      d.colour = platform::RGB(0, 0, 255);
      break;
    }
    case Kind::LoadMaterial: {
      set(Style::Placed, head + p[0]);
      // 是 and 否 are plain switch values and stay out of the text; any other filled value is shown
      // in brackets.
      if (!p[7].empty() && p[7] != "是"_gbk && p[7] != "否"_gbk) t += "[" + p[7] + "]";
      t += "," + p[1] + ",\t";
      if (!EmptyOrZero(p[4])) t += "<" + p[4] + ">";
      // The two ends of the stacking order are shortened to one character; other values are
      // printed as they are.
      if (p[5] == "最前面"_gbk) t += "前"_gbk;
      else if (p[5] == "最后面"_gbk) t += "后"_gbk;
      else t += p[5];
      // 静止 is left out, and any other value follows without a separator.
      if (p[6] != "静止"_gbk) t += p[6];
      break;
    }
    case Kind::AppendPicture: set(Style::PlainGreen, head + p[0] + "," + p[1]); break;
    // "0" is shown as 恢复, while "20" becomes "20%".
    case Kind::Brighten:
      set(Style::PlainGreen, head + (p[0] == "0" ? "恢复"_gbk : p[0] + "%"));
      break;
    case Kind::Cover: set(Style::PlainGreen, head + p[0] + "," + p[1]); break;
    case Kind::SelectMaterial:
      set(Style::PlainGreen, head + p[0]);
      if (!p[1].empty()) t += "," + p[1];
      break;
    // A negative number stands for the current layer, so "-1" is shown as 当前图层 and "2" as 2.
    case Kind::LayerAsBackground:
      set(Style::PlainGreen, TextToInt(p[0]) < 0 ? head + "当前图层"_gbk : head + p[0]);
      break;
    case Kind::ActiveRange:
      set(Style::PlainGreen, head + p[0] + "," + p[1] + "," + p[2] + "," + p[3]);
      break;
    case Kind::MaterialTouch: set(Style::PlainGreen, head + "运算器=1/0"_gbk); break;
    // The number comes from the row data, not from the statement's own items, so it must be filled
    // in before the call.
    case Kind::AddLayer: set(Style::PlainGreen, head + IntToText(row.layerNumber)); break;
    case Kind::MouseSelect:
      set(Style::PlainGreen, head + p[0] + "," + p[1] + ",存运算器"_gbk);
      break;
    case Kind::FunctionCalc:
      set(Style::PlainGreen, head + p[0] + "," + p[1] + "," + p[2] + "(运算器)"_gbk);
      break;
    case Kind::VariableParams: set(Style::PlainGreen, head + "变量1,变量2,..."_gbk); break;
    // The three shape kinds differ in where the colour name stands: item 4, 5 or 6. A shape put
    // into the wrong kind would turn another item into its colour.
    case Kind::DrawShape4: set(Style::ColourDotText, head + IntToText(ColorOfChineseName(p[4]))); break;
    case Kind::DrawShape5: set(Style::ColourDotText, head + IntToText(ColorOfChineseName(p[5]))); break;
    case Kind::DrawShape6: set(Style::ColourDotText, head + IntToText(ColorOfChineseName(p[6]))); break;
    case Kind::ColourReplace: set(Style::RgbDot, head + p[0] + "," + p[1] + "," + p[2]); break;
    // The head is a shortened form of the keyword here and in the next case, so the text cannot be
    // used to find the keyword again.
    case Kind::LayerShowHide: set(Style::PlainBlack, "层显隐="_gbk + p[0]); break;
    case Kind::LayerSelect: set(Style::PlainBlack, "选图层="_gbk + p[0]); break;
    case Kind::ShowHide: set(Style::PlainBlack, head + p[1]); break;
    case Kind::FigurePlace: {
      static const std::array<const AnsiString*, 5> kHeld = {
          &"左手抱"_gbk, &"右手抱"_gbk, &"双手抱"_gbk, &"左腿夹"_gbk, &"右腿夹"_gbk};
      bool held = false;
      // The five holding poses are shown by name alone; for another value item 1 follows after a
      // colon, as in "A:B".
      for (const AnsiString* h : kHeld) held = held || p[0] == *h;
      set(Style::PlainBlack, held ? head + p[0] : head + p[0] + ":" + p[1]);
      break;
    }
    case Kind::Motion:
      set(Style::PlainNavy, head + p[0]);
      if (!p[1].empty()) t += "," + p[1];
      d.timed = true;
      break;
    case Kind::TimedMotion:
      set(Style::Speech, head + p[0]);
      d.timed = true;
      // An unset item 2, whether empty or "--无--", gives no [X] mark.
      if (SetAndNotNone(p[2])) t += ",[X]";
      if (!p[1].empty()) t += "," + p[1];
      // For 字幕 these are the columns of PersonColumnsOf: speaker 3, action 4, manner 5, speed 6,
      // repeat word 7 and mouth 8. The tests are nested, so a repeat word or mouth without an
      // action is not shown, nor an action without a speaker.
      if (!p[3].empty()) {
        t += "\t\t" + p[3];
        if (!p[4].empty()) {
          t += "\t" + p[4] + "," + p[5] + "," + p[6];
          if (!p[7].empty()) t += "(" + p[7] + ")";
          if (!p[8].empty()) t += "<" + p[8] + ">";
        }
      }
      break;
    case Kind::ActionExpression:
      set(Style::Actor, head + p[0]);
      d.timed = true;
      // A hidden figure shows no action, position or mouth, even if those items are still filled.
      if (p[1] == "隐藏"_gbk) {
        t += ",隐藏"_gbk;
      } else {
        t += "," + p[1] + "," + p[2] + "," + p[3] + "\t" + p[4] + "," + p[5] + "," + p[6] + "," + p[7];
        if (!p[8].empty()) t += "[+" + p[8] + "]";
        if (!p[9].empty()) t += "<" + p[9] + ">";
      }
      break;
    case Kind::Segment: {
      // The time stored in item 1 is a fallback: once SegmentTimes has entries, the time is looked
      // up there by the line's id, even for a line that has no entry.
      AnsiString seconds = p[1];
      if (sources.SegmentTimes != nullptr && !sources.SegmentTimes->Empty())
        seconds = ValueOfKey(StatementLineId(prefixes.body), *sources.SegmentTimes);
      set(Style::Segment, head);
      if (prefixes.folded) t += "[折叠]"_gbk;
      // Fractions are dropped before the clock is formed, so 75.6 is shown as the clock of 75
      // seconds.
      t += p[0] + "=" + SecondsToClock(FloorToInt(TextToReal(seconds)));
      if (!p[2].empty()) t += "[" + p[2] + "]";
      break;
    }
    // An empty item drops the "=" too, leaving the bare keyword.
    case Kind::Page: set(Style::PlainBlack, p[0].empty() ? keyword : head + p[0]); break;
  }
  return d;
}

}  // namespace hlxk
