// The tutorial control dispatcher TeachControlRequest: every action of the
// tutor window (and of a remote client through the loopback front end,
// teach_http_front.h) is a request path with key=value parameters.  The
// dispatcher answers at once with a short reply — for the step requests the
// resolved pointer target, the step result text — and leaves the real work
// to Timer_teach (20 ms, one shot), so that a step always runs on the
// user-interface thread after the caller has returned.  Two requests before
// the timer fires carry out the later one only.
//
// Requests (the path compared as a whole, ASCII case ignored):
//   /teach_do        the next step ("你还没有拉模块！" while a statement waits
//                    to be dragged; the third time the block editor takes
//                    the teacher's program)
//   /teach_do_re     the step just played again ("重听")
//   /teach_do_last, /teach_do_last3, /teach_do_last5   back 1, 3, 5 sentences
//   /bg              from the first step
//   /chk             "NEXT" (once, after a chained step), "OK" ready, "NO"
//   /teach_init      "SAY" after a tutorial was opened, else "OK"; greets
//   /voice (name), /voiceb (name, vname)   the tutor's voice
//   /hlpen_open      greets, closes a showing start dialog
//   /voice_close, /voice_open              the tutor silent / speaking
// Anything else answers empty and does nothing.
#pragma once

#include <QTimer>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TStepTargets;
class TTutorialPlayer;

class TTeachControl {
 public:
  TTeachControl(TTutorialPlayer& player, TStepTargets& targets);
  TTeachControl(const TTeachControl&) = delete;
  TTeachControl& operator=(const TTeachControl&) = delete;

  AnsiString TeachControlRequest(std::string_view path, const TStringList& parameters);

  // Timer_teach's work for the stored request code (the timer calls it;
  // tests call it directly).
  void CarryOut();
  bool Pending() const { return timer_.isActive(); }

  // Continuous mode: a statement waiting to be dragged is completed at the
  // first request.
  void SetContinuous(bool on);

  // The step result text of the current step's target.
  AnsiString ResolveCurrentTarget();

 private:
  void Schedule(int code);
  void ExecuteAndAdvance(bool focus);

  TTutorialPlayer& player_;
  TStepTargets& targets_;
  QTimer timer_;  // Timer_teach
  int code_ = 0;
};

}  // namespace hlxk
