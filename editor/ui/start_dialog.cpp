/*
 * Runs the start pad as a shaped window that waits for one choice while the rest of the program
 * stays usable. Prepare loads the recent files, RunPad shows the pad and spins its own event loop,
 * and a button, a list entry, Esc or Timer_Down calls done, whose finished signal ends that loop.
 * An event filter on the application, present only while the pad is shown, turns clicks in other
 * windows into a delayed close. Buttons and list stop Timer_Down first, so a pending close can't
 * replace the choice.
 */
#include "editor/ui/start_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QTimer>
#include <QToolButton>

#include "editor/main_window_model.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The two phone buttons' pictures: a phone with an arrow into it (upload
// from the phone: arrow out of it) drawn by code.
QIcon PhoneIcon(bool upload) {
  QPixmap pixmap(40, 40);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 0, 120), 2));
  p.setBrush(QColor(255, 255, 255));
  p.drawRoundedRect(QRectF(6, 3, 17, 33), 3, 3);
  p.drawLine(QPointF(12, 31), QPointF(17, 31));
  p.setPen(QPen(QColor(200, 0, 0), 3));
  const qreal y = 19;
  p.drawLine(QPointF(24, y), QPointF(37, y));
  if (upload) {  // out of the phone, to the right
    p.drawLine(QPointF(37, y), QPointF(32, y - 5));
    p.drawLine(QPointF(37, y), QPointF(32, y + 5));
  } else {  // into the phone
    p.drawLine(QPointF(24, y), QPointF(29, y - 5));
    p.drawLine(QPointF(24, y), QPointF(29, y + 5));
  }
  return QIcon(pixmap);
}

}  // namespace

// "113,142;" stores x 113 at the comma and adds the point with y 142 at the semicolon, so text
// after the last semicolon is dropped. The point is reset after each one, so a pair without a
// comma doesn't inherit the previous x.
std::vector<TPoint> ParseStartOutline(const AnsiString& text) {
  std::vector<TPoint> points;
  TPoint current;
  AnsiString number;
  for (char ch : text) {
    if (points.size() >= 57) break;
    if (ch == ',') {
      current.x = TextToInt(number);
      number.clear();
    } else if (ch == ';') {
      current.y = TextToInt(number);
      number.clear();
      points.push_back(current);
      current = TPoint{};
    } else {
      number += ch;
    }
  }
  return points;
}

const AnsiString& StartOutlineText() {
  static const AnsiString text =
      "113,142;104,213;92,291;73,354;39,429;56,438;88,443;118,444;144,443;163,438;182,431;207,328;"
      "218,265;232,142;279,141;279,262;280,357;282,374;285,391;290,406;295,418;301,428;308,435;"
      "323,442;344,445;363,446;383,444;405,439;"
      "429,428;418,313;409,228;403,137;442,132;480,123;493,117;502,105;506,94;509,81;510,61;505,39;"
      "499,22;492,11;482,0;334,0;234,0;108,0;22,0;13,11;6,21;2,34;0,52;2,81;6,100;11,112;20,121;"
      "30,127;60,136;";
  return text;
}

