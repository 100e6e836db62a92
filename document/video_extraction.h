// How much of a video is extracted into its frame cache: the frames of the
// group's whole play range (10 per second, frame 1 at second 0), or of the
// whole video when no range is set.
#pragma once

#include "foundation/command_runner.h"
#include "platform/gbk.h"

namespace hlxk {

// The length ffmpeg is given for "the whole video": it stops at the end of
// the input long before this (99:59:59).
inline constexpr int kWholeVideoSeconds = 99 * 3600 + 59 * 60 + 59;

// Seconds from the start of the video that hold the play range: start +
// play time for a play time above 0 (start taken as 0 when negative), else
// the whole video.
int VideoExtractSeconds(int startSecond, int playTime);

// Extracts the first `seconds` seconds of `file` as `<folder>\00001.jpg` …
// at 10 frames per second, running ffmpeg in the tool folder `tools`.
// Creates the folder when missing.  The folder's kept frame count
// (files.txt) is dropped, and the seconds extracted are recorded in its
// extent.txt, so that a longer play range later extracts again.  Returns
// whether the first frame was written.
bool ExtractVideoFramesInto(const AnsiString& tools, const AnsiString& file,
                            const AnsiString& folder, int seconds, CommandLog* log = nullptr,
                            CommandProgress* progress = nullptr);

}  // namespace hlxk
