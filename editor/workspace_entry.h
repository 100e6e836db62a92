// Entering a workspace of the main window from a later window: the sound
// clipper turns its timed text into a video program, so it enters the
// video workspace of the block editor first.
#pragma once

namespace hlxk {

class TWorkspaceEntry {
 public:
  virtual ~TWorkspaceEntry() = default;
  // The block editor opened on a video program in the graphic language, as
  // the start pad's video choice opens it.
  virtual void EnterVideoProgramming() = 0;
};

}  // namespace hlxk
