// What the block editor window does to the program-wide state when it is
// created: it restores the folder of the last block program and the
// temporary material folder, and builds the expression presets.  Core code,
// so that the window only calls it and tests can run it headless.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

// Model path of the file that keeps the folder of the last block program:
// the program folder + "\_work_path.ini".
AnsiString ProgramWorkFolderFile();

// The block editor is being created: when ProgramWorkFolder is empty it
// becomes the trimmed text of ProgramWorkFolderFile (empty when the file is
// missing); MaterialStageFolder becomes the folder kept in "_sc_path_.ini";
// the expression presets are built (once).
void SetUpBlockEditorState();

}  // namespace hlxk
