// The folder packer Tdlg_pack_dir ("文件夹打包生成动画片"): a folder of
// programs, listed in play order, built into a cartoon-film package .gm,
// one MP4 of all the programs' videos, or a self-running package .exe —
// chosen by the extension of the name given to 生成.  The drive box Drv
// and the folder tree Dir choose the folder; ListBox1 holds its programs
// with 上移, 下移, 不要选择文件 and 只要选择文件，不要其他文件 (buttons and the
// list's popup menu); after a build 播放 and 打开 show the output.  The
// packing itself is the model of textlang/program_folder_pack.h; the
// block language's parts come from BlockPackServices.
#pragma once

#include <QDialog>

#include "platform/gbk.h"
#include "platform/string_list.h"

class QComboBox;
class QFileSystemModel;
class QSortFilterProxyModel;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QToolButton;
class QTreeView;

namespace hlxk {

class Tdlg_pack_dir : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_pack_dir(QWidget* parent = nullptr);
  ~Tdlg_pack_dir() override;

  // The language of the programs: "g" (at creation), "c" or "p".
  AnsiString Language = "g";
  // The folder whose programs are listed, and the output of the last build.
  const AnsiString& Folder() const { return folder_; }
  const AnsiString& LastOutput() const { return lastOutput_; }

  // The folder's programs into the list (its list.lst order first).
  void ListPrograms(const AnsiString& folder);
  TStringList Programs() const;
  int Selected() const;
  void Select(int row);

  // 上移, 下移, 不要选择文件 (each writes list.lst), 只要选择文件，不要其他文件.
  void MoveUp();
  void MoveDown();
  void RemoveSelected();
  void KeepOnlySelected();

  // 生成: the save dialog, then BuildTo.
  void SpeedButton1Click();
  // By the output's extension (ASCII case-insensitive): .mp4 the video of
  // every program, .exe the self-running package, anything else the .gm
  // package; "已生成" or "没有正确生成" (the MP4 says nothing, and a made
  // one makes the editors forget their last share).  True
  // when the output was made.
  bool BuildTo(const AnsiString& output);
  // The self-running package of the programs of a folder.
  bool PackRunnable(const TStringList& programs, const AnsiString& folder, const AnsiString& output);

  // 播放: a .gm in the block editor's package player, an .exe played by this
  // program's own player (never started itself), anything else handed to
  // the desktop.  打开: the output's folder through the desktop.
  void SB_PlayClick();
  void SB_FolderClick();

  QWidget* Panel1 = nullptr;
  QLabel* Title = nullptr;
  QToolButton* SpeedButton43 = nullptr;
  QComboBox* Drv = nullptr;
  QTreeView* Dir = nullptr;
  QListWidget* ListBox1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QToolButton *SB_UP = nullptr, *SB_Down = nullptr, *SB_Del = nullptr, *SB_DelO = nullptr;
  QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SB_Play = nullptr, *SB_Folder = nullptr;
  QProgressBar* PBar = nullptr;

 private:
  void ShowPrograms(const TStringList& programs, int selected);
  void WriteList();
  // A list edit of the model on the shown list and its selection.
  void EditList(void (*edit)(TStringList&, int&), bool write);
  void Built(bool ok, bool quiet);

  QFileSystemModel* dirs_ = nullptr;
  QSortFilterProxyModel* shown_ = nullptr;  // dirs_ as the tree shows it
  AnsiString folder_;
  AnsiString lastOutput_;
};

// The block editor's 文件夹打包生成短视频或动画片: the dialog (made on first
// use as a child of the parent and kept with it) for block programs, shown
// modally.
void ShowPackDirDialog(QWidget* parent);

}  // namespace hlxk
