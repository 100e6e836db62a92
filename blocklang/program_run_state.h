// The folders that the workspace file panel points the material look-ups
// at: the temporary material folder kept between sessions and the user
// resource folder of a run over a folder.  The folders themselves
// (MaterialStageFolder, UserResourceFolder) and the run counters live with
// the other program-wide switches (foundation/program_switches.h).
#pragma once

#include "platform/gbk.h"

namespace hlxk {

// Model path of the file that keeps the temporary material folder between
// sessions: the program folder + "\_sc_path_.ini".
AnsiString MaterialStageFile();

// "当前文件夹作为暂存素材文件夹(&C)": the folder becomes the temporary
// material folder and is written to MaterialStageFile. False when the file
// could not be written (the folder is set all the same).
bool EnterMaterialStageFolder(const AnsiString& folder);
// "退出暂存素材文件夹(&B)": no temporary material folder any more; the
// kept file is emptied so that the next block editor does not restore it.
bool LeaveMaterialStageFolder();
// The kept folder (trimmed text of MaterialStageFile); empty when none.
AnsiString StoredMaterialStageFolder();

// Running all programs of a folder: the user resource folder points at it,
// and afterwards back at the program folder + "\我的资源".
void PointResourcesAtRunFolder(const AnsiString& folder);
void RestoreResourceFolder();

}  // namespace hlxk
