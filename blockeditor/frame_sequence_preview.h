// The preview of an animated material (.gsc) on the main window's page
// picture: the frames, fitted with their own aspect into the program
// canvas's size, shown one after the other every 100 ms (the window's
// Timer_MP4_play), over and over, until the window stops it.
#pragma once

#include <memory>

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

class Tgsc;
namespace platform {
class TBitmap;
}

class TFrameSequencePreview {
 public:
  TFrameSequencePreview();
  ~TFrameSequencePreview();
  // Opens the file; the fitted rectangle is the largest one of the frames'
  // aspect centred in (0, 0, width, height).  False (nothing to show) when
  // the file cannot be read.
  bool Start(const AnsiString& path, int width, int height);
  // The fitted rectangle filled white and the next frame drawn into it;
  // false when no sequence is open.
  bool Tick(platform::TBitmap& picture);
  void Stop();
  bool Active() const { return active_; }

 private:
  std::unique_ptr<Tgsc> reader_;
  TRect rect_;
  bool active_ = false;
};

}  // namespace hlxk
