// Limits of the picture code (whole files are read and written through
// platform/file_io.h).
#pragma once

namespace hlxk::picture_io {

// A picture size the decoders accept: both sides at least 1, at most 65535
// and no more than kMaxPicturePixels pixels.
bool PictureSizeAllowed(long long width, long long height);
// The same check for a reader about to decode a picture of that size: a
// size past the limit is refused with a message (on the UI thread only;
// decoders on worker threads refuse silently).
bool PictureSizeAccepted(long long width, long long height);

}  // namespace hlxk::picture_io
