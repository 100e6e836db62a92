// The windowed implementation of the user-interface services: the
// program's own message box (foundation/ui/message_box.h), Qt file dialogs
// over the window that asked, a progress dialog, and the footer hint
// through a callback that the main window sets.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/ui_services.h"

class QProgressBar;
class QProgressDialog;
class QWidget;

namespace hlxk::platform {

class QtUiServices : public UiServices {
 public:
  using UiServices::AskOpenFileName;
  using UiServices::AskSaveFileName;

  QtUiServices();
  ~QtUiServices() override;

  int ShowMessage(const AnsiString& text, const AnsiString& caption, int type) override;
  int ShowMessageWithDetails(const AnsiString& text, const AnsiString& details, const AnsiString& caption,
                             int type) override;
  void PumpEvents() override;
  void ShowStatusHint(const AnsiString& text) override;
  AnsiString AskOpenFileName(FileDialogRequest& request) override;
  std::vector<AnsiString> AskOpenFileNames(FileDialogRequest& request) override;
  AnsiString AskSaveFileName(FileDialogRequest& request) override;
  // The application's folder picker (Tdlg_sel_path), modally.
  AnsiString AskFolderName(const AnsiString& start, const AnsiString& caption = {}) override;
  void RememberFolder(const AnsiString& folder) override;
  void ProgressStart(const AnsiString& caption, int steps) override;
  void ProgressStep(int by) override;
  void ProgressFinish() override;

  // Where footer hints go (the main window's hint panel); without one a hint
  // is dropped.
  void SetStatusHintHandler(std::function<void(const QString&)> handler);
  // Where progress goes: the main window's progress bar, shown while a task
  // runs (with its panel, when given); without one (nullptr) a small
  // progress window.  A window may lend its own bar for a while and give
  // back the one it found.
  void SetProgressBar(QProgressBar* bar, QWidget* panel = nullptr);
  QProgressBar* ProgressBar() const;
  QWidget* ProgressPanel() const;

  // The program's filter form ("desc|*.a;*.b|desc2|*.*") as Qt name filters
  // ("desc (*.a *.b)", "desc2 (*)"); patterns the description repeats
  // ("程序文件( *.c )") are left to Qt, which shows each filter's once.
  static QStringList ToQtNameFilters(const AnsiString& filter);

  // The folder a file question starts in when it names none: the folder of
  // the last file or folder chosen, else the data folder.
  QString StartFolder() const;

 private:
  AnsiString AskFileName(FileDialogRequest& request, bool save);
  std::vector<AnsiString> AskFileNames(FileDialogRequest& request, bool save, bool several);

  QString lastFolder_;  // file-system path
  std::function<void(const QString&)> hintHandler_;
  QPointer<QProgressDialog> progress_;
  QPointer<QProgressBar> bar_;
  QPointer<QWidget> barPanel_;
  // A progress started while the bar's window was shown but not on the
  // screen: the bar is shown at the first step that finds it seen.
  bool barWaits_ = false;
  void ShowProgressBar();
};

}  // namespace hlxk::platform
