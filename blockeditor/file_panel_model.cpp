/*
 * Keeps the file panel's state as lists of row texts. FillFileList rebuilds AllRows from the disk
 * and copies it to Rows, the list shown; the filters derive Rows from AllRows again, so they do
 * not add up. Selected and the entries of MultiSel are positions in Rows and mean nothing for
 * another list. SetCurrentFolder is the way into another folder: GoUp and GoUpAndSelect go through
 * it, and the observer hears of the change after the listing. Flags are read with each listing,
 * while favourites are read from their file at each use.
 */
#include "blockeditor/file_panel_model.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <map>

#include "blocklang/block_program_file.h"
#include "foundation/pinyin_initials.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kMaxFavourites = 31;
constexpr int64_t kMaxListFileBytes = int64_t{1} << 20;

TStringList ReadLines(const AnsiString& path) {
  TStringList lines;
  std::string text;
  if (platform::ReadWholeFile(path, text, kMaxListFileBytes).ok) lines.SetText(text);
  return lines;
}

bool WriteLines(const AnsiString& path, const TStringList& lines) {
  return platform::WriteWholeFile(path, lines.Text()).ok;
}

// The extension of a row's name without its dot, in lower case.
AnsiString RowExt(std::string_view row) {
  const AnsiString name = RowName(row);
  // The last dot counts: "a.tar.gz" gives "gz". The row's kind is not looked at here.
  const size_t dot = name.rfind('.');
  return dot == AnsiString::npos ? AnsiString() : LowerAscii(std::string_view(name).substr(dot + 1));
}

// Orders bytes with A to Z folded to lower case, a shorter text before a longer one that starts
// with it. Bytes are compared unsigned so that GBK characters sort behind ASCII. Texts that differ
// in case alone count as equal, and the stable sort leaves them in their given order.
bool LessNoCase(const AnsiString& a, const AnsiString& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

int IndexOfNoCase(const TStringList& list, std::string_view text) {
  for (int i = 0; i < list.Count(); ++i)
    if (EqualsNoCase(list[i], text)) return i;
  return -1;
}

const TGetHZ_PY& Pinyin() {
  static const TGetHZ_PY table;
  return table;
}

}  // namespace

int RowKind(std::string_view row) {
  const size_t eq = row.find('=');
  return eq == std::string_view::npos ? -1 : TextToInt(row.substr(0, eq));
}

AnsiString RowName(std::string_view row) {
  // Splits at the first "=", so a name may hold one itself: "1=a=b.g" gives "a=b.g".
  const size_t eq = row.find('=');
  return eq == std::string_view::npos ? AnsiString(row) : AnsiString(row.substr(eq + 1));
}

std::int64_t TFilePanelModel::FolderTime() const {
  // A folder's time moves when entries are added, removed or renamed, not when a file's contents
  // change, so RefreshIfFolderChanged notices the former alone.
  return QFileInfo(platform::ModelToQPath(CurrentFolder)).lastModified().toMSecsSinceEpoch();
}

void TFilePanelModel::SortRows(TStringList& rows) const {
  std::vector<AnsiString> v(rows.begin(), rows.end());
  // Whole row texts are compared, so the kind in front decides first and "0=" rows come before
  // "1=" rows.
  std::stable_sort(v.begin(), v.end(), LessNoCase);
  rows.Clear();
  for (const AnsiString& r : v) rows.Add(r);
}

