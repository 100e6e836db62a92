// The block-program editor window Tdlg_program_graph: a window without a
// border that stays on top at the right edge of the screen.  From the top:
// the title strip PnCaption (drag moves the window, double click switches
// the size), the toolbar PnTop with the size, close and auto-hide buttons,
// the canvas Paper (program and palette, painted by the model) and the
// statement panel PnB at the bottom.  Everything the mouse and the edit
// menu do goes to the model (blockeditor/program_graph_model.h), so it is
// tested without a window; the window only turns Qt events into its calls.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "blockeditor/editor_frame.h"
#include "blockeditor/program_graph_model.h"
#include "blockeditor/program_run.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;

namespace hlxk {

class TForm1;
class TTransparentPanel;
class Tdlg_program_graph;

// The canvas Paper: shows the model's CanvasBmp and hands it the mouse, the
// wheel and the scrolling keys.
class TBlockPaper : public QWidget {
  Q_OBJECT
 public:
  TBlockPaper(Tdlg_program_graph& owner, TProgramGraphModel& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Tdlg_program_graph& owner_;
  TProgramGraphModel& model_;
  QTimer* scrollTimer_ = nullptr;  // Timer_scroll: edge scrolling of a drag
};

class Tdlg_program_graph : public QWidget {
  Q_OBJECT
 public:
  // The runs draw on the main window's paper and end in its current page
  // (none: the runs are only shown in the window's own run object).
  explicit Tdlg_program_graph(TForm1* mainForm = nullptr, QWidget* parent = nullptr);
  ~Tdlg_program_graph() override;

  TProgramGraphModel Model;
  // The private page, interpreter and runtime the runs use, for the
  // window's whole life.
  std::unique_ptr<TBlockProgramRun> Run;
  // Where the main window's paper ends on the screen, and whether its page
  // panel shows; both may stay empty (0, not shown).
  std::function<int()> PaperRight;
  std::function<bool()> PagePanelVisible;

  bool Maximised = false;
  int SavedHeight = 0;
  bool AutoHidden = false;

  TBlockPaper* Paper() const { return paper_; }
  QWidget* PnCaption() const { return caption_; }
  QToolButton* SB_Max() const { return sbMax_; }
  QToolButton* SB_Win() const { return sbWin_; }
  QWidget* PnB() const { return pnB_; }
  QWidget* Overlay() const;
  QLabel* PnHint() const { return hint_; }
  QMenu* PopupMenu1() const { return popupMenu1_; }
  QTimer* Timer_auto_hide() const { return timerAutoHide_; }
  QToolButton* SB_Play() const { return sbPlay_; }
  QToolButton* SB_Stop() const { return sbStop_; }
  QTimer* RunTimer() const { return timerRun_; }

  // The play button: pending edits are committed, the program runs from
  // the event loop (a second press during a run ends it).
  void SB_PlayClick();
  // The stop button (also the main window's Esc and other windows).
  void SB_StopClick();

  void SB_MaxClick();
  void SB_WinClick();
  void PnCaptionDblClick();
  void ReapplyWindowSize();
  void SpeedButton25Click();
  void Timer_auto_hideTimer(bool pointerInside);
  void UnhideWindow();
  // A short message over the bottom of the canvas for 10 seconds; kind 1
  // makes it a link to the program's folder.
  void ShowHintMessage(const AnsiString& text, int kind);
  void SetTeacherMode(bool on);
  void EnableStatementPanel(bool on);
  void OverlayClick();
  void SetTeacherStripVisible(bool on);
  // Opens the edit menu at the screen point + (2, 2).
  void OpenEditMenu(const QPoint& globalPos);
  void CloseEditor();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyFrame(const TEditorFrame& frame);
  TEditorFrameInput FrameInput() const;
  void BuildEditMenu();
  void UpdateEditMenu();

  QWidget* caption_ = nullptr;
  QToolButton* sbMax_ = nullptr;
  QToolButton* sbWin_ = nullptr;
  QToolButton* sbAutoHide_ = nullptr;
  QWidget* teacherStrip_ = nullptr;
  TBlockPaper* paper_ = nullptr;
  QWidget* pnB_ = nullptr;
  TTransparentPanel* overlay_ = nullptr;
  QLabel* hint_ = nullptr;
  QMenu* popupMenu1_ = nullptr;
  QTimer* timerHint_ = nullptr;
  QTimer* timerAutoHide_ = nullptr;
  QToolButton* sbPlay_ = nullptr;
  QToolButton* sbStop_ = nullptr;
  QTimer* timerRun_ = nullptr;  // turns the run's statements, one frame a turn
  QPoint dragFrom_;
  bool captionPressed_ = false;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* cut_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* paste_ = nullptr;
  QAction* tempDelete_ = nullptr;
  QAction* expandAll_ = nullptr;
};

}  // namespace hlxk
