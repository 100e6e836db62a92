// Tdlg_play_music ("声音剪辑、歌曲配字幕与动画"): plays a sound (or the
// sound of a video), cuts a part of it out through ffmpeg, and keeps a time
// script of the song (a clock and a text a line) beside it as a `.tim` file,
// which it can turn into a block program of subtitles over the sound.
// Always on top; made on first use and kept (TSoundClipper, media/
// sound_clipper.h, does the work).  Plays through the voice channel of the
// sound seam.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "media/sound_clipper.h"

class QMenu;
class QPainter;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace hlxk {

class TWorkFolders;
class TWorkspaceEntry;

// A strip the window draws itself (the timeline and the cut bar): its
// picture drawn by Paint, its mouse handed to Press, Move and Release with
// the x of the event.
class TClipperStrip : public QWidget {
 public:
  explicit TClipperStrip(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }
  std::function<void(QPainter&)> Paint;
  std::function<void(int x)> Press, Move, Release;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class Tdlg_play_music : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_play_music(QWidget* parent = nullptr);
  ~Tdlg_play_music() override;

  // Names the caller: "video_merge" disables "复制" and makes a cut replace
  // the merge list's entry; any other name (empty) is a plain caller.
  void SetContext(const AnsiString& name);
  const AnsiString& Context() const { return context_; }
  // A successful cut closes the window with 6 when set.
  bool ReturnAfterCut = false;
  // Back to the state of a new window: nothing playing, no cut bar, the
  // next play from the start.
  void Reset();
  // A video's sound after conversion (100 ms later), any other file as a
  // sound; "该文件可能正在播放" when it cannot be opened.
  void OpenMedia(const AnsiString& file);
  // The window's conversion of a video waiting in its one-shot timer, run
  // now (tests, and callers that need the sound at once).
  void ConvertPendingVideo();

  // Buttons.
  void OpenClick();      // "打开音频文件"
  void PlayClick();      // "播放"
  void PauseClick();     // "暂停并写描述"
  void CutClick();       // "剪辑"
  void TrimTail(int seconds);  // "剪掉N秒"
  void ConfirmCut();     // "确定剪辑"
  void CancelCut();      // "取消"
  void CopyClick();      // "复制"
  void AddMarkTimes();   // "编辑框加入分段时间"
  void MakeProgram();    // "生成动画视频程序"

  TSoundClipper& Clipper() { return clipper_; }
  // The main window's program folder, which runs ffmpeg, and its video
  // workspace, whose block editor takes the programs made here (without
  // them ffmpeg is looked for beside the file and no editor is opened).
  void SetMainWindow(const TWorkFolders* folders, TWorkspaceEntry* workspaces) {
    folders_ = folders;
    workspaces_ = workspaces;
  }
  // Whether the sound plays, and where it stands (ms), as this window
  // started, paused and sought it.
  bool Playing() const { return playing_; }
  int PositionMs() const;
  // Where the next play starts (ms).
  int PlayStartMs() const { return playStartMs_; }

  QPlainTextEdit *Memo1 = nullptr, *Memo2 = nullptr;
  TClipperStrip *Timeline = nullptr, *CutBar = nullptr;
  QWidget *PnTools = nullptr, *PnCut = nullptr;
  QProgressBar* Bar = nullptr;
  QPushButton *BtOpen = nullptr, *BtPlay = nullptr, *BtPause = nullptr, *BtCut = nullptr, *BtTrim = nullptr,
              *BtCutOk = nullptr, *BtCutCancel = nullptr, *BtCopy = nullptr, *BtMarks = nullptr,
              *BtClear = nullptr, *BtProgram = nullptr, *BtHistory = nullptr, *BtFolder = nullptr,
              *BtMemo2 = nullptr, *BtClose = nullptr;
  QMenu *TrimMenu = nullptr, *HistoryMenu = nullptr;
  QTimer Timer1;      // 500 ms: the strips follow the sound
  QTimer VideoTimer;  // 100 ms one shot: a chosen video is converted

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenSound(const AnsiString& file);
  void PlayFrom(int ms);
  void StopPlaying();
  // The file let go: stopped, the player pointed away from it.
  void ReleaseFile();
  void SetFileButtons(bool on);
  void ShowCutBar(bool on);
  // The history menu made again at its next opening, and its button
  // greyed while it would be empty.
  void HistoryChanged();
  void FillHistoryMenu();
  void Tick();
  void Finish();
  const TWorkFolders* folders_ = nullptr;
  TWorkspaceEntry* workspaces_ = nullptr;
  AnsiString context_, pendingVideo_;
  TSoundClipper clipper_;
  bool playing_ = false;
  int playStartMs_ = 0;  // where the last play started, or the pause stands
  QElapsedTimer sincePlay_;
  bool finished_ = false;
};

// The window, made on first use with its history read from the program
// folder, and pointed at the main window's folders and workspaces (also for
// the video-merge window, which then sets its context and opens its entry).
Tdlg_play_music& PrepareSoundClipper(const TWorkFolders& folders, TWorkspaceEntry& workspaces);
// The prepared window with its mode taken as ReturnAfterCut, reset for a plain caller; with a file,
// that file opened and playing.  Modal: the window's result; else shown
// beside the main window and 0.
int OpenSoundClipper(const TWorkFolders& folders, TWorkspaceEntry& workspaces, const AnsiString& file, int mode,
                     bool modal);

}  // namespace hlxk
