#include "platform/file_io.h"

#include <QFile>
#include <QRandomGenerator>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <unordered_set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/bounded_read.h"
#include "platform/paths.h"

namespace hlxk::platform {

using namespace hlxk::literals;

namespace {

// Bytes collected before they go to the disk in one checked write.
constexpr size_t kBufferBytes = 64 * 1024;
// Written bytes are handed to the disk in steps of this many while the
// writer goes on (sync_file_range, which waits for nothing), so that the
// final fsync waits for the last step, not for the whole file.
constexpr off_t kWritebackStep = 256 * 1024;
// Names longer than this are shortened in the temporary's name (the file
// system allows 255 bytes).
constexpr size_t kMaxTempStem = 200;

// A temporary no writer holds is a leftover only when it has not changed
// for this long: a writer locks its temporary right after making it.
constexpr int kStaleSeconds = 3;

std::mutex g_budget_mutex;
int64_t g_budget = -1;
std::atomic<WriterDeathForTest> g_death{WriterDeathForTest::kNever};

void MaybeDieForTest(WriterDeathForTest here) {
  if (g_death.load() == here) ::_exit(kDiedForTestExitCode);
}

// How many of n bytes the test budget lets through (all when there is none).
size_t TakeBudget(size_t n) {
  std::lock_guard<std::mutex> lock(g_budget_mutex);
  if (g_budget < 0) return n;
  const size_t allowed = std::min<size_t>(n, static_cast<size_t>(g_budget));
  g_budget -= static_cast<int64_t>(allowed);
  return allowed;
}


std::string Encoded(const QString& fsPath) {
  const QByteArray b = QFile::encodeName(fsPath);
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// The file a target path names: a link is followed to the file it points
// at (a link that leads nowhere is replaced itself).
std::string RealTarget(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return path;
  std::string out(real);
  std::free(real);
  return out;
}

// ".<stem>.<digits>.tmp" with a stem (any, when stem is empty).
bool IsTemporaryName(std::string_view name, std::string_view stem) {
  constexpr std::string_view kTail = ".tmp";
  if (name.size() < 1 + 1 + 1 + 1 + kTail.size() || name.front() != '.') return false;
  if (name.substr(name.size() - kTail.size()) != kTail) return false;
  const std::string_view middle = name.substr(1, name.size() - 1 - kTail.size());
  const size_t dot = middle.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  const std::string_view digits = middle.substr(dot + 1);
  if (digits.empty() || digits.size() > 10) return false;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
  }
  return stem.empty() || middle.substr(0, dot) == stem;
}

// What a look for leftovers found.
struct LeftoverSweep {
  int removed = 0;
  bool kept = false;  // a temporary of the form stays: a live writer's, or too new to tell
};

// Removes the leftover temporaries in a folder (encoded, "" for the
// current one), of one stem or of any.
LeftoverSweep RemoveLeftovers(const std::string& dir, std::string_view stem) {
  LeftoverSweep sweep;
  const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return sweep;
  DIR* listing = ::fdopendir(dfd);
  if (!listing) {
    ::close(dfd);
    return sweep;
  }
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  while (const dirent* e = ::readdir(listing)) {
    const std::string_view name(e->d_name);
    if (!IsTemporaryName(name, stem)) continue;
    struct stat st {};
    if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    bool taken = false;
    const int fd = now.tv_sec - st.st_mtim.tv_sec < kStaleSeconds
                       ? -1
                       : ::openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      struct stat opened {};
      // The same file as looked at, and no writer holds it.
      taken = ::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino &&
              ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlinkat(dfd, e->d_name, 0) == 0;
      ::close(fd);
    }
    if (taken)
      ++sweep.removed;
    else
      sweep.kept = true;
  }
  ::closedir(listing);
  return sweep;
}

// The targets whose folder has been looked through for their leftovers in
// this run and held none that stayed.  A writer of this run never leaves a
// temporary behind (it removes its own on every failure, and a kill ends
// the run), so one look per target and run takes every leftover of an
// earlier run; a target whose look kept a temporary (a live writer's, or
// one too new to tell) is looked at again by its next writer.  Saving a
// document in a folder of many files then reads that folder once, not on
// every save.
class SweptTargets {
 public:
  // Removes the leftovers of the target (folder and stem) unless done.
  void Sweep(const std::string& dir, const std::string& stem) {
    std::string key = dir;
    key += '\0';
    key += stem;
    {
      std::lock_guard<std::mutex> hold(lock_);
      if (swept_.contains(key)) return;
    }
    if (RemoveLeftovers(dir, stem).kept) return;
    std::lock_guard<std::mutex> hold(lock_);
    swept_.insert(std::move(key));
  }

