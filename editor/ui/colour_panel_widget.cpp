/*
 * Shows the colour column and the floating mixer from state held in the form, and turns mouse
 * input into calls on it. A ModelPictureBox keeps no picture but asks its owner for one at every
 * paint. After most actions the owner calls Sync, which repaints and starts or stops the timers as
 * the model's flags say, so the model decides when anything repeats. ColourPanelWidget::Sync also
 * makes the mixer at its first showing, places it and passes the sync on to it.
 */
#include "editor/ui/colour_panel_widget.h"

#include <QMetaMethod>

#include <QAbstractScrollArea>
#include <QAction>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QColorDialog>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <string>

#include "editor/natural_colours.h"
#include "editor/tool_modes.h"
#include "editor/ui/background_menus.h"
#include "editor/ui/main_window.h"
#include "editor/ui/mouse_state.h"
#include "platform/gbk.h"
#include "platform/input_events.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kMixerWidth = 150;
constexpr int kMixerHeight = 230;

}  // namespace

// --- Paint boxes and hold buttons ------------------------------------------------------------------

ModelPictureBox::ModelPictureBox(const QString& name, const TModelPictures& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures) {
  setObjectName(name);
}

// The picture is drawn unscaled from the top left corner, so its maker has to follow the resized
// signal. A null or empty picture leaves the background showing.
void ModelPictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const TBitmap* picture = pictures_.PictureOf(*this);
  if (picture != nullptr && !picture->Empty()) p.drawImage(0, 0, picture->Image());
}

void ModelPictureBox::mousePressEvent(QMouseEvent* event) {
  Q_EMIT pressed(ButtonOf(event), ShiftOf(event), static_cast<int>(event->position().x()),
                 static_cast<int>(event->position().y()));
  // Directly connected handlers have already run when the signal returns, so the repaint asked for
  // here shows the changed picture.
  update();
}

// Without a receiver for doubleClicked, the base class treats the event as another press and so
// calls mousePressEvent. Fast clicking on a channel bar thus counts in full: four quick clicks
// give four pressed signals.
void ModelPictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (isSignalConnected(QMetaMethod::fromSignal(&ModelPictureBox::doubleClicked)))
    Q_EMIT doubleClicked();
  else
    QWidget::mouseDoubleClickEvent(event);
}

void ModelPictureBox::mouseReleaseEvent(QMouseEvent*) {
  Q_EMIT released();
  update();
}

// Without mouse tracking Qt sends moves only while a button is down, so an owner that wants
// hovered at other times must switch tracking on.
void ModelPictureBox::mouseMoveEvent(QMouseEvent* event) {
  Q_EMIT hovered();
  QWidget::mouseMoveEvent(event);
}

void ModelPictureBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Q_EMIT resized(width(), height());
}

HoldButton::HoldButton(const QString& name, QWidget* parent) : QToolButton(parent) {
  setObjectName(name);
  setAutoRaise(true);
}

void HoldButton::mousePressEvent(QMouseEvent* event) {
  // Other buttons are dropped before the base class sees them. The left and the right one both
  // start a hold, and the receiver learns which it was.
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  QToolButton::mousePressEvent(event);
  held_ = true;
  Q_EMIT held(ButtonOf(event));
}

void HoldButton::mouseReleaseEvent(QMouseEvent* event) {
  QToolButton::mouseReleaseEvent(event);
  // held_ pairs the signals: letGo follows a held and is sent once, even if a second button is
  // released later.
  if (!held_) return;
  held_ = false;
  Q_EMIT letGo();
}

// --- The mixer ---------------------------------------------------------------------------------------

