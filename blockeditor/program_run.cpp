// The run list and the editor's run object (program_run.h).
#include "blockeditor/program_run.h"

#include <algorithm>
#include <utility>

#include "blocklang/block_program_events.h"
#include "blocklang/statement_line_text.h"
#include "document/document_file.h"
#include "document/page.h"
#include "editor/program_run_host.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr char kPackItemMark = '\x05';
constexpr char kPackOffsetMark = '\x0B';
// Frames a motion mode set last plays at the end of a run that met no
// timed statement.
constexpr int kTrailingMotionFrames = 80;

AnsiString BeforeTab(std::string_view line) { return AnsiString(line.substr(0, line.find('\t'))); }

// The person a speech, subtitle, dubbing or action line names; empty for
// other lines.
AnsiString PersonNamed(std::string_view line) {
  const std::string_view k = StatementKeyword(line);
  int n = -1;
  if (k == "动作表情"_gbk) n = 0;
  else if (k == "字幕"_gbk) n = 3;
  else if (k == "说话"_gbk) n = 5;
  else if (k == "配音"_gbk) n = 4;
  return n < 0 ? AnsiString() : Trim(StatementParamValue(line, n));
}

// A pack module's lines in the run list.
void AddPackModule(std::string_view line, TStringList& out, TRunListExtras& extras) {
  const size_t eq = line.find('=');
  std::string_view text = eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
  text = text.substr(0, text.find(kStatementIdMark));
  text = text.substr(0, text.find('\t'));
  extras.packPlaylist.Add(AnsiString(text));
  const size_t mark = text.find(kPackOffsetMark);
  const std::string_view statements = text.substr(0, mark);
  const int first = out.Count();
  if (mark != std::string_view::npos) out.Add(PackOffsetText(text.substr(mark + 1)));
  TStringList items;
  SplitToList(std::string_view(&kPackItemMark, 1), statements, items);
  bool loads = false;
  for (const AnsiString& item : items) {
    AnsiString t = Trim(item);
    if (t.empty()) continue;
    if (StatementKeyword(t) == "调出素材"_gbk) loads = true;
    out.Add(std::move(t));
  }
  if (loads) out.Insert(first, "画布清空=方式:不含背景"_gbk);
  out.Add("偏移恢复="_gbk);
}

}  // namespace

AnsiString PackOffsetText(std::string_view offsetPart) {
  TStringList v;
  SplitToList(",", offsetPart, v);
  const auto at = [&v](int i) { return i < v.Count() ? v[i] : AnsiString(); };
  return "模块偏移=X:"_gbk + at(0) + ",Y:" + at(1) + ",Scale:" + at(2);
}

TStringList BuildRunList(const TStringList& program, int start, int end, bool includeBackground,
                         bool skipPackModules, TRunListExtras* extras) {
  TRunListExtras own;
  TRunListExtras& x = extras ? *extras : own;
  x = {};
  TStringList out;
  const int count = program.Count();
  if (start < 0) start = 0;
  if (includeBackground && start < count) {
    if (StatementKeyword(program[start]) == "分段"_gbk)
      x.startSecond = TextToInt(StatementParamValue(program[start], 1));
    bool sound = false, picture = false;
    for (int i = start; i >= 0 && !(sound && picture); --i) {
      const std::string_view k = StatementKeyword(program[i]);
      if (!sound && k == "背景音"_gbk) {
        sound = true;
        out.Add(BeforeTab(program[i]));
      } else if (!picture && k == "背景"_gbk) {
        picture = true;
        out.Add(BeforeTab(program[i]));
      }
    }
  }
  std::vector<AnsiString> needed;
  for (int i = start; i < count; ++i) {
    const AnsiString& line = program[i];
    const std::string_view k = StatementKeyword(line);
    if (k == "中断"_gbk) break;
    if (k == "打包模块"_gbk) {
      if (!skipPackModules) AddPackModule(line, out, x);
    } else {
      const AnsiString person = PersonNamed(line);
      if (!person.empty() &&
          std::none_of(needed.begin(), needed.end(), [&](const AnsiString& n) { return EqualsNoCase(n, person); }))
        needed.push_back(person);
      out.Add(BeforeTab(line));
    }
    if (end >= 0 && i >= end) break;
  }
  if (start > 0) {
    for (int i = std::min(start, count) - 1; i >= 0 && !needed.empty(); --i) {
      if (StatementKeyword(program[i]) != "调出素材"_gbk) continue;
      const AnsiString name = Trim(StatementParamValue(program[i], 0));
      const auto it = std::find_if(needed.begin(), needed.end(),
                                   [&](const AnsiString& n) { return EqualsNoCase(n, name); });
      if (it == needed.end()) continue;
      needed.erase(it);
      out.Insert(0, BeforeTab(program[i]));
    }
  }
  return out;
}

