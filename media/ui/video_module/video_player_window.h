// The video player "播放" (Tdlg_mp4_play): plays a video inside the program
// (Qt Multimedia; the picture fitted into its panel).  Its top bar PnT cuts
// consecutive pieces by start and length ("长度裁剪", the trim panel PnCut),
// plays the file in a browser page or the system's own player when the
// picture stays empty, and hands a video of 30 seconds at most back for
// cropping ("尺寸裁剪", result 6).  The bottom bar holds play/pause, the
// position clock, the seek bar, the length clock and the size box.  Made
// on first use and kept; Esc closes it.  It lives in the video module,
// which media/ui/video_player.h loads; the trims are media/video_tool.h's.
#pragma once

#include <QDialog>
#include <QFile>
#include <memory>

#include "media/ui/video_player.h"
#include "platform/gbk.h"

class QLabel;
class QLineEdit;
class QMediaPlayer;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;
class QVideoSink;

namespace hlxk {

class Tdlg_mp4_play : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_mp4_play(QWidget* parent = nullptr);
  ~Tdlg_mp4_play() override;

  // The folders of the trims: ffmpeg runs in the program folder, the
  // browser page is written into the temporary folder.
  void SetFolders(const AnsiString& programFolder, const AnsiString& tempFolder);
  // Forgets the last trim's pieces, keeps the file and loads it (below).
  // False, after the message "您的电脑里缺少视频解码程序，可以从网上下载一个叫LAV
  // filters的。", when it cannot be played.
  bool OpenVideo(const AnsiString& file);
  // Shows the file: its size from the probe, its path as the caption, its
  // length, and plays it.  False when it cannot be played.
  bool LoadVideo(const AnsiString& file);
  // "播放/暂停": the opened file again from the start when the seek bar
  // stands within 2 of its end, else the play state toggles.
  void PlayPauseClick();
  // "长度裁剪" shows and hides the trim panel; its OK button hides it and
  // cuts the pieces of the shown file ("起止时间不能一样！" for equal texts).
  void TrimLengthClick();
  void TrimPieces();
  // "尺寸裁剪": result 6 for a video of 30 seconds at most, else
  // "文件太长，先分割成30秒小片段再裁剪。".
  void SizeCropClick();
  // "如果没有显示，试试用浏览器播放": the play page written and opened.
  AnsiString WritePlayPage();
  void BrowserPlayClick();

  QWidget* PnT() const { return pnT_; }
  QWidget* PnCut() const { return pnCut_; }
  QLabel* Picture() const { return picture_; }
  QLineEdit* EdBg = nullptr;
  QLineEdit* EdEd = nullptr;
  QSpinBox* EdNum = nullptr;
  QLabel* PnT_Bg = nullptr;
  QLabel* PnT_Ed = nullptr;
  QLabel* PnT_Size = nullptr;
  QProgressBar* Progress = nullptr;

  AnsiString CurrentFile;   // the file given to OpenVideo
  AnsiString ShownFile;     // the file shown (the caption)
  AnsiString FirstCutFile;  // the first piece of the last trim; empty: none
  int DurationSeconds = 0;
  int PageCount = 0;  // trims since the window was made; numbers the pages
  bool Playing = false;

 protected:
  // A click on the picture toggles; Esc on the seek bar closes.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Closing stops the video.
  void done(int result) override;

 private:
  void ShowFrame();
  void SetPlaying(bool on);
  QMediaPlayer* player_ = nullptr;
  QVideoSink* sink_ = nullptr;
  QWidget* pnT_ = nullptr;
  QWidget* pnCut_ = nullptr;
  QLabel* picture_ = nullptr;
  QSlider* seek_ = nullptr;
  QToolButton* play_ = nullptr;
  std::unique_ptr<QFile> source_;  // the shown file, read by the player
  AnsiString programFolder_, tempFolder_;
};

// The player made on first use, its top bar shown, the file opened and,
// when it opened, shown modally; how it ended.
TVideoPlayOutcome PlayVideoWindow(const TVideoPlayRequest& request, QWidget* parent = nullptr);
// The player once made (nullptr before), for tests.
Tdlg_mp4_play* VideoPlayerWindow();

}  // namespace hlxk
