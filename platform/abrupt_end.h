// The end of the program that no window sees coming: the display goes away
// (the X server ends, the session is over) and the window system library
// ends the process, or some code calls exit() while the window still
// lives.  One listener may be told first, so that it can keep the user's
// work; it is told once, synchronously, and the process ends when it
// returns.
//
// Under X the library's I/O error handler is the one installed here (found
// in the X library the window system plugin loaded, so nothing is linked
// and nothing happens on other platforms); it must not return to the X
// library, so after the listener it ends the process with status 1.  An
// exit() (the plugin's own reaction to a broken connection) reaches the
// listener through an exit hook.
#pragma once

namespace hlxk::platform {

class AbruptEndListener {
 public:
  virtual ~AbruptEndListener() = default;
  // Called on the thread that found the end, before the process ends.
  virtual void ProgramEndsAbruptly() = 0;
};

// Installs the handlers (once) and sets the listener; nullptr takes it
// away again (a program that ends as it should takes it away first).
void SetAbruptEndListener(AbruptEndListener* listener);

}  // namespace hlxk::platform
