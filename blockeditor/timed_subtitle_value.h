// The timed subtitles of one statement parameter, kept in one value: one
// line a subtitle, "minutes:seconds text".  Inside the value the lines are
// separated by the byte 08, every ":" is the byte 06 and every blank the
// byte 07, so the value holds no ":" or blank of its own in the statement
// line.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// The value as lines: bytes 06 and 07 restored, split at every byte 08
// (items trimmed, empty items kept).
TStringList DecodeTimedSubtitles(std::string_view value);
// The lines as one value.
AnsiString EncodeTimedSubtitles(const TStringList& lines);

}  // namespace hlxk
