// Tdlg_record ("录音"): records the computer's input into WAV files of a
// folder the user chooses, lists that folder's WAV files, plays, renames and
// deletes them, and hands the chosen one back.  A borderless window moved by
// its title; made on first use and kept (TSoundRecorder, media/
// sound_recorder.h, does the work).  The main window also records through it
// without showing it (StartSoundRecording / StopSoundRecording).
#pragma once

#include <QDialog>
#include <QTimer>

#include "media/sound_recorder.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace hlxk {

class TWorkFolders;

class Tdlg_record : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_record(QWidget* parent = nullptr);

  void SetWorkFolder(const AnsiString& settingsFolder);
  // Moves the list to the folder.
  void ShowFolder(const AnsiString& folder);
  // "录音": a new file named by the time in the listed folder.
  void BtRecordClick();
  // Records into the file; false (the message line tells) when it cannot.
  bool StartRecording(const AnsiString& file);
  // "停止" and the stop pictures: the recording saved, listed and selected;
  // while the window shows, its new name is asked in the rename panel.
  void BtStopClick();
  // The full path of the selected file; empty when none.
  AnsiString GetRecordingPath() const;
  // The rename panel's name applied to the selected file.
  void ConfirmRename();
  void DeleteSelected();
  void Refresh();
  TSoundRecorder& Recorder() { return recorder_; }

  QLabel *PnT = nullptr, *LabInfo = nullptr, *Image2 = nullptr;
  QLineEdit *Dir = nullptr, *Edit1 = nullptr;
  QListWidget* Files = nullptr;
  QWidget* PnEdit = nullptr;
  QPushButton *BtRecord = nullptr, *BtPlay = nullptr, *BtStop = nullptr, *BtOk = nullptr, *BtCancel = nullptr,
              *Image1 = nullptr;
  QToolButton* SB_Close = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  void SelectName(const AnsiString& name);
  void Selected();
  void Play();
  // "确定" / "取消": only stops a running recording, else ends the window.
  void Finish(int result);
  void SetRecordingButtons(bool recording);
  TSoundRecorder recorder_;
  QTimer blink_;
};

// Tdlg_record made on first use and pointed at the program folder.
Tdlg_record& PrepareRecordDialog(const TWorkFolders& folders);
// Records into the file (an existing one deleted first) without showing
// the window; false when it cannot start.
bool StartSoundRecording(const TWorkFolders& folders, const AnsiString& file);
// Ends such a recording when the recorder exists.
void StopSoundRecording();

}  // namespace hlxk
