// The reference picture window Tdlg_look_jpg ("图片") in its picture mode: a
// small window that stays over the drawing canvas and shows a picture for
// the child to copy.  The picture comes from a file ("打开文件"), from the
// clipboard ("粘贴") or from the main window; the window zooms it ("缩小",
// "原始尺寸", "放大", the wheel), changes its own size ("窗口大小改变"),
// picks colours from it for the main window ("吸色管") and puts it onto the
// canvas ("放到画布上").  Without the eyedropper a press on the picture
// drags the window.  The scaling rules are tutorials/reference_picture.h.
#pragma once

#include <QDialog>
#include <QImage>

#include "platform/gbk.h"
#include "shapes/png_image.h"
#include "tutorials/reference_picture.h"

class QLabel;
class QTimer;
class QToolButton;

namespace hlxk {

struct TTutorialHosts;

class Tdlg_look_jpg : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_look_jpg(QWidget* parent = nullptr);
  ~Tdlg_look_jpg() override;

  // The main window whose program folder, colours and canvas it serves
  // (kept by the caller; null: none).
  void Attach(const TTutorialHosts* hosts) { hosts_ = hosts; }

  // Scale for the window's size, lay out, repaint.
  void FitPicture();
  // The picture file (model path) through the bounded picture loader; on
  // success fitted and repainted, else nothing changes.
  bool LoadPicture(const AnsiString& file);
  // The picture becomes this one (fitted).
  void SetPicture(const QImage& picture);
  // Records the picture for the next start (RememberReferencePicture).
  bool RememberPicture(const AnsiString& name);
  // The clipboard's bitmap becomes the picture (not remembered); false when
  // the clipboard holds none.
  bool PasteFromClipboard();

  const TPngImage& Picture() const { return picture_; }
  double Scale() const { return scale_.scale; }
  // The picture's rectangle in the window.
  QRect PictureRect() const;
  // The colour picked at a window point (eyedropper on): shown in PnColor
  // and handed to the main window (border with the right button).
  void PickColour(const QPoint& at, bool border);
  void Zoom(TReferenceZoom zoom);
  // "窗口大小改变": the next of the three sizes.
  void NextSize();

  QToolButton* SB_Open = nullptr;
  QToolButton* BN_Paste = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* Bn_Zoom_out = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QToolButton* Bn_Zoom_in = nullptr;
  QToolButton* SB_Suck = nullptr;
  QToolButton* SB_Max = nullptr;
  QLabel* PnColor = nullptr;
  QWidget* PaintBox1 = nullptr;
  QTimer* Timer2 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void LayOut();
  void OpenFileClick();
  void PasteClick();
  void PutOnCanvasClick();

  const TTutorialHosts* hosts_ = nullptr;
  TPngImage picture_;
  TReferencePictureScale scale_;
  int sizeStep_ = 0;  // SB_Max's tag
};

}  // namespace hlxk
