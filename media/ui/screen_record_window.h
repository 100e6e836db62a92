// "抓屏生成动画或视频" of the main window (and "抓屏获取图片或视频" of the
// block editor): the options dialog Tdlg_scr_gif_dlg ("抓屏选项"), then a
// screen recording (media/screen_record.h) into <temp>\screenshot with the
// main window out of the way, the pause label while F1 holds it, and at Esc
// the main window back and the recording handed to the recorded-frame
// editor.  Made with the main window's media commands and gone with it.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <memory>

#include "media/screen_record.h"
#include "media/ui/screen_record_pause.h"

namespace hlxk {

class TWorkFolders;
struct TMediaHosts;

// "抓屏选项": the keys told, the three choices and 隐藏本窗口.
class Tdlg_scr_gif_dlg : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_scr_gif_dlg(QWidget* parent = nullptr);
  QCheckBox *CB_Mouse = nullptr, *CB_Circle = nullptr, *CB_Record = nullptr, *CB = nullptr;
  TScreenRecordOptions Options() const;
};

class TScreenRecordWindow final : public QObject, public TScreenRecordHost {
 public:
  // The media hosts (nullptr in tests of the recording alone) reach the
  // recorded-frame editor.
  TScreenRecordWindow(const TWorkFolders& folders, QWidget* mainWindow, const TMediaHosts* hosts = nullptr);
  ~TScreenRecordWindow() override;

  // The options asked, then the recording started once the caller has
  // returned (so that a window the caller closes is gone from the first
  // picture): false when the session cannot record or the user cancelled;
  // hide tells whether the user chose to hide the windows.
  bool AskScreenCapture(bool& hide);
  // A recording with the options last chosen; a refusal is told.
  void StartScreenCapture(bool hide);

  // <temp>\screenshot.
  AnsiString RecordingFolder() const;
  TScreenRecording& Recording() { return recording_; }

  TSize ScreenSize() override;
  bool GrabDesktop(TBitmap& picture) override;
  bool CursorPos(TPoint& pos) override;
  bool StartSound(const AnsiString& file) override;
  void StopSound() override;
  void HideWindow(bool hide) override;
  void RestoreWindow() override;
  void ShowPauseLabel() override;
  void ResumePauseLabel() override;
  void ClosePauseLabel() override;
  void Wait(int ms) override;
  void RecordingEnded(const TScreenRecordEnd& end) override;

 private:
  const TWorkFolders& folders_;
  QPointer<QWidget> window_;
  const TMediaHosts* hosts_;
  TScreenRecordOptions options_;
  QPointer<Tdlg_scr_gif_dlg> dialog_;
  QPointer<Tdlg_scr_gif_pause> label_;
  bool hidden_ = false;
  TScreenRecording recording_;
};

// The main window's recorder while it stands (nullptr before and after).
TScreenRecordWindow* ScreenRecordWindow();

}  // namespace hlxk
