// A timer of the main window as its model sees it: switched on and off,
// with its interval and a tag for the handler's own count.  The window runs
// one platform timer per model timer and follows every switch (Changed);
// each tick calls the model's handler, which first switches its timer off
// and, when it repeats, on again.  Tests call the handlers themselves, one
// tick at a time, so no time passes in them.
#pragma once

#include <functional>

namespace hlxk {

struct TFormTimer {
  bool Enabled = false;
  int Interval = 0;  // milliseconds
  int Tag = 0;
  // Told of every switch (the window's platform timer follows it).
  std::function<void(const TFormTimer&)> Changed;

  void SetEnabled(bool on) {
    Enabled = on;
    if (Changed) Changed(*this);
  }
};

}  // namespace hlxk
