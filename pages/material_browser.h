// The material browser's library view without its window: the entries of
// a block list (the built-in common library) with their types, the type
// filter and the type buttons it offers, a material's thumbnail, and
// reading the chosen material into the main window's document.
#pragma once

#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TMainDisplay;
class TOpenDocument;

struct TLibraryEntry {
  AnsiString name;
  AnsiString type;  // its SC_Type value; empty without one
};

// The blocks of a block list in file order, each with the type its
// SC_Type line gives; blocks with an empty name and the person library's
// own block "_自己画的素材_" are not listed.
std::vector<TLibraryEntry> ListLibraryEntries(const TStringList& list);

// The libraries of the browser's 系统素材 page.
enum class TLibraryKind { General, Person, Tutorial };
// The person library's block of the child's own drawings.
AnsiString OwnDrawingBlockName();
// The entries of one category of the person library: the blocks named
// "<category>-<name>" (category ASCII case ignored) shown as <name>, and
// "_自己画的素材_" last when that block has data.
std::vector<TLibraryEntry> ListPersonEntries(const TStringList& list, std::string_view category);
// The data of a shown entry of a library: in a person category the block
// "<category>-<name>" (the own-drawing block by its name).
AnsiString LibraryMaterialData(const TStringList& list, TLibraryKind kind, std::string_view category,
                               std::string_view name);

// The filter of the type buttons: empty lets every entry pass, "其他" the
// entries without a type, any other text the entries of that type (ASCII
// case ignored).
bool PassesTypeFilter(const TLibraryEntry& entry, std::string_view filter);

// The types of the entries, sorted, each once: the captions of the type
// buttons, before the last one "其他".
TStringList LibraryTypes(const std::vector<TLibraryEntry>& entries);

// The group text without its placing frames (frame rectangles): they say
// where a material goes, not what it draws, and would size a preview.
AnsiString WithoutPlacingFrames(const AnsiString& text);

// The thumbnail of a material: its first group (without its placing frame)
// fitted, centred, into a white square of the bitmap's size; a material of several groups shows
// "<count>幅" at the bottom left, white on green; with showSize the text's
// size in kilobytes ("3.9K") at the top right, blue on white.  False (the
// bitmap white) when the text has nothing to draw.
bool PaintMaterialThumbnail(std::string_view text, platform::TBitmap& bitmap, bool showSize = false);

// The chosen material read into the document (the command 读取素材): a
// document with suit pages takes its first group on the current page,
// any other document one group per page from the current page on; one
// undo step gives the document back.  Drawn and the lists refreshed; the
// number of groups placed (0 for an empty text).
int ReadMaterialIntoDocument(TOpenDocument& document, TMainDisplay& display, const AnsiString& name,
                             const AnsiString& file, const AnsiString& text);

// Several materials chosen at once: the first group of the i-th goes onto
// the page i after the current one (pages appended as needed), under its
// own name and file; the current page stays, one undo step gives the
// document back.  The number of materials placed.
struct TMaterialEntryGroup {
  AnsiString name, file, group;
};
int ReadMaterialsOnSuccessivePages(TOpenDocument& document, TMainDisplay& display,
                                   const std::vector<TMaterialEntryGroup>& entries);

}  // namespace hlxk
