#include "textlang/runnable_package.h"

#include <QFile>
#include <QFileDevice>
#include <algorithm>
#include <string>

#include "foundation/file_helpers.h"
#include "foundation/folder_archive.h"
#include "foundation/packed_file.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/bounded_read.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

constexpr std::string_view kMarker = "XXX=XXX";

// The player's own settings area: the placeholder until a package is
// written around a copy of the player.  Read through volatile so that the
// patched bytes of a package, not the compiled ones, are seen.
[[gnu::used]] volatile const char RunnableSettingsArea[kRunnableAreaSize] = "XXXXXXXXXXXXXXXXXXXXXXXXX";

std::int64_t ToInt64(std::string_view text) {
  if (text.empty() || text.size() > 18) return -1;
  std::int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

constexpr qint64 kChunk = 1 << 20;

// The offset of the first `needle` from the device's position on, read a
// piece at a time; -1 when there is none.
std::int64_t FindBytes(QIODevice& in, std::string_view needle) {
  std::string window;
  std::int64_t windowAt = in.pos();
  std::string chunk(static_cast<std::size_t>(kChunk), '\0');
  for (;;) {
    const qint64 got = in.read(chunk.data(), kChunk);
    if (got <= 0) return -1;
    window.append(chunk.data(), static_cast<std::size_t>(got));
    const std::size_t at = window.find(needle);
    if (at != std::string::npos) return windowAt + static_cast<std::int64_t>(at);
    // Keep what could still be the start of the needle.
    const std::size_t keep = std::min(window.size(), needle.size() - 1);
    windowAt += static_cast<std::int64_t>(window.size() - keep);
    window.erase(0, window.size() - keep);
  }
}

// Copies `count` bytes of the input (all the rest when negative) into the
// writer.
bool CopyInto(QIODevice& in, std::int64_t count, platform::AtomicFileWriter& out) {
  std::string chunk(static_cast<std::size_t>(kChunk), '\0');
  while (count != 0) {
    const qint64 want = count < 0 ? kChunk : std::min<qint64>(kChunk, count);
    const qint64 got = in.read(chunk.data(), want);
    if (got < 0) return false;
    if (got == 0) return count < 0;
    if (!out.Write(chunk.data(), static_cast<std::size_t>(got))) return false;
    if (count > 0) count -= got;
  }
  return true;
}

}  // namespace

AnsiString RunnablePlaceholder() { return RepeatText("X", 25); }

AnsiString ComposeRunnableSettings(const TRunnableSettings& s) {
  AnsiString out = AnsiString(kMarker) + "\r\n";
  out += "Length=" + std::to_string(s.Length) + "\r\n";
  out += "Title=" + s.Title + "\r\n";
  if (!s.Name.empty()) out += "Name=" + s.Name + "\r\n";
  out += "Width=" + std::to_string(s.Width) + "\r\n";
  out += "Height=" + std::to_string(s.Height) + "\r\n";
  out += "pro=" + s.Language + "\r\n";
  out += AnsiString(kMarker) + "\r\n";
  return out;
}

bool ParseRunnableSettings(std::string_view bytes, TRunnableSettings& s) {
  s = {};
  if (bytes.substr(0, kMarker.size() + 2) != AnsiString(kMarker) + "\r\n") return false;
  std::size_t pos = kMarker.size() + 2;
  bool ended = false;
  while (pos < bytes.size()) {
    const std::size_t eol = bytes.find("\r\n", pos);
    if (eol == std::string_view::npos) break;
    const std::string_view line = bytes.substr(pos, eol - pos);
    pos = eol + 2;
    if (line == kMarker) {
      ended = true;
      break;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, eq);
    const std::string_view value = line.substr(eq + 1);
    if (EqualsNoCase(key, "Length")) s.Length = ToInt64(value);
    else if (EqualsNoCase(key, "Title")) s.Title = AnsiString(value);
    else if (EqualsNoCase(key, "Name")) s.Name = AnsiString(value);
    else if (EqualsNoCase(key, "Width")) s.Width = static_cast<int>(ToInt64(value));
    else if (EqualsNoCase(key, "Height")) s.Height = static_cast<int>(ToInt64(value));
    else if (EqualsNoCase(key, "pro")) s.Language = AnsiString(value);
  }
  return ended && s.Length > 0 && (s.Language == "g" || s.Language == "c" || s.Language == "p");
}

