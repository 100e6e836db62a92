// The webcam preview window "摄像": an always-on-top window at the bottom
// right of the screen whose black video area shows the first capture
// device's preview.
//
// This build has no camera support: the device list is empty, so the
// window opens black and says in its video area that no camera was found.  The preview
// "graph" is kept as a small state (cleared, active, playing) so that the
// start and stop sequence stays the same once a capture back end is added.
#pragma once

#include <QWidget>
#include <vector>

#include "platform/gbk.h"

class QLabel;
class QMenu;

namespace hlxk {

// The friendly names of the video capture devices (none in this build).
std::vector<AnsiString> VideoCaptureDeviceNames();

class TFrmCamera : public QWidget {
  Q_OBJECT

 public:
  explicit TFrmCamera(QWidget* parent = nullptr);
  ~TFrmCamera() override;

  // Clears and deactivates the preview; when a device is chosen, renders
  // its preview into the video window and plays it.
  void StartPreview();
  // Stops the preview; true when it stopped (also when nothing ran).
  bool StopPreview();

  // The chosen device of those read at creation (−1: none).
  int DeviceIndex() const { return deviceIndex_; }
  bool PreviewPlaying() const { return playing_; }

  QWidget* VideoWindow1 = nullptr;  // black video area
  // "显示格式(&F)" (N_Format): the playing device and the size it plays
  // at; greyed while the menu is open and nothing plays.
  QMenu* PopupMenu1 = nullptr;
  // The note in the video area while no device is chosen.
  QLabel* LabNoCamera = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  std::vector<AnsiString> devices_;
  int deviceIndex_ = -1;
  bool active_ = false;
  bool playing_ = false;
};

// The application's webcam window (class name "tfrmcamera"), created on
// first use.
TFrmCamera* CameraWindowInstance();
// Creates the webcam window on first use (class name "tfrmcamera"), shows
// it (not modally) and starts the preview.
void OpenCameraPreview();
// When the webcam window exists, stops its preview; nothing else.
void CloseCameraPreview();
// Whether the webcam window is open on the screen.
bool CameraPreviewShown();
// "打开/关闭摄像头": closes the webcam window when it is open (which stops
// its preview), else opens it (OpenCameraPreview).
void ToggleCameraPreview();

}  // namespace hlxk
