// The state of one program run: what the runtime, the three interpreters,
// the program editors and the window's input handlers share while a
// program runs, in one object handed to each of them.
//
// Who owns one: the main window keeps one for every program that runs on
// its paper (block and text programs alike) and hands it to the runs
// through their hosts (TProgramRunHost, TTextEditorHost), so that its
// canvas, keyboard and wheel handlers write the input and the stop request
// into the context of the run under way.  A run made without such a host
// (a text editor alone, a test) keeps a context of its own.  The runtime
// object TXK is given its context at construction; the interpreters reach
// it through the runtime they are handed, and the document and shape code
// the runtime calls are handed the values they need.
//
// The values here are the run's only; the user's settings and the
// program-wide modes stay in foundation/program_switches.h.
#pragma once

#include <memory>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// Recorded event kinds of TRunContext::InputEvent (0: nothing recorded yet).
enum TInputEventKind : int {
  kInputNone = 0,
  kInputKey = 1,
  kInputLeftPress = 2,
  kInputLeftRelease = 3,
  kInputMove = 4,
  kInputWheelDown = 5,
  kInputWheelUp = 6,
  kInputRightPress = 7,
  kInputRightRelease = 8,
};

class TRunContext {
 public:
  TRunContext() = default;
  TRunContext(const TRunContext&) = delete;
  TRunContext& operator=(const TRunContext&) = delete;

  // --- Stop and input -----------------------------------------------------------
  //
  // A program that waits for input (its "wait for a key or a click"
  // statement) sets WaitingForInput, the window's canvas, keyboard and
  // wheel handlers record the first event that arrives
  // (editor/program_input.h), and the program reads it.  A running program
  // that handles canvas events of its own sets the events-active value of
  // its language.

  // A stop of the running program was asked for; StopOnClick asks for it at
  // the next press on the paper.
  bool StopRequested = false;
  bool StopOnClick = false;
  // A program waits for input; the handlers record the event and stop there.
  bool WaitingForInput = false;
  // The recorded event (TInputEventKind), its point, key and held keys.
  int InputEvent = kInputNone;
  int InputX = 0;
  int InputY = 0;
  int InputKey = 0;
  bool InputShift = false;
  bool InputCtrl = false;
  bool InputAlt = false;
  // A running program of that language handles canvas and key events.
  bool BlockEventsActive = false;
  bool CLikeEventsActive = false;
  bool PyLikeEventsActive = false;
  // One of those handlers runs; events arriving meanwhile are dropped.
  bool EventHandlerBusy = false;

  // --- The runtime ----------------------------------------------------------------

  // The runtime's frame counter; a binding is stamped with it.
  int RuntimeFrameCounter = 0;
  // Frames the runtime still waits for a video to be ready; a group that
  // restores a stored video clears it.
  int PendingVideoWait = 0;
  // The run's drawing-time report: "绘画耗时:" followed by each group's
  // drawing seconds, joined by ","; the block editor shows it when a run
  // ends and empties it when a run starts.
  AnsiString DrawingTimeReport;
  // The Python-like turtle as the runtime draws its marker on every
  // rendered frame: position in paper pixels (y growing downward), heading
  // in degrees (0 to the right, counter-clockwise on the screen) and
  // whether it shows.  The turtle module writes them; a run's reset hides
  // the marker.
  double TurtleX = 0;
  double TurtleY = 0;
  double TurtleHeading = 0;
  bool TurtleVisible = false;
  // The pointer overlay: the drawing hand, or the pointer character,
  // follows the drawing replay to the last drawn point (DrawnPoints).  The
  // drawing effects turn it on and off; the block statements that change
  // the scene and every run's start turn it off.
  bool DrawingHandShown = false;

