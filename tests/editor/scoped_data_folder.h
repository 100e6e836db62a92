// Points the data folder (HLXK_HOME) at a fresh temporary folder for the
// lifetime of the object, and puts the program-wide settings that the
// settings file fills back to their defaults before and after.
#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/ffmpeg_commands.h"
#include "foundation/service_settings.h"
#include "support/scoped_home.h"

namespace hlxk::testing_support {

class ScopedDataFolder {
 public:
  ScopedDataFolder() { ResetShared(); }
  ~ScopedDataFolder() { ResetShared(); }
  ScopedDataFolder(const ScopedDataFolder&) = delete;
  ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

  bool Valid() const { return home_.Valid(); }
  // File-system path of a name inside the data folder (UTF-8 name).
  QString Fs(std::string_view name = {}) const {
    return name.empty() ? home_.Path()
                        : home_.Path() + QLatin1Char('/') +
                              QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  }
  bool Exists(std::string_view name) const { return QFile::exists(Fs(name)); }
  std::string Read(std::string_view name) const {
    QFile f(Fs(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = f.readAll();
    return std::string(data.constData(), static_cast<size_t>(data.size()));
  }
  void Write(std::string_view name, std::string_view bytes) const {
    QFile f(Fs(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

 private:
  static void ResetShared() {
    FfmpegTool() = FfmpegToolSettings{};
    ResetServiceSettings();
  }

  ScopedHome home_;
};

}  // namespace hlxk::testing_support
