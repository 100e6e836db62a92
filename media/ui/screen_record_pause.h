// The capture pause label Tdlg_scr_gif_pause: while a screen recording is
// paused (F1) a small borderless red window floats on the desktop, saying
// "抓屏暂停" / "按F2继续".  Its settings window Tdlg_scr_gif_pause_set turns
// it into a caption of two lines of the user's own, in a rounded box or a
// speech bubble with a tail in one of eight directions, in a font, size,
// boldness and colours of the user's choice, which stays a number of
// seconds after the recording resumes: being a window on the desktop, the
// recording captures it.  Both windows are made on first use and kept for
// the run; both stand above every other window and have no owner, so they
// stay while the main window is out of the way.
#pragma once

#include <QTimer>
#include <QWidget>

#include "platform/gbk.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace hlxk {

class TScreenRecording;
class Tdlg_scr_gif_pause_set;

class Tdlg_scr_gif_pause : public QWidget {
  Q_OBJECT

 public:
  explicit Tdlg_scr_gif_pause(TScreenRecording* recording);
  ~Tdlg_scr_gif_pause() override;

  // Both lines laid out in the font size, the box fitted round them and
  // the window's outline made (rounded box, or bubble with its tail).
  void SetLabelText(const AnsiString& line1, const AnsiString& line2);
  void SetShape(int shape);
  // +1: size + size div 10 + 1; -1: size - size div 10 - 1 while above 5.
  void ChangeFontSize(int direction);
  // The recording goes on: the settings close; the label closes at once
  // unless the user replaced both default lines and gave it seconds, else
  // it stays that many seconds.
  void StartShowTime();
  // The settings window beside the label (below it, or above it where
  // the screen ends), as a double click opens it.
  void OpenSettings();
  // Both windows closed (the recording's end).
  void CloseAll();
  // A second of the stay.
  void TimerTick();

  // Seconds the label stays after resuming (3), its outline (0 box, 1-8
  // bubble; 1) and the lines' point size (14).
  int ShowSeconds = 3;
  int Shape = 1;
  int FontSize = 14;
  QLabel *Line1 = nullptr, *Line2 = nullptr;
  QTimer Timer;
  int Ticks = 0;
  // The inner box of the last layout (w', h').
  int BoxWidth = 120, BoxHeight = 50;

  Tdlg_scr_gif_pause_set* Settings() { return settings_; }
  Tdlg_scr_gif_pause_set& MakeSettings();
  void SetFontName(const AnsiString& name);
  void SetBold(bool bold);
  void SetTextColour(int rgb);
  void SetBackColour(int rgb);
  TScreenRecording* Recording() { return recording_; }

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Relayout();
  void Outline();
  TScreenRecording* recording_;
  Tdlg_scr_gif_pause_set* settings_ = nullptr;
};

class Tdlg_scr_gif_pause_set : public QWidget {
  Q_OBJECT

 public:
  explicit Tdlg_scr_gif_pause_set(Tdlg_scr_gif_pause& label);

  // The 20 colours of the strip (0xRRGGBB).
  static const int kColours[20];
  // The strip's cell under x (its cells are width div 19 wide); -1 past
  // the last.
  int CellAt(int x) const;
  // A button released on cell i: left gives the lines colour i, any
  // other the label's background.
  void StripReleased(int x, bool left);
  // Every change of the edits: the label relaid with both trimmed texts.
  void TextChanged();
  // "停留时间": the label's seconds, when the text is a whole number >= 0
  // (another text counts 0).
  void SecondsChanged();
  // "确定": the settings close and the recording resumes.
  void Confirm();

  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *EditSeconds = nullptr;
  QComboBox* FontBox = nullptr;
  QCheckBox* Bold = nullptr;
  QWidget* Strip = nullptr;

 private:
  Tdlg_scr_gif_pause& label_;
};

}  // namespace hlxk