 private:
  std::mutex lock_;
  std::unordered_set<std::string> swept_;
};

SweptTargets& Swept() {
  static SweptTargets swept;
  return swept;
}

// A file the rename is about to replace, held open so that its pages are
// freed when it is let go, not inside the rename (for a document in the
// page cache that is most of the rename's time); -1 when none stands there.
int HoldReplaced(const std::string& target) {
  return ::open(target.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
}

// Lets the replaced file go on a pool thread: the saving thread goes on
// while its pages are freed.  Nothing of the new file depends on it.
void LetGoLater(int fd) {
  if (fd < 0) return;
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool == nullptr) {
    ::close(fd);
    return;
  }
  pool->start([fd] { ::close(fd); });
}

void SyncFolder(const std::string& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // not every file system syncs folders; the rename stands anyway
  ::close(fd);
}

}  // namespace

AnsiString WriteReason(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return DiskFullReason();
    case EACCES:
    case EPERM:
    case EROFS:
      return "没有写入权限"_gbk;
    case ENOENT:
    case ENOTDIR:
      return "文件夹不存在"_gbk;
    case ELOOP:
      return "路径经过链接，已拒绝"_gbk;
    case ENAMETOOLONG:
      return "文件名太长"_gbk;
    case EISDIR:
      return "同名的文件夹已经存在"_gbk;
    default:
      return "写入文件出错（错误号 "_gbk + std::to_string(err) + "）"_gbk;
  }
}

AnsiString DiskFullReason() { return "磁盘空间不足"_gbk; }

AnsiString SaveFailedMessage(const FileResult& result, std::string_view modelPath) {
  AnsiString text = "保存文件失败"_gbk;
  if (!result.reason.empty()) text += "（"_gbk + result.reason + "）"_gbk;
  return text + "，原来的文件没有改动：\r\n"_gbk + DisplayPath(modelPath);
}

void SetWriteBudgetForTest(int64_t bytes) {
  std::lock_guard<std::mutex> lock(g_budget_mutex);
  g_budget = bytes < 0 ? -1 : bytes;
}

void SetWriterDeathForTest(WriterDeathForTest where) { g_death.store(where); }

// --- the writer ------------------------------------------------------------

struct AtomicFileWriter::State {
  QString fsPath;
  LinkAtTarget links = LinkAtTarget::kFollow;
  std::string target;  // encoded; a link followed when links is kFollow
  std::string temp;
  int fd = -1;
  bool failed = false;
  bool finished = false;  // synced and closed; only the rename is left
  bool done = false;
  AnsiString reason;
  std::string buffer;
  off_t written = 0;      // bytes written to the temporary
  off_t handed_over = 0;  // of them, handed to the disk's writeback

  bool Fail(AnsiString why) {
    if (!failed) {
      failed = true;
      reason = std::move(why);
    }
    Discard();
    return false;
  }
  bool FailErrno(int err) { return Fail(WriteReason(err)); }

  void Discard() {
    if (fd >= 0) {
      ::close(fd);
      fd = -1;
    }
    if (!temp.empty()) {
      ::unlink(temp.c_str());
      temp.clear();
    }
    buffer.clear();
  }

  bool WriteOut(const char* data, size_t size) {
    while (size > 0) {
      const size_t allowed = TakeBudget(size);
      if (allowed == 0) return FailErrno(ENOSPC);
      const ssize_t n = ::write(fd, data, allowed);
      if (n < 0) {
        if (errno == EINTR) continue;
        return FailErrno(errno);
      }
      if (n == 0) return FailErrno(ENOSPC);
      data += n;
      size -= static_cast<size_t>(n);
      written += n;
    }
    // Only a start: the fsync of Finish is what makes the file whole on
    // disk, whatever this did (a file system that cannot is no different).
    if (written - handed_over >= kWritebackStep) {
      ::sync_file_range(fd, handed_over, written - handed_over, SYNC_FILE_RANGE_WRITE);
      handed_over = written;
    }
    return true;
  }

  bool Flush() {
    if (buffer.empty()) return true;
    const bool ok = WriteOut(buffer.data(), buffer.size());
    buffer.clear();
    return ok;
  }
};

AtomicFileWriter::AtomicFileWriter(std::unique_ptr<State> state) : state_(std::move(state)) {}

AtomicFileWriter::AtomicFileWriter(std::string_view modelPath, LinkAtTarget links)
    : AtomicFileWriter(ForFsPath(modelPath.empty() ? QString() : ModelToQPath(modelPath), links)) {}

AtomicFileWriter AtomicFileWriter::ForFsPath(const QString& fsPath, LinkAtTarget links) {
  auto state = std::make_unique<State>();
  state->fsPath = fsPath;
  state->links = links;
  return AtomicFileWriter(std::move(state));
}

AtomicFileWriter::~AtomicFileWriter() {
  if (state_ && !state_->done) state_->Discard();
}

