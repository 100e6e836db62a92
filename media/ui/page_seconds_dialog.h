// Tdlg_input_ti ("生成N秒页面"): how many seconds the document should last and
// which of its last pages repeat to fill them (media/page_seconds.h holds
// its rules).  Made on first use and kept, so its boxes keep the last values.
#pragma once

#include <QDialog>
#include <functional>

#include "platform/gbk.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QWidget;

namespace hlxk {

class Tdlg_input_ti : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_input_ti(QWidget* parent = nullptr);

  // The frame rate, the page count and the document's sound file: the
  // status line tells how long the pages last; "语音秒数" shows only with a
  // sound file.  The boxes keep their texts.
  void SetUp(int frameRate, int pageCount, const AnsiString& soundFile);
  // The seconds box preset.
  void SetSeconds(int seconds);
  double GetSeconds() const;
  int GetRepeatCount() const;
  // What "语音秒数" puts into the seconds box (the sound's whole seconds;
  // nothing when not above 0).
  std::function<int()> SoundSeconds;

  QLabel* Lab = nullptr;
  QLineEdit *EdTi = nullptr, *EdN = nullptr;
  QToolButton *SB_Voice = nullptr, *UpTi = nullptr, *DownTi = nullptr, *UpN = nullptr, *DownN = nullptr;
  QRadioButton* RG[3] = {};
  QWidget* Pn = nullptr;

 private:
  int Choice() const;
  int pageCount_ = 0;
};

Tdlg_input_ti& InputSecondsDialog();

}  // namespace hlxk
