// What the text languages need of the animation runtime: every runtime
// operation by its script name with the whole argument text and a value and
// error text back, the few plain operations the interpreters call
// themselves (frames, waits, buttons), and the data they read and set.
//
// TxkScriptRuntime hands all of it to the runtime object TXK.  Until an
// editor installs one, the defaults below keep a program running
// harmlessly: runtime operations do nothing, waits pump the interface for
// their length, and the page is 800 x 600.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"
#include "runtime/runtime_object.h"

namespace hlxk {

class TXK;

// Result of one runtime operation: the runtime's value and error text.
using ScriptResult = TmyFun;

// The printed lines shown on the page at most; the next one starts the list
// again.
inline constexpr int kMaxPrintLines = 30;

class ScriptRuntime {
 public:
  virtual ~ScriptRuntime() = default;

  // A runtime operation by its script name (xk_load, xk_move ...) with the
  // call's argument text, already evaluated.  The material loaders get the
  // material folder (MaterialDir) as well.
  virtual ScriptResult Call(const AnsiString& name, const AnsiString& args);

  // Before each run, given the program's file.
  virtual void ResetForRun(const AnsiString& sourceFile);
  // Draws the current frame onto the paper.
  virtual void RenderFrame() {}
  // Called after every executed statement and when a run ends: while a
  // recording runs, saves the frame as the next numbered one when one is
  // due.
  virtual void CaptureFrame() {}
  // Waits that long while the interface stays alive; ends early on a stop.
  virtual void WaitMs(int ms);
  // The button element under the point is pressed (true when there was one).
  virtual bool PressButtonAt(int x, int y);
  // A pressed button under the point is released; the name of the function
  // stored with it, empty when none was released.
  virtual AnsiString ReleaseButtonAt(int x, int y);

  // A drawn stroke (the Python-like turtle's): a new element of the page of
  // that kind, box and colour, its settings as key=value lines; the page's
  // other selections are cleared, the new element is selected and the frame
  // shown.  The default keeps the strokes in Strokes.
  struct Stroke {
    int kind = 0, x = 0, y = 0, width = 0, height = 0, colour = 0;
    AnsiString lines;
  };
  virtual void AddStroke(const Stroke& stroke) { Strokes.push_back(stroke); }
  // Empties the page (xk_new without a frame); the default drops Strokes.
  virtual void ClearPage() { Strokes.clear(); }
  std::vector<Stroke> Strokes;

  // A printed text (printf, print): a new line of PrintLines, which starts
  // again after kMaxPrintLines lines; continuing, the text joins the last
  // line instead (a Python-like print that ended without a line break).
  // Every text also goes to Printed.
  void Print(const AnsiString& text, bool continuing);
  // Each printed text as Print got it, in order (the editors' message lines
  // show them all, not only the last page's worth).
  virtual void Printed(const AnsiString& /*text*/, bool /*continuing*/) {}

  virtual int PaperWidth() const { return 800; }
  virtual int PaperHeight() const { return 600; }
  // The state of the run under way (the stop request, the input, the
  // events of the language ...): the runtime object's run context; the
  // default runtime keeps one of its own.
  virtual TRunContext& RunContext() { return ownRun_; }

  // Data the interpreters read and set.
  AnsiString MaterialDir;     // xk_path
  int LineWidth = 1;          // xk_line_width
  TStringList PrintLines;     // printf output, drawn on every frame
  TStringList ScriptList;     // the list of the list_ functions
  int MouseX = 0;             // set before mouse handlers run
  int MouseY = 0;
  int SpeechCount = 0;        // speech files made while collecting files
  bool SelectionMarksOff = false;  // xk_select_hide

 private:
  TRunContext ownRun_;
};

// The runtime of an interpreter that was given none: the defaults, which
// do nothing with runtime calls.
ScriptRuntime& TextRuntime();

// The text languages' view of a runtime object: every runtime name goes to
// the TXK operation of that name (with the material folder), frames, waits
// and the reset to TXK's own, and TXK prints the printf lines kept here.
class TxkScriptRuntime : public ScriptRuntime {
 public:
  explicit TxkScriptRuntime(TXK& txk);
  ScriptResult Call(const AnsiString& name, const AnsiString& args) override;
  void ResetForRun(const AnsiString& sourceFile) override;
  void RenderFrame() override;
  void CaptureFrame() override;
  // At the end of a recorded run: the frames due, and the frame under way
  // shows the run's last picture (or, recording pages, its last page).
  void CaptureLastFrame();
  void WaitMs(int ms) override;
  bool PressButtonAt(int x, int y) override;
  AnsiString ReleaseButtonAt(int x, int y) override;
  void AddStroke(const Stroke& stroke) override;
  void ClearPage() override;
  int PaperWidth() const override;
  int PaperHeight() const override;
  TRunContext& RunContext() override { return txk_.RunContext(); }

 private:
  TXK& txk_;
  // The frame number last seen and when the picture it holds began: a
  // text program's frames follow its running time.
  int lastNumber_ = -1;
  uint32_t numberSince_ = 0;
};

}  // namespace hlxk
