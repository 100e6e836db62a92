// The frame folder of a recorded run: its one numbered form (<folder>\00001.bmp,
// 00002.bmp …, as the runtime writes them, TXK::FrameFilePath), the
// animated GIF of its frames and its cover frame.
#pragma once

#include <functional>
#include <string_view>

#include "platform/canvas.h"
#include "platform/gbk.h"

namespace hlxk {

// Frames are counted from 1 while the next one exists, at most this many.
inline constexpr int kMaxGifFrames = 3000;

// The recorded frames' extension; a transparent recording writes ".png".
inline constexpr std::string_view kFrameExtension = ".bmp";
// <folder>\<n in five digits><extension> (a separator ending the folder is
// not doubled).
AnsiString NumberedFramePath(std::string_view folder, int n, std::string_view extension = kFrameExtension);
// How many frames 1, 2, … exist without a gap, at most `limit`.
int CountNumberedFrames(std::string_view folder, int limit = kMaxGifFrames);

// Maps every pixel to the nearest colour of the fixed 216-colour web palette
// (each channel to the nearest multiple of 51).
void MapToWebPalette(platform::TBitmap& picture);

// The frames in number order as an endlessly looping GIF, each shown
// ⌊100 ÷ fps⌋ hundredths (12 when fps is 0).  Quality code: + 10 marks the
// frames transparent; 11 gives each frame its own palette of its colours
// reduced to 256, every other code maps the frames to the web palette.
// `step` runs after each frame with (done, total); events are pumped
// between frames.  False (nothing written) when a frame cannot be read or
// the file cannot be written; a folder without frames gives false too.
bool FramesToGif(std::string_view folder, std::string_view gifFile, int quality, int fps,
                 const std::function<void(int done, int total)>& step = {});


}  // namespace hlxk