TStringList BuildTimedRunList(const TStringList& program) {
  static const AnsiString* const kTimed[] = {
      &"定时运动"_gbk, &"运动"_gbk, &"说话"_gbk, &"运动次数"_gbk, &"运动秒数"_gbk,
      &"背景"_gbk,     &"背景音"_gbk, &"配音"_gbk, &"字幕"_gbk,   &"停顿"_gbk};
  TStringList out;
  for (const AnsiString& line : program) {
    const std::string_view k = StatementKeyword(line);
    if (k == "中断"_gbk) break;
    if (std::any_of(std::begin(kTimed), std::end(kTimed), [&](const AnsiString* w) { return k == *w; }))
      out.Add(BeforeTab(line));
  }
  return out;
}

// --- The run object ------------------------------------------------------------------

TBlockProgramRun::TBlockProgramRun(TProgramRunHost* host)
    : TBlockProgramRun(host, host ? host->RunContext() : ownRun_) {}

TBlockProgramRun::TBlockProgramRun(TProgramRunHost* host, TRunContext& run)
    : host_(host), page_(std::make_unique<TP>()) {
  page_->AddLayer();
  const int w = host_ ? host_->OpenDocument().PaperWidth : 800;
  const int h = host_ ? host_->OpenDocument().PaperHeight : 600;
  runtime_ = std::make_unique<TXK>(run, page_.get(), w, h);
  runtime_->SetHost(this);
  runtime_->EffectPictures = BuiltInEffectPictures();
  // The roles of "插入常用角色" from earlier sessions.
  runtime_->LoadRecentActors();
  overlays_ = std::make_unique<TXKCanvasOverlays>(*runtime_);
  AttachRuntime(overlays_.get());
  heldGroups_ = std::make_unique<TXKHeldGroups>(*runtime_);
  SetHeldGroupSource(heldGroups_.get());
  graph_.Runtime = runtime_.get();
  graph_.Program = &RunList;
  // The main window hands its paper and key events to the interpreter
  // while a run has its event blocks active.
  auto events = MakeGraphProgramEvents(graph_);
  events_ = events.get();
  SetBlockProgram(std::move(events));
  scriptTimer_.setSingleShot(true);
  QObject::connect(&scriptTimer_, &QTimer::timeout, [this] { ScriptTimerTurn(); });
}

TBlockProgramRun::~TBlockProgramRun() {
  scriptTimer_.stop();
  if (&BlockProgram() == events_) SetBlockProgram(nullptr);
  if (AttachedRuntime() == overlays_.get()) AttachRuntime(nullptr);
  if (&HeldGroups() == heldGroups_.get()) SetHeldGroupSource(nullptr);
  if (runtime_) runtime_->SetHost(nullptr);
}

void TBlockProgramRun::StartScriptTimer() {
  if (state_ != TState::Alive) return;
  scriptTimer_.start(std::max(1, graph_.ScriptTimerInterval));
}

void TBlockProgramRun::ScriptTimerTurn() {
  if (state_ != TState::Alive) return;
  // The timer's state is the interpreter's: a 定时器停止 in a run switches
  // it off, a 定时器启动 on again; while it is off nothing ticks.
  if (graph_.ScriptTimerOn && !RunContext().StopRequested) graph_.TimerTick();
  StartScriptTimer();
}

void TBlockProgramRun::AddRunStateObserver(TRunStateObserver& observer) { runStateObservers_.push_back(&observer); }

void TBlockProgramRun::RemoveRunStateObserver(TRunStateObserver& observer) {
  std::erase(runStateObservers_, &observer);
}

