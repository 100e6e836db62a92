// Tdlg_full_scr: the open document's pages one at a time, filling the
// screen, as a slide show ("幻灯片(&G)").  Page Up, Left, Up, the wheel up
// and the right button go back; Page Down, Right, Down, the wheel down and
// the left button go on; Home and End go to the ends; Esc and a double
// click close it.  Each showing starts at the main window's current page.
#pragma once

#include <QWidget>

#include "media/full_screen_view.h"
#include "platform/canvas.h"

namespace hlxk {

class TOpenDocument;
class TPagePictures;

class Tdlg_full_scr : public QWidget {
 public:
  Tdlg_full_scr(const TOpenDocument& document, TPagePictures& pictures, QWidget* parent = nullptr);

  void ShowCurrentPage();
  // Shown (again): from the main window's current page.
  void Open();
  void ShowPage(int index);
  // The move of a key or button, when it leads to another page.
  void Move(TViewerMove move);

  platform::TBitmap ViewPicture;
  int PageIndex = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  const TOpenDocument& document_;
  TPagePictures& pictures_;
  TFullScreenView view_;
  bool drawn_ = false;
};

// The one viewer, made on first use; shown maximised (not modal).
Tdlg_full_scr& ShowFullScreen(const TOpenDocument& document, TPagePictures& pictures, QWidget* parent);

}  // namespace hlxk
