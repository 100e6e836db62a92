// The block editor's record button: checks, the export dialog with its
// choices (video, animated picture or animation document), the recorded
// run and its result.
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/run_recording.h"
#include "media/ui/share_windows.h"
#include "media/ui/video_size_dialog.h"
#include "textlang/ui/bar_progress.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

void Tdlg_program_graph::SpeedButton1Click() {
  if (!Run || Run->Running()) return;
  Model.CommitInPlaceEdit();
  Model.OpenInPlaceEditor(-1);
  HandProgramToRun();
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
  ShowProgramFolder();
  Tdlg_video_size& dialog = VideoSizeDialog(this);
  dialog.SetKindCaption(1);
  dialog.SetOriginalSize(Run->Runtime().PaperWidth, Run->Runtime().PaperHeight);
  dialog.ShowChoices();
  if (dialog.exec() != QDialog::Accepted || dialog.GetWidth() <= 0) return;
  const TRecordChoices& choices = dialog.Model().Choices;
  TRecordingSettings settings;
  settings.RecordWidth = dialog.GetWidth();
  settings.RecordHeight = dialog.GetHeight();
  settings.RecordAsGif = choices.Kind == 1 ? 1 : 0;
  settings.GifQuality = choices.GifQuality();
  settings.PagesRecording = choices.Kind == 2;
  settings.VolumeFactor = choices.Volume;
  settings.ClarityClass = choices.Clarity;
  settings.UniversalFormat = choices.UniversalFormat;
  settings.WantCover = choices.Cover;
  NoteOldVideo(settings, program);
  Run->SetRecordingObserver(this);
  Run->Record(Model.ProgramLines, settings);
  // A program alive for its events records until the stop button; its
  // result comes then.
  if (Run->RecordingAlive()) RunTimer()->stop();
}

void Tdlg_program_graph::RecordToFrameSequence(const AnsiString& gscFile) {
  if (!Run || Run->Running()) return;
  HandProgramToRun();
  TRecordingSettings settings;
  settings.GscTarget = gscFile;
  settings.RecordWidth = Run->Runtime().PaperWidth;
  settings.RecordHeight = Run->Runtime().PaperHeight;
  Run->SetRecordingObserver(this);
  Run->Record(Model.ProgramLines, settings);
  if (Run->RecordingAlive()) RunTimer()->stop();
}

void Tdlg_program_graph::RecordingFinished(const TRecordingResult& result) { ShowRecordingResult(result); }

void Tdlg_program_graph::ShowRecordingResult(const TRecordingResult& result) {
  Run->SetRecordingObserver(nullptr);
  if (result.file.empty()) {
    platform::Ui().ShowMessageWithDetails(result.failure, Run->RecordLog.Text(), "提示"_gbk,
                                          platform::kMsgOk);
    return;
  }
  RefreshForOutput(result.file);
  if (result.frameSequence) {
    ShowHintMessage("已保存"_gbk + platform::ExtractFileName(result.file), 0);
    return;
  }
  if (result.pagesDocument) {
    // The animation document opens in the main window; the editor steps
    // aside.
    if (Run->OpenPagesDocument(result.file)) CloseEditor();
    return;
  }
  // A video site: the video is on the clipboard already.  Merging, cutting
  // and slicing are the file panel's tools on the new video.  The strip's
  // second bar is lent to the dialog for its conversions.
  TBarProgress lent(PBarB(), PnBar());
  const int answer =
      ShowShareDialog(this, platform::ProgramFolderModelPath(), "生成完毕"_gbk, {}, result.file, &lent);
  if (answer == Tdlg_share::kVideoSite)
    LL_WebClick();
  else
    FollowShareAnswer(answer, result.file);
}

}  // namespace hlxk
