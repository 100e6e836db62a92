/*
 * Runs a floating two-line label, shaped by a window mask, and the settings window that restyles
 * it. Each settings control calls a setter on the label or, for the edits, TextChanged; text, font
 * and shape changes all pass through Relayout, which measures the lines, sizes the inner box and
 * has Outline rebuild the mask. When recording goes on, StartShowTime either hides the label or
 * starts a one-second timer that TimerTick counts down. The label creates and deletes the settings
 * window, which holds a reference back to it.
 */
#include "media/ui/screen_record_pause.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <algorithm>

#include "media/screen_record.h"
#include "platform/font_table.h"
#include "platform/qt_text.h"
#include "platform/ui/window_drag.h"
#include "shapes/ui/window_focus.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr Qt::WindowFlags kFloating = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

// Unpacks 0xRRGGBB: 0xff461f gives red 255, green 70, blue 31.
QColor FromRgb(int rgb) { return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); }

// The label class has a member of the same name that hides this function, so calls from there need
// the hlxk:: prefix.
void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

QRect ScreenRect() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// The colour strip along the settings window's bottom.
class ColourStrip final : public QWidget {
 public:
  explicit ColourStrip(Tdlg_scr_gif_pause_set& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
    setToolTip(Q("左键文字颜色，右键背景颜色"_gbk));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Must match the division in CellAt, or clicks would pick a neighbouring colour. At width 352
    // a cell is 18 wide, so the twentieth starts at 342 and is cut to 10 pixels.
    const int cell = std::max(1, width() / 19);
    for (int i = 0; i < 20; ++i) p.fillRect(i * cell, 0, cell, height(), FromRgb(Tdlg_scr_gif_pause_set::kColours[i]));
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    settings_.StripReleased(event->position().toPoint().x(), event->button() == Qt::LeftButton);
  }

 private:
  Tdlg_scr_gif_pause_set& settings_;
};

}  // namespace

// --- the label ---------------------------------------------------------------

Tdlg_scr_gif_pause::Tdlg_scr_gif_pause(TScreenRecording* recording) : QWidget(nullptr, kFloating), recording_(recording) {
  setObjectName(QStringLiteral("Tdlg_scr_gif_pause"));
  // Showing the label must not take the keyboard focus from the window in use.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
  SetBackColour(0xff0000);
  const QString hint = Q("双击修改标签"_gbk);
  Line1 = new QLabel(Q("抓屏暂停"_gbk), this);
  Line2 = new QLabel(Q("按F2继续"_gbk), this);
  for (QLabel* line : {Line1, Line2}) {
    line->setObjectName(line == Line1 ? QStringLiteral("Line1") : QStringLiteral("Line2"));
    line->setToolTip(hint);
    line->setAttribute(Qt::WA_TranslucentBackground);
    QFont f(platform::FontFamilyFor("宋体"_gbk));
    f.setPointSize(FontSize);
    line->setFont(f);
    hlxk::SetTextColour(line, Qt::white);
    MoveWindowByDragging(line);
  }
  MoveWindowByDragging(this);
  // Laid out round its lines at once: with the program's fonts the lines
  // need more than the first inner box of 120 x 50.
  Relayout();
  Timer.setInterval(1000);
  connect(&Timer, &QTimer::timeout, this, [this] { TimerTick(); });
  const QRect screen = ScreenRect();
  move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
}

// The settings window has no Qt parent, so nothing else deletes it.
Tdlg_scr_gif_pause::~Tdlg_scr_gif_pause() { delete settings_; }

void Tdlg_scr_gif_pause::SetLabelText(const AnsiString& line1, const AnsiString& line2) {
  Line1->setText(Q(line1));
  Line2->setText(Q(line2));
  Relayout();
}

