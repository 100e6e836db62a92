// The colour panel of the main window (Panel4): the palette column
// ColorBox, the mixer button, the lighten and darken buttons held for
// repeated steps (Timer_ColorB) and the thicker and thinner buttons; and
// the mixer PnColor that floats over the scroll box's bottom right corner
// with its colour circle, the red, green and blue bars held for repeated
// steps (Timer_Color) and their value labels.  Everything it does is the
// model's (TForm1's colour panel methods); the widgets only show the
// model's pictures and texts and pass presses on.
#pragma once

#include <QFrame>
#include <QMenu>
#include <QToolButton>
#include <QWidget>
#include <array>

#include "editor/main_window_model.h"
#include "platform/input_events.h"

class QLabel;
class QTimer;

namespace hlxk {

class ModelPictureBox;

// Where paint boxes find the model's pictures: the panel that holds them.
class TModelPictures {
 public:
  virtual ~TModelPictures() = default;
  // The picture the box shows now (none: the box stays blank).
  virtual const TBitmap* PictureOf(const ModelPictureBox& box) const = 0;
};

// A paint box showing one of the model's pictures, passing presses and
// releases on with the model's button and shift state.
class ModelPictureBox : public QWidget {
  Q_OBJECT
 public:
  ModelPictureBox(const QString& name, const TModelPictures& pictures, QWidget* parent);

 Q_SIGNALS:
  void pressed(hlxk::TMouseButton button, hlxk::TShiftState shift, int x, int y);
  void released();
  void resized(int width, int height);
  // A double click; without a receiver it counts as a second press.
  void doubleClicked();
  // The pointer moved over the box (with mouse tracking on, also without a
  // button held).
  void hovered();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  const TModelPictures& pictures_;
};

// A tool button that reports the press with its mouse button (left or
// right) and the release: the lighten and darken buttons.
class HoldButton : public QToolButton {
  Q_OBJECT
 public:
  HoldButton(const QString& name, QWidget* parent);

 Q_SIGNALS:
  void held(hlxk::TMouseButton button);
  void letGo();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool held_ = false;
};

// The mixer PnColor.
class ColourMixerPanel : public QFrame, private TModelPictures {
  Q_OBJECT
 public:
  ColourMixerPanel(TForm1& form, QWidget* parent);
  // Labels, bars and the circle from the model.
  void Sync();
  QTimer* Timer_Color() const { return timer_; }
  // The natural colour menu of SpeedButton12.
  QMenu* ColorMenu = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const TBitmap* PictureOf(const ModelPictureBox& box) const override;

  TForm1& form_;
  TBitmap circle_;
  ModelPictureBox* PBColor = nullptr;
  std::array<ModelPictureBox*, 3> bars_{};
  std::array<QLabel*, 3> labels_{};
  QTimer* timer_ = nullptr;
};

class ColourPanelWidget : public QWidget, private TModelPictures {
  Q_OBJECT
 public:
  // The mixer is made a child of mixer_parent (the window's central area)
  // when it is first shown, and placed over the scroll box there.
  ColourPanelWidget(TForm1& form, QWidget* mixer_parent, QWidget* scroll_box, QWidget* parent);
  ~ColourPanelWidget() override;

  // Shows the model's state: palette, mixer shown or hidden and placed,
  // timers running or stopped.
  void Sync();
  // The mixer; null until it was first shown.
  ColourMixerPanel* Mixer() const { return PnColor; }
  ModelPictureBox* ColorBox() const { return ColorBox_; }
  QTimer* Timer_ColorB() const { return timerB_; }
  HoldButton* LightenButton() const { return SpeedButton9; }

 private:
  void PlaceMixer();
  const TBitmap* PictureOf(const ModelPictureBox& box) const override;

  TForm1& form_;
  QWidget* mixerParent_ = nullptr;
  QWidget* scrollBox_ = nullptr;
  ModelPictureBox* ColorBox_ = nullptr;
  ColourMixerPanel* PnColor = nullptr;
  HoldButton* SpeedButton9 = nullptr;
  HoldButton* SpeedButton10 = nullptr;
  QTimer* timerB_ = nullptr;
};

}  // namespace hlxk
