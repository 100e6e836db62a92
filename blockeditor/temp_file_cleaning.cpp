#include "blockeditor/temp_file_cleaning.h"

#include <QFile>
#include <cmath>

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

void CleanTempPicturesAndVideos(std::string_view programFolder, std::string_view tempFolder) {
  if (!AskClean(tempFolder)) return;
  TStringList stayed;
  if (DeleteTempFolder(tempFolder) != TempCleanResult::kGone) stayed.Add(AnsiString(tempFolder));
  // The running program writes into the temporary folder again.
  EnsureTempFolders(programFolder, tempFolder);
  Report(stayed);
}

void CleanTempSpeechFiles(std::string_view programFolder) {
  const AnsiString speak = AnsiString(programFolder) + "\\speak";
  if (!AskClean(speak)) return;
  TStringList extensions;
  for (const char* ext : kSpeechExtensions) extensions.Add(ext);
  TStringList names;
  ListFilesByExtensions(speak, extensions, names);
  TStringList stayed;
  for (const AnsiString& name : names)
    if (!QFile::remove(platform::ModelToQPath(speak + "\\" + name))) stayed.Add(name);
  Report(stayed);
}

}  // namespace hlxk
