// The two halves of pointing at a step's target: the resolver turns a step's
// target path ("图标-画笔", "窗口-图形编程-图标-运行", "画布-坐标:10,20" …)
// into the step result text of screen coordinates (carrying out a canvas
// demonstration first where the path asks for one), and the pointer shows a
// step result text: the red arrow placed, glided or hidden, or the simulated
// rubber-band selection.  The tutor window and the control dispatcher take
// both by reference; the program installs the real ones.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TStepTargets {
 public:
  virtual ~TStepTargets() = default;
  // The step result text for a target path; empty when the target is not
  // there (the step plays without an arrow).
  virtual AnsiString ResolveStepTarget(const AnsiString& path) = 0;
};

class TStepPointer {
 public:
  virtual ~TStepPointer() = default;
  // Shows a step result text as the tutor window hands it on.
  virtual void ApplyStepResult(const AnsiString& result) = 0;
  // Takes the arrow away (a new tutorial, the tutor window closed).
  virtual void HidePointer() = 0;
};

}  // namespace hlxk
