// Tdlg_motion ("动作"): the motion chooser's window.  Two tabs list the
// standard actions ("动作") and expressions ("表情"); the preview plays the
// choice on the person every 100 ms; buttons make the person thinner or
// fatter, shorter or taller, zoom the preview, and the bars change the
// shoulders and hips; 读取 reads a .trk or .hap file by the tab, 保存 saves
// the frames as a material file, the preview's menu repeats the playback
// or saves the played track.  确定 gives 1, 取消 2.
#pragma once

#include <QDialog>
#include <QPointF>
#include <QTimer>

#include "chartools/motion_chooser.h"

class QLabel;
class QListWidget;
class QSlider;
class QTabWidget;
class QToolButton;

namespace hlxk {

namespace platform {
class TBitmap;
}

class Tdlg_motion : public QDialog {
  Q_OBJECT
 public:
  // Closing stops the playback.
  void done(int result) override;
  explicit Tdlg_motion(QWidget* parent = nullptr);
  // The person (figure text, or the bodies of the material file) on the
  // preview.
  void Prepare(const AnsiString& figure_text, const AnsiString& material_file);
  // The standard action selected (-1 none) and its name.
  int SelectedAction() const { return chooser_.SelectedAction; }
  AnsiString SelectedActionName() const { return chooser_.SelectedActionName(); }
  TMotionChooser& Chooser() { return chooser_; }

  // The controls' commands (the buttons call them).
  void ActionClicked(int row);
  void ExpressionClicked(int row);
  void ReadClicked();
  void SaveClicked();
  void SaveTrackClicked();
  void ToggleRepeat();
  // The next frame of the playback (the timer's handler).
  void Tick();
  // The preview drawn again from the player's frame.
  void DrawPreview();

  QTabWidget* PageControl1 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QListWidget* ListBox2 = nullptr;
  QToolButton* SB_Read = nullptr;
  QToolButton* SB_Save = nullptr;
  QSlider* Bar1 = nullptr;
  QSlider* Bar2 = nullptr;
  QLabel* Paper = nullptr;
  QTimer Timer1;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Restart();
  void Tell(const AnsiString& message);
  // The save dialog with the selected action's name, the answer saved;
  // the file written (empty when cancelled or not written).
  AnsiString SaveAs(const AnsiString& filter, const char* extension,
                    AnsiString (TMotionChooser::*save)(const AnsiString&));
  TMotionChooser chooser_;
  // The scale at which the person of frame 0 fills the preview, and its
  // middle on the drawing.
  void MeasurePerson(const platform::TBitmap& frame);
  double fit_ = 1.0;
  QPointF centre_{540, 450};
};

// The dialog, made on first use and kept for the run.
Tdlg_motion& MotionDialog();

}  // namespace hlxk