ColourMixerPanel::ColourMixerPanel(TForm1& form, QWidget* parent) : QFrame(parent), form_(form) {
  setObjectName(QStringLiteral("PnColor"));
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  setFixedSize(kMixerWidth, kMixerHeight);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  column->setSpacing(2);
  auto* head = new QHBoxLayout;
  // "自然界颜色": ready colours by theme become the mixer's colour.
  auto* nature = new QToolButton(this);
  nature->setObjectName(QStringLiteral("SpeedButton12"));
  nature->setText(Q("自然界颜色"_gbk));
  nature->setAutoRaise(true);
  ColorMenu = new QMenu(this);
  ColorMenu->setObjectName(QStringLiteral("ColorMenu"));
  std::map<std::string, QMenu*> themes;
  for (const TNaturalColour& c : kNaturalColours) {
    // A reference into the map, so that the new submenu is stored by the assignment below.
    // Submenus appear in the order in which kNaturalColours first names them, and colours of one
    // theme need not stand together in the table.
    QMenu*& theme = themes[c.submenu];
    if (theme == nullptr) theme = ColorMenu->addMenu(QString::fromUtf8(c.submenu));
    QAction* item = theme->addAction(QString::fromUtf8(c.caption));
    item->setObjectName(QString::fromLatin1(c.name));
    const int colour = platform::RGB(c.red, c.green, c.blue);
    connect(item, &QAction::triggered, this, [this, colour] {
      form_.Mixer.SetMixColour(colour);
      Sync();
    });
  }
  connect(nature, &QToolButton::clicked, this,
          [this] { ColorMenu->popup(QCursor::pos() + QPoint(2, 2)); });
  head->addWidget(nature);
  head->addStretch(1);
  auto* close = new QToolButton(this);
  close->setObjectName(QStringLiteral("SpeedButton6"));
  close->setText(QStringLiteral("x"));
  close->setAutoRaise(true);
  head->addWidget(close);
  column->addLayout(head);

  PBColor = new ModelPictureBox(QStringLiteral("PBColor"), *this, this);
  PBColor->setFixedHeight(40);
  connect(PBColor, &ModelPictureBox::pressed, this, [this](TMouseButton button, TShiftState, int, int) {
    form_.PBColorMouseDown(button);
    Sync();
  });
  // The circle's bitmap belongs to this panel, unlike the bars' bitmaps, which the mixer model
  // holds. It has no size until this signal first comes.
  connect(PBColor, &ModelPictureBox::resized, this, [this](int w, int h) {
    circle_.SetSize(w, h);
    form_.Mixer.DrawMixCircle(circle_);
  });
  column->addWidget(PBColor);

  auto* bars = new QHBoxLayout;
  const char* names[3] = {"PBRed", "PBGreen", "PBBlue"};
  const char* label_names[3] = {"LabRed", "LabGreen", "LabBlue"};
  for (int i = 0; i < 3; ++i) {
    auto* cell = new QVBoxLayout;
    bars_[i] = new ModelPictureBox(QString::fromLatin1(names[i]), *this, this);
    bars_[i]->setMinimumSize(24, 100);
    connect(bars_[i], &ModelPictureBox::pressed, this, [this, i](TMouseButton button, TShiftState, int, int) {
      // The model counts the channels from 1 here, so red is 1 and blue 3, while MixLabels and
      // MixBarBmps are indexed from 0.
      form_.Mixer.PBBarMouseDown(i + 1, button);
      Sync();
    });
    connect(bars_[i], &ModelPictureBox::released, this, [this] {
      form_.Mixer.PBRedMouseUp();
      Sync();
    });
    // The model keeps one size for the three bars, so the first bar reports it for all and all
    // three are redrawn.
    if (i == 0)
      connect(bars_[i], &ModelPictureBox::resized, this, [this](int w, int h) {
        form_.Mixer.MixBarWidth = w;
        form_.Mixer.MixBarHeight = h;
        form_.Mixer.DrawMixBars(true, true, true);
      });
    labels_[i] = new QLabel(this);
    labels_[i]->setObjectName(QString::fromLatin1(label_names[i]));
    labels_[i]->setAlignment(Qt::AlignCenter);
    // A press on a channel's label opens the RGB input.
    labels_[i]->setToolTip(Q("输入RGB"_gbk));
    labels_[i]->installEventFilter(this);
    cell->addWidget(bars_[i], 1);
    cell->addWidget(labels_[i]);
    bars->addLayout(cell);
  }
  column->addLayout(bars, 1);

  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer_Color"));
  timer_->setInterval(20);
  connect(timer_, &QTimer::timeout, this, [this] {
    form_.Mixer.Timer_ColorTimer();
    // Besides repainting, this stops the timer as soon as the tick has cleared Timer_ColorOn.
    Sync();
  });
  connect(close, &QToolButton::clicked, this, [this] { form_.SpeedButton6Click(); });
  hide();
}

