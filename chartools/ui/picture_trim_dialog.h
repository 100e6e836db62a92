// The picture trimming dialog "图片修边" (Tdlg_bmp_cut): the tool bar Panel1
// (保存为文件, 放大, 缩小, the turns, 任意角度旋转 with its angle panel, the
// mirrors, OK and cancel) over the scroll box ScrollBox1 holding the paint
// box Paper, where the outline is drawn with the mouse and the keys.  The
// picture and its outline are the model's (chartools/picture_trim.h).
// Made on first use and kept; SetPicture starts every use afresh.
//
//   Tdlg_bmp_cut& trim = PictureTrimDialog(parent);
//   trim.SetPicture(png);
//   if (trim.exec() == 1) trim.GetResult(png);
#pragma once

#include <QDialog>

#include "chartools/picture_trim.h"

class QLineEdit;
class QScrollArea;
class QWidget;

namespace hlxk {

class Tdlg_bmp_cut : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_bmp_cut(QWidget* parent = nullptr);
  ~Tdlg_bmp_cut() override;

  TPictureTrim& Model() { return model_; }
  void SetPicture(const TPngImage& picture);
  // After OK: the trimmed transparent picture, or the picture as given when
  // the outline was never edited.
  void GetResult(TPngImage& picture) const { model_.GetResult(picture); }
  // The display composed again and shown.
  void Compose();

  QWidget* Paper() const;
  QScrollArea* ScrollBox1 = nullptr;
  QWidget* PnAng = nullptr;
  QLineEdit* EdAng = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class TPaper;
  void Layout();
  void Reshaped(const AnsiString& problem);
  void SaveClick();
  TPictureTrim model_;
  TBitmap display_;
  TPaper* paper_ = nullptr;
  QWidget* holder_ = nullptr;
};

Tdlg_bmp_cut& PictureTrimDialog(QWidget* parent = nullptr);

}  // namespace hlxk
