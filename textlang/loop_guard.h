// The text languages' guard against a loop that never ends.  It counts the
// statements of a run; once more than kTextLoopGuardStatements ran since the run
// began or since the last question, it asks "循环太多，可能是死循环，退出吗？"
// (提示, 是/否).  After the user chose to go on, it stays quiet until ten
// more seconds of the run have passed (the platform clock) and then asks at
// the next count above the limit: a long loop the child meant is not
// interrupted every few milliseconds, an endless one is still caught.
#pragma once

#include <cstdint>

namespace hlxk {

inline constexpr int kTextLoopGuardStatements = 100000;  // statements before a question
inline constexpr uint32_t kTextLoopGuardQuietMs = 10000;  // after "go on": no question sooner

class TLoopGuard {
 public:
  // Off: the run is never asked about, however long it goes (the editor's
  // "去掉死循环检测"); kept over a reset.
  bool Asking = true;
  // A new run: nothing counted, the next question comes as the first.
  void Reset();
  // One statement; false when the user chose to end the run.
  bool Count() { return ++sinceQuestion_ <= kTextLoopGuardStatements || Ask(); }
  // Statements since the last question (or the reset); the interpreters
  // give the interface a turn by it.
  int SinceQuestion() const { return sinceQuestion_; }
  // Statements counted since the reset, and the questions asked.
  long long Statements() const { return counted_ + sinceQuestion_; }
  int Questions() const { return questions_; }

 private:
  bool Ask();
  int sinceQuestion_ = 0;
  long long counted_ = 0;
  int questions_ = 0;
  bool wentOn_ = false;  // the user chose to go on at wentOnAt_
  uint32_t wentOnAt_ = 0;
};

}  // namespace hlxk
