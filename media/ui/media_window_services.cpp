#include "media/ui/media_window_services.h"

#include "editor/main_window_model.h"
#include "foundation/command_runner.h"
#include "media/mp4_export.h"
#include "media/ui/phone_download_window.h"
#include "media/ui/video_size_dialog.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

void TMediaWindowServices::ExportMp4() {
  StopPlayback();
  Tdlg_video_size& dialog = VideoSizeDialog(window_);
  dialog.SetOriginalSize(form_.PaperWidth, form_.PaperHeight);
  if (dialog.exec() != 1) return;
  CommandLog log;
  const TMp4ExportResult result = RenderMp4(form_, dialog.GetWidth(), dialog.GetHeight(), log);
  if (ReportMp4Export(form_, result, log)) ShowPhoneDownload(window_, result.video);
}

void TMediaWindowServices::PhoneDownload() {
  const AnsiString path = platform::Ui().AskOpenFileName(
      "视频文件|*.avi;*.mp4;*.mov;*.mpg;*.mpeg;*.rm;*.rmvb;*.flv;*.divx;*.wmv;*.mkv|所有文件|*.*"_gbk,
      form_.Doc.DocFileName);
  if (!path.empty()) ShowPhoneDownload(window_, path);
}

std::unique_ptr<TMediaWindowServices> InstallMediaWindowServices(TForm1& form, QWidget* window) {
  auto services = std::make_unique<TMediaWindowServices>(form, window);
  SetMediaServices(services.get());
  return services;
}

void UninstallMediaWindowServices() { SetMediaServices(nullptr); }

}  // namespace hlxk
