// A quick look at a skeleton figure in motion: the selected figure of the
// current page performs a built-in motion, drawn frame by frame onto the
// paper picture; the document itself is not changed.  The motion index is
// the built-in track list (one "name=" line per motion, then its track
// lines).  The window's timer calls ShowNextFrame until it answers false;
// nothing waits on the UI thread, and Stop ends the preview at once.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/gbk.h"

namespace hlxk {

class TForm1;
class TG;
class TTrk;

class TMotionPreview {
 public:
  TMotionPreview();
  ~TMotionPreview();
  TMotionPreview(const TMotionPreview&) = delete;
  TMotionPreview& operator=(const TMotionPreview&) = delete;

  // The motions of the built-in motion index, in its order.
  static std::vector<AnsiString> MotionNames();
  // One of them, picked by the program's random source (empty when none).
  static AnsiString RandomMotionName();

  // Takes the selected figure of the current page and the named motion;
  // false, with a floating message, when no figure is selected or the
  // motion has no frames.
  // With head_turn the figure turns its head in six more frames at the end.
  bool Start(TForm1& form, std::string_view motion_name, bool head_turn = false);
  // Draws the next frame onto the paper picture and shows it; false (the
  // page drawn again as it is) once the motion has ended or was stopped.
  bool ShowNextFrame(TForm1& form);
  // Ends the preview; the page is drawn again.
  void Stop(TForm1& form);

  bool Playing() const { return playing_; }
  // The frame shown last (-1 before the first).
  int Frame() const { return frame_; }
  int FrameCount() const;

 private:
  std::unique_ptr<TTrk> player_;
  bool playing_ = false;
  int frame_ = -1;
  double left_ = 0;  // where the selection stood
  double top_ = 0;
  double dx_ = 0;  // shift of every frame, taken at frame 0
  double dy_ = 0;
  void ShowGroup(TForm1& form, TG& group);
  bool headTurn_ = false;
  int headSteps_ = 0;  // head-turn frames shown
};

}  // namespace hlxk
