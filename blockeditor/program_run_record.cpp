// The record button's run of the block program: recorded frame by frame as
// fast as it renders, then made into a video, GIF, pages document or frame
// sequence.  A program kept alive by its events goes on recording what its
// events play until Stop.
#include "blockeditor/program_run.h"
#include "document/document_file.h"
#include "editor/program_run_host.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/paths.h"

namespace hlxk {

TRecordingResult TBlockProgramRun::Record(const TStringList& program,
                                          const TRecordingSettings& settings) {
  if (Running()) Stop();
  runResult_ = 0;
  RunList = BuildRunList(program, -1, -1, false, SkipPackModules, &Extras);
  PrepareRun(true);
  TXK& xk = *runtime_;
  TRecordingHost* host = host_;
  const AnsiString exe = host ? host->ProgramFolder() : platform::ProgramFolderModelPath();
  const AnsiString run = host && !host->ProgramTempFolder().empty()
                             ? host->ProgramTempFolder()
                             : platform::ProgramFolderModelPath() + "\\temp\\pro";
  platform::ForceDirectories(run);
  xk.FrameFolder = run + "\\mp4";
  recordSettings_ = settings;
  RecordLog.Clear();
  if (host && !recordSettings_.PagesHeader) {
    // A pages recording becomes a document of the main window's paper at
    // 10 pages a second.
    const TDocument& doc = host->OpenDocument();
    recordSettings_.PagesFirstLine = doc.DocHeadKey;
    recordSettings_.PagesHeader = [&doc](int pages) {
      return doc.WriteDocumentHeader(pages, 10, doc.EditMode);
    };
  }
  if (recordSettings_.PagesDocument.empty()) recordSettings_.PagesDocument = exe + "\\_tmp.tmp";
  RunContext().Recording = true;
  RunContext().RecordPagesMode = settings.PagesRecording;
  RunContext().TransparentFrames = !settings.GscTarget.empty();
  xk.StartRecording();
  recording_ = true;
  // Stop during the main pass ends the statements; the frames made so far
  // become the result.
  SetState(TState::Statements);
  graph_.RunGraphStatements(0, {});
  if (!RunContext().StopRequested) PlayRunTail();
  if (graph_.KeepRunning && !RunContext().StopRequested) {
    // Alive for its events: the frames they play are recorded until Stop.
    xk.RenderFrame();
    xk.CaptureFrame();
    SetState(TState::Alive);
    StartScriptTimer();
    return {};
  }
  return FinishRecordedRun();
}

TRecordingResult TBlockProgramRun::FinishRecordedRun() {
  recording_ = false;
  graph_.KeepRunning = false;
  graph_.ScriptTimerOn = false;
  scriptTimer_.stop();
  EndRunSounds();
  RunContext().BlockEventsActive = false;
  const AnsiString exe = host_ ? host_->ProgramFolder() : platform::ProgramFolderModelPath();
  TRecordingResult result = FinishRecording(*runtime_, recordSettings_, ProgramFileName, exe, &RecordLog, RecordProgress);
  if (result.file.empty()) result.failure = RecordingFailure(*runtime_, recordSettings_);
  RunContext().Recording = false;
  RunContext().RecordPagesMode = false;
  RunContext().TransparentFrames = false;
  RunContext().StopRequested = false;
  SetState(TState::Idle);
  if (recordingObserver_) recordingObserver_->RecordingFinished(result);
  return result;
}

bool TBlockProgramRun::OpenPagesDocument(const AnsiString& file) {
  // The recording becomes a new, untitled document, after the save question.
  return host_ != nullptr && host_->OpenRecordedPages(file);
}

}  // namespace hlxk
