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

bool EnterMaterialStageFolder(const AnsiString& folder) {
  MaterialStageFolder = folder;
  return platform::WriteWholeFile(MaterialStageFile(), folder).ok;
}

bool LeaveMaterialStageFolder() {
  MaterialStageFolder.clear();
  if (!platform::FileExists(MaterialStageFile())) return true;
  return platform::WriteWholeFile(MaterialStageFile(), AnsiString()).ok;
}

AnsiString StoredMaterialStageFolder() { return Trim(FileToText(MaterialStageFile())); }

void PointResourcesAtRunFolder(const AnsiString& folder) { UserResourceFolder = folder; }

void RestoreResourceFolder() {
  UserResourceFolder = platform::ProgramFolderModelPath() + "\\" + "我的资源"_gbk;
}

}  // namespace hlxk
