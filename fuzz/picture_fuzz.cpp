// Picture readers (PNG, JPEG, GIF): decoding, giving the pixels to a
// bitmap and stretching them onto a canvas.  The first byte chooses the
// reader.
#include "fuzz/fuzz_support.h"
#include "platform/canvas.h"
#include "shapes/gif_image.h"
#include "shapes/jpeg_image.h"
#include "shapes/png_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hlxk;
  if (size == 0) return 0;
  const std::string_view bytes = fuzz::Bytes(data + 1, size - 1);
  platform::TBitmap bitmap, canvas(64, 64);
  switch (data[0] % 3) {
    case 0: {
      TPngImage png;
      if (!png.LoadFromMemory(bytes)) return 0;
      png.StretchDraw(*canvas.Canvas, {-5, -5, 70, 40});
      png.AssignTo(bitmap);
      break;
    }
    case 1: {
      TJpegImage jpeg;
      if (!jpeg.LoadFromMemory(bytes)) return 0;
      jpeg.AssignTo(bitmap);
      break;
    }
    default: {
      TGifImage gif;
      if (!gif.LoadFromMemory(bytes)) return 0;
      gif.AssignTo(bitmap);
      for (int i = 0; i < static_cast<int>(gif.Frames.size()) && i < 4; ++i) gif.FrameToBitmap(i, bitmap);
      break;
    }
  }
  if (!bitmap.Empty()) canvas.Canvas->StretchDrawImage({0, 0, 64, 64}, bitmap.Image());
  return 0;
}