Tdlg_start::Tdlg_start(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Tdlg_start"));
  outline_ = ParseStartOutline(StartOutlineText());
  setFixedSize(512, 448);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(91, 196, 83));
  setPalette(pal);
  setAutoFillBackground(true);
  // The window takes the shape of the outline (first 56 points, winding).
  QPolygon polygon;
  for (size_t i = 0; i < outline_.size() && i < 56; ++i) polygon << QPoint(outline_[i].x, outline_[i].y);
  // The mask cuts off mouse input as well as drawing, so the buttons must lie inside the outline.
  // With fewer than three points no mask is set and the pad stays a 512 by 448 rectangle.
  if (polygon.size() >= 3) setMask(QRegion(polygon, Qt::WindingFill));
  setWindowOpacity(200.0 / 255.0);

  // The top bar holds the workspaces, the right leg the phone buttons, the
  // left leg the recent files.
  SpeedButton2 = AddButton("动漫绘画"_gbk, "动漫素材绘画"_gbk, kStartDrawing, 28, 18, 104, 56);
  SpeedButton6 = AddButton("视频创作"_gbk, "短视频创作"_gbk, kStartVideo, 142, 18, 104, 56);
  SpeedButton8 = AddButton("少儿编程"_gbk, "少儿编程"_gbk, kStartProgramming, 256, 18, 104, 56);
  SpeedButton5 = AddButton("智能教学"_gbk, "智能教学"_gbk, kStartClassroom, 370, 18, 104, 56);
  SpeedButton3 = AddButton("项目"_gbk, "动画组合"_gbk, kStartProject, 142, 80, 60, 24);
  SpeedButton4 = AddButton("示例"_gbk, "动画演示"_gbk, kStartDemo, 212, 80, 60, 24);
  // Hidden, but still connected. If shown, both would overlap the check box, which begins at x
  // 150, y 84.
  SpeedButton3->hide();
  SpeedButton4->hide();
  SpeedButton9 = AddButton({}, "从手机上传文件"_gbk, kStartPhoneUpload, 300, 160, 48, 48);
  SpeedButton1 = AddButton({}, "从电脑下载文件到手机"_gbk, kStartPhoneDownload, 300, 220, 48, 48);
  SpeedButton9->setIcon(PhoneIcon(true));
  SpeedButton1->setIcon(PhoneIcon(false));
  SpeedButton9->setIconSize(QSize(40, 40));
  SpeedButton1->setIconSize(QSize(40, 40));

  CB = new QCheckBox(Q("记住选项，下次自动打开"_gbk), this);
  CB->setObjectName(QStringLiteral("CB"));
  CB->setGeometry(150, 84, 210, 24);
  CB->setAutoFillBackground(true);

  LB_His = new QListWidget(this);
  LB_His->setObjectName(QStringLiteral("LB_His"));
  LB_His->setGeometry(112, 150, 98, 150);
  LB_His->setToolTip(Q("历史文件"_gbk));
  connect(LB_His, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    Timer_Down->stop();
    const int row = LB_His->row(item);
    // Prepare adds one item per path in the same order, so the row is also the index into recent_.
    if (row < 0 || row >= recent_.Count()) return;
    chosenFile_ = recent_[row];
    done(kStartOpenChosenFile);
  });

  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(50);
  connect(Timer1, &QTimer::timeout, this, &Tdlg_start::startAnimation);
  Timer2 = new QTimer(this);
  Timer2->setInterval(300);
  connect(Timer2, &QTimer::timeout, this, [this] {
    // The pad keeps the focus over the start animation.
    raise();
    activateWindow();
  });
  Timer_Down = new QTimer(this);
  Timer_Down->setSingleShot(true);
  Timer_Down->setInterval(100);
  connect(Timer_Down, &QTimer::timeout, this, [this] { done(kStartClosed); });
}

// Normally hideEvent has already taken the filter off. If the pad is destroyed while shown, the
// base destructor does the hiding, too late to reach this class's hideEvent.
Tdlg_start::~Tdlg_start() {
  if (filtering_) qApp->removeEventFilter(this);
}

QToolButton* Tdlg_start::AddButton(const AnsiString& caption, const AnsiString& hint, int result,
                                   int x, int y, int w, int h) {
  auto* button = new QToolButton(this);
  if (!caption.empty()) button->setText(Q(caption));
  button->setToolTip(Q(hint));
  button->setGeometry(x, y, w, h);
  button->setAutoRaise(false);
  QFont font = button->font();
  // The size counts bytes, two for each Chinese character in GBK: 动漫绘画 has 8 and gets 18 pixels,
  // 项目 has 4 and gets 14.
  font.setPixelSize(caption.size() > 4 ? 18 : 14);
  font.setBold(true);
  button->setFont(font);
  // The constructor makes the buttons before Timer_Down; that works because the pointer is read at
  // the click. Results other than the two tested leave VideoCreationMode as it was.
  connect(button, &QToolButton::clicked, this, [this, result] {
    Timer_Down->stop();
    if (result == kStartVideo) VideoCreationMode = true;
    if (result == kStartProgramming) VideoCreationMode = false;
    chosenFile_.clear();
    done(result);
  });
  return button;
}

