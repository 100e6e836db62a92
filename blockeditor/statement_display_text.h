// The display text of a program row: the caption written on the block, "=",
// and a compact text of the statement's telling values drawn right of the
// block in the row's text style.  A TAB inside the parameter text starts
// what two-line styles draw on the second line; further TABs separate the
// second line's parts.  Built anew at every paint; nothing of it is stored.
#pragma once

#include <string_view>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// How the text right of a block is drawn (the painter fixes the look).
enum class TDisplayStyle {
  CaptionOnly,
  PlainBlack,
  PlainNavy,
  PlainGreen,
  ColourDot,      // the text is a decimal colour number
  ColourDotText,  // "<decimal colour>,<text>"
  RgbDot,         // "r,g,b"
  Speech,
  Actor,
  Media,
  Placed,
  TrackMark,
  ShapeMark,
  Segment,        // "<name>=<time>"
};

struct TStatementDisplay {
  AnsiString text;  // caption "=" parameter text (or the caption alone)
  TDisplayStyle style = TDisplayStyle::CaptionOnly;
  bool timed = false;  // drawn with a time guide in video-creation mode
  // The block's fill when the statement's own colour is not used (打包模块).
  bool ownColour = false;
  platform::TColor colour = 0;
};

// What display texts read beyond the line: sound lengths, voices, speech
// files and the segment times of the last run.  The defaults use the
// program's caches (CachedSoundSeconds, WavDurationMs, SpeechCacheName);
// the block editor window installs the interpreter's voice resolution.
class TDisplayTextSources {
 public:
  virtual ~TDisplayTextSources() = default;
  // Seconds recorded for the file; empty when none.  With `measure`, a file
  // that has none but exists is measured now (whole tenths of its WAV
  // length) and recorded, so the next paint shows it.
  virtual AnsiString SoundSeconds(const AnsiString& path, bool measure);
  // The voice id of a voice display name; empty keeps the voice in force.
  virtual AnsiString ResolveVoice(const AnsiString& /*name*/) { return {}; }
  // The cached speech file of a voice, text and speed:
  // <program folder>\speak\<SpeechCacheName>.wav.
  virtual AnsiString SpeechFile(const AnsiString& voice, const AnsiString& text,
                                const AnsiString& speed);
  // Lines "<segment statement id>=<seconds>" of the last run; may be empty.
  const TStringList* SegmentTimes = nullptr;
};

// The row's situation in its list that a display text needs.
struct TDisplayRow {
  std::string_view line;       // the statement line, "!=" / "#=" prefixes included
  AnsiString voice;            // voice in force before the row
  int layerNumber = 1;         // 1 + the 图层添加 and 图层复制 rows above it
};

// The display text of the row's statement (the keyword is the text before
// the first "=" after the prefixes, up to byte 03).
TStatementDisplay StatementDisplayText(const TDisplayRow& row, TDisplayTextSources& sources);

// The voice in force after a row: a 说话 row's first value or a 语音解说
// row's second value, resolved, replaces `voice` when it is not empty.
AnsiString VoiceAfterRow(std::string_view line, const AnsiString& voice,
                         TDisplayTextSources& sources);

// The line without its "!=" and "#=" prefixes ("!=" first when both), and
// which of them it had.
struct TLinePrefixes {
  std::string_view body;
  bool folded = false;   // "!=": head of a folded segment
  bool deleted = false;  // "#=": temporarily deleted
};
TLinePrefixes StripLinePrefixes(std::string_view line);

}  // namespace hlxk
