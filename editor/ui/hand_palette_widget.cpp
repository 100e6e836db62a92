/*
 * Builds a palette of hand-shape buttons inside the head panel and, separately, installs the
 * person menu and its tool bar button. A watcher on the head panel calls ShowHandPalette at each
 * show event; the first one makes a THandPalette, later ones find it again by object name. Its
 * Show lays the area out and starts a timer that adds the buttons one per tick, so the window
 * stays responsive between shapes. Presses go to TForm1, whose answer decides whether the tool
 * strip or the preview appears. The palette reads the panel's size and children when it is made,
 * so the panel must be filled and sized before it first shows.
 */
#include "editor/ui/hand_palette_widget.h"

#include <QCursor>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "document/group.h"
#include "editor/main_window_model.h"
#include "editor/ui/menu_bar_menu.h"
#include "editor/ui/main_window.h"
#include "editor/ui/sided_button.h"
#include "foundation/material_lookup.h"
#include "foundation/vocabulary.h"
#include "platform/canvas.h"
#include "platform/qt_text.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// A row is a 40 pixel button plus a gap of 2. The tool strip holds four tools in a row, the last
// of which ends at 2 + 3 * 27 + 26 = 109, inside the 112.
constexpr int kHandButton = 40, kHandRow = 42, kHandAreaTop = 160, kToolStripWidth = 112, kZoomHeight = 135;

// The colour is split channel by channel because the packed number has red in its low byte, where
// a QRgb has blue.
QColor ColourOf(int bgr) {
  return QColor(platform::GetRValue(bgr), platform::GetGValue(bgr), platform::GetBValue(bgr));
}

// The shape drawn grey, fitted into the picture with a margin.
QPixmap HandPicture(const AnsiString& text, int width, int height, int margin, int back) {
  platform::TBitmap picture(width, height);
  FillBitmap(picture, back);
  TG group;
  group.LoadText(text, 0, 0, false, true);
  group.SelectAllUnits();
  group.SetPenColour(platform::RGB(168, 168, 168));
  // The margin comes off both sides: a 40 pixel button with margin 2 leaves 36 by 36 for the
  // shape, which then moves in by 2. When ZoomToFit returns false the shape is painted where it
  // lies.
  if (group.ZoomToFit(width - 2 * margin, height - 2 * margin)) group.MoveBy(margin, margin);
  group.PaintInLayer(picture, nullptr);
  return QPixmap::fromImage(picture.Image());
}

// A hand shape: its press chooses it, the pointer over it asks for the
// enlarged preview.
class THandButton : public QToolButton {
 public:
  // The form is held by reference and must outlive the button. The two callbacks lead back into
  // THandPalette: chosen to PlaceToolStrip, hovered to Zoom.
  THandButton(QWidget* parent, TForm1& form, const AnsiString& name, std::function<void()> chosen,
              std::function<void()> hovered)
      : QToolButton(parent), form_(form), name_(name), chosen_(std::move(chosen)), hovered_(std::move(hovered)) {
    setAutoRaise(true);
    // Without tracking, Qt sends move events only while a mouse button is held, and hovering would
    // not reach hovered_.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // The form sees the press first, with the shape's name and the mouse button; the tool strip
    // follows only if it returns true. The base handler is not called, so this button emits no
    // pressed or clicked signal.
    if (form_.HandButtonDown(name_, MouseButtonOf(event->button()))) chosen_();
  }
  // Runs at every move of the pointer; Zoom asks the form each time whether a preview is wanted.
  void mouseMoveEvent(QMouseEvent*) override { hovered_(); }

 private:
  TForm1& form_;
  AnsiString name_;
  std::function<void()> chosen_, hovered_;
};

// The hand area: a press selects the right (left button) or left hand.
class THandArea : public QFrame {
 public:
  THandArea(QWidget* parent, TForm1& form) : QFrame(parent), form_(form) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // "4" and "8" are the same hand numbers that BuildButtons passes to SelectHand. As the base
    // handler is not called, the event stays accepted and does not reach the head panel behind,
    // whose own press handler would start a drag.
    if (event->button() == Qt::LeftButton) form_.RouteNamedCommand("skeleton_select_one", "4", 0);
    if (event->button() == Qt::RightButton) form_.RouteNamedCommand("skeleton_select_one", "8", 0);
  }

 private:
  TForm1& form_;
};