// Only the check box is recoloured, the pad keeps its green. The colour shows because CB fills its
// own background.
void Tdlg_start::SetPanelColour(int colour) {
  QPalette pal = CB->palette();
  pal.setColor(QPalette::Window, platform::ColorToQColor(colour));
  CB->setPalette(pal);
}

void Tdlg_start::Prepare(const TStringList& recent) {
  recent_ = recent;
  chosenFile_.clear();
  LB_His->clear();
  for (int i = 0; i < recent.Count(); ++i) {
    const AnsiString& path = recent[i];
    // The name after the last folder separator; the whole path as hint.
    size_t cut = path.size();
    // The trail byte of a GBK character can be 0x5C, the code of the backslash, so a plain search
    // from the end could cut a character in half. In C:\art\a.txt the last separator is at 6 and
    // the name starts at 7. Without a separator cut stays at the path's length and the whole path
    // is shown.
    for (size_t k = 0; k < path.size(); ++k) {
      const unsigned char c = static_cast<unsigned char>(path[k]);
      if (IsGbkLeadByte(c) && k + 1 < path.size()) {
        ++k;  // a double-byte character: its trail byte is never a separator
        continue;
      }
      if (c == '\\' || c == '/') cut = k;
    }
    auto* item = new QListWidgetItem(Q(cut < path.size() ? path.substr(cut + 1) : path));
    item->setToolTip(Q(platform::DisplayPath(path)));
    LB_His->addItem(item);
  }
  LB_His->setVisible(recent.Count() > 0);
}

// QDialog::exec would make the pad modal and so block the outside clicks that are meant to close
// it; hence the separate loop.
int Tdlg_start::RunPad() {
  setWindowModality(Qt::NonModal);
  QEventLoop loop;
  const auto connection = connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
  // Replaces the answer left by an earlier run.
  setResult(kStartClosed);
  show();
  // If the pad was closed during show, finished has already fired with no loop to quit, and
  // entering the loop now would wait forever.
  if (isVisible()) loop.exec();
  disconnect(connection);
  return result();
}

bool Tdlg_start::RememberChoice() const { return CB->isChecked(); }

// Esc and closing the window end the pad at once, without the 100 ms delay of an outside click.
void Tdlg_start::reject() {
  Timer_Down->stop();
  done(kStartClosed);
}

void Tdlg_start::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Timer1->start();
  Timer2->start();
  // The flag pairs one installation with one removal, even if show events repeat.
  if (!filtering_) {
    qApp->installEventFilter(this);
    filtering_ = true;
  }
}

void Tdlg_start::hideEvent(QHideEvent* event) {
  Timer1->stop();
  Timer2->stop();
  // A timeout after the pad has gone would call done a second time, with kStartClosed.
  Timer_Down->stop();
  if (filtering_) {
    qApp->removeEventFilter(this);
    filtering_ = false;
  }
  QDialog::hideEvent(event);
}

void Tdlg_start::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  p.setPen(QPen(QColor(0, 0, 200), 8));
  p.setBrush(Qt::NoBrush);
  QPolygon polygon;
  for (const TPoint& pt : outline_) polygon << QPoint(pt.x, pt.y);
  // The mask cuts off the outer half of the 8 pixel pen. The polyline isn't closed from its last
  // point to its first.
  p.drawPolyline(polygon);
}

void Tdlg_start::mousePressEvent(QMouseEvent* event) {
  // A click on the pad's own background keeps it open.
  Timer_Down->stop();
  QDialog::mousePressEvent(event);
}

bool Tdlg_start::eventFilter(QObject* watched, QEvent* event) {
  // A left release or a right press anywhere in the program: the pad closes
  // after 100 ms unless the click was on the pad (its own handlers stop
  // the timer).
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool trigger = (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) ||
                         (type == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton);
    // Qt also delivers mouse events to QWindow objects, for which the cast to QWidget would be
    // invalid.
    if (trigger && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      // window() gives the top-level window, so a click on a child of the pad counts as one on the
      // pad.
      if (widget->window() != this) Timer_Down->start();
    }
  }
  // The click isn't consumed, so it still does its normal work in the other window.
  return QDialog::eventFilter(watched, event);
}

}  // namespace hlxk
