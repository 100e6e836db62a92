// The sound tracks that ffmpeg joins with the frames of a video, built from
// lists of clips by ffmpeg's concat reader and mixes:
//
//  * BuildSoundTrack: a recorded run's sound-track list (runtime/sound_track.h:
//    "0=" background, "1=<n>" seconds of silence, "2="/"4=" clips) as one
//    sound.  The list is read by ReadRunSoundTrack, the same reader the
//    runtime's own track builder uses, so both agree on the timing: the
//    one-second speech pause follows every clip exactly once, and every
//    entry after a timed narration ("4=") counts.
//  * MixTimedVoices: clips that each start at a frame (100 ms) of their own.
//  * MergeVoices: clips one after the other, "_一秒静音_" lines standing for
//    one second of silence.
//
// Every step is an ffmpeg argument list (foundation/ffmpeg_commands.h), run
// in the program folder `exeDir`; the concat lists name only files that
// these builders made beside them.  Each builder answers empty when ffmpeg
// failed at any step or the output is missing.
#pragma once

#include <string_view>

#include "foundation/command_runner.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// The concat list of a recorded run's track for an output in `folder`:
// the converted clips (ConvertedClipName) and "basewav.wav" for every second
// of silence; `clips` receives the source clips in list order and
// `background` the background sound (empty when none).
TStringList SoundTrackConcatList(const TStringList& track, bool speechPause, TStringList& clips,
                                 AnsiString& background);
// The name (without folder) a clip has once converted to mono 22050 Hz WAV:
// its name with "_b" before the extension, always ".wav".
AnsiString ConvertedClipName(std::string_view clip);

// Returns the output file when it was made; the background sound (or empty)
// when the list holds no clip; empty for an empty list or a failure.  The
// converted clips, the list (<out>.txt) and "basewav.wav" go into the
// output's folder; with a background the joined clips (<out>_b) are made
// ten times louder (<out>_b_c) and mixed with it into the output.
AnsiString BuildSoundTrack(std::string_view exeDir, const TStringList& track, bool speechPause,
                           std::string_view out, CommandLog* log = nullptr,
                           CommandProgress* progress = nullptr);

// Lines "<start frame>=<sound file>".  Each clip becomes
// <proTempDir>\wavb_<i>.mp3 behind start div 10 seconds of silence; the
// tracks are mixed pairwise (<proTempDir>\wavb_mix_<i>.mp3) into the output.
// Returns the output file, or empty.
AnsiString MixTimedVoices(std::string_view exeDir, std::string_view proTempDir,
                          const TStringList& list, std::string_view out,
                          CommandLog* log = nullptr, CommandProgress* progress = nullptr);

// One sound file per line; a line whose file name is "_一秒静音_" stands for
// one second of silence (the program folder's basewav.m4a).  The clips are converted into <exeDir>\speak as
// v_<i>.wav, joined there through merge_voices.txt and the result moved to
// the output; the converted clips and the list are removed.  Returns "ok"
// when the output was made, empty for an empty list or a failure.  A clip
// that does not exist is left out.
AnsiString MergeVoices(std::string_view exeDir, const TStringList& list, std::string_view out,
                       CommandLog* log = nullptr, CommandProgress* progress = nullptr);

}  // namespace hlxk