// Both lines take Line1's font, so family and weight set on Line2 alone would be lost here. For
// line height 21 and widths 80 and 90, Line2 starts at 24 + 21 + 7 = 52 and ends at 73, giving a
// box of 108 x 68. The box starts at 15 and the text at 24, which leaves about 9 pixels round the
// text.
void Tdlg_scr_gif_pause::Relayout() {
  QFont f = Line1->font();
  f.setPointSize(FontSize);
  Line1->setFont(f);
  Line2->setFont(f);
  const QFontMetrics fm(f);
  const int lineHeight = fm.height();
  const int w1 = fm.horizontalAdvance(Line1->text()), w2 = fm.horizontalAdvance(Line2->text());
  Line1->setGeometry(24, 24, std::max(1, w1), lineHeight);
  Line2->setGeometry(24, 24 + lineHeight + lineHeight / 3, std::max(1, w2), lineHeight);
  const int w = std::max(w1, w2);
  // An empty second line takes no room: with line height 21 the text ends at 45 and the box is 40
  // high.
  const int h = Line2->text().isEmpty() ? Line1->geometry().top() + lineHeight
                                        : Line2->geometry().top() + lineHeight;
  // With both lines empty the width falls back to 20, so the label stays visible and can still be
  // double-clicked.
  BoxWidth = w >= 2 ? w + 18 : 20;
  BoxHeight = h >= 25 ? h - 5 : 20;
  Outline();
  update();
}

// The box sits 15 pixels inside the window on every side, and that margin holds the tail. Each
// tail's base lies 5 pixels inside the box edge, so the united region has no gap. For shape 5 and
// a box of 108 x 68, the apex is (108, 98) and the base is at y = 78, above the box's bottom at
// 83.
void Tdlg_scr_gif_pause::Outline() {
  const int w = BoxWidth, h = BoxHeight;
  QPainterPath box;
  box.addRoundedRect(QRectF(15, 15, w, h), 5, 5);
  QRegion region(box.toFillPolygon().toPolygon());
  // Apex, then the base's two ends.
  QPoint tail[3];
  switch (Shape) {
    case 1: tail[0] = {30, 0}, tail[1] = {20, 20}, tail[2] = {40, 20}; break;
    case 2: tail[0] = {w / 2 + 15, 0}, tail[1] = {w / 2 + 5, 20}, tail[2] = {w / 2 + 25, 20}; break;
    case 3: tail[0] = {w, 0}, tail[1] = {w - 10, 20}, tail[2] = {w + 10, 20}; break;
    case 4: tail[0] = {w + 30, h / 2 + 15}, tail[1] = {w + 10, h / 2 + 5}, tail[2] = {w + 10, h / 2 + 25}; break;
    case 5: tail[0] = {w, h + 30}, tail[1] = {w - 10, h + 10}, tail[2] = {w + 10, h + 10}; break;
    case 6: tail[0] = {w / 2 + 15, h + 30}, tail[1] = {w / 2 + 5, h + 10}, tail[2] = {w / 2 + 25, h + 10}; break;
    case 7: tail[0] = {30, h + 30}, tail[1] = {20, h + 10}, tail[2] = {40, h + 10}; break;
    case 8: tail[0] = {0, h / 2 + 15}, tail[1] = {20, h / 2 + 5}, tail[2] = {20, h / 2 + 25}; break;
    default: break;
  }
  // Any other shape number leaves the plain box, as its tail points were never set.
  if (Shape >= 1 && Shape <= 8) region = region.united(QRegion(QPolygon({tail[0], tail[1], tail[2]})));
  resize(w + 30, h + 30);
  // The mask cuts off the unused margin for both painting and mouse clicks.
  setMask(region);
}

void Tdlg_scr_gif_pause::SetShape(int shape) {
  Shape = shape;
  Relayout();
}

// Integer division makes the steps grow with the size: 14 goes to 16 and back to 14, 20 goes to 23
// and back to 20. Shrinking stops at 5, since 6 still becomes 5.
void Tdlg_scr_gif_pause::ChangeFontSize(int direction) {
  if (direction > 0) FontSize = FontSize + FontSize / 10 + 1;
  else if (FontSize > 5) FontSize = FontSize - FontSize / 10 - 1;
  Relayout();
}

void Tdlg_scr_gif_pause::SetFontName(const AnsiString& name) {
  for (QLabel* line : {Line1, Line2}) {
    QFont f = line->font();
    f.setFamily(platform::FontFamilyFor(name));
    line->setFont(f);
  }
  Relayout();
}

void Tdlg_scr_gif_pause::SetBold(bool bold) {
  for (QLabel* line : {Line1, Line2}) {
    QFont f = line->font();
    f.setBold(bold);
    line->setFont(f);
  }
  Relayout();
}

// Colours do not change the text's measurements, so no relayout follows.
void Tdlg_scr_gif_pause::SetTextColour(int rgb) {
  hlxk::SetTextColour(Line1, FromRgb(rgb));
  hlxk::SetTextColour(Line2, FromRgb(rgb));
}