void TBlockProgramRun::SetState(TState s) {
  const bool was = Running();
  state_ = s;
  if (was == Running()) return;
  // A copy: an observer may leave while it is told.
  const std::vector<TRunStateObserver*> observers = runStateObservers_;
  for (TRunStateObserver* o : observers) o->RunningChanged(Running());
}

bool TBlockProgramRun::Start(const TStringList& program, bool timedOnly, bool cacheFrames) {
  if (Running()) {
    // A second press on play ends the run under way.
    Stop();
    return false;
  }
  runResult_ = 0;
  // A run from the first statement replaces the design picture.
  CanvasMode = 0;
  RunList = timedOnly ? BuildTimedRunList(program)
                      : BuildRunList(program, -1, -1, false, SkipPackModules, &Extras);
  cacheFrames_ = cacheFrames;
  const bool began = Begin();
  fromStart_ = !timedOnly;
  return began;
}

bool TBlockProgramRun::StartBackgroundAnimation(const TStringList& program) {
  if (Running()) {
    Stop();
    return false;
  }
  RunList = BuildRunList(program, -1, -1, false, SkipPackModules, &Extras);
  keepBackground_ = true;
  return Begin();
}

bool TBlockProgramRun::StartRange(const TStringList& program, int start, int end) {
  if (Running()) {
    Stop();
    return false;
  }
  RunList = BuildRunList(program, start, end, true, SkipPackModules, &Extras);
  return Begin();
}

bool TBlockProgramRun::Begin() {
  fromStart_ = false;
  // A run ends any point taking or track-line editing on the paper.
  PointTaking = 0;
  PrepareRun();
  PreviewRun = false;
  if (!startSoundArgs_.empty()) {
    runtime_->PlayBackgroundSound(startSoundArgs_, startSoundFrame_);
    startSoundArgs_.clear();
  }
  graph_.BeginLiveRun(0, {});
  SetState(TState::Statements);
  return true;
}

void TBlockProgramRun::PrepareRun(bool reusesFrames) {
  TXK& xk = *runtime_;
  xk.FrameCacheMode = std::exchange(cacheFrames_, false);
  if (reusesFrames || xk.FrameCacheMode) xk.MatchFrameCache(RunList);
  if (host_) {
    xk.PaperWidth = host_->OpenDocument().PaperWidth;
    xk.PaperHeight = host_->OpenDocument().PaperHeight;
  }
  xk.DrawToPaper = true;
  RunContext().TransparentFrames = false;
  // The run's registers, runtime and page start afresh.
  graph_.StatementCount = 0;
  graph_.MotionPending = false;
  xk.KeepBackground = std::exchange(keepBackground_, false);
  handedOver_ = false;
  graph_.ResetRun(false);
  xk.ResetForRun(ProgramFileName);
  xk.SpeechCount = 0;
  xk.PointerCharacter = DrawingPerson;
  graph_.ResetRegisters();
  graph_.VariablesAsArgs = false;
  RunContext().BlockEventsActive = false;
  RunContext().Recording = false;
}

bool TBlockProgramRun::Tick() {
  if (state_ != TState::Statements || inTick_) return state_ == TState::Statements;
  inTick_ = true;
  bool goesOn = false;
  try {
    goesOn = graph_.AdvanceLiveRun();
  } catch (const std::exception& e) {
    platform::Ui().ShowStatusHint(AnsiString("Run_Fun error:") + e.what());
  }
  if (!goesOn) EndOfStatements();
  inTick_ = false;
  RestartIfAsked();
  return state_ == TState::Statements;
}

void TBlockProgramRun::RestartProgram() {
  restartAsked_ = true;
  // The statements under way end at their next check.
  RunContext().StopRequested = true;
}

void TBlockProgramRun::RestartIfAsked() {
  if (!restartAsked_ || inTick_) return;
  restartAsked_ = false;
  if (Running()) Finish(false);
  Begin();
}

void TBlockProgramRun::SecondTick() {
  RestartIfAsked();
  if (!Running() || !runtime_->CountdownTick()) return;
  const AnsiString action = runtime_->CountdownAction;
  if (action.empty()) Stop();
  else graph_.CallModule(action);
}

