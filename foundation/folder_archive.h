// The folder archive: every non-empty file of a folder tree as one record
// each, wrapped in a packed-file container (packed_file.h) whose extension
// field is ".~tm".
//
// Record, numbers little-endian, records back to back:
//   0   1 byte   tag 'N'
//   1   3 bytes  zero (not read)
//   4   4 bytes  signed length L of the name line
//   8   L bytes  name line: relative path ("sub\name.ext"), TAB, size in
//                decimal, CR LF
//   8+L size     the file's bytes
//
// Packing and restoring go through a temporary file named like the archive
// with the extension ".~tm", in the archive's folder.
// Folder and file names are model paths (GBK, "\" separators).
#pragma once

#include <QString>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

class QIODevice;

namespace hlxk {

// Packs every file of the folder tree into a folder archive at `target`.
// Files whose extension (with its dot) equals `excludedExtension`, or whose
// relative name equals one of the non-blank lines of `excludedNames`, are
// left out (both compared with ASCII letter case ignored), as are empty
// files.  1 on success; 0 when a file cannot be read or the archive cannot
// be written (the target then keeps what it held before), and 0 without
// writing anything, after ReportUnusableName, when a name in the tree has
// characters GBK lacks (the archive's names are GBK).
int PackFolder(const AnsiString& folder, const AnsiString& target,
               std::string_view excludedExtension = {}, std::string_view excludedNames = {});

// Restores a folder archive into the folder (created with its parents).
// Sub-folders are created as needed; a record that cannot be written, whose
// name would lead outside the folder or holds a zero byte, is skipped and
// makes the result -1 while the other files are still restored.  Nothing is
// written through a link already in the folder (platform/contained_folder.h)
// nor through one at the temporary name.  A damaged record ends the restore
// there (-1 when its data runs past the end); a damaged container, or a
// temporary file that cannot be written, gives -1 too.  0 otherwise, also
// when the archive is no container.  Every failure is told to the user in
// one message at the end.
int UnpackFolder(const AnsiString& folder, const AnsiString& archive);
// The same for an archive read from the device's current position (one
// packed behind other bytes, streamed, never held whole; `archiveName` names
// it in messages), through the temporary file `temp`; bytes that are no
// container give -1.
int UnpackFolderFrom(const AnsiString& folder, QIODevice& archive, const AnsiString& archiveName,
                     const AnsiString& temp);

// Appends folder + "\" + name for every file of the folder tree, folders
// listed at their place in the listing (entries in byte order of their
// names); links to folders are not followed.
// Entries whose names GBK cannot hold are not listed (see FirstUnusableName).
void ListFilesRecursive(const AnsiString& folder, TStringList& list);
// The file-system path of the first entry of the folder tree whose name GBK
// cannot hold (links to folders not followed; the lacking characters shown
// as "?"), empty when every name can be held.  Work on a whole tree asks
// first and refuses the tree when there is one.
QString FirstUnusableName(const AnsiString& folder);
// Clears the list and fills it with the relative names of the folder tree's
// files, in the order of ListFilesRecursive.
void ListFolderFiles(const AnsiString& folder, TStringList& list);

// Developer tools.  BuildTrackIndex gathers the *.trk files of
// "\系统素材\运动轨迹线" under the program folder into material_track.txt
// (each after a line "name=" + its base name, its own NAME lines left out)
// and packs it into material_track.wzp; BuildExpressionIndex gathers the
// *.hap files of "\系统素材\表情" into material_smile.txt / .wzp.  Both
// delete files.res in the program folder and answer whether the text file
// was written and packed.
bool BuildTrackIndex(const AnsiString& programFolder);
bool BuildExpressionIndex(const AnsiString& programFolder);

}  // namespace hlxk
