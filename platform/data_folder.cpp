/*
 * Works out the data folder's disk path from HLXK_HOME or the home folder, while the working
 * folders are built from the fixed model path, so the two meet only through the path mapping.
 */
#include "platform/data_folder.h"

#include <QDir>
#include <QString>

#include "platform/paths.h"

namespace hlxk::platform {

std::string DataFolderFsPath() {
  QString home = qEnvironmentVariable("HLXK_HOME");
  if (home.isEmpty()) home = QDir::homePath() + QStringLiteral("/hlxk");
  // cleanPath also drops a trailing "/" (but keeps a lone "/").
  const QString clean = QDir::cleanPath(QDir(home).absolutePath());
  return clean.toStdString();
}

AnsiString ProgramFolderModelPath() { return AnsiString(kProgramFolderModelPath); }

std::string ProgramFolderFsPath() { return DataFolderFsPath(); }

bool EnsureWorkFolders() {
  using namespace hlxk::literals;
  const AnsiString exe = ProgramFolderModelPath();
  const AnsiString temp = JoinPath(exe, "temp");
  const AnsiString folders[] = {
      exe,
      JoinPath(exe, "backup"),
      JoinPath(exe, "我的资源"_gbk),
      temp,
      JoinPath(temp, "pro"),
      JoinPath(temp, "tmpmp4"),
      JoinPath(temp, "play"),
  };
  bool ok = true;
  // The call stands left of && so that each folder is tried even after an earlier one has failed.
  for (const AnsiString& f : folders) ok = ForceDirectories(f) && ok;
  return ok;
}

}  // namespace hlxk::platform
