// Tdlg_sel_voice ("选 择 声 音"): picks a sound file for a block-program
// statement, either one of the built-in sound materials (fetched from the
// web service on demand, TSoundChooser) or a .wav or .mp3 file of a folder.
// A double click plays the sound.  Borderless, moved by dragging; made on
// first use and kept.
#pragma once

#include <QDialog>

#include "media/sound_chooser.h"
#include "media/web_service_client.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace hlxk {

class Tdlg_sel_voice : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_sel_voice(QWidget* parent = nullptr);

  // The folder the folder mode lists.
  void SetFolder(const AnsiString& folder);
  // The chosen sound's local path; "" when none (or it could not be
  // downloaded).
  AnsiString GetVoiceFile();
  // The radio buttons' switch.
  void ApplyMode();
  // "刷新".
  void RefreshList();
  // The double click: the chosen sound played.
  void Preview();
  TSoundChooser& Chooser() { return chooser_; }

  QLabel* PnT = nullptr;
  QRadioButton *RB1 = nullptr, *RB2 = nullptr;
  QPushButton *SB_More = nullptr, *BtOk = nullptr, *BtCancel = nullptr;
  QWidget* PnDir = nullptr;
  QLineEdit* Dir = nullptr;
  QListWidget* ListBox1 = nullptr;
  QToolButton* SB_Close = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void ShowNames(const TStringList& names);
  TSoundChooser chooser_;
  TData_Http http_;
  bool shown_ = false;
};

Tdlg_sel_voice& SoundChooserDialog();

}  // namespace hlxk