  // Something changed what the paper should show since the last rendered
  // frame; a render clears it.
  bool NeedsRedraw = false;
  // Frames go to numbered files and sounds to the sound track instead of
  // being shown and played.
  bool Recording = false;
  // A recording keeps page texts instead of pictures.
  bool RecordPagesMode = false;
  // Recorded and cached frames are PNG with pure white see-through.
  bool TransparentFrames = false;
  // Frames really rendered (not taken from the frame cache).
  int FramesDrawn = 0;
  // A frame exists to be captured.
  bool FrameRendered = false;
  // Played frames: the time axis of speech ends and timed subtitles.
  int FramesPlayed = 0;
  // Length of the sound track built so far, in milliseconds and frames.
  int SoundClockMs = 0;
  int SoundClockFrames = 0;
  // Tick count when recording began (progress text).
  unsigned RecordStartTick = 0;
  // One extra second after each speech; frames added to each speech.
  bool SpeechPause = true;
  int SpeechFineTune = 0;
  // Frames to run when a speech step finds no pending clip.
  int PendingRunFrames = 0;
  // Files named by the program come from the package folder.
  bool PackagedRun = false;
  // The voice of speech without a voice of its own.
  AnsiString DefaultVoice;
  // Kind of segment playing (0 none, 1 speech, 2 caption) and its end.
  int SpeechSegmentKind = 0;
  bool SpeechEnded = false;
  bool SpeechEndHandled = false;
  // Stamped on every element inserted into a layer.
  int InsertStamp = 0;
  // Paper presses go to the runtime's buttons.
  bool ButtonsActive = false;
  // Pause before the next statement; language word of the countdown's
  // program ("g" block, "c" C-like, "p" Python-like).
  bool PauseRequested = false;
  AnsiString RunLanguage;
  // Number of the next arrow marker.
  int MarkerCounter = 1;
  // Frame count of the current scene effect.
  int SceneEffectFrame = 0;
  // Families made by the last copy of a family, one per line.
  AnsiString LastCopyFamilies;
  // The block program's run has ended (blinking groups show steadily).
  bool RunFinished = false;
  // Results of a group's motion step for the frame step.
  bool StepMoved = false;
  bool StepFlipH = false;
  bool StepFlipV = false;

  // --- The block program ------------------------------------------------------------

  // The drawing-line option "绘画线" of the block program (read from its
  // header): while on, shapes drawn partly by the drawing replay are
  // outlined in black.
  bool DrawingLineOption = false;
  // Which of the five built-in drawing hands (0 … 4) the runtime draws at
  // the pen while the hand shows: the block program's pen "绘画笔".
  int DrawingHandPen = 0;
  // Program segments played so far (narrated or captioned parts, video
  // boxes ...): the block interpreter adds 1 after each, the run's reset
  // sets it to 0, and a centred material records it in its run_run_idx.
  int RunSegmentCount = 0;
  // Video and video-box statements run so far: the block interpreter adds 1
  // after each, the run's reset sets it to 0, and a layer's video group
  // that does not loop remembers it.
  int VideoStatementCount = 0;

  // Names of hand materials that were asked for and not found.  The list
  // exists only while a runtime object runs on this context (nullptr
  // otherwise); the runtime hands it to the hand look-ups
  // (SetMissingHandList, foundation/material_lookup.h) for its life.
  TStringList* MissingHandNames() const { return missingHands_.get(); }
  // Made empty by the runtime's constructor and freed by its destructor.
  void CreateMissingHandNames() { missingHands_ = std::make_unique<TStringList>(); }
  void FreeMissingHandNames() { missingHands_.reset(); }

  // --- Resets -------------------------------------------------------------------------

  // The stop request, the waiting and the recorded input, and the
  // languages' event handlers back to nothing (a run ends, a window stops
  // every program).
  void ResetInput();
  // What the runtime gives back at a run's start: the frame and segment
  // counters, the speech and sound clocks, the reports, the turtle, the
  // drawing hand, the buttons and the wait (the stop request, the
  // recording switches and the program's header options are left to the
  // editors and interpreters that set them around a run).
  void ResetForRun();

 private:
  std::unique_ptr<TStringList> missingHands_;
};

}  // namespace hlxk
