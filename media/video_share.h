// What the share dialog offers for a made video: the codecs it transcodes
// to, the extension each gives, and the first free name of a transcoded
// copy beside the video.
#pragma once

#include <array>
#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

// The codecs the transcode list offers (nothing else reaches ffmpeg).
inline constexpr std::array<std::string_view, 7> kShareCodecs = {
    "libx264", "libxvid", "mpeg", "mpeg4", "h264", "wmv1", "wmv2"};
bool IsShareCodec(std::string_view codec);
// "wmv" for wmv1 and wmv2, else "mp4".
AnsiString VideoExtForCodec(std::string_view codec);
// <folder>\<name without extension>_<n>.<ext> for the first n from 1 to
// 1000 whose file does not exist (the last one tried when all do).
AnsiString TranscodeTarget(std::string_view video, std::string_view codec);

}  // namespace hlxk
