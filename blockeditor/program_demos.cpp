// Programs that come in from outside the user's own files: teaching demos
// fetched from the web service, folder packages (.gpk) opened into a folder,
// the current folder packed into one, and the help show's cycle of built-in
// help programs.
#include "blockeditor/program_graph_model.h"
#include "blocklang/program_packages.h"
#include "foundation/file_helpers.h"
#include "foundation/folder_archive.h"
#include "foundation/helper_download.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/service_settings.h"
#include "media/web_service_client.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

int Ask(const AnsiString& text, const AnsiString& caption, int type) {
  return platform::Ui().ShowMessage(text, caption, type);
}

// The demo's address: the web service's demo folder with the name appended.
AnsiString DemoPackageAddress(const AnsiString& packageName) {
  return WebServiceBase() + "demo/" + TData_Http::EncodeQueryValue(packageName);
}

}  // namespace

AnsiString TProgramGraphModel::TempFolder() const {
  return TempDir.empty() ? platform::JoinPath(ProgramFolderPath, "temp") : TempDir;
}

int TProgramGraphModel::OpenFolderPackage(const AnsiString& folder, const AnsiString& package,
                                          bool askOverwrite, bool play) {
  const AnsiString target = FolderPackageTarget(folder, package);
  if (!platform::DirectoryExists(target)) {
    UnpackProgramPackage(package, target, false);
  } else if (askOverwrite && Ask("文件夹("_gbk + platform::DisplayPath(target) + ")已经存在，覆盖吗?"_gbk, "提示"_gbk,
                                 platform::kMsgYesNo) == platform::kIdYes) {
    UnpackProgramPackage(package, target, false);
  }
  const AnsiString program = FirstFileMatch(target, "*.g");
  // A folder without a program opens nothing, and nothing is played.
  if (!program.empty() && OpenProgramFile(platform::JoinPath(target, program), true) && play)
    View().PlayAfterOpen();
  return 1;
}

int TProgramGraphModel::DownloadDemo(const AnsiString& folder, const AnsiString& packageName, bool play) {
  const AnsiString demos = platform::JoinPath(TempFolder(), "g_demo");
  const bool plainName =
      IsContainedMaterialName(packageName) && platform::ExtractFileName(packageName) == packageName;
  const AnsiString file = platform::JoinPath(demos, packageName);
  bool fetched = false;
  if (plainName && !platform::FileExists(file)) {
    platform::ForceDirectories(demos);
    DownloadRequest request{DemoPackageAddress(packageName), file, {}};
    request.digestRequired = true;
    fetched = DownloadWithDialog(request) && platform::FileExists(file);
  }
  if (!plainName || !platform::FileExists(file)) {
    Ask(packageName + "下载不成功。"_gbk, "提示"_gbk, platform::kMsgOk);
    return 0;
  }
  // A demo just fetched from outside is a program the user has not seen:
  // it opens only when the user agrees.
  if (fetched && Ask("示例("_gbk + packageName + ")已下载，打开并运行吗?"_gbk, "提示"_gbk,
                     platform::kMsgYesNo) != platform::kIdYes)
    return 0;
  OpenFolderPackage(folder, file, false, play);
  return 1;
}

bool TProgramGraphModel::PackFolderPackage(const AnsiString& folder) {
  if (folder.empty() || !platform::DirectoryExists(folder)) return false;
  View().ReleaseMediaFiles();
  const AnsiString package = folder + ".gpk";
  if (platform::FileExists(package) &&
      Ask("打包文件("_gbk + platform::DisplayPath(package) + ")已经存在，覆盖吗?"_gbk, "告知"_gbk, platform::kMsgYesNo) != platform::kIdYes)
    return false;
  if (PackFolder(folder, package) != 1) {
    Ask("打包不成功，可能有某些文件处于打开状态，关闭系统后重新打开试试"_gbk, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  if (Ask("打包完毕，文件:"_gbk + platform::DisplayPath(package) + ",选择打包文件吗？"_gbk, "告知"_gbk, platform::kMsgYesNo) ==
      platform::kIdYes)
    View().ShowFileInPanel(platform::ExtractFileDir(package), package);
  return true;
}

bool TProgramGraphModel::LoadHelpShowNames(std::string_view helpText) {
  if (!HelpShowNames.Empty()) return false;
  HelpShowNames = HelpRunList(helpText);
  HelpNotShown.Clear();
  for (int i = 0; i < HelpShowNames.Count(); ++i) HelpNotShown.Add(std::to_string(i));
  return true;
}

AnsiString TProgramGraphModel::NextHelpProgramName() {
  if (HelpShowNames.Empty()) return {};
  if (HelpNotShown.Empty())
    for (int i = 0; i < HelpShowNames.Count(); ++i) HelpNotShown.Add(std::to_string(i));
  const int pick = static_cast<int>(platform::Random().Random(HelpNotShown.Count()));
  const int index = std::stoi(HelpNotShown[pick]);
  HelpNotShown.Delete(pick);
  return index >= 0 && index < HelpShowNames.Count() ? HelpShowNames[index] : AnsiString();
}

}  // namespace hlxk
