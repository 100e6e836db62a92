// Paths as the model keeps them and as the file system knows them.
//
// A model path is GBK text with "\" between folders, as documents, settings
// and every other part of the program build them ("C:\hlxk\temp\a.png");
// "/" is accepted as a separator too.  A file-system path is UTF-8 with "/".
//
// Mapping model -> file system (ModelToFsPath):
//   * GBK becomes UTF-8, every "\" becomes "/", runs of separators collapse
//     into one (Windows reads "a\\b" as "a\b").
//   * A path with a drive ("D:\...") whose first folder is the program folder
//     `hlxk` (any letter case) lands in the data folder (DataFolderFsPath,
//     see data_folder.h):  "D:\hlxk\我的资源\a.png" -> "<data>/我的资源/a.png".
//     Documents made on other machines name their materials this way, with
//     whatever drive the program was installed on.
//   * Any other drive path goes to the file-system root with the drive
//     dropped: "E:\clips\a.mp4" -> "/clips/a.mp4"; "E:" alone -> "/".
//   * A path without a drive keeps its form: "\home\u\a.hl" -> "/home/u/a.hl",
//     "sub\a.txt" -> "sub/a.txt" (relative to the current folder).
//
// Mapping file system -> model (FsToModelPath):
//   * A path inside the data folder comes back below the program folder the
//     model knows, kProgramFolderModelPath ("C:\hlxk"):
//     "<data>/temp/a.png" -> "C:\hlxk\temp\a.png".  Paths the program stores
//     thus read like those of the Windows program and survive a move of the
//     data folder (HLXK_HOME).
//   * Every other path is converted as it stands: UTF-8 -> GBK, "/" -> "\":
//     "/home/u/a.hl" -> "\home\u\a.hl", which ModelToFsPath maps back.
//   * A character that GBK cannot hold becomes "?"; such a path does not map
//     back (the `exact` out-flag says so).  A "\" inside a file-system name is
//     read as a separator on the way back.
//
// The byte-level helpers (JoinPath, Extract*, ChangeFileExt) work on GBK
// model paths and know double-byte characters: a trail byte 0x5C (the
// second byte of "乗" and others) is never taken for a "\".
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gbk.h"

namespace hlxk::platform {

// The program folder as the model sees it: no trailing backslash.
inline constexpr std::string_view kProgramFolderModelPath = "C:\\hlxk";

// --- model <-> file system ----------------------------------------------

std::string ModelToFsPath(std::string_view modelPath);
// `exact` (optional) is set to false when some character could not be held
// in GBK, so that the result would not lead back to the same file.
AnsiString FsToModelPath(std::string_view fsPath, bool* exact = nullptr);

// The one path rule for every file the program opens, reads or writes: the
// file-system path of a model path for Qt's file classes (and the writer of
// file_io.h), with existing names found whatever their letter case
// (ResolveFsPath below), as Windows finds them: "cat.hl" names an existing
// "Cat.hl", so reading and writing meet the same file.
QString ModelToQPath(std::string_view modelPath);
AnsiString QPathToModel(const QString& fsPath, bool* exact = nullptr);

// A model path as the user's file system writes it (GBK), for the title
// bar, the recent lists and messages: "C:\hlxk\a.hl" -> "/home/u/hlxk/a.hl".
// Texts that hold a path show it through this, never in the model's form.
AnsiString DisplayPath(std::string_view modelPath);

// --- names and extensions of model paths --------------------------------

// dir + "\" + name with exactly one separator between them; an empty dir
// gives the name, an empty name the dir with a separator at the end.
AnsiString JoinPath(std::string_view dir, std::string_view name);
// Everything up to and including the last "\", "/" or ":" ("C:\a\b.txt" ->
// "C:\a\"); empty when there is none.
AnsiString ExtractFilePath(std::string_view path);
// The folder without its trailing separator, except at a root: "C:\a\b.txt"
// -> "C:\a", "C:\b.txt" -> "C:\", "\b.txt" -> "\", "b.txt" -> "".
AnsiString ExtractFileDir(std::string_view path);
// The part after the last "\", "/" or ":".
AnsiString ExtractFileName(std::string_view path);
// The extension with its dot ("a\b.txt" -> ".txt", "a.b\c" -> "", "x." ->
// "."); empty when the name has no dot.
AnsiString ExtractFileExt(std::string_view path);
// Replaces the extension (or appends one): ChangeFileExt("a\b.hl", ".hlt").
AnsiString ChangeFileExt(std::string_view path, std::string_view ext);

// --- looking at the disk -------------------------------------------------

// The name of an existing entry of the file-system folder `fsDir` that equals
// `name` up to ASCII letter case (other bytes must match exactly), as it is
// spelled on disk; the exact spelling wins when it exists, otherwise the
// first match in byte order.  Both in UTF-8.  Empty when there is none.
std::string FindFileNoCase(std::string_view fsDir, std::string_view name);

// ModelToFsPath, then every folder and file name that does not exist as
// spelled is replaced by its spelling on disk (FindFileNoCase), from the
// start of the path on, as Windows would find it.  Names below the first one
// that exists in no spelling are kept as given.
std::string ResolveFsPath(std::string_view modelPath);

// Windows' answers on model paths (letter case ignored as above).
bool FileExists(std::string_view modelPath);       // a file, not a folder
bool DirectoryExists(std::string_view modelPath);  // a folder
// Creates the folder with all missing parents; true when it exists
// afterwards.  An empty path gives false.
bool ForceDirectories(std::string_view modelPath);

// Windows file-name masks: "*" any run, "?" one character, letter case of
// a-z ignored; "*.*" matches every name, and a mask ending in ".*" also
// matches the name without any extension ("a.*" matches "a").  GBK texts.
bool MatchesFileMask(std::string_view mask, std::string_view name);

// One entry of a folder listing.
struct FolderEntry {
  AnsiString name;        // GBK
  bool isFolder = false;
  bool hidden = false;    // the name starts with "." (the platform's hidden)
  uint64_t size = 0;      // bytes; 0 for folders
  bool nameExact = true;  // false when the name has characters GBK lacks
};

// Whether a listing holds the entries whose names GBK cannot hold.
enum class UnusableNames {
  leftOut,  // lists the user picks from, lookups, one folder's plain files
  listed,   // whole-tree work: such an entry makes it refuse, never skip
};

// The entries of a folder (model path) whose names match the mask, without
// "." and "..", in byte order of their file-system names; hidden ones
// included.  Empty when the folder does not exist.
//
// An entry whose name GBK cannot hold has no model name that leads back to
// it, so no list offers it as if it could be opened: it is left out.  Work
// on a whole tree (copying, moving or packing a folder) asks for such
// entries as well (nameExact false, the lacking characters as "?") and
// refuses the whole operation, with ReportUnusableName, before touching
// anything; deleting a tree works on the platform's bytes and sees them all.
std::vector<FolderEntry> ListFolder(std::string_view modelDir, std::string_view mask = "*",
                                    UnusableNames unusable = UnusableNames::leftOut);

}  // namespace hlxk::platform