void Tdlg_scr_gif_pause::SetBackColour(int rgb) {
  QPalette p = palette();
  p.setColor(QPalette::Window, FromRgb(rgb));
  setPalette(p);
}

void Tdlg_scr_gif_pause::StartShowTime() {
  if (settings_ != nullptr) settings_->hide();
  const QString line1 = Line1->text(), line2 = Line2->text();
  // The two default texts are compared with the literals set in the constructor, so both places
  // must change together. One default line is enough to hide the label at once; an empty second
  // line is accepted, an empty first is not.
  if (ShowSeconds == 0 || line1 == Q("抓屏暂停"_gbk) || line1.isEmpty() || line2 == Q("按F2继续"_gbk)) {
    hide();
    return;
  }
  Ticks = 0;
  Timer.start();
}

void Tdlg_scr_gif_pause::TimerTick() {
  ++Ticks;
  // ShowSeconds is read afresh on each tick, so a change during the stay takes effect; with 3 the
  // label goes on the third tick.
  if (Ticks >= ShowSeconds) {
    Timer.stop();
    hide();
  }
}

Tdlg_scr_gif_pause_set& Tdlg_scr_gif_pause::MakeSettings() {
  if (settings_ == nullptr) settings_ = new Tdlg_scr_gif_pause_set(*this);
  return *settings_;
}

void Tdlg_scr_gif_pause::OpenSettings() {
  Tdlg_scr_gif_pause_set& s = MakeSettings();
  const QRect screen = ScreenRect();
  int left = x(), top = y() + height();
  // QRect::right() is the last pixel inside, hence the + 1. On a screen 1920 wide, a label at x =
  // 1700 puts the 352 wide window at 1568.
  if (left + s.width() > screen.right() + 1) left = screen.right() + 1 - s.width();
  if (top + s.height() > screen.bottom() + 1) top = y() - s.height();
  s.move(left, top);
  s.show();
  s.raise();
}

void Tdlg_scr_gif_pause::CloseAll() {
  Timer.stop();
  if (settings_ != nullptr) settings_->hide();
  hide();
}

void Tdlg_scr_gif_pause::mouseDoubleClickEvent(QMouseEvent*) { OpenSettings(); }

// --- its settings ------------------------------------------------------------

const int Tdlg_scr_gif_pause_set::kColours[20] = {
    0x000000, 0xffffff, 0xff0000, 0x0000ff, 0x008000, 0xffff00, 0x800000, 0x000080, 0x808000, 0x800080,
    0x008080, 0x00ff00, 0x00ffff, 0xff00ff, 0x003472, 0xffb61e, 0x845a33, 0x9d2933, 0xf36838, 0xff461f};

