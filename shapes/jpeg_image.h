// The JPEG picture: a picture in memory read from and written to JPEG data
// through libjpeg.
//
//   TJpegImage jpg;
//   jpg.Assign(bitmap);
//   jpg.CompressionQuality = 90;
//   jpg.SaveToFile(name);
//
// No member throws; loaders return false and leave the picture as it was.
#pragma once

#include <QImage>
#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace hlxk {

class TJpegImage {
 public:
  bool Empty() const { return image_.isNull(); }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // Format_RGB32.
  const QImage& Image() const { return image_; }

  // 1 … 100, used when the picture is written.
  int CompressionQuality = 90;

  void Assign(const TBitmap& bitmap);
  // Pixels into the bitmap, pixel format pf24bit, not transparent.
  void AssignTo(TBitmap& bitmap) const;

  // Baseline and progressive JPEG data in grey, YCbCr, RGB or CMYK. False
  // (picture unchanged) when the data cannot be decoded.
  bool LoadFromMemory(std::string_view bytes);
  // Model path (GBK, see platform/paths.h).
  bool LoadFromFile(std::string_view fileName);
  // Empty when the picture is empty or cannot be encoded.
  std::string SaveToMemory() const;
  // Written through a temporary file; false on any failure.
  bool SaveToFile(std::string_view fileName) const;

 private:
  QImage image_;
};

}  // namespace hlxk
