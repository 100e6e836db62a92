// The page dialogs of the page list and the Pages menu:
//   Tdlg_pages_select   "页面选择": a set of pages and how a taken layer goes
//                       onto them (放入新图层 / 替换同序号图层)
//   Tdlg_pages_selectb  "页面删除": the pages or seconds to delete
// Each is made on first use over the main window and keeps its controls
// between uses; 确定 gives 1, 取消 2.
#pragma once

#include <QDialog>
#include <vector>

#include "platform/gbk.h"

class QLineEdit;
class QListWidget;
class QRadioButton;
class QToolButton;

namespace hlxk {

class Tdlg_pages_select : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_pages_select(QWidget* parent = nullptr);
  // Rows "1" … "n", all unticked; the interval text stays.
  void SetPageCount(int n);
  // "间选": rows whose index is a multiple of the interval ticked, the others
  // unticked; every row with an interval of 0 or less.
  void SelectEvery();
  void SelectAll(bool ticked);
  // "选择上移" / "选择下移": the ticks move one row up or down.
  void ShiftTicksUp();
  void ShiftTicksDown();
  void IntervalUp();
  void IntervalDown();
  // The tick of each row (row k = page k).
  std::vector<bool> Ticks() const;
  // 0 "放入新图层", 1 "替换同序号图层".
  int PutMode() const;

  QListWidget* ListBox1 = nullptr;
  QLineEdit* EdN = nullptr;
  QRadioButton* RG[2] = {};
  QToolButton* SpeedButton4 = nullptr;
  QToolButton* SpeedButton5 = nullptr;

 private:
  int Interval() const;
  void Tick(int row, bool ticked);
  bool Ticked(int row) const;
  int pageCount_ = 0;
};

class Tdlg_pages_selectb : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_pages_selectb(QWidget* parent = nullptr);
  // Keeps the frame rate (below 1 read as 1) and the page count, fills the list.
  void SetUp(int frameRate, int pageCount);
  // By seconds "1" … Ceil(pages / frame rate), by pages "1" … pages, unticked.
  void FillList();
  // 1 every row ticked, -1 none, 0 some.
  int GetChoice() const;
  bool BySeconds() const;
  std::vector<bool> Ticks() const;

  QListWidget* ListBox1 = nullptr;
  QRadioButton* RG[2] = {};

 private:
  int frameRate_ = 12, pageCount_ = 0;
};

}  // namespace hlxk
