// A main-window command that the tutorial recorder is offered first, by the
// name of its control: when the recorder takes it, the command does not run.
#pragma once

#include <functional>

#include "editor/tutorial_services.h"

namespace hlxk {

inline std::function<void()> Offered(const char* name, std::function<void()> run) {
  return [name, run = std::move(run)] {
    if (!TutorialServices().ButtonClick(name)) run();
  };
}

}  // namespace hlxk
