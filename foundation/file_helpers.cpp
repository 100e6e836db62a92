// File-name tests, file searches, whole-file text and the lock test.
#include "foundation/file_helpers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <initializer_list>

#include "foundation/text_helpers.h"
#include "platform/bounded_read.h"
#include "platform/paths.h"

namespace hlxk {
namespace {


// The bytes after the last "." (no GBK trail byte is a "."), or false when
// there is no ".".
bool ExtensionAfterDot(std::string_view name, std::string_view& ext) {
  const size_t p = name.rfind('.');
  if (p == std::string_view::npos) return false;
  ext = name.substr(p + 1);
  return true;
}

bool ExtensionIsOneOf(std::string_view name, std::initializer_list<std::string_view> wanted) {
  std::string_view ext;
  if (!ExtensionAfterDot(name, ext)) return false;
  return std::any_of(wanted.begin(), wanted.end(),
                     [&](std::string_view w) { return EqualsNoCase(ext, w); });
}

struct PlainFile {
  AnsiString name;  // GBK
  bool exact;       // false when GBK cannot hold the name
};

// The plain files of the folder that match the mask (model texts), in byte
// order of their file-system names.
std::vector<PlainFile> PlainFileMatches(std::string_view folder, std::string_view mask) {
  std::vector<PlainFile> out;
  if (mask.empty()) return out;
  // The mask may carry folders of its own ("sub\*.png"), as a file search
  // of folder + "\" + mask would take them.
  const AnsiString whole = platform::JoinPath(folder, mask);
  const AnsiString dir = platform::ExtractFilePath(whole);
  const AnsiString nameMask = platform::ExtractFileName(whole);
  if (nameMask.empty()) return out;
  const QDir qdir(platform::ModelToQPath(dir.empty() ? "." : dir));
  if (!qdir.exists()) return out;
  // Files only: no folders, no hidden entries, no FIFOs, sockets or devices
  // (the system files of this platform).
  QStringList names = qdir.entryList(QDir::Files, QDir::NoSort);
  std::vector<std::string> utf8;
  utf8.reserve(static_cast<size_t>(names.size()));
  for (const QString& n : names) utf8.push_back(n.toStdString());
  std::sort(utf8.begin(), utf8.end());
  for (const std::string& n : utf8) {
    AnsiString gbk = platform::Utf8ToGbk(n);
    if (!platform::MatchesFileMask(nameMask, gbk)) continue;
    const bool exact = platform::GbkToUtf8(gbk) == n;
    out.push_back({std::move(gbk), exact});
  }
  return out;
}

}  // namespace

AnsiString StripTrailingBackslash(std::string_view path) {
  if (path.empty() || path.back() != '\\') return AnsiString(path);
  // Walk the characters so that the trail byte of a double-byte character
  // is never taken for the separator.
  size_t i = 0;
  size_t lastCharStart = 0;
  while (i < path.size()) {
    lastCharStart = i;
    i += (IsGbkLeadByte(static_cast<unsigned char>(path[i])) && i + 1 < path.size()) ? 2 : 1;
  }
  if (lastCharStart != path.size() - 1) return AnsiString(path);
  return AnsiString(path.substr(0, path.size() - 1));
}

bool IsPictureFileName(std::string_view name) {
  return ExtensionIsOneOf(name, {"png", "jpg", "jpeg", "gif", "bmp"});
}

bool IsProjectFileName(std::string_view name) { return ExtensionIsOneOf(name, {"hl"}); }

AnsiString FirstFileMatch(std::string_view folder, std::string_view mask) {
  for (PlainFile& f : PlainFileMatches(folder, mask)) {
    // A name that GBK cannot hold would not lead back to the file.
    if (f.exact) return std::move(f.name);
  }
  return {};
}

int CountFiles(std::string_view folder, std::string_view mask) {
  return static_cast<int>(PlainFileMatches(folder, mask).size());
}

AnsiString FileToText(std::string_view fileName) {
  if (fileName.empty() || !platform::FileExists(fileName)) return {};
  // A pipe or a device standing at the name reads as nothing.
  std::string bytes;
  if (!platform::ReadOutsideFile(platform::ModelToQPath(fileName), bytes, int64_t{1} << 31)) return {};
  TStringList lines;
  lines.SetText(bytes);
  return lines.Text();
}

bool IsFileLocked(std::string_view fileName) {
  if (fileName.empty() || !platform::FileExists(fileName)) return false;
  const std::string fs = platform::ResolveFsPath(fileName);
  const int fd = ::open(fs.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return true;  // read-only, not ours, or otherwise refused
  bool locked = false;
  // Another open file holding a whole-file lock ...
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    locked = true;
  } else {
    ::flock(fd, LOCK_UN);
    // ... or another process holding a record lock on some part of it.
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    probe.l_len = 0;
    if (::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK) locked = true;
  }
  ::close(fd);
  return locked;
}

}  // namespace hlxk
