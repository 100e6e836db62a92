// The event handlers of running text-language programs (the C-like and the
// Python-like language) as the editor sees them: the canvas and the keyboard
// hand their events on while the language's events-active value of the run
// is on (foundation/run_context.h), and the editor runs and stops the programs of
// the two program editors.  Until the interpreters are installed the
// defaults take every event and do nothing with it.
#pragma once

#include <memory>
#include <string_view>

#include "foundation/run_context.h"
#include "platform/input_events.h"
#include "platform/string_list.h"

namespace hlxk {

// One running program's handlers (TPro_c for the C-like language, TPro_p
// for the Python-like one).
class TextProgramEvents {
 public:
  virtual ~TextProgramEvents() = default;
  // The program's handlers of mouse events on the canvas.
  virtual void FireMouseDown(TMouseButton, TShiftState, int /*x*/, int /*y*/) {}
  virtual void FireMouseUp(TMouseButton, TShiftState, int /*x*/, int /*y*/) {}
  virtual void FireMouseMove(TShiftState, int /*x*/, int /*y*/) {}
  // Its key handlers (a virtual key code).
  virtual void FireKey(TShiftState, int /*key*/) {}
  // Its click and double-click handlers (the last mouse position).
  virtual void FireClick(int /*x*/, int /*y*/) {}
  virtual void FireDblClick(int /*x*/, int /*y*/) {}
  // The handlers of presses and releases on named elements under the point.
  virtual void ElementMouseDown(int /*x*/, int /*y*/) {}
  virtual void ElementMouseUp(int /*x*/, int /*y*/) {}
};

// The two program editors' run and stop buttons.
class TextProgramEditors {
 public:
  virtual ~TextProgramEditors() = default;
  // The language's editor ("c" the C-like, "p" the Python-like) shown with
  // the lines in its source box (a program generated from a block
  // program); false when no editor window takes them.
  virtual bool ShowProgramText(std::string_view /*letter*/, const TStringList& /*lines*/) {
    return false;
  }
  // Tdlg_program.SB_PlayClick / Tdlg_program_python.SB_PlayClick.
  virtual void PlayCLike() {}
  virtual void PlayPyLike() {}
  // Tdlg_program.SB_StopClick / Tdlg_program_python.SB_StopClick.
  virtual void StopCLike() {}
  virtual void StopPyLike() {}
  // Tdlg_program.OpenLanguage: "g" or empty the block editor, "j" the HTML
  // mode, "p" the Python-like editor, "c" the C-like editor.
  virtual void OpenLanguage(std::string_view /*letter*/) {}
  // A text program's run is under way or alive.
  virtual bool Running() { return false; }
  // The language's editor ("c", "p") takes the lines as its program
  // without being shown (made when missing); false when no editor does.
  virtual bool SetProgramText(std::string_view /*letter*/, const TStringList& /*lines*/) {
    return false;
  }
  // The language's editor exists and shows.
  virtual bool Showing(std::string_view /*letter*/) { return false; }
  // The text typed at the C-like editor's cursor.
  virtual void InsertIntoCLike(std::string_view /*text*/) {}
  // The material library changed: the editors' system material lists are
  // emptied, to be filled again when next shown.
  virtual void EmptyMaterialLists() {}
  // What a tutorial step asks of the C-like editor: the number of its
  // program's lines that differ from the text (-1 when the editor was never
  // made), and the file name its program is saved under.
  virtual int CompareWithSource(std::string_view /*text*/) { return -1; }
  virtual void SetCLikeFileName(std::string_view /*name*/) {}
  // --- generated tutorials: the steps of a lesson on the program of the
  // language's editor ("c", "p"), written when that editor shows; false
  // (steps untouched) when it does not.
  virtual bool MakeLessonSteps(std::string_view /*letter*/, TStringList& /*steps*/) { return false; }
};

// The installed handlers (never null: the do-nothing defaults until an
// interpreter installs its own).  Set* takes ownership; null puts the
// default back.
TextProgramEvents& CLikeProgram();
TextProgramEvents& PyLikeProgram();
TextProgramEditors& TextEditors();
void SetCLikeProgram(std::unique_ptr<TextProgramEvents> program);
void SetPyLikeProgram(std::unique_ptr<TextProgramEvents> program);
void SetTextEditors(std::unique_ptr<TextProgramEditors> editors);

// Hands an event to a running program's handler with the run's
// EventHandlerBusy set for its duration; an event arriving while a handler
// runs is dropped (false).
template <typename Handler>
bool RunProgramHandler(TRunContext& run, Handler&& handler) {
  if (run.EventHandlerBusy) return false;
  run.EventHandlerBusy = true;
  struct Reset {
    TRunContext& run;
    ~Reset() { run.EventHandlerBusy = false; }
  } reset{run};
  handler();
  return true;
}

}  // namespace hlxk