// The views kind and name are read after the lists have been emptied, so they must not point into
// Rows, AllRows, MultiSel or TypedText.
void TFilePanelModel::FillFileList(std::string_view kind, std::string_view name, int index) {
  MultiSel.Clear();
  Sorted = true;
  TypedText.clear();
  AllRows.Clear();
  if (!CurrentFolder.empty() && platform::DirectoryExists(CurrentFolder)) {
    // The ".." row appears under the condition GoUp needs, a "\" in the path; "C:" has none.
    if (CurrentFolder.find('\\') != AnsiString::npos) AllRows.Add("0=..");
    for (const platform::FolderEntry& e : platform::ListFolder(CurrentFolder)) {
      if (e.isFolder) AllRows.Add("0=" + e.name);
      else if (!EqualsNoCase(e.name, kFlagFileName)) AllRows.Add("1=" + e.name);
    }
    // Nothing but the parent row was found. An empty folder whose path has no "\" lists no row at
    // all and so gets no command rows either.
    if (AllRows.Count() == 1 && AllRows[0] == "0=..") {
      AllRows.Add("100=新建"_gbk);
      AllRows.Add("200=扫二维码上传素材"_gbk);
    }
  }
  SortRows(AllRows);
  FlagList = ReadLines(platform::JoinPath(CurrentFolder, kFlagFileName));
  Rows = AllRows;
  Selected = -1;
  if (index >= 0) {
    // An index past the end takes the last row: 9 in a list of 4 rows selects 3.
    Selected = Rows.Empty() ? -1 : std::min(index, Rows.Count() - 1);
  } else if (!kind.empty() || !name.empty()) {
    // A full path will do for name, since its last part is used. With kind "1" and no name the
    // text is "1=", which matches no named row, so nothing is selected.
    const AnsiString wanted = AnsiString(kind) + "=" + platform::ExtractFileName(name);
    Selected = FindRow(wanted);
  }
  FolderStamp = FolderTime();
}

void TFilePanelModel::SetCurrentFolder(const AnsiString& folder) {
  // The loop below stops at two characters to keep a drive name whole: "C:\" becomes "C:".
  CurrentFolder = folder;
  while (CurrentFolder.size() > 2 && CurrentFolder.back() == '\\') CurrentFolder.pop_back();
  FillFileList("1", {}, -1);
  if (folderObserver_) folderObserver_->CurrentFolderChanged(CurrentFolder);
}

bool TFilePanelModel::GoUp() {
  MultiSel.Clear();
  const size_t slash = CurrentFolder.rfind('\\');
  // "C:\a" goes up to "C:", and "C:" has no further parent.
  if (slash == AnsiString::npos) return false;
  const AnsiString parent = CurrentFolder.substr(0, slash);
  if (parent.empty() || EqualsNoCase(parent, CurrentFolder)) return false;
  SetCurrentFolder(parent);
  return true;
}

bool TFilePanelModel::GoUpAndSelect(const AnsiString& folder, bool package) {
  const size_t slash = folder.rfind('\\');
  if (folder.size() <= 2 || slash == AnsiString::npos || slash + 1 >= folder.size()) return false;
  // Copied before the folder changes, because the argument may be CurrentFolder itself.
  const AnsiString name = folder.substr(slash + 1);
  SetCurrentFolder(folder.substr(0, slash));
  Selected = FindRow(package ? "1=" + name + ".gpk" : "0=" + name);
  return true;
}

bool TFilePanelModel::RefreshIfFolderChanged() {
  if (FolderTime() == FolderStamp) return false;
  // Read before the refill, which resets Selected and rebuilds the list it indexes.
  const AnsiString row = SelectedRow();
  FillFileList(row.empty() ? "1" : AnsiString(row.substr(0, row.find('='))), RowName(row), -1);
  return true;
}

AnsiString TFilePanelModel::SelectedRow() const {
  return Selected >= 0 && Selected < Rows.Count() ? Rows[Selected] : AnsiString();
}

AnsiString TFilePanelModel::SelectedFileName() const {
  const AnsiString row = SelectedRow();
  return row.empty() ? AnsiString() : RowName(row);
}

AnsiString TFilePanelModel::PathOf(std::string_view name) const { return platform::JoinPath(CurrentFolder, name); }

int TFilePanelModel::FindRow(std::string_view row) const { return IndexOfNoCase(Rows, row); }

