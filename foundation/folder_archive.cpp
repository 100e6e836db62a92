#include "foundation/folder_archive.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <unistd.h>
#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "foundation/packed_file.h"
#include "foundation/text_helpers.h"
#include "platform/bounded_read.h"
#include "platform/contained_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

namespace {

constexpr std::size_t kCopyChunk = 256 * 1024;
// A name line is a relative path, a TAB and a number; anything longer than
// this is a damaged record.
constexpr std::int32_t kMaxNameLine = 64 * 1024;
constexpr char kTempExtension[] = ".~tm";

QString FsPath(const AnsiString& modelPath) {
  return platform::ModelToQPath(modelPath);
}

// The archive's temporary file: its name with the extension ".~tm" (an
// archive that already carries that extension gets it appended, so the
// temporary file never is the archive itself).
AnsiString TempNameFor(const AnsiString& archive) {
  AnsiString temp = platform::ChangeFileExt(archive, kTempExtension);
  if (EqualsNoCase(temp, archive)) temp = archive + kTempExtension;
  return temp;
}

// Whether a record's name stays inside the folder it is restored into: no
// drive, no leading separator, no ".." among its parts, a file name at the
// end.  GBK-aware, so a trail byte 0x5C is not taken for a separator.
bool IsSafeRecordName(std::string_view name) {
  if (name.empty() || name.front() == '\\' || name.front() == '/') return false;
  std::size_t partStart = 0;
  auto partIsParent = [&](std::size_t end) {
    const bool parent = name.substr(partStart, end - partStart) == "..";
    partStart = end + 1;
    return parent;
  };
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (IsGbkLeadByte(c) && i + 1 < name.size()) {
      ++i;  // a double-byte character
      continue;
    }
    if (c == ':') return false;
    if ((c == '\\' || c == '/') && partIsParent(i)) return false;
  }
  // The last part is the file's name: present and no "..".
  return partStart < name.size() && !partIsParent(name.size());
}

std::int32_t ReadInt32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(u[0]) | (static_cast<std::uint32_t>(u[1]) << 8) |
                                   (static_cast<std::uint32_t>(u[2]) << 16) |
                                   (static_cast<std::uint32_t>(u[3]) << 24));
}

// Copies `size` bytes from the input into `out`.
bool CopyBytes(QIODevice& in, QIODevice& out, qint64 size) {
  std::vector<char> buf(kCopyChunk);
  while (size > 0) {
    const qint64 want = std::min<qint64>(size, static_cast<qint64>(buf.size()));
    const qint64 got = in.read(buf.data(), want);
    if (got <= 0) return false;
    if (out.write(buf.data(), got) != got) return false;
    size -= got;
  }
  return true;
}

// The parts of a record's name as file-system names (UTF-8), empty parts
// (doubled separators) dropped.  GBK-aware, so a trail byte 0x5C is not
// taken for a separator.
std::vector<std::string> NameParts(std::string_view name) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  auto cut = [&](std::size_t end) {
    if (end > start) parts.push_back(platform::GbkToUtf8(name.substr(start, end - start)));
    start = end + 1;
  };
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (IsGbkLeadByte(c) && i + 1 < name.size()) {
      ++i;
      continue;
    }
    if (c == '\\' || c == '/') cut(i);
  }
  cut(name.size());
  return parts;
}

// One failure of a restore, for the message at its end.
void NoteFailure(std::vector<AnsiString>& failures, std::string_view name, const AnsiString& reason) {
  failures.push_back(AnsiString(name) + "："_gbk + reason);
}

// The size after a name line's TAB: as TextToInt reads it (0 for no
// number, so that record is passed over), except that a decimal number too
// large for it keeps its size (saturated), so it runs past the end.
std::int64_t DeclaredSize(std::string_view text) {
  const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return text.empty() ? 0 : TextToInt(text);
  std::int64_t v = 0;
  for (const char c : text) {
    v = v * 10 + (c - '0');
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int64_t>::max();
  }
  return v;
}

