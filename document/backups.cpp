// Backup copies of document files: making them, listing them and copying
// one back over the document.
#include "document/backups.h"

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
};

// Oldest first: copies without a year (earlier builds) before those with one.
bool Older(const Backup& a, const Backup& b) {
  if (a.stamp.size() != b.stamp.size()) return a.stamp.size() < b.stamp.size();
  if (a.stamp != b.stamp) return a.stamp < b.stamp;
  return a.name < b.name;
}

std::vector<Backup> FindBackups(const AnsiString& dir, const AnsiString& name, const AnsiString& ext) {
  std::vector<Backup> out;
  for (const platform::FolderEntry& e : platform::ListFolder(dir, name + "_*" + ext)) {
    if (e.isFolder) continue;
    AnsiString stamp = BackupStampOf(e.name, name, ext);
    if (!stamp.empty()) out.push_back({e.name, std::move(stamp)});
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

AnsiString BackupStampOf(std::string_view file_name, std::string_view name, std::string_view ext) {
  if (file_name.size() < name.size() + 1 + ext.size()) return {};
  if (!EqualsNoCase(file_name.substr(0, name.size()), name)) return {};
  if (file_name[name.size()] != '_') return {};
  if (!EqualsNoCase(file_name.substr(file_name.size() - ext.size()), ext)) return {};
  const std::string_view stamp =
      file_name.substr(name.size() + 1, file_name.size() - name.size() - 1 - ext.size());
  if (stamp.size() != 10 && stamp.size() != 14) return {};
  for (char c : stamp) {
    if (c < '0' || c > '9') return {};
  }
  return AnsiString(stamp);
}

AnsiString TDocument::MakeBackup(const AnsiString& path) {
  if (path.empty() || !platform::FileExists(path)) return {};
  if (QFile(platform::ModelToQPath(path)).size() <= 29) return {};
  if (!platform::DirectoryExists(BackupDir) && !platform::ForceDirectories(BackupDir)) return {};
  const AnsiString file = platform::ExtractFileName(path);
  const AnsiString ext = platform::ExtractFileExt(file);
  const AnsiString name = file.substr(0, file.size() - ext.size());
  std::vector<Backup> kept = FindBackups(BackupDir, name, ext);
  while (static_cast<int>(kept.size()) >= kBackupsKept) {
    QFile::remove(platform::ModelToQPath(platform::JoinPath(BackupDir, kept.front().name)));
    kept.erase(kept.begin());
  }
  const AnsiString target =
      platform::JoinPath(BackupDir, name + "_" + BackupStamp(platform::Clock().Now()) + ext);
  return platform::CopyWholeFile(path, target) ? target : AnsiString();
}

std::vector<AnsiString> TDocument::ListBackups(const AnsiString& doc_path) const {
  std::vector<AnsiString> out;
  if (doc_path.empty()) return out;
  const AnsiString file = platform::ExtractFileName(doc_path);
  const AnsiString ext = platform::ExtractFileExt(file);
  const AnsiString name = file.substr(0, file.size() - ext.size());
  for (const Backup& b : FindBackups(BackupDir, name, ext)) out.push_back(platform::JoinPath(BackupDir, b.name));
  return out;
}

bool TDocument::RestoreBackup(const AnsiString& backup_path, bool ask) {
  if (DocFileName.empty() || backup_path.empty()) return false;
  if (ask && platform::Ui().ShowMessage("将替换现有文件，替换后不可恢复，一定要替换吗?"_gbk, "提示"_gbk,
                                        platform::kMsgYesNo) != platform::kIdYes) {
    return false;
  }
  if (!platform::CopyWholeFile(backup_path, DocFileName)) {
    platform::Ui().ShowMessage("替换失败：\r\n"_gbk + DocFileName, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  platform::Ui().ShowMessage("已替换，请重新打开文件"_gbk, "提示"_gbk, platform::kMsgOk);
  // The open document is read again, so that its next save does not write
  // the replaced version back over the restored copy.
  if (IsProjectFileName(DocFileName)) OpenDocumentFile(true);
  return true;
}

}  // namespace hlxk
