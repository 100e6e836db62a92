/*
 * Maps a module into the process, first from a library file next to the program and, when that is
 * missing or does not load, from the Qt resources. The reason for the first failure is handed to
 * the fallback, which adds its own, so the caller gets both joined; on success `why` is left
 * untouched.
 */
#include "platform/loaded_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace hlxk::platform {
namespace {

// The carried copy, written into an anonymous memory file and loaded from
// there: nothing is left on the disk.
bool LoadCarried(const QString& fileName, QString* why) {
  QFile carried(QString::fromLatin1(kCarriedModules) + fileName);
  if (!carried.open(QIODevice::ReadOnly)) {
    if (why) *why += QStringLiteral("; the program carries no %1").arg(fileName);
    return false;
  }
  const QByteArray bytes = carried.readAll();
  const int fd = ::memfd_create(QFile::encodeName(fileName).constData(), MFD_CLOEXEC);
  bool written = fd >= 0;
  // write may take fewer bytes than asked, so each round goes on from `done`; an interrupted call
  // is repeated, and a count of zero ends the loop as a failure.
  for (qsizetype done = 0; written && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) done += n;
  }
  if (!written) {
    if (why) *why += QStringLiteral("; its carried copy could not be written: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (fd >= 0) ::close(fd);
    return false;
  }
  // dlopen needs a path, and this one leads to the memory file while its descriptor is open, so
  // the close has to come after the load.
  const QByteArray path = "/proc/self/fd/" + QByteArray::number(fd);
  void* loaded = ::dlopen(path.constData(), RTLD_LAZY);
  ::close(fd);  // the mapping stays
  if (loaded == nullptr && why) *why += QStringLiteral("; its carried copy: %1").arg(QString::fromLocal8Bit(::dlerror()));
  return loaded != nullptr;
}

}  // namespace

bool LoadModuleBesideProgram(const QString& fileName, QString* why) {
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
  QString reason;
  if (QFileInfo::exists(beside)) {
    // QLibrary does not unload in its destructor, so the module stays mapped after this local
    // object is gone.
    QLibrary library(beside);
    if (library.load()) return true;
    reason = library.errorString();
  } else {
    reason = beside + QStringLiteral(": no such file");
  }
  if (LoadCarried(fileName, &reason)) return true;
  if (why) *why = reason;
  return false;
}

void SayNotLoaded(const char* what, const QString& why) {
  std::fprintf(stderr, "hlxk: %s did not load: %s\n", what, qPrintable(why));
}

}  // namespace hlxk::platform
