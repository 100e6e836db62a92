// Pn_Stop_Rec_Draw: the panel with "停止记录" that stands at the bottom of
// the drawing area while the drawing recorder (media/drawing_recorder.h)
// records; "记录操作画面(&D)" shows it.
#pragma once

#include <QWidget>

#include "media/drawing_recorder.h"

class QPushButton;

namespace hlxk {

class TDrawingRecorderPanel : public QWidget {
 public:
  // `area`: the drawing scroll box's client area, where the panel stands.
  TDrawingRecorderPanel(TOpenDocument& document, TMainDisplay& display, const TPaperDrawing& drawing,
                        QWidget* area);

  // "记录操作画面(&D)": after the save question the panel shows and the
  // recording waits for the first press on the canvas.
  void Begin();
  // The canvas's press while the panel shows.
  void Pressed();
  TDrawingRecorder& Recorder() { return recorder_; }

  QPushButton* SpeedButton53 = nullptr;  // "停止记录"

 private:
  TDrawingRecorder recorder_;
};

}  // namespace hlxk
