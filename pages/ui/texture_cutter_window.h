// The texture cutter Tdlg_texture_make ("图片纹理剪切"): a picture opened,
// pasted or grabbed from the screen; a rectangle cut out of it with the
// mouse or the arrow keys (Ctrl or Shift: the size) and shown tiled in the
// preview on the left; 边界融解 softens the piece's edges; 细节编辑 shows
// the piece enlarged to paint pixel by pixel (white, opaque black,
// transparent, or a colour taken with the pipette or the right button);
// 保存 writes the piece as PNG (black transparent) or JPEG.  Opened without
// waiting, maximised; made on first use and kept with its picture.
#pragma once

#include <QDialog>

#include "pages/texture_cutter.h"

class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QSplitter;
class QToolButton;
class QWidget;

namespace hlxk {

class Tdlg_texture_make : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_texture_make(QWidget* parent = nullptr);

  // 打开, 粘贴, 抓屏 and a picture given directly.
  void OpenPicture();
  void PastePicture();
  void GrabScreen();
  void TakePicture(const QImage& picture);
  // 细节编辑 on or off; whether it is on.
  void ToggleDetailEditor();
  bool DetailEditorShown() const;
  // The detail editor's current colour (0: transparent), and the pen
  // (true) or the pipette chosen.
  void SetCurrentColour(platform::TColor colour);
  void ChoosePen(bool pen);
  // Everything drawn again from the cutter.
  void Redraw();
  void SavePiece();

  QToolButton *Button1 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button2 = nullptr,
              *Button7 = nullptr, *Button8 = nullptr, *Button5 = nullptr, *Button6 = nullptr;
  QWidget *PBox = nullptr, *Paper = nullptr, *PnEdit = nullptr, *EdPaper = nullptr;
  QScrollArea* ScrollBox2 = nullptr;
  QSplitter* Splitter1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QToolButton *SpeedButton1 = nullptr, *SpeedButton36 = nullptr, *SpeedButton27 = nullptr;
  QToolButton *Box_White = nullptr, *Box_Black1 = nullptr, *Box_Black2 = nullptr;
  QLabel *ColorBox = nullptr, *LabR = nullptr, *LabG = nullptr, *LabB = nullptr, *LabXY = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool PictureMouse(QEvent* event);
  bool EditorMouse(QEvent* event);
  void ShowColour();
  QRect EnlargedRect() const;

  TTextureCutter cutter_;
  platform::TColor colour_;
  bool pen_ = true;
  bool painting_ = false;
};

// The cutter, made on first use, shown maximised without waiting.
void ShowTextureCutter();

}  // namespace hlxk
