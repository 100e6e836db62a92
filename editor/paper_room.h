// What a window standing at the right of the screen (the block editor) asks
// of the main window beside it: room for itself without covering the paper.
#pragma once

namespace hlxk {

class TPaperRoom {
 public:
  virtual ~TPaperRoom() = default;
  // Keeps the paper out of `width` pixels at the right of the screen's
  // available area (0: the paper has its usual place again); answers the
  // paper's right edge on the screen.
  virtual int KeepPaperClearOf(int width) = 0;
};

}  // namespace hlxk
