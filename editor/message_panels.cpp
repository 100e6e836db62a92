// The floating panel and the footer hint panel (editor/message_panels.h);
// the small borderless boxes at the mouse that ask TForm1's user for a
// number, a text or a yes/no answer; the hints of some buttons.
#include "editor/message_panels.h"

#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"
#include "shapes/graphics_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// PnFloat's and PnFootHint's font.
int TextWidth(const AnsiString& text) { return TextWidthInFont(text, platform::TFont{}); }

}  // namespace

void TMessagePanels::RevealFloatPanel(const AnsiString& text, int width, bool centred) {
  PnFloat.caption = text;
  PnFloat.width = width;
  if (centred) {
    PnFloat.left = (ClientWidth - PnFloat.width) / 2;
    PnFloat.top = ClientHeight - PnFloat.height - 26;
  }
  PnFloat.visible = true;
  Timer_Float.Start();
  views_.View().FloatMessage(text);
  views_.View().MessagePanelsChanged();
}

void TMessagePanels::ShowFloatMessage(const AnsiString& text) {
  Timer_Float.Stop();
  Timer_Float.Interval = 3000;
  PnFloat.height = 25;
  PnFloat.tag = 0;
  PnFloat.link = false;
  RevealFloatPanel(text, TextWidth(text) + 10, true);
}

void TMessagePanels::ShowFloatLink(const AnsiString& text) {
  Timer_Float.Stop();
  Timer_Float.Interval = 10000;
  PnFloat.height = 80;
  PnFloat.tag = -1;
  PnFloat.link = true;
  const int width = TextWidth(text);
  RevealFloatPanel(text, width < 120 ? 160 : width + 40, true);
}

// Height, tag, font and interval stay as the last message left them.
void TMessagePanels::ShowFloatAtCursor(int dx, int dy, const AnsiString& text) {
  Timer_Float.Stop();
  const TPoint cursor = views_.View().CursorInClient();
  PnFloat.left = cursor.x + dx;
  PnFloat.top = cursor.y + dy - 26;
  RevealFloatPanel(text, TextWidth(text) + 10, false);
}

// The timers are not stopped: later ticks hide the hidden panels again.
void TMessagePanels::Timer_FloatTimer() {
  PnFloat.visible = false;
  views_.View().MessagePanelsChanged();
}

void TMessagePanels::ShowFootMessage(const AnsiString& text) {
  if (PnFootHint.visible && PnFootHint.caption == text) return;  // its timer runs on
  Timer_FootHint.Stop();
  PnFootHint.caption = text;
  PnFootHint.width = TextWidth(text) + 10;
  PnFootHint.visible = true;
  Timer_FootHint.Start();
  views_.View().FootMessage(text);
  views_.View().MessagePanelsChanged();
}

void TMessagePanels::Timer_FootHintTimer() {
  PnFootHint.visible = false;
  PnFootHint.caption.clear();
  views_.View().MessagePanelsChanged();
}

void TMessagePanels::PollMessageTimers() {
  for (TFormTimer* timer : {&Timer_Float, &Timer_FootHint}) {
    if (!timer->Due()) continue;
    timer->StartedAt += static_cast<uint32_t>(timer->Interval);
    if (timer == &Timer_Float)
      Timer_FloatTimer();
    else
      Timer_FootHintTimer();
  }
}

void TForm1::Bn_ZoomMouseMove() { Messages.ShowFootMessage("左键放大,右键缩小,或滚轮滚动，按住可拖动"_gbk); }
void TForm1::SB_R1MouseMove() { Messages.ShowFootMessage("左旋10度(按鼠标右键可输任意角度)"_gbk); }
void TForm1::SB_R2MouseMove() { Messages.ShowFootMessage("右旋10度(按鼠标右键可输任意角度)"_gbk); }

// --- Small boxes at the mouse --------------------------------------------------------------------

int TForm1::AskAngle(const AnsiString& prompt, int def) {
  AnsiString text = def == 0 ? AnsiString("5") : IntToText(def);
  if (!View().SmallInputBox(prompt, text, 0)) return 0;
  return TextToInt(Trim(text));
}

AnsiString TForm1::AskText(const AnsiString& prompt, const AnsiString& def, int width) {
  AnsiString text = Trim(def);
  if (!View().SmallInputBox(prompt, text, width)) return Trim(def);
  return Trim(text);
}

int TForm1::ConfirmAtCursor(const AnsiString& question) { return View().SmallQuestionBox(question); }

}  // namespace hlxk