// The enlarged preview. THandPalette::Zoom sets the picture, then shows the frame and calls
// update; a press on it or the 4 second timer hides it again.
class THandZoom : public QFrame {
 public:
  using QFrame::QFrame;
  // Drawn unscaled from the top left corner, so it has to be made at the frame's present size.
  QPixmap picture;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The frame paints itself first, so the picture lies over it.
    QFrame::paintEvent(event);
    QPainter(this).drawPixmap(0, 0, picture);
  }
  void mousePressEvent(QMouseEvent*) override { hide(); }
};

// The palette's widgets and the filling of the shape buttons.
class THandPalette : public QObject {
 public:
  THandPalette(QWidget* head, TForm1& form) : QObject(head), head_(head), form_(form) {
    // PaletteOf searches for this name; without it every opening of the panel would make another
    // palette.
    setObjectName(QStringLiteral("HandPalette"));
    // The palette goes below the head panel's own buttons (two rows of
    // buttons, then the hand area); the hand area starts at kHandAreaTop or
    // lower.
    int lowest = 0;
    // This runs before the palette makes widgets of its own, so it measures the panel's other
    // children. Hidden ones, as PnMouth while closed, do not count. The + 1 turns QRect's
    // inclusive bottom into the first free pixel row.
    for (const QWidget* w : head->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!w->isHidden()) lowest = std::max(lowest, w->geometry().bottom() + 1);
    // Example: when the panel's last buttons start at y 166 and are 22 high, lowest is 188 and the
    // area starts at 188 + 2 + 44 = 234. BuildButtons and Show both place things from this value,
    // so it must be set before them.
    areaTop_ = std::max(kHandAreaTop, lowest + 2 + 2 * 22);
    area_ = new THandArea(head, form);
    area_->setObjectName(QStringLiteral("PnHandBk"));
    area_->setAutoFillBackground(true);
    // A plain frame inside the area: a press between the shape buttons is ignored here and passes
    // on to area_, which selects a hand.
    hand_ = new QFrame(area_);
    hand_->setObjectName(QStringLiteral("PnHand"));
    hand_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    BuildButtons();
    BuildToolStrip();
    zoom_ = new THandZoom(head);
    zoom_->setObjectName(QStringLiteral("PnHandZoom"));
    zoom_->setAutoFillBackground(true);
    zoom_->hide();
    fill_ = new QTimer(this);
    fill_->setObjectName(QStringLiteral("Timer_Hand"));
    fill_->setInterval(20);
    connect(fill_, &QTimer::timeout, this, [this] { AddNext(); });
    zoomTimer_ = new QTimer(this);
    zoomTimer_->setObjectName(QStringLiteral("Timer_HandZoom"));
    zoomTimer_->setSingleShot(true);
    zoomTimer_->setInterval(4000);
    connect(zoomTimer_, &QTimer::timeout, zoom_, &QWidget::hide);
  }

  // The area placed under the head panel's buttons, the filling started
  // (nothing when the buttons are there).
  void Show() {
    // added_ counts the names already taken, so layout and colours are set until the first name is
    // taken. An empty name list leaves it at 0, and the next opening tries again.
    if (added_ > 0) return;
    const QColor colour = ColourOf(form_.UiColour);
    QPalette look = area_->palette();
    look.setColor(QPalette::Window, colour);
    area_->setPalette(look);
    hand_->setPalette(look);
    // The area keeps at least one row: with a panel 250 high and areaTop_ at 234 it is 42 high
    // rather than 16.
    area_->setGeometry(0, areaTop_, head_->width(), std::max(kHandRow, head_->height() - areaTop_));
    // HandPanelTop is the frame's offset inside the area, which clips it; scrolling the shapes
    // means moving this frame. It starts one row high and is resized as buttons are added.
    hand_->setGeometry(0, form_.HandPanelTop, head_->width(), kHandRow);
    area_->show();
    hand_->show();
    fill_->start();
  }

  void AddNext() {
    TStringList& names = form_.HandNames();
    // The count is read anew at each tick, so names appended while the timer runs still get their
    // buttons.
    if (added_ >= names.Count()) {
      fill_->stop();
      return;
    }
    // The index is raised before the tag is passed, so the name at index 0 gets tag 1. A shape
    // without text uses up its number as well, which leaves a gap in the tags.
    const AnsiString name = names[added_++];
    AddButton(added_, name);
  }

