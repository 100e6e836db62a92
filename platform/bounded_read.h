// Reading files that come from outside (the user's programs and packages,
// downloads, archives): the one way they are opened and read.
//
//   * Only a plain file is read.  The name is opened without waiting (a
//     named pipe without a writer cannot block the open), the opened
//     descriptor is looked at, and a pipe, device, socket or folder is
//     refused by its type before a byte is read; a link is followed to what
//     it names and judged by that.
//   * The bytes are counted while they are read and the read stops at the
//     bound, whatever size the file claims (a file that grows while it is
//     read, or one whose size the system cannot tell).
//   * A text split into lines is bounded while it is split: the count of
//     lines and the length of each are checked line by line, so a file of
//     nothing but line ends is refused after the bound, not after all its
//     lines were made.
// Together a reader holds at most the accepted bytes plus what is built
// from them; a large file that is copied somewhere else is streamed through
// an opened file, never held whole.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_io.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

class QFile;

namespace hlxk::platform {

// The reason given for a pipe, device or socket: "不是普通文件".
AnsiString NotPlainFileReason();

// Opens an outside file for reading: a descriptor positioned at the start
// (blocking reads), or -1 with the reason in `result`.  `size` receives the
// file's size when given.
int OpenOutsideFile(const QString& fsPath, FileResult& result, int64_t* size = nullptr);
// The same as a QFile (opened for reading, owning the descriptor).
FileResult OpenOutsideFile(const QString& fsPath, QFile& file);

// Reads a whole outside file into bytes; fails (bytes emptied) when it is no
// plain file, cannot be read or holds more than maxBytes.
FileResult ReadOutsideFile(const QString& fsPath, std::string& bytes, int64_t maxBytes);

// Bounds of a text split into lines.
struct LineBounds {
  int maxLines = 0;
  size_t maxLineBytes = 0;
};
enum class LineSplit { Ok, TooManyLines, LineTooLong };

// Splits text into lines as TStringList::SetText does (CR LF, CR or LF end
// a line; a zero byte ends the text), appending them to `lines`, and stops
// at the first line past a bound: the answer says which.  `lines` then holds
// what was split so far.
LineSplit SplitLinesBounded(std::string_view text, const LineBounds& bounds, TStringList& lines);

// Whether the text keeps the bounds, counted as SplitLinesBounded splits
// it but without making the lines: for readers that hand the text on whole.
LineSplit CheckLineBounds(std::string_view text, const LineBounds& bounds);

// Reads an outside text file into lines (`lines` emptied first): the read
// of ReadOutsideFile, then the bounded split.  Too many lines fail with
// "行数太多", a line too long with "有一行太长"; `lines` is then empty.
FileResult ReadOutsideLines(const QString& fsPath, int64_t maxBytes, const LineBounds& bounds,
                            TStringList& lines);

// The bounds of a program text the user opens or a program includes: 16 MiB,
// 200000 lines, 1 MiB a line.
inline constexpr int64_t kMaxProgramTextBytes = int64_t{16} << 20;
inline constexpr LineBounds kProgramTextLines{200000, size_t{1} << 20};

}  // namespace hlxk::platform