void TFilePanelModel::PressRow(int index, bool ctrl, bool shift) {
  if (DemoMode) return;
  if (ctrl) {
    if (index >= 0) MultiSel.Add(std::to_string(index));
    return;
  }
  if (shift) {
    if (index < 0) return;
    if (MultiSel.Empty()) {
      MultiSel.Add(std::to_string(index));
      return;
    }
    // Entries are decimal texts in click order, so the ends are sought by number. With 2 and 5
    // chosen, Shift on 7 gives 2 to 7, on 0 gives 0 to 5 and on 3 gives 3 to 5.
    int lo = TextToInt(MultiSel[0]), hi = lo;
    for (const AnsiString& s : MultiSel) {
      lo = std::min(lo, TextToInt(s));
      hi = std::max(hi, TextToInt(s));
    }
    const int from = index > hi ? lo : index;
    const int to = index > hi ? index : hi;
    MultiSel.Clear();
    for (int i = from; i <= to; ++i) MultiSel.Add(std::to_string(i));
    return;
  }
  MultiSel.Clear();
  Selected = index;
  if (index >= 0) MultiSel.Add(std::to_string(index));
}

bool TFilePanelModel::IsMultiSelected(int index) const { return IndexOfNoCase(MultiSel, std::to_string(index)) >= 0; }

void TFilePanelModel::ShowAll() { Rows = AllRows; }

void TFilePanelModel::TypeKey(char c) {
  if (DemoMode) return;
  if (c == 27) {
    MultiSel.Clear();
    TypedText.clear();
    Selected = -1;
    ShowAll();
  } else if (c == ' ' || c == 8) {
    TypedText.clear();
    ShowAll();
  } else {
    TypedText += c;
    FilterRowsByTyping(TypedText);
  }
}

void TFilePanelModel::FilterRowsByTyping(std::string_view text) {
  if (text.empty()) {
    ShowAll();
    return;
  }
  // Any part of the name may match: "mp" typed finds "a.mp4", as "MP" is in "A.MP4".
  const AnsiString wanted = UpperAscii(text);
  Rows.Clear();
  for (const AnsiString& row : AllRows) {
    const AnsiString name = RowName(row);
    if (row == "0=.." || UpperAscii(name).find(wanted) != AnsiString::npos ||
        UpperAscii(Pinyin().PinyinInitials(name)).find(wanted) != AnsiString::npos)
      Rows.Add(row);
  }
  Selected = -1;
}

void TFilePanelModel::FilterRowsByKind(TKindFilter filter) {
  // Taken before Rows is cleared, because the selected row is read from Rows.
  const AnsiString selectedExt = RowExt(SelectedRow());
  if (filter == TKindFilter::SameAsSelected && SelectedRow().empty()) return;
  if (filter == TKindFilter::All) {
    ShowAll();
    return;
  }
  Rows.Clear();
  for (const AnsiString& row : AllRows) {
    const AnsiString ext = RowExt(row);
    bool keep = false;
    switch (filter) {
      case TKindFilter::Video: keep = IsVideoExt(ext); break;
      case TKindFilter::Picture: keep = IsPictureExt(ext); break;
      case TKindFilter::Sound: keep = IsSoundExt(ext); break;
      case TKindFilter::Material: keep = ext == "sc"; break;
      case TKindFilter::Text: keep = ext == "txt"; break;
      // A selected row without an extension matches nothing, so the list ends up empty.
      case TKindFilter::SameAsSelected: keep = !ext.empty() && ext == selectedExt; break;
      case TKindFilter::All: keep = true; break;
    }
    if (keep) Rows.Add(row);
  }
  Selected = -1;
}

