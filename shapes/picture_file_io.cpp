#include "shapes/picture_file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/paths.h"
#include "shapes/png_image.h"

namespace hlxk::picture_io {

bool ReadFileBytes(std::string_view fileName, std::string& bytes, long long maxBytes) {
  if (fileName.empty()) return false;
  const QString path = QString::fromStdString(platform::ResolveFsPath(fileName));
  const QFileInfo info(path);
  if (!info.exists() || info.isDir()) return false;
  if (info.size() > maxBytes) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  bytes.assign(data.constData(), static_cast<size_t>(data.size()));
  return true;
}

bool WriteFileBytes(std::string_view fileName, std::string_view bytes) {
  if (fileName.empty()) return false;
  QSaveFile file(QString::fromStdString(platform::ResolveFsPath(fileName)));
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto size = static_cast<qint64>(bytes.size());
  if (size > 0 && file.write(bytes.data(), size) != size) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool PictureSizeAllowed(long long width, long long height) {
  if (width < 1 || height < 1 || width > 65535 || height > 65535) return false;
  return width * height <= kMaxPicturePixels;
}

}  // namespace hlxk::picture_io
