// The material names the block editor's pickers offer: "--颜色--", the
// names of the built-in material index, of the open tutorial's material
// blocks and of the material folders (the user resource folder, the
// temporary material folder, the program's folder), with the names of one
// category apart; and the items the picker lists for each picker kind.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// Picker kinds: 1 material "sc", 2 decoration "dz", 3 action "act",
// 4 expression "exp", 5 background "bk"; 0 none.
int PickerKindOf(std::string_view name);

// Where the lists come from beside the folders: the built-in material index
// and the lists of the picker kinds 2 … 5 (decorations, actions,
// expressions, backgrounds).
class TMaterialListSource {
 public:
  virtual ~TMaterialListSource() = default;
  // The text of the built-in material index.
  virtual AnsiString BuiltInIndex() const = 0;
  // The list of a kind 2 … 5 into `out` (cleared first).
  virtual void KindList(int kind, TStringList& out) const = 0;
};

// The program's: the packed resource "Material_sc" and the picker's own
// lists (BuildPickerKindList).
const TMaterialListSource& BuiltInMaterialSource();

class TMaterialNameLists {
 public:
  // An entry may hold "=" and more after the name (a multi-frame
  // material); the lists shown use the text before the first "=".
  TStringList MaterialNames;
  TStringList FilteredMaterialNames;
  TStringList MaterialTypes;  // sorted, each once
  TStringList PickerItems;
  int PickerKind = 0;  // the kind last loaded
  // Tests put their own index and kind lists in place of the program's.
  const TMaterialListSource* Source = &BuiltInMaterialSource();

  // Builds the names when MaterialNames is empty.  Category "" or "所有"
  // is every material; "我的资源", "我的暂存文件夹" and "我的程序文件夹" read
  // that folder only.  False (only "--颜色--" listed) for "我的程序文件夹"
  // while the program has no folder: the caller says "程序还没有保存".
  bool FillMaterialNames(std::string_view category);
  // New lists over the same source holding the blocks of the built-in
  // index only, every category (the chat box's and the role replacement's
  // choices).
  TMaterialNameLists BuiltInLists() const;
  // The names of a material block text ("____HL_Block=" … "____HL_BlockEnd")
  // and its types; a block joins the filtered names for "" and "所有", for
  // "其他" when it has no type, or when its type is the category.
  void CollectMaterialBlocks(const TStringList& lines, std::string_view category);
  // The material files of a folder: pictures, frame sequences and documents
  // by their whole file name, ".sc" materials by their name.
  void CollectFolderMaterials(std::string_view folder, bool filteredToo);
  // PickerItems for a kind (nothing when that kind is loaded already).
  void FillPickerItems(int kind);
  void SelectPickerKind(std::string_view name) { FillPickerItems(PickerKindOf(name)); }
  // The picker's refresh and category choice start afresh.
  void Forget();

 private:
  void CollectBuiltInMaterials(std::string_view category);
};

}  // namespace hlxk
