// A conversion's progress on a window's own progress bar: the bar shows a
// busy sweep from the first chunk and hides at the end.
#pragma once

#include "foundation/command_runner.h"

class QProgressBar;

namespace hlxk {

class TBarProgress final : public CommandProgress {
 public:
  explicit TBarProgress(QProgressBar* bar) : bar_(bar) {}
  void Step() override;
  void Finish() override;

 private:
  QProgressBar* bar_;
};

}  // namespace hlxk
