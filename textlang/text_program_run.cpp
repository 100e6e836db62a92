/*
 * Carries one program run through its states Idle, Entry and Alive. Run resets the runtime and
 * calls RunEntry, which returns only when the program's entry is over; the run then goes Alive on
 * its timers and events, or straight to Finish. Stop during Entry only sets the stop request,
 * which Run reads afterwards, while Stop in Alive calls Finish itself. The runtime's frames and
 * waits call back into this object, so messages and the script timer keep up while the entry is
 * still running.
 */
#include "textlang/text_program_run.h"

#include <QTimer>

#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "textlang/c_interpreter.h"
#include "textlang/py_interpreter.h"
#include "textlang/script_runtime.h"
#include "textlang/text_editor_host.h"

namespace hlxk {

using namespace hlxk::literals;

// The runtime as the interpreters see it; every frame and wait also lets
// the script timer follow the program's timer switch, so a timer a program
// sets ticks during its own waits.
class TTextRunRuntime : public TxkScriptRuntime {
 public:
  TTextRunRuntime(TXK& xk, TTextProgramRun& run) : TxkScriptRuntime(xk), run_(run) {}
  void RenderFrame() override {
    run_.SyncScriptTimer();
    // Messages go out with each frame, so a program that stays long in its entry shows them as it
    // runs.
    run_.ShowNewMessages();
    TxkScriptRuntime::RenderFrame();
  }
  void WaitMs(int ms) override {
    run_.SyncScriptTimer();
    TxkScriptRuntime::WaitMs(ms);
  }
  void Printed(const AnsiString& text, bool continuing) override { run_.Printed(text, continuing); }

 private:
  TTextProgramRun& run_;
};

namespace {

// Hands the paper's events to the run's interpreter (the installed
// handlers are owned by the event slot; the interpreter by the run).
class TForwardedEvents : public TextProgramEvents {
 public:
  explicit TForwardedEvents(TextProgramEvents& to) : to_(to) {}
  void FireMouseDown(TMouseButton b, TShiftState s, int x, int y) override { to_.FireMouseDown(b, s, x, y); }
  void FireMouseUp(TMouseButton b, TShiftState s, int x, int y) override { to_.FireMouseUp(b, s, x, y); }
  void FireMouseMove(TShiftState s, int x, int y) override { to_.FireMouseMove(s, x, y); }
  void FireKey(TShiftState s, int key) override { to_.FireKey(s, key); }
  void FireClick(int x, int y) override { to_.FireClick(x, y); }
  void FireDblClick(int x, int y) override { to_.FireDblClick(x, y); }
  void ElementMouseDown(int x, int y) override { to_.ElementMouseDown(x, y); }
  void ElementMouseUp(int x, int y) override { to_.ElementMouseUp(x, y); }

