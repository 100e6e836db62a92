// Loading and saving pictures by file extension, smooth resizing, built-in
// pictures and the pixel format by bit count.
#include "shapes/picture_loading.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/hex_picture_text.h"
#include "shapes/picture_file_io.h"
#include "shapes/pixel_effects.h"

namespace hlxk {
namespace {

bool LoadBmpFile(TBitmap& bitmap, std::string_view fileName) {
  std::string bytes;
  if (!platform::ReadWholeFile(fileName, bytes)) return false;
  return bitmap.LoadFromMemory(bytes);
}

// Rounded to the nearest thousandth, ties to even.
double RoundToThousandth(double v) { return std::nearbyint(v * 1000.0) / 1000.0; }

void CopyTransparency(const TBitmap& from, TBitmap& to) {
  to.Transparent = from.Transparent;
  // Without a fixed key the source's colour is not carried over; dest gets clDefault instead.
  if (from.TransparentMode == tmFixed) to.SetTransparentColor(from.TransparentColor());
  else to.SetTransparentColor(clDefault);
}

}  // namespace

TPictureFileKind PictureFileKindOf(std::string_view fileName) {
  const AnsiString ext = UpperAscii(platform::ExtractFileExt(fileName));
  if (ext == ".PNG") return TPictureFileKind::Png;
  if (ext == ".GIF") return TPictureFileKind::Gif;
  if (ext == ".BMP") return TPictureFileKind::Bmp;
  // A name without an extension ends up here too, as does ".jpg".
  return TPictureFileKind::Jpeg;
}

bool LoadImageAsPng(TPngImage& png, std::string_view fileName) {
  if (!platform::FileExists(fileName)) return false;
  TBitmap bitmap;
  switch (PictureFileKindOf(fileName)) {
    case TPictureFileKind::Png:
      return png.LoadFromFile(fileName);
    case TPictureFileKind::Gif: {
      TGifImage gif;
      if (!gif.LoadFromFile(fileName)) return false;
      gif.AssignTo(bitmap);
      break;
    }
    case TPictureFileKind::Bmp:
      if (!LoadBmpFile(bitmap, fileName)) return false;
      break;
    case TPictureFileKind::Jpeg: {
      TJpegImage jpeg;
      if (!jpeg.LoadFromFile(fileName)) return false;
      jpeg.AssignTo(bitmap);
      break;
    }
  }
  // The PNG is assigned only once a decoded bitmap with pixels exists, which keeps the caller's
  // picture intact on the earlier failures.
  if (bitmap.Empty()) return false;
  png.Assign(bitmap);
  return true;
}

bool SaveImageByExtension(const TPngImage& png, std::string_view fileName) {
  if (png.Empty()) return false;
  const TPictureFileKind kind = PictureFileKindOf(fileName);
  if (kind == TPictureFileKind::Png) return png.SaveToFile(fileName);
  TBitmap bitmap;
  png.AssignTo(bitmap);
  switch (kind) {
    case TPictureFileKind::Gif: {
      TGifImage gif;
      gif.Assign(bitmap);
      return gif.SaveToFile(fileName);
    }
    case TPictureFileKind::Bmp: {
      const std::string data = bitmap.SaveToMemory();
      // Empty data means the bitmap gave nothing to save, so the file is not touched.
      return !data.empty() && platform::WriteWholeFile(fileName, data).ok;
    }
    default: {
      TJpegImage jpeg;
      jpeg.Assign(bitmap);
      return jpeg.SaveToFile(fileName);
    }
  }
}

bool LoadImageAsBitmap(TBitmap& bitmap, std::string_view fileName) {
  if (!platform::FileExists(fileName)) return false;
  switch (PictureFileKindOf(fileName)) {
    case TPictureFileKind::Png: {
      TPngImage png;
      if (!png.LoadFromFile(fileName)) return false;
      png.AssignTo(bitmap);
      return true;
    }
    case TPictureFileKind::Gif: {
      TGifImage gif;
      if (!gif.LoadFromFile(fileName)) return false;
      gif.AssignTo(bitmap);
      return !bitmap.Empty();
    }
    case TPictureFileKind::Bmp:
      return LoadBmpFile(bitmap, fileName);
    case TPictureFileKind::Jpeg: {
      TJpegImage jpeg;
      if (!jpeg.LoadFromFile(fileName)) return false;
      jpeg.AssignTo(bitmap);
      return true;
    }
  }
  return false;
}

void MakePngBackgroundTransparent(TPngImage& png) {
  if (png.Empty()) return;
  TBitmap bitmap;
  // The keying works on bitmaps, hence the trip through one and back.
  png.AssignTo(bitmap);
  KeyOutCornerColour(bitmap);
  png.Assign(bitmap);
}

// Each destination pixel (x, y) samples the source at (x / sx, y / sy),
// rounded to thousandths, between its two neighbouring source rows and
// columns; at the right and bottom edges the neighbour is the edge pixel
// itself, so nothing beyond the picture is read.
void ResampleBilinear(const TBitmap& source, TBitmap& dest, int width, int height) {
  // Also keeps both scales above zero for the divisions below.
  if (source.Empty() || !picture_io::PictureSizeAllowed(width, height)) return;
  const int sw = source.Width(), sh = source.Height();
  const double sx = static_cast<double>(width) / sw;
  const double sy = static_cast<double>(height) / sh;

  struct Tap {
    int i0, i1;
    double t;
  };
  // Works out, once per axis, which two source positions each destination position blends and how
  // far it lies towards the second. Going from 4 to 8 pixels the scale is 2, so position 3 falls
  // at 1.5 and blends source pixels 1 and 2 with t = 0.5.
  auto taps = [](int count, double scale, int sourceCount) {
    std::vector<Tap> out(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      // Rounding absorbs division error: a quotient just under 3 becomes exactly 3, so floor and
      // ceil agree and the pixel is copied unblended.
      const double f = RoundToThousandth(i / scale);
      int i0 = static_cast<int>(std::floor(f));
      int i1 = static_cast<int>(std::ceil(f));
      const double t = f - i0;
      // Both indexes can run past the end. From 4 to 8 pixels, position 7 falls at 3.5 and its
      // ceil of 4 becomes 3; from 1 to 10000, position 9999 rounds to 1.0 and even its floor must
      // return to 0. The two taps then coincide, so t no longer matters.
      i0 = std::clamp(i0, 0, sourceCount - 1);
      i1 = std::clamp(i1, 0, sourceCount - 1);
      out[static_cast<size_t>(i)] = {i0, i1, t};
    }
    return out;
  };
  const std::vector<Tap> cols = taps(width, sx, sw);
  const std::vector<Tap> rows = taps(height, sy, sh);

  const QImage& src = source.Image();
  QImage out(width, height, QImage::Format_RGB32);
  // A failed allocation leaves dest as it was.
  if (out.isNull()) return;
  for (int y = 0; y < height; ++y) {
    const Tap& r = rows[static_cast<size_t>(y)];
    const uchar* row0 = src.constScanLine(r.i0);
    const uchar* row1 = src.constScanLine(r.i1);
    uchar* o = out.scanLine(y);
    for (int x = 0; x < width; ++x) {
      const Tap& c = cols[static_cast<size_t>(x)];
      for (int ch = 0; ch < 3; ++ch) {
        // The first digit is the column and the second the row, and each pixel takes four bytes.
        const double p00 = row0[4 * c.i0 + ch], p01 = row1[4 * c.i0 + ch];
        const double p10 = row0[4 * c.i1 + ch], p11 = row1[4 * c.i1 + ch];
        // Blends down each column first, then across. With a left column of 100 and 200 at r.t =
        // 0.5 giving 150, a right column of 50 throughout and c.t = 0.25, the result is 150 × 0.75
        // + 50 × 0.25 = 125. Fractions are cut off, not rounded.
        const double v = ((1 - r.t) * p00 + r.t * p01) * (1 - c.t) + ((1 - r.t) * p10 + r.t * p11) * c.t;
        o[4 * x + ch] = static_cast<uchar>(std::clamp(static_cast<int>(std::floor(v)), 0, 255));
      }
      // Format_RGB32 expects its unused fourth byte to be 0xFF.
      o[4 * x + 3] = 0xFF;
    }
  }
  // dest is first changed here, after all source rows have been read.
  dest.SetImage(out);
  dest.SetPixelFormat(pf24bit);
  CopyTransparency(source, dest);
}

void ResizeBitmapSmooth(TBitmap& bitmap, int width, int height) {
  TBitmap resized;
  ResampleBilinear(bitmap, resized, width, height);
  // A refused or failed resampling leaves resized empty, and the bitmap then keeps its old size
  // and pixels.
  if (!resized.Empty()) bitmap.Assign(resized);
}

void ResizePngSmooth(TPngImage& png, int width, int height) {
  if (png.Empty()) return;
  // The switch and colour are saved before the trip through a bitmap and put back after it, so
  // they do not depend on what Assign leaves there.
  const bool transparent = png.Transparent;
  const TColor key = png.TransparentColor;
  TBitmap bitmap;
  png.AssignTo(bitmap);
  ResizeBitmapSmooth(bitmap, width, height);
  png.Assign(bitmap);
  png.Transparent = transparent;
  png.TransparentColor = key;
}

bool LoadBitmapResource(TBitmap& bitmap, std::string_view name) {
  std::string bytes;
  if (!ReadExeResourceBytes(name, bytes)) return false;
  // Decoding into a separate bitmap keeps the caller's one unchanged when neither format can be
  // read.
  TBitmap loaded;
  if (!loaded.LoadFromMemory(bytes)) {
    // Built-in pictures may also be kept as PNG data.
    TPngImage png;
    if (!png.LoadFromMemory(bytes)) return false;
    png.AssignTo(loaded);
  }
  bitmap.Assign(loaded);
  // Black becomes the key whatever transparency the decoded data had, including a PNG's own.
  bitmap.SetTransparentColor(clBlack);
  bitmap.Transparent = true;
  return true;
}

bool LoadPngResource(TPngImage& png, std::string_view name) {
  std::string bytes;
  if (!ReadExeResourceBytes(name, bytes)) return false;
  return png.LoadFromMemory(bytes);
}

bool FitFacePicture(std::string_view face_png, QImage& picture, int box_width, int box_height,
                    TRect& fit) {
  if (picture.isNull()) return false;
  // fit is written before its size is tested, so it has changed even when an empty rectangle gives
  // false. A 400 × 200 picture in a 100 × 100 box gets a rectangle of 100 × 50.
  fit = FitRectCentered(box_width, box_height, picture.width(), picture.height());
  const int w = fit.right - fit.left;
  const int h = fit.bottom - fit.top;
  if (w <= 0 || h <= 0) return false;
  constexpr long long kMaxResizedPixels = 16LL * 1024 * 1024;
  // The product is taken in long long because two int sides could overflow. 4096 × 4096 is exactly
  // the limit and is still resampled; beyond it the picture keeps its pixels, and the caller still
  // gets true with the large fit.
  const bool resizable = static_cast<long long>(w) * h <= kMaxResizedPixels;
  if (resizable && (w != picture.width() || h != picture.height())) {
    TPngImage png;
    // When the hex text does not decode, the picture in hand is resized instead, so the call still
    // succeeds.
    if (!HexTextToPng(face_png, &png)) png.SetImage(picture);
    ResizePngSmooth(png, w, h);
    picture = png.Image();
  }
  return true;
}

}  // namespace hlxk
