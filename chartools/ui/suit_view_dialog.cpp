/*
 * Dresses a standard person on a private page, paints that page into an off-screen picture and
 * shows the picture in a borderless window. ShowSuit turns suit text into the picture; the watch
 * timer calls it when the document has changed, and the frame timer when a motion frame is not yet
 * cached. Both timers are single-shot and started again by hand, and playing keeps the watch
 * stopped. The text, stamp and facing last shown are remembered, so a look at an unchanged
 * document costs little.
 */
#include "chartools/ui/suit_view_dialog.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "chartools/suit_pages.h"
#include "chartools/suit_preview.h"
#include "chartools/ui/character_tools.h"
#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_display.h"
#include "editor/suit_preview_host.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "shapes/figure/figure_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kWidth = 401, kHeight = 579;
// Where the head joint of a head-part preview stands from the top.
constexpr int kHeadTop = 120;

// Places the button by absolute geometry, since the window has no layout. The UTF-8 literals are
// turned into GBK first because Q expects GBK text.
QToolButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint, QRect place) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(platform::Utf8ToGbk(caption)));
  b->setToolTip(Q(platform::Utf8ToGbk(hint)));
  b->setAutoRaise(true);
  b->setGeometry(place);
  return b;
}

}  // namespace

Tdlg_suit_view::Tdlg_suit_view(TCharacterTools& tools, TSuitPreviewHost& host, TDocument& doc,
                               TMainDisplay& display, AnsiString tempFolder, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      tools_(tools),
      host_(host),
      doc_(doc),
      display_(display),
      temp_(std::move(tempFolder)),
      page_(std::make_unique<TP>(true)),
      picture_(kWidth, kHeight) {
  setObjectName(QStringLiteral("Tdlg_suit_view"));
  setWindowTitle(Q("套装预览"_gbk));
  setFixedSize(kWidth, kHeight);
  setModal(false);

  create_ = Button(this, "SB_Create", "生", "生成人物", QRect(2, 2, 22, 40));
  connect(create_, &QToolButton::clicked, this, [this] { Generate(); });
  play_ = Button(this, "SB_Play", "▶", "预览", QRect(26, 2, 22, 22));
  connect(play_, &QToolButton::clicked, this, [this] { Play(); });
  // Stop lies exactly over play; the code shows one and hides the other.
  stop_ = Button(this, "SB_Stop", "■", "停止", QRect(26, 2, 22, 22));
  connect(stop_, &QToolButton::clicked, this, [this] { Stop(); });
  stop_->hide();
  auto* close = Button(this, "SpeedButton43", "×", "关闭", QRect(kWidth - 24, 2, 22, 22));
  connect(close, &QToolButton::clicked, this, [this] { this->close(); });

  bar_ = new QScrollBar(Qt::Horizontal, this);
  bar_->setObjectName(QStringLiteral("Bar"));
  bar_->setToolTip(Q("速度调节"_gbk));
  bar_->setRange(0, 9);
  bar_->setValue(9);
  bar_->setGeometry(50, 4, 120, 18);
  // Connected after the first setValue, so setting up the bar does not run SpeedChanged and its
  // SetSuitStyle call.
  connect(bar_, &QScrollBar::valueChanged, this, [this](int position) { SpeedChanged(position); });

  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("PopupMenu1"));
  menu_->addAction(Q("生成人物(&P)"_gbk), this, [this] { Generate(); });
  menu_->addAction(Q("关闭(&C)"_gbk), this, [this] { this->close(); });

  // The watch looks once and is armed again after each look.
  watch_ = new QTimer(this);
  watch_->setObjectName(QStringLiteral("Timer1"));
  watch_->setSingleShot(true);
  watch_->setInterval(1000);
  connect(watch_, &QTimer::timeout, this, [this] { Watch(); });
  frameTimer_ = new QTimer(this);
  frameTimer_->setObjectName(QStringLiteral("Timer2"));
  // Single-shot, so the next interval starts only after a frame has been drawn, however long that
  // took.
  frameTimer_->setSingleShot(true);
  connect(frameTimer_, &QTimer::timeout, this, [this] { PlayFrame(); });
  // Comes last because it shows and hides the buttons and the bar made above.
  SetMode(0);
}

// Defined here because the header only forward-declares TP, and the unique_ptr needs the full type
// to delete it.
Tdlg_suit_view::~Tdlg_suit_view() = default;

void Tdlg_suit_view::SetColours(int colour) {
  QPalette look = palette();
  look.setColor(QPalette::Window, QColor(platform::GetRValue(colour), platform::GetGValue(colour),
                                         platform::GetBValue(colour)));
  setPalette(look);
  setAutoFillBackground(true);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // On a 1920 by 1080 screen the window goes to x = 1920 - 401 = 1519 and y = (1080 - 579) / 2 =
    // 250.
    move(area.width() - width(), (area.height() - height()) / 2);
  }
}