bool TBlockProgramRun::PlayRunTail() {
  TXK& xk = *runtime_;
  // A clip the last statement left pending is played out.
  xk.PlayPendingSpeech();
  if (xk.KeepBackground || graph_.KeepRunning) return false;
  if (xk.BkSoundSeconds > 0) {
    // The background sound plays to its end.
    xk.RunWithCaption(IntToText(xk.BkSoundSeconds), false, false, true);
  } else if (graph_.MotionPending) {
    // The motion set last plays on for a while.
    xk.RunSegment(kTrailingMotionFrames);
  } else {
    return false;
  }
  return true;
}

void TBlockProgramRun::EndOfStatements() {
  if (RunContext().StopRequested) {
    // Stop was pressed while the statements ran: the stop path finishes.
    Finish(false);
    return;
  }
  if (std::exchange(handedOver_, false)) {
    // The main window's timer plays the statement's frames now.
    SetState(TState::HandedOver);
    return;
  }
  TXK& xk = *runtime_;
  ReplayPackModules();
  if (PlayRunTail() && RunContext().StopRequested) {
    Finish(false);
    return;
  }
  xk.RenderFrame();
  if (graph_.KeepRunning) {
    SetState(TState::Alive);
    StartScriptTimer();
    return;
  }
  // A background animation leaves the document's page as it is.
  Finish(!xk.KeepBackground);
}

void TBlockProgramRun::StartTimedMotion(int seconds) {
  if (!host_) return;
  handedOver_ = true;
  host_->PlayTimedSegments(*runtime_, seconds * (1000 / kFrameMs), *this);
}

void TBlockProgramRun::GoOnAfterTimedSegment() {
  if (state_ != TState::HandedOver) return;
  SetState(TState::Statements);
  const int next = graph_.PreviewStopIndex + 1;
  // A stop pressed while these statements run is met when they return.
  inTick_ = true;
  if (next > 0 && next < RunList.Count() && !RunContext().StopRequested)
    graph_.RunGraphStatements(next, {});
  inTick_ = false;
  if (std::exchange(handedOver_, false) && !RunContext().StopRequested) {
    SetState(TState::HandedOver);
    return;
  }
  Finish(false);
}

void TBlockProgramRun::Stop() {
  if (!Running()) return;
  RunContext().StopRequested = true;
  graph_.KeepRunning = false;
  graph_.ScriptTimerOn = false;
  scriptTimer_.stop();
  if (recording_) {
    // A recording kept alive by its events ends with the frames made.
    FinishRecordedRun();
    return;
  }
  // A voice clip the run played is silenced.
  if (!runtime_->LastVoiceFile.empty()) runtime_->StopSoundPlayer();
  // Inside a tick the statements see the request and the tick finishes.
  if (inTick_) return;
  Finish(false);
}

void TBlockProgramRun::Finish(bool apply) {
  if (graph_.LiveRunActive()) {
    // Ends the live call: its next statement sees the stop request.
    RunContext().StopRequested = true;
    graph_.AdvanceLiveRun();
  }
  if (apply) ApplyToDocument();
  scriptTimer_.stop();
  EndRunSounds();
  runtime_->SaveRecentActors();
  handedOver_ = false;
  runtime_->FrameCacheMode = false;
  if (host_) host_->StopTimedSegments();
  RunContext().BlockEventsActive = false;
  TStringList& times = runtime_->SegmentTimes;
  if (fromStart_ && !times.Empty() && segmentTimesObserver_) segmentTimesObserver_->SegmentTimesReached(times);
  times.Clear();
  fromStart_ = false;
  SetState(TState::Idle);
}

void TBlockProgramRun::EndRunSounds() {
  // The background music of the run ends with it; the voice player lets
  // its file go.
  runtime_->StopBackgroundPlayer();
  runtime_->ReleaseSoundPlayer();
}

void TBlockProgramRun::ApplyToDocument() {
  runResult_ = 100;
  if (host_) host_->ApplyProgramPage(*page_, runtime_->BkColor);
}

void TBlockProgramRun::ShowFrame(const platform::TBitmap& frame) {
  ++FramesShown;
  if (!host_ && frameSink_) frameSink_->FrameShown(frame);
  if (host_) host_->ShowRunFrame(frame);
}

}  // namespace hlxk