// Reads the records of an unpacked folder archive and writes their files.
int RestoreRecords(QFile& in, const AnsiString& folder, std::vector<AnsiString>& failures) {
  using namespace hlxk::literals;
  const platform::ContainedFolder target(platform::ResolveFsPath(folder));
  const qint64 total = in.size();
  int result = 0;
  // A table that does not end cleanly after its last record (a short tail,
  // another tag, a name line of a negative or impossible length) is
  // damaged: what was restored before it stays, and the restore fails.
  auto damaged = [&] {
    failures.push_back("压缩包已损坏"_gbk);
    return -1;
  };
  for (;;) {
    const qint64 remaining = total - in.pos();
    if (remaining == 0) break;
    if (remaining < 8) return damaged();
    char head[8];
    if (in.read(head, 8) != 8 || head[0] != 'N') return damaged();
    const std::int32_t lineLength = ReadInt32(head + 4);
    if (lineLength < 0 || lineLength > remaining - 8 || lineLength > kMaxNameLine) return damaged();
    std::string whole(static_cast<std::size_t>(lineLength), '\0');
    if (in.read(whole.data(), lineLength) != lineLength) return damaged();
    // The name line ends at its first zero byte; one inside the name itself
    // (before the TAB) would hide the rest of the name, so such a record is
    // refused, its data skipped by the size after the TAB.
    const std::size_t zero = whole.find('\0');
    const AnsiString line = Trim(std::string_view(whole).substr(0, zero));
    std::size_t tab = line.find('\t');
    const bool zeroInName = zero != std::string::npos && tab == std::string::npos;
    std::string_view sizeText;
    if (zeroInName) {
      tab = whole.find('\t');
      if (tab != std::string::npos) {
        sizeText = std::string_view(whole).substr(tab + 1);
        sizeText = sizeText.substr(0, sizeText.find('\0'));
      }
    } else if (tab != std::string::npos) {
      sizeText = std::string_view(line).substr(tab + 1);
    }
    const AnsiString name = zeroInName ? line : line.substr(0, tab);
    if (zeroInName) {
      NoteFailure(failures, name, "名称中含有零字节"_gbk);
      result = -1;
    }
    const std::int64_t size = DeclaredSize(Trim(sizeText));
    if (size <= 0) continue;
    const qint64 dataEnd = size > total ? total + 1 : in.pos() + size;
    if (dataEnd > total) {
      // The data runs past the end of the archive: a damaged record.
      NoteFailure(failures, name, "压缩包已损坏"_gbk);
      result = -1;
      break;
    }
    bool written = false;
    if (zeroInName) {
      // already noted
    } else if (!IsSafeRecordName(name)) {
      NoteFailure(failures, name, "名称指向文件夹之外"_gbk);
    } else {
      AnsiString reason;
      written = target.WriteFile(
          NameParts(name), true, size,
          [&](char* buf, std::int64_t want) { return static_cast<std::int64_t>(in.read(buf, want)); }, reason);
      if (!written) NoteFailure(failures, name, reason);
    }
    if (!written) {
      result = -1;
      if (!in.seek(dataEnd)) break;
    }
  }
  return result;
}

// Says what a restore could not do.
void ReportFailures(const AnsiString& folder, const std::vector<AnsiString>& failures) {
  using namespace hlxk::literals;
  if (failures.empty()) return;
  constexpr std::size_t kShown = 10;
  AnsiString text = "恢复到文件夹<"_gbk + platform::DisplayPath(folder) + ">时有文件没有恢复："_gbk;
  for (std::size_t i = 0; i < failures.size() && i < kShown; ++i) text += "\r\n" + failures[i];
  if (failures.size() > kShown) text += "\r\n……"_gbk;
  platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk);
}

// Restores the container read from the device's position (the archive
// `archive`, for messages) through the temporary file `temp`.
int RestoreFromDevice(const AnsiString& folder, QIODevice& packed, const AnsiString& archive,
                      const AnsiString& temp, std::vector<AnsiString>& failures) {
  using namespace hlxk::literals;
  // The temporary file is made afresh: whatever stands at its name (a file
  // left by an earlier restore, a link) is removed, never written through.
  const std::string tempFs = platform::ResolveFsPath(temp);
  AnsiString reason;
  const int fd = platform::CreateFreshFile(tempFs, reason);
  int result = -1;
  if (fd < 0) {
    NoteFailure(failures, temp, reason);
    return result;
  }
  QFile in;
  if (!in.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    NoteFailure(failures, temp, "无法写入临时文件"_gbk);
  } else if (!UnpackStream(packed, in) || !in.flush() || !in.seek(0)) {
    NoteFailure(failures, archive, "压缩包已损坏或临时文件写入失败"_gbk);
  } else {
    result = RestoreRecords(in, folder, failures);
  }
  in.close();
  ::unlink(tempFs.c_str());
  return result;
}

