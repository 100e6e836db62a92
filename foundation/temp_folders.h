// The program's temporary folders and their cleaning.
//
// A temporary folder that the program makes carries a marker file
// (kTempFolderMarker, hidden) so that the cleaning can tell it from a folder
// the user owns: only a marked folder is ever emptied and removed, whatever a
// setting (TempPath) names.  The program's own folders by name in the data
// folder (`temp`, `voice`, `speak\temp`) are marked when found without a
// marker, so folders made before markers existed are cleaned too; any other
// folder is marked only when the program itself creates it.  The deletion
// itself is DeleteFolderTree's (file_helpers.h), which never leaves the
// folder and refuses the root, the home folder, the data folder, every folder
// holding it, and the program's own folder.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

inline constexpr std::string_view kTempFolderMarker = ".hlxk_temp";

// Creates the folder with its parents when missing and marks it; an
// existing folder is marked only when `ours` (one of the program's own
// folders by name).  True when the folder exists afterwards.
bool EnsureTempFolder(std::string_view folder, bool ours = false);

// The folder exists and carries the marker.
bool IsMarkedTempFolder(std::string_view folder);

enum class TempCleanResult {
  kGone,     // removed, or there was nothing
  kRefused,  // unmarked or protected: nothing deleted
  kStayed,   // some of it could not be deleted (marked again)
};

// Deletes a marked folder with everything in it.
TempCleanResult DeleteTempFolder(std::string_view folder);

// The temporary content of the program: the folders voice, speak\temp
// (program folder) and the temporary folder are deleted as above, and the
// files "*.wav", "*.mp3", "*.ti" and "*.txt" directly in speak; then the
// temporary folder and its sub-folders pro, tmpmp4 and play are made again
// (marked), since the running program writes into them.  The folders that
// were not cleaned are added to `stayed` (model paths).
void CleanTempContent(std::string_view programFolder, std::string_view tempFolder,
                      TStringList& stayed);

// Makes the temporary folder and its sub-folders pro, tmpmp4 and play
// (marked; the temporary folder counts as the program's own when it is the
// program folder's `temp`).
void EnsureTempFolders(std::string_view programFolder, std::string_view tempFolder);

}  // namespace hlxk
