// Running the block program from the editor: the run list made from the
// editor's statement lines, and one run object that owns the editor's
// private page, its interpreter TPro_Graph and its runtime TXK for the
// window's whole life.
//
// A run draws on the main window's paper (every rendered frame is copied
// onto it) and, when it ends by itself, its page replaces the current page
// of the open document, after an undo snapshot of that page; nothing else
// of the document changes.  The statements run from the event loop, one
// frame's worth per Tick (TPro_Graph::AdvanceLiveRun), so the windows stay
// responsive; Stop is met at the next statement or frame.  A program with
// event blocks, a timer or buttons stays alive after its main pass until
// Stop; its page is not copied into the document.
#pragma once

#include <QTimer>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "blocklang/graph_interpreter.h"
#include "blocklang/run_recording.h"
#include "editor/timed_segment_player.h"
#include "platform/gbk.h"
#include "platform/string_list.h"
#include "runtime/runtime_object.h"

namespace hlxk {

class BlockProgramEvents;
class CommandProgress;
class TProgramRunHost;
class TP;

// "模块偏移=X:<dx>,Y:<dy>,Scale:<scale>" of a pack module's offset part
// "<dx>,<dy>,<scale>" (missing values empty).
AnsiString PackOffsetText(std::string_view offsetPart);

// What a run list carries besides its lines.
struct TRunListExtras {
  TStringList packPlaylist;  // the pack modules' texts, in program order
  int startSecond = 0;       // 开始时间 of the 分段 the run starts at
};

// The lines a run executes, cut before their TAB (ids kept).  start < 0
// means 0, end < 0 no end.  The list ends before the first 中断; with
// includeBackground the first 背景 and 背景音 met from the start line
// upward lead the list (in the order met); a pack module becomes its
// statements (framed by 模块偏移 when it has an offset part, by
// "画布清空=方式:不含背景" when it loads a material, and by "偏移恢复=")
// unless skipPackModules leaves it out; a run that starts inside the
// program gets at its top the latest 调出素材 before the start of every
// person its 说话, 字幕, 配音 and 动作表情 lines name.
TStringList BuildRunList(const TStringList& program, int start, int end, bool includeBackground,
                         bool skipPackModules, TRunListExtras* extras = nullptr);
// The timed statements only (motions, speech, backgrounds, dubbing,
// subtitles, pauses), up to the first 中断.
TStringList BuildTimedRunList(const TStringList& program);

// Who watches a block program run start and end (the editor window's play
// and stop buttons, its debug aids).
class TRunStateObserver {
 public:
  virtual ~TRunStateObserver() = default;
  virtual void RunningChanged(bool running) = 0;
};

// Where a record button's run hands its result when the recording ends.
class TRecordingObserver {
 public:
  virtual ~TRecordingObserver() = default;
  virtual void RecordingFinished(const TRecordingResult& result) = 0;
};

// Who writes a run's 分段 start seconds into the program.
class TSegmentTimesObserver {
 public:
  virtual ~TSegmentTimesObserver() = default;
  // "<statement id>=<seconds>" of each 分段 statement passed.
  virtual void SegmentTimesReached(const TStringList& times) = 0;
};

// Where the frames of a run without the main window are shown.
class TRunFrameSink {
 public:
  virtual ~TRunFrameSink() = default;
  virtual void FrameShown(const platform::TBitmap& frame) = 0;
};

class TBlockProgramRun : private TRuntimeHost, private TTimedSegmentRun {
 public:
  // The paper is the main window's (null: frames are kept, nothing is
  // shown or applied; the page size is then 800 × 600).  The run context
  // is the host's (TProgramRunHost::RunContext), without a host the run's
  // own; the second form runs in the context given (it outlives the run).
  explicit TBlockProgramRun(TProgramRunHost* host);
  TBlockProgramRun(TProgramRunHost* host, TRunContext& run);
  ~TBlockProgramRun() override;
  TBlockProgramRun(const TBlockProgramRun&) = delete;
  TBlockProgramRun& operator=(const TBlockProgramRun&) = delete;

  // HandedOver: a background animation's timed segment plays on the main
  // window's timer; the program goes on from its next statement after it.
  enum class TState { Idle, Statements, Alive, HandedOver };