void TFilePanelModel::SortRowsByTime() {
  Sorted = false;
  std::vector<std::pair<std::int64_t, AnsiString>> folders, others;
  bool parent = false;
  for (const AnsiString& row : AllRows) {
    if (row == "0=..") {
      parent = true;
      continue;
    }
    // Times are read once, ahead of sorting, so the comparison works on values that cannot change
    // midway.
    const std::int64_t t =
        QFileInfo(platform::ModelToQPath(PathOf(RowName(row)))).lastModified().toMSecsSinceEpoch();
    (RowKind(row) == 0 ? folders : others).emplace_back(t, row);
  }
  const auto newestFirst = [](const auto& a, const auto& b) { return a.first > b.first; };
  std::stable_sort(folders.begin(), folders.end(), newestFirst);
  std::stable_sort(others.begin(), others.end(), newestFirst);
  Rows.Clear();
  if (parent) Rows.Add("0=..");
  for (const auto& f : folders) Rows.Add(f.second);
  for (const auto& f : others) Rows.Add(f.second);
  // The new order becomes the full list, so later filters and ShowAll keep it until the next
  // listing.
  AllRows = Rows;
  Selected = -1;
}

int TFilePanelModel::FlagOf(std::string_view name) const {
  for (const AnsiString& line : FlagList) {
    const size_t eq = line.find('=');
    if (eq == AnsiString::npos) continue;
    const std::string_view rest = std::string_view(line).substr(eq + 1);
    // "2=a.mp4$x" answers 2 for "A.MP4"; without a "$" the find gives npos and the whole rest is
    // compared.
    if (EqualsNoCase(rest.substr(0, rest.find('$')), name)) return TextToInt(line.substr(0, eq));
  }
  return 0;
}

AnsiString TFilePanelModel::SelectedEntryName() const {
  const AnsiString row = SelectedRow();
  const int kind = RowKind(row);
  const AnsiString name = RowName(row);
  return (kind == 0 || kind == 1) && !name.empty() && name != ".." ? name : AnsiString();
}

bool TFilePanelModel::FlagSelected(int n) {
  const AnsiString name = SelectedEntryName();
  if (name.empty()) return false;
  SetFlag(name, n, true);
  return true;
}

void TFilePanelModel::SetFlag(std::string_view name, int n, bool save) {
  int found = -1;
  for (int i = 0; i < FlagList.Count() && found < 0; ++i) {
    const AnsiString& line = FlagList[i];
    const size_t eq = line.find('=');
    if (eq == AnsiString::npos) continue;
    const std::string_view rest = std::string_view(line).substr(eq + 1);
    if (EqualsNoCase(rest.substr(0, rest.find('$')), name)) found = i;
  }
  const AnsiString entry = std::to_string(n) + "=" + AnsiString(name);
  if (found >= 0) {
    if (n > 0) FlagList[found] = entry;
    else FlagList.Delete(found);
  } else if (n > 0) {
    FlagList.Add(entry);
  }
  if (save) SaveFlags();
}

void TFilePanelModel::RenameFlag(std::string_view oldName, std::string_view newName) {
  const int n = FlagOf(oldName);
  if (n == 0) return;
  // Removed first without saving, so the file is written once, by the second call. This order also
  // lets a rename that changes letter case alone keep its flag.
  SetFlag(oldName, 0, false);
  SetFlag(newName, n, true);
}

void TFilePanelModel::RemoveFlags(const TStringList& names) {
  bool changed = false;
  for (const AnsiString& name : names)
    if (FlagOf(name) != 0) {
      SetFlag(name, 0, false);
      changed = true;
    }
  if (changed) SaveFlags();
}

bool TFilePanelModel::SaveFlags() const {
  if (CurrentFolder.empty()) return false;
  return WriteLines(platform::JoinPath(CurrentFolder, kFlagFileName), FlagList);
}