 private:
  TextProgramEvents& to_;
};

}  // namespace

TTextProgramRun::TTextProgramRun(TProgramLanguage language, QObject* parent)
    : QObject(parent), Language(language), page_(std::make_unique<TP>()) {
  page_->AddLayer();
  page_->AddLayer();
  TTextEditorHost& host = TextEditorHost();
  TRunContext* shared = host.RunContext();
  // The runtime is given the context and the page, which are declared before it and so are
  // destroyed after it; the interpreters, declared last, go first.
  runtime_ = std::make_unique<TXK>(shared ? *shared : ownRun_, page_.get(), host.PaperWidth(),
                                   host.PaperHeight());
  runtime_->SetHost(this);
  script_ = std::make_unique<TTextRunRuntime>(*runtime_, *this);
  if (language == TProgramLanguage::CLike) {
    c_ = std::make_unique<TPro_c>();
    c_->Lines = &StatementLines;
    c_->Messages = &Messages;
    c_->Runtime = script_.get();
    SetCLikeProgram(std::make_unique<TForwardedEvents>(*c_));
  } else {
    py_ = std::make_unique<TPro_p>();
    py_->Program = &StatementLines;
    py_->Messages = &Messages;
    py_->Runtime = script_.get();
    SetPyLikeProgram(std::make_unique<TForwardedEvents>(*py_));
  }
  scriptTimer_ = new QTimer(this);
  // Single shot: SyncScriptTimer starts it again for each tick and reads the interval afresh, so a
  // changed interval counts from the next start.
  scriptTimer_->setSingleShot(true);
  connect(scriptTimer_, &QTimer::timeout, this, &TTextProgramRun::ScriptTimerTick);
  countdownTimer_ = new QTimer(this);
  countdownTimer_->setInterval(1000);
  connect(countdownTimer_, &QTimer::timeout, this, &TTextProgramRun::CountdownSecond);
  restartTimer_ = new QTimer(this);
  restartTimer_->setSingleShot(true);
  restartTimer_->setInterval(50);
  connect(restartTimer_, &QTimer::timeout, this, &TTextProgramRun::RestartTick);
}

TTextProgramRun::~TTextProgramRun() {
  scriptTimer_->stop();
  // The installed forwarder holds a reference to the interpreter, so it is taken out of the event
  // slot before the members are destroyed.
  if (c_) SetCLikeProgram(nullptr);
  if (py_) SetPyLikeProgram(nullptr);
  runtime_->SetHost(nullptr);
}

void TTextProgramRun::SetState(TState s) {
  // Entry and Alive both count as running. The step from one to the other therefore does not call
  // RunningChanged, and the countdown timer keeps its current second instead of starting over.
  const bool was = Running();
  state_ = s;
  if (!Running()) countdownTimer_->stop();
  else if (!countdownTimer_->isActive()) countdownTimer_->start();
  if (was != Running() && RunningChanged) RunningChanged(Running());
}

bool TTextProgramRun::Run(const AnsiString& source, const TTextRecordOptions* record) {
  if (Running()) return false;
  // RestartTick may pass lastSource_ itself as the source; assigning it to itself leaves it as it
  // is.
  lastSource_ = source;
  TTextEditorHost& host = TextEditorHost();
  TXK& xk = *runtime_;
  // The paper size is read again for each run, since the values taken in the constructor may no
  // longer hold.
  xk.PaperWidth = host.PaperWidth();
  xk.PaperHeight = host.PaperHeight();
  xk.DrawToPaper = true;
  scriptTimer_->stop();
  // The run reset: the requests, the runtime's lists and its page.
  RunContext().StopRequested = false;
  RunContext().CLikeEventsActive = RunContext().PyLikeEventsActive = false;
  xk.RecordedPages.Clear();
  xk.SoundTrack.Clear();
  xk.CopyCounters.Clear();
  if (Language == TProgramLanguage::PyLike) xk.MaterialDir.clear();
  xk.xk_new({});
  messagesShown_ = 0;
  recording_ = record != nullptr;
  // The options are copied because Finish needs them, and it may run long after this call has
  // returned and the caller's record is gone.
  options_ = record ? *record : TTextRecordOptions{};
  RunContext().Recording = false;
  RunContext().RecordPagesMode = false;
  RunContext().TransparentFrames = false;
  // The state must be Entry before any program code runs: SyncScriptTimer does nothing in Idle,
  // and Stop would ignore a request.
  SetState(TState::Entry);
  const bool ran = RunEntry(source);
  if (!ran) {
    // A refused program never reaches Finish, so the recording state is undone here. RunFinished
    // is still called, which lets the messages be handled as after a normal run.
    recording_ = false;
    RunContext().Recording = false;
    SetState(TState::Idle);
    if (RunFinished) RunFinished();
    return false;
  }
  const bool keep = c_ ? c_->KeepRunning() : py_->KeepRunning();
  // A stop request made during the entry wins over handlers or timers the program has registered:
  // the run then goes to Finish instead of Alive.
  if (keep && !RunContext().StopRequested && state_ == TState::Entry) {
    xk.RenderFrame();
    SetState(TState::Alive);
    SyncScriptTimer();
  } else if (state_ != TState::Idle) {
    Finish();
  }
  return true;
}

// False comes only from the C-like StartMain refusing the source; the Python-like branch returns
// true whatever RunProgram meets.
bool TTextProgramRun::RunEntry(const AnsiString& source) {
  TXK& xk = *runtime_;
  const auto startRecording = [&] {
    if (!recording_) return;
    const AnsiString run = TextEditorHost().ProTempDir();
    platform::ForceDirectories(run);
    xk.FrameFolder = platform::JoinPath(run, "mp4");
    RunContext().Recording = true;
    RunContext().RecordPagesMode = options_.PagesDocument;
    xk.StartRecording();
  };
  if (c_) {
    c_->ProgramFile = ProgramFile;
    c_->Debugging = Debugging;
    c_->LoopGuard.Asking = LoopCheck;
    if (!c_->StartMain(source)) return false;
    // Recording starts only once StartMain has accepted the source, so a refused program creates
    // no folder and no recording.
    startRecording();
    // StepMain is called with 1 << 20 (1,048,576) until it returns false. The loop has no stop
    // test of its own, so a stop request takes effect through StepMain.
    while (c_->StepMain(1 << 20)) {
    }
    return true;
  }
  py_->FileName = ProgramFile;
  py_->DebugMode = Debugging;
  py_->LoopCheck = LoopCheck;
  // RunProgram does everything in one call, so the recording has to be started before it.
  startRecording();
  py_->RunProgram(source);
  return true;
}

void TTextProgramRun::SyncScriptTimer() {
  if (state_ == TState::Idle) return;
  const bool on = c_ ? c_->TimerEnabled : py_->TimerActive();
  const int interval = c_ ? c_->TimerInterval : py_->TimerInterval();
  if (!on) {
    scriptTimer_->stop();
  } else if (!scriptTimer_->isActive()) {
    // An interval of 0 or less becomes 1 ms: QTimer takes no negative interval, and 0 would fire
    // on every pass of the event loop.
    scriptTimer_->start(std::max(interval, 1));
  }
}

void TTextProgramRun::ScriptTimerTick() {
  if (state_ == TState::Idle) return;
  const bool again = c_ ? c_->TimerTick() : py_->TimerTick();
  // The tick runs program code that can end the run, so the state is tested again before the timer
  // is restarted.
  if (again && state_ != TState::Idle) SyncScriptTimer();
}

void TTextProgramRun::CountdownSecond() {
  if (!Running() || !runtime_->CountdownTick()) return;
  // The name is copied, so it stays the same whatever the called function does to the runtime.
  const AnsiString action = runtime_->CountdownAction;
  if (action.empty()) Stop();
  else if (c_) c_->CallByName(action);
  else py_->CallByName(action);
}

void TTextProgramRun::Stop() {
  if (!Running()) return;
  // During Entry this flag is the whole effect of Stop; waits that test it, such as waitkey,
  // return, and Run finishes the run later.
  RunContext().StopRequested = true;
  // Inside the entry the run ends when the entry returns.
  if (state_ == TState::Entry) return;
  Finish();
}

// Ends a run from Entry or Alive, and makes the output if it was recorded. The timer and the event
// flags go off before FinishRun, so no new program code is started from them while the interpreter
// closes down.
void TTextProgramRun::Finish() {
  TXK& xk = *runtime_;
  RunContext().StopRequested = true;
  scriptTimer_->stop();
  RunContext().BlockEventsActive = RunContext().CLikeEventsActive = RunContext().PyLikeEventsActive = false;
  if (c_) {
    c_->FinishRun();
  } else {
    py_->FinishRun();
  }
  // The frames due so far keep the picture they showed.
  if (recording_) script_->CaptureFrame();
  // A Python-like run is always drawn once more, a C-like one only when a redraw is pending.
  if (py_ || RunContext().NeedsRedraw) xk.RenderFrame();
  // The run's last picture stays on the paper; the document is not
  // touched.
  TTextEditorHost& host = TextEditorHost();
  host.ShowRunResult(xk.Frame());
  // Idle is set before RunFinished is called, so the callback finds Running() false, and the last
  // messages have been handed over by then.
  SetState(TState::Idle);
  ShowNewMessages();
  if (RunFinished) RunFinished();
  if (!recording_) return;
  recording_ = false;
  // The last frame joins the recording.
  script_->CaptureLastFrame();
  TRecordingSettings settings;
  settings.RecordWidth = options_.Width;
  settings.RecordHeight = options_.Height;
  settings.RecordAsGif = options_.Gif ? 1 : 0;
  settings.GifQuality = options_.GifQuality;
  settings.ClarityClass = 0;
  settings.ResultFolder = host.ProTempDir();
  settings.PagesFirstLine = host.DocHeadKey();
  settings.PagesHeader = [&host](int pages) { return host.DocumentHeader(pages); };
  settings.PagesDocument = platform::JoinPath(host.ExeDir(), "_tmp.tmp");
  settings.PagesRecording = options_.PagesDocument;
  TTextRunOutput out;
  // The mode is noted now because it is cleared below, before the output is passed on.
  out.pagesDocument = RunContext().RecordPagesMode;
  CommandLog log;
  // Stop ended the run; the output is made of what was recorded.
  RunContext().StopRequested = false;
  out.result = FinishRecording(xk, settings, ProgramFile, host.ExeDir(), &log, Progress);
  // The reason for a failure is worked out only when no file was made.
  if (out.result.file.empty()) out.result.failure = RecordingFailure(xk, settings);
  if (Progress) Progress->Finish();
  RunContext().Recording = false;
  RunContext().RecordPagesMode = false;
  // A program file named ball.txt gives the title "ball"; an unsaved program gets the fixed title.
  out.shareTitle = ProgramFile.empty() ? "我的动漫程序设计"_gbk
                                       : platform::ChangeFileExt(platform::ExtractFileName(ProgramFile), "");
  out.log = log.Text();
  if (out.pagesDocument && !out.result.file.empty()) out.documentOpened = host.OpenRecordedDocument(out.result.file);
  // The output is stored first, so LastOutput already agrees with what the callback receives.
  lastOutput_ = out;
  if (RecordingFinished) RecordingFinished(lastOutput_);
}

void TTextProgramRun::ShowNewMessages() {
  // A list shorter than the count was emptied meanwhile: with 5 shown and 2 lines now in it,
  // counting restarts at 0 and both are handed over.
  if (messagesShown_ > Messages.Count()) messagesShown_ = 0;
  while (messagesShown_ < Messages.Count()) {
    // The count moves on before the line is handed over, so a nested call continues with the next
    // line instead of repeating this one. Without a receiver, lines still count as shown.
    const AnsiString& line = Messages[messagesShown_++];
    if (Lines != nullptr) Lines->OutputLine(line, false);
  }
}

void TTextProgramRun::Printed(const AnsiString& text, bool continuing) {
  // The messages that came before the text go first.
  ShowNewMessages();
  if (Lines != nullptr) Lines->OutputLine(text, continuing);
}

void TTextProgramRun::RestartProgram() {
  if (!Running()) return;
  // This is called from inside the running program, so it only asks for the stop and leaves the
  // restart to the timer.
  RunContext().StopRequested = true;
  restartTimer_->start();
}

void TTextProgramRun::RestartTick() {
  // Runs never nest: an entry still returning is waited for.
  if (state_ == TState::Entry) {
    restartTimer_->start();
    return;
  }
  if (Alive()) Stop();
  // The fallback passes no record options, so a recorded run that restarts this way plays again
  // unrecorded.
  if (PlayAgain) PlayAgain();
  else Run(lastSource_);
}

void TTextProgramRun::ShowFrame(const platform::TBitmap& frame) { TextEditorHost().ShowFrame(frame); }

}  // namespace hlxk
