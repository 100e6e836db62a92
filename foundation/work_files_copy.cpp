// Copying and moving folder trees, patching a marker inside a file and the
// re-encoding of a video at a low bit rate.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/file_helpers.h"
#include "foundation/folder_archive.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

bool SameFile(const QString& a, const QString& b) {
  const QFileInfo fa(a), fb(b);
  if (!fb.exists()) return false;
  return fa.canonicalFilePath() == fb.canonicalFilePath();
}

// Removes the emptied folders of a tree, the deepest first, the top last;
// folders that still hold something stay.  Links are not entered.
void RemoveEmptyFolders(const QString& top) {
  std::vector<QString> dirs;
  QDirIterator it(top, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    if (!it.fileInfo().isSymLink()) dirs.push_back(it.filePath());
  }
  std::sort(dirs.begin(), dirs.end(),
            [](const QString& x, const QString& y) { return x.size() > y.size(); });
  for (const QString& d : dirs) QDir().rmdir(d);
  QDir().rmdir(top);
}

}  // namespace

void UiCopyProgress::Begin(int count) { platform::Ui().ProgressStart({}, count); }
void UiCopyProgress::Step() { platform::Ui().ProgressStep(1); }
void UiCopyProgress::End() { platform::Ui().ProgressFinish(); }

int CopyFolderTree(std::string_view source, std::string_view target, CopyProgress* progress,
                   bool deleteSource, bool keepName) {
  if (source.size() <= 2) return 0;
  const AnsiString src = StripTrailingBackslash(source);
  const AnsiString dst = StripTrailingBackslash(target);
  // A name the model cannot hold could be neither copied nor left behind
  // alone by a move: the whole tree is refused before anything is touched.
  if (const QString unusable = FirstUnusableName(src); !unusable.isEmpty()) {
    platform::ReportUnusableName(unusable);
    return 0;
  }
  TStringList files;
  ListFilesRecursive(src, files);
  if (progress) progress->Begin(files.Count());

  AnsiString base = dst;
  if (keepName) base += "\\" + platform::ExtractFileName(src);
  std::vector<QString> copiedFrom;
  bool allCopied = true;
  for (const AnsiString& file : files) {
    const AnsiString relative = file.substr(src.size());
    const AnsiString dest = base + relative;
    const QString from = platform::ModelToQPath(file);
    if (QFileInfo(from).isFile()) {
      platform::ForceDirectories(platform::ExtractFileDir(dest));
      const QString to = platform::ModelToQPath(dest);
      // Copying a file onto itself would lose it when the source is deleted.
      if (!SameFile(from, to) && platform::CopyWholeFsFile(from, to)) copiedFrom.push_back(from);
      else allCopied = false;
    }
    if (progress) progress->Step();
  }
  // A move takes the source away only when all of it arrived.
  if (deleteSource && allCopied) {
    for (const QString& from : copiedFrom) QFile::remove(from);
    RemoveEmptyFolders(platform::ModelToQPath(src));
  }
  const int copied = static_cast<int>(copiedFrom.size());
  if (progress) progress->End();
  return copied;
}

int MoveFolder(std::string_view source, std::string_view target, CopyProgress* progress) {
  return CopyFolderTree(source, target, progress, true, false);
}

AnsiString CopyFolderBeside(std::string_view folder, CopyProgress* progress) {
  const AnsiString dir = StripTrailingBackslash(folder);
  const AnsiString stem = platform::ExtractFileDir(dir) + "\\" + platform::ExtractFileName(dir) +
                          "_复制"_gbk;
  AnsiString target = stem;
  if (platform::DirectoryExists(target)) {
    for (int n = 1; n <= 1000; ++n) {
      target = stem + IntToText(n);
      if (!platform::DirectoryExists(target)) break;
    }
  }
  CopyFolderTree(dir, target, progress, false, false);
  return target;
}

AnsiString RepeatText(std::string_view text, int n) {
  AnsiString out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

AnsiString ShrinkVideoBitrate(std::string_view workFolder, std::string_view video,
                              CommandLog* log, CommandProgress* progress) {
  const AnsiString out = InsertBeforeExt(video, "b");
  QFile::remove(platform::ModelToQPath(out));
  if (!ReencodeBitrate(workFolder, video, out, "150k", log, progress)) return {};
  return out;
}

}  // namespace hlxk
