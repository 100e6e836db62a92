// The voice dialog "语音" (Tdlg_voice): one voice, either a text spoken by a
// platform voice at one of seven rates, or a sound file.  Callers fill it
// with Prepare, show it modally and read the choice with the getters.
#pragma once

#include <QDialog>

#include "platform/gbk.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace hlxk {

class Tdlg_voice : public QDialog {
 public:
  explicit Tdlg_voice(QWidget* parent = nullptr);

  void Prepare(const AnsiString& voiceName, const AnsiString& text, int rate, int kind);
  AnsiString GetVoiceName() const;
  AnsiString GetVoiceText() const;
  int GetSourceKind() const;  // 0 text to speech, 1 sound file
  int GetRateValue() const;   // -9 … 9

  // The rate choice (悠 慢 缓 中 快 急 火) of a rate value.
  static int RateIndex(int rate);

  QRadioButton *RB_Text = nullptr, *RB_File = nullptr;
  QLineEdit* Ed = nullptr;
  QLabel* LabText = nullptr;
  QComboBox* CB_Voice = nullptr;
  QComboBox* RG_Rate = nullptr;
  QWidget* PnVoice = nullptr;
  QWidget* PnFile = nullptr;

 private:
  void ShowKind();
};

// The dialog, made on first use.
Tdlg_voice& VoiceDialog(QWidget* parent = nullptr);

}  // namespace hlxk
