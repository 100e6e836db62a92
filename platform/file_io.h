// Whole files on disk: the one atomic writer and the one reader.
//
// Every whole-file write of the program (documents, side files, settings,
// backups, the emergency save, pictures, programs, archives) goes through
// AtomicFileWriter or WriteWholeFile:
//   * the bytes go to a new temporary file in the target's own folder
//     (".<name>.<random>.tmp"), written without a user-space buffer, and
//     every write is checked for being whole;
//   * the data goes to the disk's writeback as it is written (the last
//     step then waits only for the rest), is synced to the disk (fsync)
//     and the file closed, both checked; only then is the temporary
//     renamed over the target, and the folder is synced (the file it
//     replaced is freed on a pool thread, not inside the rename);
//   * on any failure the temporary is removed and the old file stays as it
//     was; the result says why in the system's own words (GBK);
//   * while it is being written the temporary is locked (flock) by its
//     writer.  A temporary of that exact name form that no writer holds,
//     unchanged for a few seconds, is a kill's leftover: the first writer
//     of a target in a run removes the target's leftovers (a writer of the
//     run leaves none, so later ones look again only while a temporary the
//     look had to leave stays: a live writer's, or one too new to tell),
//     and RemoveStaleTemporaries removes those of a whole folder (the
//     program calls it at start for its own folders).  Only regular files
//     of the form are removed, never a link nor what it names.
// Finish does everything but the rename, so a caller may act between a
// whole new file and its taking the old one's place (the backups make room
// there).
// A target that exists keeps its permission bits; a new one gets the usual
// 0666 less the umask.  A link standing at the target is, by the writer's
// LinkAtTarget:
//   * kFollow (a document the user opened through a link): written through,
//     the file it names is replaced;
//   * kReplace (every file named or filled by outside input: unpacked
//     packages and containers, uploads, downloads): never followed, neither
//     when the writer opens nor later: the temporary (created exclusively,
//     never through a link) is renamed over the name itself, so a link that
//     stands there, or is planted while the file is written, is replaced and
//     what it names stays as it was.
//
// Model paths follow the one path rule of ModelToQPath (paths.h): an
// existing name is found whatever its letter case, so saving "cat.hl" over
// an existing "Cat.hl" replaces "Cat.hl".
//
// For tests, SetWriteBudgetForTest makes the disk "full" after a number of
// bytes, for every writer at once.
#pragma once

#include <QIODevice>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gbk.h"

namespace hlxk::platform {

// What a writer does with a link at its target (see above).
enum class LinkAtTarget { kFollow, kReplace };

// The outcome of a file operation: ok, or why not (GBK, for a message).
struct FileResult {
  bool ok = false;
  AnsiString reason;
  explicit operator bool() const { return ok; }
  static FileResult Ok() { return {true, {}}; }
  static FileResult Failed(AnsiString why) { return {false, std::move(why)}; }
};

// Writes a whole file in pieces.  Open, then any number of Write, then
// Commit; a writer destroyed (or Cancelled) before Commit leaves the target
// untouched.  After the first failure every later call fails with the same
// reason.
class AtomicFileWriter {
 public:
  // The target as a model path (GBK, "\" separators) ...
  explicit AtomicFileWriter(std::string_view modelPath, LinkAtTarget links = LinkAtTarget::kFollow);
  // ... or as a file-system path.
  static AtomicFileWriter ForFsPath(const QString& fsPath, LinkAtTarget links = LinkAtTarget::kFollow);
  ~AtomicFileWriter();
  AtomicFileWriter(AtomicFileWriter&&) noexcept;
  AtomicFileWriter& operator=(AtomicFileWriter&&) noexcept;
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Creates the temporary; false (with Reason) when it cannot.
  bool Open();
  bool Write(std::string_view bytes);
  bool Write(const char* data, size_t size) { return Write(std::string_view(data, size)); }
  // Syncs and closes the temporary: only the rename is left.
  FileResult Finish();
  // Finishes (when not yet done) and renames; the target holds exactly the
  // written bytes when this answers ok.
  FileResult Commit();
  void Cancel();

  bool Failed() const;
  const AnsiString& Reason() const;
  // The target's file-system path.
  const QString& FsPath() const;

