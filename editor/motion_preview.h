// A quick look at a skeleton figure in motion: the selected figure of the
// current page performs a built-in motion, drawn frame by frame onto the
// paper picture; the document itself is not changed.  The motion index is
// the built-in track list (one "name=" line per motion, then its track
// lines).  The preview owns its timer (80 ms): the window runs it and calls
// Tick, a frame a tick, until the motion ends; nothing waits on the UI
// thread, and Stop ends the preview at once.  It reaches the window through
// the narrow interfaces of the open document, the main display and the work
// folders, never the window's model itself.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "editor/form_timers.h"
#include "platform/gbk.h"

namespace hlxk {

class TG;
class TMainDisplay;
class TOpenDocument;
class TTrk;
class TWorkFolders;

class TMotionPreview {
 public:
  // The paper's size is read at each use (the paper is resized later).
  TMotionPreview(TOpenDocument& document, TMainDisplay& display, const TWorkFolders& folders,
                 const int& paper_width, const int& paper_height);
  ~TMotionPreview();
  TMotionPreview(const TMotionPreview&) = delete;
  TMotionPreview& operator=(const TMotionPreview&) = delete;

  // The motions of the built-in motion index, in its order.
  static std::vector<AnsiString> MotionNames();
  // One of them, picked by the program's random source (empty when none).
  static AnsiString RandomMotionName();

  // A random motion of the built-in index; with greet the figure says
  // "你好,我来了" first (speak\nihao.wav, made once).  False when no
  // figure is selected.
  bool PlayRandom(bool greet);
  // The named motion on the selected figure of the current page, its frames
  // from the timer; false, with a floating message, when no figure is
  // selected or the motion has no frames.  With head_turn the figure turns
  // its head in six more frames at the end.
  bool Play(const AnsiString& motion_name, bool greet, bool head_turn);
  // Ends the preview and its timer; the page is drawn again.
  void Stop();
  // The timer's handler: the next frame, and the timer on again until the
  // motion has ended.
  void Tick();
  // The window runs it (its handler is Tick).
  TFormTimer Timer;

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
  TOpenDocument& document_;
  TMainDisplay& display_;
  const TWorkFolders& folders_;
  const int& paperWidth_;
  const int& paperHeight_;
  bool Start(std::string_view motion_name, bool head_turn);
  // Draws the next frame onto the paper picture and shows it; false (the
  // page drawn again as it is) once the motion has ended or was stopped.
  bool ShowNextFrame();
  // Ends the preview without the timer.
  void End();
  void ShowGroup(TG& group);
  bool headTurn_ = false;
  int headSteps_ = 0;  // head-turn frames shown
};

}  // namespace hlxk
