/*
 * Reads files the program did not make itself, holding them to limits on size, line count and line
 * length. The descriptor version of OpenOutsideFile does the opening and checking; the QFile
 * version and ReadOutsideFile build on it. ReadOutsideLines reads the bytes and passes them to
 * SplitLinesBounded, which shares WalkLines with CheckLineBounds. Failures come back as a
 * FileResult with a reason for the user, and the descriptor is closed on each failing path.
 */
#include "platform/bounded_read.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hlxk::platform {

namespace {

AnsiString UnreadableReason() { return "无法读取文件"_gbk; }
AnsiString TooLargeReason() { return "文件太大"_gbk; }

}  // namespace

AnsiString NotPlainFileReason() { return "不是普通文件"_gbk; }

int OpenOutsideFile(const QString& fsPath, FileResult& result, int64_t* size) {
  const QByteArray path = QFile::encodeName(fsPath);
  if (path.isEmpty()) {
    result = FileResult::Failed(UnreadableReason());
    return -1;
  }
  // Without waiting: a pipe nobody writes to would hold the open forever.
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    result = FileResult::Failed(UnreadableReason());
    return -1;
  }
  struct stat st {};
  // The open descriptor is examined, not the path, so the file checked is the file read even if
  // the name changes hands in between.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const bool folder = S_ISDIR(st.st_mode);
    ::close(fd);
    result = FileResult::Failed(folder ? UnreadableReason() : NotPlainFileReason());
    return -1;
  }
  // A plain file: reads block as usual again.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    result = FileResult::Failed(UnreadableReason());
    return -1;
  }
  // The size at this moment; the file may still grow or shrink before it is read.
  if (size) *size = static_cast<int64_t>(st.st_size);
  result = FileResult::Ok();
  return fd;
}

FileResult OpenOutsideFile(const QString& fsPath, QFile& file) {
  FileResult result;
  const int fd = OpenOutsideFile(fsPath, result);
  if (fd < 0) return result;
  // With AutoCloseHandle the QFile closes the descriptor later; if open fails it has not taken it
  // over, so it is closed here.
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return FileResult::Failed(UnreadableReason());
  }
  return result;
}

FileResult ReadOutsideFile(const QString& fsPath, std::string& bytes, int64_t maxBytes) {
  bytes.clear();
  FileResult result;
  int64_t size = 0;
  const int fd = OpenOutsideFile(fsPath, result, &size);
  if (fd < 0) return result;
  // Refused before memory is set aside; a size equal to maxBytes is allowed.
  if (size > maxBytes) {
    ::close(fd);
    return FileResult::Failed(TooLargeReason());
  }
  // The size the file had goes straight into the text; whatever it has
  // grown by since follows in chunks.  A read that fails leaves no text.
  bool failed = false;
  // Returns 0 both at the end of the file and on an error; only `failed` tells them apart. A read
  // interrupted by a signal is tried again.
  const auto read_some = [&](char* into, size_t room) -> size_t {
    for (;;) {
      const ssize_t n = ::read(fd, into, room);
      if (n >= 0) return static_cast<size_t>(n);
      if (errno == EINTR) continue;
      failed = true;
      return 0;
    }
  };
  bytes.resize(static_cast<size_t>(size));
  size_t got = 0;
  while (got < bytes.size()) {
    const size_t n = read_some(bytes.data() + got, bytes.size() - got);
    if (n == 0) break;
    got += n;
  }
  // A file that shrank ends early, and the unread rest of the buffer is cut off.
  bytes.resize(got);
  char chunk[64 * 1024];
  while (!failed) {
    const size_t n = read_some(chunk, sizeof chunk);
    if (n == 0) break;
    // Checked before appending: with maxBytes 100000, a file that had 90000 bytes and grew by
    // 20000 is refused at 110000.
    if (static_cast<int64_t>(bytes.size() + n) > maxBytes) {
      ::close(fd);
      bytes = std::string();
      return FileResult::Failed(TooLargeReason());
    }
    bytes.append(chunk, n);
  }
  if (failed) {
    ::close(fd);
    bytes.clear();
    return FileResult::Failed(UnreadableReason());
  }
  ::close(fd);
  return FileResult::Ok();
}

namespace {

// Walks the lines of the text as TStringList::SetText cuts them, handing
// each to `take`, and stops at the first line past a bound.
template <class Take>
LineSplit WalkLines(std::string_view text, const LineBounds& bounds, Take take) {
  // The text ends at its first zero byte; what follows is neither handed on nor counted.
  const size_t zero = text.find('\0');
  if (zero != std::string_view::npos) text = text.substr(0, zero);
  int count = 0;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    // Counted before the line is taken, so exactly maxLines lines pass and the next one stops the
    // walk. Empty text has no lines.
    if (++count > bounds.maxLines) return LineSplit::TooManyLines;
    size_t j = i;
    while (j < n && text[j] != '\r' && text[j] != '\n') ++j;
    if (j - i > bounds.maxLineBytes) return LineSplit::LineTooLong;
    take(text.substr(i, j - i));
    // CR LF is one line end, CR or LF alone is one too: "a\r\nb\rc\n" gives a, b and c, with no
    // empty line after the last end, while "a\n\rb" gives a, an empty line and b.
    if (j < n) j += (text[j] == '\r' && j + 1 < n && text[j + 1] == '\n') ? 2 : 1;
    i = j;
  }
  return LineSplit::Ok;
}

}  // namespace

// Lines are added to what `lines` already holds, and those before the offending one stay in it
// when a bound is passed.
LineSplit SplitLinesBounded(std::string_view text, const LineBounds& bounds, TStringList& lines) {
  return WalkLines(text, bounds, [&](std::string_view line) { lines.Add(AnsiString(line)); });
}

// The same walk with nothing stored, so its verdict always agrees with SplitLinesBounded.
LineSplit CheckLineBounds(std::string_view text, const LineBounds& bounds) {
  return WalkLines(text, bounds, [](std::string_view) {});
}

FileResult ReadOutsideLines(const QString& fsPath, int64_t maxBytes, const LineBounds& bounds,
                            TStringList& lines) {
  lines.Clear();
  std::string bytes;
  const FileResult read = ReadOutsideFile(fsPath, bytes, maxBytes);
  if (!read) return read;
  const LineSplit split = SplitLinesBounded(bytes, bounds, lines);
  if (split == LineSplit::Ok) return read;
  // Drops the lines added before the bound was passed, so a failure leaves the list empty.
  lines.Clear();
  return FileResult::Failed(split == LineSplit::TooManyLines ? "行数太多"_gbk : "有一行太长"_gbk);
}

}  // namespace hlxk::platform
