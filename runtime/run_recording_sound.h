// The joined sound of a recorded run: every clip of the run's sound track
// placed at the moment its picture starts, the background sound under the
// whole, written as one WAV file that the video builder joins with the
// frames.
//
// Placing each clip where its frames begin (TXK::ClipStartFrames, the frame
// number at which the clip was listed; frame n of the video shows at
// (n − 1) × 100 ms) keeps the sound in step with the picture however the
// silences between clips were rounded.
//
// The pieces are decoded by ffmpeg to one format (22050 Hz, mono, 16-bit
// PCM) and mixed here sample by sample; clips that overlap are mixed, not
// shifted.  Paths are model paths.  Runs on the user-interface thread.
#pragma once

#include <map>
#include <string_view>

#include "foundation/command_runner.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

inline constexpr int kRecordedSoundRate = 22050;

struct TRecordedSound {
  // The sound file made (empty when the track holds no sound at all or it
  // could not be made).
  AnsiString file;
  // Clips left out (gone, or ffmpeg could not read them), one line each.
  TStringList problems;
  // Where each clip starts in the sound, in milliseconds, in track order.
  std::vector<int> clipStartsMs;
};

// folder: ffmpeg's working folder (the program folder); work: where the
// decoded pieces go (the run folder).  The sound lasts at least
// totalFrames × 100 ms.
TRecordedSound BuildRecordedSound(std::string_view folder, std::string_view work,
                                  const TStringList& track, const std::map<int, int>& clipStarts,
                                  bool speechPause, int totalFrames, std::string_view out,
                                  CommandLog* log = nullptr);

}  // namespace hlxk
