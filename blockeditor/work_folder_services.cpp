/*
 * Keeps a temporary folder within bounds, splits long motion-track texts, and pairs text files
 * with sounds for editing and naming. The clean-up works in stages and measures again before it
 * turns to the cache index, so that stage runs only while the size still calls for it. Both edit
 * functions work out a partner path and leave loading, asking and saving to one shared helper.
 * Both naming functions share one search for a free name and create nothing, so the caller has to
 * write the file before the name is taken by something else.
 */
#include "blockeditor/work_folder_services.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "foundation/argument_text.h"
#include "foundation/caches.h"
#include "foundation/file_helpers.h"
#include "foundation/list_folder_helpers.h"
#include "foundation/list_helpers.h"
#include "foundation/small_text_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/string_list.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr double kGigabyte = 1048576.0 * 1024.0;

// A cache folder that may be deleted: named by a stamp (digits only, one
// path component), a real folder right inside the cache, not a link.
bool IsDeletableCacheFolder(const AnsiString& cache, const AnsiString& stamp) {
  if (!IsCacheStamp(stamp)) return false;
  const QFileInfo folder(platform::ModelToQPath(cache + "\\" + stamp));
  if (!folder.exists()) return true;  // nothing to delete, the line is stale
  if (folder.isSymLink() || !folder.isDir()) return false;
  // Both sides are resolved, so a cache that is itself reached through a link still matches, while
  // a folder whose real parent lies elsewhere does not.
  return QFileInfo(folder.canonicalFilePath()).absolutePath() ==
         QFileInfo(platform::ModelToQPath(cache)).canonicalFilePath();
}

}  // namespace

int CleanTempFolder(std::string_view tempFolder, const TFolderBytes& folderBytes) {
  const auto bytesOf = [&folderBytes](std::string_view folder) {
    return folderBytes ? folderBytes(folder) : FolderSize(folder);
  };
  const AnsiString temp = StripTrailingBackslash(tempFolder);
  const AnsiString cache = temp + "\\tmpmp4";
  const AnsiString marker = cache + "\\rubbish.txt";
  double size = bytesOf(temp) / kGigabyte;
  // The marker follows the first measurement, before anything is deleted: at 6 GB it is written
  // and the function then returns 0, at exactly 5 GB it is removed.
  if (size > kTempFullGigabytes) SaveTextToFile(marker, "full");
  else QFile::remove(platform::ModelToQPath(marker));
  if (size < kTempCleanGigabytes) return 0;
  for (const char* work : {"pro", "bmpcut", "screenshot", "study"}) DeleteFolderTree(temp + "\\" + work, true);
  size = bytesOf(temp) / kGigabyte;
  const AnsiString listFile = cache + "\\list.txt";
  // Without the index file no cache folder is touched, because the candidates come from its lines
  // and not from listing the folder.
  if (size < kTempCleanGigabytes || !platform::FileExists(listFile)) return 0;

  // The program-wide index, read from its file when it was not read yet.
  TStringList& index = VideoCacheIndex();
  // This is a reference to the shared index, so the lines removed below vanish for the rest of the
  // program as well as from the file.
  if (index.Empty()) index.SetText(FileToText(listFile));
  struct Entry {
    AnsiString when, stamp;
  };
  std::vector<Entry> entries;
  for (const AnsiString& line : index) {
    // A line without "=" is taken whole as the stamp, since find then gives npos.
    const AnsiString stamp = line.substr(0, line.find('='));
    if (!IsDeletableCacheFolder(cache, stamp)) continue;
    // The candidates are copied out first because RemoveKeyLines shortens the index while the
    // deleting loop runs.
    entries.push_back({LongTimeStamp(FileWriteTime(cache + "\\" + stamp)), stamp});
  }
  // The times are compared as text, so oldest first holds only while LongTimeStamp gives texts
  // that sort by time. Equal times fall back to the stamp, which keeps the order repeatable.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.when != b.when ? a.when < b.when : a.stamp < b.stamp;
  });
  // From here the amounts are bytes, while size is in gigabytes. With 10 GB left the target is 7
  // GB: folders of 4, 2 and 2 GB bring freed to 4, 6 and 8, and the loop stops after the third.
  const double target = (size - kTempTargetGigabytes) * kGigabyte;
  double freed = 0;
  int deleted = 0;
  for (const Entry& e : entries) {
    const AnsiString folder = cache + "\\" + e.stamp;
    // A stamp listed twice, or one whose folder is already gone, frees 0 bytes and is not counted,
    // but its lines still leave the index.
    const bool existed = platform::DirectoryExists(folder);
    const double before = existed ? bytesOf(folder) : 0;
    if (existed) DeleteFolderTree(folder, true);
    if (platform::DirectoryExists(folder)) {
      freed += before - bytesOf(folder);  // only what really went
      continue;                           // the folder stays in the index
    }
    freed += before;
    if (existed) ++deleted;
    RemoveKeyLines(index, e.stamp);
    if (freed > target) break;
  }
  // Written even when deleted is 0, because stale lines may have been dropped.
  SaveTextToFile(listFile, index.Text());
  SaveTextToFile(cache + "\\del.txt",
                 DateTimeMsStamp(platform::Clock().Now()) + ",删除"_gbk + IntToText(deleted) + "个文件夹"_gbk);
  QFile::remove(platform::ModelToQPath(marker));
  return deleted;
}

