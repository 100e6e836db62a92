// What a join needs of an MP4 or MOV file, read from its index (the moov
// box) inside the program instead of by an ffmpeg run: the duration, the
// first video track's codec, pixel format, size and frame rate, and the
// first sound track's codec, sample rate and channels — the same values
// ffmpeg's report gives (ParseMediaStreams).
//
// The file is outside input: every box length is checked against the box
// that holds it, containers nest at most kMaxDepth deep, at most
// kMaxBoxes boxes are looked at, and only the few small boxes that are read
// whole (each at most kMaxLeafBytes) are ever held in memory.  Whatever the
// reader is not sure of — a damaged or truncated index, a fragmented file,
// a codec other than H.264 with AAC-LC sound, a picture size its sample
// entry and its parameter set do not agree on — gives no answer, and the
// caller asks ffmpeg.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/ffmpeg_commands.h"

namespace hlxk {

constexpr int kMp4MaxDepth = 8;
constexpr int kMp4MaxBoxes = 4096;
constexpr std::int64_t kMp4MaxLeafBytes = 1 << 20;

// The streams of the file at `fsPath` (a file-system path); nothing when
// the file is not an MP4/MOV file this reader understands whole.
std::optional<TMediaStreams> ReadMp4Streams(const QString& fsPath);
// The same from the file's bytes.
std::optional<TMediaStreams> ReadMp4StreamsFromBytes(std::string_view bytes);

}  // namespace hlxk
