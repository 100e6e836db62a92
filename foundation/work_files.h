// File and folder operations that the editors, the runtime and the media
// tools share: reading, sizing and numbering files, listing folders,
// copying and moving folder trees with a progress display, patching a
// marker inside a file, the clipboard's file list and a few path tests.
//
// Paths are model paths (GBK, "\" between folders, see platform/paths.h).
// Nothing here reports to the user; missing files give empty texts, 0 or
// false.  Runs on the user-interface thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

namespace platform {
class TBitmap;
}
class CommandLog;
class CommandProgress;

// --- Files and folders -------------------------------------------------------

// The file's lines, each followed by CR LF (FileToText); empty when missing.
AnsiString ReadTextFile(std::string_view path);
// Replaces the file with the bytes through a temporary file, so a failed
// write leaves the old file whole.  False when it cannot be written.
bool SaveTextFile(std::string_view path, std::string_view bytes);

// Size in bytes of the first entry matching the path (which may hold "*" and
// "?" in its name); 0 when nothing matches.
double FileSizeReal(std::string_view path);
// Sum of the sizes of every file of the folder tree (links count 0 and are
// not followed).
double FolderSize(std::string_view folder);

// "<path without extension><n><extension>" for the smallest n from 1 whose
// file does not exist; the name with 1000 when all up to it exist.
AnsiString FreeNumberedName(std::string_view path);
// SplitBeforeLast(".") + text + "." + SplitAfterLast("."); "clip" + "_x"
// gives "clip_x.".
AnsiString InsertBeforeExt(std::string_view name, std::string_view text);
// -1 missing, 2 folder, 1 anything else.
int PathKind(std::string_view path);
// Renames (moves) a file or folder; true on success.  An existing target is
// not replaced.
bool RenamePath(std::string_view oldPath, std::string_view newPath);
// Moves a file onto the new name in one step, replacing a file there (the
// old one stays whole until the new one has its name); both in one folder
// tree of one file system.  True on success.
bool RenameFileReplacing(std::string_view oldPath, std::string_view newPath);
// The system's temporary folder as a model path with a trailing "\".
AnsiString WindowsTempPath();
// Every ".", "/", ":" and "\" replaced by "_".
AnsiString FlattenPathName(std::string_view text);

// Clears the list and adds folder + "\" + name of each plain file matching
// "*.<extension>" ("*.*" for an empty extension); returns the count.
int ListFilePathsByExt(std::string_view folder, std::string_view extension, TStringList& list);

// Extensions without dot, ASCII letter case ignored.
bool IsPictureExt(std::string_view ext);  // png jpg jpeg gif bmp
bool IsSoundExt(std::string_view ext);    // mp3 wav m4a
bool IsVideoExt(std::string_view ext);    // mp4 avi

// --- Copying and moving folders ------------------------------------------------

// The progress display of a copy: a bar set to 0 with the file count as its
// maximum and shown, stepped once per listed file, hidden at the end.
class CopyProgress {
 public:
  virtual ~CopyProgress() = default;
  virtual void Begin(int count) = 0;
  virtual void Step() = 0;
  virtual void End() = 0;
};
// Shows the copy through the user-interface services' progress.
class UiCopyProgress final : public CopyProgress {
 public:
  void Begin(int count) override;
  void Step() override;
  void End() override;
};

// Copies every file of the source tree to target + its relative part (with
// keepName: target + "\" + the source's last folder name + relative part),
// creating folders and replacing existing files.  Does nothing for a source
// of 2 characters or fewer.  With deleteSource the source's files are
// removed only once every one of them was copied and checked, then the
// emptied folders of the source; when any file could not be copied (or the
// destination is the source file itself) the whole source stays as it was,
// and a file that appeared after the listing stays too.  A destination that
// is the source file itself is skipped.  A tree holding a name GBK cannot
// hold is refused whole (ReportUnusableName, nothing copied or removed).
// Returns the number of files copied.
int CopyFolderTree(std::string_view source, std::string_view target, CopyProgress* progress,
                   bool deleteSource, bool keepName);
// CopyFolderTree with deletion, without keeping the name.
int MoveFolder(std::string_view source, std::string_view target, CopyProgress* progress);
// Copies the folder to its parent + "\" + its name + "_复制" (then "_复制1",
// "_复制2" … up to "_复制1000", the first that does not exist) and returns
// that path.
AnsiString CopyFolderBeside(std::string_view folder, CopyProgress* progress);

// --- Patching a marker ------------------------------------------------------------

// The text n times; empty for n <= 0.
AnsiString RepeatText(std::string_view text, int n);

// --- Clipboard ----------------------------------------------------------------------

// The files on the clipboard (a file list, text/uri-list of local files):
// the first one, or with `all` every one followed by CR LF.  Empty when the
// clipboard holds no files or there is no graphical session.
AnsiString ClipboardFiles(bool all);
// Puts one file on the clipboard as a file list; false without a graphical
// session.
bool SetClipboardFile(std::string_view path);
// The clipboard's plain text as GBK (empty without text or a graphical
// session), and putting GBK text there as plain text; false without a
// graphical session.
AnsiString ClipboardText();
bool SetClipboardText(std::string_view text);
// Whether the clipboard holds a picture (false without a graphical session).
bool ClipboardHasPicture();
// The clipboard's picture; false (picture untouched) when it holds none.
bool ClipboardPicture(platform::TBitmap& picture);
// Puts a picture on the clipboard; false without a graphical session.
bool SetClipboardPicture(const platform::TBitmap& picture);

// --- Video re-encoding ---------------------------------------------------------------

// Re-encodes the video at 150 kbit/s into "<video without extension>b.<ext>"
// (an existing one is replaced); returns that path, or empty on failure.
AnsiString ShrinkVideoBitrate(std::string_view workFolder, std::string_view video,
                              CommandLog* log = nullptr, CommandProgress* progress = nullptr);

}  // namespace hlxk
