#include "editor/main_window_files.h"

#include <QFile>
#include <QStorageInfo>
#include <cmath>

#include "document/document_file.h"
#include "document/page.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/packed_file.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

void JoinFolderMaterials(std::string_view folder, AnsiString& text) {
  TStringList names;
  ListFilesByMask(folder, "*.sc", names);
  for (const AnsiString& name : names) text += MaterialFileText(platform::JoinPath(folder, name));
}

int CopyFolderFilesExceptExe(std::string_view source, std::string_view target) {
  int copied = 0;
  platform::ForceDirectories(target);
  for (const platform::FolderEntry& e : platform::ListFolder(source)) {
    if (e.isFolder || EqualsNoCase(platform::ExtractFileExt(e.name), ".exe")) continue;
    if (platform::CopyWholeFile(AnsiString(source) + "\\" + e.name, AnsiString(target) + "\\" + e.name).ok)
      ++copied;
  }
  return copied;
}

AnsiString BackupProgramFiles(std::string_view exeDir, std::string_view chosen, double now) {
  if (chosen.empty() || EqualsNoCase(StripTrailingBackslash(chosen), StripTrailingBackslash(exeDir)))
    return {};
  const AnsiString target = StripTrailingBackslash(chosen) + "\\hlxk_" + DateStamp(now);
  CopyFolderFilesExceptExe(exeDir, target);
  return target;
}

AnsiString GraphHelpTextFile(std::string_view exeDir) {
  return platform::JoinPath(exeDir, "pro_graph_help.txt");
}

bool PackGraphHelpText(std::string_view exeDir) {
  const AnsiString text = GraphHelpTextFile(exeDir);
  const bool packed =
      platform::FileExists(text) && PackFile(text, platform::JoinPath(exeDir, "pro_graph_help.wzp"));
  QFile::remove(platform::ModelToQPath(platform::JoinPath(exeDir, "files.res")));
  return packed;
}

double MegabytesToGigabytes(double mb) { return std::round(mb / 1024 * 100) / 100; }

double TempFilesSizeMB(std::string_view exeDir, std::string_view tempDir) {
  const AnsiString exe(exeDir);
  return (FolderSize(exe + "\\voice") + FolderSize(exe + "\\speak") + FolderSize(tempDir)) / 1048576;
}

double TempFilesSizeGB(std::string_view exeDir, std::string_view tempDir) {
  return MegabytesToGigabytes(TempFilesSizeMB(exeDir, tempDir));
}

double FreeDiskSpaceGB(std::string_view path) {
  const QStorageInfo disk(platform::ModelToQPath(path));
  if (!disk.isValid()) return 0;
  return MegabytesToGigabytes(static_cast<double>(disk.bytesAvailable() >> 20));
}

AnsiString PageVoiceList(TDocument& doc) {
  AnsiString list;
  for (int i = 0; i < doc.PageCount; ++i) {
    TP* page = doc.Page(i);
    page->ParseRawText();
    if (page->voice_txt.empty()) continue;
    list += page->voice_nameb + "-" + page->voice_speed + "\t" + page->voice_txt + "\t" + IntToText(i) + "\r\n";
  }
  return list;
}

}  // namespace hlxk