  // One shape button (tag: its place in the list + 1); false for a shape
  // without text.
  bool AddButton(int tag, const AnsiString& name) {
    const AnsiString text = HandMaterialText(name);
    if (Trim(text).empty()) return false;
    int height = hand_->height();
    // The place follows from the last button made, not from the tag, so a skipped shape leaves no
    // hole. The first button has no predecessor and passes null.
    const TPoint at = HandButtonPlace(last_ ? &lastPlace_ : nullptr, kHandButton, kHandRow, hand_->width(), height);
    hand_->resize(hand_->width(), height);
    // The name is captured by value because the hover comes long after AddNext's local string is
    // gone. The captured palette pointer holds because both the palette and, through its parents,
    // the button belong to the head panel.
    auto* b = new THandButton(
        hand_, form_, name, [this] { PlaceToolStrip(); }, [this, name] { Zoom(name); });
    b->setObjectName(QStringLiteral("HandShape%1").arg(tag));
    b->setProperty("tag", tag);
    b->setToolTip(Q(name));
    b->setIcon(HandPicture(text, kHandButton, kHandButton, 2, platform::RGB(192, 192, 192)));
    // Qt's default icon size is smaller and would shrink the 40 pixel picture.
    b->setIconSize(QSize(kHandButton, kHandButton));
    b->setGeometry(at.x, at.y, kHandButton, kHandButton);
    // A child made after its parent was shown stays hidden until it is shown itself.
    b->show();
    lastPlace_ = {at.x, at.y, at.x + kHandButton, at.y + kHandButton};
    last_ = true;
    return true;
  }

  // The tool strip just above the pointer inside the head panel.
  void PlaceToolStrip() {
    // Worked example: in a panel 140 wide with the pointer at (60, 200), 60 + 112 exceeds 140, so
    // left becomes 28; the 34 high strip with its gap of 8 starts at y 158. Both coordinates stop
    // at 0, so near the top edge the strip may lie under the pointer.
    const QPoint at = head_->mapFromGlobal(QCursor::pos());
    int left = at.x();
    if (left + kToolStripWidth > head_->width()) left = head_->width() - kToolStripWidth;
    strip_->setGeometry(std::max(0, left), std::max(0, at.y() - strip_->height() - 8), kToolStripWidth,
                        strip_->height());
    strip_->raise();
    strip_->show();
    // The head panel's press handler acts on the hand functions only while this flag is true, so
    // it must be set together with the showing.
    form_.HandFunPanelVisible = true;
  }

  void Zoom(const AnsiString& name) {
    if (!form_.WantsHandZoom(name)) return;
    // The geometry comes first, since the picture is made to the frame's width and height.
    zoom_->setGeometry(0, 32, head_->width(), kZoomHeight);
    zoom_->picture = HandPicture(HandMaterialText(name), zoom_->width(), zoom_->height(), 4, form_.UiColour);
    zoom_->raise();
    zoom_->show();
    // When the preview is already open, show does nothing, and a new picture needs this repaint.
    zoom_->update();
    // Starting a running timer begins its 4 seconds again, so the preview stays that long after
    // the last hover that wanted it.
    zoomTimer_->start();
  }

