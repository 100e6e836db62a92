/*
 * Checks picture dimensions against fixed limits and a memory limit, and words the refusals for
 * the user. One pair of functions gives a plain yes or no, the second of them also showing a
 * message on the UI thread. The other pair returns the reason as text, empty when there is no
 * objection, with the file check taking the size from the reader and passing it on.
 */
#include "shapes/picture_file_io.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QThread>
#include <algorithm>

#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/png_image.h"

namespace hlxk::picture_io {

bool PictureSizeAllowed(long long width, long long height) {
  if (width < 1 || height < 1 || width > 65535 || height > 65535) return false;
  // Both sides are bounded by now, so the product is at most 65535 × 65535 = 4,294,836,225, which
  // fits long long.
  return width * height <= kMaxPicturePixels;
}

bool PictureSizeAccepted(long long width, long long height) {
  using namespace hlxk::literals;
  if (PictureSizeAllowed(width, height)) return true;
  const QCoreApplication* app = QCoreApplication::instance();
  if (app != nullptr && QThread::currentThread() == app->thread()) {
    // Each side is capped at 2^30 before the cast so that a huge value cannot overflow int.
    platform::Ui().ShowMessage("图片太大（"_gbk + IntToText(static_cast<int>(std::min(width, 1LL << 30))) + "×"_gbk +
                                   IntToText(static_cast<int>(std::min(height, 1LL << 30))) + "），无法打开"_gbk,
                               "提示"_gbk, platform::kMsgOk);
  }
  return false;
}

AnsiString PictureSizeProblem(long long width, long long height) {
  using namespace hlxk::literals;
  // The smaller of Qt's limit on the pixels' memory (4 bytes a pixel) and
  // our own limit on the number of pixels.
  long long maxPixels = kMaxPicturePixels;
  // A limit of 0 or less leaves our own in force. 256 MB would give 67,108,864 pixels, shown as 67
  // million if that is the smaller.
  if (const qint64 limitMb = QImageReader::allocationLimit(); limitMb > 0)
    maxPixels = std::min(maxPixels, static_cast<long long>(limitMb) * 1024 * 1024 / 4);
  if (width <= 65535 && height <= 65535 && width * height <= maxPixels) return {};
  const auto side = [](long long v) { return IntToText(static_cast<int>(std::min(v, 1LL << 30))); };
  return "图片太大("_gbk + side(width) + "x" + side(height) + ")，最多 "_gbk +
         IntToText(static_cast<int>(maxPixels / 1'000'000)) + " 百万像素"_gbk;
}

AnsiString PictureFileProblem(std::string_view file) {
  using namespace hlxk::literals;
  QImageReader reader(platform::ModelToQPath(file));
  if (!reader.canRead()) return "图片打不开"_gbk;
  const QSize size = reader.size();
  // A reader that cannot tell the size in advance raises no objection here.
  return size.isValid() ? PictureSizeProblem(size.width(), size.height()) : AnsiString();
}

}  // namespace hlxk::picture_io
