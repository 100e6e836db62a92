#include "platform/loaded_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace hlxk::platform {

bool LoadModuleBesideProgram(const QString& fileName, QString* why) {
  QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(fileName));
  if (library.load()) return true;
  if (why) *why = library.errorString();
  return false;
}

}  // namespace hlxk::platform
