/*
 * Converts between a list of subtitle lines and one single value.
 */
#include "blockeditor/timed_subtitle_value.h"

#include "foundation/text_helpers.h"

namespace hlxk {

TStringList DecodeTimedSubtitles(std::string_view value) {
  TStringList lines;
  SplitToList("\x08", ReplaceChar(ReplaceChar(value, '\x06', ':'), '\x07', ' '), lines);
  return lines;
}

AnsiString EncodeTimedSubtitles(const TStringList& lines) {
  return ReplaceChar(ReplaceChar(JoinWithChar(lines, '\x08'), ':', '\x06'), ' ', '\x07');
}

}  // namespace hlxk