bool StartsWithSignature(QIODevice& device) {
  const QByteArray signature = device.peek(static_cast<qint64>(kPackedSignature.size()));
  return std::string_view(signature.constData(), static_cast<std::size_t>(signature.size())) ==
         kPackedSignature;
}

int RestoreFolder(const AnsiString& folder, const AnsiString& archive) {
  using namespace hlxk::literals;
  if (!platform::DirectoryExists(folder)) platform::ForceDirectories(folder);
  std::vector<AnsiString> failures;
  // A file that is no container restores nothing, and that is no failure;
  // a pipe or a device in its place is.
  QFile packed;
  const platform::FileResult opened = platform::OpenOutsideFile(FsPath(archive), packed);
  if (!opened) {
    if (opened.reason != platform::NotPlainFileReason()) return 0;
    NoteFailure(failures, archive, opened.reason);
    ReportFailures(folder, failures);
    return -1;
  }
  if (!StartsWithSignature(packed)) return 0;
  const int result = RestoreFromDevice(folder, packed, archive, TempNameFor(archive), failures);
  ReportFailures(folder, failures);
  return result;
}

bool IsExcludedName(const AnsiString& name, const TStringList& excludedNames) {
  const AnsiString upper = UpperAscii(name);
  for (const auto& line : excludedNames) {
    if (Trim(line).empty()) continue;
    if (UpperAscii(line) == upper) return true;
  }
  return false;
}

// Appends one record (head, name line, the file's bytes) for a file of
// `size` bytes.
bool WriteRecord(QIODevice& out, const AnsiString& name, QFile& file, qint64 size) {
  const AnsiString line = name + "\t" + IntToText(static_cast<int>(size)) + "\r\n";
  char head[8] = {'N', 0, 0, 0, 0, 0, 0, 0};
  const auto len = static_cast<std::uint32_t>(line.size());
  for (int i = 0; i < 4; ++i) head[4 + i] = static_cast<char>((len >> (8 * i)) & 0xFF);
  if (out.write(head, 8) != 8) return false;
  if (out.write(line.data(), static_cast<qint64>(line.size())) != static_cast<qint64>(line.size()))
    return false;
  return CopyBytes(file, out, size);
}

bool WriteTextFile(const AnsiString& fileName, const AnsiString& text) {
  return platform::WriteWholeFile(fileName, text).ok;
}

