// The folder picker "选择文件夹": a drive box, a folder list, buttons to go
// up one level, to create a folder in place and to jump back to folders
// chosen before.  The history of chosen folders is kept across runs in
// "<program folder>\__sel_path_his.ini" (read when the window is created,
// written when it is destroyed).
//
// Callers find or create it by class name ("tdlg_sel_path"), optionally
// preset it (SetPath, SetDriveAndPath), optionally show the PY check box,
// show it modally and, after result 1, read GetPath.
//
// Folders are model paths (GBK, "\" between folders).  The "drives" of
// this system are the program folder, the home folder and the file-system
// root.
#pragma once

#include <QDialog>
#include <QListWidget>

#include "foundation/folder_picker_model.h"
#include "platform/gbk.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;

namespace hlxk {

// The folder list: the folders from the top of the drive down to the
// current folder, then the current folder's sub-folders.  A double-click
// (or Enter) on an item opens that folder.
class TDirectoryList : public QListWidget {
  Q_OBJECT

 public:
  explicit TDirectoryList(QWidget* parent = nullptr);

  // The current folder (model path, no trailing "\" except for the root).
  AnsiString Directory() const;
  // Moves the list to the folder; false (the list stays where it was) when
  // the folder does not exist or cannot be read.
  bool SetDirectory(std::string_view folder);
  // Reads the current folder again.
  void Update();

  // The item that stands for the folder (model path), or nullptr.
  QListWidgetItem* FindItem(std::string_view folder) const;

  // Opens the item's folder.
  void OpenItem(QListWidgetItem* item);

 Q_SIGNALS:
  // A double-click arrived; sent before the clicked folder is opened.
  void DoubleClicked();
  // The current folder changed.
  void DirectoryChanged();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Fill();
  QString fsDir_;  // the current folder on the file system
};

class Tdlg_sel_path : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_sel_path(QWidget* parent = nullptr);
  ~Tdlg_sel_path() override;

  // When the folder is not empty, selects its drive and moves the folder
  // list to the trimmed folder (errors ignored); no history entry.  Returns
  // the folder given.
  AnsiString SetDriveAndPath(const AnsiString& folder);
  // The path label's text when it is not empty, else CurrentFolder.
  AnsiString GetPath() const;
  // The folder list's current folder, without a trailing "\".
  AnsiString CurrentFolder() const;
  // Adds a folder to the history (see TFolderHistory::Add).
  void AddToHistory(const AnsiString& folder);
  // The number of sub-folders of folder\*.*.
  static int CountSubfolders(const AnsiString& folder);

  const TFolderHistory& History() const { return history_; }
  // Writes the history file (nothing for an empty history); done when the
  // window is destroyed or the program ends.
  void SaveHistory() const;

  QComboBox* Drv = nullptr;
  QToolButton* SpeedButton2 = nullptr;  // up, "回到上一层"
  QToolButton* SpeedButton1 = nullptr;  // new folder, "新建文件夹"
  QToolButton* SpeedButton3 = nullptr;  // history, "历史文件夹"
  TDirectoryList* Dir = nullptr;
  QLabel* LabPath = nullptr;
  QCheckBox* PY = nullptr;              // "汉字名称改拼音首字母", hidden
  QPushButton* Button1 = nullptr;       // "确定"
  QPushButton* Button2 = nullptr;       // "取消", result 2
  QFrame* Pn = nullptr;                 // new-folder panel
  QLineEdit* Edit = nullptr;            // "输入新文件夹名称"
  QPushButton* Button3 = nullptr;       // panel "确定"
  QPushButton* Button4 = nullptr;       // panel "取消"
  QMenu* PopupMenu1 = nullptr;          // history folders
  QTimer* Timer1 = nullptr;             // double-click check, 1000 ms

  // Handlers, also reachable for the program's tutorials and tests.
  void DrvChange();
  void SpeedButton2Click();  // up one level
  void SpeedButton1Click();  // show the new-folder panel
  void SpeedButton3Click();  // the history menu
  void Button3Click();       // create the new folder
  void Button1Click();       // OK
  void Timer1Timer();
  // Chooses a history-menu entry.
  void HistoryItemClick(const AnsiString& caption);
  // Builds the history menu when it has no items yet.
  void BuildHistoryMenu();

 public Q_SLOTS:
  void done(int result) override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void DirChange();
  void DirDblClick();
  void SelectDriveFor(const AnsiString& folder);

  TFolderHistory history_;
  bool doubleClicked_ = false;
};

// The application's folder picker (class name "tdlg_sel_path"), created on
// first use.
Tdlg_sel_path* FolderPickerInstance();

}  // namespace hlxk
