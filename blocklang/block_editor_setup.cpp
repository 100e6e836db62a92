/*
 * Restores two program-wide folders from stored text and prepares the expression presets.
 */
#include "blocklang/block_editor_setup.h"

#include "blocklang/program_run_state.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/data_folder.h"

namespace hlxk {

AnsiString ProgramWorkFolderFile() { return platform::ProgramFolderModelPath() + "\\_work_path.ini"; }

void SetUpBlockEditorState() {
  // A folder already set wins over the stored one, so a repeated call keeps it.
  if (ProgramWorkFolder.empty()) ProgramWorkFolder = Trim(FileToText(ProgramWorkFolderFile()));
  MaterialStageFolder = StoredMaterialStageFolder();
  InitExpressionPresets();
}

}  // namespace hlxk
