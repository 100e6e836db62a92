// The three small conversions of the media menu without their windows: a
// video re-encoded with a chosen codec (the name is media/video_share.h's
// TranscodeTarget), a sound mixed into a video's own sound, and a video cut
// into equal pieces that overlap.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gbk.h"

namespace hlxk {

// "<video without extension>_merge<extension>": the video with the sound
// mixed in.
AnsiString MixedVideoName(std::string_view video);

// One piece of an equal split: "<base>_cut_<i>.<ext>", where it starts and
// how long it runs (whole seconds).
struct TSplitPiece {
  AnsiString file;
  int start = 0;
  int seconds = 0;
};
// n pieces of p = total div n seconds, each running p + overlap seconds,
// the last p + 100 (ffmpeg stops at the video's end).  n is kept within
// 1 … 10000 and the overlap within 0 … 100.
std::vector<TSplitPiece> EqualSplitPlan(std::string_view source, int totalSeconds, int pieces, int overlap);

}  // namespace hlxk
