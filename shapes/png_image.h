// The PNG picture: a picture in memory that is read from and written to PNG
// data, with the transparent switch and transparent colour that pictures of
// the drawing code carry.
//
//   TPngImage png;
//   if (png.LoadFromFile(name)) png.Draw(*bmp.Canvas, 10, 10);
//   png.Assign(bitmap);              // takes its pixels and transparency
//   png.AssignTo(bitmap);            // gives them back
//
// Transparency comes in two forms:
// - a colour key: the pixels are opaque (no alpha channel); with the
//   transparent switch on, every pixel of TransparentColor is see-through
//   where the picture is drawn. A PNG read from data whose see-through
//   pixels all share one colour that no opaque pixel has comes back in this
//   form, so a keyed picture survives a save and a load.
// - an alpha channel (pictures made elsewhere): the switch is on, the key is
//   black, drawing blends, and AssignTo gives the colours composed over
//   black, black being the transparent key of the drawing code.
//
// No member throws; loaders return false and leave the picture as it was.
#pragma once

#include <QImage>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/points.h"

class QIODevice;

namespace hlxk {

// Decoders refuse pictures with more pixels than this (a damaged or hostile
// header must not make the program allocate gigabytes).
inline constexpr long long kMaxPicturePixels = 100'000'000;

class TPngImage {
 public:
  TPngImage() = default;

  bool Empty() const { return image_.isNull(); }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }

  // The pixels: Format_RGB32 for keyed and plain pictures, Format_ARGB32
  // for pictures with an alpha channel.
  const QImage& Image() const { return image_; }
  // Takes the picture over as it is (alpha kept); the transparency settings
  // stay as they are.
  void SetImage(const QImage& image);
  bool HasAlpha() const { return image_.hasAlphaChannel(); }

  bool Transparent = false;
  TColor TransparentColor = clBlack;

  // The picture as it is drawn: alpha where it has one, otherwise key
  // pixels see-through when Transparent is set, otherwise opaque.
  QImage DrawingImage() const;
  void Draw(TCanvas& canvas, int x, int y) const;
  void StretchDraw(TCanvas& canvas, const TRect& dest) const;

  // Pixels and transparency from the bitmap (its TransparentColor as it
  // answers it: the bottom-left pixel in the automatic mode).
  void Assign(const TBitmap& bitmap);
  // Pixels into the bitmap (alpha composed over black), pixel format
  // pf24bit, transparent switch and colour of the picture.
  void AssignTo(TBitmap& bitmap) const;

  // PNG data. False (picture unchanged) when the data is no PNG or cannot
  // be decoded.
  bool LoadFromMemory(std::string_view bytes);
  bool LoadFromStream(QIODevice& stream);
  // Model path (GBK, see platform/paths.h).
  bool LoadFromFile(std::string_view fileName);
  // Empty when the picture is empty or cannot be encoded.
  std::string SaveToMemory() const;
  // Written through a temporary file; false on any failure.
  bool SaveToFile(std::string_view fileName) const;

  void Clear();

 private:
  QImage image_;
};

}  // namespace hlxk
