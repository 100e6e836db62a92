// Limits of the picture code (whole files are read and written through
// platform/file_io.h).
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk::picture_io {

// A picture size the decoders accept: both sides at least 1, at most 65535
// and no more than kMaxPicturePixels pixels.
bool PictureSizeAllowed(long long width, long long height);
// The same check for a reader about to decode a picture of that size: a
// size past the limit is refused with a message (on the UI thread only;
// decoders on worker threads refuse silently).
bool PictureSizeAccepted(long long width, long long height);
// Why a picture of that size cannot be made: "图片太大(WxH)，最多 N 百万像素"
// past the readers' memory limit (the smaller of Qt's and ours), empty
// when it can.
AnsiString PictureSizeProblem(long long width, long long height);
// Why a picture file (model path) cannot be taken, in the user's words,
// found from its header before any pixel is decoded: "图片打不开" for a file
// no reader knows, or "图片太大(WxH)，最多 N 百万像素" past the readers'
// memory limit; empty when it can be read.
AnsiString PictureFileProblem(std::string_view file);

}  // namespace hlxk::picture_io
