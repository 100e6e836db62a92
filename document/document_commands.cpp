// The recent file list, history menu entries, default file names, page
// bodies and carrying pictures into the untitled side file.
#include "document/document_commands.h"

#include <QDate>
#include <QTemporaryFile>
#include <cmath>

#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "shapes/picture_store.h"

namespace hlxk {

using namespace hlxk::literals;

bool AddToRecentList(TStringList& recent, const AnsiString& path) {
  if (path.empty() || EqualsNoCase(platform::ExtractFileName(path), "_tmp.tmp")) return false;
  for (int i = 0; i < recent.Count(); ++i) {
    // Stopping at the first match is enough while the list holds no duplicates, which holds as
    // long as paths enter through here: an older equal entry goes before the new one is inserted.
    if (EqualsNoCase(recent[i], path)) {
      recent.Delete(i);
      break;
    }
  }
  recent.Insert(0, path);
  while (recent.Count() > kMaxRecentFiles) recent.Delete(recent.Count() - 1);
  return true;
}

namespace {

void AddPathItems(std::vector<THistoryMenuItem>& out, const TStringList& recent,
                  const AnsiString& doc_file, int tag) {
  for (int i = 0; i < recent.Count(); ++i) {
    const AnsiString& path = recent[i];
    if (path.empty() || EqualsNoCase(path, doc_file)) continue;
    // The added ampersand marks where the path ends, so PathOfMenuCaption can get it back from the
    // caption.
    out.push_back({path + "& ", tag, false});
  }
}

}  // namespace

std::vector<THistoryMenuItem> HistoryMenuItems(const TStringList& recent, const AnsiString& doc_file) {
  std::vector<THistoryMenuItem> out;
  AddPathItems(out, recent, doc_file, 0);
  return out;
}

std::vector<THistoryMenuItem> MergeMenuItems(const TStringList& recent, const AnsiString& doc_file) {
  std::vector<THistoryMenuItem> out;
  out.push_back({"选择文件...& "_gbk, 2, false});
  out.push_back({"-", 0, true});
  AddPathItems(out, recent, doc_file, 1);
  return out;
}

AnsiString PathOfMenuCaption(const AnsiString& caption) {
  // Searching from the end keeps an ampersand that belongs to the path: "C:\a&b.hl& " gives
  // "C:\a&b.hl".
  const size_t amp = caption.rfind('&');
  return amp == AnsiString::npos ? caption : caption.substr(0, amp);
}

AnsiString DefaultDocumentName(const AnsiString& last_material_name, double now) {
  if (!last_material_name.empty()) return last_material_name;
  // Day 0 of a TDateTime is 30 December 1899 and the fraction is the time of day, so 45292.75
  // floors to 45292 and gives "文件_2024_1_1".
  const QDate day = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(now)));
  return "文件_"_gbk + IntToText(day.year()) + "_" + IntToText(day.month()) + "_" +
         IntToText(day.day());
}

void TCarriedPictures::Take(QIODevice* store, const std::vector<AnsiString>& names) {
  if (store == nullptr) return;
  for (const AnsiString& name : names) {
    if (name.empty()) continue;
    bool already = false;
    // A name already carried keeps its first content, also across several calls.
    for (const auto& item : items_) already = already || EqualsNoCase(item.first, name);
    if (already) continue;
    const int offset = PictureStoreFind(store, name);
    if (offset < 0) continue;
    std::string content;
    if (PictureStoreReadAt(store, offset, content)) items_.emplace_back(name, std::move(content));
  }
}

int TCarriedPictures::PutInto(QIODevice* store) const {
  if (store == nullptr) return 0;
  int written = 0;
  for (const auto& [name, content] : items_) {
    // A picture the store already has under this name is left as it is and not counted.
    if (PictureStoreFind(store, name) >= 0) continue;
    QTemporaryFile file;
    if (!file.open()) continue;
    file.write(content.data(), static_cast<qint64>(content.size()));
    // PictureStoreAddFile gets the file by its path, so buffered bytes must be written out first.
    // The temporary file is deleted at the end of each pass.
    file.flush();
    if (PictureStoreAddFile(store, name, platform::QPathToModel(file.fileName())) >= 0) ++written;
  }
  return written;
}

void MakeDocumentUntitled(TDocument& doc, QIODevice* source) {
  TCarriedPictures pictures;
  // The pictures are copied into memory before OpenSideFile replaces the side file they may come
  // from.
  pictures.Take(source != nullptr ? source : doc.SideStream(), doc.UsedSideFileNames());
  doc.DocFileName.clear();
  doc.SideFileName.clear();
  doc.OpenSideFile();
  // SideStream is asked for again, since the earlier stream belonged to the replaced side file.
  pictures.PutInto(doc.SideStream());
}

}  // namespace hlxk
