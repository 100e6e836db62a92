// Writing files below a folder whose contents are not trusted (restoring an
// archive into a folder that may already hold links).
//
// Every name is opened relative to the handle of the folder above it and
// links are never followed: a folder on the way that is a link is refused,
// a file is written to a new, exclusively created temporary beside it and
// renamed over the name (a link standing at the name is replaced, never
// written through).  So nothing is ever written outside the folder, however
// its contents were prepared.  Names match existing entries up to ASCII
// letter case, as FindFileNoCase does.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gbk.h"

namespace hlxk::platform {

class ContainedFolder {
 public:
  // Opens the folder (a file-system path; the folder itself may be a link,
  // since the caller chose it).
  explicit ContainedFolder(const std::string& fsFolder);
  ~ContainedFolder();
  ContainedFolder(const ContainedFolder&) = delete;
  ContainedFolder& operator=(const ContainedFolder&) = delete;

  bool IsOpen() const { return fd_ >= 0; }

  // Gives up to `want` bytes into `buf`; the count, 0 or less at the end or
  // on an error.
  using Source = std::function<std::int64_t(char* buf, std::int64_t want)>;

  // Writes `size` bytes from the source as the file at the relative path
  // `parts` (UTF-8 names, the last one the file's).  Missing folders on the
  // way are made when `makeFolders`.  False, with the reason in GBK, when
  // anything fails; the old file then stays as it was.
  bool WriteFile(const std::vector<std::string>& parts, bool makeFolders, std::int64_t size,
                 const Source& source, AnsiString& reason) const;

  // Opens the plain file at the relative path `parts` (UTF-8 names) for
  // reading, with the same walk: no link is followed, neither on the way nor
  // at the end, so what is opened lies inside the folder.  The descriptor,
  // or -1 with the reason in GBK.
  int OpenFileForReading(const std::vector<std::string>& parts, AnsiString& reason) const;

 private:
  int fd_ = -1;
  std::string path_;
};

// Creates a file that did not exist, never through a link: an entry already
// standing at the name (a file left over, or a link) is removed first (a
// link itself, never what it names).  The open descriptor (read and write),
// or -1 with the reason in GBK.
int CreateFreshFile(const std::string& fsPath, AnsiString& reason);

}  // namespace hlxk::platform