bool ColourMixerPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress &&
      std::find(labels_.begin(), labels_.end(), watched) != labels_.end()) {
    // One handler serves the three labels. It runs before the dialog, which copies Mixer.RgbTexts
    // into its boxes while it is being built.
    form_.Mixer.LabRedClick();
    RgbInputDialog(window(), form_);
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

// Boxes are told apart by address. A bar whose bitmap doesn't exist yet yields null, which
// paintEvent accepts.
const TBitmap* ColourMixerPanel::PictureOf(const ModelPictureBox& box) const {
  if (&box == PBColor) return &circle_;
  for (int i = 0; i < 3; ++i)
    if (&box == bars_[i]) return form_.Mixer.MixBarBmps[i].get();
  return nullptr;
}

void ColourMixerPanel::Sync() {
  for (int i = 0; i < 3; ++i) {
    labels_[i]->setText(Q(form_.Mixer.MixLabels[i]));
    bars_[i]->update();
  }
  // Skipped until the first resize has given the circle a size.
  if (!circle_.Empty()) form_.Mixer.DrawMixCircle(circle_);
  PBColor->update();
  if (form_.Mixer.Timer_ColorOn && form_.Mixer.MixerVisible) {
    // start() on a running timer begins its interval anew, so frequent calls of Sync could keep it
    // from ever firing without this check.
    if (!timer_->isActive()) timer_->start();
  } else {
    timer_->stop();
  }
}

// --- The panel -----------------------------------------------------------------------------------------

ColourPanelWidget::ColourPanelWidget(TForm1& form, QWidget* mixer_parent, QWidget* scroll_box,
                                     QWidget* parent)
    : QWidget(parent), form_(form), mixerParent_(mixer_parent), scrollBox_(scroll_box) {
  setObjectName(QStringLiteral("Panel4"));
  setFixedWidth(44);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(2, 2, 2, 2);
  column->setSpacing(2);

  ColorBox_ = new ModelPictureBox(QStringLiteral("ColorBox"), *this, this);
  connect(ColorBox_, &ModelPictureBox::pressed, this, [this](TMouseButton button, TShiftState shift, int x, int y) {
    form_.ColorBoxMouseDown(button, shift, x, y);
    Sync();
  });
  connect(ColorBox_, &ModelPictureBox::resized, this, [this](int w, int h) { form_.Panel4Resize(w, h); });
  connect(ColorBox_, &ModelPictureBox::doubleClicked, this, [this] { form_.ColorBoxDblClick(); });
  ColorBox_->setToolTip(Q("右键边框"_gbk));
  // Over the palette the colour sucker keeps its own cursor.
  ColorBox_->setMouseTracking(true);
  connect(ColorBox_, &ModelPictureBox::hovered, this, [this] {
    ColorBox_->setCursor(form_.ToolMode == kToolColourSucker ? MainWindow::ToolCursor(109) : QCursor());
  });
  column->addWidget(ColorBox_, 1);

  // Each button goes to the end of the column, so the order of these calls is the order on screen.
  // The palette above takes the remaining height.
  const auto button = [this, column](const char* name, const AnsiString& caption,
                                     const AnsiString& hint) {
    auto* b = new HoldButton(QString::fromLatin1(name), this);
    b->setText(Q(caption));
    b->setToolTip(Q(hint));
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(b);
    return b;
  };
  HoldButton* mix = button("SpeedButton3", "调色"_gbk, "自己调配颜色"_gbk);
  SpeedButton9 = button("SpeedButton9", "亮"_gbk, "颜色调亮(长按连续调亮)"_gbk);
  SpeedButton10 = button("SpeedButton10", "暗"_gbk, "颜色调暗(长按连续调暗)"_gbk);
  HoldButton* thicker = button("SpeedButton5", "粗"_gbk, "加大加粗(边线、光、点缀等)"_gbk);
  HoldButton* thinner = button("SpeedButton4", "细"_gbk, "减小减细(边线、光、点缀等)"_gbk);

  connect(mix, &QToolButton::clicked, this, [this] { form_.SpeedButton3Click(); });
  // "更多颜色..": the colour dialog; its colour becomes the current colour
  // and goes onto the selection.  The narrow column shows "更多", the hint
  // the whole caption.
  HoldButton* more = button("SpeedButton32", "更多"_gbk, "更多颜色.."_gbk);
  connect(more, &QToolButton::clicked, this, [this] {
    const int c = form_.CurColour;
    // The model's colour has red in the lowest byte: 0x336699 becomes red 153, green 102, blue 51.
    const QColor picked = QColorDialog::getColor(QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff), this);
    // Cancelling the dialog yields an invalid colour, and the current one stays.
    if (!picked.isValid()) return;
    form_.ApplyPickedColour(platform::RGB(picked.red(), picked.green(), picked.blue()), false);
  });
  connect(thicker, &QToolButton::clicked, this, [this] { form_.SpeedButton5Click(); });
  connect(thinner, &QToolButton::clicked, this, [this] { form_.SpeedButton4Click(); });
  // held and letGo are used instead of clicked because a step starts at the press and may repeat
  // until the release. The flag is false for brighter and true for darker.
  connect(SpeedButton9, &HoldButton::held, this, [this](TMouseButton b) { form_.ColourStepPress(false, b); });
  connect(SpeedButton10, &HoldButton::held, this, [this](TMouseButton b) { form_.ColourStepPress(true, b); });
  connect(SpeedButton9, &HoldButton::letGo, this, [this] { form_.ColourStepRelease(); });
  connect(SpeedButton10, &HoldButton::letGo, this, [this] { form_.ColourStepRelease(); });

  timerB_ = new QTimer(this);
  timerB_->setObjectName(QStringLiteral("Timer_ColorB"));
  connect(timerB_, &QTimer::timeout, this, [this] {
    form_.ColourSteps.Timer_ColorBTimer();
    // Read again after each tick, so the model can change the pace while the button is held.
    timerB_->setInterval(form_.ColourSteps.Timer_ColorBInterval);
  });

  form_.DrawColourBox();
}

