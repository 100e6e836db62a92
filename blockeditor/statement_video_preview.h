// The preview of a statement's video on the main window's page: a double
// click on a 视频 statement finds the page's element tagged with the
// statement's id, rewinds its video and plays it over the page picture, one
// frame every 100 ms (the window's Timer_MP4_play), its tag counting the
// video's frames from 1; an element with a frame sequence shows its next
// frame each time.  The preview ends with the last frame of a video, or
// when the window stops it (a run, a recording, a click on the paper).
#pragma once

#include <string_view>

namespace hlxk {

class TP;
namespace platform {
class TBitmap;
}

class TStatementVideoPreview {
 public:
  // The element of the statement line on the page, remembered by its
  // layer and place; its video rewound.  False (nothing to play) when no
  // live element carries the statement's id.
  bool Start(TP& page, std::string_view statementLine);
  // One frame onto the page's picture; false, and the preview over, when
  // the element is gone, has nothing to play or its video's next frame is
  // missing.
  bool Tick(TP& page, platform::TBitmap& picture);
  void Stop();
  bool Active() const { return group_ >= 0; }
  // The video frame shown next (from 1).
  int Tag = 0;

 private:
  int layer_ = -1;
  int group_ = -1;
};

}  // namespace hlxk
