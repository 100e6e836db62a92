// The Tools and Display menus' commands that act on the computer rather than
// on the document: cleaning the temporary files, the desktop's settings and
// the screen resolution.  Programs are started with argument lists, never
// through a shell.
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>
#include <cmath>

#include "editor/main_window_model.h"
#include "editor/settings_file.h"
#include "foundation/command_runner.h"
#include "foundation/caches.h"
#include "foundation/file_helpers.h"
#include "foundation/temp_folders.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// More automatic backups than this are offered for cleaning by hand.
constexpr int kBackupsOffered = 50;

double RoundTwo(double v) { return std::round(v * 100.0) / 100.0; }

}  // namespace

double TForm1::DriveFreeGB() {
  // The nearest folder that exists on the temporary folder's way.
  QString path = platform::ModelToQPath(TempDir);
  QStorageInfo storage;
  for (int i = 0; i < 64 && !path.isEmpty(); ++i) {
    storage.setPath(path);
    if (storage.isValid() && storage.isReady()) break;
    const qsizetype slash = path.lastIndexOf(u'/');
    path = slash > 0 ? path.left(slash) : (slash == 0 && path.size() > 1 ? QStringLiteral("/") : QString());
  }
  if (!storage.isValid() || !storage.isReady()) return 0;
  return RoundTwo(static_cast<double>(storage.bytesAvailable()) / 1048576.0 / 1024.0);
}

AnsiString TForm1::TempSpaceText(double& usedGB) {
  // No drive letters here: the disk is the one the temporary folder is on.
  usedGB = TempFilesSizeGB();
  if (usedGB < 0.1) usedGB = 0;
  return "临时文件占用空间:"_gbk + RealToText(usedGB) + "G,磁盘剩余空间:"_gbk + RealToText(DriveFreeGB()) + "G";
}

void TForm1::F7Click() {
  double used = 0;
  const AnsiString question = TempSpaceText(used) + ",清理吗?"_gbk;
  if (platform::Ui().ShowMessage(question, "提示"_gbk, platform::kMsgYesNo) != platform::kIdYes) return;

  const TStringList stayed = CleanTempFiles();
  RenderPage();
  RefreshLists();
  if (stayed.Count() > 0) {
    // Said instead of "已清理": what is still there, and that it is left
    // alone (a folder the program did not make, or files in use).
    AnsiString text = "以下文件夹没有清理:"_gbk;
    for (int i = 0; i < stayed.Count(); ++i) text += "\r\n" + stayed[i];
    platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk);
  }
  const int backups = CountFiles(BackupDir, "*.*");
  if (backups <= kBackupsOffered) {
    if (stayed.Count() == 0) platform::Ui().ShowMessage("已清理"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  if (platform::Ui().ShowMessage("自动备份文件数:"_gbk + std::to_string(backups) + "\r\n" +
                                     "手动清理自动备份文件吗?"_gbk,
                                 "提示"_gbk, platform::kMsgYesNo) == platform::kIdYes)
    View().OpenFolder(BackupDir);
}

bool TForm1::P3Click() {
  // The settings program of the desktop in use, the first one found.
  for (const char* name : {"gnome-control-center", "systemsettings", "systemsettings5",
                           "xfce4-settings-manager", "mate-control-center", "cinnamon-settings",
                           "lxqt-config"}) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!program.isEmpty() && QProcess::startDetached(program, {})) return true;
  }
  platform::Ui().ShowMessage("没有找到控制面板程序。"_gbk, "提示"_gbk, platform::kMsgOk);
  return false;
}

void TForm1::N195Click() {
  if (platform::Ui().ShowMessage("将屏幕分辨率调整为1360*768吗?"_gbk, "提示"_gbk,
                                 platform::kMsgYesNo) != platform::kIdYes)
    return;
  SetDisplayResolution(1360, 768);  // the result is not reported
}

bool TForm1::SetDisplayResolution(int width, int height) {
  // The display's mode until it is changed again, not stored.
  CommandLine command(QStringLiteral("xrandr"));
  command.Args({"-s", IntToText(width) + "x" + IntToText(height)});
  return RunHiddenCommandQuiet(command, TempDir);
}

void TForm1::UseTempFolder(const AnsiString& path) {
  TempDir = Doc.TempDir = path;
  ProTempDir = path + "\\pro";
  Mp4TempDir = path + "\\tmpmp4";
  PlayDir = path + "\\play";
  EnsureTempFolders(ExeDir, path);
  InitWorkCaches(ExeDir, path);
  if (Settings != nullptr) {
    Settings->TempDir = path;
    Settings->WriteSettings();
  }
}

}  // namespace hlxk
