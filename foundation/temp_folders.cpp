// Marked temporary folders and their cleaning.
#include "foundation/temp_folders.h"

#include "foundation/ffmpeg_commands.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

AnsiString MarkerOf(std::string_view folder) {
  return platform::JoinPath(folder, kTempFolderMarker);
}

bool Mark(std::string_view folder) {
  if (platform::FileExists(MarkerOf(folder))) return true;
  return platform::WriteWholeFile(MarkerOf(folder), "hlxk temporary folder\r\n").ok;
}

AnsiString Trimmed(std::string_view folder) {
  AnsiString f(folder);
  while (f.size() > 1 && f.back() == '\\') f.pop_back();
  return f;
}

}  // namespace

bool EnsureTempFolder(std::string_view folder, bool ours) {
  if (folder.empty()) return false;
  const bool existed = platform::DirectoryExists(folder);
  if (!existed && !platform::ForceDirectories(folder)) return false;
  if (!existed || ours) Mark(folder);
  return true;
}

bool IsMarkedTempFolder(std::string_view folder) {
  return platform::DirectoryExists(folder) && platform::FileExists(MarkerOf(folder));
}

TempCleanResult DeleteTempFolder(std::string_view folder) {
  if (!platform::DirectoryExists(folder)) return TempCleanResult::kGone;
  if (!IsMarkedTempFolder(folder)) return TempCleanResult::kRefused;
  if (!DeleteFolderTree(folder, true)) return TempCleanResult::kRefused;
  if (!platform::DirectoryExists(folder)) return TempCleanResult::kGone;
  // Something could not go: the folder is still the program's.
  Mark(folder);
  return TempCleanResult::kStayed;
}

void EnsureTempFolders(std::string_view programFolder, std::string_view tempFolder) {
  const AnsiString temp = Trimmed(tempFolder);
  const bool ours = EqualsNoCase(temp, platform::JoinPath(Trimmed(programFolder), "temp"));
  EnsureTempFolder(temp, ours);
  for (const char* sub : {"pro", "tmpmp4", "play"})
    EnsureTempFolder(platform::JoinPath(temp, sub), IsMarkedTempFolder(temp));
}

void CleanTempContent(std::string_view programFolder, std::string_view tempFolder,
                      TStringList& stayed) {
  const AnsiString program = Trimmed(programFolder);
  const AnsiString speak = platform::JoinPath(program, "speak");
  const AnsiString temp = Trimmed(tempFolder);
  const AnsiString ownTemp = platform::JoinPath(program, "temp");
  struct Folder {
    AnsiString path;
    bool ours;
  };
  const Folder folders[] = {
      {platform::JoinPath(program, "voice"), true},
      {platform::JoinPath(speak, "temp"), true},
      {temp, EqualsNoCase(temp, ownTemp)},
  };
  for (const Folder& f : folders) {
    if (f.ours && platform::DirectoryExists(f.path)) Mark(f.path);
    if (DeleteTempFolder(f.path) != TempCleanResult::kGone) stayed.Add(f.path);
  }
  for (const char* mask : {"*.wav", "*.mp3", "*.ti", "*.txt"}) DeleteFolderFilesByMask(speak, mask);
  EnsureTempFolders(program, temp);
}

}  // namespace hlxk
