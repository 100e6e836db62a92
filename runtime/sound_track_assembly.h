// Clips joined one after the other into one sound by ffmpeg's concat
// reader (the merge tool's sound merge, media/mp4_merger.h; a recorded
// run's sound is runtime/run_recording_sound.h).  Every step is an ffmpeg argument list
// (foundation/ffmpeg_commands.h), run in the program folder `exeDir`; the
// concat list names only files made beside it.
#pragma once

#include <string_view>

#include "foundation/command_runner.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// One sound file per line; a line whose file name is "_一秒静音_" stands for
// one second of silence (the program folder's basewav.m4a).  The clips are converted into <exeDir>\speak as
// v_<i>.wav, joined there through merge_voices.txt and the result moved to
// the output; the converted clips and the list are removed.  Returns "ok"
// when the output was made, empty for an empty list or a failure.  A clip
// that does not exist is left out.
AnsiString MergeVoices(std::string_view exeDir, const TStringList& list, std::string_view out,
                       CommandLog* log = nullptr, CommandProgress* progress = nullptr);

}  // namespace hlxk
