// The main window talks without message boxes where it can: the floating
// panel PnFloat near the bottom shows short results for 3 seconds (a link
// message for 10), the footer hint panel PnFootHint shows button hints for
// 5 seconds, and small borderless boxes at the mouse ask for a number, a
// text or a yes/no answer.  The model keeps the panels' state and their
// timers; the window shows them and runs the timers, and PollMessageTimers
// fires them by the clock (platform::Clock()).
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"
#include "shapes/graphics_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// PnFloat's and PnFootHint's font.
int TextWidth(const AnsiString& text) { return TextWidthInFont(text, platform::TFont{}); }

}  // namespace

// The floating panel with the text and its width (centred at the bottom
// of the window or where it was put), its timer restarted.
void TForm1::RevealFloatPanel(const AnsiString& text, int width, bool centred) {
  PnFloat.caption = text;
  PnFloat.width = width;
  if (centred) {
    PnFloat.left = (ClientWidth - PnFloat.width) / 2;
    PnFloat.top = ClientHeight - PnFloat.height - 26;
  }
  PnFloat.visible = true;
  Timer_Float.Start();
  View().FloatMessage(text);
  View().MessagePanelsChanged();
}

void TForm1::ShowFloatMessage(const AnsiString& text) {
  Timer_Float.Stop();
  Timer_Float.Interval = 3000;
  PnFloat.height = 25;
  PnFloat.tag = 0;
  PnFloat.link = false;
  RevealFloatPanel(text, TextWidth(text) + 10, true);
}

void TForm1::ShowFloatLink(const AnsiString& text) {
  Timer_Float.Stop();
  Timer_Float.Interval = 10000;
  PnFloat.height = 80;
  PnFloat.tag = -1;
  PnFloat.link = true;
  const int width = TextWidth(text);
  RevealFloatPanel(text, width < 120 ? 160 : width + 40, true);
}

// Height, tag, font and interval stay as the last message left them.
void TForm1::ShowFloatAtCursor(int dx, int dy, const AnsiString& text) {
  Timer_Float.Stop();
  const TPoint cursor = View().CursorInClient();
  PnFloat.left = cursor.x + dx;
  PnFloat.top = cursor.y + dy - 26;
  RevealFloatPanel(text, TextWidth(text) + 10, false);
}

// The timers are not stopped: later ticks hide the hidden panels again.
void TForm1::Timer_FloatTimer() {
  PnFloat.visible = false;
  View().MessagePanelsChanged();
}

void TForm1::ShowFootMessage(const AnsiString& text) {
  if (PnFootHint.visible && PnFootHint.caption == text) return;  // its timer runs on
  Timer_FootHint.Stop();
  PnFootHint.caption = text;
  PnFootHint.width = TextWidth(text) + 10;
  PnFootHint.visible = true;
  Timer_FootHint.Start();
  View().FootMessage(text);
  View().MessagePanelsChanged();
}

void TForm1::Timer_FootHintTimer() {
  PnFootHint.visible = false;
  PnFootHint.caption.clear();
  View().MessagePanelsChanged();
}

void TForm1::PollMessageTimers() {
  for (TFormTimer* timer : {&Timer_Float, &Timer_FootHint}) {
    if (!timer->Due()) continue;
    timer->StartedAt += static_cast<uint32_t>(timer->Interval);
    if (timer == &Timer_Float)
      Timer_FloatTimer();
    else
      Timer_FootHintTimer();
  }
}

void TForm1::Bn_ZoomMouseMove() { ShowFootMessage("左键放大,右键缩小,或滚轮滚动，按住可拖动"_gbk); }
void TForm1::SB_R1MouseMove() { ShowFootMessage("左旋10度(按鼠标右键可输任意角度)"_gbk); }
void TForm1::SB_R2MouseMove() { ShowFootMessage("右旋10度(按鼠标右键可输任意角度)"_gbk); }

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
