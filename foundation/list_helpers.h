// Small list and folder helpers of the search unit: the block editor's chat
// phrases, removing lines by key, the tutorial videos a folder packer leaves
// out, a flat folder copy and a text-file writer.
//
// Paths are model paths (GBK, "\" between folders, see platform/paths.h).
// The character substitution the block editor's search tries (N for L and
// back) is SubstituteChar in foundation/text_helpers.h.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// Clears the list and adds the 60 chat phrases of the block editor's chat
// panel ("关闭", "退出", … "[人物名+替换成+人物名]"), in their fixed order.
void FillChatCommands(TStringList& list);

// Keeps only the lines whose key (the text before the first "=", the whole
// line when it has none) differs from `key` by DiffersNoCase; the order of
// the kept lines stays.
void RemoveKeyLines(TStringList& list, std::string_view key);

// The names (without folder) of the ".mp4" files of the folder that share
// their base name with a ".tzp" tutorial file there, one per line ending in
// CR LF, in the order the tutorial files are listed (byte order of their
// names); empty when there is none.
AnsiString ListTutorialVideos(std::string_view folder);

// Creates the target folder (with its parents) when missing and copies every
// plain file (not hidden, not a folder) of the source into it, replacing
// files of the same name; sub-folders are not copied.  0 when the source has
// no plain file or the target folder cannot be made, else 1.  Each copy is written through a temporary file, so
// a failed copy leaves the old target file as it was.
int CopyFolderFiles(std::string_view sourceFolder, std::string_view targetFolder);

// Writes the text as the lines of a string list (every line ended by CR LF,
// also the last) through a temporary file: 1 when written, 0 when the file
// could not be written (the old file then stays as it was).
int WriteTextFile(std::string_view text, std::string_view fileName);

}  // namespace hlxk
