// Backup copies of document files: making them, listing them and copying
// one back over the document.
#include "document/backups.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>

#include "document/document_file.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString Z2(int v, int width) {
  AnsiString s = IntToText(v);
  while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
  return s;
}

struct Backup {
  AnsiString name;
  AnsiString stamp;
  bool keyed = false;
};

// Oldest first: copies without a year (earlier builds) before those with one.
bool Older(const Backup& a, const Backup& b) {
  const size_t la = std::min<size_t>(a.stamp.size(), 14), lb = std::min<size_t>(b.stamp.size(), 14);
  if (la != lb) return la < lb;
  if (a.stamp != b.stamp) return a.stamp < b.stamp;
  return a.name < b.name;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct DocumentName {
  AnsiString name;
  AnsiString ext;
  AnsiString key;
};

DocumentName NameOf(const AnsiString& doc_path) {
  const AnsiString file = platform::ExtractFileName(doc_path);
  const AnsiString ext = platform::ExtractFileExt(file);
  return {file.substr(0, file.size() - ext.size()), ext, BackupPathKey(doc_path)};
}

// This document's copies (keyed) and, when with_old, the copies of its name
// from earlier builds; oldest first.
std::vector<Backup> FindBackups(const AnsiString& dir, const DocumentName& doc, bool with_old) {
  std::vector<Backup> out;
  for (const platform::FolderEntry& e : platform::ListFolder(dir, doc.name + "_*" + doc.ext)) {
    if (e.isFolder) continue;
    AnsiString stamp = BackupStampOf(e.name, doc.name, doc.ext, doc.key);
    if (!stamp.empty()) {
      out.push_back({e.name, std::move(stamp), true});
    } else if (with_old) {
      stamp = BackupStampOf(e.name, doc.name, doc.ext);
      if (!stamp.empty()) out.push_back({e.name, std::move(stamp), false});
    }
  }
  std::sort(out.begin(), out.end(), Older);
  return out;
}

}  // namespace

AnsiString BackupStamp(double date_time) {
  const TDateTimeParts p = DecodeDateTime(date_time);
  return Z2(p.year, 4) + Z2(p.month, 2) + Z2(p.day, 2) + Z2(p.hour, 2) + Z2(p.minute, 2) +
         Z2(p.second, 2);
}

AnsiString BackupPathKey(std::string_view doc_path) {
  AnsiString folded = LowerAscii(doc_path);
  std::replace(folded.begin(), folded.end(), '/', '\\');
  const QByteArray digest = QCryptographicHash::hash(
      QByteArrayView(folded.data(), static_cast<qsizetype>(folded.size())), QCryptographicHash::Sha256);
  return digest.left(4).toHex().toStdString();
}

AnsiString BackupStampOf(std::string_view file_name, std::string_view name, std::string_view ext,
                         std::string_view key) {
  if (file_name.size() < name.size() + 1 + ext.size()) return {};
  if (!EqualsNoCase(file_name.substr(0, name.size()), name)) return {};
  if (file_name[name.size()] != '_') return {};
  if (!EqualsNoCase(file_name.substr(file_name.size() - ext.size()), ext)) return {};
  std::string_view stamp = file_name.substr(name.size() + 1, file_name.size() - name.size() - 1 - ext.size());
  if (key.empty()) {
    if ((stamp.size() != 10 && stamp.size() != 14) || !AllDigits(stamp)) return {};
    return AnsiString(stamp);
  }
  if (stamp.size() < key.size() + 1 || !EqualsNoCase(stamp.substr(0, key.size()), key) ||
      stamp[key.size()] != '_') {
    return {};
  }
  stamp.remove_prefix(key.size() + 1);
  if (stamp.size() < 14 || !AllDigits(stamp.substr(0, 14))) return {};
  if (stamp.size() > 14 && (stamp[14] != '-' || !AllDigits(stamp.substr(15)))) return {};
  return AnsiString(stamp);
}

AnsiString TDocument::MakeBackup(const AnsiString& path) {
  if (path.empty() || !platform::FileExists(path)) return {};
  if (QFile(platform::ModelToQPath(path)).size() <= 29) return {};
  if (!platform::DirectoryExists(BackupDir) && !platform::ForceDirectories(BackupDir)) return {};
  const DocumentName doc = NameOf(path);
  // A second copy within the same second gets a number of its own rather
  // than replacing the first.
  const AnsiString base = doc.name + "_" + doc.key + "_" + BackupStamp(platform::Clock().Now());
  AnsiString target = platform::JoinPath(BackupDir, base + doc.ext);
  for (int n = 2; platform::FileExists(target); ++n) {
    target = platform::JoinPath(BackupDir, base + "-" + IntToText(n) + doc.ext);
  }
  // The new copy is whole on disk before the oldest go, and they go before
  // it takes its name: a failed copy evicts nothing, and a kill at any step
  // leaves no more than the copies kept.
  platform::AtomicFileWriter writer(target);
  platform::FileResult copied = platform::CopyIntoWriter(platform::ModelToQPath(path), writer);
  if (copied) copied = writer.Finish();
  if (copied) {
    std::vector<Backup> kept = FindBackups(BackupDir, doc, false);
    while (static_cast<int>(kept.size()) >= kBackupsKept) {
      QFile::remove(platform::ModelToQPath(platform::JoinPath(BackupDir, kept.front().name)));
      kept.erase(kept.begin());
    }
    copied = writer.Commit();
  }
  if (copied) return target;
  platform::Ui().ShowMessage("自动备份失败（"_gbk + copied.reason + "）：\r\n"_gbk + platform::DisplayPath(target), "提示"_gbk,
                             platform::kMsgOk);
  return {};
}

std::vector<AnsiString> TDocument::ListBackups(const AnsiString& doc_path) const {
  std::vector<AnsiString> out;
  if (doc_path.empty()) return out;
  for (const Backup& b : FindBackups(BackupDir, NameOf(doc_path), true)) {
    out.push_back(platform::JoinPath(BackupDir, b.name));
  }
  return out;
}

bool TDocument::RestoreBackup(const AnsiString& backup_path, bool ask) {
  if (DocFileName.empty() || backup_path.empty()) return false;
  if (ask && platform::Ui().ShowMessage("将替换现有文件，替换后不可恢复，一定要替换吗?"_gbk, "提示"_gbk,
                                        platform::kMsgYesNo) != platform::kIdYes) {
    return false;
  }
  // The backup is read first: backing up the version it replaces may make
  // room by deleting the oldest copy, which may be this one.
  std::string bytes;
  const bool read = bool(platform::ReadWholeFile(backup_path, bytes));
  if (read) MakeBackup(DocFileName);
  if (!read || !platform::WriteWholeFile(DocFileName, bytes)) {
    platform::Ui().ShowMessage("替换失败：\r\n"_gbk + platform::DisplayPath(DocFileName), "提示"_gbk, platform::kMsgOk);
    return false;
  }
  platform::Ui().ShowMessage("已替换，请重新打开文件"_gbk, "提示"_gbk, platform::kMsgOk);
  // The open document is read again, so that its next save does not write
  // the replaced version back over the restored copy.
  if (IsProjectFileName(DocFileName)) OpenDocumentFile(true);
  return true;
}

}  // namespace hlxk
