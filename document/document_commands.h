// The model side of the document commands of the main window: the recent
// file list, the history menu entries, the proposed file name of a first
// save, page bodies of a document text, and making the open document
// untitled while the pictures its elements name move into the untitled
// side file.
#pragma once

#include <QIODevice>
#include <vector>

#include "document/document_file.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

inline constexpr int kMaxRecentFiles = 20;

// Moves path to the top of the list (the first equal entry, ASCII
// case-insensitive, is removed) and cuts the list to kMaxRecentFiles.
// False (nothing changed) for an empty path or the file name "_tmp.tmp".
bool AddToRecentList(TStringList& recent, const AnsiString& path);

// One entry of the history, merge or add-to menu.
struct THistoryMenuItem {
  AnsiString caption;  // path + "& "
  int tag = 0;         // 0 open, 1 merge or add to, 2 choose a file
  bool separator = false;
};
// The history menu: one item per recent path, except empty entries and the
// open document (tag 0).
std::vector<THistoryMenuItem> HistoryMenuItems(const TStringList& recent, const AnsiString& doc_file);
// The merge and add-to menus: "选择文件...& " (tag 2), a separator, one item
// per recent path other than the open document (tag 1).
std::vector<THistoryMenuItem> MergeMenuItems(const TStringList& recent, const AnsiString& doc_file);
// The path of a menu caption: the caption up to its last "&".
AnsiString PathOfMenuCaption(const AnsiString& caption);

// The name proposed for a first save: the last material name, else
// "文件_" + year_month_day (no leading zeros) of the TDateTime day.
AnsiString DefaultDocumentName(const AnsiString& last_material_name, double now);

// The pictures a document names, copied out of a side file so that they
// survive when that side file is replaced, and written into another one
// later.
class TCarriedPictures {
 public:
  // Copies the live entries of names out of store (nothing without one).
  void Take(QIODevice* store, const std::vector<AnsiString>& names);
  // Writes them into store; the number written.
  int PutInto(QIODevice* store) const;
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<std::pair<AnsiString, std::string>> items_;  // name, content
};

// The document becomes untitled (DocFileName, SideFileName empty, the
// untitled side file opened new) and keeps the pictures its pages name:
// they are taken from source (the open side file when null) first.
void MakeDocumentUntitled(TDocument& doc, QIODevice* source = nullptr);

}  // namespace hlxk
