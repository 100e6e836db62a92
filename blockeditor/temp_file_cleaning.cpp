/*
 * Asks, deletes and reports for the temporary folder, the speech files or everything, and lets the
 * user choose another temporary folder. Questions and messages go through platform::Ui(), and a
 * refusal returns before anything is deleted. What could not be removed is collected in a list for
 * Report. The video cache index is cleared before the temporary folder is deleted, so that it does
 * not name frame folders that are gone.
 */
#include "blockeditor/temp_file_cleaning.h"

#include <QFile>
#include <cmath>

#include <QDir>

#include "editor/temp_folder_host.h"
#include "foundation/caches.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/temp_folders.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr const char* kSpeechExtensions[] = {"wav", "mp3", "ti", "txt"};

// The size in gigabytes with two decimals, and the question whether to clean.
bool AskClean(std::string_view folder) {
  // Rounded to hundredths: 1610612736 bytes give 1.5, and 5 MB already shows as 0.
  const double gb = std::round(FolderSize(folder) / 1073741824.0 * 100.0) / 100.0;
  return platform::Ui().ShowMessage("临时文件占用空间:"_gbk + RealToText(gb) + "G,清理吗?"_gbk, "提示"_gbk,
                                    platform::kMsgYesNo) == platform::kIdYes;
}

// "已清理", or what is still there and left alone.
void Report(const TStringList& stayed) {
  AnsiString text = "已清理"_gbk;
  if (stayed.Count() > 0) {
    text = "以下文件没有清理:"_gbk;
    for (int i = 0; i < stayed.Count(); ++i) text += "\r\n" + stayed[i];
  }
  platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk);
}

}  // namespace

bool EmptyTempFolder(std::string_view programFolder, std::string_view tempFolder) {
  // The video cache's frame folders were in the temporary folder.
  VideoCacheIndex().Clear();
  // Any result other than kGone counts as not emptied; the folders are still ensured below.
  const bool gone = DeleteTempFolder(tempFolder) == TempCleanResult::kGone;
  // The running program writes into the temporary folder again.
  EnsureTempFolders(programFolder, tempFolder);
  return gone;
}

bool CleanTempPicturesAndVideos(std::string_view programFolder, std::string_view tempFolder) {
  if (!AskClean(tempFolder)) return false;
  TStringList stayed;
  if (!EmptyTempFolder(programFolder, tempFolder)) stayed.Add(AnsiString(tempFolder));
  Report(stayed);
  return true;
}

void CleanTempSpeechFiles(std::string_view programFolder) {
  const AnsiString speak = AnsiString(programFolder) + "\\speak";
  if (!AskClean(speak)) return;
  TStringList extensions;
  for (const char* ext : kSpeechExtensions) extensions.Add(ext);
  TStringList names;
  ListFilesByExtensions(speak, extensions, names);
  // A file that cannot be removed is noted by its bare name and the loop goes on with the next.
  TStringList stayed;
  for (const AnsiString& name : names)
    if (!QFile::remove(platform::ModelToQPath(speak + "\\" + name))) stayed.Add(name);
  Report(stayed);
}

bool CleanAllTempFiles(TTempFolderHost& form) {
  // TempSpaceText answers the text and sets used through its reference.
  double used = 0;
  const AnsiString sizes = form.TempSpaceText(used);
  if (used <= 0) {
    platform::Ui().ShowMessage(sizes, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  if (platform::Ui().ShowMessage(sizes + ",清理吗?"_gbk, "提示"_gbk, platform::kMsgYesNo) != platform::kIdYes)
    return false;
  VideoCacheIndex().Clear();
  Report(form.CleanTempFiles());
  return true;
}

bool ChooseTempFolder(TTempFolderHost& form) {
  AnsiString path = platform::Ui().AskFolderName(form.TempFolder());
  while (path.size() > 3 && path.back() == '\\') path.pop_back();
  if (path.empty()) return false;
  // The paths are cleaned before comparing, so doubled separators make no difference. The test is
  // for equality: a folder below one of these is accepted.
  const QString fs = QDir::cleanPath(platform::ModelToQPath(path));
  if (fs == QDir::rootPath() || fs == QDir::homePath() || fs == QDir::cleanPath(platform::ModelToQPath(form.ProgramFolder()))) {
    platform::Ui().ShowMessage("这个文件夹不能作为临时文件夹"_gbk, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  if (platform::Ui().ShowMessage("将文件夹("_gbk + platform::DisplayPath(path) + ")作为临时文件夹？"_gbk, "提示"_gbk, platform::kMsgYesNo) !=
      platform::kIdYes)
    return false;
  form.UseTempFolder(path);
  return true;
}

}  // namespace hlxk