  // The play button: a run of the program's lines (every statement, or
  // the timed ones only).  Pressed while a run is under way it ends that
  // run instead, as Stop does.  False when nothing was started.  With
  // cacheFrames the run keeps its frames in the program's frame cache and
  // reuses those of the last such run up to the first statement that is
  // not the same (TXK::MatchFrameCache); the record button's run reuses
  // them too.
  bool Start(const TStringList& program, bool timedOnly = false, bool cacheFrames = false);
  // A background animation of the main window: the program's lines run with
  // the runtime keeping its background, each timed statement's frames are
  // played by the main window's timer (TProgramRunHost::PlayTimedSegments) and the
  // program goes on after them; its page is not put into the document.
  // Without the main window the run ends at the first timed statement.
  bool StartBackgroundAnimation(const TStringList& program);
  // A run of the lines start … end (end < 0: to the end), with the
  // background, background sound and speakers in force at the start.
  bool StartRange(const TStringList& program, int start, int end);
  // The partial runs (program_run_partial.cpp, lists from
  // blockeditor/partial_runs.h).  From the selected line to the end,
  // without the backgrounds above it but with the background sound it has
  // reached; within the segment around the selection; only the lines
  // first … last with the background, background sound and subtitle style
  // in force.  False when nothing was started (no selection, or a run
  // under way, which the press ends instead).
  bool RunFromHere(const TStringList& program, int selected);
  bool RunSegment(const TStringList& program, int selected);
  bool RunSelected(const TStringList& program, int first, int last);
  // The speech panel's 运行: a 字幕 line with its speaker's material
  // (BuildSpeechPreview), a 动作表情 line with its figure and the speech
  // after it (BuildActionPreview), the background sound from where the
  // line begins.  False for other lines (or a run under way, which the
  // press ends).
  bool PlayOneStatement(const TStringList& program, int selected);
  // The design preview up to the selected line (−1: the whole program):
  // its run list is run at once, without showing frames, and its page put
  // into the document's current page.  Nothing when the list is empty or
  // the same as last time, or while a run goes.  True when it ran.
  bool DesignPreview(const TStringList& program, int selected);
  // The main page's elements of the statement line selected, the others
  // deselected; the page is rendered when a selection changed.
  bool MarkStatementElements(std::string_view line);
  AnsiString LastPreviewText;
  bool PreviewRun = false;
  // The run-result marker: 100 once a run's page went into the document
  // (and when the design preview or a run of the selected statements
  // starts), 0 again at each start of play or record.
  int RunResult() const { return runResult_; }

  // The record button's run (program_run_record.cpp): the whole program
  // recorded into the run folder's mp4 folder as fast as it renders, then
  // assembled into a video, GIF, pages document or frame sequence
  // (FinishRecording); the result is returned and also handed to the
  // recording observer.  The page is not applied to the document.  A
  // program that stays alive for its events goes on recording what its
  // events, timer ticks and buttons play until Stop, which builds the
  // result of the frames made so far: Record then returns an empty result
  // with RecordingAlive() on.
  TRecordingResult Record(const TStringList& program, const TRecordingSettings& settings);
  bool RecordingAlive() const { return recording_; }
  // Told when a recording ends (none: nobody); kept, not owned.
  void SetRecordingObserver(TRecordingObserver* observer) { recordingObserver_ = observer; }
  // ffmpeg's output of the last recording, and where its joining shows
  // progress (none: nowhere).
  CommandLog RecordLog;
  CommandProgress* RecordProgress = nullptr;
  // A pages recording's document opened in the main window as a new,
  // untitled document; false when it could not be opened.
  bool OpenPagesDocument(const AnsiString& file);
  // One turn of the event loop's run timer: statements until the run ends
  // or one frame's time passed.  False once the statements are done (the
  // run is then finished, or alive for its events).
  bool Tick();
  // The stop button: every wait and frame loop ends at its next check, a
  // voice clip the run played is silenced, the run is finished (its page
  // is not applied), the buttons come back.
  void Stop();
  // One second of the countdown timer while a run goes: the countdown
  // label counts down; at zero its action (a block or module name) runs,
  // or the run stops when it has none.  A restart the program asked for
  // from an event block is made here.
  void SecondTick();
  bool Running() const { return state_ != TState::Idle; }
  TState State() const { return state_; }

  // The run's private page into the current document page: an undo
  // snapshot of that page first, then its layers replaced by the run
  // page's text, its back colour the runtime's; the page is rendered.
  // Every run and preview that replaces the page comes here.
  void ApplyToDocument();

