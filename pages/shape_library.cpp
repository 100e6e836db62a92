/*
 * Serves the shape dialog from built-in block lists: captions to show, the data behind a chosen
 * caption, and a search through the captions. Listing and fetching choose their list through the
 * same switch, so a caption taken from one library must be looked up with that same library value.
 */
#include "pages/shape_library.h"

#include <algorithm>

#include "foundation/material_lookup.h"
#include "pages/material_browser.h"

namespace hlxk {

namespace {

const TStringList& LibraryList(TShapeLibrary library) {
  switch (library) {
    case TShapeLibrary::Oracle: return BuiltInMaterialList(BuiltInMaterials::Oracle);
    case TShapeLibrary::Classical: return BuiltInMaterialList(BuiltInMaterials::Classical);
    case TShapeLibrary::Common: break;
  }
  // Common leaves the switch by its break, so it and a value outside the enum both get the shapes
  // list.
  return BuiltInMaterialList(BuiltInMaterials::Shapes);
}

}  // namespace

TStringList ShapeLibraryCaptions(TShapeLibrary library) {
  std::vector<AnsiString> names;
  for (const TLibraryEntry& entry : ListLibraryEntries(LibraryList(library))) names.push_back(entry.name);
  // GBK order puts the common characters in pinyin order.
  std::sort(names.begin(), names.end());
  TStringList captions;
  for (const AnsiString& name : names) captions.Add(name);
  return captions;
}

AnsiString ShapeEntryText(TShapeLibrary library, std::string_view caption) {
  if (caption.empty()) return {};
  return FirstMaterialGroup(FindMaterialBlock(LibraryList(library), caption));
}

int FindShapeCaption(const TStringList& captions, std::string_view typed, const TGetHZ_PY& pinyin) {
  // An empty string is found at position 0 of any caption, so without this test the first caption
  // would match.
  if (typed.empty()) return -1;
  for (int i = 0; i < captions.Count(); ++i) {
    const AnsiString& caption = captions[i];
    if (caption.find(typed) != AnsiString::npos || pinyin.PinyinInitials(caption).find(typed) != AnsiString::npos)
      return i;
  }
  return -1;
}

}  // namespace hlxk