 private:
  struct State;
  explicit AtomicFileWriter(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// The writer as a QIODevice, for code that writes to a device (encoders,
// archive records): open(WriteOnly), write, then Commit.  Closed or
// destroyed without Commit it leaves the target untouched.
class AtomicFileDevice : public QIODevice {
 public:
  explicit AtomicFileDevice(const QString& fsPath, LinkAtTarget links = LinkAtTarget::kFollow)
      : writer_(AtomicFileWriter::ForFsPath(fsPath, links)) {}
  bool open(OpenMode mode) override;
  bool isSequential() const override { return true; }
  FileResult Commit();
  void Cancel();
  const AnsiString& Reason() const { return writer_.Reason(); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  AtomicFileWriter writer_;
};

// The whole file at once.
FileResult WriteWholeFile(std::string_view modelPath, std::string_view bytes,
                          LinkAtTarget links = LinkAtTarget::kFollow);
FileResult WriteWholeFsFile(const QString& fsPath, std::string_view bytes,
                            LinkAtTarget links = LinkAtTarget::kFollow);
// Copies a file over another through the writer (model paths, or
// file-system paths).
FileResult CopyWholeFile(std::string_view fromModelPath, std::string_view toModelPath);
FileResult CopyWholeFsFile(const QString& fromFsPath, const QString& toFsPath);
// Writes the bytes of a file into an open writer (no commit).
FileResult CopyIntoWriter(const QString& fromFsPath, AtomicFileWriter& writer);

// Removes the atomic writer's leftover temporaries (".<name>.<digits>.tmp",
// regular files no writer holds, unchanged for a few seconds) from a
// folder, not from its sub-folders; how many went.
int RemoveStaleTemporaries(std::string_view modelDir);

// Puts a whole new folder in the place of another in one step: the new one
// takes the target's name and the old one, if any, is left under the new
// one's name (to be removed by the caller).  A kill at any moment leaves a
// whole folder: where the file system cannot exchange two names, the old
// folder is moved aside to AsideFolderName first (and back when the new one
// cannot follow), so a kill in between leaves it there for a reader to
// find.
FileResult ExchangeFolders(std::string_view newModelDir, std::string_view targetModelDir);
// The name the old folder waits under in that case.
AnsiString AsideFolderName(std::string_view targetModelDir);

// Reads a whole file (model path) into bytes; fails (bytes emptied) when it
// cannot be read, is no plain file (a pipe, a device) or is longer than
// maxBytes, counted as it is read (platform/bounded_read.h).
FileResult ReadWholeFile(std::string_view modelPath, std::string& bytes,
                         int64_t maxBytes = int64_t{1} << 31);
FileResult ReadWholeFsFile(const QString& fsPath, std::string& bytes,
                           int64_t maxBytes = int64_t{1} << 31);

// The reason a full disk gives: "磁盘空间不足".
AnsiString DiskFullReason();
// The reason of a failed write for an errno value, in the system's words.
AnsiString WriteReason(int err);
// The message for a failed save of the user's work, the same everywhere:
// "保存文件失败（<reason>），原来的文件没有改动：" CR LF <path> (as DisplayPath shows it).
AnsiString SaveFailedMessage(const FileResult& result, std::string_view modelPath);

// --- for tests -------------------------------------------------------------
// From now on writers may put this many bytes on disk in all; a write past
// it fails as on a full disk (the bytes up to the limit are written, as a
// real disk does).  -1 (the default) lifts the limit.
void SetWriteBudgetForTest(int64_t bytes);

// Sets the budget for a scope and lifts it again.
class ScopedWriteBudget {
 public:
  explicit ScopedWriteBudget(int64_t bytes) { SetWriteBudgetForTest(bytes); }
  ~ScopedWriteBudget() { SetWriteBudgetForTest(-1); }
  ScopedWriteBudget(const ScopedWriteBudget&) = delete;
  ScopedWriteBudget& operator=(const ScopedWriteBudget&) = delete;
};

// Where a writer ends the process (_exit(kDiedForTestExitCode)) as a kill
// there would: after the temporary is whole and synced, or after the
// rename.  kNever (the default) lets every writer go on.
enum class WriterDeathForTest { kNever, kAfterSync, kAfterRename };
inline constexpr int kDiedForTestExitCode = 86;
void SetWriterDeathForTest(WriterDeathForTest where);

}  // namespace hlxk::platform
