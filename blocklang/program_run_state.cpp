/*
 * Derives the path of one small text file in the program folder and reads it back trimmed, so
 * surrounding blanks do not reach the folder name.
 */
#include "blocklang/program_run_state.h"

#include <QString>

#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

AnsiString MaterialStageFile() { return platform::ProgramFolderModelPath() + "\\_sc_path_.ini"; }

AnsiString StoredMaterialStageFolder() { return Trim(FileToText(MaterialStageFile())); }

}  // namespace hlxk
