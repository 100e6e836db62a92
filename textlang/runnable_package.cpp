#include "textlang/runnable_package.h"

#include <QFile>
#include <QFileDevice>
#include <string>

#include "foundation/file_helpers.h"
#include "foundation/folder_archive.h"
#include "foundation/packed_file.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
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
  std::string bytes;
  if (!platform::ReadWholeFile(player, bytes)) return false;
  std::string packed;
  if (!platform::ReadWholeFile(packedFolder, packed) || packed.empty()) return false;
  // Only the player part is searched: the packed folder behind it may hold
  // any bytes, the placeholder among them.
  const std::size_t at = bytes.find(RunnablePlaceholder());
  if (at == std::string::npos) return false;
  settings.Length = static_cast<std::int64_t>(bytes.size());
  const AnsiString block = ComposeRunnableSettings(settings);
  if (block.size() > static_cast<std::size_t>(kRunnableAreaSize) || at + block.size() > bytes.size())
    return false;
  bytes.replace(at, block.size(), block);
  bytes += packed;
  if (!platform::WriteWholeFile(output, bytes)) return false;
  QFile out(platform::ModelToQPath(output));
  out.setPermissions(out.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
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
  QFile file(platform::ModelToQPath(package));
  if (!file.open(QIODevice::ReadOnly)) {
    error = "打不开文件："_gbk + platform::DisplayPath(package);
    return false;
  }
  // The settings block lies in the player part; read the player part only
  // as far as a block can reach.
  const std::string head = file.read(64LL * 1024 * 1024).toStdString();
  const std::size_t at = head.find(AnsiString(kMarker) + "\r\nLength=");
  if (at == std::string::npos || !ParseRunnableSettings(std::string_view(head).substr(at), s) ||
      static_cast<std::int64_t>(at) >= s.Length) {
    s = {};
    error = "不是自运行文件："_gbk + platform::DisplayPath(package);
    return false;
  }
  return UnpackRunnableWith(package, s, target, error);
}

bool UnpackRunnableWith(const AnsiString& package, const TRunnableSettings& s, const AnsiString& target,
                        AnsiString& error) {
  const AnsiString damaged = "自运行文件已损坏："_gbk + platform::DisplayPath(package);
  QFile file(platform::ModelToQPath(package));
  if (!file.open(QIODevice::ReadOnly) || s.Length <= 0 || s.Length >= file.size() || !file.seek(s.Length)) {
    error = damaged;
    return false;
  }
  const std::string packed = file.read(file.size() - s.Length).toStdString();
  if (packed.compare(0, kPackedSignature.size(), kPackedSignature) != 0) {
    error = damaged;
    return false;
  }
  if (!platform::ForceDirectories(target)) {
    error = "不能建立文件夹："_gbk + platform::DisplayPath(target);
    return false;
  }
  const AnsiString archive = StripTrailingBackslash(target) + ".ddd";
  if (!platform::WriteWholeFile(archive, packed)) {
    error = "不能写入文件："_gbk + archive;
    return false;
  }
  const int r = UnpackFolder(target, archive);
  QFile::remove(platform::ModelToQPath(archive));
  if (r != 0) {
    error = damaged;
    return false;
  }
  return true;
}

}  // namespace hlxk
