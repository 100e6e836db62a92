#include "blocklang/program_run_state.h"

#include <QSaveFile>
#include <QString>

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/data_folder.h"
#include "platform/paths.h"

namespace hlxk {

bool DrawingLineOption = false;
int RunSegmentCount = 0;
int VideoStatementCount = 0;
AnsiString ProgramWorkFolder;
AnsiString MaterialStageFolder;
AnsiString UserResourceFolder =
    AnsiString(platform::kProgramFolderModelPath) + "\\" + "我的资源"_gbk;

namespace {

bool WriteWholeFile(const AnsiString& model_path, const AnsiString& text) {
  QSaveFile f(QString::fromStdString(platform::ModelToFsPath(model_path)));
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (f.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

}  // namespace

AnsiString MaterialStageFile() { return platform::ProgramFolderModelPath() + "\\_sc_path_.ini"; }

bool EnterMaterialStageFolder(const AnsiString& folder) {
  MaterialStageFolder = folder;
  return WriteWholeFile(MaterialStageFile(), folder);
}

bool LeaveMaterialStageFolder() {
  MaterialStageFolder.clear();
  if (!platform::FileExists(MaterialStageFile())) return true;
  return WriteWholeFile(MaterialStageFile(), AnsiString());
}

AnsiString StoredMaterialStageFolder() { return Trim(FileToText(MaterialStageFile())); }

void PointResourcesAtRunFolder(const AnsiString& folder) { UserResourceFolder = folder; }

void RestoreResourceFolder() {
  UserResourceFolder = platform::ProgramFolderModelPath() + "\\" + "我的资源"_gbk;
}

}  // namespace hlxk
