#include "foundation/folder_archive.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "foundation/packed_file.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"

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
    if (c >= 0x81 && c <= 0xFE && i + 1 < name.size()) {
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

// Writes the next `size` bytes of the input as the file `target`, replacing
// it only when all of them were written.
bool RestoreFile(QIODevice& in, qint64 size, const AnsiString& target) {
  platform::AtomicFileDevice out(FsPath(target));
  if (!out.open(QIODevice::WriteOnly)) return false;
  if (!CopyBytes(in, out, size)) {
    out.Cancel();
    return false;
  }
  return out.Commit().ok;
}

// Reads the records of an unpacked folder archive and writes their files.
int RestoreRecords(QFile& in, const AnsiString& folder, bool flat) {
  const qint64 total = in.size();
  int result = 0;
  for (;;) {
    const qint64 remaining = total - in.pos();
    if (remaining < 8) break;
    char head[8];
    if (in.read(head, 8) != 8 || head[0] != 'N') break;
    const std::int32_t lineLength = ReadInt32(head + 4);
    if (lineLength < 0 || lineLength > remaining - 8 || lineLength > kMaxNameLine) break;
    std::string line(static_cast<std::size_t>(lineLength), '\0');
    if (in.read(line.data(), lineLength) != lineLength) break;
    line.resize(::strnlen(line.data(), line.size()));
    line = Trim(line);

    const std::size_t tab = line.find('\t');
    const int size = tab == std::string::npos ? 0 : TextToInt(std::string_view(line).substr(tab + 1));
    if (size <= 0) continue;
    const qint64 dataEnd = in.pos() + size;
    if (dataEnd > total) {
      // The data runs past the end of the archive: a damaged record.
      result = -1;
      break;
    }
    const AnsiString name = line.substr(0, tab);
    bool written = false;
    if (IsSafeRecordName(name)) {
      const AnsiString target = platform::JoinPath(folder, name);
      if (!flat) platform::ForceDirectories(platform::ExtractFileDir(target));
      written = RestoreFile(in, size, target);
    }
    if (!written) {
      result = -1;
      if (flat || !in.seek(dataEnd)) break;
    }
  }
  return result;
}

int RestoreFolder(const AnsiString& folder, const AnsiString& archive, bool flat) {
  if (!flat && !platform::DirectoryExists(folder)) platform::ForceDirectories(folder);
  const AnsiString temp = TempNameFor(archive);
  if (!UnpackFile(archive, temp)) return 0;
  int result = -1;
  {
    QFile in(FsPath(temp));
    if (in.open(QIODevice::ReadOnly)) result = RestoreRecords(in, folder, flat);
  }
  QFile::remove(FsPath(temp));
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
void SaveAndPackIndex(const AnsiString& programFolder, const TStringList& lines,
                      std::string_view baseName) {
  const AnsiString text = platform::JoinPath(programFolder, AnsiString(baseName) + ".txt");
  const AnsiString packed = platform::JoinPath(programFolder, AnsiString(baseName) + ".wzp");
  if (WriteTextFile(text, lines.Text())) PackFile(text, packed);
  QFile::remove(FsPath(platform::JoinPath(programFolder, "files.res")));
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

void ListFolderFiles(const AnsiString& folder, TStringList& list) {
  list.Clear();
  ListFilesRecursive(folder, list);
  const std::size_t cut = folder.size() + 1;
  for (auto& name : list) name = name.size() > cut ? name.substr(cut) : AnsiString();
}

int PackFolder(const AnsiString& folder, const AnsiString& target, std::string_view excludedExtension,
               std::string_view excludedNames) {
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
  return RestoreFolder(folder, archive, false);
}

int UnpackFolderFlat(const AnsiString& folder, const AnsiString& archive) {
  return RestoreFolder(folder, archive, true);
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
  SaveAndPackIndex(programFolder, lines, "material_track");
  return false;
}

bool BuildExpressionIndex(const AnsiString& programFolder) {
  using namespace hlxk::literals;
  const AnsiString dir = platform::JoinPath(programFolder, "系统素材\\表情"_gbk);
  TStringList lines;
  for (const auto& name : PlainFiles(dir, "*.hap"))
    for (const auto& line : ReadLines(platform::JoinPath(dir, name))) lines.Add(line);
  SaveAndPackIndex(programFolder, lines, "material_smile");
  return false;
}

}  // namespace hlxk
