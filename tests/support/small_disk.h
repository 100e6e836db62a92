// A small file system of its own for a test: a tmpfs of a few kilobytes,
// mounted on a temporary folder while the object lives.  Mounting needs the
// rights to do it (root in a local run); where it is refused, Mounted() is
// false and the test runs its fault-injected part only
// (platform::ScopedWriteBudget).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <string>

#include <sys/mount.h>

#include "platform/gbk.h"
#include "platform/paths.h"

namespace hlxk::testing_support {

class SmallDisk {
 public:
  explicit SmallDisk(int kilobytes) {
    if (!dir_.isValid()) return;
    const QByteArray where = QFile::encodeName(dir_.path());
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0777";
    mounted_ = ::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }
  AnsiString Model(const AnsiString& name = {}) const {
    const AnsiString folder = platform::QPathToModel(dir_.path());
    return name.empty() ? folder : platform::JoinPath(folder, name);
  }
  QString Fs(const QString& name) const { return dir_.path() + "/" + name; }
  // Fills what is left of the disk with one file (so that the next write
  // finds it full); the bytes that went in.  A file a writer replaced is
  // let go on a pool thread (platform/file_io.cpp), its space given back
  // only then: that is waited for first, or the space would come back
  // after the disk was filled.
  qint64 Fill() const {
    QThreadPool::globalInstance()->waitForDone();
    QFile f(Fs(".filler"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return 0;
    const QByteArray block(4096, 'f');
    qint64 total = 0;
    for (;;) {
      const qint64 n = f.write(block);
      if (n <= 0) break;
      total += n;
    }
    // The last block may have gone in part; a byte at a time finishes it.
    while (f.write("f", 1) == 1) ++total;
    return total;
  }
  // Frees the disk again.
  void Unfill() const { QFile::remove(Fs(".filler")); }

 private:
  QTemporaryDir dir_;
  bool mounted_ = false;
};

}  // namespace hlxk::testing_support