TStringList ReadLines(const AnsiString& fileName) {
  QFile f(FsPath(fileName));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  return TStringList(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// The plain files of a folder matching a mask: no folders, no hidden files.
std::vector<AnsiString> PlainFiles(const AnsiString& folder, std::string_view mask) {
  std::vector<AnsiString> names;
  for (const auto& e : platform::ListFolder(folder, mask))
    if (!e.isFolder && !e.hidden) names.push_back(e.name);
  return names;
}

// Saves the index text beside the program, packs it into the .wzp of the
// same name and removes the stale files.res.
bool SaveAndPackIndex(const AnsiString& programFolder, const TStringList& lines,
                      std::string_view baseName) {
  const AnsiString text = platform::JoinPath(programFolder, AnsiString(baseName) + ".txt");
  const AnsiString packed = platform::JoinPath(programFolder, AnsiString(baseName) + ".wzp");
  const bool done = WriteTextFile(text, lines.Text()) && PackFile(text, packed);
  QFile::remove(FsPath(platform::JoinPath(programFolder, "files.res")));
  return done;
}

}  // namespace

void ListFilesRecursive(const AnsiString& folder, TStringList& list) {
  for (const auto& e : platform::ListFolder(folder, "*")) {
    const AnsiString path = folder + "\\" + e.name;
    if (e.isFolder) {
      // A link to a folder may lead back up the tree; it is not followed.
      if (!QFileInfo(FsPath(path)).isSymLink()) ListFilesRecursive(path, list);
    } else {
      list.Add(path);
    }
  }
}

QString FirstUnusableName(const AnsiString& folder) {
  for (const auto& e : platform::ListFolder(folder, "*", platform::UnusableNames::listed)) {
    const AnsiString path = folder + "\\" + e.name;
    if (!e.nameExact) return platform::ModelToQPath(folder) + QLatin1Char('/') + platform::GbkToQString(e.name);
    if (e.isFolder && !QFileInfo(FsPath(path)).isSymLink())
      if (QString inner = FirstUnusableName(path); !inner.isEmpty()) return inner;
  }
  return {};
}

void ListFolderFiles(const AnsiString& folder, TStringList& list) {
  list.Clear();
  ListFilesRecursive(folder, list);
  const std::size_t cut = folder.size() + 1;
  for (auto& name : list) name = name.size() > cut ? name.substr(cut) : AnsiString();
}

int PackFolder(const AnsiString& folder, const AnsiString& target, std::string_view excludedExtension,
               std::string_view excludedNames) {
  if (const QString unusable = FirstUnusableName(folder); !unusable.isEmpty()) {
    platform::ReportUnusableName(unusable);
    return 0;
  }
  TStringList names;
  ListFolderFiles(folder, names);
  const TStringList excluded(excludedNames);
  const AnsiString excludedExt = UpperAscii(excludedExtension);

  const AnsiString temp = TempNameFor(target);
  const QString tempFs = FsPath(temp);
  bool ok = true;
  {
    QFile out(tempFs);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    for (const auto& name : names) {
      if (!excludedExt.empty() && UpperAscii(platform::ExtractFileExt(name)) == excludedExt) continue;
      if (IsExcludedName(name, excluded)) continue;
      const AnsiString path = platform::JoinPath(folder, name);
      const QString fs = FsPath(path);
      if (fs == tempFs) continue;  // our own temporary file, inside the folder
      QFile in(fs);
      if (!in.open(QIODevice::ReadOnly)) {
        ok = false;
        break;
      }
      const qint64 size = in.size();
      if (size == 0) continue;
      if (size > std::numeric_limits<std::int32_t>::max() || !WriteRecord(out, name, in, size)) {
        ok = false;
        break;
      }
    }
    ok = out.flush() && ok;
  }
  ok = ok && PackFile(temp, target);
  QFile::remove(tempFs);
  return ok ? 1 : 0;
}

int UnpackFolder(const AnsiString& folder, const AnsiString& archive) {
  return RestoreFolder(folder, archive);
}

int UnpackFolderFrom(const AnsiString& folder, QIODevice& archive, const AnsiString& archiveName,
                     const AnsiString& temp) {
  using namespace hlxk::literals;
  if (!platform::DirectoryExists(folder)) platform::ForceDirectories(folder);
  if (!StartsWithSignature(archive)) return -1;
  std::vector<AnsiString> failures;
  const int result = RestoreFromDevice(folder, archive, archiveName, temp, failures);
  ReportFailures(folder, failures);
  return result;
}

bool BuildTrackIndex(const AnsiString& programFolder) {
  using namespace hlxk::literals;
  const AnsiString dir = platform::JoinPath(programFolder, "系统素材\\运动轨迹线"_gbk);
  TStringList lines;
  for (const auto& name : PlainFiles(dir, "*.trk")) {
    lines.Add("name=" + platform::ChangeFileExt(name, ""));
    for (const auto& line : ReadLines(platform::JoinPath(dir, name)))
      if (UpperAscii(SplitBefore("=", line)) != "NAME") lines.Add(line);
  }
  return SaveAndPackIndex(programFolder, lines, "material_track");
}

bool BuildExpressionIndex(const AnsiString& programFolder) {
  using namespace hlxk::literals;
  const AnsiString dir = platform::JoinPath(programFolder, "系统素材\\表情"_gbk);
  TStringList lines;
  for (const auto& name : PlainFiles(dir, "*.hap"))
    for (const auto& line : ReadLines(platform::JoinPath(dir, name))) lines.Add(line);
  return SaveAndPackIndex(programFolder, lines, "material_smile");
}

}  // namespace hlxk
