// Tdlg_sj_program ("手机编程文件"): a block-program text exchanged with a
// phone page (media/phone_program.h).  The page fetches the memo's text
// (downtxt) or sends one back (uptxt), which fills the memo and may go to
// the block-program editor.  The window stays open beside the main window;
// its server runs while it is shown, and the address (with the server's
// token) is shown as text and as a QR code.
#pragma once

#include "media/ui/phone_windows.h"

class QPlainTextEdit;

namespace hlxk {

class Tdlg_sj_program : public TPhoneWindow {
 public:
  explicit Tdlg_sj_program(QWidget* parent = nullptr);
  // Starts the server and names its address.
  void StartSharing();
  QPlainTextEdit* Memo1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

// "手机编程文件(&T)": the one window, made on first use, shown without a
// modal loop.
Tdlg_sj_program& ShowProgramTextWindow(QWidget* parent);

}  // namespace hlxk