void Tdlg_suit_view::SetMode(int mode) {
  mode_ = mode;
  const bool motion = mode == 1;
  play_->setVisible(motion);
  stop_->hide();
  bar_->setVisible(motion);
  create_->setToolTip(Q(motion ? "生成表情"_gbk : "生成人物"_gbk));
  create_->setVisible(mode != 3);
}

void Tdlg_suit_view::ShowSuit(const AnsiString& text, int flag) {
  const int facing = host_.SuitFacing();
  // The standard body is kept between calls and built again only for the first showing or a new
  // facing.
  if (body_.empty() || facing != bodyAngle_) {
    body_ = StandardBodyForAngle(facing);
    bodyAngle_ = facing;
  }
  shownAngle_ = facing;
  last_ = text;
  // Facing, text and stamp are recorded before the drawing, so the next look compares the document
  // with the state this picture was made for.
  stamp_ = {host_.DocumentDrawStamp(), doc_.PageCount, doc_.CurPage};
  // Clears the figure of the previous showing, which would otherwise stay on the page under the
  // new one.
  page_->ResetToEmptyLayer();
  TL* layer = page_->Current();
  layer->AddMaterial("suitview", {}, body_, 0, 0, true, false);
  if (ChildHair)
    if (TG* body = layer->Group(layer->FirstSelectedGroup(true))) body->MakeCartoonFace("suitview");
  // -1 means that no head joint was measured and the figure is centred in height.
  int headY = -1;
  if (mode_ == 3) {
    if (!Trim(text).empty() && !HeadPartKey.empty()) {
      if (EqualsNoCase(HeadPartKey, "Hair")) {
        // Measured before the hair is fitted and used below to hold the head at a fixed height,
        // whatever the size of the hair.
        headY = layer->GetBoneRect(kHeadJoint).top;
      } else if (EqualsNoCase(HeadPartKey, "Mouth") || EqualsNoCase(HeadPartKey, "Eye_R")) {
        const TP* main = doc_.Current();
        const bool located = main != nullptr && main->ReferenceBounds.right > main->ReferenceBounds.left;
        // A missing reference box only brings a hint; the part is fitted all the same.
        if (!located)
          platform::Ui().ShowStatusHint(EqualsNoCase(HeadPartKey, "Mouth") ? "需要一个定位块确定唇间位置"_gbk
                                                                           : "需要一个定位块框住位置"_gbk);
      }
      TFacePartRequest request;
      request.size_class = -1;
      request.text = text;
      request.part_name = HeadPartKey;
      layer->SetFigureFacePart(request);
    }
  } else if (!Trim(text).empty()) {
    // If nothing could be put on, the message appears and the undressed figure is still drawn.
    if (page_->DressFigure(text, flag) < 1) display_.ShowFloatMessage("不是套装"_gbk);
  }

  picture_.Canvas->Brush->Color = host_.SuitPanelColour();
  picture_.Canvas->FillRect(TRect{0, 0, picture_.Width(), picture_.Height()});
  // Measured after dressing, so clothes and hair count towards the centring. An empty box is not
  // moved.
  const TRectD box = layer->GetBounds();
  if (box.right > box.left) {
    // For a box from 50 to 250 the shift is (401 - 200) / 2 - 50 = 50.5, which leaves equal
    // margins on both sides.
    const double dx = (picture_.Width() - (box.right - box.left)) / 2 - box.left;
    // With the head joint at 80 the shift is 120 - 80 = 40; otherwise the middle of the box goes
    // to 289.5, half the picture's height.
    const double dy = headY >= 0 ? kHeadTop - headY : picture_.Height() / 2.0 - (box.top + box.bottom) / 2;
    layer->MoveBy(dx, dy);
  }
  page_->Paint(picture_, doc_.SideStream(), false);
  update();
  watch_->start();
}

// Besides giving the text, mode 3 sets HeadPartKey from the current page, so a ShowSuit that
// follows fits the right part. Without a current page the last text is returned, which reads as no
// change.
AnsiString Tdlg_suit_view::WatchedText() {
  if (mode_ == 0) return AllPagesSuitText(doc_);
  TP* page = doc_.Current();
  if (page == nullptr) return last_;
  page->ParseRawText();
  if (mode_ == 3) {
    // The page's style number is the part code plus 200, so "203" looks up code 3.
    HeadPartKey = FacePartKeyByCode(TextToInt(page->suitStyle) - 200);
    return page->GetSuitMaterialText(doc_.PaperWidth, doc_.PaperHeight);
  }
  TStringList frame;
  CollectCurrentSuitFrame(doc_, host_.SuitFrameStyleLow(), host_.SuitFrameStyleHigh(), frame);
  return frame.Text();
}

