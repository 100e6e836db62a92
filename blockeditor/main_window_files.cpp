/*
 * Checks a chosen file before the main window's documents receive it, and tells a drawing's kind
 * from the files beside it. Both choosers go through ReportMissing first, so a missing file is
 * reported even when there is no main window.
 */
#include "blockeditor/main_window_files.h"

#include <QImage>
#include <utility>

#include "editor/block_editor_documents.h"
#include "editor/block_editor_paper.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// True means that the user has been told, so callers stop there.
bool ReportMissing(const AnsiString& path) {
  if (platform::FileExists(path)) return false;
  platform::Ui().ShowMessage("文件不存在"_gbk, "提示"_gbk, 0);
  return true;
}

}  // namespace

bool OpenChosenDocument(TBlockEditorDocuments* documents, const AnsiString& path) {
  return !ReportMissing(path) && documents != nullptr && documents->OpenDocumentAsked(path);
}

bool InsertChosenPicture(TBlockEditorDocuments* documents, TBlockEditorPaper* paper, const AnsiString& path) {
  if (ReportMissing(path) || documents == nullptr) return false;
  QImage image;
  // A problem found by PictureProblem skips the load, and its words take precedence over the
  // general message.
  if (const AnsiString problem = documents->PictureProblem(path);
      !problem.empty() || !image.load(platform::ModelToQPath(path))) {
    if (paper != nullptr) paper->ShowFloatMessage(!problem.empty() ? problem : "图片打不开"_gbk);
    return false;
  }
  return documents->InsertPicture(image.convertToFormat(QImage::Format_ARGB32), true);
}

int DocKindBeside(const AnsiString& drawing) {
  // The order decides between several companions: a drawing with both a .trk and an .sc is kind 2.
  const std::pair<const char*, int> kinds[] = {{".trk", 2}, {".hap", 3}, {".sc", 1}, {".gsc", 4}};
  for (const auto& [ext, kind] : kinds)
    if (platform::FileExists(platform::ChangeFileExt(drawing, ext))) return kind;
  return 0;
}

}  // namespace hlxk
