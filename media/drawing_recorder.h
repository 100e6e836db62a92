// "记录操作画面(&D)": while the user draws, the current page is snapshot at
// twice the frame interval (the stroke being drawn included as a group of
// every layer); "停止记录" makes the snapshots the document's pages, so that
// playing it replays the drawing.  At most 1001 snapshots are taken; the
// next tick ends the recording's timer with "记录超时".  Runs on the
// user-interface thread.
#pragma once

#include <QTimer>
#include <vector>

#include "platform/gbk.h"

namespace hlxk {

class TMainDisplay;
class TOpenDocument;
class TPaperDrawing;

inline constexpr int kMaxDrawingSnapshots = 1001;

// The current stroke as a group block (CR LF lines, a leading empty line);
// empty when the stroke has fewer than two points.
AnsiString StrokeAsGroupText(const TPaperDrawing& drawing);

class TDrawingRecorder {
 public:
  TDrawingRecorder(TOpenDocument& document, TMainDisplay& display, const TPaperDrawing& drawing);

  static int IntervalFor(int frameRate);
  // After the save question (Cancel: false, nothing starts): the snapshots
  // are emptied and the recording waits for the first press.
  bool Start();
  // The canvas's first press starts the timer while recording.
  void Pressed();
  // One snapshot (the timer calls it; tests too).
  void Tick();
  // "停止记录": the snapshots become the pages, page 0 current.  False
  // when nothing was recorded (the document stays).
  bool Stop();

  bool Recording() const { return recording_; }
  bool TimerRunning() const { return timer_.isActive(); }
  int Interval() const { return timer_.interval(); }
  int Snapshots() const { return static_cast<int>(snapshots_.size()); }

 private:
  TOpenDocument& document_;
  TMainDisplay& display_;
  const TPaperDrawing& drawing_;
  QTimer timer_;
  bool recording_ = false;
  std::vector<AnsiString> snapshots_;
};

}  // namespace hlxk
