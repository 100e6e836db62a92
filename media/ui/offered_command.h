// A main-window command that the tutorial recorder is offered first, by the
// name of its control: when the recorder takes it, the command does not run.
#pragma once

#include <functional>

#include "editor/main_window_model.h"

namespace hlxk {

inline std::function<void()> Offered(TForm1& form, const char* name, std::function<void()> run) {
  return [&form, name, run = std::move(run)] {
    if (!form.TutorialTakesButton(name)) run();
  };
}

}  // namespace hlxk
