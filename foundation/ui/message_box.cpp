/*
 * Shows the program's modal message box and returns a number for the button or key that closed it.
 * The Show functions go through WithBox, which lends the application's one registered box or,
 * while that is visible, a temporary one. ShowButtons then has PrepareButtons set texts, size,
 * position and a fresh row of buttons before it runs exec; clicks, keys and the cross end in done
 * with the result. PrepareButtons sets baseHeight_ and detailsHeight_, which LayOutPanels and
 * ShowDetails rely on.
 */
#include "foundation/ui/message_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

#include "foundation/message_box_model.h"
#include "foundation/ui/form_lookup.h"
#include "platform/font_table.h"
#include "platform/qt_text.h"
#include "platform/ui/window_keeper.h"
#include "platform/window_fit.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kFrame = 5;           // navy strips on every edge
constexpr int kTitleHeight = 41;
constexpr int kButtonPanelHeight = 47;
constexpr int kStartWidth = 335;
constexpr int kStartHeight = 144;
constexpr int kClosePanelWidth = 31;
constexpr int kScreenMargin = 40;      // the box keeps this much of the screen free
constexpr int kDetailsBoxWidth = 600;  // the box's width when it has details
constexpr int kDetailsHeight = 260;    // the room the shown details take
constexpr const char* kTagProperty = "tag";

const QColor kNavy(0, 0, 128);

// Red is the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255.
QColor FromColour(int colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QFont ProgramFont(const char* name, int pixels, bool bold = false) {
  QFont f(platform::FontFamilyFor(AnsiString(name)));
  // The size is in pixels, like the fixed geometry of the panels and buttons, so the text does not
  // grow out of them with the screen's point scaling.
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// Line breaks of model text (CR LF, CR or LF) as the label shows them.
QString MessageText(const AnsiString& text) {
  QString s = Q(text);
  // The pair must go first; replacing the single CR before it would turn each CR LF into two line
  // breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

void Fill(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, c);
  w->setPalette(pal);
  // Without this a child widget does not paint the palette's Window colour.
  w->setAutoFillBackground(true);
}

// The close button's cross.
QIcon CrossIcon() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kNavy, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4, 4), QPointF(12, 12));
  p.drawLine(QPointF(12, 4), QPointF(4, 12));
  return QIcon(pm);
}

QRect AvailableScreen() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) return screen->availableGeometry();
  return QRect(0, 0, 1024, 768);
}

// Empty until SetMsgBoxColourSource stores a function; until then SchemeColour answers
// kMsgBoxDefaultColour.
std::function<int()>& ColourSource() {
  static std::function<int()> source;
  return source;
}

int SchemeColour() {
  const std::function<int()>& source = ColourSource();
  return source ? source() : kMsgBoxDefaultColour;
}

// The colour source is asked once, as the box is made. A box that already exists keeps its colours
// until ApplyColor is called on it again.
Tdlg_msgbox* NewMsgBox() {
  auto* box = new Tdlg_msgbox();
  box->ApplyColor(SchemeColour());
  return box;
}

}  // namespace

