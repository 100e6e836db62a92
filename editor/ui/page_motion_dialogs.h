// The page motion dialog Tdlg_page_motion ("页面运动") and the page effect
// dialog Tdlg_page_TX ("页面特效"): the kind, the length of the run in pages
// or seconds, whether missing pages repeat the whole document (循环加页) and
// the strength 0 … 200; the motion also its direction, 循环 and 局部.  Both
// are made on first use and keep their controls between uses.
#pragma once

#include <QDialog>
#include <vector>

#include "platform/gbk.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QToolButton;
class QVBoxLayout;

namespace hlxk {

struct TPageRunChoice;

// What the two dialogs share.
class TPageRunDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows SB_Voice with a sound, the length as a real number's text, CBP
  // (pages or seconds) and keeps the frame rate and page count.
  void SetUp(int pageCount, int frameRate, bool hasSound, bool byPages, double length);
  // Pages mode: the length box as an integer; else Floor(frame rate × length).
  int GetPageCount() const;
  int Kind() const;
  int Strength() const;
  double Length() const;
  bool ByPages() const;
  // The answer into the choice (kind, strength, pages, length, 循环加页).
  virtual void Answer(TPageRunChoice& choice) const;
  virtual void UpdateLabels() = 0;

  std::vector<QRadioButton*> RG;
  QLineEdit* EdT = nullptr;
  QLabel* LabT = nullptr;
  QCheckBox* CBP = nullptr;
  QCheckBox* CB_Loop = nullptr;
  QToolButton* SB_Voice = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QLabel* LabBar = nullptr;
  QLabel* Lab = nullptr;

 protected:
  // The kinds (UTF-8 captions) in two columns, the length row, then what
  // the derived dialog adds into `extra`, then the strength and buttons.
  TPageRunDialog(const char* caption, const char* lengthPages, const char* lengthSeconds,
                 const std::vector<const char*>& kinds, QWidget* parent);
  virtual void KindChosen() {}
  QVBoxLayout* extra = nullptr;
  int pageCount_ = 0, frameRate_ = 12;

 private:
  void LengthModeChanged();
  const char* lengthPages_;
  const char* lengthSeconds_;
};

class Tdlg_page_motion : public TPageRunDialog {
  Q_OBJECT

 public:
  explicit Tdlg_page_motion(QWidget* parent = nullptr);
  void Answer(TPageRunChoice& choice) const override;
  void UpdateLabels() override;

  QGroupBox* RG1 = nullptr;
  std::vector<QRadioButton*> Directions;
  QCheckBox* CB = nullptr;
  QCheckBox* CB_Win = nullptr;

 protected:
  void KindChosen() override;
};

class Tdlg_page_TX : public TPageRunDialog {
  Q_OBJECT

 public:
  explicit Tdlg_page_TX(QWidget* parent = nullptr);
  void UpdateLabels() override;

 protected:
  void KindChosen() override;
};

// "背景逐渐调亮或调暗": RG 不变 / 调亮 / 调暗 and the amount 0 … 100 (preset
// 50).  Moving the bar while 不变 is chosen chooses 调亮; choosing 调亮 or 调暗
// with the bar below 10 puts it at 50.
class Tdlg_bk_adjust : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_bk_adjust(QWidget* parent = nullptr);
  void SetUp(int kind, int amount);
  int Kind() const;
  int Amount() const;

  std::vector<QRadioButton*> RG;
  QSlider* TrackBar1 = nullptr;
};

}  // namespace hlxk
