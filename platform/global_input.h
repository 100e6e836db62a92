// Keys and mouse buttons of the whole desktop, for the screen recording:
// F1, F2 and Esc are taken from every program (they reach no other window
// while the input runs) and the presses of the left and right mouse
// buttons anywhere on the screen are reported, without being taken.
//
// On an X11 session this is a passive key grab on the root window and a
// look at the pointer's buttons every 8 ms, over a connection of its own
// (libxcb); it reports on the user-interface thread.  A Wayland session
// lets no program do either (nor copy the screen): Start says so.  Tests
// hand a fake to the screen recording (media/screen_record.h).
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/gbk.h"

namespace hlxk::platform {

enum class TGlobalKey { kEscape, kF1, kF2 };
enum class TGlobalButton { kLeft, kRight };

class TGlobalInputListener {
 public:
  virtual ~TGlobalInputListener() = default;
  // A press of a taken key (its release is swallowed too).
  virtual void GlobalKey(TGlobalKey key) = 0;
  // A button pressed, at the pointer's place on the desktop.
  virtual void GlobalClick(TGlobalButton button, int x, int y) = 0;
};

class TGlobalInput {
 public:
  virtual ~TGlobalInput() = default;
  // Takes the keys and watches the buttons for the listener until Stop: an
  // empty text when it could, else why not, in the system's words (GBK);
  // nothing is taken then.  A second Start replaces the listener.
  virtual AnsiString Start(TGlobalInputListener& listener) = 0;
  // Gives the keys back; nothing when not started.  The listener may call
  // it from inside a report.
  virtual void Stop() = 0;
};

// The X11 input.
TGlobalInput& GlobalInput();

// Why this session cannot record the screen, from the Qt platform's name
// and the environment's XDG_SESSION_TYPE and WAYLAND_DISPLAY (empty text:
// it can).  A Wayland session is named even when the program itself runs
// through XWayland, whose root window shows only X programs.
AnsiString ScreenSessionProblem(const QString& platformName, const QByteArray& sessionType,
                                const QByteArray& waylandDisplay);
// The same for this process.
AnsiString ScreenSessionProblem();

}  // namespace hlxk::platform