// The window has no system frame, so the class supplies its own title, close button, border and
// dragging. The widgets made here last as long as the box; only the row of answer buttons is
// rebuilt for each message.
Tdlg_msgbox::Tdlg_msgbox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Tdlg_msgbox"));
  setFont(ProgramFont("MS Sans Serif", 11));
  setModal(true);

  PnT = new QWidget(this);
  PnT->setObjectName(QStringLiteral("PnT"));
  TitleText = new QLabel(PnT);
  TitleText->setObjectName(QStringLiteral("PnTCaption"));
  TitleText->setFont(ProgramFont("宋体", 16, true));
  TitleText->setAlignment(Qt::AlignCenter);
  TitleText->setTextFormat(Qt::PlainText);

  // Made after TitleText, which covers the whole title panel, so that the check box, and PnClose
  // after it, lie on top and receive the mouse.
  CB = new QCheckBox(Q("全部同样选择"_gbk), PnT);
  CB->setObjectName(QStringLiteral("CB"));
  CB->setFont(ProgramFont("宋体", 13));
  CB->setGeometry(16, 12, 113, 17);
  CB->hide();

  PnClose = new QWidget(PnT);
  PnClose->setObjectName(QStringLiteral("PnClose"));
  SpeedButton43 = new QToolButton(PnClose);
  SpeedButton43->setObjectName(QStringLiteral("SpeedButton43"));
  SpeedButton43->setAutoRaise(true);
  // The tool buttons take no focus, so key presses are not caught by them and reach keyPressEvent
  // of the dialog.
  SpeedButton43->setFocusPolicy(Qt::NoFocus);
  SpeedButton43->setIcon(CrossIcon());
  SpeedButton43->setToolTip(Q("关闭"_gbk));
  SpeedButton43->setGeometry(4, (kTitleHeight - 22) / 2, 23, 22);
  connect(SpeedButton43, &QToolButton::clicked, this, [this] { done(kMsgBoxCancel); });

  Lab = new QLabel(this);
  Lab->setObjectName(QStringLiteral("Lab"));
  Lab->setFont(ProgramFont("宋体", 16));
  Lab->setTextFormat(Qt::PlainText);
  QPalette labPal = Lab->palette();
  labPal.setColor(QPalette::WindowText, QColor(0, 0, 255));
  Lab->setPalette(labPal);
  Lab->move(24, 56);

  PnB = new QWidget(this);
  PnB->setObjectName(QStringLiteral("PnB"));

  Details = new QPlainTextEdit(this);
  Details->setObjectName(QStringLiteral("Details"));
  Details->setReadOnly(true);
  Details->setLineWrapMode(QPlainTextEdit::NoWrap);
  Details->setFont(ProgramFont("宋体", 12));
  Details->hide();
  DetailsButton = new QToolButton(this);
  DetailsButton->setObjectName(QStringLiteral("DetailsButton"));
  DetailsButton->setCheckable(true);
  DetailsButton->setFocusPolicy(Qt::NoFocus);
  DetailsButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  DetailsButton->setFont(ProgramFont("宋体", 13));
  DetailsButton->setText(Q("详细信息"_gbk));
  DetailsButton->hide();
  connect(DetailsButton, &QToolButton::toggled, this, [this](bool on) { ShowDetails(on); });

  // The labels and panels cover most of the window, so their mouse events must be watched too for
  // a drag to start there. The box filters its own events in the same way.
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(Lab), PnT,
                     static_cast<QWidget*>(TitleText), PnClose, PnB})
    w->installEventFilter(this);

  // Set before the layout, which takes the top of the details from it.
  baseHeight_ = kStartHeight;
  resize(kStartWidth, kStartHeight);
  LayOutPanels();
}

Tdlg_msgbox::~Tdlg_msgbox() = default;

void Tdlg_msgbox::ApplyColor(int colour) {
  const QColor c = FromColour(colour);
  for (QWidget* w : {static_cast<QWidget*>(this), PnT, PnClose, PnB}) Fill(w, c);
}

// At 335 x 144 the title panel is 325 wide, the close panel starts at 294 inside it, and the
// button panel stands at y = 144 - 5 - 47 = 92. The details also start at 92, so their height is
// held at 0. Grown by 260 to 404, the button panel moves to 352 and the details get 352 - 8 - 92 =
// 252 pixels.
void Tdlg_msgbox::LayOutPanels() {
  const int w = width();
  const int h = height();
  PnT->setGeometry(kFrame, kFrame, w - 2 * kFrame, kTitleHeight);
  TitleText->setGeometry(0, 0, PnT->width(), kTitleHeight);
  PnClose->setGeometry(PnT->width() - kClosePanelWidth, 0, kClosePanelWidth, kTitleHeight);
  PnB->setGeometry(kFrame, h - kFrame - kButtonPanelHeight, w - 2 * kFrame, kButtonPanelHeight);
  DetailsButton->setGeometry(kFrame + 8, PnB->y() + 8, kMsgBoxButtonWidth, kMsgBoxButtonHeight);
  DetailsButton->raise();
  // The details fill the room between the text and the button row.
  const int top = baseHeight_ - kFrame - kButtonPanelHeight;
  Details->setGeometry(kFrame + 10, top, w - 2 * (kFrame + 10), std::max(0, PnB->y() - 8 - top));
}

