// The small character dialogs, each kept for the whole run: the shadow
// settings Tdlg_shadow ("阴影设置"), the track-scale question Tdlg_trk_scale
// ("输入缩放比例", made at start-up) and the frame-range dialog
// Tdlg_cut_act_jpgs ("截取图片").  确定 gives 1, 取消 (Esc, closing) 2.
#pragma once

#include <QDialog>

#include "platform/gbk.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace hlxk {

class Tdlg_shadow : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_shadow(QWidget* parent = nullptr);
  // The slant of the choice (small 60 … projected 90 / 0; negative to the left).
  int GetShadowAngle() const;
  QButtonGroup* RG1 = nullptr;  // 方向: 0 左, 1 右
  QButtonGroup* RG2 = nullptr;  // 大小: 小, 中, 大, 投影
  QLabel* Preview = nullptr;

 private:
  void DrawPreview();
};

class Tdlg_trk_scale : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_trk_scale(QWidget* parent = nullptr);
  // The scale to write: empty for 1 or a value not above 0.
  AnsiString GetScale() const;
  // The spin button: ± 0.01.
  void Step(double by);
  QLineEdit* Edit = nullptr;
};

class Tdlg_cut_act_jpgs : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_cut_act_jpgs(QWidget* parent = nullptr);
  // Both boxes run from 1 to the seconds of the captured frames (10 a
  // second, rounded up).
  void SetCapturedFrames(int frames);
  QSpinBox* UDBg = nullptr;  // 开始(秒)
  QSpinBox* UDEd = nullptr;  // 时长(秒)
};

// The dialogs, made on first use and kept.
Tdlg_shadow& ShadowDialog();
Tdlg_trk_scale& TrackScaleDialog();
Tdlg_cut_act_jpgs& FrameRangeDialog();
// The track-scale question over the text; its modal result.
int AskTrackScale(const AnsiString& text);

}  // namespace hlxk