Tdlg_scr_gif_pause_set::Tdlg_scr_gif_pause_set(Tdlg_scr_gif_pause& label)
    : QWidget(nullptr, kFloating), label_(label) {
  setObjectName(QStringLiteral("Tdlg_scr_gif_pause_set"));
  setFixedSize(352, 184);
  MoveWindowByDragging(this);
  // Nine outlines: the plain box and the eight tails.
  static const char* const kGlyphs[9] = {"\u25a1", "\u2196", "\u2191", "\u2197", "\u2192",
                                         "\u2198", "\u2193", "\u2199", "\u2190"};
  for (int tag = 0; tag < 9; ++tag) {
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("Shape%1").arg(tag));
    b->setText(QString::fromUtf8(kGlyphs[tag]));
    // The ninth button's hint reads as the second's.
    b->setToolTip(Q("形状"_gbk) + QString::number(tag == 8 ? 1 : tag));
    b->setGeometry(8 + tag * 37, 8, 34, 28);
    // The tag is the shape number passed to SetShape, so the glyph order must follow the cases in
    // Outline.
    connect(b, &QToolButton::clicked, this, [this, tag] {
      label_.SetShape(tag);
      TextChanged();
    });
  }
  auto button = [this](const AnsiString& caption, int x, int y, int w, auto run) {
    auto* b = new QPushButton(Q(caption), this);
    b->setGeometry(x, y, w, 26);
    connect(b, &QPushButton::clicked, this, run);
    return b;
  };
  button("字号减小"_gbk, 8, 44, 70, [this] {
    label_.ChangeFontSize(-1);
    TextChanged();
  });
  button("字号加大"_gbk, 82, 44, 70, [this] {
    label_.ChangeFontSize(+1);
    TextChanged();
  });
  auto* fontCaption = new QLabel(Q("字体"_gbk), this);
  fontCaption->setGeometry(160, 48, 30, 20);
  FontBox = new QComboBox(this);
  FontBox->setObjectName(QStringLiteral("FontBox"));
  FontBox->setGeometry(190, 44, 100, 26);
  FontBox->setMaxVisibleItems(20);
  FontBox->addItems(QFontDatabase::families());
  // The box must be editable before setEditText, which otherwise does nothing.
  FontBox->setEditable(true);
  FontBox->setEditText(Q("宋体"_gbk));
  // textActivated comes only from the user's choice, so filling the box does not change the
  // label's font.
  connect(FontBox, &QComboBox::textActivated, this,
          [this](const QString& name) {
            label_.SetFontName(platform::QStringToGbk(name));
            TextChanged();
          });
  Bold = new QCheckBox(Q("粗体"_gbk), this);
  Bold->setGeometry(296, 46, 52, 22);
  connect(Bold, &QCheckBox::toggled, this, [this](bool on) {
    label_.SetBold(on);
    TextChanged();
  });
  auto edit = [this](const AnsiString& caption, int y) {
    auto* l = new QLabel(Q(caption), this);
    l->setGeometry(8, y + 3, 48, 20);
    auto* e = new QLineEdit(this);
    e->setGeometry(58, y, 286, 24);
    connect(e, &QLineEdit::textChanged, this, [this] { TextChanged(); });
    return e;
  };
  Edit1 = edit("标签一"_gbk, 76);
  Edit2 = edit("标签二"_gbk, 104);
  connect(Edit1, &QLineEdit::returnPressed, Edit2, [this] { Edit2->setFocus(); });
  auto* stay = new QLabel(Q("停留时间"_gbk), this);
  stay->setGeometry(8, 137, 56, 20);
  // This text must equal the label's initial ShowSeconds: it is set before the signal is
  // connected, so it does not reach the label.
  EditSeconds = new QLineEdit(QStringLiteral("3"), this);
  EditSeconds->setGeometry(64, 134, 40, 24);
  connect(EditSeconds, &QLineEdit::textChanged, this, [this] { SecondsChanged(); });
  auto* seconds = new QLabel(Q("秒"_gbk), this);
  seconds->setGeometry(108, 137, 20, 20);
  button("确定"_gbk, 196, 133, 70, [this] { Confirm(); });
  button("关闭"_gbk, 274, 133, 70, [this] { hide(); });
  Strip = new ColourStrip(*this, this);
  Strip->setGeometry(0, height() - 12, width(), 12);
}

int Tdlg_scr_gif_pause_set::CellAt(int x) const {
  const int cell = std::max(1, Strip->width() / 19);
  const int i = x / cell;
  // The test on x is needed because division truncates towards zero: -5 / 18 is 0, the first cell.
  // At 18 per cell, x = 100 gives cell 5, yellow. A release can arrive from outside the strip when
  // the press began on it.
  return x >= 0 && i < 20 ? i : -1;
}

void Tdlg_scr_gif_pause_set::StripReleased(int x, bool left) {
  const int i = CellAt(x);
  if (i < 0) return;
  if (left) label_.SetTextColour(kColours[i]);
  else label_.SetBackColour(kColours[i]);
  TextChanged();
}

// Style changes call this too, so the first one replaces the default lines with whatever the edits
// hold, even nothing.
void Tdlg_scr_gif_pause_set::TextChanged() {
  label_.SetLabelText(platform::QStringToGbk(Edit1->text().trimmed()),
                      platform::QStringToGbk(Edit2->text().trimmed()));
}

void Tdlg_scr_gif_pause_set::SecondsChanged() {
  bool ok = false;
  int seconds = EditSeconds->text().trimmed().toInt(&ok);
  // Text such as "abc" or "3.5" counts as 0, which makes StartShowTime hide the label at once,
  // while -2 parses and leaves the earlier value in place.
  if (!ok) seconds = 0;
  if (seconds >= 0) label_.ShowSeconds = seconds;
}

void Tdlg_scr_gif_pause_set::Confirm() {
  hide();
  // A label made without a recording only has its settings closed.
  if (label_.Recording() != nullptr) label_.Recording()->Resume();
}

}  // namespace hlxk
