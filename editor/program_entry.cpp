#include "editor/program_entry.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "editor/instance_channel.h"
#include "editor/settings_file.h"
#include "foundation/file_helpers.h"
#include "foundation/lock_files.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString InstanceLockFsPath() {
  return Utf8(platform::DataFolderFsPath()) + QLatin1Char('/') + Utf8(kInstanceLockFileName);
}

SingleInstanceGuard::SingleInstanceGuard(const QString& lockFsPath) : path_(lockFsPath) {}

SingleInstanceGuard::~SingleInstanceGuard() {
  if (lock_) lock_->unlock();
}

bool SingleInstanceGuard::Held() const { return lock_ && lock_->isLocked(); }

SingleInstanceGuard::Result SingleInstanceGuard::TryAcquire() {
  if (Held()) return Result::First;
  QDir().mkpath(QFileInfo(path_).absolutePath());
  lock_ = std::make_unique<QLockFile>(path_);
  switch (TakeLockFile(*lock_)) {
    case LockTake::Taken:
      return Result::First;
    case LockTake::Unchecked:
      return Result::Unchecked;
    case LockTake::HeldByOther:
      break;
  }
  return Result::AlreadyRunning;
}

int RunProgramEntry(const ProgramForms& forms, const QString& lockFsPath) {
  QGuiApplication::setApplicationDisplayName(Utf8(kProductDisplayName));

  SingleInstanceGuard guard(lockFsPath);
  const SingleInstanceGuard::Result instance = guard.TryAcquire();
  const QString channelName = InstanceChannelName(lockFsPath);
  if (instance == SingleInstanceGuard::Result::AlreadyRunning) {
    if (!HandOverToRunningCopy(channelName, forms.openFsPath))
      std::fprintf(stderr, "hlxk: another copy is running but did not answer\n");
    return 0;
  }
  if (instance == SingleInstanceGuard::Result::Unchecked)
    std::fprintf(stderr, "hlxk: cannot make the lock file %s; running without the one-copy check\n",
                 lockFsPath.toLocal8Bit().constData());

  TInstanceChannel channel;
  if (instance == SingleInstanceGuard::Result::First &&
      !channel.Listen(channelName, [&forms](const QString& file) {
        if (forms.secondStart) forms.secondStart(file);
      }))
    std::fprintf(stderr, "hlxk: second starts cannot reach this copy\n");
  if (forms.create) forms.create();
  if (forms.runMessageLoop) forms.runMessageLoop();
  if (forms.destroy) forms.destroy();
  return 0;
}

void StartEditorSession(TMainSettings& settings) {
  InitProgramState(DebugFilePresent());
  if (!platform::EnsureWorkFolders())
    std::fprintf(stderr, "hlxk: cannot create the working folders in %s\n",
                 platform::DataFolderFsPath().c_str());
  settings.ReadSettings();
  if (settings.TempDir.empty()) return;
  for (const char* sub : {"pro", "tmpmp4", "play"})
    platform::ForceDirectories(platform::JoinPath(settings.TempDir, sub));
}

void EndEditorSession(TMainSettings& settings) { settings.WriteChangedSettings(); }

}  // namespace hlxk
