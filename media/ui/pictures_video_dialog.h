// Tdlg_bmps_to_video ("组合图片生成视频"): an ordered list of pictures (entries
// may repeat) made into an MP4 slide show (media/pictures_video.h), with
// the seconds per picture, the file name as caption, one-second transitions
// and a sound track of spoken text and a background sound.  The make panel
// takes the file name, the background sound and the size (the first
// picture's, reduced to fit 1200 × 1200, or typed), shows the progress with
// a cancel, and afterwards the video's path (shown in its folder) and
// "下载到手机" (the phone download window).  Made on first use and kept: the
// list, the sizes and the transition cycle stay between openings.
#pragma once

#include <QDialog>

#include "media/ui/dialog_parts.h"
#include "platform/gbk.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace hlxk {

class TWorkFolders;

class Tdlg_bmps_to_video : public QDialog {
 public:
  explicit Tdlg_bmps_to_video(const TWorkFolders& folders, QWidget* parent = nullptr);
  ~Tdlg_bmps_to_video() override;

  // Appends the files (as chosen), then selects and shows one.
  void AddFiles(const std::vector<AnsiString>& files);
  // "添加文件": the open dialog, several files.
  void AskAndAdd();
  // The list's entries in order.
  std::vector<AnsiString> Files() const;
  // List commands on the selected entry.
  void RemoveSelected();
  void MoveSelected(int by);
  void CopySelected();
  void ClearList();
  // Loads the file into the preview; the first picture added to an empty
  // list sets the video size and the caption size.  False when it cannot
  // be read.
  bool ShowPicture(const AnsiString& file, bool listWasEmpty = false);
  // "生成": the make panel (a message and nothing else for an empty list).
  void OpenMakePanel();
  // "确定": makes the video.
  void Make();
  // "朗读".
  void ReadAloud();
  // "转码" of the background sound.
  void TranscodeBackground();

  int VideoWidth = 0, VideoHeight = 0;
  int CaptionSize = 20;
  int TransitionKind = 0;

  QListWidget* ListBox1 = nullptr;
  QLabel* Preview = nullptr;
  QCheckBox* CBCaption = nullptr;     // "显示文字(文件名)"
  QComboBox* CBVoice = nullptr;       // "语音"
  QComboBox* CBRate = nullptr;        // "语速"
  QLineEdit* EdSeconds = nullptr;     // "每幅图显示时间"
  QCheckBox* CBTransition = nullptr;  // "转场(1秒)"
  QPlainTextEdit* Memo = nullptr;     // the text spoken as the sound track
  QLabel* LabInfo = nullptr;
  QFrame* MakePanel = nullptr;
  QLineEdit* EdFile = nullptr;        // "文件名"
  QLineEdit* EdSound = nullptr;       // "背景音"
  QLineEdit *EdW0 = nullptr, *EdH0 = nullptr;  // "原尺寸"
  QLineEdit *EdW = nullptr, *EdH = nullptr;    // "自定义尺寸"
  QCheckBox* CBProportional = nullptr;         // "等比例"
  QLabel* LabPhoneNote = nullptr;  // the 320 × 240 note
  QProgressBar* Bar = nullptr;
  QPushButton *BtnMake = nullptr, *BtnCancel = nullptr;
  QLabel *LabResult = nullptr, *LabPhone = nullptr;

  // How a made video is shown in its folder and offered to a phone (tests
  // look instead).
  TMadeFileActions* Actions = &TMadeFileActions::Desktop();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMakePanel();
  void DrawPreview();
  void SetSizeFields(QLineEdit* w, QLineEdit* h, int width, int height);
  void Proportion(bool fromWidth);
  void StopBackgroundSound();

  const TWorkFolders& folders_;
  AnsiString previewFile_;
  bool proportionBusy_ = false;
  bool making_ = false, cancel_ = false;
  bool backgroundPlaying_ = false;
  AnsiString madeFile_;
  QTimer* speechWatch_ = nullptr;
  qint64 speechStarted_ = 0;
  QPoint dragFrom_;
};

// "组合图片生成视频(&P)": the window, made on first use and shown without
// waiting for it; the add dialog opens at once when its list is empty.
Tdlg_bmps_to_video& ShowPicturesToVideo(const TWorkFolders& folders, QWidget* parent);

}  // namespace hlxk
