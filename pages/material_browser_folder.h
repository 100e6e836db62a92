// The material browser's folder view without its window: the .sc files of a
// folder, the folder history (sc_his_paths.ini) and the place the browser
// last showed (sc.ini), copy and paste of material files, delete and
// rename, and the export of every entry as PNG pictures with their list
// file.  An entry's whole block and the material package (.scp) are
// foundation/material_files.h's.
//
// Folders are model paths (GBK, "\" between folders); names are file names
// without folder and extension.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/material_files.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// --- Files of the program folder -------------------------------------------------

AnsiString MaterialHistoryFileName();   // <program folder>\sc_his_paths.ini
AnsiString MaterialBrowserIniFileName();  // <program folder>\sc.ini

// The place the browser showed last: "cur_drv=<drive>" and
// "cur_path=<folder>", each only when known.
struct TBrowserPlace {
  AnsiString drive;
  AnsiString folder;
  bool Known() const { return !drive.empty() || !folder.empty(); }
};
TBrowserPlace ReadBrowserPlace(std::string_view fileName);
// Nothing is written for a place that is not known (true).
bool WriteBrowserPlace(std::string_view fileName, const TBrowserPlace& place);

// At most 30 folders, newest first, one per line without trailing "\".
class TMaterialFolderHistory {
 public:
  static constexpr int kKeep = 30;
  bool Load(std::string_view fileName);
  bool Save(std::string_view fileName) const;
  // The folder (trailing "\" dropped) becomes the first entry: nothing when
  // it is blank or first already, moved up when it is further down, else
  // inserted; entries past 30 are dropped.  True when the list changed.
  bool Remember(std::string_view folder);
  const TStringList& Items() const { return items_; }
  // The captions of the history menu: "<folder>& " for every folder but the
  // shown one (compared without trailing "\", ASCII case ignored).
  std::vector<AnsiString> MenuCaptions(std::string_view shown) const;

 private:
  TStringList items_;
};

// --- The folder's materials ---------------------------------------------------------

// The names of the folder's *.sc files, sorted by name.
TStringList ListFolderMaterials(std::string_view folder);
// <folder>\<name>.sc
AnsiString MaterialFilePath(std::string_view folder, std::string_view name);
// Two folders are one (trailing "\" dropped, ASCII case ignored).
bool SameFolder(std::string_view a, std::string_view b);

// The text of <folder>\<name>.sc (every line ending in CR LF, a zero byte
// ending the text): false, with the text empty and the reason in the
// system's words, for a file that is missing, no plain file or too large.
bool ReadFolderMaterial(std::string_view folder, std::string_view name, AnsiString& text, AnsiString* why = nullptr);

// --- Copy and paste ----------------------------------------------------------------------

enum class TOverwriteAnswer { Overwrite, Skip, OverwriteAll, Cancel };
// Asked when a pasted file would replace one of the same name.
class TOverwriteQuestion {
 public:
  virtual ~TOverwriteQuestion() = default;
  virtual TOverwriteAnswer AskOverwrite(const AnsiString& fileName) = 0;
};

// Pastes into another folder: <from>\<name>.sc to <to>\<name>.sc for every
// name whose file exists, asking before one is replaced (until 以下全覆盖;
// 取消 stops).  The number of files copied.
int PasteMaterials(const TStringList& names, std::string_view from, std::string_view to,
                   TOverwriteQuestion& question);
// Pastes into the same folder: each existing file copied to the first free
// <name>_复制<k>.sc, k from 1 to 1000.  The number of files copied.
int PasteAsCopies(const TStringList& names, std::string_view folder);
// The first free "<name>_复制<k>" of the folder; empty when all 1000 are
// taken.
AnsiString FreeCopyName(std::string_view folder, std::string_view name);

bool DeleteMaterialFile(std::string_view folder, std::string_view name);
// Renames <folder>\<old>.sc to <folder>\<new>.sc: false when the new name
// is empty, leaves the folder, is taken, or the rename fails.
bool RenameMaterialFile(std::string_view folder, std::string_view oldName, std::string_view newName);

// --- Pictures of every entry ----------------------------------------------------------

struct TExportEntry {
  AnsiString name;
  AnsiString blockText;  // the whole block (WholeMaterialBlock / MaterialFileText)
};
// Asked once when a picture of that name exists: true agrees to replace it
// and all that follow.
class TExportQuestion {
 public:
  virtual ~TExportQuestion() = default;
  virtual bool AgreeOverwrite() = 0;
};
// The picture base names of the entries, in order: the entry's name (with
// pinyin, its lower-case initials made unique with -1 … -1000), then
// "<name>_<j>" for each of its groups when it has more than one.
std::vector<TStringList> ExportPictureNames(const std::vector<TExportEntry>& entries, bool pinyin);
// The picture of one group: its shapes (positioning blocks hidden) centred
// on a bitmap 6 pixels larger than their bounds, pure white drawn as
// (254,254,254), the white background see-through.  False for a group
// without anything to draw or a file that could not be written.
bool SaveGroupPicture(std::string_view groupText, std::string_view pngFile);
// Every entry's groups as <target>\<name>.png (the folder created); the
// list lines "\"<entry>=<files joined by ,>\"," of the entries written.
// From kExportProgressFromEntries entries on the progress bar shows.
inline constexpr size_t kExportProgressFromEntries = 20;
TStringList ExportMaterialPictures(const std::vector<TExportEntry>& entries, std::string_view target, bool pinyin,
                                   TExportQuestion& question);

}  // namespace hlxk
