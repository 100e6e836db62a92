// Video frame painters of a group: the frame file of a frame number, the
// rectangles the transitions place copies in, and the frame drawn into a
// rectangle with the canvas's copy mode.  The painters themselves are TG
// methods (document/group.h): PaintVideoFrameMode, PaintVideoFrameReverse,
// PaintVideoFrameBoxed, PaintVideoFrameShadow.
//
// A video's frames are JPEG files in the group's FramesFolder, ten per second
// of video, named by the frame number in five digits: frame 7 is 00007.jpg.
#pragma once

#include <QImage>
#include <string_view>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

// folder + "\" + n in five digits + ".jpg".
AnsiString VideoFrameFileName(std::string_view folder, int n);

// The integer rectangle centred on the floored centre of r, with half sizes
// floor(width * f / 2) and floor(height * f / 2).
TRect ScaledCentreRect(const TRectD& r, double f);
// A rectangle of r's size centred on (x, y): half sizes rounded down.
TRect RectCentredAt(const TRect& r, int x, int y);

// The picture stretched into dest (right-to-left or bottom-to-top mirrors)
// with the canvas's CopyMode; nothing for an empty picture or box.
void StretchFrameInto(TCanvas& canvas, const TRect& dest, const QImage& frame);

// Largest work picture a painter makes (width x height): a damaged video
// rectangle must not make the program allocate gigabytes; a painter that
// would need more draws nothing.
inline constexpr long long kMaxVideoWorkPixels = 32'000'000;
bool VideoWorkSizeFits(int width, int height);

// The place of an entering transition at step c (0 .. 9) for the video
// rectangle r on a bitmap of the given size: the rectangle the frame is
// stretched into.  Names other than the slide-in and opening rows of the
// transition table answer r floored.
TRect EnteringRect(std::string_view mode, const TRectD& r, int c, int bitmap_width,
                   int bitmap_height);

}  // namespace hlxk
