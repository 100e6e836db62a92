// Small shared dialogs of the main window: the name input Tdlg_in1
// (AskName), the command list Tdlg_chat_list (ShowCommandList) and the file
// search Tdlg_search_files ("查找文件").  Each gives its answer as the modal result
// (1 OK, 2 closed or cancelled).
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace hlxk {

class Tdlg_in1 : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_in1(QWidget* parent = nullptr);
  void reject() override { done(2); }
  QLabel *PnT = nullptr, *Label = nullptr;
  QLineEdit* Edit = nullptr;
  AnsiString Folder;
};

// Asks for a name under the control (placement 1: centred over it); result
// "1=" + the trimmed name on OK, else empty.  The box keeps its last text,
// "文件" when it is empty.
AnsiString AskName(QWidget* control, int placement, const AnsiString& title, const AnsiString& folder);

class Tdlg_chat_list : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_chat_list(QWidget* parent = nullptr);
  void reject() override { done(2); }
  void SetLines(const TStringList& lines);
  // The selected line; empty without one or for a heading ("[…").
  AnsiString SelectedCommand() const;
  QListWidget* List = nullptr;
  QPushButton *BtnOk = nullptr, *BtnClose = nullptr;
};

// The list above the button (its bottom at the button's top, not above the
// screen); 1 with the chosen command, else 2.
int ShowCommandList(QWidget* button, const TStringList& lines, AnsiString& command);

class Tdlg_search_files : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_search_files(QWidget* parent = nullptr);
  void reject() override { done(2); }
  // Closing puts the drive choice back to "当前盘".
  void done(int result) override;
  void SetStartFolder(const AnsiString& folder);
  // "其他盘": the drive choice steps to the next of Drives.
  void SB_SaveClick();
  // "外部打开文件夹(&F)": the selected file's folder in the file manager;
  // false when nothing is selected or the desktop takes nothing.
  bool OpenSelectedFolder();
  // The computer's drives (mount points, model paths); set by the window
  // from the system, by tests as they like.
  TStringList Drives;
  // "查找" or Enter: nothing for an empty query; the list is filled.
  void Search();
  AnsiString SelectedPath() const;
  QLineEdit* Query = nullptr;
  QRadioButton *RB_Drive = nullptr, *RB_Folder = nullptr;
  QCheckBox* CB_Content = nullptr;
  QListWidget* List = nullptr;
  QProgressBar* Bar = nullptr;
  QPushButton *SB_Search = nullptr, *BtnOpen = nullptr, *BtnClose = nullptr, *BtnCopy = nullptr;
  QPushButton* SB_Save = nullptr;
  QMenu* ListMenu = nullptr;

 private:
  AnsiString start_;
};

}  // namespace hlxk
