// Rotation, quarter turns, mirroring and flipping of bitmaps, size fitting,
// the bevel frame and marker squares.
#include "shapes/bitmap_transforms.h"

#include <QImage>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "shapes/png_image.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {
namespace {

// The copy takes the source's transparent switch and its transparent colour
// as the source answers it (fixed from then on).
void TakeTransparency(const TBitmap& from, TBitmap& to) {
  to.Transparent = from.Transparent;
  to.SetTransparentColor(from.TransparentColor());
}

// QImage carries neither the transparent switch nor the key colour, so both come from source, the
// bitmap the image was made from.
std::unique_ptr<TBitmap> FromImage(const QImage& image, const TBitmap& source) {
  auto out = std::make_unique<TBitmap>();
  out->SetImage(image);
  out->SetPixelFormat(pf24bit);
  TakeTransparency(source, *out);
  return out;
}

// Nearest integer, halves to even.
long long RoundEven(double v) { return static_cast<long long>(std::nearbyint(v)); }

// Bytes lie blue, green, red; the fourth is ignored, so two pixels that differ only there count as
// the same colour.
bool SameRgb(const std::uint8_t* px, TColor c) {
  return px[0] == GetBValue(c) && px[1] == GetGValue(c) && px[2] == GetRValue(c);
}

// Crop of a turned transparent picture to its content (see RotateBitmap).
std::unique_ptr<TBitmap> CropToContent(const TBitmap& turned, const TBitmap& source) {
  const TColor key = ColorToRGB(source.TransparentColor());
  const int w = turned.Width(), h = turned.Height();
  int minX = INT_MAX, maxX = -1, lastRow = -1, top = 0;
  bool seenContent = false;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = turned.ScanLine(y);
    for (int x = 0; x < w; ++x) {
      if (SameRgb(row + 4 * x, key)) {
        // With the first content at (3, 5), the clear pixel (2, 5) makes top 5. With it at (0, 5),
        // the last clear pixel is at the end of row 4, so top is 4 and one clear row stays above
        // the content.
        if (!seenContent) top = y;  // the last clear pixel before the first content
        continue;
      }
      seenContent = true;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      lastRow = y;
    }
  }
  // A picture wholly in the key colour has nothing to crop to; RotateBitmap then keeps the
  // uncropped one.
  if (!seenContent) return nullptr;
  const int bottom = lastRow + 1;
  // One column wider than the content: the extra one is on the left. For minX 4 and maxX 9 the
  // copy is 7 wide and its column 0 is column 3 of the turned picture.
  auto out = std::make_unique<TBitmap>(maxX - minX + 2, bottom - top);
  FillBitmap(*out, key);
  for (int y = top; y < bottom; ++y) {
    const std::uint8_t* in = turned.ScanLine(y);
    std::uint8_t* o = out->ScanLine(y - top);
    for (int dx = 0; dx < out->Width(); ++dx) {
      const int sx = minX - 1 + dx;
      // Content that touches the left edge gives sx = -1 for the first column, which then keeps
      // the key colour from the fill.
      if (sx < 0 || sx >= w) continue;
      std::copy_n(in + 4 * sx, 4, o + 4 * dx);
    }
  }
  out->SetPixelFormat(pf24bit);
  TakeTransparency(source, *out);
  return out;
}

}  // namespace

