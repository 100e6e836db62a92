// What core asks of the user interface: questions in a message box, keeping
// the interface alive while it waits, the footer hint, file names and
// progress.  Core calls Ui(); the application installs the windowed
// implementation at start (SetUi), tests a scripted fake.  Before anything is
// installed a headless implementation answers every question with its
// default button and writes what it was asked to stderr.
//
// All texts are GBK model text; file names are model paths (paths.h).
// Called on the user-interface thread.
#pragma once

#include <vector>

#include "platform/gbk.h"

class QString;

namespace hlxk::platform {

// Button sets of ShowMessage, by type code.
inline constexpr int kMsgOk = 0;           // 确定
inline constexpr int kMsgOkCancel = 1;     // 确定, 取消
inline constexpr int kMsgYesNoCancel = 3;  // 是, 否, 取消
inline constexpr int kMsgYesNo = 4;        // 是, 否
// Any other type code: 关闭.

// Results: the button pressed.  Esc and closing the window give kIdCancel.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

struct MessageButton {
  AnsiString caption;  // GBK: "确定", "取消", "是", "否" or "关闭"
  int result = kIdCancel;
};

// The buttons of a type code, in the order they are shown.
std::vector<MessageButton> MessageButtonsFor(int type);
// The answer when nobody is there to ask: the first button ("关闭" gives 2).
int DefaultMessageResult(int type);

// A file-name question.  The filter is in the form of the program's dialogs:
// description and pattern alternating, separated by "|", patterns by ";"
// ("动画文件( *.hl )|*.hl|所有文件( *.* )|*.*").
struct FileDialogRequest {
  AnsiString filter;
  AnsiString defaultPath;  // model path: a folder, a file, or empty
  AnsiString title;        // empty: the dialog's own title
  AnsiString defaultExt;   // without dot; added to a saved name without one
  int filterIndex = 1;     // from 1; set to the chosen filter on return
  // A save dialog asks before an existing file is chosen, unless the
  // caller asks its own question about it.
  bool confirmOverwrite = true;
};

class UiServices {
 public:
  virtual ~UiServices() = default;

  // Shows text with caption and the type's buttons; returns the result code
  // of the button pressed (kIdCancel for Esc or closing the window).
  virtual int ShowMessage(const AnsiString& text, const AnsiString& caption, int type) = 0;
  // The same with details behind the text (the log of a failed conversion):
  // the window shows them on demand ("详细信息"), in a box that fits the
  // screen.  By default the details follow the text on a line of their own.
  virtual int ShowMessageWithDetails(const AnsiString& text, const AnsiString& details,
                                     const AnsiString& caption, int type);

  // Handles pending events of the interface once (waiting loops call it).
  virtual void PumpEvents() = 0;

  // Writes the footer hint of the main window.
  virtual void ShowStatusHint(const AnsiString& text) = 0;

  // Asks for a file to open or a name to save under; the model path chosen,
  // or empty when the user cancelled.
  virtual AnsiString AskOpenFileName(FileDialogRequest& request) = 0;
  virtual AnsiString AskSaveFileName(FileDialogRequest& request) = 0;
  AnsiString AskOpenFileName(const AnsiString& filter, const AnsiString& defaultPath);
  // Asks for one or more files to open; the model paths chosen, none when
  // the user cancelled.  By default the one-file question.
  virtual std::vector<AnsiString> AskOpenFileNames(FileDialogRequest& request);
  AnsiString AskSaveFileName(const AnsiString& filter, const AnsiString& defaultPath);

  // Asks for a folder in the folder picker "选择文件夹", preset to `start`
  // (may be empty); the model path chosen, or empty when the user
  // cancelled.  Without a window nothing is chosen.  A caption, when given,
  // stands in the picker's title for this question only.
  virtual AnsiString AskFolderName(const AnsiString& start, const AnsiString& caption = {});
  // The folder goes into the folder picker's history; without a window
  // there is no history.
  virtual void RememberFolder(const AnsiString& folder);

  // Progress of a long task: a start with the number of steps (0 when the
  // amount is unknown), steps, and the end.  A finish without a start does
  // nothing.
  virtual void ProgressStart(const AnsiString& caption, int steps) = 0;
  virtual void ProgressStep(int by) = 0;
  virtual void ProgressFinish() = 0;
};

// Answers without a window: default buttons, no file names, and a line on
// stderr for each message, hint and progress start.
class HeadlessUiServices : public UiServices {
 public:
  using UiServices::AskOpenFileName;
  using UiServices::AskSaveFileName;
  int ShowMessage(const AnsiString& text, const AnsiString& caption, int type) override;
  void PumpEvents() override;
  void ShowStatusHint(const AnsiString& text) override;
  AnsiString AskOpenFileName(FileDialogRequest& request) override;
  AnsiString AskSaveFileName(FileDialogRequest& request) override;
  void ProgressStart(const AnsiString& caption, int steps) override;
  void ProgressStep(int by) override;
  void ProgressFinish() override;
};

UiServices& Ui();

// A file-system path that comes in from outside (a file dialog, a drop, the
// command line, the clipboard, a typed path, a folder chooser) as the model
// path; empty, after ReportUnusableName, when GBK cannot hold one of its
// characters: the model's name would lead to a different file, and a save
// under it would leave the chosen one behind.
AnsiString IncomingModelPath(const QString& fsPath);
// The message "文件名或路径中有不能使用的字符，请换一个名字。" followed, on a line
// of its own, by the name refused (a file-system path or name; the
// characters GBK lacks are shown as "?").
void ReportUnusableName(const QString& fsName);
// Installs the interface's implementation; nullptr restores the headless one.
// The caller keeps it alive while installed.
void SetUi(UiServices* ui);

}  // namespace hlxk::platform
