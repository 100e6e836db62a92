// The frame overlay editor of the video tool window (PnSize): the paint box
// Paper showing the first frame with the selection and its grips, the header
// Panel7 by which the editor is dragged, with the text bar PnTxt ("字体",
// "字号加大", "字号减小", the subtitle EdTxt) and "确定" / "取消", and the
// font panel PnColor (font list, shadow distance, "竖向", "粗体", colour
// box).  The model is media/video_overlay.h.
#pragma once

#include <QWidget>

#include "media/video_overlay.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace hlxk {

class TOverlayPaper;

class TVideoOverlayEditor : public QWidget {
  Q_OBJECT
 public:
  explicit TVideoOverlayEditor(QWidget* parent);

  TVideoOverlay& Overlay() { return overlay_; }
  // Lays the selection out for the mode and shows the editor with the text
  // bar in subtitle mode ("输入字幕" when EdTxt is empty).
  void Open(int mode);
  // Hides the editor and its font panel.
  void Close();
  // The layout of the mode for the paint box's size, redrawn.
  void Layout();

  TOverlayPaper* Paper = nullptr;
  QWidget* Panel7 = nullptr;
  QWidget* PnTxt = nullptr;
  QLineEdit* EdTxt = nullptr;
  QWidget* PnColor = nullptr;
  QComboBox* CBFonts = nullptr;
  QCheckBox* CheckVertical = nullptr;
  QCheckBox* CheckBold = nullptr;
  QWidget* ColorBox = nullptr;

 Q_SIGNALS:
  void Confirmed();
  void Cancelled();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Changed();
  void ShowFontPanel();
  TVideoOverlay overlay_;
  // Whether a change of EdTxt is the subtitle's.
  bool textBarFlag_ = true;
  QPoint dragFrom_;
};

}  // namespace hlxk
