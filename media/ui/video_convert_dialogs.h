// Three small modal dialogs of the media menu, each running one ffmpeg job
// on a video the user chooses (media/video_convert.h): "视频转码"
// (Tdlg_video_change_code) re-encodes it with a codec, "视频合并音频"
// (Tdlg_video_audio_merge) mixes a sound into its own sound, "视频等分切割"
// (Tdlg_mp4_split) cuts it into equal overlapping pieces.  A made file's
// label shows it in its folder.  Each is made on first use and kept.
#pragma once

#include <QDialog>

#include "platform/gbk.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace hlxk {

class TMadeFileActions;

class Tdlg_video_change_code : public QDialog {
  Q_OBJECT
 public:
  Tdlg_video_change_code(AnsiString exeDir, QWidget* parent = nullptr);
  void SetSourceFile(const AnsiString& path);
  // "转码": the made file, empty when none was made.
  AnsiString Transcode();
  void SetFileActions(TMadeFileActions* actions) { actions_ = actions; }
  QComboBox* CB = nullptr;

 private:
  AnsiString exeDir_, source_, result_;
  TMadeFileActions* actions_ = nullptr;
  QLabel *Lab1 = nullptr, *Lab2 = nullptr, *Lab3 = nullptr;
  QPushButton *BnGo = nullptr, *BnPhone = nullptr;
  QProgressBar* bar_ = nullptr;
};

class Tdlg_video_audio_merge : public QDialog {
  Q_OBJECT
 public:
  Tdlg_video_audio_merge(AnsiString exeDir, QWidget* parent = nullptr);
  // "合并": the made file, empty when none was made.
  AnsiString Merge();
  void SetFileActions(TMadeFileActions* actions) { actions_ = actions; }
  QLineEdit *EdV = nullptr, *EdA = nullptr;

 private:
  AnsiString exeDir_, result_;
  TMadeFileActions* actions_ = nullptr;
  QLabel* Lab_File = nullptr;
  QPushButton* BnMerge = nullptr;
};

class Tdlg_mp4_split : public QDialog {
  Q_OBJECT
 public:
  Tdlg_mp4_split(AnsiString exeDir, QWidget* parent = nullptr);
  void SetFile(const AnsiString& path);
  // "开始切割": the pieces made, in order (the split stops at the first one
  // that was not made).
  std::vector<AnsiString> Split();
  int TotalSeconds = 0;
  void SetFileActions(TMadeFileActions* actions) { actions_ = actions; }
  QSpinBox *EdNum = nullptr, *EdTime = nullptr;
  QListWidget* Pieces = nullptr;

 private:
  AnsiString exeDir_, file_;
  std::vector<AnsiString> made_;
  TMadeFileActions* actions_ = nullptr;
  QLabel *LabFile = nullptr, *LabTime = nullptr;
  QProgressBar* bar_ = nullptr;
};

// The dialogs over `parent`, made at their first use; the menu's
// sequences: the transcoder shown empty, the mixer shown, and the split
// after its video was chosen (nothing when none is).
Tdlg_video_change_code& VideoTranscodeDialog(const AnsiString& exeDir, QWidget* parent);
Tdlg_video_audio_merge& VideoSoundMergeDialog(const AnsiString& exeDir, QWidget* parent);
Tdlg_mp4_split& VideoSplitDialog(const AnsiString& exeDir, QWidget* parent);
void AskAndSplitVideo(const AnsiString& exeDir, QWidget* parent);

}  // namespace hlxk
