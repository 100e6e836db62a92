// The developer's "作为系统素材": the open file copied into the built-in
// material folders and its index built again.
#include "editor/main_window_files.h"
#include "editor/main_window_model.h"
#include "foundation/folder_archive.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

// A copy description of kind None ends the command silently. Each later way out also returns
// before the index step, so an index is rebuilt only after a file has really been copied.
bool TForm1::N257Click() {
  const TSystemMaterialCopy copy = SystemMaterialCopyOf(ExeDir, Doc.DocFileName);
  if (copy.kind == TSystemMaterialCopy::None) return false;
  if (copy.source.empty()) {
    platform::Ui().ShowMessage("没有sc文件"_gbk, "告知"_gbk, platform::kMsgOk);
    return false;
  }
  // An existing target is replaced only after an explicit Yes; any other answer leaves it
  // untouched.
  if (platform::FileExists(copy.target) &&
      platform::Ui().ShowMessage("素材"_gbk + platform::ExtractFileName(copy.target) + "已存在，覆盖吗？"_gbk, "告知"_gbk,
                                 platform::kMsgYesNo) != platform::kIdYes)
    return false;
  if (!platform::ForceDirectories(platform::ExtractFileDir(copy.target))) return false;
  const platform::FileResult copied = platform::CopyWholeFile(copy.source, copy.target);
  if (!copied) {
    platform::Ui().ShowMessage(platform::SaveFailedMessage(copied, copy.target), "告知"_gbk, platform::kMsgOk);
    return false;
  }
  // The kind does not change here, so at most one of the three rebuilds runs. It comes after the
  // copy because the index has to take in the new file.
  if (copy.kind == TSystemMaterialCopy::Track) N4Click();
  if (copy.kind == TSystemMaterialCopy::Expression) BuildExpressionIndex(ExeDir);
  if (copy.kind == TSystemMaterialCopy::Material) BuildMaterialScPackage(ExeDir);
  return true;
}

}  // namespace hlxk
