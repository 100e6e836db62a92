// The block editor's record button: checks, the export dialog, the
// recorded run and its result (the share dialog, or the ffmpeg log when no
// video was made).
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/run_recording.h"
#include "media/ui/share_windows.h"
#include "media/ui/video_size_dialog.h"
#include "platform/data_folder.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

void Tdlg_program_graph::SpeedButton1Click() {
  if (!Run || Run->Running()) return;
  Model.CommitInPlaceEdit();
  Model.OpenInPlaceEditor(-1);
  const AnsiString program = Run->ProgramFileName;
  if (program.empty()) {
    platform::Ui().ShowMessage("先要保存文件"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  const AnsiString locked = OldVideoLockedMessage(program);
  if (!locked.empty()) {
    platform::Ui().ShowMessage(locked, "提示"_gbk, platform::kMsgOk);
    return;
  }
  Tdlg_video_size& dialog = VideoSizeDialog(this);
  dialog.SetKindCaption(0);
  dialog.SetOriginalSize(Run->Runtime().PaperWidth, Run->Runtime().PaperHeight);
  if (dialog.exec() != QDialog::Accepted || dialog.GetWidth() <= 0) return;
  TRecordingSettings settings;
  settings.RecordWidth = dialog.GetWidth();
  settings.RecordHeight = dialog.GetHeight();
  NoteOldVideo(settings, program);
  CommandLog log;
  const TRecordingResult result = Run->Record(Model.ProgramLines, settings, &log);
  if (result.file.empty()) {
    platform::Ui().ShowMessage("没有正确生成\r\n"_gbk + log.Text(), "提示"_gbk, platform::kMsgOk);
    return;
  }
  ShowShareDialog(this, platform::ProgramFolderModelPath(), "生成完毕"_gbk, {}, result.file);
}

}  // namespace hlxk
