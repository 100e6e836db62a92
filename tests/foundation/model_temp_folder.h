// A temporary folder for tests, addressed by model paths.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <string_view>

#include "platform/gbk.h"
#include "platform/paths.h"

namespace hlxk::testing_support {

// Owns one temporary folder and turns names inside it into model paths, for the code under test,
// or Qt paths, for the file calls here. The folder goes when the object does, so the object must
// outlive all use of its paths.
class ModelTempFolder {
 public:
  bool Valid() const { return dir_.isValid(); }
  // The model path of the folder or of a name inside it.
  AnsiString Model(std::string_view name = {}) const {
    const AnsiString folder = platform::QPathToModel(dir_.path());
    return name.empty() ? folder : platform::JoinPath(folder, name);
  }
  QString Fs(std::string_view name = {}) const {
    return platform::ModelToQPath(Model(name));
  }
  void MakeFolder(std::string_view name) const { QDir().mkpath(Fs(name)); }
  void Write(std::string_view name, std::string_view bytes) const {
    // Parent folders are not made here, so call MakeFolder first for a name in a sub-folder; a
    // failed open writes nothing and reports nothing.
    QFile f(Fs(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  std::string Read(std::string_view name) const {
    QFile f(Fs(name));
    // A file that cannot be opened reads like an empty one; use Exists to tell them apart.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = f.readAll();
    return std::string(data.constData(), static_cast<size_t>(data.size()));
  }
  bool Exists(std::string_view name) const { return QFile::exists(Fs(name)); }

 private:
  QTemporaryDir dir_;
};

}  // namespace hlxk::testing_support
