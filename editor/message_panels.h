// The main window talks without message boxes where it can: the floating
// panel PnFloat near the bottom shows short results for 3 seconds (a link
// message for 10), the footer hint panel PnFootHint shows button hints for
// 5 seconds.  This object keeps the panels' state and their timers; the
// window shows them and runs the timers, and PollMessageTimers fires them
// by the clock (platform::Clock()).
#pragma once

#include "editor/form_timers.h"
#include "editor/main_window_view.h"
#include "platform/gbk.h"

namespace hlxk {

class TMessagePanels {
 public:
  explicit TMessagePanels(const TMainWindowViewSource& views) : views_(views) {}
  TMessagePanels(const TMessagePanels&) = delete;
  TMessagePanels& operator=(const TMessagePanels&) = delete;

  struct TFloatPanel {
    bool visible = false;
    AnsiString caption;
    int tag = 0;  // -1 for a link message
    int left = 0, top = 0, width = 0, height = 25;
    bool link = false;  // blue underlined text, hand cursor
  };
  struct TFootHintPanel {
    bool visible = false;
    AnsiString caption;
    int width = 0;
  };

  // The footer hint (5 s) and the floating message (3 s) centred at the
  // bottom of the window; a link message (10 s, blue, hand cursor); a
  // message at the mouse moved by (dx, dy).
  void ShowFootMessage(const AnsiString& text);
  void ShowFloatMessage(const AnsiString& text);
  void ShowFloatLink(const AnsiString& text);
  void ShowFloatAtCursor(int dx, int dy, const AnsiString& text);
  // The floating panel with the text and its width (centred at the bottom
  // of the window or where it was put), its timer restarted.
  void RevealFloatPanel(const AnsiString& text, int width, bool centred);
  void Timer_FloatTimer();
  void Timer_FootHintTimer();
  void PollMessageTimers();

  TFloatPanel PnFloat;
  TFootHintPanel PnFootHint;
  TFormTimer Timer_Float = TFormTimer::Repeating(3000);
  TFormTimer Timer_FootHint = TFormTimer::Repeating(5000);
  // The window's client size (the floating panel is centred in it).
  int ClientWidth = 1000, ClientHeight = 700;

 private:
  const TMainWindowViewSource& views_;
};

}  // namespace hlxk
