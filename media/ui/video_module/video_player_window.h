// The video player "播放" (Tdlg_mp4_play): plays a video inside the program
// (Qt Multimedia; the picture fitted into its panel), with the top bar PnT
// that shows the video's size and length, a play/pause button, a seek bar
// with the position clock, and the system's own player as the way out when
// the picture stays empty.  Made on first use and kept; Esc closes it.
// It lives in the video module, which media/ui/video_player.h loads.
#pragma once

#include <QDialog>

#include "platform/gbk.h"

class QLabel;
class QMediaPlayer;
class QSlider;
class QToolButton;
class QVideoSink;

namespace hlxk {

class Tdlg_mp4_play : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_mp4_play(QWidget* parent = nullptr);
  ~Tdlg_mp4_play() override;

  // Loads the file and starts it (the caption shows its path).  False,
  // after the message "您的电脑里缺少视频解码程序，可以从网上下载一个叫LAV
  // filters的。", when it cannot be played.  sizeChoice 1: the picture takes
  // the panel's size as the video's shape allows.
  bool OpenVideo(const AnsiString& file, int sizeChoice = 1);
  // "播放/暂停": from the start again when the seek bar stands at its end,
  // else the play state toggles.
  void PlayPauseClick();

  QWidget* PnT() const { return pnT_; }
  QSlider* SeekBar() const { return seek_; }
  QLabel* Picture() const { return picture_; }
  AnsiString CurrentFile;
  int DurationSeconds = 0;
  bool Playing = false;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Closing stops the video.
  void done(int result) override;

 private:
  void ShowFrame();
  QMediaPlayer* player_ = nullptr;
  QVideoSink* sink_ = nullptr;
  QWidget* pnT_ = nullptr;
  QLabel* size_ = nullptr;
  QLabel* clock_ = nullptr;
  QLabel* picture_ = nullptr;
  QSlider* seek_ = nullptr;
  QToolButton* play_ = nullptr;
};

// ShowVideoPlayer: the player made on first use, its top bar shown, the
// file opened and, when it opened, shown modally.
void ShowVideoPlayerWindow(const AnsiString& file, QWidget* parent = nullptr);
// The player once made (nullptr before), for tests.
Tdlg_mp4_play* VideoPlayerWindow();

}  // namespace hlxk
