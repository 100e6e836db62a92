// The video editor window "视频编辑" (Tdlg_video_edit) over TVideoEdit: the
// strip of one thumbnail per second on the left, the preview in the middle,
// the tools on the right, the edit menu, the voices and the render.
// Not modal; made on first use and kept until the program ends.
#pragma once

#include <QWidget>
#include <memory>

#include "media/video_edit.h"
#include "platform/gbk.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class QVBoxLayout;
class QToolButton;

namespace hlxk {

namespace platform {
class TBitmap;
}
class TJpegImage;

class Tdlg_video_edit : public QWidget, public TVideoEditRenderHost {
 public:
  Tdlg_video_edit(AnsiString exeDir, AnsiString tempDir, QWidget* parent = nullptr);
  ~Tdlg_video_edit() override;

  TVideoEdit& Edit() { return edit_; }

  // "视频编辑(&E)" of the main window: shows the editor as it is when it
  // holds a project, else asks for a video and opens it in "<temp>\vedit".
  void OpenFromMainWindow();
  // The editor's own 打开: the project beside the video.
  void AskAndOpen();
  // Opens (extracting when needed) the video's project in the folder;
  // a video ffmpeg cannot read is reported with its log.
  bool OpenVideo(const AnsiString& video, const AnsiString& folder);

  void RedrawPreview();
  void DrawStrip();
  void UpdatePanels();
  void ArmTool(int shape, const AnsiString& poly = {});
  // Mouse on the preview, in display pixels.
  void PreviewPress(int x, int y, bool toggle);
  void PreviewMove(int x, int y, bool held);
  void PreviewRelease();
  // The voice of the current second through the voice dialog.
  void EditVoiceOfSecond();
  // Video size, then the render; the result panel says how it went.
  void MakeVideo();
  void ShowResult(const AnsiString& message, const AnsiString& path);
  void Save();

  QWidget* Paper = nullptr;      // the preview
  QWidget* PaperList = nullptr;  // the thumbnail strip
  QWidget* PnEd = nullptr;
  QWidget* PnTxt = nullptr;
  QWidget* PnRound = nullptr;
  QWidget* PnInfo = nullptr;
  QWidget* PnColor = nullptr;
  QWidget* MixDisc = nullptr;
  QLabel* LabChannel[3] = {};
  QLabel* LabInfo = nullptr;
  QLabel* LabPath = nullptr;
  QSpinBox* EdTime = nullptr;
  QCheckBox* CbShade = nullptr;
  QCheckBox* CbRound = nullptr;
  QLineEdit* EdText = nullptr;
  QComboBox* CbFontSize = nullptr;
  QCheckBox* CbBold = nullptr;
  QCheckBox* CbVertical = nullptr;
  QProgressBar* PBar = nullptr;
  QPushButton* BnStopRender = nullptr;
  QToolButton* SB_Play = nullptr;
  QToolButton* SB_Stop = nullptr;
  QToolButton* SB_Voice = nullptr;
  QMenuBar* Menu = nullptr;
  QMenu* StripMenu = nullptr;
  int Tool = 0;
  int CurColour = 255;

  // TVideoEditRenderHost: the program's speech, the progress bar with its
  // stop, and the question before a file is replaced.
  bool SpeakToWav(const TV& voice, const AnsiString& wav) override;
  bool GoOn(int frame, int count) override;
  bool MayReplace(const AnsiString& output) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The parts of the window, made once by the constructor.
  void BuildTools(QWidget* panel, QGridLayout* grid);
  void BuildColours(QWidget* panel, QVBoxLayout* side);
  void BuildItemPanels(QWidget* panel, QVBoxLayout* side);
  void BuildMenus();
  void BuildStripAndPaper();
  void BuildKeys();
  void FitPaper();
  void Changed();
  void ApplyToSelection(std::string_view name, std::string_view value, bool redraw = true);
  void Paste();
  void ClearAll();
  void SelectSecondAt(int y);
  int RowHeight() const;
  void PlayTick();
  void StopPlay();
  void AddPicture();
  void PlacePicture(const TJpegImage& jpeg);
  void Turn(bool left);
  // One step of the held channel of the mixing colour (0 red, 1 green,
  // 2 blue), kept within 0 … 255.
  void StepChannel();
  void ShowMix();

  AnsiString exeDir_, tempDir_;
  TVideoEdit edit_;
  std::unique_ptr<platform::TBitmap> preview_, glyph_;
  AnsiString poly_;
  bool dragging_ = false, banding_ = false, filling_ = false;
  int hover_ = -1;
  int pressX_ = 0, pressY_ = 0, lastX_ = 0, lastY_ = 0;
  int stripOffset_ = 0, thumbW_ = 150, thumbH_ = 100;
  int pickedVoice_ = -1, pickedSecond_ = -1;
  int playFrame_ = 0;
  bool stopRender_ = false;
  QTimer* playTimer_ = nullptr;
  QTimer* colourTimer_ = nullptr;
  QTimer* scrollTimer_ = nullptr;
  int scrollSpeed_ = 0, scrollTicks_ = 0;
  bool stripHeld_ = false;
  QAction *cutAction_ = nullptr, *copyAction_ = nullptr, *pasteAction_ = nullptr, *deleteAction_ = nullptr;
  int mixColour_ = 255, channel_ = 0, channelStep_ = 1;
};

// The editor, made on first use.
Tdlg_video_edit& VideoEditWindow(const AnsiString& exeDir, const AnsiString& tempDir, QWidget* parent = nullptr);

}  // namespace hlxk
