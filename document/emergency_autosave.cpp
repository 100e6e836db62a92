// The autosave's marker and the question that offers its copy back.
#include <QFile>

#include "document/backups.h"
#include "document/document_file.h"
#include "document/emergency_save.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The marker's FileName and Autosave values; false when there is none.
bool ReadMarker(const TDocument& doc, AnsiString& file_name, AnsiString& stamp) {
  std::string text;
  // A missing or unreadable marker leaves both outputs as the caller passed them.
  if (!platform::FileExists(doc.UrgentMarkerPath()) || !platform::ReadWholeFile(doc.UrgentMarkerPath(), text)) {
    return false;
  }
  block_lines::ForEachLine(text, [&](std::string_view line) {
    std::string_view key, value;
    block_lines::SplitLine(line, key, value);
    // A repeated key overwrites the earlier value, so the last such line counts.
    if (EqualsNoCase(key, "FileName")) file_name = AnsiString(value);
    if (EqualsNoCase(key, kAutosaveMarkerKey)) stamp = AnsiString(value);
  });
  return true;
}

// "20261231172005" -> "2026-12-31 17:20:05".
AnsiString ShownStamp(const AnsiString& stamp) {
  // Any other length is shown as it stands; this also keeps the fixed substr offsets below in
  // range.
  if (stamp.size() != 14) return stamp;
  return stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2) + " " + stamp.substr(8, 2) +
         ":" + stamp.substr(10, 2) + ":" + stamp.substr(12, 2);
}

}  // namespace

bool WriteAutosaveMarker(const TDocument& doc) {
  const AnsiString text = "FileName=" + doc.DocFileName + "\r\n" + kAutosaveMarkerKey + "=" +
                          BackupStamp(platform::Clock().Now()) + "\r\n";
  return bool(platform::WriteWholeFile(doc.UrgentMarkerPath(), text));
}

bool MarkerIsAutosave(const TDocument& doc) {
  AnsiString file_name, stamp;
  // A marker without a stamp, such as the one EmergencySave writes, does not count as the
  // autosave's.
  return ReadMarker(doc, file_name, stamp) && !stamp.empty();
}

AnsiString AutosaveOfferText(const TDocument& doc) {
  AnsiString file_name, stamp;
  // The result is not needed: without a marker both texts stay empty, and the question then speaks
  // of an unnamed file.
  ReadMarker(doc, file_name, stamp);
  const int pages = CountFiles(doc.UrgentFolder(), "*.hl");
  const AnsiString what = file_name.empty() ? "未命名的文件"_gbk : "文件 "_gbk + platform::DisplayPath(file_name);
  return "上次没有正常退出。自动保存的"_gbk + what + "（"_gbk + IntToText(pages) + "页，保存于 "_gbk +
         ShownStamp(stamp) + "）可以恢复。\r\n要恢复吗？"_gbk;
}

bool OfferAutosaveRestore(TDocument& doc) {
  // With no page files there is nothing to offer, so the user is not asked.
  if (!MarkerIsAutosave(doc) || CountFiles(doc.UrgentFolder(), "*.hl") == 0) return true;
  if (platform::Ui().ShowMessage(AutosaveOfferText(doc), "上次文件修复"_gbk, platform::kMsgYesNo) ==
      platform::kIdYes) {
    return true;
  }
  // Only the marker goes. The page files stay where they are, and RepairLastFile can count them
  // and write a new marker for them.
  QFile::remove(platform::ModelToQPath(doc.UrgentMarkerPath()));
  return false;
}

}  // namespace hlxk
