// Material files on disk: the layouts the program writes them in, the one
// reader of a user's material file (.sc) with its checks, and material
// packages (.scp, a packed text of whole blocks).
//
// Layouts (CR LF line ends; the block grammar is foundation/material_lookup.h):
//   material file, as the save-as-material command writes it:
//     "____log=素材", "____HL_Block=<name>", "SC_Speed=<n>" (only when n is
//     not 0), the text kept from the file it adds to (its header, end and
//     category lines emptied), the group text, "____HL_BlockEnd";
//   one whole block (a library entry exported, a package member):
//     "____HL_Block=<name>", the data lines, an empty line, "____HL_BlockEnd";
//   a file rewritten by the group list: "____HL_Block=<file's base name>",
//     each group followed by one more CR LF, "____HL_BlockEnd" — no
//     category line.
// Every file is written through the one atomic writer (platform/file_io.h):
// a failed write leaves the old file as it was and says why.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/file_io.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// Largest material file or package the readers take; a longer one, or one
// of more than four million lines (also inside a package), is refused as
// too big (a drawing of many pages stays far below both).
inline constexpr std::int64_t kMaxMaterialFileBytes = 64LL * 1024 * 1024;

// --- Layouts ---------------------------------------------------------------------

// The material file text.  kept: the whole text of the existing file the
// material is added to (empty to overwrite or for a new file).
AnsiString MaterialFileLayout(std::string_view name, int speed, std::string_view kept, std::string_view groups);
// One whole block; data is a run of lines each ending CR LF (as
// FindMaterialBlock gives them).
AnsiString WholeMaterialBlock(std::string_view name, std::string_view data);
// The group list's file text for a file path: named after the file.
AnsiString GroupListFileText(std::string_view path, const TStringList& groups);
// The text with its material type set: at the first line whose key is G
// or U "SC_Type=<type>" is put before it; a SC_Type line met first is
// replaced.  False (text unchanged) when there was neither.
bool SetMaterialTypeLine(TStringList& lines, std::string_view type);

// The text of a group with its suitStyle line set to the kind: an existing
// line replaced, else one put after the last line whose key is G.
AnsiString GroupWithSuitStyle(std::string_view group, int kind);

// --- Reading a material file -----------------------------------------------------

struct TMaterialFileRead {
  AnsiString name;     // the file's name without folder and extension
  AnsiString text;     // the file's text (up to a NUL byte); empty on failure
  AnsiString message;  // why it was not read, for the user; empty when read
  explicit operator bool() const { return message.empty(); }
};
// Reads a user's material file for putting it into the document.  Refused,
// with a message naming the file: a missing or unreadable file, one longer
// than kMaxMaterialFileBytes, one holding no drawing (no G or U line: not a
// material, or damaged), one cut off (a block without its end line, or a
// last group without GEnd), and one whose groups name pictures or frame
// sequences (graph_file, gsc_file) that are not there — those are listed.
TMaterialFileRead ReadMaterialFile(std::string_view path);
// The picture and frame-sequence files the text names that cannot be
// found, as a path or in the material folders (ResolveMaterialFile;
// colours written "--<colour>--" are no files); each once.
TStringList MissingMaterialPictures(std::string_view text);

// --- Writing material files -------------------------------------------------------

// Writes a material file: with addToExisting the file's present text (when
// there is one) is kept inside the new block.
platform::FileResult WriteMaterialFile(std::string_view path, std::string_view name, int speed,
                                       std::string_view groups, bool addToExisting);
// Rewrites the file of the group list with these groups.
platform::FileResult RewriteGroupListFile(std::string_view path, const TStringList& groups);
// Sets the material type of a file (SetMaterialTypeLine); a file with
// neither a group nor a type line is left as it was and answers ok.
platform::FileResult SetMaterialFileType(std::string_view path, std::string_view type);

// --- Material packages (.scp) -------------------------------------------------------

struct TPackedMaterial {
  AnsiString name;
  AnsiString block;  // its whole block text
  AnsiString data;   // the lines between its header and end line
};
struct TMaterialPackageRead {
  std::vector<TPackedMaterial> materials;
  AnsiString message;  // why it was not read; empty when read
  explicit operator bool() const { return message.empty(); }
};
// Writes the whole blocks, back to back, as one packed text (the material
// browser's 素材打包; its folder entries are MaterialFileText, its library
// entries WholeMaterialBlock).
platform::FileResult WriteMaterialPackage(std::string_view path, std::string_view blocks);
// The materials of a package, in order.  Refused with a message: a missing,
// unreadable or too big file, no intact packed text (damaged, cut off, or
// holding more than kMaxUnpackedTextBytes: refused before it is unpacked),
// no material in it, a block without its end line, and materials whose
// names are no plain file names (empty, a folder part, "..", a drive),
// every such name listed.
TMaterialPackageRead ReadMaterialPackage(std::string_view path);
// The same for the bytes of a package come otherwise (a download), path
// naming it in the messages.
TMaterialPackageRead ReadMaterialPackageBytes(std::string_view bytes, std::string_view path);
// Restores a package into a folder as one "<name>.sc" file per material.
// Nothing is written unless the whole package reads; an existing file of
// the same name is replaced only with replace, else skipped.  The number
// of files written, or the reason for none.
struct TPackageRestore {
  int written = 0;
  AnsiString message;
  explicit operator bool() const { return message.empty(); }
};
TPackageRestore RestoreMaterialPackage(std::string_view package, std::string_view folder, bool replace);

}  // namespace hlxk
