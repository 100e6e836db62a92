// The block editor's workspace file panel without a window: the rows of the
// current folder, the selection and the Ctrl/Shift multi-selection, the
// type-ahead and kind filters, sorting by time, the flags of the folder's
// flag file, the project base folder, favourites and recent folders.
//
// A row is "<kind>=<name>": 0 a sub-folder ("0=.." the parent), 1 a file,
// 100 the new-item row and 200 the phone-upload row (both only in an empty
// folder).  Rows are kept in ASCII case-insensitive order of their text, so
// the parent and the folders come first.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

inline constexpr std::string_view kFlagFileName = "_flag_._i_";

// The kind and the name of a row ("1=a.g" -> 1, "a.g"); kind -1 for a text
// without "=".
int RowKind(std::string_view row);
AnsiString RowName(std::string_view row);

// Who follows the file panel's current folder.
class TCurrentFolderObserver {
 public:
  virtual ~TCurrentFolderObserver() = default;
  virtual void CurrentFolderChanged(const AnsiString& folder) = 0;
};

class TFilePanelModel {
 public:
  // The program folder, where _p_graph.ini, _folder_.ini and _p_g_path.ini
  // live.
  AnsiString ProgramFolder;
  AnsiString CurrentFolder;  // without trailing "\"
  AnsiString WorkPath;       // the project base folder; empty when none
  TStringList Rows;          // what the list shows
  TStringList AllRows;       // all rows of the last listing
  TStringList MultiSel;      // row indexes (decimal), duplicates possible
  TStringList FlagList;      // "<n>=<name>" lines of the flag file
  int Selected = -1;
  AnsiString TypedText;
  // Rows are sorted by text (off after SortRowsByTime until the next listing).
  bool Sorted = true;
  // While on (a built-in demo is shown) the panel is inert.
  bool DemoMode = false;
  // The folder's last-write time at the last listing (milliseconds).
  std::int64_t FolderStamp = 0;
  // Told when the current folder changed: the shared work folder follows
  // (and the pick lists are forgotten); none: nothing more happens.  Kept,
  // not owned.
  void SetFolderObserver(TCurrentFolderObserver* observer) { folderObserver_ = observer; }

  // Lists the current folder again and selects the row "<kind>=<file name
  // of name>" (either may be empty) or, with index >= 0, that row (the last
  // one when past the end).  A folder that cannot be read lists as empty.
  void FillFileList(std::string_view kind = "1", std::string_view name = {}, int index = -1);
  // The folder becomes current (and is published), listed with nothing
  // selected.
  void SetCurrentFolder(const AnsiString& folder);
  // "上一层": the parent (the text before the last "\"), when there is one.
  bool GoUp();
  // The parent becomes current with the row of the folder just left (or,
  // with package, its file "<name>.gpk") selected.
  bool GoUpAndSelect(const AnsiString& folder, bool package);
  // When the folder's last-write time changed: the multi-selection goes
  // and the list is filled again keeping the selected row.  True when it
  // refilled.
  bool RefreshIfFolderChanged();
  // The name of the selected row; empty when none.
  AnsiString SelectedFileName() const;
  AnsiString SelectedRow() const;
  // Full path of a row's name in the current folder.
  AnsiString PathOf(std::string_view name) const;
  int FindRow(std::string_view row) const;  // ASCII case ignored; -1

  // A left press on row `index` (-1 none): Ctrl adds it to the
  // multi-selection, Shift extends it (clicked..hi below lo, lo..clicked
  // above hi, clicked..hi between), a plain press makes it the only one.
  void PressRow(int index, bool ctrl, bool shift);
  bool IsMultiSelected(int index) const;

  // Typed keys: Esc clears the typed text, the selection and the
  // multi-selection and shows all rows; Space and Backspace clear the typed
  // text and show all rows; another character is appended and filters.
  void TypeKey(char c);
  // The rows of AllRows whose upper-cased name or pinyin initials contain
  // the upper-cased text; the ".." row always stays.
  void FilterRowsByTyping(std::string_view text);
  // The kind filters of "筛选与排序".
  enum class TKindFilter { Video, Picture, Sound, Material, Text, SameAsSelected, All };
  void FilterRowsByKind(TKindFilter filter);
  // "按修改时间排序": "0=..", then the folders newest first, then the other
  // rows newest first; sorting stays off until the next listing.
  void SortRowsByTime();

  // Flags (1 red, 2 green, 3 blue, 4 yellow; 0 none) of the folder's flag
  // file; a name matches the text after "=" up to an optional "$" (ASCII
  // case ignored).
  int FlagOf(std::string_view name) const;
  // Replaces, adds (n > 0) or removes (0) the name's entry; written when
  // `save`.
  void SetFlag(std::string_view name, int n, bool save);
  // The name of the selected row when it is a file or a folder: empty for
  // none, for ".." and for the command rows 新建 and 扫二维码上传素材.
  AnsiString SelectedEntryName() const;
  // The flag commands: the selected file or folder takes flag n (0 removes
  // its flag) and the flag file is written; false, nothing changed, when
  // no such row is selected.
  bool FlagSelected(int n);
  void RenameFlag(std::string_view oldName, std::string_view newName);
  void RemoveFlags(const TStringList& names);
  bool SaveFlags() const;

  // The project base folder in <program folder>\_p_graph.ini (Work_Path=).
  void ReadWorkPath();
  bool WriteWorkPath() const;
  // WorkPath, or the program (data) folder when none is set; empty only
  // while neither is known.
  AnsiString WorkPathOrDrive() const;

  // Favourites (_folder_.ini, oldest first, at most 31 lines): the current
  // folder removed (first equal line) and, with add, appended.
  bool StoreFavourite(bool add) const;
  TStringList Favourites() const;
  // The folders of the two favourites sub-menus, in their order: the
  // temporary folder, in developer mode the frame-cache folder and
  // <program folder>\系统素材, then the favourites newest first (empty
  // lines skipped).  False, with nothing, when the favourites file is
  // missing.
  bool FavouriteMenuFolders(bool developer, const AnsiString& frameCache, const AnsiString& temp,
                            TStringList& folders) const;

  // The recent folders (noted by NoteRecentFolder) for the menu, newest
  // first, without the current folder, empty entries and folders that are
  // gone.
  TStringList RecentFoldersForMenu() const;

  // The icon number of a row (its kind and extension).
  static int RowIcon(std::string_view row);

 private:
  void ShowAll();
  void SortRows(TStringList& rows) const;
  std::int64_t FolderTime() const;
  TCurrentFolderObserver* folderObserver_ = nullptr;
};

}  // namespace hlxk
