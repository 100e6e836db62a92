// The borderless picture popup for notices: a picture (an animated GIF or a
// JPEG) in an always-on-top navy window with a small close button.  A press
// in its top 20 pixels drags it; a press below opens the notice's link in
// the web browser.
#pragma once

#include <QDialog>

#include "platform/gbk.h"

class QLabel;
class QMovie;
class QToolButton;

namespace hlxk {

class Tdlg_gif : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_gif(QWidget* parent = nullptr);
  ~Tdlg_gif() override;

  // Loads the picture (model path), sizes the window to it and places it by
  // position (see PicturePopupTopLeft); false when the file does not exist
  // or cannot be loaded.  The caller then shows the window, not modally.
  bool ShowPicture(const AnsiString& path, const AnsiString& link, int position);

  const AnsiString& PicturePath() const { return path_; }
  const AnsiString& Link() const { return link_; }
  // The folder of older notice pictures (kept; nothing is deleted there).
  AnsiString OldPictureFolder;

  // True when the link is opened on a click: only http and https
  // addresses are.
  static bool IsOpenableLink(const AnsiString& link);

  QLabel* Image1 = nullptr;
  QToolButton* SB = nullptr;
  QMovie* Gif = nullptr;  // the GIF being shown, or nullptr

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void StopGif();
  void UpdateCursor(int y);
  void OpenLink();

  AnsiString path_;
  AnsiString link_;
  QPoint dragOffset_;
  bool dragging_ = false;
};


}  // namespace hlxk
