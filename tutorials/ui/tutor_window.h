// The tutor window Tdlg_teacher ("趣画老师"): a small always-on-top window
// with the tutor's picture and "点我".  A click on the picture or the label
// asks the control dispatcher for the next step and hands the reply (the
// step result text) to the pointer; the window then shows the tutor talking
// while the sentence plays and polls the dispatcher ("/chk") until the step
// is done — "NEXT" goes on by itself (a chained step), "OK" enables "点我"
// again.  Its menu repeats the step, goes back one, three or five
// sentences, starts again, runs the lesson continuously with a chosen
// pause, chooses the voice and silences it.  Closing only hides it.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "platform/gbk.h"

class QLabel;
class QMenu;
class QAction;
class QToolButton;

namespace hlxk {

class TStepPointer;
class TTeachControl;
class TTutorialPlayer;
// --- tutorial video recording
class TMainDisplay;
class TTeachEditRecorder;
class TTutorialVideoMenu;
class TWorkFolders;
// --- end of tutorial video recording

class Tdlg_teacher : public QWidget {
 public:
  Tdlg_teacher(TTeachControl& control, TTutorialPlayer& player, TStepPointer& pointer, QWidget* parent = nullptr);
  ~Tdlg_teacher() override;

  // The next step: "点我" disabled, "/teach_do" sent, its reply applied;
  // with voiceOff the tutor is silent for this step.
  void RequestNextStep(bool voiceOff = false);
  // RequestNextStep when "点我" is enabled.
  void NextIfReady();
  void ApplyStepResult(const AnsiString& result);
  // Timer_show: the first step of a newly opened tutorial 100 ms later.
  void StartDelayed();
  // The talking animation (2 ms later) and its end.
  void StartTalking();
  void StopTalking();
  // The small form (there is no way back but reopening).
  void MakeSmall();
  // Continuous mode ("连续(&S)").
  void SetContinuous(bool on);
  bool Continuous() const;
  // The tutor's still picture, as the cover screen shows it.
  QImage StillPicture() const;

  // --- tutorial video recording: the menu's video items, attached by the
  // program (they need the tutorial editor's settings; shown while the
  // editor exists).
  void AttachVideoRecording(TTeachEditRecorder& editors, TMainDisplay& display, const TWorkFolders& folders);
  TTutorialVideoMenu* VideoMenu() const { return video_.get(); }
  // "单行生成视频-有语音": the tutorial editor's selected step recorded as
  // its clip; false when it was not recorded.
  bool RecordSelectedStepVideo();
  // The still or the talking picture, as a video's blinking frames show it.
  void ShowTutorPicture(bool talking) { ShowPicture(talking); }
  // --- end of tutorial video recording

  // What tests and the menu look at.
  QLabel* Label1() const { return label_; }
  QMenu* PopupMenu1() const { return menu_; }
  bool Polling() const { return poll_.isActive(); }
  bool Talking() const { return say_.isActive() || sayStart_.isActive(); }
  bool Small() const { return small_; }
  int ContinuousDelay() const { return delayMs_; }
  // One tick of Timer1 (the poll), of Timer_Say and of Timer_Auto.
  void PollTick();
  void SayTick();
  void AutoTick();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void NextClick();
  void MenuRequest(std::string_view path, bool hideArrow);
  void BuildVoiceMenu();
  void ShowPicture(bool talking);
  // A step item (back: the sentences it goes back, 0 for repeating and
  // starting again) has a step to play.
  bool StepItemOffered(int back) const;

  TTeachControl& control_;
  TTutorialPlayer& player_;
  TStepPointer& pointer_;
  QLabel* image1_ = nullptr;   // still
  QLabel* image2_ = nullptr;   // talking
  QLabel* label_ = nullptr;    // "点我"
  QToolButton* minWin_ = nullptr;
  QToolButton* close_ = nullptr;
  QToolButton* teachSmall_ = nullptr;
  QMenu* menu_ = nullptr;
  QMenu* voices_ = nullptr;
  QAction* continuous_ = nullptr;
  QAction* voiceOff_ = nullptr;
  QAction* closeItem_ = nullptr;              // "关闭(&C)"
  std::vector<std::pair<QAction*, int>> stepItems_;  // "重听(&R)" … "上五句(&F)"
  std::unique_ptr<TTutorialVideoMenu> video_;  // tutorial video recording
  QTimer show_, auto_, poll_, say_, sayStart_;
  int pollTicks_ = 0;
  int delayMs_ = 2000;
  bool small_ = false;
  bool talkingFrame_ = false;
  QPoint dragFrom_;
  bool dragging_ = false;
  bool pressed_ = false;
};

}  // namespace hlxk
