// A group showing a "video" whose frames are small JPEG files made by the
// test: each frame is one flat colour, or the colour of a picture function.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "document/group.h"
#include "document/video_transitions.h"
#include "platform/canvas.h"

namespace hlxk::testing {

class VideoFrameFixture : public ::testing::Test {
 protected:
  static constexpr TColor kPage = 0x00C86432;  // RGB(50, 100, 200)

  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    group_.FramesFolder = dir_.path().toStdString();
    page_.SetSize(400, 300);
    page_.Canvas->Brush->Color = kPage;
    page_.Canvas->FillRect({0, 0, 400, 300});
    group_.MP4_rect = {100, 50, 300, 150};
    group_.VideoFrame = 1;
    group_.VideoLastFrame = 20;
  }

  // Frame n as a flat colour (0xAARRGGBB).
  void WriteFrame(int n, QRgb colour, int w = 80, int h = 40) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    SaveFrame(n, image);
  }
  // Frame n: the left half `left`, the right half `right`.
  void WriteSplitFrame(int n, QRgb left, QRgb right, int w = 80, int h = 40) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) image.setPixel(x, y, x < w / 2 ? left : right);
    SaveFrame(n, image);
  }
  void SaveFrame(int n, const QImage& image) {
    const AnsiString file = VideoFrameFileName(group_.FramesFolder, n);
    AnsiString path = file;
    for (char& c : path)
      if (c == '\\') c = '/';
    ASSERT_TRUE(image.save(QString::fromStdString(path), "JPG", 100));
  }
  QString FramePath(int n) const {
    AnsiString path = VideoFrameFileName(group_.FramesFolder, n);
    for (char& c : path)
      if (c == '\\') c = '/';
    return QString::fromStdString(path);
  }

  QRgb At(int x, int y) const { return page_.Image().pixel(x, y) & 0xFFFFFF; }
  static bool Near(QRgb a, QRgb b, int tolerance = 12) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
  }
  static QRgb PageRgb() { return qRgb(50, 100, 200) & 0xFFFFFF; }

  QTemporaryDir dir_;
  TG group_;
  TBitmap page_;
};

}  // namespace hlxk::testing