 private:
  SidedButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint, QRect place) {
    auto* b = new SidedButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(caption));
    b->setToolTip(Q(platform::Utf8ToGbk(hint)));
    b->setAutoRaise(true);
    b->setGeometry(place);
    return b;
  }

  // Places two rows of 20 pixel buttons, 22 apart, in the space the constructor kept free. With
  // areaTop_ at 234 the hand buttons start at y 212 and the motion-file buttons at y 190.
  void BuildButtons() {
    TForm1* f = &form_;
    const int top = areaTop_ - 22;
    Button(head_, "SpeedButton38", "右", "选中右手", QRect(2, top, 20, 20))->OnPress([this, f](TMouseButton b) {
      if (b != TMouseButton::kLeft) return;
      f->SelectHand(4);
      PlaceToolStrip();
    });
    Button(head_, "SpeedButton105", "左", "选中左手", QRect(24, top, 20, 20))->OnPress([this, f](TMouseButton b) {
      if (b != TMouseButton::kLeft) return;
      f->SelectHand(8);
      PlaceToolStrip();
    });
    auto* zoom = Button(head_, "SpeedButton106", "放", "鼠标指向手形时自动放大", QRect(46, top, 20, 20));
    zoom->setCheckable(true);
    // The switch merely stores the state in the form; a preview appears at the next hover.
    QObject::connect(zoom, &QToolButton::toggled, zoom, [f](bool on) { f->HandZoomOn = on; });
    Button(head_, "SpeedButton107", "◀", "上一个手形", QRect(68, top, 20, 20))->OnPress([this, f](TMouseButton b) {
      // The strip opens only when StepHandShape returns true.
      if (b == TMouseButton::kLeft && f->StepHandShape(false)) PlaceToolStrip();
    });
    Button(head_, "SpeedButton109", "▶", "下一个手形", QRect(90, top, 20, 20))->OnPress([this, f](TMouseButton b) {
      if (b == TMouseButton::kLeft && f->StepHandShape(true)) PlaceToolStrip();
    });
    // The hand and foot motion files, in the row above.
    struct TFileButton {
      const char* name;
      const char* caption;
      const char* hint;
      // A pointer to the form's handler lets one loop wire all four buttons.
      void (TForm1::*click)();
    };
    static constexpr TFileButton kFiles[] = {
        {"SpeedButton94", "手", "新建手部动作文件", &TForm1::SpeedButton94Click},
        {"SpeedButton95", "脚", "新建脚部动作文件", &TForm1::SpeedButton95Click},
        {"SpeedButton96", "编", "编辑手脚动作文件", &TForm1::SpeedButton96Click},
        {"SpeedButton97", "载", "加载手脚动作文件", &TForm1::SpeedButton97Click},
    };
    int x = 2;
    for (const TFileButton& file : kFiles) {
      const auto click = file.click;
      Button(head_, file.name, file.caption, file.hint, QRect(x, top - 22, 20, 20))->OnPress([f, click](TMouseButton b) {
        if (b == TMouseButton::kLeft) (f->*click)();
      });
      x += 22;
    }
  }

  void BuildToolStrip() {
    strip_ = new QFrame(head_);
    strip_->setObjectName(QStringLiteral("PnHand_Fun"));
    strip_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    strip_->setAutoFillBackground(true);
    // Seven tools fill two rows of 15 pixels, which end at 2 + 30 = 32 within the 34.
    strip_->resize(kToolStripWidth, 34);
    struct TTool {
      const char* name;
      const char* caption;
      const char* hint;
      THandTool tool;
    };
    static constexpr TTool kTools[] = {
        {"SpeedButton17", "大", "放大", THandTool::kZoomOut},     {"SpeedButton80", "小", "缩小", THandTool::kZoomIn},
        {"SpeedButton81", "↺", "左转", THandTool::kTurnLeft},     {"SpeedButton102", "↻", "右转", THandTool::kTurnRight},
        {"SpeedButton103", "↔", "水平翻转", THandTool::kFlipH},   {"SpeedButton104", "↕", "垂直翻转", THandTool::kFlipV},
        {"SpeedButton110", "清", "清除角度与翻转", THandTool::kClear},
    };
    TForm1* f = &form_;
    int i = 0;
    for (const TTool& t : kTools) {
      const THandTool tool = t.tool;
      // Four to a row: the tool with i = 5 gets column 1 and row 1, so x 29 and y 17.
      Button(strip_, t.name, t.caption, t.hint, QRect(2 + (i % 4) * 27, 2 + (i / 4) * 15, 26, 15))
          ->OnPress([f, tool](TMouseButton b) { f->HandToolDown(tool, b); });
      ++i;
    }
    strip_->hide();
  }

  QWidget* head_;
  TForm1& form_;
  QFrame* area_ = nullptr;
  QFrame* hand_ = nullptr;
  QFrame* strip_ = nullptr;
  THandZoom* zoom_ = nullptr;
  QTimer* fill_ = nullptr;
  QTimer* zoomTimer_ = nullptr;
  // added_ is the number of names taken from the list, skipped shapes included, and so the index
  // of the next one.
  int added_ = 0, areaTop_ = kHandAreaTop;
  // False until a button has been placed; lastPlace_ has no meaning before that.
  bool last_ = false;
  TRect lastPlace_{};
};

