// The developer's small windows: the memory monitor "查看内存使用情况"
// (Tdlg_look_memory), the debug window "调试信息" (Tdlg_msg) with its
// "FFMPEG命令" box, which runs ffmpeg alone and only while the developer
// marker (DebugOn) is set, and the block editor's debug window
// "调试信息窗口" (Tdlg_graph_info).  Each is made on first use, kept, and
// shown without waiting.
#pragma once

#include <QDialog>

#include "platform/gbk.h"
#include "platform/memory_status.h"

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace hlxk {

class TForm1;

class Tdlg_look_memory : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_look_memory(QWidget* parent = nullptr);
  // The memo and the three gauges show the status.
  void ShowStatus(const platform::TMemoryStatus& status);
  QPlainTextEdit* Memo1 = nullptr;
  QProgressBar *GaugePhysical = nullptr, *GaugePageFile = nullptr, *GaugeVirtual = nullptr;
  QPushButton *BnTrim = nullptr, *BnClose = nullptr;
  QTimer* Timer1 = nullptr;  // every 3000 ms while shown

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Refresh();
};

class Tdlg_msg : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_msg(TForm1& form, QWidget* parent = nullptr);
  // Timer1 (1 s): the collected DebugText when it changed, and an empty line.
  void Timer1Timer();
  // "清空": the memo and the debug texts emptied.
  void ClearClick();
  // "执行": the typed ffmpeg line run hidden in the program folder, its
  // output in the memo; false (nothing run) for a line that is not
  // ffmpeg's or while the developer marker is off.
  bool RunFfmpegClick();
  // "保存": the memo as a text file.
  void SaveClick();
  // "素材": an element file painted on the paper.
  bool PaintElementFile(const AnsiString& file);
  // "屏幕画线": a polyline through the box's points (the memo's selection
  // when the box is empty) with a mark at each; "多边形": the memo's
  // selected points as a red polygon.
  void DrawLineClick();
  void PolygonClick();
  // "求两线段的夹度" and "一条线段的角度": the angle added to the memo, or
  // "数据太少".
  void AngleOfTwoLinesClick();
  void AngleOfOneLineClick();
  QPlainTextEdit* Memo1 = nullptr;
  QLineEdit* EdFfmpeg = nullptr;
  QPushButton* BnRun = nullptr;
  QLineEdit* EdPoints = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AnsiString SelectedText() const;
  void Add(const AnsiString& line);
  TForm1& form_;
  AnsiString shown_;  // the debug text shown last
  bool pendingCopy_ = false;
};

class Tdlg_graph_info : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_graph_info(QWidget* parent = nullptr);
  QPlainTextEdit* Memo1 = nullptr;
};

// "查看内存使用情况(&L)": the memory monitor, on top.
Tdlg_look_memory& ShowMemoryMonitor();
// TForm1.ShowDebugText: the debug window (only behind the developer
// marker; nullptr otherwise).
Tdlg_msg* ShowDebugWindow(TForm1& form);
// The block editor's debug window, placed at the screen's right edge less
// the editor's width with its bottom on the task bar; a non-empty text
// replaces the memo's.
Tdlg_graph_info& ShowGraphDebugWindow(const AnsiString& text, int editorWidth);

}  // namespace hlxk
