// The picture zoom, rotate and crop dialog "图片缩放与裁剪" (Tdlg_jpg): the
// tool bar Panel1 (另存为, 复制, 框选, 不规则图形裁剪, 裁剪, 缩放, 艺术处理, the
// turns), the drawing area Paper and the right panel with the size label,
// "临摹", "小窗", OK and cancel.  The picture and its selection are the
// model's (pages/picture_zoom_crop.h).  Made on first use and kept: the
// picture of the last use stays in it.
#pragma once

#include <QDialog>

#include "pages/picture_zoom_crop.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

namespace hlxk {

class Tdlg_jpg : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_jpg(QWidget* parent = nullptr);
  ~Tdlg_jpg() override;

  TPictureZoomCrop& Model() { return model_; }
  // The main paper's size, for 画面宽度 / 画面高度.
  void SetPaperSize(int width, int height);
  // The model's loads, the view fitted to the drawing area.  A file that
  // cannot be taken is refused with a message in the user's words
  // ("文件不存在", "图片打不开", "图片太大…"), and false: the caller does not
  // show the dialog.
  bool OpenPictureFile(const AnsiString& path);
  bool LoadPictureFile(const AnsiString& path, double aspect);
  void LoadBitmap(const TBitmap& bitmap);
  // The start aspect of 框选 (width : height), until the dialog closes.
  void SetSelectionAspect(int width, int height);
  // Shows the view again after a change of the model.
  void Refresh();
  // Showing starts with the options as the caller set them; closing hides
  // the angle box and "临摹" and forgets the start aspect.
  int exec() override;

  QWidget* Paper() const;
  QCheckBox* CB_Look = nullptr;
  QCheckBox* CB_Win = nullptr;
  QLabel* LabSize = nullptr;
  QToolButton* SB_Cut = nullptr;
  QToolButton* SB_Cut_Mul = nullptr;
  QMenu* PoMenu = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QWidget* PnSz = nullptr;
  QLineEdit* EdW = nullptr;
  QLineEdit* EdH = nullptr;
  QCheckBox* CB = nullptr;
  QLineEdit* EdAng = nullptr;
  QPushButton* Bn = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  class TPaper;
  void ShowResizePanel();
  // A file that cannot be taken ends the use with the message.
  bool Refused(const AnsiString& path);
  void Unused(const AnsiString& problem);
  // Shown after a load: false (with the message) when nothing was loaded.
  bool Loaded(bool loaded);
  // Closing: the angle box and "临摹" hidden, the start aspect forgotten.
  void EndUse();
  // The view after a command, and the reason when it changed nothing.
  void RefreshOrTell(const AnsiString& problem);
  void SaveAsClick();
  TPictureZoomCrop model_;
  TPaper* paper_ = nullptr;
  int paperWidth_ = 0, paperHeight_ = 0;
  AnsiString saveName_;
};

Tdlg_jpg& PictureZoomCropDialog(QWidget* parent = nullptr);

}  // namespace hlxk
