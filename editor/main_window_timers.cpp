// The main window's timers (form_timers.h): the start of a random cover
// program and giving the keyboard focus back.
#include "editor/block_editor_services.h"
#include "editor/main_window_model.h"

namespace hlxk {

void TForm1::Timer_StartTimer() {
  Timer_Start.SetEnabled(false);
  BlockEditorServices().RunRandomCoverProgram();
}

void TForm1::Timer_waitkeyTimer() {
  Timer_waitkey.SetEnabled(false);
  View().FocusEdit1();
}

void TForm1::Timer_FocusTimer() {
  Timer_Focus.SetEnabled(false);
  View().FocusEdit1();
}

}  // namespace hlxk
