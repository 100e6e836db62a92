// The windowed implementation of the user-interface services: Qt message
// boxes with the program's Chinese buttons, Qt file dialogs, a progress
// dialog, and the footer hint through a callback that the main window sets.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/ui_services.h"

class QMessageBox;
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
  AnsiString AskFolderName(const AnsiString& start) override;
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

  // Builds the message box that ShowMessage shows, and reads its answer:
  // the result code of the button clicked, kIdCancel when it was closed
  // without one.  Separate so that the box can be driven in a test.
  static std::unique_ptr<QMessageBox> MakeMessageBox(const AnsiString& text,
                                                     const AnsiString& caption, int type,
                                                     QWidget* parent);
  static int MessageBoxResult(const QMessageBox& box);

  // The program's filter form ("desc|*.a;*.b|desc2|*.*") as Qt name filters
  // ("desc (*.a *.b)", "desc2 (*)").
  static QStringList ToQtNameFilters(const AnsiString& filter);

 private:
  AnsiString AskFileName(FileDialogRequest& request, bool save);
  std::vector<AnsiString> AskFileNames(FileDialogRequest& request, bool save, bool several);

  std::function<void(const QString&)> hintHandler_;
  QPointer<QProgressDialog> progress_;
  QPointer<QProgressBar> bar_;
  QPointer<QWidget> barPanel_;
};

}  // namespace hlxk::platform
