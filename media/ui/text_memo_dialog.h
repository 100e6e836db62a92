// Tdlg_memo ("文字编辑"): the one multi-line text editor of the block
// editor's narration statements and text files.  Its mode (SetMode)
// decides what "确定" checks and which extra controls show: the speech or
// subtitle choice, "生成语音文件" for spoken narration, the subtitle format
// hint, and the sound panel of a text with a sound attached.  Made on first
// use and kept; each use starts with SetMode.
#pragma once

#include <QDialog>
#include <QTimer>

#include "media/text_memo.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace hlxk {

class Tdlg_memo : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_memo(QWidget* parent = nullptr);

  // Also clears the sound and the text file and hides the sound panel.
  void SetMode(const AnsiString& mode);
  const AnsiString& Mode() const { return mode_; }
  // 1 selects "字幕", anything else "说话".
  void SetNarrationKind(int kind);
  bool IsSubtitle() const;
  // A non-empty name shows the sound panel.
  void SetSoundFile(const AnsiString& file);
  const AnsiString& SoundFile() const { return soundFile_; }
  // The text, lines separated by CR LF.
  AnsiString Text() const;
  TStringList Lines() const;
  void SetText(const AnsiString& text);

  // "确定": the mode's checks (in "文本编辑" the text file saved), then OK.
  void OkClick();
  // "生成语音文件".
  void MakeVoiceFile();
  void PlaySound();
  void PauseOrResume();
  void SearchLyrics();

  // For spoken narration, set before showing.
  AnsiString VoiceName, SpeedName, SaveFolder;
  int Engine = 0;

  QPlainTextEdit* Memo1 = nullptr;
  QLabel *PnB = nullptr, *LabHeader = nullptr;
  QRadioButton *RB0 = nullptr, *RB1 = nullptr;
  QWidget* PnV = nullptr;
  QPushButton *BtMakeVoice = nullptr, *BtPlay = nullptr, *BtPause = nullptr, *BtLyrics = nullptr,
              *BtOk = nullptr, *BtCancel = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void ShowCaret();
  AnsiString mode_, soundFile_;
  QTimer caret_;
};

// Tdlg_memo made on first use.
Tdlg_memo& TextMemoDialog();

}  // namespace hlxk
