// Runs of the Python-like language: the editor's run and stop, events,
// the program timer, buttons, messages and the debugger's steps.
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/bounded_read.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "textlang/c_file_collection.h"
#include "textlang/c_interpreter.h"
#include "textlang/py_engine.h"
#include "textlang/py_interpreter.h"
#include "textlang/script_runtime.h"

namespace hlxk {

// Carries one program through its run and the events that follow it. RunProgram puts a new
// evaluator in engine_, tokenizes the text into P(), loads that and runs the module. The program's
// handler names and timer function then live in engine_, where the Fire methods and TimerTick read
// them and call the program's functions through CallHandler. Nothing may keep a reference into
// engine_ across RunProgram, as a run that starts destroys the former evaluator.
TPro_p::TPro_p() : engine_(std::make_unique<PyEngine>(*this)) {}

TPro_p::~TPro_p() = default;

PyEngine& TPro_p::Engine() { return *engine_; }

void TPro_p::ReportAt(int index, const AnsiString& text) {
  const TStringList& program = P();
  int line = 0;
  if (index >= 0 && index < program.Count()) line = TextToInt(SplitBefore("=", program[index]));
  AddMessage(line, text);
}

// The part before the tab is compared exactly, with or without the ending: module tools matches an
// entry for tools or for tools.py.
bool TPro_p::ModuleFileMerged(const AnsiString& module) const {
  for (const AnsiString& entry : ModuleLines) {
    const AnsiString file = SplitBefore("\t", entry);
    if (file == module || file == module + ".py") return true;
  }
  return false;
}

void TPro_p::DebugBefore(int index) {
  TStringList globals, locals;
  engine_->globals.AppendLines(globals);
  // At module level the variables are the globals already listed, so the locals stay empty there.
  if (const PyFrame* f = engine_->CurrentFrame(); f && !f->module) f->Locals().AppendLines(locals);
  const int answer = DebugStepper().ShowState(index, 0, DebugMemoText(ModuleLines, globals, locals, 0, ""));
  // Answer 1 lets the run go on without further stepping; 3 ends it, the exception leaving the
  // nested evaluator calls. After other answers the run continues and stays in debug mode.
  if (answer == 1) DebugMode = false;
  if (answer == 3) {
    engine_->stopped = true;
    throw PyStopRun{};
  }
}

bool TPro_p::RunProgram(const AnsiString& text) {
  // A run asked for while one is waiting (its sleep lets the window answer)
  // does not start: the running one owns the interpreter.
  if (running_) return false;
  running_ = true;
  // The destructor clears the flag on the early returns below and on an exception too; otherwise
  // later runs would be refused.
  struct Done {
    bool& running;
    ~Done() { running = false; }
  } done{running_};
  // The clock, waits and size limit a test put in stay for the next run.
  auto clock = engine_->clock;
  auto sleeper = engine_->sleeper;
  const int64_t sizeLimit = engine_->sizeLimit;
  // The assignment destroys the old evaluator, so whatever outlives it has to be taken out
  // beforehand.
  engine_ = std::make_unique<PyEngine>(*this);
  engine_->clock = std::move(clock);
  engine_->sleeper = std::move(sleeper);
  engine_->sizeLimit = sizeLimit;
  engine_->loopGuard.Asking = LoopCheck;
  PyEngine& e = *engine_;
  M().Clear();
  engine_->Rt().RunContext().StopRequested = false;
  engine_->Rt().RunContext().PyLikeEventsActive = false;
  engine_->Rt().RunContext().ButtonsActive = false;
  ScriptRuntime& rt = Runtime ? *Runtime : TextRuntime();
  rt.ResetForRun(FileName);
  rt.PrintLines.Clear();
  rt.SelectionMarksOff = false;
  // The random module draws from one sequence per run, seeded once here.
  platform::Random().Randomize();
  e.ResetTurtle();
  // Tokenizing comes first because the stepper and Load both work from P().
  if (!TokenizePySource(text)) return false;
  if (DebugMode) DebugStepper().LoadStatements(P());
  if (!e.Load(P())) return false;
  const bool ok = e.RunModule();
  // Reached also when the module failed, so what was drawn up to then is still rendered.
  rt.RenderFrame();
  return ok;
}

bool TPro_p::CollectFiles(const CFileCollection& where, const AnsiString& targetFolder, bool copyLibrary,
                          const AnsiString& programFile) {
  std::string bytes;
  if (!platform::ReadWholeFile(programFile, bytes, platform::kMaxProgramTextBytes) ||
      platform::CheckLineBounds(bytes, platform::kProgramTextLines) != platform::LineSplit::Ok) {
    AddMessage(0, "文件"_gbk + platform::DisplayPath(programFile) + "不能读取"_gbk);
    return false;
  }
  // FileName names the collected file only while it is tokenized, and is put back before the
  // result is tested, so a failure leaves the editor's own name in place.
  const AnsiString saved = FileName;
  FileName = programFile;
  const bool prepared = TokenizePySource(bytes);
  FileName = saved;
  if (!prepared) return false;
  return CollectProgramFiles(P(), where, targetFolder, copyLibrary, programFile, Runtime,
                             [this](int index, const AnsiString& text) { ReportAt(index, text); });
}

int TPro_p::GuardQuestions() const { return engine_->loopGuard.Questions(); }

bool TPro_p::KeepRunning() const { return engine_->keepRunning; }

void TPro_p::FinishRun() {
  engine_->keepRunning = false;
  // With the name empty, TimerActive and TimerTick both answer false.
  engine_->timerFunction.clear();
  engine_->Rt().RunContext().PyLikeEventsActive = false;
  engine_->Rt().RunContext().ButtonsActive = false;
}

// A text comes back in quotes, so a global holding an empty text differs from an unknown name,
// which gives an empty result.
AnsiString TPro_p::GlobalText(const AnsiString& name) {
  const PyValue* v = engine_->globals.Find(name);
  return v ? ReprText(*v) : AnsiString();
}

int TPro_p::TimerInterval() const { return engine_->timerInterval; }

// A name of blanks counts as no timer. Whether the function exists is tested only by TimerTick.
bool TPro_p::TimerActive() const { return !Trim(engine_->timerFunction).empty(); }

bool TPro_p::TimerTick() {
  const AnsiString name = Trim(engine_->timerFunction);
  if (name.empty() || !engine_->HasFunction(name)) return false;
  engine_->CallHandler(name, {});
  // Read again after the call, since the handler may have cleared or changed the timer.
  return !engine_->timerFunction.empty();
}

void TPro_p::CallByName(const AnsiString& name) {
  if (!Trim(name).empty()) engine_->CallHandler(Trim(name), {});
}

namespace {

using Args = std::vector<std::pair<AnsiString, PyValue>>;

PyValue Flag(bool on) { return PyValue::Int(on ? 1 : 0); }

// Right gives 2, middle 1, anything else 0.
Args MouseArgs(TMouseButton button, TShiftState shift, int x, int y) {
  const int b = button == TMouseButton::kRight ? 2 : button == TMouseButton::kMiddle ? 1 : 0;
  return {{"button", PyValue::Int(b)}, {"shift", Flag(shift.shift)}, {"ctrl", Flag(shift.ctrl)},
          {"x", PyValue::Int(x)}, {"y", PyValue::Int(y)}};
}

}  // namespace

void TPro_p::FireMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Recorded before the handler test, so the button state is kept for programs without a handler.
  engine_->mouseDown = true;
  if (Trim(engine_->onMouseDown).empty()) return;
  engine_->Rt().MouseX = x;
  engine_->Rt().MouseY = y;
  engine_->CallHandler(Trim(engine_->onMouseDown), MouseArgs(button, shift, x, y));
}