AtomicFileWriter::AtomicFileWriter(AtomicFileWriter&&) noexcept = default;
AtomicFileWriter& AtomicFileWriter::operator=(AtomicFileWriter&&) noexcept = default;

bool AtomicFileWriter::Open() {
  State& s = *state_;
  if (s.failed) return false;
  if (s.fd >= 0 || s.finished) return true;
  if (s.fsPath.isEmpty()) return s.Fail("没有文件名"_gbk);
  const bool follow = s.links == LinkAtTarget::kFollow;
  s.target = follow ? RealTarget(Encoded(s.fsPath)) : Encoded(s.fsPath);
  struct stat st {};
  // Replacing a link: only a plain file standing at the name hands on its
  // permission bits, never what a link names.
  const bool exists = (follow ? ::stat(s.target.c_str(), &st) : ::lstat(s.target.c_str(), &st)) == 0;
  if (exists && S_ISDIR(st.st_mode)) return s.FailErrno(EISDIR);
  const bool keepMode = exists && (follow || S_ISREG(st.st_mode));

  const size_t slash = s.target.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : s.target.substr(0, slash + 1);
  std::string stem = slash == std::string::npos ? s.target : s.target.substr(slash + 1);
  if (stem.size() > kMaxTempStem) stem.resize(kMaxTempStem);
  // What a killed writer of this target left goes first.
  Swept().Sweep(dir, stem);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const quint32 r = QRandomGenerator::global()->generate();
    const std::string temp = dir + "." + stem + "." + std::to_string(r) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST || errno == EINTR) continue;
      return s.FailErrno(errno);
    }
    s.fd = fd;
    s.temp = temp;
    ::flock(fd, LOCK_EX | LOCK_NB);  // held until closed: the file is in use
    if (keepMode) ::fchmod(fd, st.st_mode & 07777);
    s.buffer.reserve(kBufferBytes);
    return true;
  }
  return s.FailErrno(EEXIST);
}

bool AtomicFileWriter::Write(std::string_view bytes) {
  State& s = *state_;
  if (s.failed || s.done || s.finished) return false;
  if (s.fd < 0 && !Open()) return false;
  if (s.buffer.size() + bytes.size() <= kBufferBytes) {
    s.buffer.append(bytes);
    return true;
  }
  if (!s.Flush()) return false;
  if (bytes.size() >= kBufferBytes) return s.WriteOut(bytes.data(), bytes.size());
  s.buffer.append(bytes);
  return true;
}

FileResult AtomicFileWriter::Finish() {
  State& s = *state_;
  if (s.done) return FileResult::Failed("文件已经写完"_gbk);
  if (s.finished) return FileResult::Ok();
  if (!s.failed && s.fd < 0) Open();
  if (s.failed) return FileResult::Failed(s.reason);
  if (!s.Flush()) return FileResult::Failed(s.reason);
  if (::fsync(s.fd) != 0 && errno != EINVAL) {
    s.FailErrno(errno);
    return FileResult::Failed(s.reason);
  }
  const int fd = s.fd;
  s.fd = -1;
  if (::close(fd) != 0 && errno != EINTR) {
    s.FailErrno(errno);
    return FileResult::Failed(s.reason);
  }
  s.finished = true;
  MaybeDieForTest(WriterDeathForTest::kAfterSync);
  return FileResult::Ok();
}

FileResult AtomicFileWriter::Commit() {
  State& s = *state_;
  if (s.done) return FileResult::Failed("文件已经写完"_gbk);
  if (FileResult finished = Finish(); !finished) return finished;
  const int replaced = HoldReplaced(s.target);
  if (::rename(s.temp.c_str(), s.target.c_str()) != 0) {
    if (replaced >= 0) ::close(replaced);
    s.FailErrno(errno);
    return FileResult::Failed(s.reason);
  }
  s.temp.clear();
  s.done = true;
  MaybeDieForTest(WriterDeathForTest::kAfterRename);
  const size_t slash = s.target.rfind('/');
  SyncFolder(slash == std::string::npos ? std::string() : s.target.substr(0, slash + 1));
  LetGoLater(replaced);
  return FileResult::Ok();
}

void AtomicFileWriter::Cancel() {
  if (!state_->done) state_->Discard();
  state_->done = true;
}

bool AtomicFileWriter::Failed() const { return state_->failed; }
const AnsiString& AtomicFileWriter::Reason() const { return state_->reason; }
const QString& AtomicFileWriter::FsPath() const { return state_->fsPath; }

bool AtomicFileDevice::open(OpenMode mode) {
  if ((mode & ReadOnly) || !(mode & WriteOnly)) return false;
  if (!writer_.Open()) return false;
  return QIODevice::open(mode | Unbuffered);
}

