// A timer of the main window as its model sees it: switched on and off,
// with its interval and a tag for the handler's own count.  The window runs
// one platform timer per model timer and follows every switch (its
// TFormTimerFollower, installed by the window);
// switching a timer on starts its interval afresh.  Each tick calls the
// model's handler: a timer that does not repeat is switched off by its
// handler and on again when it wants another tick; a repeating one ticks
// every interval until it is switched off.  Tests call the handlers
// themselves, one tick at a time, so no time passes in them; a model
// without a window can also fire its timers by the clock (Due).
#pragma once

#include <cstdint>
#include <memory>

namespace hlxk {

struct TFormTimer;

// The window's side of a model timer: its platform timer follows each switch.
class TFormTimerFollower {
 public:
  virtual ~TFormTimerFollower() = default;
  virtual void Switched(const TFormTimer& timer) = 0;
};

struct TFormTimer {
  bool Enabled = false;
  int Interval = 0;  // milliseconds
  int Tag = 0;
  bool Repeats = false;
  // Tick count (platform::Clock()) of the last switch on.
  uint32_t StartedAt = 0;
  // Told of every switch (the window's platform timer follows it); none
  // in a model without a window.
  std::shared_ptr<TFormTimerFollower> Follower;

  // A switched-off timer that repeats every interval once on.
  static TFormTimer Repeating(int interval) {
    TFormTimer t;
    t.Interval = interval;
    t.Repeats = true;
    return t;
  }

  void SetEnabled(bool on);
  void Start() { SetEnabled(true); }
  void Stop() { SetEnabled(false); }
  // On, and its interval has passed since StartedAt.
  bool Due() const;
};

}  // namespace hlxk