ColourPanelWidget::~ColourPanelWidget() = default;

const TBitmap* ColourPanelWidget::PictureOf(const ModelPictureBox&) const { return form_.ColorBoxBmp.get(); }

// PnColor must exist already; Sync makes it before calling this. Its parent must also be an
// ancestor of the scroll box, as mapTo requires.
void ColourPanelWidget::PlaceMixer() {
  if (scrollBox_ == nullptr || PnColor->parentWidget() == nullptr) return;
  const QPoint at = scrollBox_->mapTo(PnColor->parentWidget(), QPoint(0, 0));
  // The scroll box's left as the model counts it: beside the page list.
  const int list = form_.PageListVisible ? form_.PageListWidth : 0;
  // The client size as the window keeps it (the viewport of the scroll box).
  if (const auto* area = qobject_cast<QAbstractScrollArea*>(scrollBox_)) {
    // Refreshed before MixerPlace is asked, so the form knows the present client size and not that
    // of an earlier layout.
    form_.ScrollClientWidth = area->viewport()->width();
    form_.ScrollClientHeight = area->viewport()->height();
  }
  // The list's width is taken off the left edge: a scroll box at 250 beside a visible list of 200
  // is passed as 50, and with the list hidden as 250.
  const TPoint place = form_.MixerPlace(at.x() - list, at.y(), PnColor->width(), PnColor->height());
  PnColor->move(place.x, place.y);
}

void ColourPanelWidget::Sync() {
  ColorBox_->update();
  if (form_.Mixer.MixerVisible) {
    // Most runs never mix a colour: the mixer is made at its first showing.
    if (PnColor == nullptr) PnColor = new ColourMixerPanel(form_, mixerParent_);
    PlaceMixer();
    PnColor->show();
    PnColor->raise();
  } else if (PnColor != nullptr) {
    PnColor->hide();
  }
  // Done for a hidden mixer too, since its Sync is what stops the mixer's timer once MixerVisible
  // is false.
  if (PnColor != nullptr) PnColor->Sync();
  if (form_.ColourSteps.Timer_ColorBOn) {
    // A running timer is left alone, so a sync in the middle of a hold doesn't delay the next
    // step.
    if (!timerB_->isActive()) timerB_->start(form_.ColourSteps.Timer_ColorBInterval);
  } else {
    timerB_->stop();
  }
}

}  // namespace hlxk