bool WriteRunnable(const AnsiString& player, const AnsiString& packedFolder, const AnsiString& output,
                   TRunnableSettings settings) {
  // Both parts are streamed into the package, never held whole.
  QFile playerFile;
  QFile packedFile;
  if (!platform::OpenOutsideFile(platform::ModelToQPath(player), playerFile) ||
      !platform::OpenOutsideFile(platform::ModelToQPath(packedFolder), packedFile) || packedFile.size() == 0)
    return false;
  // Only the player part is searched: the packed folder behind it may hold
  // any bytes, the placeholder among them.
  const std::int64_t playerSize = playerFile.size();
  const std::int64_t at = FindBytes(playerFile, RunnablePlaceholder());
  if (at < 0) return false;
  settings.Length = playerSize;
  const AnsiString block = ComposeRunnableSettings(settings);
  const auto blockSize = static_cast<std::int64_t>(block.size());
  if (blockSize > kRunnableAreaSize || at + blockSize > playerSize) return false;
  platform::AtomicFileWriter out(output);
  const bool written = out.Open() && playerFile.seek(0) && CopyInto(playerFile, at, out) && out.Write(block) &&
                       playerFile.seek(at + blockSize) && CopyInto(playerFile, playerSize - at - blockSize, out) &&
                       CopyInto(packedFile, -1, out);
  if (!written) {
    out.Cancel();
    return false;
  }
  if (!out.Commit()) return false;
  QFile made(platform::ModelToQPath(output));
  made.setPermissions(made.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                      QFileDevice::ExeOther);
  return true;
}

bool OwnRunnableSettings(TRunnableSettings& s) {
  std::string area(static_cast<std::size_t>(kRunnableAreaSize), '\0');
  for (int i = 0; i < kRunnableAreaSize; ++i) area[static_cast<std::size_t>(i)] = RunnableSettingsArea[i];
  return ParseRunnableSettings(area, s);
}

bool UnpackRunnable(const AnsiString& package, const AnsiString& target, TRunnableSettings& s,
                    AnsiString& error) {
  QFile file;
  const platform::FileResult opened = platform::OpenOutsideFile(platform::ModelToQPath(package), file);
  if (!opened) {
    error = "打不开文件："_gbk + platform::DisplayPath(package);
    if (opened.reason == platform::NotPlainFileReason()) error += "（"_gbk + opened.reason + "）"_gbk;
    return false;
  }
  // The settings block lies in the player part, wherever the player keeps
  // its area; the file is searched a piece at a time.
  const std::int64_t at = FindBytes(file, AnsiString(kMarker) + "\r\nLength=");
  const QByteArray area = at >= 0 && file.seek(at) ? file.read(kRunnableAreaSize) : QByteArray();
  if (at < 0 ||
      !ParseRunnableSettings(std::string_view(area.constData(), static_cast<std::size_t>(area.size())), s) ||
      at >= s.Length) {
    s = {};
    error = "不是自运行文件："_gbk + platform::DisplayPath(package);
    return false;
  }
  return UnpackRunnableWith(package, s, target, error);
}

bool UnpackRunnableWith(const AnsiString& package, const TRunnableSettings& s, const AnsiString& target,
                        AnsiString& error) {
  const AnsiString damaged = "自运行文件已损坏："_gbk + platform::DisplayPath(package);
  QFile file;
  if (!platform::OpenOutsideFile(platform::ModelToQPath(package), file) || s.Length <= 0 ||
      s.Length >= file.size() || !file.seek(s.Length)) {
    error = damaged;
    return false;
  }
  if (!platform::ForceDirectories(target)) {
    error = "不能建立文件夹："_gbk + platform::DisplayPath(target);
    return false;
  }
  // The packed folder is restored straight from the package, streamed.
  if (UnpackFolderFrom(target, file, package, StripTrailingBackslash(target) + ".~tm") != 0) {
    error = damaged;
    return false;
  }
  return true;
}

}  // namespace hlxk