void Tdlg_msgbox::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayOutPanels();
}

void Tdlg_msgbox::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  const int w = width();
  const int h = height();
  // The panels start kFrame pixels inside the window, so these strips stay uncovered.
  p.fillRect(0, 0, w, kFrame, kNavy);
  p.fillRect(0, h - kFrame, w, kFrame, kNavy);
  p.fillRect(0, 0, kFrame, h, kNavy);
  p.fillRect(w - kFrame, 0, kFrame, h, kNavy);
}

// Order matters: the label is measured first, the box size follows from it, and the buttons are
// placed from the window's final width. The box is reused, so whatever the previous message left
// behind is reset on the way.
void Tdlg_msgbox::PrepareButtons(const AnsiString& text, const AnsiString& caption,
                                 const AnsiString& captions, const AnsiString& details) {
  TitleText->setText(Q(caption));
  setWindowTitle(Q(caption));
  Lab->setWordWrap(false);
  Lab->setText(MessageText(text));
  // A long message wraps at the width the screen leaves for it, so that the
  // box with its buttons stays on the screen.
  Lab->setWordWrap(false);
  // Lifts the fixed width that an earlier wrapped message may have left; otherwise adjustSize
  // would measure this text within the old limit.
  Lab->setMinimumWidth(0);
  Lab->setMaximumWidth(QWIDGETSIZE_MAX);
  Lab->adjustSize();
  // The box fits the screen beside the window that asked: a wider text is
  // wrapped, a taller one cut.
  QWidget* owner = DialogOwner(this);
  const QRect area = AvailableAreaFor(owner);
  const int widest = MsgBoxLabelWidthLimit(area.width());
  // For an area 1040 pixels high this is 1000 - 112 = 888. The inner maximum keeps it from falling
  // below 144 - 112 = 32 on a very low screen.
  const int maxLabelHeight = std::max(144, area.height() - kScreenMargin) - 112;
  if (Lab->width() > widest) {
    Lab->setWordWrap(true);
    Lab->setFixedWidth(widest);
    Lab->resize(widest, Lab->heightForWidth(widest));
  }
  if (Lab->height() > maxLabelHeight) Lab->resize(Lab->width(), maxLabelHeight);

  MsgBoxSize size = MsgBoxSizeFor(Lab->width(), Lab->height());
  const bool hasDetails = !details.empty();
  // Details widen the box but never narrow it: in an area 1920 wide the lower bound is 600, in one
  // 500 wide it is 460.
  if (hasDetails) size.width = std::max(size.width, std::min(kDetailsBoxWidth, area.width() - kScreenMargin));
  baseHeight_ = size.height;
  // The details get what the screen leaves, up to 260 pixels. With an area height of 1040 and a
  // base height of 900 that is 100; when nothing is left it is 0, and ShowDetails then refuses to
  // open them.
  detailsHeight_ = hasDetails ? std::clamp(area.height() - kScreenMargin - baseHeight_, 0, kDetailsHeight) : 0;
  Details->setPlainText(hasDetails ? MessageText(details) : QString());
  Details->hide();
  {
    // Unchecking would otherwise emit toggled and run ShowDetails, resizing the box in the middle
    // of its preparation.
    const QSignalBlocker quiet(DetailsButton);
    DetailsButton->setChecked(false);
  }
  DetailsButton->setVisible(hasDetails);
  // Each showing opens centred on the window that asked (on the screen when
  // none shows), whole on the screen.
  setGeometry(platform::CentredOn(owner != nullptr ? owner->frameGeometry() : QRect(),
                                  QSize(size.width, size.height), area));
  // Called directly because a hidden window gets its resize event later and an unchanged size
  // brings none, while baseHeight_ may have changed.
  LayOutPanels();

  MsgBoxCaptionList(captions, captions_);

  // The number of captions differs from message to message, so the old row is deleted and the
  // pointers cleared before new ones are stored.
  for (QToolButton* b : buttons_) delete b;
  buttons_.clear();
  const int n = captions_.Count();
  const int first = MsgBoxFirstButtonLeft(width(), n);
  const QFont buttonFont = ProgramFont("宋体", 13);
  for (int i = 0; i < n; ++i) {
    auto* b = new QToolButton(PnB);
    b->setObjectName(QStringLiteral("MsgButton%1").arg(i));
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFont(buttonFont);
    // The visible text is the caption plus its key suffix; ButtonClick later hands this whole text
    // to MsgBoxClickResult.
    b->setText(Q(captions_[i] + MsgBoxKeySuffix(captions_[i])));
    // The tag counts along the row, so the third button carries kMsgBoxFirstTag + 2.
    b->setProperty(kTagProperty, kMsgBoxFirstTag + i);
    b->setGeometry(first + kMsgBoxButtonStep * i, 8, kMsgBoxButtonWidth, kMsgBoxButtonHeight);
    connect(b, &QToolButton::clicked, this, [this, b] { ButtonClick(b); });
    b->show();
    buttons_.push_back(b);
  }
}

