// Whole-file reads and writes of the picture code (model paths, GBK).
#pragma once

#include <string>
#include <string_view>

namespace hlxk::picture_io {

// The file's bytes; false when it does not exist, is a folder, cannot be
// read or is larger than maxBytes.
bool ReadFileBytes(std::string_view fileName, std::string& bytes,
                   long long maxBytes = 1LL << 31);
// Replaces the file with the bytes through a temporary file, so a failed
// write leaves the previous file intact; false on any failure.
bool WriteFileBytes(std::string_view fileName, std::string_view bytes);

// A picture size the decoders accept: both sides at least 1, at most 65535
// and no more than kMaxPicturePixels pixels.
bool PictureSizeAllowed(long long width, long long height);

}  // namespace hlxk::picture_io
