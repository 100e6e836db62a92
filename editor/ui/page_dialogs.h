// The page dialogs of the page list and the Pages menu:
//   Tdlg_pages_select   "页面选择": a set of pages and how a taken layer goes
//                       onto them (放入新图层 / 替换同序号图层)
//   Tdlg_pages_selectb  "页面删除": the pages or seconds to delete
//   Tdlg_page           "页面设置": paper size, frame rate and the speech
//                       timing of program runs
//   Tdlg_page_zoom      "页面逐渐放大": the gradual zoom, rotation or squeeze
//                       of the pages, its direction and speed
//   Tdlg_sc_loop_move   "页面逐渐移位": the direction and step of the gradual
//                       shift of the pages
// Each is made on first use over the main window and keeps its controls
// between uses; 确定 gives 1, 取消 2.
#pragma once

#include <QDialog>
#include <vector>

#include "platform/gbk.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSlider;
class QSpinBox;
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
  std::vector<QRadioButton*> RG;
  QToolButton* SpeedButton4 = nullptr;
  QToolButton* SpeedButton5 = nullptr;

 private:
  int Interval() const;
  void Tick(int row, bool ticked);
  bool Ticked(int row) const;
  int pageCount_ = 0;
};

// The page selection dialog, kept from its first use, over parent: set up
// for pageCount pages; after 确定 the ticked pages (indexes from 0) and the
// choice (0 "放入新图层", 1 "替换同序号图层").  False when cancelled.  The
// main window's question for putting the held layer on chosen pages.
bool AskPagesForLayerDialog(QWidget* parent, int pageCount, std::vector<int>& pages, int& choice);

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
  std::vector<QRadioButton*> RG;

 private:
  int frameRate_ = 12, pageCount_ = 0;
};

class Tdlg_page_zoom : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_page_zoom(QWidget* parent = nullptr);
  // Kind 0 zoom (放大/缩小), 1 rotate (左旋/右旋), 2 squeeze (纵向/横向).  The
  // page count is kept every time; the caption and choices are set (the
  // first chosen) only when the kind changes.  Then the preview.
  void SetKind(int kind, int pageCount);
  void UpdatePreview();
  int Choice() const;
  int Strength() const;

  std::vector<QRadioButton*> RG;
  QSlider* TrackBar1 = nullptr;
  QLabel* Lab = nullptr;

 private:
  int kind_ = -1, pageCount_ = 0;
};

class Tdlg_sc_loop_move : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_sc_loop_move(QWidget* parent = nullptr);
  // Mode 1 "页面逐渐移位", else "素材循环移位"; the page count kept.
  void SetUp(int mode, int pageCount);
  // Lab1 the step, Lab "第" + page count + "页移位" + step × page count.
  void ShowShift();
  // 0 左移, 1 右移, 2 上移, 3 下移.
  int Choice() const;
  int Strength() const;

  std::vector<QRadioButton*> RG;
  QSlider* TrackBar1 = nullptr;
  QLabel* Lab1 = nullptr;
  QLabel* Lab = nullptr;

 private:
  int pageCount_ = 0;
};

// The paper and frame-rate dialog, drawn without a system frame under its
// own title panel "画面大小设置等" and dragged by its panels.
class Tdlg_page : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_page(QWidget* parent = nullptr);
  // Width, height and frame rate into their boxes; the note, the sound file
  // and the GIF loop count kept to be handed back.
  void SetPageValues(int width, int height, const AnsiString& note, const AnsiString& sound, int fps,
                     int gifLoops);
  // The boxes as integers; 800, 600 and 12 when not a positive number.
  int GetPaperWidth() const;
  int GetPaperHeight() const;
  int GetFps() const;
  int GetGifLoops() const { return gifLoops_; }
  AnsiString GetNote() const { return note_; }
  AnsiString GetSound() const;
  // A preset's size into the boxes; the same preset pressed again (both
  // boxes already hold it) confirms the dialog.
  void ApplyPreset(int width, int height);
  // "432*768或360*640(9:16)": 360 × 640 when the width box holds "432".
  void ApplyPortraitPreset();
  // "按16:9横竖比计算另一边尺寸": the height from the width while the width box
  // has the focus, else the width from the height.
  void ApplyWideRatio();
  // "宽度与高度交换".
  void SwapSides();

  QLineEdit* EdWidth = nullptr;
  QLineEdit* EdHeight = nullptr;
  QLineEdit* EdFps = nullptr;
  QLineEdit* EdWav = nullptr;  // hidden: the document's sound file
  QLabel* LabFps = nullptr;
  QWidget* Pn_Stop = nullptr;
  QCheckBox* CB_Say_stop = nullptr;
  QSpinBox* Ed_Stop = nullptr;
  QToolButton* SpeedButton4 = nullptr;
  QToolButton* SpeedButton16 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  AnsiString note_;
  int gifLoops_ = 0;
};

}  // namespace hlxk
