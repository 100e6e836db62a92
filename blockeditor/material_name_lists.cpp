/*
 * Gathers material names from the built-in index, the tutorial's blocks and the folders, and turns
 * them into picker items. FillMaterialNames runs the collectors, which append to the full list
 * and, where the category fits, to the filtered one. The filled MaterialNames and the remembered
 * PickerKind both serve as marks that the work is done, so a fresh reading needs Forget or a
 * cleared list first.
 */
#include "blockeditor/material_name_lists.h"

#include <algorithm>

#include "blockeditor/material_picker.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

int PickerKindOf(std::string_view name) {
  static const char* const kKinds[] = {"sc", "dz", "act", "exp", "bk"};
  // The kind is the position plus one: "dz" or "DZ" at index 1 gives 2.
  for (int i = 0; i < 5; ++i)
    if (EqualsNoCase(name, kKinds[i])) return i + 1;
  return 0;
}

namespace {

class TBuiltInMaterialSource : public TMaterialListSource {
 public:
  AnsiString BuiltInIndex() const override { return LoadResourceText("Material_sc"); }
  void KindList(int kind, TStringList& out) const override { BuildPickerKindList(kind, out); }
};

}  // namespace

const TMaterialListSource& BuiltInMaterialSource() {
  // Built on first use and kept until the program ends, so the Source pointers of the lists stay
  // valid.
  static const TBuiltInMaterialSource source;
  return source;
}

void TMaterialNameLists::Forget() {
  MaterialNames.Clear();
  FilteredMaterialNames.Clear();
  PickerKind = 0;
}

bool TMaterialNameLists::FillMaterialNames(std::string_view category) {
  // Returns whatever the category is; a caller that changes the category must clear the names
  // first.
  if (!MaterialNames.Empty()) return true;
  MaterialNames.Add("--颜色--"_gbk);
  if (category == "我的程序文件夹"_gbk && ProgramWorkFolder.empty()) return false;
  FilteredMaterialNames.Clear();
  // Index and tutorial blocks are read for every category, which narrows only the filtered names;
  // a folder is read only when its category or all are asked for.
  CollectBuiltInMaterials(category);
  if (const TStringList* tutorial = TutorialMaterialList()) CollectMaterialBlocks(*tutorial, category);
  const bool all = category.empty() || category == "所有"_gbk;
  if (all || category == "我的资源"_gbk) CollectFolderMaterials(UserResourceFolder, true);
  if (all || category == "我的暂存文件夹"_gbk) CollectFolderMaterials(MaterialStageFolder, true);
  if (all || category == "我的程序文件夹"_gbk) CollectFolderMaterials(ProgramWorkFolder, true);
  return true;
}

void TMaterialNameLists::CollectBuiltInMaterials(std::string_view category) {
  TStringList lines;
  lines.SetText(Source->BuiltInIndex());
  CollectMaterialBlocks(lines, category);
}

TMaterialNameLists TMaterialNameLists::BuiltInLists() const {
  TMaterialNameLists lists;
  lists.Source = Source;
  lists.CollectBuiltInMaterials({});
  return lists;
}

// A block counts only at its end line: "____HL_Block=A", "SC_Type=T", "____HL_BlockEnd" adds A to
// the names and T to the types. The type is emptied at the start and at the end, so it does not
// pass to a following block without one.
void TMaterialNameLists::CollectMaterialBlocks(const TStringList& lines, std::string_view category) {
  AnsiString name, type;
  for (const AnsiString& line : lines) {
    const size_t eq = line.find('=');
    const std::string_view key = std::string_view(line).substr(0, eq);
    // A line without "=" is all key with an empty value, which lets a bare end line match.
    const std::string_view value = eq == AnsiString::npos ? std::string_view() : std::string_view(line).substr(eq + 1);
    if (EqualsNoCase(key, "____HL_Block")) {
      name = AnsiString(value);
      type.clear();
    } else if (EqualsNoCase(key, "SC_Type")) {
      type = AnsiString(value);
      if (!type.empty() && IndexOfTextNoCase(type, MaterialTypes) < 0) {
        auto& types = MaterialTypes.Lines();
        // Inserting at the upper bound keeps the types sorted, provided that nothing else adds to
        // them out of order.
        types.insert(std::upper_bound(types.begin(), types.end(), type), type);
      }
    } else if (EqualsNoCase(key, "____HL_BlockEnd")) {
      MaterialNames.Add(name);
      const bool filtered = category.empty() || category == "所有"_gbk ||
                            (category == "其他"_gbk && type.empty()) ||
                            (category != "其他"_gbk && EqualsNoCase(category, type));
      if (filtered) FilteredMaterialNames.Add(name);
      type.clear();
    }
  }
}

void TMaterialNameLists::CollectFolderMaterials(std::string_view folder, bool filteredToo) {
  if (folder.empty()) return;
  TStringList extensions, files;
  for (const char* e : {"sc", "hl", "jpg", "jpeg", "png", "gif", "bmp", "gsc"}) extensions.Add(e);
  ListFilesByExtensions(folder, extensions, files);
  for (const AnsiString& file : files) {
    const size_t dot = file.rfind('.');
    // Cut at the last dot, so "a.b.sc" is listed as "a.b"; a bare ".sc" has no name and is
    // skipped.
    const AnsiString base = Trim(std::string_view(file).substr(0, dot));
    const AnsiString ext = dot == AnsiString::npos ? AnsiString() : Trim(std::string_view(file).substr(dot + 1));
    AnsiString name;
    if (EqualsNoCase(ext, "sc")) {
      if (base.empty()) continue;
      name = base;
    } else {
      name = file;
    }
    MaterialNames.Add(name);
    if (filteredToo) FilteredMaterialNames.Add(name);
  }
}

void TMaterialNameLists::FillPickerItems(int kind) {
  if (kind == PickerKind) return;
  if (kind == 1) {
    // The empty category means all, so this call cannot fail for want of a program folder.
    FillMaterialNames({});
    PickerItems.Clear();
    for (const AnsiString& entry : MaterialNames) PickerItems.Add(SplitBefore("=", entry));
  } else if (kind >= 2 && kind <= 5) {
    PickerItems.Clear();
    if (kind == 3) PickerItems.Add("隐藏"_gbk);
    TStringList list;
    Source->KindList(kind, list);
    for (const AnsiString& item : list) PickerItems.Add(item);
  }
  PickerKind = kind;
}

}  // namespace hlxk