// Every path must leave the watch armed unless a play is running: the quiet paths start it here,
// ShowSuit starts it after drawing, and Stop does so after a play.
bool Tdlg_suit_view::Watch() {
  if (Playing()) return false;
  // Nothing was drawn since the last look: the document is as it was.
  const TWatchStamp stamp{host_.DocumentDrawStamp(), doc_.PageCount, doc_.CurPage};
  if (stamp == stamp_ && host_.SuitFacing() == shownAngle_) {
    watch_->start();
    return false;
  }
  stamp_ = stamp;
  const AnsiString text = WatchedText();
  // In mode 1 a new facing alone does not redraw; the picture waits for changed text.
  const bool turned = (mode_ == 0 || mode_ == 3) && host_.SuitFacing() != shownAngle_;
  if (text != last_ || turned) {
    ShowSuit(text, 1);
    return true;
  }
  watch_->start();
  return false;
}

// Both signs are needed: inside PlayFrame the timer is stopped but the stop button still shows.
bool Tdlg_suit_view::Playing() const { return stop_->isVisible() || frameTimer_->isActive(); }

void Tdlg_suit_view::Play() {
  if (mode_ != 1) return;
  // A look during the play would replace the frame with the document's current state.
  watch_->stop();
  play_->hide();
  stop_->show();
  frames_ = MaxSuitRepeat(doc_);
  // Pictures of an earlier play may show an older state of the document, so they are removed and
  // each frame is drawn anew on the first round.
  for (int i = 0; i < frames_; ++i)
    QFile::remove(platform::ModelToQPath(SuitFrameCacheFile(temp_, i)));
  frame_ = 0;
  frameTimer_->setInterval(SuitFrameInterval(doc_.FrameRate, bar_->value()));
  frameTimer_->start();
}

void Tdlg_suit_view::PlayFrame() {
  frameTimer_->stop();
  // With nothing to play the dialog goes back to watching.
  if (frames_ <= 0) {
    Stop();
    return;
  }
  // Starts over after the last frame: three frames run 0, 1, 2, 0.
  if (frame_ >= frames_) frame_ = 0;
  const AnsiString cache = SuitFrameCacheFile(temp_, frame_);
  // A cached file that does not load is treated like a missing one, and the frame is drawn again.
  if (platform::FileExists(cache) && picture_.LoadFromFile(cache)) {
    update();
  } else {
    TStringList texts;
    CollectSuitFrameAt(doc_, frame_, host_.SuitFrameStyleLow(), host_.SuitFrameStyleHigh(), texts);
    ShowSuit(texts.Text(), 1);
    // ShowSuit has just armed the watch, which must stay off while playing.
    watch_->stop();
    // A frame that cannot be kept is shown all the same.
    picture_.SaveToFile(cache);
  }
  ++frame_;
  frameTimer_->start();
}

// The last frame played stays in the picture until a later look finds a reason to draw again.
void Tdlg_suit_view::Stop() {
  frameTimer_->stop();
  stop_->hide();
  play_->setVisible(mode_ == 1);
  watch_->start();
}

void Tdlg_suit_view::SpeedChanged(int position) {
  // The bar runs against the style number: position 9 gives 1, position 0 gives 10.
  display_.SetSuitStyle(10 - position, host_.SuitFrameStyleLow(), host_.SuitFrameStyleHigh());
  // On a running timer this starts the wait again with the new interval, so the change is felt at
  // once.
  frameTimer_->setInterval(SuitFrameInterval(doc_.FrameRate, position));
}

void Tdlg_suit_view::Generate() {
  // Hiding the window first stops both timers through hideEvent, so no look falls into the making
  // of the pages. The dialog itself remains, and last_ and the bar can still be read.
  close();
  if (mode_ == 1)
    tools_.GenerateMotionFilePages(MotionBody, 10 - bar_->value());
  else
    tools_.GenerateSuitPages(last_);
}

void Tdlg_suit_view::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, picture_.Image()); }

void Tdlg_suit_view::mousePressEvent(QMouseEvent* event) {
  // Any mouse button ends a play, including the right one that opens the menu.
  if (Playing()) Stop();
  if (event->button() != Qt::LeftButton) return;
  grab_ = event->position().toPoint();
  dragging_ = true;
}

void Tdlg_suit_view::mouseMoveEvent(QMouseEvent* event) {
  // The held button decides whether the drag goes on, as dragging_ is not reset. With the grab at
  // (30, 10) and the pointer at (500, 400) on the screen, the window moves to (470, 390).
  if (dragging_ && (event->buttons() & Qt::LeftButton))
    move(event->globalPosition().toPoint() - grab_);
}

void Tdlg_suit_view::contextMenuEvent(QContextMenuEvent* event) { menu_->popup(event->globalPos()); }

// Repeats the steps of Stop instead of calling it, because Stop would arm the watch again for a
// hidden window.
void Tdlg_suit_view::hideEvent(QHideEvent* event) {
  // Closing (the button, Esc, the menu) stops both timers.
  watch_->stop();
  frameTimer_->stop();
  stop_->hide();
  play_->setVisible(mode_ == 1);
  QDialog::hideEvent(event);
}

}  // namespace hlxk
