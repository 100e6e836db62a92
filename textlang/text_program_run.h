// Running a text-language program from its editor: one run object per
// editor owns, for the editor's whole life, the private page (two
// layers), the animation runtime TXK on it and the language's interpreter
// (TPro_c or TPro_p), with the editor's statement lines and message lines.
//
// A run resets the runtime, prepares the source and runs the program's
// entry (C-like: main, refused with "无主函数main()" when there is none;
// Python-like: the module body) inside the call, the runtime pacing its
// frames and pumping the event loop.  When the entry returns and the
// program registered event handlers or a timer, the run stays alive until
// Stop; otherwise it is finished at once.  A run never touches the open
// document: its last frame, with the printed lines, stays on the paper
// (TTextEditorHost::ShowRunResult) until the user goes back to the
// drawing.  Runs never nest: Run refuses while one is under way.
//
// Every message line and every printed text goes, in order, to
// the lines as it comes (the editor's message lines), so a program that
// prints more than the page's 30 lines shows them all there.
//
// A recorded run saves its frames in <program work folder>\mp4 and, when
// finished, becomes a pages document (<program folder>\_tmp.tmp, opened in
// the main window), a GIF (frame delay 10) or an MP4 at 10 frames a second
// with the run's sound, named after the program file (else MP4_<stamp>) in
// the program work folder (blocklang/run_recording.h).
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "blocklang/run_recording.h"
#include "foundation/command_runner.h"
#include "platform/gbk.h"
#include "platform/string_list.h"
#include "runtime/runtime_object.h"
#include "textlang/program_editor_edits.h"

class QTimer;

namespace hlxk {

class TP;
class TPro_c;
class TPro_p;
class ScriptRuntime;
class TTextRunRuntime;

// The export dialog's answer for a recorded run.
struct TTextRecordOptions {
  int Width = 0;
  int Height = 0;
  bool Gif = false;
  int GifQuality = 0;      // + 1 high quality, + 10 transparent
  bool PagesDocument = false;  // "动画文件": page texts instead of frames
};

// What a finished recorded run made.
struct TTextRunOutput {
  TRecordingResult result;
  bool pagesDocument = false;  // result.file is the pages document
  bool documentOpened = false; // the main window opened it in place of its drawing
  AnsiString shareTitle;       // the program file's name, else "我的动漫程序设计"
  AnsiString log;              // the conversion log
};

// Takes a run's message lines and printed texts in the order they came.
class TTextRunLines {
 public:
  virtual ~TTextRunLines() = default;
  // continuing: a printed text that goes on the last line (a Python-like
  // print that ended without a line break).
  virtual void OutputLine(const AnsiString& text, bool continuing) = 0;
};

class TTextProgramRun : public QObject, private TRuntimeHost {
  Q_OBJECT
 public:
  explicit TTextProgramRun(TProgramLanguage language, QObject* parent = nullptr);
  ~TTextProgramRun() override;

  // The editor's run (Play, or the video button with options): false when
  // nothing ran (a run under way, or no main).
  bool Run(const AnsiString& source, const TTextRecordOptions* record = nullptr);
  // Stop: the alive run (or the one under way) is finished; a recorded one
  // produces its output.
  void Stop();
  bool Running() const { return state_ != TState::Idle; }
  bool Alive() const { return state_ == TState::Alive; }

  TProgramLanguage Language;
  TStringList StatementLines;
  TStringList Messages;
  AnsiString ProgramFile;
  bool Debugging = false;
  bool LoopCheck = true;  // false: a long run is never asked about
  // The progress of making the GIF or MP4 of a recorded run (none: not
  // shown).
  CommandProgress* Progress = nullptr;

  // The run started or ended (the editor swaps Play and Stop and disables
  // the video button).
  std::function<void(bool running)> RunningChanged;
  // A recorded run finished (the editor opens the share dialog or says
  // what failed).
  std::function<void(const TTextRunOutput&)> RecordingFinished;
  // The run is finished: the editor marks the message lines' program lines.
  std::function<void()> RunFinished;
  // Play again after a restart the program asked for (the editor's Play);
  // without one the last source runs again.
  std::function<void()> PlayAgain;
  // Where the run's message lines and printed texts go as they come (the
  // editor's message lines); none: they are only kept.
  TTextRunLines* Lines = nullptr;
  // The message lines added since the last call (or the run's start) to
  // the lines.
  void ShowNewMessages();
  // A printed text of the run: the messages before it, then the text.
  void Printed(const AnsiString& text, bool continuing);

  TXK& Runtime() { return *runtime_; }
  // The state of the run (the runtime's run context): the host's when it
  // shares one (TTextEditorHost::RunContext), else the run's own.
  TRunContext& RunContext() { return runtime_->RunContext(); }
  TP& Page() { return *page_; }
  TPro_c* CLike() { return c_.get(); }
  TPro_p* PyLike() { return py_.get(); }
  QTimer* ScriptTimer() const { return scriptTimer_; }
  const TTextRunOutput& LastOutput() const { return lastOutput_; }

  // The script timer follows the interpreter's timer switch and interval.
  void SyncScriptTimer();
  // One second of the countdown timer (Timer_prob, every second while a run
  // goes): the countdown label counts down; at zero the countdown's action
  // (a function of the program) runs, or the run stops without one.
  void CountdownSecond();
  QTimer* CountdownTimer() const { return countdownTimer_; }
  // Timer_ReStart (50 ms), started when the program asks to be run again.
  QTimer* RestartTimer() const { return restartTimer_; }

 private:
  enum class TState { Idle, Entry, Alive };
  void ShowFrame(const platform::TBitmap& frame) override;
  // xk_restart: the statements under way end, then the restart timer stops
  // the run and plays the program again.
  void RestartProgram() override;
  void RestartTick();
  void ScriptTimerTick();
  void Finish();
  void SetState(TState s);
  bool RunEntry(const AnsiString& source);

  TRunContext ownRun_;
  std::unique_ptr<TP> page_;
  std::unique_ptr<TXK> runtime_;
  std::unique_ptr<TTextRunRuntime> script_;
  std::unique_ptr<TPro_c> c_;
  std::unique_ptr<TPro_p> py_;
  QTimer* scriptTimer_ = nullptr;  // Timer_pro
  QTimer* countdownTimer_ = nullptr;  // Timer_prob
  QTimer* restartTimer_ = nullptr;    // Timer_ReStart
  AnsiString lastSource_;
  TState state_ = TState::Idle;
  bool recording_ = false;
  TTextRecordOptions options_;
  TTextRunOutput lastOutput_;
  int messagesShown_ = 0;  // message lines handed to the lines
};

}  // namespace hlxk
