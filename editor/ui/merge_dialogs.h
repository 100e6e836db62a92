// The dialogs and menu entries of merging documents:
//   Tdlg_infile      "合并文件选项": where a merged file goes (4 choices)
//   Tdlg_file_merge  "加入选项": where the open document goes in another file
//   Tdlg_split_scr   the file list of split screen ("分屏设置"), interleave
//                    ("穿插设置"), link ("链接文件") and combine ("组合文件")
// and InstallMergeMenus, which puts "合并文件(&L)", "加到其他文件(&E)" and the
// four many-file commands into the main window's file menu; the window's
// view asks its questions with these dialogs.  Each dialog is created on
// first use and keeps its controls' state between uses; 确定 closes it with
// modal result 1, 取消 (and Esc) with 2.
#pragma once

#include <QDialog>
#include <QPoint>
#include <array>
#include <vector>

#include "editor/main_window_model.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace hlxk {

// Modal results of the merge dialogs.
inline constexpr int kMergeDialogOk = 1;
inline constexpr int kMergeDialogCancel = 2;

// "合并文件选项": the radio group RG with "加在后面" (0), "从第一页开始合并" (1),
// "从当前页开始合并" (2) and "加在前面" (3), the first chosen at start.
class Tdlg_infile : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_infile(QWidget* parent = nullptr);

  // Shows the dialog modally: the chosen item, -1 when not confirmed.
  int AskKind();
  // The item chosen in RG (0 … 3).
  int ItemIndex() const;

  QGroupBox* RG = nullptr;
  std::array<QRadioButton*, 4> RGItems{};
  QPushButton* BtnOk = nullptr;
  QPushButton* BtnCancel = nullptr;
};

// "加入选项": RB1 "从第一页开始加入" (checked at start) with the check box
// CBAll "连续" (ticked) on the panel Pn, shown only while RB1 is checked;
// RB2 "加在后面", RB3 "加在前面".
class Tdlg_file_merge : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_file_merge(QWidget* parent = nullptr);

  // Shows the dialog modally; when confirmed the choices go to options.
  bool Ask(TAddToOptions& options);
  TAddToOptions Options() const;

  QRadioButton* RB1 = nullptr;
  QRadioButton* RB2 = nullptr;
  QRadioButton* RB3 = nullptr;
  QWidget* Pn = nullptr;
  QCheckBox* CBAll = nullptr;
  QPushButton* BtnOk = nullptr;
  QPushButton* BtnCancel = nullptr;
};

// The file list of the many-file merges, in its mode:
//   0 split screen "分屏设置": RG "分屏方式" with "上下" (0) and "左右" (1)
//   1 interleave   "穿插设置": Pn with EdT "穿插间隔" (seconds, "1") and "秒"
//   2 link         "链接文件": Lab "页面加在后面"
//   3 combine      "组合文件": Lab "页面从第一页开始合并"
// In modes 0 and 1 the list takes at most two files ("不能大于2个文件").
// A borderless, rounded, half-transparent window dragged by its title panel
// or body; a right click pops up the recent-file menu.
class Tdlg_split_scr : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_split_scr(QWidget* parent = nullptr);

  // Keeps the mode, empties the recent-file menu and sets the title, the
  // label and the controls of the mode; in modes 0 and 1 a list of more
  // than two files is emptied.
  void SetSplitMode(int mode);
  int Mode() const { return mode_; }
  // The recent files the recent-file menu offers (built when it opens empty).
  void SetRecentFiles(const TStringList& recent) { recent_ = recent; }
  // Sets the mode of the request, shows the dialog modally and, when
  // confirmed, fills the request's files, direction and seconds.
  bool Ask(TMergeFilesRequest& request);

  // Results: the paths in list order, the RG choice, the EdT text.
  std::vector<AnsiString> Files() const;
  int Direction() const;
  AnsiString Seconds() const;

  // The buttons' steps.
  // "添加文件": an open dialog (refused with the message when the list is
  // full); the chosen file is added.
  void AddFileClick();
  // Adds a path as the selected row; false (with "不能大于2个文件") when the
  // list is full in modes 0 and 1.
  bool AddFile(const AnsiString& path);
  void DeleteFileClick();
  void MoveUpClick();
  void MoveDownClick();
  void ClearClick();
  // Pops the recent-file menu up at the screen point (built first when empty).
  void PopupRecentMenu(const QPoint& at);
  // The recent-file menu (one item per recent path, "path& "); an item adds
  // the text before its last "&".
  QMenu* RecentMenu() const { return recentMenu_; }
  void BuildRecentMenu();

  QLabel* PnT = nullptr;
  QToolButton* BtnClose = nullptr;
  QListWidget* ListBox1 = nullptr;
  QToolButton* SpeedButton11 = nullptr;  // 添加文件
  QToolButton* SpeedButton20 = nullptr;  // 删除文件
  QToolButton* SpeedButton21 = nullptr;  // 文件上移
  QToolButton* SpeedButton22 = nullptr;  // 文件下移
  QToolButton* SpeedButton1 = nullptr;   // 清空
  QToolButton* SpeedButton2 = nullptr;   // 最近打开过的文件
  QLabel* Lab = nullptr;
  QGroupBox* RG = nullptr;
  std::array<QRadioButton*, 2> RGItems{};
  QWidget* Pn = nullptr;
  QLineEdit* EdT = nullptr;
  QPushButton* BtnOk = nullptr;
  QPushButton* BtnCancel = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool ListFull() const;
  void RefuseThirdFile();

  int mode_ = 0;
  TStringList recent_;
  QMenu* recentMenu_ = nullptr;
  QPoint dragOffset_;
  bool dragging_ = false;
};

// The menu text of a recent-file, merge or add-to entry: its caption
// ("path& ") with the path in the platform's form (platform::DisplayPath)
// and its ampersands doubled, so that Qt shows the path as it is.
QString MergeMenuText(const AnsiString& caption);

// Adds "合并文件(&L)" and "加到其他文件(&E)" (their entries follow
// TForm1::MergeItems and AddToItems: FillMergeMenus), "分屏合并文件(&K)",
// "穿插合并文件(&H)", "链接文件(&C)" and "组合文件(&K)" to the file menu.
void InstallMergeMenus(QMainWindow& window, TForm1& form, QMenu* file_menu);
// The merge and add-to menus' entries afresh from the form.
void FillMergeMenus(QMainWindow& window, TForm1& form);
// The window shows the document as a merge command left it.
void ShowMergedDocument(QMainWindow* window, TForm1& form);
// The merge dialogs above (created on first use as children of the window):
// the merge options (-1 when cancelled), the add-to options and the file
// list (false when not confirmed).
int AskMergeOptions(QWidget* window);
bool AskAddToOptions(QWidget* window, TAddToOptions& options);
bool AskMergeFiles(QWidget* window, const TStringList& recent, TMergeFilesRequest& request);

}  // namespace hlxk
