/*
 * Counts a run's statements and asks the user whether to end it once the limit is passed.
 */
#include "textlang/loop_guard.h"

#include "platform/clock.h"
#include "platform/gbk.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

void TLoopGuard::Reset() {
  const bool asking = Asking;
  *this = TLoopGuard{};
  Asking = asking;
}

bool TLoopGuard::Ask() {
  // Folding the count comes before the early returns, so a silent pass also allows another full
  // batch of statements.
  counted_ += sinceQuestion_;
  sinceQuestion_ = 0;
  if (!Asking) return true;
  if (wentOn_ && platform::Clock().TickCount() - wentOnAt_ < kTextLoopGuardQuietMs) return true;
  ++questions_;
  const int answer =
      platform::Ui().ShowMessage("循环太多，可能是死循环，退出吗？"_gbk, "提示"_gbk, platform::kMsgYesNo);
  if (answer == platform::kIdYes) return false;
  // The time the question stood open is not running time.
  wentOn_ = true;
  wentOnAt_ = platform::Clock().TickCount();
  return true;
}

}  // namespace hlxk
