// Tdlg_voice ("语音"): one voice, either a text spoken by a platform voice at
// one of seven rates, or a sound file.  It plays or speaks the voice and
// tells its length, writes the speech into a WAV file, turns a sound file
// into a WAV file and opens the speech synthesis dialog.  Callers fill it
// with Prepare, show it modally and read the getters; the automatic
// animation measures the voice's length with MeasureVoiceSeconds.  Speech
// goes through the program's one platform voice object (PlatformSpeech()).
// Made on first use (VoiceDialog) and kept.
#pragma once

#include <QDialog>

#include "platform/gbk.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace hlxk {

class TWorkFolders;

// The rate choice 悠 慢 缓 中 快 急 火 (index 0..6) and its rate value
// (−9 … 9 in steps of 3); an index outside 0..6 gives 0, and a value that
// is none of the seven gives 中 (3).
int VoiceRateValue(int index);
int VoiceRateIndex(int value);
// "时长" + the seconds as the shortest decimal text (2.3, 3) + "秒".
AnsiString VoiceLengthText(double seconds);
// Seconds rounded to one decimal.
double RoundTenth(double seconds);

// How long a voice lasts, in seconds rounded to one decimal: a sound file
// (source 1) by its length, a text (source 0) by the length of its speech
// at the rate, spoken into a scratch file of the temporary folder.  0 when
// it cannot be measured.
double MeasureVoice(int sourceKind, const AnsiString& voice, const AnsiString& text, int rate,
                    const AnsiString& programFolder, const AnsiString& tempFolder);

class Tdlg_voice : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_voice(QWidget* parent = nullptr);

  // The folders: ffmpeg runs in the program folder, the speech synthesis
  // dialog works there, measuring speaks into the temporary folder.
  void SetFolders(const TWorkFolders* folders) { folders_ = folders; }
  // Selects the source kind (0 text, 1 sound file) and shows its controls;
  // another text resets LastSeconds; a voice name that is not empty becomes
  // the voice list's text; the rate from the value when the text is not
  // empty, else 中.
  void Prepare(const AnsiString& voiceName, const AnsiString& text, int rate, int sourceKind);
  AnsiString GetVoiceName() const;
  AnsiString GetVoiceText() const;
  int GetSourceKind() const;
  int GetRateValue() const;
  void SetRateValue(int rate);
  // The voice's length (MeasureVoice with the dialog's values); nothing is
  // shown or stored.
  double MeasureVoiceSeconds() const;

  // "播放", "生成文件", "?", "转换", "语音合成", "清除".
  void PlayClick();
  void MakeFileClick();
  void ChooseFileClick();
  void ConvertClick();
  void SynthesizeClick();
  void ClearClick();

  double LastSeconds = 0;  // the last played or spoken voice; 0: not measured

  QButtonGroup* RG = nullptr;
  QLineEdit* Ed = nullptr;
  QLabel* LabEd = nullptr;
  QToolButton* SB_File = nullptr;
  QWidget* PnVoice = nullptr;
  QComboBox* CB_Voice = nullptr;
  QButtonGroup* RG_Rate = nullptr;
  QWidget* PnFile = nullptr;
  QPushButton *BnConvert = nullptr, *BnTts = nullptr, *BnPlay = nullptr, *BnClear = nullptr, *BnMakeFile = nullptr,
              *BnOk = nullptr, *BnCancel = nullptr;
  QLabel* LabInfo = nullptr;
  QProgressBar* Progress = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override { done(2); }

 private:
  void ShowSourceControls();
  void ShowLength(double seconds);
  void ShowLink(const AnsiString& file);
  AnsiString ProgramFolder() const;
  AnsiString TempFolder() const;
  const TWorkFolders* folders_ = nullptr;
  bool infoIsLink_ = false;
};

// The dialog made on first use and kept, pointed at the folders; without
// them, at the folders it was last given (the program folder before any).
Tdlg_voice& VoiceDialog(const TWorkFolders& folders);
Tdlg_voice& VoiceDialog();
// The dialog once made (nullptr before).
Tdlg_voice* VoiceDialogIfMade();

}  // namespace hlxk
