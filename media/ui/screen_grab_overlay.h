// Tdlg_screen_cut: the screen grab shown over the whole screen, borderless
// and maximised, with the selection's handles and two buttons under it
// (确定 closes with 1, 取消 and Esc cancel).  Made on first use and kept.
#pragma once

#include <QDialog>

#include "media/screen_grab.h"
#include "platform/canvas.h"

class QPushButton;
class QWidget;

namespace hlxk {

class Tdlg_screen_cut : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_screen_cut(QWidget* parent = nullptr);
  ~Tdlg_screen_cut() override;

  // Takes the screen picture (kept by the caller) and the mode, prepares the
  // selection and draws the overlay.
  void StartGrab(const platform::TBitmap& screen, int mode);
  bool CopySelection(platform::TBitmap& picture) const { return grab_.CopySelection(picture); }
  platform::TColor PickedColour() const { return grab_.PickedColour(); }
  TRect Chosen() const { return grab_.Chosen(); }
  // The work picture freed and the screen picture forgotten.
  void ReleaseBitmaps();

  QWidget* ButtonPanel = nullptr;
  QPushButton *OkButton = nullptr, *CancelButton = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Redraw();
  void PlaceButtons();

  TScreenGrab grab_;
  std::unique_ptr<platform::TBitmap> work_;
};

// The whole grab: the dialog on the screen picture in the mode, shown
// modally; true with the chosen rectangle (normalised) and, in colour mode,
// the colour when 确定 was pressed.
bool RunScreenGrab(const platform::TBitmap& screen, int mode, TRect& chosen, int& colour);

}  // namespace hlxk
