/*
 * Routes footer messages and supplies the text tool's default while no window is attached.
 */
#include "editor/main_window_view.h"

#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

void THeadlessWindowView::FootMessage(const AnsiString& text) {
  platform::Ui().ShowStatusHint(text);
}

// Built with _gbk because view texts are GBK model text.
AnsiString THeadlessWindowView::TextToolText() { return "字"_gbk; }

}  // namespace hlxk
