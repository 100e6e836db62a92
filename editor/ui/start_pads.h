// The small start pads beside the start pad Tdlg_start: Tdlg_mp4_start, the
// video-creation pad the block editor shows when it is entered for video
// creation; Tdlg_new_all, the chooser of what to make new (AskNewKind); and
// Tdlg_drv, the install-drive dialog of the first-run check.  Each gives
// its answer as the modal result and moves when its background is dragged.
#pragma once

#include <QDialog>

#include "platform/gbk.h"

class QComboBox;
class QMenu;
class QToolButton;

namespace hlxk {

// A borderless dialog that a press on its background (or on a plain panel)
// moves as if by its caption.
class TBorderlessPad : public QDialog {
  Q_OBJECT

 public:
  explicit TBorderlessPad(QWidget* parent = nullptr);
  // Panels and the form take the scheme's panel colour (0x00BBGGRR).
  void SetPanelColour(int colour);
  // Esc and closing answer 2.
  void reject() override { done(2); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  // A speed button with a caption and hint that closes with `result`.
  QToolButton* AddButton(const AnsiString& caption, const AnsiString& hint, int result);
};

class Tdlg_mp4_start : public TBorderlessPad {
  Q_OBJECT

 public:
  explicit Tdlg_mp4_start(QWidget* parent = nullptr);
  // Does nothing; the block editor calls it before it shows the pad.
  void Prepare() {}
  // "历史": fills the history menu once (RecentProgramsNewestFirst) and
  // pops it up at the mouse.  The menu is filled when the pad shows, and
  // "历史" is greyed while it holds nothing.
  void FillHistoryMenu();
  void ShowHistory();
  // A history item chosen: its file, result 4.
  void HistoryItemClick(const AnsiString& file);

  AnsiString ChosenFile;
  QMenu* HisMenu = nullptr;
  QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton5 = nullptr,
              *SpeedButton4 = nullptr, *SpeedButton3 = nullptr, *SB_No = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

class Tdlg_new_all : public TBorderlessPad {
  Q_OBJECT

 public:
  explicit Tdlg_new_all(QWidget* parent = nullptr);
  QToolButton *SB_New_MP4 = nullptr, *SB_New_Path = nullptr, *SBNew = nullptr,
              *SpeedButton13 = nullptr;
};

// The chooser at the mouse cursor plus 3 pixels: 6 project, 1 folder,
// 7 file, 2 closed.
int AskNewKind(QWidget* parent = nullptr);

class Tdlg_drv : public TBorderlessPad {
  Q_OBJECT

 public:
  explicit Tdlg_drv(QWidget* parent = nullptr);
  // The drive letter chosen ("C").
  AnsiString Drive() const;
  QComboBox* Drv = nullptr;
};

}  // namespace hlxk
