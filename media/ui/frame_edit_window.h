// The recorded-frame editor "视频剪辑" (Tdlg_scr_gif) over its project
// (media/frame_edit.h): the tool bar, the view of the current frame with its
// rectangle and polygon selections and the colour sucker, the timeline with
// its two markers between the navigation buttons, playback, and the outputs
// of the marked range.  Long work shows the progress bar of the tool bar and
// its "取消" button.  Made on first use and kept; stays on top.
#pragma once

#include <QDialog>
#include <QPointer>
#include <vector>

#include "foundation/command_runner.h"
#include "media/frame_edit.h"
#include "media/ui/media_hosts.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;
class QWidget;

namespace hlxk {

class TFramePaper;
class TFrameStrip;
class TFrameTimeline;

class Tdlg_scr_gif : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_scr_gif(const TMediaHosts& hosts, QWidget* parent = nullptr);
  ~Tdlg_scr_gif() override;

  TFrameProject& Project() { return project_; }
  // OpenSource of the project, then the window shows what it holds: a
  // video's frames are extracted 100 ms later.  The number of frames, 1
  // for a video.
  int OpenSource(const AnsiString& folder, const AnsiString& video);
  int OpenLastVideo();
  // The project read again and shown (after the frames arrived).
  int ShowProject();

  // The frame of the list index loaded and shown; false (the view keeps
  // its picture) outside the list or for a missing file.
  bool ShowFrame(int i);
  void ReloadCurrentFrame();
  // The current frame (the picture in memory) as a PNG (keyed on black when
  // the frame is transparent) or a JPEG; without a path onto the clipboard.
  void SaveCurrentFrame(const AnsiString& path);
  // The marked range written under a name the user chooses: by its
  // extension a video (forward or backward), a GIF or a .gsc.
  void SaveFrameRange(int first, int last, bool forward);
  // The toggles and commands of the buttons and menus.
  void Cut(int which);  // 0 front, 1 middle, 2 back
  void TogglePlayback();
  void StopPlayback();
  void ToggleRectangle();
  void TogglePolygon();
  void CropToSelection();
  void PolygonCut(bool outside);
  void ToggleSucker();
  void ConfirmSucker();
  void CancelSucker();
  void SetActualSize(bool actual);
  void UseAsTracingPicture();

  // The selection: on, its rectangle (paper coordinates) and polygon.
  bool SelectionOn() const { return selection_; }
  TRect Selection() const { return rect_; }
  const std::vector<TPoint>& Polygon() const { return polygon_; }
  bool Playing() const;
  bool Busy() const { return busy_; }
  // The paper's size (the view of the frame).
  int PaperWidth() const;
  int PaperHeight() const;
  // Thumbnails of the frame list made so far: only those that came into view.
  int ThumbnailsMade() const;

  QPushButton* BnPolygon = nullptr;
  QPushButton* BnCapture = nullptr;
  QLabel* Lab_info = nullptr;
  QLabel* Lab_InfoB = nullptr;
  QWidget* PnCrop = nullptr;
  QLabel* LabCropSize = nullptr;
  QWidget* PnSucker = nullptr;
  QCheckBox* CbAll = nullptr;
  QProgressBar* PBar = nullptr;
  QPushButton* BnCancel = nullptr;
  QMenu* PopupMenu = nullptr;
  QMenu* PolygonMenu = nullptr;
  QAction* ActualSize = nullptr;

  // After "关闭" in the main window's block-programming layout: the block
  // editor shown again with its work folder listed.
  void ReturnToBlockEditor();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class TFramePaper;
  friend class TFrameStrip;
  friend class TFrameTimeline;

  // Runs `work` with the progress bar at `steps` and, when cancellable, the
  // cancel button; Step() moves the bar, pumps events and answers false
  // once "取消" was pressed.  The tool buttons wait meanwhile.
  template <typename Work>
  auto RunLong(int steps, Work work, bool cancellable = true);
  bool Step();
  // After an opening: the project shown, or a video's extraction started.
  int Opened(int frames);
  void ShowProblem();
  void Extract();
  void FitView();
  void Redraw();
  void PlaceCropPanel();
  void ShowInfo();
  void SetSelection(bool on);
  void PlayTick();
  // Mouse on the paper.
  void PaperPress(QMouseEvent* e);
  void PaperMove(QMouseEvent* e);
  void PaperRelease(QMouseEvent* e);

  TMediaHosts hosts_;
  TFrameProject project_;
  TBitmap picture_;
  int imgW_ = 100, imgH_ = 100;
  bool actualSize_ = false;
  bool selection_ = false;
  TRect rect_;
  std::vector<TPoint> polygon_;
  int pickedPoint_ = -1;
  int handle_ = 0;
  bool pressed_ = false;
  bool banding_ = false;
  TPoint pressAt_, lastAt_, bandEnd_;
  bool sucker_ = false;
  TColor keyColour_ = 0;
  bool busy_ = false;
  bool cancel_ = false;
  int playAt_ = 0;
  AnsiString lastChosen_;
  CommandLog log_;
  QScrollArea* scroll_ = nullptr;
  QWidget* panel_ = nullptr;
  TFramePaper* paper_ = nullptr;
  TFrameTimeline* timeline_ = nullptr;
  TFrameStrip* strip_ = nullptr;
  QTimer* playTimer_ = nullptr;
  std::vector<QWidget*> tools_;
};

// The editor, made on first use; nullptr while it has not been made.
Tdlg_scr_gif& FrameEditor(const TMediaHosts& hosts);
Tdlg_scr_gif* ExistingFrameEditor();

// Opens the folder (or the video) in the editor and shows it, modally when
// asked: the number of frames (1 for a video, whose frames come later); 0
// after "没有发现内容".  A screen recording opens its folder this way after
// OpenRecordingInFrameEditor has written its frame list.
int OpenFrameEditor(const TMediaHosts& hosts, const AnsiString& folder, const AnsiString& video, bool modal);
// A fresh screen recording of `frames` frames (scr_0.bmp …) and
// `soundFiles` sound files (sound_0.wav …) in the folder, opened.
int OpenRecordingInFrameEditor(const TMediaHosts& hosts, const AnsiString& folder, int frames, int soundFiles);

}  // namespace hlxk