qint64 AtomicFileDevice::writeData(const char* data, qint64 size) {
  if (size < 0) return -1;
  return writer_.Write(data, static_cast<size_t>(size)) ? size : -1;
}

FileResult AtomicFileDevice::Commit() {
  const FileResult r = writer_.Commit();
  QIODevice::close();
  return r;
}

void AtomicFileDevice::Cancel() {
  writer_.Cancel();
  QIODevice::close();
}

FileResult WriteWholeFsFile(const QString& fsPath, std::string_view bytes, LinkAtTarget links) {
  AtomicFileWriter writer = AtomicFileWriter::ForFsPath(fsPath, links);
  if (!writer.Open() || !writer.Write(bytes)) return FileResult::Failed(writer.Reason());
  return writer.Commit();
}

FileResult WriteWholeFile(std::string_view modelPath, std::string_view bytes, LinkAtTarget links) {
  if (modelPath.empty()) return FileResult::Failed("没有文件名"_gbk);
  return WriteWholeFsFile(ModelToQPath(modelPath), bytes, links);
}

FileResult CopyWholeFile(std::string_view fromModelPath, std::string_view toModelPath) {
  if (fromModelPath.empty() || toModelPath.empty()) return FileResult::Failed("没有文件名"_gbk);
  return CopyWholeFsFile(ModelToQPath(fromModelPath), ModelToQPath(toModelPath));
}

FileResult CopyIntoWriter(const QString& fromFsPath, AtomicFileWriter& writer) {
  const std::string from = Encoded(fromFsPath);
  const int in = from.empty() ? -1 : ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    writer.Cancel();
    return FileResult::Failed("无法读取文件"_gbk);
  }
  std::string buffer(1 << 20, '\0');
  bool ok = writer.Open();
  while (ok) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(in);
      writer.Cancel();
      return FileResult::Failed("无法读取文件"_gbk);
    }
    if (n == 0) break;
    ok = writer.Write(buffer.data(), static_cast<size_t>(n));
  }
  ::close(in);
  if (!ok) return FileResult::Failed(writer.Reason());
  return FileResult::Ok();
}

FileResult CopyWholeFsFile(const QString& fromFsPath, const QString& toFsPath) {
  AtomicFileWriter writer = AtomicFileWriter::ForFsPath(toFsPath);
  if (FileResult copied = CopyIntoWriter(fromFsPath, writer); !copied) return copied;
  return writer.Commit();
}

int RemoveStaleTemporaries(std::string_view modelDir) {
  if (modelDir.empty()) return 0;
  return RemoveLeftovers(Encoded(ModelToQPath(modelDir)), {}).removed;
}

AnsiString AsideFolderName(std::string_view targetModelDir) { return AnsiString(targetModelDir) + ".old"; }

FileResult ExchangeFolders(std::string_view newModelDir, std::string_view targetModelDir) {
  const std::string fresh = Encoded(ModelToQPath(newModelDir));
  const std::string target = Encoded(ModelToQPath(targetModelDir));
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0) {
    if (errno != ENOENT) return FileResult::Failed(WriteReason(errno));
    if (::rename(fresh.c_str(), target.c_str()) != 0) return FileResult::Failed(WriteReason(errno));
  } else if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
    const int err = errno;
    if (err != EINVAL && err != ENOSYS && err != EOPNOTSUPP) return FileResult::Failed(WriteReason(err));
    // No exchange here: the old folder steps aside, the new one takes its
    // name, and the old one goes where the new one was.
    const std::string aside = Encoded(ModelToQPath(AsideFolderName(targetModelDir)));
    if (::rename(target.c_str(), aside.c_str()) != 0) return FileResult::Failed(WriteReason(errno));
    if (::rename(fresh.c_str(), target.c_str()) != 0) {
      const int why = errno;
      ::rename(aside.c_str(), target.c_str());
      return FileResult::Failed(WriteReason(why));
    }
    ::rename(aside.c_str(), fresh.c_str());
  }
  const size_t slash = target.rfind('/');
  SyncFolder(slash == std::string::npos ? std::string() : target.substr(0, slash + 1));
  return FileResult::Ok();
}

// --- the reader ------------------------------------------------------------

// Files read whole are read as outside files: plain files only, bounded
// while they are read (bounded_read.h).
FileResult ReadWholeFsFile(const QString& fsPath, std::string& bytes, int64_t maxBytes) {
  return ReadOutsideFile(fsPath, bytes, maxBytes);
}

FileResult ReadWholeFile(std::string_view modelPath, std::string& bytes, int64_t maxBytes) {
  if (modelPath.empty()) {
    bytes.clear();
    return FileResult::Failed("无法读取文件"_gbk);
  }
  return ReadWholeFsFile(ModelToQPath(modelPath), bytes, maxBytes);
}

}  // namespace hlxk::platform
