// A conversion's progress on a window's own progress bar: the bar shows a
// busy sweep from the first chunk and hides at the end.  A bar inside a
// panel that is hidden between uses shows and hides with its panel.
#pragma once

#include "foundation/command_runner.h"

class QProgressBar;
class QWidget;

namespace hlxk {

class TBarProgress final : public CommandProgress {
 public:
  explicit TBarProgress(QProgressBar* bar, QWidget* panel = nullptr) : bar_(bar), panel_(panel) {}
  void Step() override;
  void Finish() override;

 private:
  QProgressBar* bar_;
  QWidget* panel_;
};

}  // namespace hlxk
