// The start pad Tdlg_start: a borderless, half-transparent green pad in the
// program's outline shape, shown when the program opens.  Its buttons give
// the workspace to begin with as the modal result (7 "动漫绘画", 8 "视频创作",
// 9 "少儿编程", 3 "智能教学", 5 "项目" and 4 "示例" hidden, 1001 upload from
// a phone, 1002 download to a phone); the recent files below give 6 with the
// chosen file; Esc, or a click anywhere else in the program, closes it with
// 2 after 100 ms.  The check box "记住选项，下次自动打开" is read by the
// caller afterwards.
#pragma once

#include <QDialog>
#include <vector>

#include "platform/gbk.h"
#include "platform/points.h"
#include "platform/string_list.h"

class QCheckBox;
class QListWidget;
class QTimer;
class QToolButton;

namespace hlxk {

// The pad's outline: numbers collected up to "," (x) or ";" (y, the point
// ends); a number that is not an integer counts 0; at most 57 points.
std::vector<TPoint> ParseStartOutline(const AnsiString& text);
// The outline text of the pad.
const AnsiString& StartOutlineText();

class Tdlg_start : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_start(QWidget* parent = nullptr);
  ~Tdlg_start() override;

  // Fills the recent-file list (most recent first).
  void Prepare(const TStringList& recent);
  // Shows the pad and waits until it closes; the result.  Other windows
  // keep their input meanwhile, so that a click on them closes the pad.
  int RunPad();

  // The check box takes the scheme's panel colour (0x00BBGGRR).
  void SetPanelColour(int colour);
  bool RememberChoice() const;
  // The recent file chosen (result 6); empty otherwise.
  const AnsiString& ChosenFile() const { return chosenFile_; }
  const std::vector<TPoint>& Outline() const { return outline_; }

  QToolButton* SpeedButton2 = nullptr;  // 动漫绘画, 7
  QToolButton* SpeedButton6 = nullptr;  // 视频创作, 8
  QToolButton* SpeedButton8 = nullptr;  // 少儿编程, 9
  QToolButton* SpeedButton5 = nullptr;  // 智能教学, 3
  QToolButton* SpeedButton3 = nullptr;  // 项目, 5 (hidden)
  QToolButton* SpeedButton4 = nullptr;  // 示例, 4 (hidden)
  QToolButton* SpeedButton9 = nullptr;  // 从手机上传文件, 1001
  QToolButton* SpeedButton1 = nullptr;  // 从电脑下载文件到手机, 1002
  QCheckBox* CB = nullptr;
  QListWidget* LB_His = nullptr;
  // 50 ms after the pad shows, once: the start animation begins behind it
  // (startAnimation).
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;
  QTimer* Timer_Down = nullptr;

 Q_SIGNALS:
  // Time for the start animation behind the pad.
  void startAnimation();

 public Q_SLOTS:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QToolButton* AddButton(const AnsiString& caption, const AnsiString& hint, int result, int x,
                         int y, int w, int h);

  std::vector<TPoint> outline_;
  AnsiString chosenFile_;
  TStringList recent_;
  bool filtering_ = false;
};

}  // namespace hlxk
