#include "blockeditor/main_window_files.h"

#include <QImage>
#include <utility>

#include "editor/main_window_model.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

bool ReportMissing(const AnsiString& path) {
  if (platform::FileExists(path)) return false;
  platform::Ui().ShowMessage("文件不存在"_gbk, "提示"_gbk, 0);
  return true;
}

}  // namespace

bool OpenChosenDocument(TForm1* form, const AnsiString& path) {
  return !ReportMissing(path) && form != nullptr && form->OpenDocumentAsked(path);
}

bool InsertChosenPicture(TForm1* form, const AnsiString& path) {
  if (ReportMissing(path) || form == nullptr) return false;
  QImage image;
  if (const AnsiString problem = TForm1::PictureFileProblem(path);
      !problem.empty() || !image.load(platform::ModelToQPath(path))) {
    form->ShowFloatMessage(!problem.empty() ? problem : "图片打不开"_gbk);
    return false;
  }
  form->HeldPicture = image.convertToFormat(QImage::Format_ARGB32);
  return form->InsertHeldPicture(true);
}

int DocKindBeside(const AnsiString& drawing) {
  const std::pair<const char*, int> kinds[] = {{".trk", 2}, {".hap", 3}, {".sc", 1}, {".gsc", 4}};
  for (const auto& [ext, kind] : kinds)
    if (platform::FileExists(platform::ChangeFileExt(drawing, ext))) return kind;
  return 0;
}

}  // namespace hlxk