  TStringList RunList;
  TRunListExtras Extras;
  bool SkipPackModules = false;
  int PackLoopCount = 0;
  AnsiString ProgramFileName;
  AnsiString DrawingPerson;
  // The editor's info text drawn on the frames of a background animation
  // (the help show's program name).
  AnsiString Info;
  // Frames shown on the paper since the window was made.
  int FramesShown = 0;
  // Without the main window: where the shown frames go instead (none:
  // nowhere); kept, not owned.
  void SetFrameSink(TRunFrameSink* sink) { frameSink_ = sink; }
  // A run from the start ended having passed 分段 statements: their start
  // seconds go to this observer for the program's lines (WriteSegmentTimes);
  // the runtime's list is emptied afterwards.  Kept, not owned.
  void SetSegmentTimesObserver(TSegmentTimesObserver* observer) { segmentTimesObserver_ = observer; }
  // The ones told when the run starts or ends (the window swaps its play
  // and stop buttons), in the order they were added; kept, not owned.
  void AddRunStateObserver(TRunStateObserver& observer);
  void RemoveRunStateObserver(TRunStateObserver& observer);

  TP& Page() { return *page_; }
  TPro_Graph& Graph() { return graph_; }
  TXK& Runtime() { return *runtime_; }
  // The state of the run: its stop request, input, counters (the
  // runtime's run context).
  TRunContext& RunContext() { return runtime_->RunContext(); }

 private:
  int runResult_ = 0;
  void ShowFrame(const platform::TBitmap& frame) override;
  AnsiString InfoText() override { return Info; }
  // A timed statement of a background animation: its frames go to the main
  // window's timer, which calls GoOnAfterTimedSegment after the last one.
  void StartTimedMotion(int seconds) override;
  void GoOnAfterTimedSegment() override;
  // xk_restart: the run ends and starts again once no statement is under
  // way (at the end of the tick, or at the next second of an alive run).
  void RestartProgram() override;
  void RestartIfAsked();
  // After the main pass: the pack modules play PackLoopCount more passes,
  // each on a canvas cleared but for its background.
  void ReplayPackModules();
  // The registers, runtime and page set up afresh for a run; a run that
  // may reuse cached frames (reusesFrames, or one that caches them) first
  // keeps only the cached frames its statements would make again.
  void PrepareRun(bool reusesFrames = false);
  // After the statements: a pending clip is played out; then (not when the
  // program stays alive) the background sound plays its seconds, else the
  // motion set last plays on for a while; true when either played.
  bool PlayRunTail();
  void EndOfStatements();
  void Finish(bool apply);
  // Both ends of a run: the background music stops, the voice player is released.
  void EndRunSounds();
  // A recorded run ends: its result built, the run idle.
  TRecordingResult FinishRecordedRun();
  // The program's 定时器 block ticks while the run is alive and the
  // interpreter's script timer is on.
  void StartScriptTimer();
  void ScriptTimerTurn();
  void SetState(TState s);
  bool Begin();

  TRunContext ownRun_;
  TProgramRunHost* host_ = nullptr;
  std::unique_ptr<TP> page_;
  TPro_Graph graph_;
  std::unique_ptr<TXK> runtime_;
  std::unique_ptr<TXKCanvasOverlays> overlays_;  // attached to the paper while the run lives
  // The run page's props hung on figures' bones are painted from it.
  std::unique_ptr<TXKHeldGroups> heldGroups_;
  TState state_ = TState::Idle;
  std::vector<TRunStateObserver*> runStateObservers_;
  TRecordingObserver* recordingObserver_ = nullptr;
  TSegmentTimesObserver* segmentTimesObserver_ = nullptr;
  TRunFrameSink* frameSink_ = nullptr;
  bool inTick_ = false;
  // A recording kept alive by its events, and what its result needs.
  bool recording_ = false;
  TRecordingSettings recordSettings_;
  QTimer scriptTimer_;
  // The paper's events go to this run's interpreter while it is installed.
  BlockProgramEvents* events_ = nullptr;
  bool restartAsked_ = false;
  // The next run keeps the background (StartBackgroundAnimation); a timed
  // statement of this run handed its frames to the main window.
  bool keepBackground_ = false;
  bool handedOver_ = false;
  // The next run keeps its frames in the frame cache (Start).
  bool cacheFrames_ = false;
  // The background sound a run from a line starts with (RunFromHere).
  bool fromStart_ = false;
  AnsiString startSoundArgs_;
  int startSoundFrame_ = 0;
};

}  // namespace hlxk
