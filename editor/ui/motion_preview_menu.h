// The menu "人物动作(&M)" of the main window: one entry per built-in motion
// (walk, run, wave, jump …) that lets the selected skeleton figure perform
// it on the paper, frame by frame on a timer, and "停止动作" to end it.
#pragma once

#include <QObject>

#include "editor/motion_preview.h"

class QMainWindow;

namespace hlxk {

class TForm1;

// The menu's side of the model's motion preview (TForm1::MotionPreview,
// played by its own timer).
class MotionPreviewPlayer : public QObject {
  Q_OBJECT
 public:
  MotionPreviewPlayer(TForm1& form, QObject* parent);
  // Starts the named motion on the selected figure; false when it cannot.
  bool Play(const AnsiString& motion_name);
  void Stop();
  // One frame of the running motion (a tick of the model's timer).
  void Tick();
  const TMotionPreview& Preview() const;

 private:
  TForm1& form_;
};

// Adds the menu to the window's menu bar; the player is a child of the
// window named "MotionPreviewPlayer".
void InstallMotionPreviewMenu(QMainWindow& window, TForm1& form);

}  // namespace hlxk
