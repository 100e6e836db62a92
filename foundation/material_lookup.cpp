// The built-in material lists and the look-ups of materials, expressions,
// tracks, hands and standard bodies by name.
#include "foundation/material_lookup.h"

#include <array>
#include <memory>

#include "foundation/file_helpers.h"
#include "foundation/material_lookup_scan.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/paths.h"

namespace hlxk {

// --- The built-in lists ------------------------------------------------------

const char* BuiltInMaterialsResource(BuiltInMaterials which) {
  // The switch has no default case; the empty text after it is reached only by a value outside the
  // enumerators.
  switch (which) {
    case BuiltInMaterials::Common: return "Material_sc";
    case BuiltInMaterials::Hands: return "Material_hand";
    case BuiltInMaterials::Standard: return "Material_standard";
    case BuiltInMaterials::Smiles: return "Material_smile";
    case BuiltInMaterials::Tracks: return "Material_track";
    case BuiltInMaterials::Suits: return "Material_suit";
    case BuiltInMaterials::Persons: return "Material_person";
    case BuiltInMaterials::Shapes: return "Material_shapes";
    case BuiltInMaterials::Oracle: return "Material_oracle";
    case BuiltInMaterials::Classical: return "Material_classical";
  }
  return "";
}

// Each list is loaded at the first request for its kind and its slot is never reset, so returned
// references stay valid. The array is sized from Classical, giving slots 0 to 9; a kind placed
// after Classical would index past its end.
const TStringList& BuiltInMaterialList(BuiltInMaterials which) {
  static std::array<std::unique_ptr<TStringList>, static_cast<size_t>(BuiltInMaterials::Classical) + 1> lists;
  std::unique_ptr<TStringList>& list = lists[static_cast<size_t>(which)];
  if (!list) list = std::make_unique<TStringList>(LoadResourceText(BuiltInMaterialsResource(which)));
  return *list;
}

// --- Look-ups by name ----------------------------------------------------------

namespace {

// The whole file <folder>\<name><ext>; empty when the folder is not set, the
// name would leave the folder, or the file is missing or empty.
AnsiString FolderFileText(std::string_view folder, std::string_view name, std::string_view ext) {
  if (folder.empty() || !IsContainedMaterialName(name)) return {};
  return FileToText(platform::JoinPath(folder, AnsiString(name) + AnsiString(ext)));
}

// The one shared slot behind SetMissingHandList, MissingHandList and NoteMissingHand, returned by
// reference so that the setter can assign to it. The list is not owned here: whoever sets it must
// set nullptr before destroying it.
TStringList*& MissingHands() {
  static TStringList* list = nullptr;
  return list;
}

void NoteMissingHand(std::string_view name) {
  TStringList* missing = MissingHands();
  if (missing && IndexOfTextNoCase(name, *missing) < 0) missing->Add(AnsiString(name));
}

}  // namespace

void SetMissingHandList(TStringList* list) { MissingHands() = list; }

TStringList* MissingHandList() { return MissingHands(); }

// The built-in block is asked before the folders, the reverse of GetTrackText and
// GetExpressionText. A file X.sc therefore cannot replace a built-in block X, while X.trk does
// replace a built-in track X. A block without data lines also gives empty text, so the search goes
// on.
AnsiString GetMaterialText(std::string_view name) {
  if (name.empty()) return {};
  AnsiString text = FindMaterialBlock(BuiltInMaterialList(BuiltInMaterials::Common), name);
  if (text.empty())
    if (const TStringList* tutorial = TutorialMaterialList()) text = FindMaterialBlock(*tutorial, name);
  // From here on the result is the whole file, marker lines included, whereas the two block
  // look-ups give data lines only.
  if (text.empty()) text = FolderFileText(UserResourceFolder, name, ".sc");
  if (text.empty()) text = FolderFileText(ProgramWorkFolder, name, ".sc");
  return text;
}

AnsiString GetExpressionText(std::string_view name) {
  if (name.empty()) return {};
  AnsiString text = FolderFileText(ProgramWorkFolder, name, ".hap");
  if (text.empty()) text = FolderFileText(UserResourceFolder, name, ".hap");
  // The Material_smile list is divided by "name=" lines rather than block markers, hence the index
  // look-up in place of FindMaterialBlock.
  if (text.empty()) text = MaterialIndexEntry(BuiltInMaterialList(BuiltInMaterials::Smiles), name);
  return text;
}

AnsiString GetTrackText(std::string_view name) {
  if (name.empty()) return {};
  AnsiString text = FolderFileText(ProgramWorkFolder, name, ".trk");
  if (text.empty()) text = FolderFileText(UserResourceFolder, name, ".trk");
  if (text.empty()) text = MaterialIndexEntry(BuiltInMaterialList(BuiltInMaterials::Tracks), name);
  return text;
}

AnsiString HandMaterialText(std::string_view name) {
  const size_t dash = name.find('-');
  // Without a dash, dash is npos and the prefix is the whole name.
  const std::string_view prefix = name.substr(0, dash);
  if (prefix != "自定义"_gbk) {
    AnsiString text = FindMaterialBlock(BuiltInMaterialList(BuiltInMaterials::Hands), name);
    if (text.empty()) NoteMissingHand(name);
    return text;
  }
  // Only the first dash separates, so "自定义-a-b" has the stem "a-b". The bare word "自定义" gets an
  // empty stem, which IsContainedMaterialName refuses, and it ends up noted as missing.
  const std::string_view stem = dash == std::string_view::npos ? std::string_view() : name.substr(dash + 1);
  AnsiString file;
  if (!UserResourceFolder.empty() && IsContainedMaterialName(stem))
    file = platform::JoinPath(platform::JoinPath(UserResourceFolder, "手"_gbk), AnsiString(stem) + ".sc");
  if (file.empty() || !platform::FileExists(file)) {
    NoteMissingHand(name);
    return {};
  }
  // With any_block set, the name in the file's header does not matter; the file name alone
  // identifies the hand. A file that exists but yields no lines returns empty text without being
  // noted.
  return material_detail::ScanBlock(TStringList(FileToText(file)), "", true);
}

int ListHandMaterials(TStringList& out) {
  out.Clear();
  // ListMaterialBlockNames appends, which is why the list is cleared beforehand.
  ListMaterialBlockNames(BuiltInMaterialList(BuiltInMaterials::Hands), out);
  if (!UserResourceFolder.empty()) {
    const AnsiString folder = platform::JoinPath(UserResourceFolder, "手"_gbk);
    if (platform::DirectoryExists(folder))
      for (const platform::FolderEntry& e : platform::ListFolder(folder, "*.sc"))
        if (!e.isFolder && !e.hidden) out.Add("自定义-"_gbk + SplitBeforeLast(".", e.name));
  }
  return out.Count();
}

AnsiString StandardMaterialText(std::string_view block_name) {
  return FindMaterialBlock(BuiltInMaterialList(BuiltInMaterials::Standard), block_name);
}

AnsiString StandardBodyForAngle(int angle) { return StandardMaterialText(ViewAngleName(angle)); }

AnsiString StandardPersonBodies() {
  AnsiString out;
  for (int angle : {0, 30, 60, 90, 120, 150, 180, -30, -60, -90, -120, -150}) {
    AnsiString body = Trim(StandardBodyForAngle(angle));
    // rfind with position 0 tests the beginning only. A body that is absent or does not open with
    // a plain G line is skipped, because the insertion below relies on those three characters.
    if (body.rfind("G\r\n", 0) != 0) continue;
    // Offset 3 is just behind "G", CR and LF, so for angle 30 the text begins "G", "body_ori=30",
    // then the body's own lines. GroupForBodyOrientation can then pick the group by its angle.
    body.insert(3, "body_ori=" + IntToText(angle) + "\r\n");
    out += body + "\r\n";
  }
  return out;
}

// A found text without G lines counts as one group, since SplitMaterialGroups hands it back whole.
int MaterialGroupCount(std::string_view name) {
  const AnsiString text = GetMaterialText(name);
  // Needed because SplitMaterialGroups turns an empty text into one empty item, which would be
  // counted as 1.
  if (text.empty()) return 0;
  TStringList groups;
  if (SplitMaterialGroups(text, groups)) return 0;
  return groups.Count();
}

}  // namespace hlxk