// Gives null for a null panel or one without a palette yet. The search is for a plain QObject
// followed by dynamic_cast, because THandPalette has no Q_OBJECT macro for Qt's own typed search
// to use.
THandPalette* PaletteOf(QWidget* head) {
  QObject* palette =
      head != nullptr ? head->findChild<QObject*>(QStringLiteral("HandPalette"), Qt::FindDirectChildrenOnly) : nullptr;
  return dynamic_cast<THandPalette*>(palette);
}

}  // namespace

// The new palette belongs to the panel and is deleted with it, so nobody else keeps or frees it.
void ShowHandPalette(QWidget* headPanel, TForm1& form) {
  if (headPanel == nullptr) return;
  THandPalette* palette = PaletteOf(headPanel);
  if (palette == nullptr) palette = new THandPalette(headPanel, form);
  palette->Show();
}

namespace {

// The head panel's showing opens the hand palette.
class THeadPanelWatch : public QObject {
 public:
  THeadPanelWatch(QWidget* head, TForm1& form) : QObject(head), head_(head), form_(form) {
    // The watcher is a child of the panel it filters, so neither outlives the other's use.
    head->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) ShowHandPalette(head_, form_);
    // The event is passed on, so the panel still handles its own showing.
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* head_;
  TForm1& form_;
};

}  // namespace

void WatchHeadPanel(QWidget* headPanel, TForm1& form) {
  // Each call adds another watcher, so one call per panel is enough; it must come before the first
  // showing, which would otherwise be missed.
  if (headPanel != nullptr) new THeadPanelWatch(headPanel, form);
}

// The form is captured by pointer in every command and must outlive the window's menus. NewMenu
// and the tool bar Pn1 are looked up by name, so they have to exist before this call.
void InstallPersonMenu(MainWindow& window, TForm1& form) {
  TForm1* f = &form;
  auto* menu = new QMenu(&window);
  menu->setObjectName(QStringLiteral("Person_Menu"));
  menu->addAction(Q("调出头像轮廓(&M)"_gbk), &window, [f] { f->AddHeadOutline(); })
      ->setObjectName(QStringLiteral("N253"));
  QAction* hide = menu->addAction(Q("隐藏有名称的部位(&H)"_gbk), &window, [f] { f->HideNamedParts(); });
  hide->setObjectName(QStringLiteral("H12"));
  EnableWhileOpen(menu, hide, [f] { return f->HasNamedPartsShown(); });
  QAction* unhide = menu->addAction(Q("解除隐藏(&D)"_gbk), &window, [f] { f->SB_HideClick(); });
  unhide->setObjectName(QStringLiteral("D18"));
  // Offered while the layer has hidden elements.
  EnableWhileOpen(menu, unhide, [f] { return f->CurrentLayerContents().hidden; });
  menu->addSeparator();
  menu->addAction(Q("生成卡通人(&C)"_gbk), &window, [f] { f->GeneratePerson(false); })
      ->setObjectName(QStringLiteral("A3"));
  menu->addAction(Q("生成正常人(&N)"_gbk), &window, [f] { f->GeneratePerson(true); })
      ->setObjectName(QStringLiteral("N248"));
  // File, New: the motion documents' person back to the standard one.
  // Offered while another person is in use (none named is the standard one).
  if (QMenu* fresh = window.findChild<QMenu*>(QStringLiteral("NewMenu"))) {
    QAction* standard =
        fresh->addAction(Q("更换人物(&H)"_gbk), &window, [f] { f->MotionPersonName = StandardPersonName(); });
    standard->setObjectName(QStringLiteral("H11"));
    EnableWhileOpen(fresh, standard, [f] {
      return !f->MotionPersonName.empty() && f->MotionPersonName != StandardPersonName();
    });
  }
  QToolBar* bar = window.findChild<QToolBar*>(QStringLiteral("Pn1"));
  // Without the tool bar the menu and its actions exist all the same, but have no button to open
  // them.
  if (bar == nullptr) return;
  auto* b = new QToolButton(bar);
  b->setObjectName(QStringLiteral("SpeedButton40"));
  b->setText(Q("头像"_gbk));
  b->setToolTip(Q("头像"_gbk));
  // popup returns at once, unlike exec, so the click handler does not wait for the choice.
  QObject::connect(b, &QToolButton::clicked, menu, [menu] { menu->popup(QCursor::pos() + QPoint(2, 2)); });
  bar->addWidget(b);
}

}  // namespace hlxk
