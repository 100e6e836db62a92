// The motion and expression browser Tdlg_motion_smile ("动作与表情"): a
// borderless side window over the browser model (chartools/motion_browser.h)
// with a motion half and an expression half, each with its 系统 / 文件
// buttons, its check box, its folder and history buttons and its list, the
// folder panel shared by both halves, and the note box of the frame shown.
// A click in a list previews the entry on the main window's paper, a double
// click loops it; Esc or 关闭 close the folder panel first, then the window.
#pragma once

#include <QDialog>

#include "chartools/motion_browser.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QListWidget;
class QPlainTextEdit;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace hlxk {

class TDirectoryList;

class Tdlg_motion_smile : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_motion_smile(TMotionBrowser& browser, QWidget* parent = nullptr);
  ~Tdlg_motion_smile() override;

  TMotionBrowser& Browser() { return browser_; }

  // The halves' controls, by half (0 motions, 1 expressions).
  QToolButton* SystemButton[2] = {};  // SB1_0 / SB2_0 "系统"
  QToolButton* FileButton[2] = {};    // SB1_1 / SB2_1 "文件"
  QCheckBox* Check[2] = {};           // CB1 "动作", CB2 "表情"
  QFrame* FolderButtons[2] = {};      // Pn1 / Pn2
  QListWidget* List[2] = {};          // ListBox1 / ListBox2
  QPlainTextEdit* Memo1 = nullptr;
  QToolButton* SpeedButton43 = nullptr;  // 关闭
  // The folder panel PnDir and its purpose (the half whose folder it sets).
  QFrame* PnDir = nullptr;
  QComboBox* Drv = nullptr;
  TDirectoryList* Dir = nullptr;
  TMotionBrowser::Half FolderPurpose = TMotionBrowser::kMotions;

  // The handlers, reachable for the tests.
  void SourceClicked(TMotionBrowser::Half half, TMotionBrowser::Source source);
  void EntryClicked(TMotionBrowser::Half half, int row, bool loop);
  void ToggleFolderPanel(TMotionBrowser::Half half);
  void ShowFolderPanel(TMotionBrowser::Half half);
  void HideFolderPanel();
  bool FolderPanelShown() const;
  void FolderUp();
  // The history menu of a half at the cursor; chosen caption taken.
  void HistoryMenu(TMotionBrowser::Half half);
  void HistoryChosen(TMotionBrowser::Half half, const AnsiString& caption);
  // 关闭 and Esc: the folder panel when shown, else the window.
  void CloseClicked();
  // The lists, the check boxes and the folder buttons as the model has them.
  void SyncFromModel();

 public Q_SLOTS:
  void reject() override;
  void done(int result) override;

 private:
  void FillList(TMotionBrowser::Half half);
  void ShowNotes();
  TMotionBrowser& browser_;
  QStackedWidget* pages_ = nullptr;
  QTimer* frameTimer_ = nullptr;
};

}  // namespace hlxk
