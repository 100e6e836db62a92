/*
 * Carries the program from its start to its end: it takes the lock of the data folder, passes the
 * start on to a running copy if there is one, and otherwise creates the forms, runs the message
 * loop and destroys them. The guard is a local of RunProgramEntry, so the lock is held until the
 * forms are gone. The lock path also gives the name of the channel between copies. The two session
 * functions read the settings at the beginning and write the changed ones at the end.
 */
#include "editor/program_entry.h"
#include "editor/self_update.h"
#include "foundation/temp_folders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdio>

#include <unistd.h>

#include "document/document_file.h"
#include "editor/instance_channel.h"
#include "editor/settings_file.h"
#include "foundation/file_helpers.h"
#include "foundation/lock_files.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Where the lock of a data folder goes when the folder itself takes no new
// file (read-only): the user's runtime or temporary folder, under a name
// made from the data folder's path, so that every copy on that data folder
// finds the same one.
QString FallbackLockFsPath(const QString& lockFsPath) {
  // Cleaned first, so that "/data/./x" and "/data/x" give the same digest and therefore the same
  // lock.
  const QString folder = QDir::cleanPath(QFileInfo(lockFsPath).absolutePath());
  const QByteArray digest = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256);
  QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (base.isEmpty()) base = QDir::tempPath();
  // The user id keeps users apart where the base is a shared temporary folder; 24 hex digits are
  // 96 bits of the digest, enough to tell data folders apart in a short name.
  return base + QStringLiteral("/hlxk-") + QString::number(::getuid()) + QLatin1Char('-') +
         QString::fromLatin1(digest.toHex().left(24)) + QStringLiteral(".lock");
}

}  // namespace

QString InstanceLockFsPath() {
  return Utf8(platform::DataFolderFsPath()) + QLatin1Char('/') + Utf8(kInstanceLockFileName);
}

SingleInstanceGuard::SingleInstanceGuard(const QString& lockFsPath) : path_(lockFsPath) {}

SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::Held() const { return lock_ != nullptr; }

SingleInstanceGuard::Result SingleInstanceGuard::TryAcquireAt(const QString& path) {
  // The folder may not exist yet; if it cannot be made, taking the lock reports that.
  QDir().mkpath(QFileInfo(path).absolutePath());
  switch (THeldLock::Take(path, lock_)) {
    case LockTake::Taken:
      return Result::First;
    case LockTake::Unchecked:
      return Result::Unchecked;
    case LockTake::HeldByOther:
      break;
  }
  return Result::AlreadyRunning;
}

// Tries the data folder first and the fallback second, with `used_` following the path being
// tried. A second call while the lock is held answers First without taking it again.
SingleInstanceGuard::Result SingleInstanceGuard::TryAcquire() {
  if (Held()) return Result::First;
  used_ = path_;
  Result r = TryAcquireAt(used_);
  // "Already running" is believed only when LockFileHeld confirms it for the file; otherwise this
  // result goes on to the fallback, as Unchecked does.
  if (r == Result::First || (r == Result::AlreadyRunning && LockFileHeld(used_))) return r;
  // The data folder takes no lock file (read-only), or holds one that no
  // living copy owns and that cannot be removed: the lock goes beside the
  // user's other run-time files instead.
  used_ = FallbackLockFsPath(path_);
  r = TryAcquireAt(used_);
  // Neither place took a lock, so `used_` goes back to the path that was asked for.
  if (r == Result::Unchecked) used_ = path_;
  return r;
}

// The result is the exit code: 1 when an unattended start is refused, 0 after a hand-over or a
// normal run.
int RunProgramEntry(ProgramForms& forms, const ProgramStart& start, const QString& lockFsPath) {
  QGuiApplication::setApplicationDisplayName(Utf8(kProductDisplayName));

  SingleInstanceGuard guard(lockFsPath);
  const SingleInstanceGuard::Result instance = guard.TryAcquire();
  // Made from the path passed in, not from the fallback, so a second copy arrives at the same name
  // wherever the first one's lock lies.
  const QString channelName = InstanceChannelName(lockFsPath);
  if (instance == SingleInstanceGuard::Result::AlreadyRunning) {
    // An unattended start is not handed over; its caller learns from the exit code that nothing
    // was done.
    if (start.unattended) {
      std::fprintf(stderr, "hlxk: another copy of the program is running on this data folder; nothing was done\n");
      return 1;
    }
    if (!HandOverToRunningCopy(channelName, start.openFsPath))
      std::fprintf(stderr, "hlxk: another copy is running but did not answer\n");
    return 0;
  }
  // The program goes on after this warning, since a folder that takes no lock should not keep the
  // user out.
  if (instance == SingleInstanceGuard::Result::Unchecked) {
    std::fprintf(stderr, "hlxk: cannot make the lock file %s; running without the one-copy check\n",
                 lockFsPath.toLocal8Bit().constData());
    platform::Ui().ShowMessage(
        "无法建立锁文件，不能保证只运行一个程序，请不要同时打开两个程序：\r\n"_gbk + platform::QStringToGbk(lockFsPath),
        "提示"_gbk, platform::kMsgOk);
  }

  // Settled before any form is created. The name is tested first, because a path that does not
  // convert exactly could stand for a different file when asked about its lock.
  if (start.unattended && !start.openFsPath.isEmpty()) {
    bool exact = true;
    const AnsiString document = platform::QPathToModel(start.openFsPath, &exact);
    const char* refusal = !exact ? "its name cannot be used"
                          : TDocument::HeldByOtherProgram(document) ? "it is open in another copy of the program"
                                                                    : nullptr;
    if (refusal != nullptr) {
      std::fprintf(stderr, "hlxk: %s: %s; nothing was done\n", start.openFsPath.toUtf8().constData(), refusal);
      return 1;
    }
  }

  TInstanceChannel channel;
  // Only the copy that holds the lock listens; an unchecked one cannot know whether another copy
  // already uses the name. A failure to listen is reported and the run continues.
  if (instance == SingleInstanceGuard::Result::First &&
      !channel.Listen(channelName, [&forms](const QString& file) {
        forms.SecondStart(file);
      }))
    std::fprintf(stderr, "hlxk: second starts cannot reach this copy\n");
  forms.Create();
  forms.RunMessageLoop();
  forms.Destroy();
  return 0;
}

// The settings have to be read before the temporary folders are made, because they supply both
// paths. Working folders that cannot be created are reported without ending the start.
void StartEditorSession(TMainSettings& settings) {
  InitProgramState(DebugFilePresent());
  CheckInstallLocation();
  if (!platform::EnsureWorkFolders())
    std::fprintf(stderr, "hlxk: cannot create the working folders in %s\n",
                 platform::DataFolderFsPath().c_str());
  settings.ReadSettings();
  // With no temporary folder set there is nothing to create.
  if (settings.TempDir.empty()) return;
  EnsureTempFolders(settings.ExeDir, settings.TempDir);
}

void EndEditorSession(TMainSettings& settings) { settings.WriteChangedSettings(); }

}  // namespace hlxk