// Coordinates are doubled so that pixel centres are odd numbers. The size is
// that of the turned corners; every new pixel takes the source pixel its
// centre turns back onto (nearest, no blending).
std::unique_ptr<TBitmap> RotateBitmap(const TBitmap& bitmap, double angle) {
  if (bitmap.Empty()) return std::make_unique<TBitmap>();
  const int W = bitmap.Width(), H = bitmap.Height();
  // The loop below turns new pixels back onto the source, so the negated angle makes a positive
  // one turn the picture clockwise. At 90, c is 0 and s is -1: a pixel right of the centre reads
  // from above it, and the top edge lands on the right.
  const double theta = -angle * std::numbers::pi / 180.0;
  const double c = std::cos(theta), s = std::sin(theta);

  // The far corners lie one past the last pixel, so that the differences below are sizes: W = 4
  // unturned gives x from (1 - 1) / 2 = 0 to (9 - 1) / 2 = 4, a width of 4.
  const long long cx[4] = {1, 2LL * W + 1, 2LL * W + 1, 1};
  const long long cy[4] = {1, 1, 2LL * H + 1, 2LL * H + 1};
  long long minX = LLONG_MAX, maxX = LLONG_MIN, minY = LLONG_MAX, maxY = LLONG_MIN;
  for (int k = 0; k < 4; ++k) {
    const double X = static_cast<double>(cx[k]), Y = static_cast<double>(cy[k]);
    const long long x = (RoundEven(X * c - Y * s) - 1) / 2;
    const long long y = (RoundEven(Y * c + X * s) - 1) / 2;
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  const int w = static_cast<int>(std::max(1LL, maxX - minX));
  const int h = static_cast<int>(std::max(1LL, maxY - minY));

  auto turned = std::make_unique<TBitmap>(w, h);  // white where nothing lands
  turned->SetPixelFormat(pf24bit);
  // Pixels that no source pixel reaches must hold the key colour, or CropToContent would take them
  // for content.
  if (bitmap.Transparent) FillBitmap(*turned, ColorToRGB(bitmap.TransparentColor()));
  TakeTransparency(bitmap, *turned);

  // The doubled centre, rounded down to a whole pixel for odd sizes: w = 4 gives O the values -3,
  // -1, 1, 3, and w = 5 adds 5.
  const int halfW = (w / 2) * 2, halfH = (h / 2) * 2;
  for (int j = 0; j < h; ++j) {
    std::uint8_t* out = turned->ScanLine(j);
    const double P = 2.0 * j - halfH + 1;
    for (int i = 0; i < w; ++i) {
      const double O = 2.0 * i - halfW + 1;
      // Halves the doubled coordinate and moves it back from the centre: unturned with W = 4, O =
      // -3 gives -2 + 2 = 0 and O = 3 gives 1 + 2 = 3.
      const long long sx = (RoundEven(O * c - P * s) - 1) / 2 + W / 2;
      const long long sy = (RoundEven(P * c + O * s) - 1) / 2 + H / 2;
      if (sx < 0 || sy < 0 || sx >= W || sy >= H) continue;
      std::copy_n(bitmap.ScanLine(static_cast<int>(sy)) + 4 * sx, 4, out + 4 * i);
    }
  }
  if (!bitmap.Transparent) return turned;
  auto cropped = CropToContent(*turned, bitmap);
  return cropped ? std::move(cropped) : std::move(turned);
}

// Row y of the result is column y of the source read from the bottom up, so the source's bottom
// left pixel becomes the top left one.
std::unique_ptr<TBitmap> RotateBitmap90Right(const TBitmap& bitmap) {
  const int W = bitmap.Width(), H = bitmap.Height();
  auto out = std::make_unique<TBitmap>();
  if (bitmap.Empty()) return out;
  out->SetSize(H, W);
  for (int y = 0; y < W; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(out->ScanLine(y));
    for (int x = 0; x < H; ++x)
      row[x] = reinterpret_cast<const std::uint32_t*>(bitmap.ScanLine(H - 1 - x))[y];
  }
  out->SetPixelFormat(pf24bit);
  TakeTransparency(bitmap, *out);
  return out;
}

// Row y of the result is column W - 1 - y of the source read from the top down, so the source's
// top right pixel becomes the top left one.
std::unique_ptr<TBitmap> RotateBitmap90Left(const TBitmap& bitmap) {
  const int W = bitmap.Width(), H = bitmap.Height();
  auto out = std::make_unique<TBitmap>();
  if (bitmap.Empty()) return out;
  out->SetSize(H, W);
  for (int y = 0; y < W; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(out->ScanLine(y));
    for (int x = 0; x < H; ++x)
      row[x] = reinterpret_cast<const std::uint32_t*>(bitmap.ScanLine(x))[W - 1 - y];
  }
  out->SetPixelFormat(pf24bit);
  TakeTransparency(bitmap, *out);
  return out;
}

std::unique_ptr<TBitmap> MirrorBitmap(const TBitmap& bitmap) {
  if (bitmap.Empty()) return std::make_unique<TBitmap>();
  return FromImage(bitmap.Image().mirrored(true, false), bitmap);
}

std::unique_ptr<TBitmap> FlipBitmap(const TBitmap& bitmap) {
  if (bitmap.Empty()) return std::make_unique<TBitmap>();
  return FromImage(bitmap.Image().mirrored(false, true), bitmap);
}

void MirrorBitmapInto(const TBitmap& source, TBitmap& target) {
  // The transparency is read from source after target has its new picture, so a bitmap mirrored
  // into itself goes through a copy. The second call sees two different objects and goes no
  // deeper.
  if (&source == &target) {
    TBitmap copy;
    copy.Assign(source);
    MirrorBitmapInto(copy, target);
    return;
  }
  target.SetImage(source.Empty() ? QImage() : source.Image().mirrored(true, false));
  target.SetPixelFormat(pf24bit);
  TakeTransparency(source, target);
}

void FlipBitmapInto(const TBitmap& source, TBitmap& target) {
  if (&source == &target) {
    TBitmap copy;
    copy.Assign(source);
    FlipBitmapInto(copy, target);
    return;
  }
  // An empty source replaces the target's picture with a null image; the old one does not stay.
  target.SetImage(source.Empty() ? QImage() : source.Image().mirrored(false, true));
  target.SetPixelFormat(pf24bit);
  TakeTransparency(source, target);
}

void MirrorPng(TPngImage& png) {
  if (!png.Empty()) png.SetImage(png.Image().mirrored(true, false));
}

void FlipPng(TPngImage& png) {
  if (!png.Empty()) png.SetImage(png.Image().mirrored(false, true));
}

// Enlarges as well as shrinks: a 50 x 40 picture in a 200 x 100 box gets k = min(4, 2.5) = 2.5,
// hence 125 x 100 at left 37, top 0.
TRect FitRectCentered(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || boxWidth <= 0 || boxHeight <= 0) return {};
  const double k = std::min(static_cast<double>(boxWidth) / pictureWidth,
                            static_cast<double>(boxHeight) / pictureHeight);
  const int w = static_cast<int>(std::floor(pictureWidth * k));
  const int h = static_cast<int>(std::floor(pictureHeight * k));
  const int left = (boxWidth - w) / 2, top = (boxHeight - h) / 2;
  return {left, top, left + w, top + h};
}

