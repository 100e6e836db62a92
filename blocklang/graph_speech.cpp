// The speech, caption, sound and timed-segment statements of the block
// language, the voice table and the speech and subtitle settings they
// give the runtime.
#include "blocklang/graph_speech.h"

#include <unordered_map>
#include <utility>

#include "blocklang/graph_statements.h"
#include "blocklang/statement_line_text.h"
#include "foundation/argument_text.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "runtime/runtime_object.h"
#include "runtime/sound_track.h"

namespace hlxk {

using namespace hlxk::literals;
using graph_statements::ValueAt;

namespace {

// Codes that RunSpeechStatement switches on once Keywords has found the word. A new statement
// needs an enumerator, a row in that table and a case. The switch has no default, so a code
// without a case would do nothing and still count as taken.
enum class Op {
  kPause,          // 停顿
  kCaption,        // 字幕
  kSpeak,          // 说话
  kDub,            // 配音
  kNarrate,        // 语音解说
  kFakeMotion,     // 假运动
  kSubtitleList,   // 字幕解说
  kSubtitleStyle,  // 字幕设置
  kSubtitleHint,   // 字幕指示
  kBackground,     // 背景音
  kSoundAtTime,    // 中途背景音
  kNarrationText,  // 文字解说
  kPictureText,    // 图片解说
  kCover,          // 封面
  kCoverEnd,       // 封面结束
  kDesignCover,    // 设计封面
  kDesignCoverEnd, // 设计封面结束
};

const std::unordered_map<AnsiString, Op>& Keywords() {
  // Built once, on the first call. The literals are UTF-8 while lookups are by GBK bytes, so each
  // word is converted before it becomes a key.
  static const std::unordered_map<AnsiString, Op> table = [] {
    std::unordered_map<AnsiString, Op> t;
    const std::pair<const char*, Op> rows[] = {
        {"停顿", Op::kPause},          {"字幕", Op::kCaption},
        {"说话", Op::kSpeak},          {"配音", Op::kDub},
        {"语音解说", Op::kNarrate},    {"假运动", Op::kFakeMotion},
        {"字幕解说", Op::kSubtitleList}, {"字幕设置", Op::kSubtitleStyle},
        {"字幕指示", Op::kSubtitleHint}, {"背景音", Op::kBackground},
        {"中途背景音", Op::kSoundAtTime}, {"文字解说", Op::kNarrationText},
        {"图片解说", Op::kPictureText}, {"封面", Op::kCover},
        {"封面结束", Op::kCoverEnd},   {"设计封面", Op::kDesignCover},
        {"设计封面结束", Op::kDesignCoverEnd},
    };
    for (const auto& [word, op] : rows) t.emplace(platform::Utf8ToGbk(word), op);
    return t;
  }();
  return table;
}

// Value n of a labelled argument text, trimmed and unquoted.
AnsiString Labelled(int n, std::string_view args) {
  return TrimUnquote(TPro_Graph::LabelledValue(n, args));
}

// Before the frames of a timed statement.
void Prelude(TPro_Graph& g, int r, bool withTrackMotion = true) {
  TXK& xk = *g.Runtime;
  xk.BkSoundSeconds = 0;
  g.TimedStatementIndex = r;
  // The editor marks the playing line on the highlight timer's ticks.
  if (g.HighlightOn && g.HighlightTag <= 0) {
    // A tag above 0 is left as it stands; only zero and negative ones are brought to 0 and start
    // the highlight.
    g.HighlightTag = 0;
    g.HighlightStarted = true;
  }
  g.RunContext().PendingRunFrames = 0;
  if (withTrackMotion) xk.ApplyPendingTrackMotion();
  // This comes before the caller's own frames or speech, so a clip left over from an earlier
  // statement is heard first and the two don't overlap.
  xk.PlayPendingSpeech();
}

// A background animation (the runtime keeps its background) hands the time
// of its first timed statement to the main window's motion timers and ends
// its run there; true when it did.
bool HandOver(TPro_Graph& g, int r, std::string_view values) {
  TXK& xk = *g.Runtime;
  // Callers ask this after Prelude and before any frames. On true they stop at once and skip Tail,
  // so InsertStamp, MotionPending, SpeakerDisplay and the speaker's expression stay as they were.
  if (!xk.KeepBackground) return false;
  g.PreviewStopIndex = r;
  xk.StartTimedMotion(values);
  g.LeaveCall();
  return true;
}

// After the frames: the element named by 完后删除 goes, the speaker stops
// talking.
void Tail(TPro_Graph& g, bool stamp = true) {
  TXK& xk = *g.Runtime;
  if (stamp) {
    ++g.RunContext().InsertStamp;
    g.MotionPending = false;
  }
  // The exchange empties SpeakerDisplay before DeleteByName runs, so the name is used once and the
  // next Tail doesn't delete it again.
  if (!xk.SpeakerDisplay.empty()) g.DeleteByName(std::exchange(xk.SpeakerDisplay, AnsiString()));
  xk.ClearExpression(xk.CurrentSpeaker);
}

// Frames of a cover's 封面时长: 0.3秒 3, 0.5秒 5, 1秒 10, 3秒 30, 5秒 50, any
// other word 1.
int CoverFrames(std::string_view word) {
  static const std::pair<const char*, int> kRows[] = {
      {"0.3秒", 3}, {"0.5秒", 5}, {"1秒", 10}, {"3秒", 30}, {"5秒", 50}};
  // The word must match exactly, as GBK bytes: 3秒 gives 30, while 2秒 or an empty word falls
  // through to 1.
  for (const auto& [text, frames] : kRows)
    if (word == platform::Utf8ToGbk(text)) return frames;
  return 1;
}

// The cover's frames, its base box and labels deleted at their end.
void PlayCover(TXK& xk, std::string_view duration) {
  xk.CaptionFrames = 0;
  // For 1秒 the text passed is "10,,--封面删除--". CaptionFrames is zeroed first so that no count from
  // an earlier caption carries over into the cover.
  xk.RunWithCaption(IntToText(CoverFrames(duration)) + ",,--封面删除--"_gbk, false, false, false);
}

// Starts a new segment with both end flags lowered. Speech and dubbing pass kind 1, captions kind
// 2; pauses and motions in seconds set kind 0 directly without touching the flags.
void MarkSpeechSegment(TRunContext& run, int kind) {
  run.SpeechEnded = run.SpeechEndHandled = false;
  run.SpeechSegmentKind = kind;
}

}  // namespace

// --- Voices ------------------------------------------------------------------------------------

void TPro_Graph::LoadVoiceTable() {
  // Filled on first need and then kept. If the listing gave no voices, the table is still empty
  // and the next call asks again.
  if (!VoiceTable.Empty()) return;
  ListTtsVoices(VoiceTable);
  VoiceNames.Clear();
  for (const AnsiString& line : VoiceTable) VoiceNames.Add(line.substr(0, line.find('=')));
}

// Maps a display name to the engine's voice and records in OtherEngineVoice whether the table knew
// it. The default word gives an empty text and 0. With a line "A=b", the name A gives b and 0. An
// unlisted "[x]c" gives c and sets 1, and an unlisted name without "]" comes back whole.
AnsiString TPro_Graph::ResolveVoice(std::string_view displayName) {
  LoadVoiceTable();
  OtherEngineVoice = 0;
  const AnsiString name = TrimUnquote(displayName);
  if (name == "--默认--"_gbk) return {};
  for (const AnsiString& line : VoiceTable) {
    const size_t eq = line.find('=');
    // A line without "=" makes eq npos, which no name length equals, so such a line is passed over
    // instead of matching as a whole.
    if (line.compare(0, eq, name) == 0 && eq == name.size()) return line.substr(eq + 1);
  }
  OtherEngineVoice = 1;
  const size_t close = name.find(']');
  return close == AnsiString::npos ? name : name.substr(close + 1);
}

AnsiString TPro_Graph::SelectVoice(std::string_view displayName) {
  const AnsiString voice = ResolveVoice(displayName);
  // The default word leaves here, before the engine and DefaultVoice are written, so an earlier
  // choice stays in force. OtherEngineVoice has already been reset to 0 by ResolveVoice.
  if (TrimUnquote(displayName) == "--默认--"_gbk) return {};
  if (Runtime) {
    // Engine 1 is taken for a voice outside the table and for these two names in either case; a
    // listed voice with another name gives 0.
    Runtime->SpeechEngine =
        OtherEngineVoice != 0 || EqualsNoCase(voice, "lily") || EqualsNoCase(voice, "liang") ? 1 : 0;
  }
  RunContext().DefaultVoice = voice;
  return voice;
}

// --- Speech settings ---------------------------------------------------------------------------

void TPro_Graph::ApplySpeechSettings(std::string_view args, std::string_view speedOverride,
                                     AnsiString* answer, std::string_view voiceOverride) {
  LoadVoiceTable();
  if (!Runtime) return;
  TXK& xk = *Runtime;
  const AnsiString text = Labelled(1, args);
  AnsiString caption = Labelled(3, args);
  if (caption.empty()) caption = text;
  // An empty caption has become the spoken text by now. A caption of "-" or "--" leaves the
  // previous TimedSubtitle standing.
  if (caption != "-" && caption != "--") xk.TimedSubtitle = caption;
  xk.SpeakerDisplay = Labelled(4, args);
  AnsiString speaker = Labelled(5, args);
  const AnsiString action = Labelled(6, args);
  const AnsiString manner = Labelled(7, args);
  const AnsiString actionSpeed = Labelled(8, args);
  const AnsiString pause = Labelled(9, args);
  // Must precede the fallback to the selection below: only a speaker that the statement itself
  // names replaces the placeholder word.
  if (xk.SpeakerDisplay == "--说话人--"_gbk && !speaker.empty()) xk.SpeakerDisplay = speaker;
  if (speaker.empty() && !text.empty()) speaker = xk.SpeakerOfSelection();
  // Comes after the fallback, so 无 means no speaker at all and isn't replaced by the selected one.
  // CurrentSpeaker is then empty and the select, expression and action steps are skipped.
  if (speaker == "无"_gbk) speaker.clear();
  xk.HiddenSpeaker.clear();
  xk.CurrentSpeaker = speaker;
  if (xk.SpeakerDisplay == "--隐藏说话人--"_gbk) xk.HiddenSpeaker = speaker;
  if (!speaker.empty()) {
    xk.xk_select(speaker);
    if (!text.empty()) xk.SelectExpression("说话,连续,慢一点,替换"_gbk);
    // Action A, manner B and speed C give "A,B,,,C,替换,100,100,,"; the empty places keep the later
    // items in position. Without an action, a random default one is chosen, provided
    // AutoIdleAction is on.
    if (!action.empty())
      xk.SelectAction(action + "," + manner + ",,," + actionSpeed + ",替换,100,100,,"_gbk);
    else if (xk.AutoIdleAction)
      xk.SelectAction(xk.RandomDefaultAction() + ",替换,100,100,,"_gbk);
  }
  const AnsiString voiceName = Labelled(0, args);
  AnsiString voice = voiceName.empty() ? AnsiString() : SelectVoice(voiceName);
  const AnsiString speed = speedOverride.empty() ? Labelled(2, args) : AnsiString(speedOverride);
  // The override goes in after SelectVoice, so SpeechEngine and DefaultVoice still follow the
  // voice named in the statement; just the voice handed to SpeakLine changes.
  if (!voiceOverride.empty()) voice = AnsiString(voiceOverride);
  const AnsiString clip = SpeakLine(xk, voice, text, TextToReal(pause), speed);
  if (answer) *answer = clip;
}

void TPro_Graph::SpeakNarration(std::string_view args, std::string_view speedOverride,
                                std::string_view voiceOverride) {
  LoadVoiceTable();
  if (!Runtime) return;
  TXK& xk = *Runtime;
  const AnsiString text = GetLabelledArg(0, args);  // the text keeps its quotes
  // Subtitles are on unless the argument is exactly 不显示, so a missing argument shows them.
  xk.ShowTimedSubtitles = Labelled(3, args) != "不显示"_gbk;
  const AnsiString voiceName = Labelled(1, args);
  AnsiString voice = voiceName.empty() ? AnsiString() : SelectVoice(voiceName);
  if (!voiceOverride.empty()) voice = AnsiString(voiceOverride);
  const AnsiString speed = speedOverride.empty() ? Labelled(2, args) : AnsiString(speedOverride);
  xk.SpeakLineTimed(voice, text, speed);
}

void TPro_Graph::ApplySubtitleStyle(std::string_view args) {
  if (!Runtime) return;
  TXK& xk = *Runtime;
  const AnsiString colour = Labelled(3, args);
  xk.CaptionFont = Labelled(0, args);
  xk.CaptionFontSize = TextToInt(Labelled(1, args));
  xk.CaptionStyle = Labelled(2, args);
  xk.CaptionFill = Labelled(4, args);
  // Light text gets a black outline and dark text a white one. An empty colour counts as light.
  const bool light = colour.empty() || colour == "白色"_gbk || colour == "黄色"_gbk ||
                     colour == "青色"_gbk || colour == "紫色"_gbk;
  xk.CaptionOutline = light ? 0x000000 : 0xFFFFFF;
  xk.CaptionColor = ColorOfChineseName(colour);
}

// Sums the length of the ".." captions that continue the caption at r. The caption's own time
// isn't included, because the scan starts at r + 1. A ".." line itself gives 0, since its time was
// already counted by the caption it continues, and so does an index outside the program.
int TPro_Graph::ContinuedCaptionFrames(int r) {
  if (!Program || r < 0 || r >= Program->Count()) return 0;
  static const AnsiString kCaptionWord = "字幕"_gbk;
  const auto caption = [this](int k) {
    return Labelled(1, SplitStatementLine((*Program)[k]).params);
  };
  if (caption(r) == "..") return 0;
  int frames = 0;
  for (int k = r + 1; k < Program->Count(); ++k) {
    // Other statements between captions neither add time nor end the chain; the first caption with
    // a text other than ".." does.
    if (StatementKeyword((*Program)[k]) != kCaptionWord) continue;
    if (caption(k) != "..") break;
    // Seconds become tenths before rounding, so 1.5 goes to SegmentFrames as 15. The running total
    // passes through it again after each addition.
    const double seconds = TextToReal(Labelled(0, SplitStatementLine((*Program)[k]).params));
    frames = SegmentFrames(static_cast<double>(frames) + SegmentFrames(seconds * 10));
  }
  return frames;
}

// --- Statements --------------------------------------------------------------------------------

void RunMotionSegment(TPro_Graph& g, int r, std::string_view values, bool inSeconds) {
  if (!g.Runtime) return;
  TXK& xk = *g.Runtime;
  xk.CaptionFrames = 0;
  // A motion counted in frames keeps the segment kind and, further down, the PicturePlaced and
  // VideoPlaced flags; a motion in seconds resets them.
  if (inSeconds) g.RunContext().SpeechSegmentKind = 0;
  Prelude(g, r);
  if (HandOver(g, r, values)) return;
  xk.RunWithCaption(values, false, false, inSeconds);
  if (inSeconds) xk.PicturePlaced = xk.VideoPlaced = false;
  Tail(g);
}

bool RunSpeechStatement(TPro_Graph& g, TGraphCall& call, const TGraphLine& line,
                        const std::vector<AnsiString>& values) {
  const auto& table = Keywords();
  const auto it = table.find(line.keyword);
  // False lets the executor offer the keyword to the next family. Without a runtime the answer
  // below is still true, since the word belongs here even though nothing can run.
  if (it == table.end()) return false;
  if (!g.Runtime) return true;
  TXK& xk = *g.Runtime;
  const int r = call.r;
  switch (it->second) {
    case Op::kPause:
      xk.CaptionFrames = 0;
      g.RunContext().SpeechSegmentKind = 0;
      Prelude(g, r);
      if (HandOver(g, r, line.values)) break;
      xk.RunWithCaption(line.values, false, true, true);
      xk.PicturePlaced = xk.VideoPlaced = false;
      Tail(g);
      break;
    case Op::kCaption:
      // Set before the run so that RunWithCaption finds the time of the ".." captions that follow;
      // a ".." caption itself gets 0.
      xk.CaptionFrames = g.ContinuedCaptionFrames(r);
      MarkSpeechSegment(xk.RunContext(), 2);
      xk.ExpireLayerElements("下一字幕"_gbk);
      Prelude(g, r);
      if (HandOver(g, r, line.values)) break;
      xk.RunWithCaption(line.values, false, false, true);
      xk.PicturePlaced = xk.VideoPlaced = false;
      Tail(g);
      break;
    case Op::kSpeak:
      xk.ExpireLayerElements("下一说话"_gbk);
      Prelude(g, r);
      // Prelude has played the older clip by now, so the lowered flags belong to the speech that
      // ApplySpeechSettings is about to start.
      MarkSpeechSegment(xk.RunContext(), 1);
      g.ApplySpeechSettings(line.args);
      xk.PicturePlaced = xk.VideoPlaced = false;
      Tail(g);
      break;
    case Op::kDub:
      // Dubbing leaves pending track motion waiting and, through Tail's false, InsertStamp and
      // MotionPending unchanged.
      Prelude(g, r, false);
      MarkSpeechSegment(xk.RunContext(), 1);
      xk.xk_playsound(line.values);
      Tail(g, false);
      break;
    case Op::kNarrate:
      Prelude(g, r);
      g.SpeakNarration(line.args);
      // Narration steps the stamp here because it doesn't call Tail, which would also delete the
      // SpeakerDisplay element and clear the speaker's expression.
      ++g.RunContext().InsertStamp;
      g.MotionPending = false;
      break;
    case Op::kFakeMotion:
      ++g.RunContext().InsertStamp;
      g.MotionPending = false;
      break;
    case Op::kSubtitleList: {
      const AnsiString text = values.empty() ? AnsiString() : values[0];
      xk.TimedSubtitles.Clear();
      size_t start = 0;
      // Splits at byte 04, which is never the second byte of a GBK character. "a", 04, "b", 04
      // gives three entries, the last one empty, and an empty text gives one empty entry.
      for (;;) {
        const size_t cut = text.find('\x04', start);
        xk.TimedSubtitles.Add(Trim(std::string_view(text).substr(
            start, cut == AnsiString::npos ? AnsiString::npos : cut - start)));
        if (cut == AnsiString::npos) break;
        start = cut + 1;
      }
      // Subtitle times count from the frames already played, and index -1 stands before the first
      // entry.
      xk.SubtitleStartFrame = g.RunContext().FramesPlayed;
      xk.SubtitleIndex = -1;
      xk.SubtitleDuration = xk.SubtitleEnd = xk.SpeechEndFrame = 0;
      xk.SubtitleInSeconds = 1;
      break;
    }
    case Op::kSubtitleStyle:
      g.ApplySubtitleStyle(line.args);
      break;
    case Op::kSubtitleHint:
      xk.DefaultSubtitle = line.args;
      break;
    case Op::kBackground:
      xk.PlayBackgroundSound(line.values, xk.BkSoundStart);
      break;
    case Op::kSoundAtTime:
      xk.PlaySoundAtTime(line.values);
      break;
    case Op::kNarrationText:
      xk.SetNarrationText(line.values);
      break;
    case Op::kPictureText:
      xk.xk_png_say(line.values);
      break;
    case Op::kCover: {
      // The element selected before the cover is selected again after it.
      const AnsiString selected = xk.SelectedName();
      Prelude(g, r);
      g.LayoutCover(ValueAt(values, 1), ValueAt(values, 2), ValueAt(values, 3));
      // A missing duration reaches CoverFrames as an empty text and plays one frame.
      PlayCover(xk, ValueAt(values, 0));
      if (!selected.empty()) g.SelectRegistered(selected);
      Tail(g);
      break;
    }
    case Op::kCoverEnd:
      Prelude(g, r);
      PlayCover(xk, ValueAt(values, 0));
      Tail(g);
      break;
    case Op::kDesignCover:
      // Lays out the same box and labels as a cover but plays no frames, so nothing here removes
      // them; 设计封面结束 clears the layer.
      g.LayoutCover(ValueAt(values, 1), ValueAt(values, 2), ValueAt(values, 3));
      ++g.RunContext().InsertStamp;
      g.MotionPending = false;
      break;
    case Op::kDesignCoverEnd:
      xk.ClearCurrentLayer();
      ++g.RunContext().InsertStamp;
      g.MotionPending = false;
      break;
  }
  return true;
}

}  // namespace hlxk
