/*
 * Supplies the folder packer with collected program files, recorded videos and package playback,
 * running block programs through TBlockProgramRun. The runs are given the context from RunContext,
 * so a stop requested there reaches PlayProgram's result. With a host_ its temp folder and context
 * are used; without one, playback takes its paper size from the text editor host and shows its
 * frames there. MakeVideo and PlayProgram both finish their run before they return.
 */
#include "blockeditor/folder_pack_services.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <optional>

#include "blockeditor/program_run.h"
#include "blocklang/block_program_file.h"
#include "blocklang/graph_file_collection.h"
#include "blocklang/program_packages.h"
#include "editor/program_run_host.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "textlang/text_editor_host.h"

namespace hlxk {

namespace {

// A recording's result kept where the caller waits for it.
class TKeptRecording : public TRecordingObserver {
 public:
  // Keeps a reference, so the caller's result must outlive this observer.
  explicit TKeptRecording(TRecordingResult& result) : result_(result) {}
  void RecordingFinished(const TRecordingResult& result) override { result_ = result; }

 private:
  TRecordingResult& result_;
};

// The frames of a run without the main window, shown by the text editors'
// host.
class TFramesToTextEditor : public TRunFrameSink {
 public:
  explicit TFramesToTextEditor(TTextEditorHost& host) : host_(host) {}
  void FrameShown(const platform::TBitmap& frame) override { host_.ShowFrame(frame); }

 private:
  TTextEditorHost& host_;
};

}  // namespace

// Only mode 1 turns on the flag handed to CollectGraphFiles; the source folder is not used.
bool TBlockFolderPackServices::CollectProgramFiles(const AnsiString& /*sourceFolder*/,
                                                   const AnsiString& workFolder, int mode,
                                                   const AnsiString& program) {
  CollectGraphFiles(program, workFolder, mode == 1, DefaultGraphFileCollection());
  return true;
}

bool TBlockFolderPackServices::MakeVideo(const AnsiString& program, const AnsiString& video) {
  TStringList lines;
  if (!ReadBlockProgramFile(program, lines)) return false;
  TBlockProgramRun run(host_, RunContext());
  run.ProgramFileName = program;
  TRecordingSettings settings;
  // The video takes the paper size of the run's own runtime, so the run has to exist before the
  // settings are filled.
  settings.RecordWidth = run.Runtime().PaperWidth;
  settings.RecordHeight = run.Runtime().PaperHeight;
  TRecordingResult result = run.Record(lines, settings);
  if (run.RecordingAlive()) {
    // Stop builds the result of the frames made so far.
    TKeptRecording kept(result);
    // Set before Stop so that the result it delivers replaces the one from Record, and taken off
    // again before kept goes out of scope, or the run would hold a dangling pointer.
    run.SetRecordingObserver(&kept);
    run.Stop();
    run.SetRecordingObserver(nullptr);
  }
  if (result.file.empty() || !platform::FileExists(result.file)) return false;
  // When the recording already lies at the wanted path, removing the old video would delete the
  // recording itself.
  if (!EqualsNoCase(result.file, video)) {
    // QFile::rename does not replace an existing file, so the old video has to go first.
    QFile::remove(platform::ModelToQPath(video));
    if (!QFile::rename(platform::ModelToQPath(result.file), platform::ModelToQPath(video))) return false;
  }
  return platform::FileExists(video);
}

bool TBlockFolderPackServices::PlayPackage(const AnsiString& package) {
  const AnsiString temp = host_ ? host_->TempFolder() : platform::JoinPath(ProgramFolderPath, "temp");
  const AnsiString folder = platform::JoinPath(temp, "gm");
  if (!UnpackProgramPackage(package, folder, true)) return false;
  const bool any = RunFolderPrograms(RunContext(), folder, [this](const AnsiString& file, const TStringList& lines) {
    // The empty stop function means no waiting: a program that stays alive after its statements is
    // stopped, and the next one can begin.
    return PlayProgram(file, lines, {});
  });
  // Whatever the last program left alive ends with the package.
  RunContext().StopRequested = true;
  return any;
}

// With a host, its context is shared, so a stop asked for in the window also applies to the runs
// started here.
TRunContext& TBlockFolderPackServices::RunContext() {
  return host_ ? host_->RunContext() : TBlockPackServices::RunContext();
}

// Plays in two phases: first the statements, tick by tick, then the time the program stays alive,
// which lasts only while a stop function is given and returns false. The result is settled between
// the two, so the later Stop does not change it.
bool TBlockFolderPackServices::PlayProgram(const AnsiString& program, const TStringList& lines,
                                           const std::function<bool()>& stop) {
  std::optional<TFramesToTextEditor> frames;  // outlives the run
  TBlockProgramRun run(host_, RunContext());
  if (!host_) {
    TTextEditorHost& host = TextEditorHost();
    run.Runtime().PaperWidth = host.PaperWidth();
    run.Runtime().PaperHeight = host.PaperHeight();
    // The run gets a pointer to the sink, which is why the sink lives in frames outside this
    // block.
    run.SetFrameSink(&frames.emplace(host));
  }
  run.ProgramFileName = program;
  if (!run.Start(lines)) return false;
  bool done = false;
  while (run.State() == TBlockProgramRun::TState::Statements) {
    // A false Tick marks the program as done, but the loop ends only when the state changes.
    // Events are processed after each tick, so the window stays responsive and a stop request can
    // come in.
    if (!run.Tick()) done = true;
    QCoreApplication::processEvents();
  }
  // A stop asked for while the statements played: the program is not done.
  done = (done || run.State() == TBlockProgramRun::TState::Alive) && !run.RunContext().StopRequested;
  while (run.State() == TBlockProgramRun::TState::Alive && stop && !stop())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  // Reached with a live program when there is no stop function or when it returned true.
  if (run.Running()) run.Stop();
  return done;
}

}  // namespace hlxk
