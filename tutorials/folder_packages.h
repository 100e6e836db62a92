// Folder packages: a whole folder as one file (the folder archive of
// foundation/folder_archive.h).  ".fzp" packs any folder; ".tzf" packs a
// tutorial folder, whose top level may hold the marker files "index.txt"
// (the file name of the tutorial to open first) and "__dstpath__.txt" (the
// folder's own name, under which the player copies it into "课程\").
//
// What the folder package window (Tdlg_folder_zip) knows without its
// window: its entry rows, the free names of packs and expansions, the
// folder it hands back, the tutorial folder rules, and its settings file
// "_folder.ini" in the program folder.  Paths are model paths.
#pragma once

#include <optional>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// The window's modes.
inline constexpr int kFolderPackageMode = 0;   // "文件夹压缩与解压"
inline constexpr int kTutorialFolderMode = 1;  // "文件夹打包生成教程"

// The marker file of a tutorial folder that names its place under "课程\".
inline constexpr const char* kTutorialTargetMarker = "__dstpath__.txt";

// Entry rows are kind "=" name: kind 0 a sub-folder, 1 a ".fzp" package
// (listed in the folder package mode only).
inline constexpr char kFolderRowKind = '0';
inline constexpr char kPackageRowKind = '1';
char FolderRowKind(std::string_view row);
AnsiString FolderRowName(std::string_view row);

// The rows of a folder, sorted by their texts (ASCII letter case ignored):
// every sub-folder, then every ".fzp" file (ASCII case ignored) in the
// folder package mode.  Other files, "." and ".." are never listed.
TStringList FolderPackageRows(std::string_view folder, int mode);

// The package a folder S is packed into: S + ".fzp", or the first free of
// S + "_1.fzp" … S + "_1000.fzp" (the last one when none is free).
AnsiString FreePackageName(std::string_view folder);
// The folder a package expands into: its folder and base name, or the first
// free of that name + "_1" … "_1000".
AnsiString FreeExpansionFolder(std::string_view package);

// The folder the window hands back: the current folder when the list is
// empty, the selected folder row's folder, else empty (no row, or a
// package row).
AnsiString ChosenFolder(std::string_view current, const TStringList& rows, int selected);

// The tutorials (".tzp", file names) of a tutorial folder, in name order.
TStringList TutorialFilesOf(std::string_view folder);
// "index.txt" of a tutorial folder: the name as its only line.  False when
// it cannot be written (the user told).
bool WriteTutorialIndex(std::string_view folder, std::string_view tutorialName);
// "_folder.ini": Drv (one character), Dir (no trailing "\"), File (the
// selected row, only with one).
struct TFolderZipState {
  AnsiString drive;
  AnsiString folder;
  AnsiString file;
};
AnsiString FolderZipStateFile(std::string_view programFolder);
// The state of the file; nothing when it is missing.  Lines split at their
// first "=", keys with ASCII case ignored, other lines skipped.
std::optional<TFolderZipState> LoadFolderZipState(std::string_view programFolder);
bool SaveFolderZipState(std::string_view programFolder, const TFolderZipState& state);

}  // namespace hlxk
