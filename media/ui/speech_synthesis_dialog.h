// Tdlg_tts ("文字合成语音"): a short text spoken into a WAV file by the
// offline speech helper, with voice, speed, volume, pitch and how digits are
// read; "合成" makes and plays it, "保存" saves it under a chosen name, "确定"
// hands it back (a time-stamped copy in the speak folder unless it was just
// saved).  Made on first use and kept (EnsureTtsDialog); its rules are in
// media/speech_synthesis.h.
#pragma once

#include <QDialog>

#include "platform/gbk.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;

namespace hlxk {

class TWorkFolders;

class Tdlg_tts : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_tts(QWidget* parent = nullptr);

  // The program folder whose speak folder the helper works in.
  void SetProgramFolder(const AnsiString& folder);
  AnsiString VoiceId() const;
  // "合成": tts.txt written, the helper run, tts.wav played.
  void RunTts();
  // "保存" and "确定".
  void Save();
  void Confirm();

  AnsiString ResultFile;
  bool Saved = false;

  QListWidget* ListBox1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QSlider *Bar_Speed = nullptr, *Bar_Volume = nullptr, *Bar_Pitch = nullptr;
  QRadioButton* Rdn[4] = {};
  QLabel *LabCount = nullptr, *PnT = nullptr;
  QProgressBar* Progress = nullptr;
  QPushButton *BnMake = nullptr, *BnSave = nullptr, *BnOk = nullptr, *BnCancel = nullptr;
  QToolButton* SB_Close = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override { done(2); }

 private:
  void TextChanged();
  void SetResultButtons(bool on);
  int DigitChoice() const;
  AnsiString programFolder_;
  bool modified_ = true;
};

// EnsureTtsDialog: the dialog made on first use for the program folder;
// true.
bool EnsureTtsDialog(const TWorkFolders& folders);
Tdlg_tts& TtsDialog();
// The dialog shown modally; its result file on OK, else empty.
AnsiString AskSynthesizedSound(const TWorkFolders& folders);

}  // namespace hlxk