bool SplitLargeTrackFile(std::string_view path, std::string_view folder) {
  TStringList lines;
  lines.SetText(FileToText(path));
  // The limit counts the "body_ori=" lines too, as they are dropped only afterwards.
  if (lines.Count() <= 60) return false;
  if (platform::Ui().ShowMessage("文件太大，需要分解，分解吗？"_gbk, "提示"_gbk, platform::kMsgYesNo) != platform::kIdYes)
    return true;
  TStringList kept;
  for (const AnsiString& line : lines)
    if (line.find("body_ori=") == AnsiString::npos) kept.Add(line);
  const AnsiString fileName = platform::ExtractFileName(path);
  const size_t dot = fileName.rfind('.');
  const AnsiString name = fileName.substr(0, dot);
  const AnsiString ext = dot == AnsiString::npos ? AnsiString() : fileName.substr(dot + 1);
  const AnsiString base = StripTrailingBackslash(folder) + "\\" + name + "_";
  // Every file of the split with its text; none replaces a file unasked.
  std::vector<std::pair<AnsiString, AnsiString>> pieces;
  if (kept.Count() < lines.Count()) pieces.emplace_back(base + "b." + ext, kept.Text());
  // For 75 lines of which 12 hold "body_ori=", 63 are kept: this makes seven pieces, the last with
  // 3 lines, besides the "_b" file.
  for (int from = 0, n = 1; from < kept.Count(); from += 10, ++n) {
    TStringList chunk;
    for (int i = from; i < std::min(from + 10, kept.Count()); ++i) chunk.Add(kept[i]);
    pieces.emplace_back(base + IntToText(n) + "." + ext, chunk.Text());
  }
  // The names are all known before the first write, so one question covers the whole set and a No
  // leaves the folder unchanged.
  const bool taken = std::any_of(pieces.begin(), pieces.end(),
                                 [](const auto& piece) { return PathKind(piece.first) != -1; });
  if (taken && platform::Ui().ShowMessage("文件已存在，覆盖吗？"_gbk, "提示"_gbk, platform::kMsgYesNo) != platform::kIdYes)
    return true;
  bool written = true;
  // SaveTextToFile stands left of the && so that a failed piece does not keep the later ones from
  // being written.
  for (const auto& [file, text] : pieces) written = SaveTextToFile(file, text) && written;
  if (!written) platform::Ui().ShowMessage("文件没有保存"_gbk, "提示"_gbk, platform::kMsgOk);
  return true;
}

namespace {

bool EditTextWithSound(std::string_view textPath, const AnsiString& sound, const TTextFileDialog& dialog) {
  if (!dialog) return false;
  const AnsiString text = platform::FileExists(textPath) ? FileToText(textPath) : AnsiString();
  const std::optional<AnsiString> edited = dialog(text, sound, platform::ExtractFileName(textPath));
  // Only a missing value means cancelled; an empty text is a valid edit and empties the file.
  if (!edited) return false;
  if (SaveTextToFile(textPath, *edited)) return true;
  platform::Ui().ShowMessage("文件没有保存"_gbk, "提示"_gbk, platform::kMsgOk);
  return false;
}

}  // namespace

bool EditGraphTextFile(std::string_view textPath, const TTextFileDialog& dialog) {
  AnsiString sound;
  for (const char* ext : {".wav", ".mp3"}) {
    const AnsiString candidate = platform::ChangeFileExt(textPath, ext);
    // The empty test keeps the first hit, so .wav wins when both sounds exist.
    if (sound.empty() && platform::FileExists(candidate)) sound = candidate;
  }
  return EditTextWithSound(textPath, sound, dialog);
}

AnsiString SoundTextFile(std::string_view soundPath) { return platform::ChangeFileExt(soundPath, ".txt"); }

bool EditSoundTextFile(std::string_view soundPath, const TTextFileDialog& dialog) {
  return EditTextWithSound(SoundTextFile(soundPath), AnsiString(soundPath), dialog);
}

namespace {

// <folder>\<base><ext>, else <folder>\<base><i><ext> for the first free
// i up to 10000; empty when all are taken (nothing is ever overwritten).
AnsiString FirstFreeNumbered(std::string_view folder, const AnsiString& base, std::string_view ext) {
  const AnsiString stem = StripTrailingBackslash(folder) + "\\" + base;
  if (!platform::FileExists(stem + AnsiString(ext))) return stem + AnsiString(ext);
  // With 文本.txt and 文本1.txt present the result is 文本2.txt; a gap in the numbers is filled before
  // higher ones are tried.
  for (int i = 1; i <= 10000; ++i) {
    const AnsiString path = stem + IntToText(i) + AnsiString(ext);
    if (!platform::FileExists(path)) return path;
  }
  return {};
}

}  // namespace

AnsiString NewTextFileName(std::string_view folder, std::string_view selectedFile) {
  const AnsiString ext = platform::ExtractFileExt(selectedFile);
  const bool sound = !selectedFile.empty() && (EqualsNoCase(ext, ".wav") || EqualsNoCase(ext, ".mp3"));
  // Only the name comes from the selected file, the folder from the caller: "C:\x\song.MP3" gives
  // song.txt in the given folder.
  const AnsiString base = sound ? platform::ChangeFileExt(platform::ExtractFileName(selectedFile), "") : "文本"_gbk;
  return FirstFreeNumbered(folder, base, ".txt");
}

AnsiString CartoonFigureFileName(std::string_view folder) {
  return FirstFreeNumbered(folder, "动漫人物"_gbk, ".sc");
}

}  // namespace hlxk
