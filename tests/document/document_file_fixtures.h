// A temporary program folder for the document-file tests, and small file
// helpers on model paths.
#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "document/document_file.h"
#include "platform/paths.h"

namespace hlxk::docfile_fixtures {

class TempProgramFolder {
 public:
  TempProgramFolder() { root_ = platform::FsToModelPath(dir_.path().toStdString()); }
  // A document whose folders lie in the temporary folder.
  void Setup(TDocument& doc) const { SetupAt(root_, doc); }
  // The same for a program folder elsewhere (model path).
  static void SetupAt(const AnsiString& root, TDocument& doc) {
    doc.ExeDir = root;
    doc.TempDir = root + "\\temp";
    doc.BackupDir = root + "\\backup";
    doc.NewSideFileName = root + "\\_new_tmp.hlt";
  }
  AnsiString Path(const AnsiString& name) const { return root_ + "\\" + name; }
  const AnsiString& Root() const { return root_; }

 private:
  QTemporaryDir dir_;
  AnsiString root_;
};

inline std::string ReadAll(const AnsiString& model_path) {
  QFile f(platform::ModelToQPath(model_path));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray b = f.readAll();
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

inline void WriteAll(const AnsiString& model_path, const std::string& bytes) {
  QFile f(platform::ModelToQPath(model_path));
  if (f.open(QIODevice::WriteOnly)) f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

inline std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(HLXK_TEST_DATA) + "/document/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace hlxk::docfile_fixtures