void TPro_p::FireMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  engine_->mouseDown = false;
  if (Trim(engine_->onMouseUp).empty()) return;
  engine_->Rt().MouseX = x;
  engine_->Rt().MouseY = y;
  engine_->CallHandler(Trim(engine_->onMouseUp), MouseArgs(button, shift, x, y));
}

void TPro_p::FireMouseMove(TShiftState shift, int x, int y) {
  if (Trim(engine_->onMouseMove).empty()) return;
  // The runtime's position is set before the call, so the handler finds this event's coordinates
  // there as well as in its arguments.
  engine_->Rt().MouseX = x;
  engine_->Rt().MouseY = y;
  engine_->CallHandler(Trim(engine_->onMouseMove), {{"shift", Flag(shift.shift)}, {"ctrl", Flag(shift.ctrl)},
                                                    {"x", PyValue::Int(x)}, {"y", PyValue::Int(y)}});
}

void TPro_p::FireKey(TShiftState shift, int key) {
  if (Trim(engine_->onKey).empty()) return;
  engine_->CallHandler(Trim(engine_->onKey),
                       {{"shift", Flag(shift.shift)}, {"ctrl", Flag(shift.ctrl)}, {"key", PyValue::Int(key)}});
}

void TPro_p::FireClick(int x, int y) {
  if (Trim(engine_->onClick).empty()) return;
  engine_->CallHandler(Trim(engine_->onClick), {{"x", PyValue::Int(x)}, {"y", PyValue::Int(y)}});
}

void TPro_p::FireDblClick(int x, int y) {
  if (Trim(engine_->onDblClick).empty()) return;
  engine_->CallHandler(Trim(engine_->onDblClick), {{"x", PyValue::Int(x)}, {"y", PyValue::Int(y)}});
}

void TPro_p::ElementMouseDown(int x, int y) {
  if (!engine_->Rt().RunContext().ButtonsActive) return;
  engine_->Rt().MouseX = x;
  engine_->Rt().MouseY = y;
  engine_->Rt().PressButtonAt(x, y);
}

void TPro_p::ElementMouseUp(int x, int y) {
  if (!engine_->Rt().RunContext().ButtonsActive) return;
  // The release is passed on before the function is tested, so a button without a function is
  // released too.
  const AnsiString function = Trim(engine_->Rt().ReleaseButtonAt(x, y));
  if (function.empty() || !engine_->HasFunction(function)) return;
  engine_->Rt().MouseX = x;
  engine_->Rt().MouseY = y;
  engine_->CallHandler(function, {{"x", PyValue::Int(x)}, {"y", PyValue::Int(y)}});
}

}  // namespace hlxk