// A size already within both limits comes back unchanged; 800 x 600 within 400 x 400 becomes 400 x
// 300. Rounding down can bring a very thin side to 0.
TSize ShrinkToFit(int width, int height, int maxWidth, int maxHeight) {
  if (width <= 0 || height <= 0 || (width <= maxWidth && height <= maxHeight)) return {width, height};
  const double k = std::min(static_cast<double>(maxWidth) / width, static_cast<double>(maxHeight) / height);
  return {static_cast<int>(std::floor(width * k)), static_cast<int>(std::floor(height * k))};
}

// Unlike ShrinkToFit this also enlarges: 100 x 50 in a 300 x 300 box becomes 300 x 150.
TSize ScaleToFit(int width, int height, int boxWidth, int boxHeight) {
  if (width <= 0 || height <= 0) return {width, height};
  const double k = std::min(static_cast<double>(boxWidth) / width, static_cast<double>(boxHeight) / height);
  return {static_cast<int>(std::floor(width * k)), static_cast<int>(std::floor(height * k))};
}

void DrawBevelFrame(TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  const int w = bitmap.Width(), h = bitmap.Height();
  TCanvas& c = *bitmap.Canvas;
  c.Pen->Width = 1;
  c.Pen->Style = psSolid;
  c.Pen->Mode = pmCopy;
  c.Pen->Color = RGB(180, 180, 180);
  // One closed path from the bottom left corner, light up the left side and along the top, then
  // dark down the right side and back. LineTo leaves out its end pixel, so the top right corner is
  // dark and the bottom left one stays light.
  c.MoveTo(0, h - 1);
  c.LineTo(0, 0);
  c.LineTo(w - 1, 0);
  c.Pen->Color = RGB(40, 60, 80);
  c.LineTo(w - 1, h - 1);
  c.LineTo(0, h - 1);
}

}  // namespace hlxk
