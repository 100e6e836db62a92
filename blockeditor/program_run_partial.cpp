// The block editor's partial runs, the design preview and the pack modules
// played again after a run's main pass.
#include "blockeditor/partial_runs.h"
#include "blockeditor/program_run.h"
#include "blocklang/statement_line_text.h"
#include "editor/program_run_host.h"
#include "foundation/program_switches.h"

namespace hlxk {

using namespace hlxk::literals;

// Nothing above the start line enters the run list, since BuildRunList is called without
// backgrounds; the sound already playing there travels through startSoundArgs_ instead.
bool TBlockProgramRun::RunFromHere(const TStringList& program, int selected) {
  if (Running()) {
    Stop();
    return false;
  }
  const int start = selected < 0 ? 0 : selected;
  const TBackgroundFromHere sound = BackgroundSoundFromHere(program, start);
  // Begin plays these arguments after PrepareRun has reset the runtime, then clears them; left
  // empty, no sound is started.
  startSoundArgs_ = sound.play ? sound.args : AnsiString();
  startSoundFrame_ = sound.frame;
  RunList = BuildRunList(program, start, -1, false, SkipPackModules, &Extras);
  return Begin();
}

bool TBlockProgramRun::RunSegment(const TStringList& program, int selected) {
  // Checked before StartRange looks at Running(), so a press without a valid selection leaves a
  // run under way alone.
  if (selected < 0 || selected >= program.Count()) return false;
  const TSegmentRange range = SegmentAround(program, selected);
  return StartRange(program, range.start, range.end);
}

bool TBlockProgramRun::RunSelected(const TStringList& program, int first, int last) {
  if (first < 0 || first >= program.Count()) return false;
  if (Running()) {
    Stop();
    return false;
  }
  RunList = SelectedStatementsList(program, first, last);
  // This list does not come from BuildRunList, which would refill Extras; an earlier run's pack
  // playlist would otherwise reach ReplayPackModules.
  Extras = {};
  runResult_ = 100;
  return Begin();
}

bool TBlockProgramRun::PlayOneStatement(const TStringList& program, int selected) {
  if (selected < 0 || selected >= program.Count()) return false;
  const std::string_view keyword = StatementKeyword(program[selected]);
  const bool subtitle = keyword == "字幕"_gbk;
  // Other statements are turned away before the Running() check, so they do not end a run.
  if (!subtitle && keyword != "动作表情"_gbk) return false;
  if (Running()) {
    Stop();
    return false;
  }
  // The background sound plays from where the statement begins.
  const TBackgroundFromHere sound = BackgroundSoundFromHere(program, selected);
  startSoundArgs_ = sound.play ? sound.args : AnsiString();
  startSoundFrame_ = sound.frame;
  RunList = subtitle ? BuildSpeechPreview(program, selected) : BuildActionPreview(program, selected);
  Extras = {};
  runResult_ = 100;
  return Begin();
}

bool TBlockProgramRun::DesignPreview(const TStringList& program, int selected) {
  if (Running()) return false;
  TStringList list = DesignPreviewList(program, selected);
  if (list.Empty()) {
    // Forgetting the text lets the next non-empty list run even if it equals the one before.
    LastPreviewText.clear();
    return false;
  }
  if (list.Text() == LastPreviewText) return false;
  LastPreviewText = list.Text();
  runResult_ = 100;
  RunList = std::move(list);
  Extras = {};
  PrepareRun();
  // Set after PrepareRun, which turns DrawToPaper back on. The state stays Idle throughout, so run
  // observers hear nothing.
  PreviewRun = true;
  // The page is built without showing frames.
  runtime_->DrawToPaper = false;
  graph_.RunGraphStatements(0, {});
  // A preview never stays alive for events or timers.
  graph_.KeepRunning = false;
  runtime_->DrawToPaper = true;
  // Read before the flag is cleared: a stopped preview must not replace the document's page.
  const bool stopped = RunContext().StopRequested;
  RunContext().StopRequested = false;
  PreviewRun = false;
  if (!stopped) ApplyToDocument();
  return !stopped;
}

void TBlockProgramRun::ReplayPackModules() {
  const std::vector<int> order = PackReplayOrder(Extras.packPlaylist.Count(), PackLoopCount);
  for (const int entry : order) {
    if (RunContext().StopRequested) break;
    TStringList statements = PackReplayStatements(Extras.packPlaylist[entry]);
    if (statements.Empty()) continue;
    graph_.Program = &statements;
    graph_.RunGraphStatements(0, {});
    // Put back before the local list dies at the end of this pass, or the interpreter would keep a
    // dangling pointer.
    graph_.Program = &RunList;
  }
}

}  // namespace hlxk

namespace hlxk {

bool TBlockProgramRun::MarkStatementElements(std::string_view line) {
  TP* page = host_ ? host_->CurrentPage() : nullptr;
  // The hlxk:: prefix is needed because this method's name hides the free function.
  if (page == nullptr || !hlxk::MarkStatementElements(*page, line)) return false;
  host_->RenderPage();
  return true;
}

}  // namespace hlxk
