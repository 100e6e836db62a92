/*
 * Stamps the start tick before telling the follower of a switch; Due compares the ticks since then
 * with Interval.
 */
#include "editor/form_timers.h"

#include "platform/clock.h"

namespace hlxk {

void TFormTimer::SetEnabled(bool on) {
  Enabled = on;
  if (on) StartedAt = platform::Clock().TickCount();
  if (Follower) Follower->Switched(*this);
}

bool TFormTimer::Due() const {
  return Enabled && platform::Clock().TickCount() - StartedAt >= static_cast<uint32_t>(Interval);
}

}  // namespace hlxk