int Tdlg_msgbox::ShowButtons(const AnsiString& text, const AnsiString& caption,
                             const AnsiString& captions, const AnsiString& details) {
  PrepareButtons(text, caption, captions, details);
  return exec();
}

void Tdlg_msgbox::ShowDetails(bool on) {
  // With no room for details the request becomes "off", and the button is unchecked again with its
  // signal blocked so that this method is not entered a second time.
  on = on && detailsHeight_ > 0;
  if (DetailsButton->isChecked() != on) {
    const QSignalBlocker quiet(DetailsButton);
    DetailsButton->setChecked(on);
  }
  resize(width(), baseHeight_ + (on ? detailsHeight_ : 0));
  LayOutPanels();
  Details->setVisible(on);
  // Grown downwards, the box stays on the screen.
  const QRect screenRoom = AvailableScreen();
  // QRect's bottom is the last row inside, hence the + 1. On a screen of rows 0 to 1039, a box at
  // y = 700 grown to 460 would end at 1160, so it moves up to 580. The maximum with the top keeps
  // the title in reach when the box is taller than the room.
  if (y() + height() > screenRoom.bottom() + 1)
    move(x(), std::max(screenRoom.top(), screenRoom.bottom() + 1 - height()));
}

void Tdlg_msgbox::ButtonClick(QToolButton* button) {
  done(MsgBoxClickResult(platform::QStringToGbk(button->text()),
                         button->property(kTagProperty).toInt()));
}

// Clicks, keys, the cross and reject all pass through here, so a drag ends and the check box is
// hidden for the next message. Hiding does not change the tick, which ShowMsgBoxForAll reads
// afterwards.
void Tdlg_msgbox::done(int result) {
  dragging_ = false;
  CB->hide();
  QDialog::done(result);
}

// Closing the window also arrives here through QDialog, so it counts as cancel with the box's own
// result number instead of QDialog::Rejected.
void Tdlg_msgbox::reject() { done(kMsgBoxCancel); }

void Tdlg_msgbox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    done(kMsgBoxCancel);
    return;
  }
  // Shift is not in the list, so a letter counts with or without it, while Ctrl, Alt and Meta
  // combinations go on to QDialog.
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  // Enter presses the default button, the first of the row ("确定", "是").
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !buttons_.empty()) {
    event->accept();
    ButtonClick(buttons_.front());
    return;
  }
  if (plain && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
    // Qt numbers the letter keys in sequence, so Key_C gives 'A' + 2 = 'C'. A result of 0 from
    // MsgBoxKeyResult stands for no match.
    const char letter = static_cast<char>('A' + (event->key() - Qt::Key_A));
    if (const int result = MsgBoxKeyResult(letter, captions_); result != 0) {
      event->accept();
      done(result);
      return;
    }
    event->accept();  // a letter that matches no button does nothing
    return;
  }
  QDialog::keyPressEvent(event);
}

