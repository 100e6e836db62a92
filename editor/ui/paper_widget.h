// The canvas of the main window (the paint box `Paper`): copies the paper
// picture (or the current layer alone) to the screen and hands the mouse to
// the model's canvas tools (TForm1::PaperMouseDown … in
// editor/main_window_model.h), so everything the mouse does is testable
// without a window.  Presses in the scroll box around the paper go to
// TForm1::ScrollBox1MouseDown.
#pragma once

#include <QWidget>

class QMenu;

#include "editor/main_window_model.h"

namespace hlxk {

class PaperWidget : public QWidget {
  Q_OBJECT
 public:
  PaperWidget(TForm1& form, QWidget* parent);

  // The paper's context menu PopupMenu1, its items made (they are made as
  // the menu is first needed).
  QMenu* PopupMenu1() const;
  // Shows the items that fit the selection (PopupMenu1's OnPopup).
  void PopupMenu1Popup();
  // Shows PopupMenu1 at the mouse position plus (2, 2) and waits until it
  // closes (the model's paper menu, TMainWindowView::PaperMenu).
  void ShowPopupMenu();
  // The pinned strip Pn_Hang of the window is hidden.
  void HidePinnedStrip();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Presses in the scroll box beside the paper (ScrollBox1MouseDown).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPopupMenu();
  void MakePopupItems(QMenu& menu);

  TForm1& form_;
  QMenu* popupMenu_ = nullptr;
};

}  // namespace hlxk
