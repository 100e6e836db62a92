/*
 * Lists folders and packages as sortable text rows, picks unused names for packs and expansions,
 * and reads and writes two small files, the tutorial index and the window's state. Rows made by
 * FolderPackageRows are taken apart again by FolderRowKind and FolderRowName, which ChosenFolder
 * uses to turn a selection into a path. Folder arguments may end in a backslash, since it is
 * stripped before anything is appended.
 */
#include "tutorials/folder_packages.h"

#include <algorithm>

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// At most this many numbered names are tried before the last is reused.
constexpr int kMaxNumberedNames = 1000;

// Bytes are compared as unsigned, so GBK bytes from 0x80 up sort after ASCII; as signed chars they
// would be negative and come first. Letters outside A to Z are left as they are.
bool LessNoCase(const AnsiString& a, const AnsiString& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return static_cast<unsigned char>(lower(x)) < static_cast<unsigned char>(lower(y));
  });
}

// The first of name + end, name + "_1" + end … name + "_1000" + end that
// does not exist (files and folders alike); the last when all do.
AnsiString FirstFree(std::string_view name, std::string_view end) {
  AnsiString candidate = AnsiString(name) + AnsiString(end);
  // Each pass tests the current candidate and then builds the next: if "D:\a.fzp" exists,
  // "D:\a_1.fzp" is tried. The loop ends after building "_1000", so that last name is returned
  // without being tested.
  for (int i = 1; i <= kMaxNumberedNames && (platform::FileExists(candidate) || platform::DirectoryExists(candidate)); ++i)
    candidate = AnsiString(name) + "_" + std::to_string(i) + AnsiString(end);
  return candidate;
}

void Tell(const AnsiString& text) { platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk); }

}  // namespace

char FolderRowKind(std::string_view row) { return row.empty() ? '\0' : row[0]; }

AnsiString FolderRowName(std::string_view row) {
  // Split at the first "=", so a name that holds one stays whole: "0=a=b" gives "a=b".
  const size_t eq = row.find('=');
  return eq == std::string_view::npos ? AnsiString() : AnsiString(row.substr(eq + 1));
}

TStringList FolderPackageRows(std::string_view folder, int mode) {
  TStringList rows;
  for (const platform::FolderEntry& e : platform::ListFolder(StripTrailingBackslash(folder), "*")) {
    // Folders are tested first, so a folder named "x.fzp" is listed as a folder and not as a
    // package.
    if (e.isFolder)
      rows.Add(AnsiString(1, kFolderRowKind) + "=" + e.name);
    else if (mode == kFolderPackageMode && EqualsNoCase(platform::ExtractFileExt(e.name), ".fzp"))
      rows.Add(AnsiString(1, kPackageRowKind) + "=" + e.name);
  }
  // The kind character leads each row, so this one sort also puts the folders ("0=") ahead of the
  // packages ("1=").
  std::sort(rows.begin(), rows.end(), LessNoCase);
  return rows;
}

AnsiString FreePackageName(std::string_view folder) { return FirstFree(StripTrailingBackslash(folder), ".fzp"); }

AnsiString FreeExpansionFolder(std::string_view package) {
  // The extension is removed before names are tried: "D:\x\a.fzp" starts from "D:\x\a" and may
  // become "D:\x\a_1".
  return FirstFree(platform::ChangeFileExt(package, ""), "");
}

AnsiString ChosenFolder(std::string_view current, const TStringList& rows, int selected) {
  const AnsiString folder = StripTrailingBackslash(current);
  if (rows.Empty()) return folder;
  // The range tests stand before rows[selected] and guard that access; a list with nothing
  // selected ends here too.
  if (selected < 0 || selected >= rows.Count() || FolderRowKind(rows[selected]) != kFolderRowKind) return {};
  return folder + "\\" + FolderRowName(rows[selected]);
}

TStringList TutorialFilesOf(std::string_view folder) {
  TStringList names;
  for (const platform::FolderEntry& e : platform::ListFolder(StripTrailingBackslash(folder), "*.tzp"))
    if (!e.isFolder) names.Add(e.name);
  std::sort(names.begin(), names.end(), LessNoCase);
  return names;
}

bool WriteTutorialIndex(std::string_view folder, std::string_view tutorialName) {
  const AnsiString path = StripTrailingBackslash(folder) + "\\index.txt";
  const platform::FileResult written = platform::WriteWholeFile(path, AnsiString(tutorialName) + "\r\n");
  if (!written.ok) Tell(platform::SaveFailedMessage(written, path));
  return written.ok;
}

AnsiString FolderZipStateFile(std::string_view programFolder) {
  return StripTrailingBackslash(programFolder) + "\\_folder.ini";
}

std::optional<TFolderZipState> LoadFolderZipState(std::string_view programFolder) {
  std::string bytes;
  // A settings file of a few lines; anything larger is not one.
  if (!platform::ReadWholeFile(FolderZipStateFile(programFolder), bytes, 64 * 1024).ok) return std::nullopt;
  TFolderZipState state;
  // Fields without a line stay empty, and a repeated key keeps its last value.
  for (const AnsiString& line : TStringList(bytes)) {
    const size_t eq = line.find('=');
    if (eq == AnsiString::npos) continue;
    const std::string_view key = std::string_view(line).substr(0, eq);
    // Everything after the first "=" is kept untrimmed, so "File=1=a.fzp" gives "1=a.fzp".
    const AnsiString value = line.substr(eq + 1);
    if (EqualsNoCase(key, "Drv"))
      state.drive = value;
    else if (EqualsNoCase(key, "Dir"))
      state.folder = value;
    else if (EqualsNoCase(key, "File"))
      state.file = value;
  }
  return state;
}

bool SaveFolderZipState(std::string_view programFolder, const TFolderZipState& state) {
  // The drive is cut to one character, "D:" becoming "D"; an empty drive stays empty.
  AnsiString text = "Drv=" + state.drive.substr(0, 1) + "\r\nDir=" + StripTrailingBackslash(state.folder) + "\r\n";
  if (!state.file.empty()) text += "File=" + state.file + "\r\n";
  // Failure is reported by the result alone; unlike WriteTutorialIndex, no message is shown.
  return platform::WriteWholeFile(FolderZipStateFile(programFolder), text).ok;
}

}  // namespace hlxk
