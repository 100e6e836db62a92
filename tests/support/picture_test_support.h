// Small helpers of the picture tests: a temporary folder addressed by model
// paths, small bitmaps built pixel by pixel, and pixel reads.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/paths.h"

namespace hlxk::picture_testing {

class TempFolder {
 public:
  bool Valid() const { return dir_.isValid(); }
  // The model path of a file in the folder.
  AnsiString Model(std::string_view name = {}) const {
    AnsiString folder = platform::QPathToModel(dir_.path());
    return name.empty() ? folder : platform::JoinPath(folder, name);
  }
  QString Fs(const QString& name) const { return dir_.filePath(name); }

  void Write(std::string_view name, std::string_view bytes) const {
    QFile f(platform::ModelToQPath(Model(name)));
    f.open(QIODevice::WriteOnly);
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  std::string Read(std::string_view name) const { return ReadModel(Model(name)); }
  static std::string ReadModel(std::string_view model) {
    QFile f(platform::ModelToQPath(model));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = f.readAll();
    return std::string(data.constData(), static_cast<size_t>(data.size()));
  }

 private:
  QTemporaryDir dir_;
};

// A bitmap of w x h whose pixels are given row by row.
inline void FillPixels(TBitmap& bmp, int w, int h, const std::vector<TColor>& pixels) {
  bmp.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bmp.Canvas->SetPixel(x, y, pixels[static_cast<size_t>(y * w + x)]);
}

// A bitmap whose every pixel has its own colour: red = 10x + 1, green =
// 20y + 2, blue = 7.
inline void GradientPixels(TBitmap& bmp, int w, int h) {
  bmp.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bmp.Canvas->SetPixel(x, y, RGB(10 * x + 1, 20 * y + 2, 7));
}

inline TColor Px(const TBitmap& bmp, int x, int y) { return bmp.Canvas->Pixels(x, y); }

// Every pixel of two bitmaps, row by row.
inline std::vector<TColor> AllPixels(const TBitmap& bmp) {
  std::vector<TColor> out;
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x) out.push_back(Px(bmp, x, y));
  return out;
}

}  // namespace hlxk::picture_testing
