/*
 * Keeps the window responsive during a conversion: each step shows what is still hidden and pumps
 * events, and Finish hides it.
 */
#include "textlang/ui/bar_progress.h"

#include <QProgressBar>

#include "platform/ui_services.h"

namespace hlxk {

void TBarProgress::Step() {
  if (bar_->isHidden()) {
    bar_->setRange(0, 0);
    bar_->show();
  }
  if (panel_ != nullptr && panel_->isHidden()) panel_->show();
  platform::Ui().PumpEvents();
}

void TBarProgress::Finish() {
  bar_->hide();
  if (panel_ != nullptr) panel_->hide();
}

}  // namespace hlxk
