// Tdlg_folder_zip: the folder package window.  In its folder package mode
// ("文件夹压缩与解压", modeless, from the media menu's "文件夹压缩与解压(&J)")
// a folder row is packed into a ".fzp" beside it and a package row expanded
// into a folder beside it; in its tutorial mode ("文件夹打包生成教程",
// modal) the author chooses a tutorial folder and, when it holds several
// tutorials, the one to open first (written into its "index.txt").
// The drive and folder come back in the next run through "_folder.ini" in
// the program folder.
#pragma once

#include <QDialog>

#include "platform/gbk.h"
#include "platform/string_list.h"

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QListWidget;
class QMenu;
class QAction;
class QTreeView;
class QWidget;

namespace hlxk {

class Tdlg_folder_zip : public QDialog {
  Q_OBJECT

 public:
  // The settings file lies in the program folder.
  explicit Tdlg_folder_zip(const AnsiString& programFolder, QWidget* parent = nullptr);
  ~Tdlg_folder_zip() override;

  void SetMode(int mode, bool makeTargetFolder);
  int Mode() const { return mode_; }
  // The folder chosen for a tutorial, or empty (no folder row selected in a
  // list that is not empty).
  AnsiString SelectedFolder() const;
  // The tutorial folder is accepted (its "index.txt" written when the
  // author picked one of several tutorials); false keeps the window open.
  bool ConfirmTutorialFolder();
  void FillList();
  void LoadState();
  void SaveState() const;

  // The folder the list shows (model path, no trailing "\"); setting it
  // moves the folder tree there.
  AnsiString CurrentFolder() const { return folder_; }
  void SetCurrentFolder(const AnsiString& folder);
  const TStringList& Rows() const { return rows_; }
  // The row of that name selected (-1 when there is none).
  int SelectRow(const AnsiString& name);

  // Double-click, "压缩(&C)" and "解压(&D)": the selected row packed or
  // expanded in the folder package mode, "确定" in the tutorial mode.
  void ActOnSelectedRow();
  // "确定".
  void Confirm();
  // The context menu's items as they show for the selected row.
  void PrepareMenu();

  QComboBox* Drv = nullptr;
  QTreeView* Dir = nullptr;
  QListWidget* ListBox1 = nullptr;
  QWidget* PnB = nullptr;
  QCheckBox* CB = nullptr;
  QMenu* Menu = nullptr;
  QAction *I_C = nullptr, *I_D = nullptr, *N1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int SelectedIndex() const;
  void ShowFolderInTree();
  void PackRow(const AnsiString& name);
  void ExpandRow(const AnsiString& name);
  void OpenRowFolder();

  AnsiString programFolder_;
  AnsiString folder_;
  TStringList rows_;
  QFileSystemModel* dirs_ = nullptr;
  int mode_ = 0;
  bool painted_ = false;
};

// The window, made on first use and kept until the program ends.
Tdlg_folder_zip& FolderZipWindow(const AnsiString& programFolder, QWidget* parent);

}  // namespace hlxk