void TFilePanelModel::ReadWorkPath() {
  // The loop runs on after a match, so the last Work_Path line wins; without one WorkPath keeps
  // its value.
  for (const AnsiString& line : ReadLines(platform::JoinPath(ProgramFolder, "_p_graph.ini"))) {
    const size_t eq = line.find('=');
    if (eq != AnsiString::npos && EqualsNoCase(Trim(line.substr(0, eq)), "Work_Path"))
      WorkPath = Trim(line.substr(eq + 1));
  }
}

bool TFilePanelModel::WriteWorkPath() const {
  if (WorkPath.empty()) return false;
  TStringList lines;
  lines.Add("Work_Path=" + WorkPath);
  return WriteLines(platform::JoinPath(ProgramFolder, "_p_graph.ini"), lines);
}

AnsiString TFilePanelModel::WorkPathOrDrive() const {
  // Without a base folder of the user's choice projects go to the data
  // folder: a drive's root is no place for them (and on this platform every
  // drive letter leads to the file-system root).
  return WorkPath.empty() ? ProgramFolder : WorkPath;
}

TStringList TFilePanelModel::Favourites() const {
  return ReadLines(platform::JoinPath(ProgramFolder, "_folder_.ini"));
}

bool TFilePanelModel::FavouriteMenuFolders(bool developer, const AnsiString& frameCache, const AnsiString& temp,
                                           TStringList& folders) const {
  folders.Clear();
  if (!platform::FileExists(platform::JoinPath(ProgramFolder, "_folder_.ini"))) return false;
  TStringList order = Favourites();
  if (developer) {
    order.Add(platform::JoinPath(ProgramFolder, "系统素材"_gbk));
    order.Add(frameCache);
  }
  // The list is built back to front and then read from its end: with favourites A and B the menu
  // gets the temporary folder, in developer mode the frame cache and the material folder, then B
  // and A.
  order.Add(temp);
  for (int i = order.Count() - 1; i >= 0; --i)
    if (!Trim(order[i]).empty()) folders.Add(order[i]);
  return true;
}

bool TFilePanelModel::StoreFavourite(bool add) const {
  TStringList lines = Favourites();
  // The old entry goes first so that adding a favourite again moves it to the newest place.
  if (const int at = IndexOfNoCase(lines, CurrentFolder); at >= 0) lines.Delete(at);
  while (lines.Count() >= kMaxFavourites) lines.Delete(0);
  // At most 30 lines are left at this point, so the addition makes 31 at the most.
  if (add && !CurrentFolder.empty()) lines.Add(CurrentFolder);
  return WriteLines(platform::JoinPath(ProgramFolder, "_folder_.ini"), lines);
}

TStringList TFilePanelModel::RecentFoldersForMenu() const {
  const TStringList lines = RecentFolders(ProgramFolder);
  TStringList menu;
  for (int i = lines.Count() - 1; i >= 0; --i) {
    const AnsiString& folder = lines[i];
    if (folder.empty() || EqualsNoCase(folder, CurrentFolder) || !platform::DirectoryExists(folder)) continue;
    menu.Add(folder);
  }
  return menu;
}

int TFilePanelModel::RowIcon(std::string_view row) {
  const int kind = RowKind(row);
  // Folders are settled before the extension is looked at, so one named "a.mp4" keeps the folder
  // icon.
  if (kind == 0) return RowName(row) == ".." ? 138 : 117;
  if (kind == 100) return 139;
  if (kind == 200) return 154;
  static const std::map<std::string, int> kIcons = {
      {"g", 118},  {"sc", 13},  {"mp4", 16},  {"avi", 16},  {"mp3", 14},  {"wav", 14},
      {"jpg", 6},  {"jpeg", 6}, {"png", 6},   {"gif", 6},   {"bmp", 6},   {"gsc", 127},
      {"gmd", 130}, {"tim", 131}, {"hl", 132}, {"hlt", 133}, {"gpk", 136}, {"trk", 23},
      {"hap", 24}};
  const auto it = kIcons.find(RowExt(row));
  return it != kIcons.end() ? it->second : 119;
}

}  // namespace hlxk
