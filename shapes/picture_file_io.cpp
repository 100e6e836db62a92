#include "shapes/picture_file_io.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>

#include "foundation/text_helpers.h"
#include "platform/ui_services.h"
#include "shapes/png_image.h"

namespace hlxk::picture_io {

bool PictureSizeAllowed(long long width, long long height) {
  if (width < 1 || height < 1 || width > 65535 || height > 65535) return false;
  return width * height <= kMaxPicturePixels;
}

bool PictureSizeAccepted(long long width, long long height) {
  using namespace hlxk::literals;
  if (PictureSizeAllowed(width, height)) return true;
  const QCoreApplication* app = QCoreApplication::instance();
  if (app != nullptr && QThread::currentThread() == app->thread()) {
    platform::Ui().ShowMessage("图片太大（"_gbk + IntToText(static_cast<int>(std::min(width, 1LL << 30))) + "×"_gbk +
                                   IntToText(static_cast<int>(std::min(height, 1LL << 30))) + "），无法打开"_gbk,
                               "提示"_gbk, platform::kMsgOk);
  }
  return false;
}

}  // namespace hlxk::picture_io
