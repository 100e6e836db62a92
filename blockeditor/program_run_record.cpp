// The record button's run of the block program: recorded frame by frame as
// fast as it renders, then made into a video or GIF.
#include "blockeditor/program_run.h"
#include "editor/main_window_model.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/paths.h"

namespace hlxk {

TRecordingResult TBlockProgramRun::Record(const TStringList& program,
                                          const TRecordingSettings& settings, CommandLog* log) {
  if (Running()) Stop();
  RunList = BuildRunList(program, -1, -1, false, SkipPackModules, &Extras);
  PrepareRun();
  TXK& xk = *runtime_;
  const AnsiString exe = form_ ? form_->ExeDir : platform::ProgramFolderModelPath();
  const AnsiString run = form_ && !form_->ProTempDir.empty()
                             ? form_->ProTempDir
                             : platform::ProgramFolderModelPath() + "\\temp\\pro";
  platform::ForceDirectories(run);
  xk.FrameFolder = run + "\\mp4";
  RunState.Recording = true;
  xk.StartRecording();
  graph_.RunGraphStatements(0, {});
  if (!StopRequested) PlayRunTail();
  graph_.KeepRunning = false;
  TRecordingSettings made = settings;
  if (form_ && !made.PagesHeader) {
    // A pages recording becomes a document of the main window's paper at
    // 10 pages a second.
    const TDocument& doc = form_->Doc;
    made.PagesFirstLine = doc.DocHeadKey;
    made.PagesHeader = [&doc](int pages) { return doc.WriteDocumentHeader(pages, 10, doc.EditMode); };
  }
  if (made.PagesDocument.empty()) made.PagesDocument = exe + "\\_tmp.tmp";
  TRecordingResult result = FinishRecording(xk, made, ProgramFileName, exe, log);
  RunState.Recording = false;
  StopRequested = false;
  return result;
}

}  // namespace hlxk
