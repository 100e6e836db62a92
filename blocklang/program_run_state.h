// Program-wide state of block-program runs that the rest of the program
// reads: the drawing-line option of the running program and the folders
// that the workspace file panel points the material look-ups at.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

// The drawing-line option "绘画线" of the block program (read from its
// header, set by the runtime): while on, shapes drawn partly by the drawing
// replay are outlined in black.
extern bool DrawingLineOption;

// Program segments played so far (narrated or captioned parts, video boxes
// ...): the block interpreter adds 1 after each, the runtime's reset sets it
// to 0, and a centred material records it in its run_run_idx.
extern int RunSegmentCount;

// Video and video-box statements run so far: the block interpreter adds 1
// after each, the runtime's reset sets it to 0, and a layer's video group
// that does not loop remembers it.
extern int VideoStatementCount;

// Folder of the open block program; empty at start.
extern AnsiString ProgramWorkFolder;
// The temporary material folder ("暂存素材文件夹"); empty when none.
extern AnsiString MaterialStageFolder;
// The user resource folder: the program folder + "\我的资源" at start; a
// run over all programs of a folder points it there for its duration.
extern AnsiString UserResourceFolder;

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
