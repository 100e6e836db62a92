// The main window as a block-program run on its paper sees it: beside the
// recording's needs (editor/recording_host.h), the temporary folder, the
// current page the design preview marks, the timed statements played by the
// main window's segment player, the run's page taken into the document when
// the run ends, and each frame shown on the paper.  TForm1 implements it;
// the block editor's run gets it where it is made (app/main.cpp); a run
// without it plays only on its own page.
#pragma once

#include "editor/recording_host.h"
#include "foundation/run_context.h"

namespace hlxk {

class TP;
class TTimedSegmentRun;
class TXK;

namespace platform {
class TBitmap;
}

class TProgramRunHost : public TRecordingHost {
 public:
  virtual AnsiString TempFolder() const = 0;
  virtual TP* CurrentPage() const = 0;
  virtual void RenderPage() = 0;
  // The runtime's timed statements played for `frames` frames by the main
  // window's timer; `run` goes on once when they are done.  Stop ends them
  // without it.
  virtual void PlayTimedSegments(TXK& runtime, int frames, TTimedSegmentRun& run) = 0;
  virtual void StopTimedSegments() = 0;
  // The run's page becomes the document's current page (one undo gives the
  // drawing back), on that background colour.
  virtual void ApplyProgramPage(TP& runPage, int backColour) = 0;
  // A frame of the run drawn on the paper and shown; false when there is no
  // paper.
  virtual bool ShowRunFrame(const platform::TBitmap& frame) = 0;
  // The run context the runs on this paper share with its input handlers.
  virtual TRunContext& RunContext() = 0;
};

}  // namespace hlxk
