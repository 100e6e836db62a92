/*
 * Translates between GBK model paths and UTF-8 file-system paths, takes model paths apart and puts
 * them together, and answers questions about the disk. The functions that look at the disk pass a
 * model path through ResolveFsPath, which maps it with ModelToFsPath and then corrects the letter
 * case of each part with FindFileNoCase. Separators in GBK text are found by walking whole
 * characters, while slash replacement and mask matching work on UTF-8, where an ASCII byte is a
 * character of its own.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <dirent.h>
#include <algorithm>

#include "platform/data_folder.h"

namespace hlxk::platform {
namespace {

constexpr size_t npos = std::string_view::npos;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Bytes above 0x7F pass through unchanged, so folding cannot damage a multi-byte character.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return true;
}

// The last single-byte character of a GBK text that is one of `delims`,
// skipping double-byte characters whole.
struct DelimiterHit {
  size_t pos = npos;
  bool afterPathDelimiter = false;  // the character before it is "\", "/" or ":"
};

// The scan runs from the front because, seen from the back, a trail byte 0x5C looks just like a
// real "\"; only the walk from the start tells which bytes belong together.
DelimiterHit LastDelimiter(std::string_view s, std::string_view delims) {
  DelimiterHit hit;
  bool prevPathDelim = false;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // A lead byte at the very end has no partner and is taken as a single byte, which keeps the
    // index within the text.
    if (IsGbkLeadByte(c) && i + 1 < s.size()) {
      prevPathDelim = false;
      i += 2;
      continue;
    }
    if (delims.find(s[i]) != npos) {
      hit.pos = i;
      hit.afterPathDelimiter = prevPathDelim;
    }
    prevPathDelim = IsSeparator(s[i]) || s[i] == ':';
    ++i;
  }
  return hit;
}

// True when the last character of the GBK text is a single-byte "\" or "/".
bool EndsWithSeparator(std::string_view s) {
  bool last = false;
  for (size_t i = 0; i < s.size();) {
    if (IsGbkLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) {
      last = false;
      i += 2;
    } else {
      last = IsSeparator(s[i]);
      ++i;
    }
  }
  return last;
}

// "/" for every "\" (UTF-8 text, where no multi-byte character holds an
// ASCII byte), runs of separators collapsed.
std::string SlashesCollapsed(std::string_view u) {
  std::string out;
  out.reserve(u.size());
  for (char c : u) {
    if (IsSeparator(c)) {
      if (out.empty() || out.back() != '/') out += '/';
    } else {
      out += c;
    }
  }
  return out;
}

std::string ToStd(const QString& s) { return s.toStdString(); }
QString ToQ(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

bool FsExists(const std::string& fs) { return QFileInfo::exists(ToQ(fs)); }

std::string FsJoin(const std::string& dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  if (dir.back() == '/') return dir + std::string(name);
  return dir + "/" + std::string(name);
}

// Windows mask matching on UTF-8 texts, a "?" standing for one character.
size_t Utf8CharLength(std::string_view s, size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = 1;
  if (c >= 0xF0) n = 4;
  else if (c >= 0xE0) n = 3;
  else if (c >= 0xC0) n = 2;
  // The length is cut to what is left, so a character broken off at the end of the text does not
  // carry the caller past it.
  return std::min(n, s.size() - i);
}

// On a mismatch the latest "*" takes one more character and matching restarts behind it. Mask
// "*ab" on "aab": "a" matches, "b" meets the second "a", the star takes the first "a", and "ab"
// then matches the rest. Earlier stars need no second try, since the latest one can absorb
// whatever they could.
bool MatchUtf8(std::string_view mask, std::string_view name) {
  // Iterative glob with one back-track point for the latest "*".
  size_t m = 0, n = 0, starM = npos, starN = 0;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == '*') {
      starM = m++;
      starN = n;
    } else if (m < mask.size() && mask[m] == '?') {
      ++m;
      n += Utf8CharLength(name, n);
    } else if (m < mask.size() && FoldAscii(mask[m]) == FoldAscii(name[n])) {
      ++m;
      ++n;
    } else if (starM != npos) {
      m = starM + 1;
      // The star grows by whole characters, so a "?" behind it does not start in the middle of
      // one.
      starN += Utf8CharLength(name, starN);
      n = starN;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

bool MatchMaskUtf8(std::string_view mask, std::string_view name) {
  // The empty mask has to be caught here, as the matcher itself would accept nothing but an empty
  // name for it.
  if (mask.empty() || mask == "*" || mask == "*.*") return true;
  if (MatchUtf8(mask, name)) return true;
  // "a.*" also finds "a", as on Windows.
  if (mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*" &&
      name.find('.') == npos)
    return MatchUtf8(mask.substr(0, mask.size() - 2), name);
  return false;
}

}  // namespace

// --- model <-> file system ----------------------------------------------

std::string ModelToFsPath(std::string_view modelPath) {
  // The conversion comes before any slash is replaced: in GBK the byte 0x5C may be half of a
  // character, in UTF-8 it is a real "\".
  const std::string u = GbkToUtf8(modelPath);
  const bool hasDrive = u.size() >= 2 && IsAsciiLetter(u[0]) && u[1] == ':';
  if (!hasDrive) return SlashesCollapsed(u);

  const std::string rest = SlashesCollapsed(std::string_view(u).substr(2));
  // rest: "", "/", "/hlxk/x", "hlxk/x" (drive-relative, read as from root).
  const size_t begin = (!rest.empty() && rest[0] == '/') ? 1 : 0;
  // find gives npos when no further slash follows, hence the min. For "/hlxk/x" begin is 1 and end
  // is 5, so `first` is "hlxk" and the part below is "/x".
  const size_t end = std::min(rest.find('/', begin), rest.size());
  const std::string_view first = std::string_view(rest).substr(begin, end - begin);
  // The whole first folder name is compared, so "C:\hlxk2\a" is not taken for the program folder.
  if (EqualsAsciiNoCase(first, "hlxk")) {
    const std::string data = DataFolderFsPath();
    const std::string_view below = std::string_view(rest).substr(end);  // "" or "/..."
    if (below.empty()) return data;
    if (!data.empty() && data.back() == '/') return data + std::string(below.substr(1));
    return data + std::string(below);
  }
  return "/" + rest.substr(begin);
}

AnsiString FsToModelPath(std::string_view fsPath, bool* exact) {
  std::string u = SlashesCollapsed(fsPath);
  std::string model;
  if (!u.empty() && u[0] == '/') {
    const std::string data = DataFolderFsPath();
    // The slash at the end of the prefix keeps a neighbour such as "<data>2/a" from passing as a
    // path inside the data folder.
    const std::string prefix = (!data.empty() && data.back() == '/') ? data : data + "/";
    if (u == data) {
      model = std::string(kProgramFolderModelPath);
    } else if (u.compare(0, prefix.size(), prefix) == 0) {
      model = std::string(kProgramFolderModelPath) + "\\" + u.substr(prefix.size());
    }
  }
  if (model.empty()) model = u;
  std::replace(model.begin(), model.end(), '/', '\\');
  AnsiString gbk = Utf8ToGbk(model);
  // A character lost to "?" comes back from GBK as "?", so comparing the round trip with the start
  // reveals the loss.
  if (exact) *exact = GbkToUtf8(gbk) == model;
  return gbk;
}

QString ModelToQPath(std::string_view modelPath) { return ToQ(ResolveFsPath(modelPath)); }

AnsiString DisplayPath(std::string_view modelPath) {
  if (modelPath.empty()) return {};
  // Uses the plain mapping, not ResolveFsPath, so the letter case shown is that of the model path
  // even where the disk spells it differently.
  return Utf8ToGbk(ModelToFsPath(modelPath));
}

AnsiString QPathToModel(const QString& fsPath, bool* exact) {
  return FsToModelPath(ToStd(fsPath), exact);
}

// --- names and extensions ------------------------------------------------

AnsiString JoinPath(std::string_view dir, std::string_view name) {
  // Leading separators of the name are dropped, so "C:\a" and "\b" give "C:\a\b"; with an empty
  // dir "\b" becomes the relative "b".
  size_t skip = 0;
  while (skip < name.size() && IsSeparator(name[skip])) ++skip;
  name.remove_prefix(skip);
  if (dir.empty()) return AnsiString(name);
  AnsiString out(dir);
  // A colon does not count as a separator here: "C:" and "a" give "C:\a".
  if (!EndsWithSeparator(dir)) out += '\\';
  out += name;
  return out;
}

AnsiString ExtractFilePath(std::string_view path) {
  const DelimiterHit hit = LastDelimiter(path, "\\/:");
  if (hit.pos == npos) return {};
  return AnsiString(path.substr(0, hit.pos + 1));
}

AnsiString ExtractFileDir(std::string_view path) {
  // In "C:\a\b.txt" the last delimiter follows "a" and is cut off; in "C:\b.txt" it follows ":"
  // and stays. For "C:b.txt" the delimiter is the colon itself, which is kept as well.
  const DelimiterHit hit = LastDelimiter(path, "\\/:");
  if (hit.pos == npos) return {};
  // Drop the trailing separator unless it stands at a root ("\", "C:\").
  if (hit.pos > 0 && IsSeparator(path[hit.pos]) && !hit.afterPathDelimiter)
    return AnsiString(path.substr(0, hit.pos));
  return AnsiString(path.substr(0, hit.pos + 1));
}

AnsiString ExtractFileName(std::string_view path) {
  const DelimiterHit hit = LastDelimiter(path, "\\/:");
  if (hit.pos == npos) return AnsiString(path);
  return AnsiString(path.substr(hit.pos + 1));
}

AnsiString ExtractFileExt(std::string_view path) {
  // The path delimiters are searched along with the dot so that a dot in a folder name does not
  // count: in "a.b\c" the last hit is the "\", hence no extension.
  const DelimiterHit hit = LastDelimiter(path, ".\\/:");
  if (hit.pos == npos || path[hit.pos] != '.') return {};
  return AnsiString(path.substr(hit.pos));
}

AnsiString ChangeFileExt(std::string_view path, std::string_view ext) {
  const DelimiterHit hit = LastDelimiter(path, ".\\/:");
  // Without an extension the cut lies at the end, so `ext` is appended. It is added as given: the
  // caller supplies the dot, and an empty `ext` just removes the old extension.
  const size_t cut = (hit.pos != npos && path[hit.pos] == '.') ? hit.pos : path.size();
  AnsiString out(path.substr(0, cut));
  out += ext;
  return out;
}

// --- looking at the disk -------------------------------------------------

std::string FindFileNoCase(std::string_view fsDir, std::string_view name) {
  // A single entry name is expected; a path or a dot folder gives the same empty answer as a name
  // that is not found.
  if (name.empty() || name.find('/') != npos || name == "." || name == "..") return {};
  const std::string dir = fsDir.empty() ? std::string(".") : std::string(fsDir);
  if (FsExists(FsJoin(dir, name))) return std::string(name);
  // A name without ASCII letters has no other spelling.
  if (std::none_of(name.begin(), name.end(), [](char c) { return IsAsciiLetter(c); })) return {};
  // The folder's names as bytes, compared where they lie: none is copied
  // unless it matches.
  DIR* listing = ::opendir(dir.c_str());
  // A folder that cannot be opened counts as one without a match.
  if (!listing) return {};
  std::string best;
  while (const dirent* e = ::readdir(listing)) {
    const std::string_view candidate(e->d_name);
    if (!EqualsAsciiNoCase(candidate, name)) continue;
    // readdir may reuse its buffer at the next call, so a match is copied. Keeping the smallest
    // makes the result independent of the listing order: of "Cat" and "CAT", "CAT" wins.
    if (best.empty() || candidate < best) best.assign(candidate);
  }
  ::closedir(listing);
  return best;
}

std::string ResolveFsPath(std::string_view modelPath) {
  const std::string fs = ModelToFsPath(modelPath);
  // A path that exists as spelled is returned at once, without going through its folders.
  if (fs.empty() || FsExists(fs)) return fs;

  const bool absolute = fs[0] == '/';
  // Splitting drops empty pieces and with them a slash at the end, so it is remembered here and
  // put back after the loop.
  const bool trailing = fs.size() > 1 && fs.back() == '/';
  std::vector<std::string_view> parts;
  std::string_view rest(fs);
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (!part.empty()) parts.push_back(part);
    if (slash == npos) break;
    rest.remove_prefix(slash + 1);
  }

  std::string out = absolute ? "/" : "";
  bool searching = true;
  for (const std::string_view part : parts) {
    std::string name(part);
    // FindFileNoCase refuses "." and "..", which would end the search too early, so they are
    // copied without a lookup. After the first part that is not found the lookups stop, since
    // nothing can exist below it.
    if (searching && part != "." && part != "..") {
      const std::string real = FindFileNoCase(out.empty() ? "." : out, part);
      if (real.empty()) searching = false;
      else name = real;
    }
    out = FsJoin(out, name);
  }
  if (trailing && (out.empty() || out.back() != '/')) out += '/';
  return out;
}

bool FileExists(std::string_view modelPath) {
  if (modelPath.empty()) return false;
  const QFileInfo info(ToQ(ResolveFsPath(modelPath)));
  // Whatever exists and is not a folder counts as a file, device files included; a link is judged
  // by its target.
  return info.exists() && !info.isDir();
}

bool DirectoryExists(std::string_view modelPath) {
  if (modelPath.empty()) return false;
  return QFileInfo(ToQ(ResolveFsPath(modelPath))).isDir();
}

bool ForceDirectories(std::string_view modelPath) {
  if (modelPath.empty()) return false;
  const QString fs = ToQ(ResolveFsPath(modelPath));
  QDir().mkpath(fs);
  // The answer comes from the disk and not from mkpath: a folder that was there before gives true,
  // a plain file of that name false.
  return QFileInfo(fs).isDir();
}

bool MatchesFileMask(std::string_view mask, std::string_view name) {
  // In UTF-8 a "?" can take a double-byte character whole, and no trail byte can be mistaken for a
  // letter of the mask.
  return MatchMaskUtf8(GbkToUtf8(mask), GbkToUtf8(name));
}

std::vector<FolderEntry> ListFolder(std::string_view modelDir, std::string_view mask, UnusableNames unusable) {
  std::vector<FolderEntry> out;
  const QDir dir(ToQ(ResolveFsPath(modelDir)));
  if (!dir.exists()) return out;
  const std::string umask = GbkToUtf8(mask);
  // On Unix the System flag brings in broken links, sockets and device files too. Qt's sorting is
  // turned off because the order is made below.
  QFileInfoList infos = dir.entryInfoList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
  std::vector<std::pair<std::string, QFileInfo>> named;
  named.reserve(static_cast<size_t>(infos.size()));
  for (const QFileInfo& info : infos) {
    std::string name = ToStd(info.fileName());
    if (!MatchMaskUtf8(umask, name)) continue;
    named.emplace_back(std::move(name), info);
  }
  // Sorted by the UTF-8 bytes before the conversion to GBK, which could change the order: "B"
  // comes before "a", and Chinese names follow the ASCII ones.
  std::sort(named.begin(), named.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [name, info] : named) {
    FolderEntry e;
    e.name = Utf8ToGbk(name);
    e.nameExact = GbkToUtf8(e.name) == name;
    // Dropped after the mask has been applied, so under `listed` the caller meets just those
    // inexact names that match its mask.
    if (!e.nameExact && unusable == UnusableNames::leftOut) continue;
    e.isFolder = info.isDir();
    e.hidden = !name.empty() && name[0] == '.';
    e.size = e.isFolder ? 0 : static_cast<uint64_t>(info.size());
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace hlxk::platform
