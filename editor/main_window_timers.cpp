// The main window's timers (form_timers.h) that give the keyboard focus
// back.
#include "editor/main_window_model.h"

namespace hlxk {

void TForm1::Timer_waitkeyTimer() {
  Timer_waitkey.SetEnabled(false);
  View().FocusEdit1();
}

void TForm1::Timer_FocusTimer() {
  Timer_Focus.SetEnabled(false);
  View().FocusEdit1();
}

}  // namespace hlxk