bool Tdlg_msgbox::eventFilter(QObject* watched, QEvent* event) {
  // A press on the form or one of its panels drags the whole window.
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* me = static_cast<QMouseEvent*>(event);
      if (me->button() != Qt::LeftButton) break;
      // When the window system takes over the move, dragging_ stays false and the cases below do
      // nothing. Otherwise the grip is remembered: a press at (500, 300) on a window at (460, 280)
      // gives the offset (40, 20), and a pointer at (510, 300) then puts the window at (470, 280).
      if (QWindow* handle = windowHandle(); handle && handle->startSystemMove()) return true;
      dragOffset_ = me->globalPosition().toPoint() - pos();
      dragging_ = true;
      return true;
    }
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(event);
      if (!dragging_ || !(me->buttons() & Qt::LeftButton)) break;
      move(me->globalPosition().toPoint() - dragOffset_);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (dragging_) {
        dragging_ = false;
        return true;
      }
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

// --- The application's box ----------------------------------------------------

void SetMsgBoxColourSource(std::function<int()> uiColour) { ColourSource() = std::move(uiColour); }

// The list of forms, not the static pointer, decides whether a box exists, so one that was deleted
// meanwhile is replaced by a new one.
Tdlg_msgbox* MsgBoxInstance() {
  static constexpr std::string_view kClass = "tdlg_msgbox";
  if (IsFormCreated(kClass)) {
    for (QObject* form : ApplicationForms())
      if (HasClassName(form, kClass))
        if (auto* box = qobject_cast<Tdlg_msgbox*>(form)) return box;
  }
  static Tdlg_msgbox* kept = nullptr;  // the box lives until the program ends
  kept = NewMsgBox();
  RegisterForm(kept);
  return kept;
}

namespace {

// Runs a showing on the application's box; while that box is already
// showing (a message asked for from inside another one), a box of its own
// takes the question so that both answers stay right.
template <typename F>
int WithBox(F&& show) {
  Tdlg_msgbox* box = MsgBoxInstance();
  if (!box->isVisible()) return show(*box);
  // This box shares the class name but is not registered. Registered forms are listed first, so
  // MsgBoxInstance still finds the kept box, and a further nested message gets an extra box of its
  // own. It is destroyed on return, so show must read all it needs from it.
  Tdlg_msgbox extra;
  extra.ApplyColor(SchemeColour());
  return show(extra);
}

}  // namespace

int ShowMsgBox(const AnsiString& text, const AnsiString& caption, int type) {
  return ShowMsgBoxButtons(text, caption, MsgBoxCaptionsForType(type));
}

int ShowMsgBoxDetails(const AnsiString& text, const AnsiString& details, const AnsiString& caption,
                      int type) {
  return WithBox([&](Tdlg_msgbox& box) {
    return box.ShowButtons(text, caption, MsgBoxCaptionsForType(type), details);
  });
}

int ShowMsgBoxButtons(const AnsiString& text, const AnsiString& caption, const AnsiString& captions) {
  return WithBox([&](Tdlg_msgbox& box) { return box.ShowButtons(text, caption, captions); });
}

int ShowMsgBoxChoice(const AnsiString& text, const AnsiString& caption, const AnsiString& captions) {
  return ShowMsgBoxButtons(text, caption, captions);
}

MsgBoxForAllResult ShowMsgBoxForAll(const AnsiString& text, const AnsiString& caption,
                                    const AnsiString& captions) {
  MsgBoxForAllResult out;
  out.result = WithBox([&](Tdlg_msgbox& box) {
    // Shown before the box opens; done hides it again, so ordinary messages on the same box appear
    // without it.
    box.CB->show();
    const int result = box.ShowButtons(text, caption, captions);
    // Read inside the callback, because a temporary box no longer exists once WithBox has
    // returned.
    out.ticked = box.CB->isChecked() ? 1 : 0;
    return result;
  });
  return out;
}

}  // namespace hlxk
