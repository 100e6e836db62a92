#include "shapes/picture_file_io.h"

#include "shapes/png_image.h"

namespace hlxk::picture_io {

bool PictureSizeAllowed(long long width, long long height) {
  if (width < 1 || height < 1 || width > 65535 || height > 65535) return false;
  return width * height <= kMaxPicturePixels;
}

}  // namespace hlxk::picture_io
