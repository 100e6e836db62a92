/*
 * Builds and packs the text files kept beside the program, backs up its folder, and works out copy
 * targets and the size of temporary files. The material packers join or read a text and pass it to
 * WriteListAndPack, which writes material_<kind>.txt, packs it as .wzp and removes files.res. No
 * state is held between calls: folders and the time come in as arguments, and results leave as
 * files or return values.
 */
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

using namespace hlxk::literals;

void JoinFolderMaterials(std::string_view folder, AnsiString& text) {
  TStringList names;
  ListFilesByMask(folder, "*.sc", names);
  // Appended to what `text` already holds, in the order of the listing and with nothing put
  // between the files.
  for (const AnsiString& name : names) text += MaterialFileText(platform::JoinPath(folder, name));
}

int CopyFolderFilesExceptExe(std::string_view source, std::string_view target) {
  int copied = 0;
  platform::ForceDirectories(target);
  for (const platform::FolderEntry& e : platform::ListFolder(source)) {
    // Subfolders are not entered, and the extension is compared without case, so SETUP.EXE is
    // skipped too. A file that fails to copy is left out of the count without stopping the loop.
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

namespace {

AnsiString SystemFolder(std::string_view exeDir, std::string_view folder) {
  return platform::JoinPath(platform::JoinPath(exeDir, "系统素材"_gbk), folder);
}

void DropResourceCache(std::string_view exeDir) {
  QFile::remove(platform::ModelToQPath(platform::JoinPath(exeDir, "files.res")));
}

// <exeDir>\material_<kind>.txt from the text, packed beside it.
bool WriteListAndPack(std::string_view exeDir, std::string_view kind, std::string_view text) {
  const AnsiString base = platform::JoinPath(exeDir, "material_" + AnsiString(kind));
  // Packing runs only after the .txt was written; the cache is dropped in either case.
  const bool written = platform::WriteWholeFile(base + ".txt", text).ok && PackText(text, base + ".wzp");
  DropResourceCache(exeDir);
  return written;
}

}  // namespace

bool BuildMaterialScPackage(std::string_view exeDir) {
  AnsiString text;
  JoinFolderMaterials(SystemFolder(exeDir, "通用"_gbk), text);
  return WriteListAndPack(exeDir, "sc", text);
}

bool PackShapeLibrary(std::string_view exeDir, std::string_view folder, std::string_view kind) {
  const AnsiString source = SystemFolder(exeDir, folder);
  AnsiString text;
  JoinFolderMaterials(source, text);
  // The joined text also stays in the source folder as material.txt, which PackReadyMaterialList
  // reads. If it cannot be written, nothing is packed.
  if (!platform::WriteWholeFile(platform::JoinPath(source, "material.txt"), text).ok) return false;
  return WriteListAndPack(exeDir, kind, text);
}

bool PackReadyMaterialList(std::string_view exeDir, std::string_view folder, std::string_view kind) {
  // Takes material.txt as it stands, so edits made in it are packed; PackShapeLibrary would
  // overwrite them with a fresh join.
  const AnsiString list = platform::JoinPath(SystemFolder(exeDir, folder), "material.txt");
  std::string text;
  if (!platform::FileExists(list) || !platform::ReadWholeFile(list, text).ok) return false;
  return WriteListAndPack(exeDir, kind, text);
}

bool PackProgramHelp(std::string_view exeDir) {
  const auto file = [exeDir](const char* name) { return platform::JoinPath(exeDir, name); };
  if (!platform::FileExists(file("program_help.txt"))) return false;
  bool packed = PackFile(file("program_help.txt"), file("program_help.wzp"));
  for (const char* other : {"python_help", "pro_graph_help"}) {
    const AnsiString text = file(other) + ".txt";
    // PackFile stands before `packed` so that it still runs after an earlier failure. A missing
    // extra help text is skipped and is no failure, while program_help.txt is required.
    if (platform::FileExists(text)) packed = PackFile(text, file(other) + ".wzp") && packed;
  }
  DropResourceCache(exeDir);
  return packed;
}

TSystemMaterialCopy SystemMaterialCopyOf(std::string_view exeDir, std::string_view docFile) {
  // Only works out paths and kind; nothing is copied here. An empty source tells the caller that
  // there is nothing to copy.
  TSystemMaterialCopy copy;
  if (docFile.empty()) return copy;
  const AnsiString ext = platform::ExtractFileExt(docFile);
  const AnsiString name = platform::ExtractFileName(docFile);
  copy.source = AnsiString(docFile);
  if (EqualsNoCase(ext, ".trk")) {
    copy.kind = TSystemMaterialCopy::Track;
    copy.target = platform::JoinPath(SystemFolder(exeDir, "运动轨迹线"_gbk), name);
  } else if (EqualsNoCase(ext, ".hap")) {
    copy.kind = TSystemMaterialCopy::Expression;
    copy.target = platform::JoinPath(SystemFolder(exeDir, "表情"_gbk), name);
  } else if (EqualsNoCase(ext, ".sc") || EqualsNoCase(ext, ".hl")) {
    copy.kind = TSystemMaterialCopy::Material;
    // A document stands for the .sc of the same name: D:\a\fox.hl gives the source D:\a\fox.sc. If
    // that file does not exist the source is emptied, while kind and target stay set.
    if (EqualsNoCase(ext, ".hl")) copy.source = platform::ChangeFileExt(docFile, ".sc");
    copy.target = platform::JoinPath(SystemFolder(exeDir, "通用"_gbk), platform::ExtractFileName(copy.source));
    if (!platform::FileExists(copy.source)) copy.source.clear();
  } else {
    copy.source.clear();
  }
  return copy;
}

// Rounds to two decimals: 1300 MB / 1024 * 100 is about 126.95, which rounds to 127 and gives
// 1.27.
double MegabytesToGigabytes(double mb) { return std::round(mb / 1024 * 100) / 100; }

double TempFilesSizeMB(std::string_view exeDir, std::string_view tempDir) {
  const AnsiString exe(exeDir);
  // Adds up three folders, two of them under the program folder, and turns bytes into megabytes
  // (1024 * 1024 = 1048576).
  return (FolderSize(exe + "\\voice") + FolderSize(exe + "\\speak") + FolderSize(tempDir)) / 1048576;
}

double TempFilesSizeGB(std::string_view exeDir, std::string_view tempDir) {
  return MegabytesToGigabytes(TempFilesSizeMB(exeDir, tempDir));
}

}  // namespace hlxk
