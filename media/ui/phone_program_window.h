// Tdlg_sj_program ("手机编程文件"): a block-program text exchanged with a
// phone page (media/phone_program.h).  The page fetches the memo's text
// (downtxt) or sends one back (uptxt), which fills the memo and may go to
// the block-program editor.  The window stays open beside the main window;
// its server runs while it is shown, and the address (with the server's
// token) is shown as text and as a QR code.  Beside the memo it lists the
// user's programs on the web service (loaded once, a second after the
// first showing; "刷新" and "全部下载" in its pop-up menu, a double click
// loads one), and "生成语音教程" hands the memo to the block-program editor
// and the tutorial editor.
#pragma once

#include "media/ui/phone_windows.h"

class QListWidget;
class QPlainTextEdit;
class QProgressBar;

namespace hlxk {

class Tdlg_sj_program : public TPhoneWindow {
 public:
  explicit Tdlg_sj_program(QWidget* parent = nullptr);
  // Starts the server and names its address.
  void StartSharing();
  // The list of the user's programs read again; one program into the memo
  // (its name remembered); every listed program saved into the folder.
  void RefreshProgramList();
  void OpenListedProgram(int row);
  void DownloadAll(const AnsiString& folder);
  // "生成语音教程".
  void MakeVoiceTutorial();

  // The user the web service knows (empty: anonymous).
  AnsiString UserId;
  QPlainTextEdit* Memo1 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QProgressBar* PBar = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  AnsiString openedName_;
  bool shownBefore_ = false;
};

// "手机编程文件(&T)": the one window, made on first use, shown without a
// modal loop.
Tdlg_sj_program& ShowProgramTextWindow(QWidget* parent, const AnsiString& userId = {});

}  // namespace hlxk
