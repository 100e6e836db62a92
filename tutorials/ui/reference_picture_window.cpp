/*
 * Shows a reference picture, or a private demonstration page, in a small window that stays on top.
 * picture_ with scale_ serves picture mode and page_ drawn into pagePicture_ serves page mode;
 * pageMode_ decides which one LayOut places and PaintBox1 paints. Clicks, the wheel and tutorial
 * calls change one of these and then go through LayOut, so pageMode_ has to be set before the
 * layout runs. Without hosts_ the window still shows and zooms pictures, but whatever needs the
 * main window gives up early. The demonstrations run a nested event loop between frames, so window
 * and page can change under them.
 */
#include "tutorials/ui/reference_picture_window.h"

#include <QClipboard>
#include <algorithm>
#include <cmath>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QEventLoop>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include "document/document_file.h"
#include "document/group.h"
#include "document/page.h"
#include "editor/main_display.h"
#include "editor/open_document.h"
#include "editor/page_pictures.h"
#include "editor/main_window_view.h"
#include "editor/paper_drawing.h"
#include "editor/work_folders.h"
#include "editor/ui/main_window.h"
#include "tutorials/ui/tutorial_hosts.h"
#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "foundation/text_helpers.h"
#include "media/picture_exports.h"
#include "shapes/picture_loading.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The clipboard's bitmap (a null picture when it holds none).
QImage ClipboardBitmap() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasImage()) return {};
  return qvariant_cast<QImage>(data->imageData());
}

// PaintBox1: the picture stretched into the box; presses pick a colour
// (eyedropper on) or drag the window.
class PictureBox : public QWidget {
 public:
  explicit PictureBox(Tdlg_look_jpg& owner) : QWidget(&owner), owner_(owner) {
    setObjectName(QStringLiteral("PaintBox1"));
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Page mode copies the bitmap unscaled, because LayOut gives the box exactly the bitmap's
    // size. Picture mode stretches to the box instead, so there the box geometry is the zoom.
    if (owner_.PageMode()) {
      if (owner_.PagePicture() == nullptr) return;
      QPainter p(this);
      p.drawImage(0, 0, owner_.PagePicture()->Image());
      return;
    }
    if (owner_.Picture().Empty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), owner_.Picture().DrawingImage());
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (Sucking()) {
      // PickColour compares the point with PictureRect, which is in window coordinates, so the box
      // point is mapped first.
      owner_.PickColour(mapTo(&owner_, event->position().toPoint()), event->button() == Qt::RightButton);
      return;
    }
    // The native handle is null until the window has been created, and startSystemMove needs it.
    if (event->button() == Qt::LeftButton && owner_.windowHandle() != nullptr)
      owner_.windowHandle()->startSystemMove();
  }
  void mouseMoveEvent(QMouseEvent*) override {
    // Mouse tracking delivers moves without a pressed button, so the cursor follows the eyedropper
    // button at the next movement over the box.
    setCursor(Sucking() ? MainWindow::ToolCursor(109) : QCursor(Qt::ArrowCursor));
  }

 private:
  bool Sucking() const { return owner_.SB_Suck->isChecked(); }
  Tdlg_look_jpg& owner_;
};

}  // namespace

Tdlg_look_jpg::Tdlg_look_jpg(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Tdlg_look_jpg"));
  setWindowTitle(Q("图片"_gbk));
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  // PictureBox reads SB_Suck, which is created further down; this holds because mouse events only
  // arrive once the constructor has returned.
  PaintBox1 = new PictureBox(*this);

  auto* tools = new QWidget(this);
  tools->setObjectName(QStringLiteral("ToolBar1"));
  auto* row = new QHBoxLayout(tools);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(1);
  const auto tool = [tools, row](const char* name, const AnsiString& text, const AnsiString& hint) {
    auto* b = new QToolButton(tools);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(Q(text));
    b->setToolTip(Q(hint));
    row->addWidget(b);
    return b;
  };
  SB_Open = tool("SB_Open", "打开"_gbk, "打开文件"_gbk);
  BN_Paste = tool("BN_Paste", "粘贴"_gbk, "粘贴"_gbk);
  SpeedButton1 = tool("SpeedButton1", "画布"_gbk, "放到画布上"_gbk);
  Bn_Zoom_out = tool("Bn_Zoom_out", "-"_gbk, "缩小"_gbk);
  SpeedButton2 = tool("SpeedButton2", "1:1"_gbk, "原始尺寸"_gbk);
  Bn_Zoom_in = tool("Bn_Zoom_in", "+"_gbk, "放大"_gbk);
  SB_Suck = tool("SB_Suck", "吸色"_gbk, "吸色管"_gbk);
  SB_Suck->setCheckable(true);
  SB_Max = tool("SB_Max", "窗口"_gbk, "窗口大小改变"_gbk);
  tools->move(0, 0);
  // The dialog has no layout of its own, so the tool bar must be placed and sized by hand, after
  // its last button is added.
  tools->adjustSize();

  PnColor = new QLabel(Q("0,0,0"_gbk), this);
  PnColor->setObjectName(QStringLiteral("PnColor"));
  PnColor->setToolTip(Q("颜色的RGB值"_gbk));
  PnColor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PnColor->setFixedSize(90, 20);
  PnColor->setAlignment(Qt::AlignCenter);
  PnColor->hide();

  connect(SB_Open, &QToolButton::clicked, this, [this] { OpenFileClick(); });
  connect(BN_Paste, &QToolButton::clicked, this, [this] { PasteClick(); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { PutOnCanvasClick(); });
  connect(Bn_Zoom_out, &QToolButton::clicked, this, [this] { Zoom(TReferenceZoom::kOut); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { Zoom(TReferenceZoom::kOriginal); });
  connect(Bn_Zoom_in, &QToolButton::clicked, this, [this] { Zoom(TReferenceZoom::kIn); });
  connect(SB_Max, &QToolButton::clicked, this, [this] { NextSize(); });

  // The paste button follows the clipboard while the window shows.
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setInterval(100);
  connect(Timer2, &QTimer::timeout, this, [this] {
    // Each tick fetches the whole bitmap, which a hidden window skips.
    if (isVisible()) BN_Paste->setEnabled(!ClipboardBitmap().isNull());
  });
  Timer2->start();
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] {
    // One slide step per tick. The counter is raised after the move, so exactly
    // kReferenceSlideTicks moves happen before the timer stops.
    move(x() + slideDx_, y() + slideDy_);
    if (++slideTicks_ >= kReferenceSlideTicks) Timer1->stop();
  });
  // Sizing comes last because resizeEvent uses PnColor and PaintBox1.
  resize(520, 436);
}

// The destructor is defined here, where TP and TBitmap are complete types; the header only
// declares them, and unique_ptr needs the full type to delete.
Tdlg_look_jpg::~Tdlg_look_jpg() { Timer2->stop(); }

QRect Tdlg_look_jpg::PictureRect() const {
  // Works on a copy, since this method is const: anything the calculation changes in the scale
  // does not reach scale_.
  TReferencePictureScale scale = scale_;
  const TRect r = scale.PictureRect(picture_.Width(), picture_.Height(), width(), height());
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Tdlg_look_jpg::LayOut() {
  // scale counts picture pixels per window pixel, as PickColour uses it, so 2 shows the picture at
  // half size. Zero or less has no meaning and falls back to 1.
  if (scale_.scale <= 0) scale_.scale = 1;
  if (pageMode_ && pagePicture_ != nullptr) {
    const int w = pagePicture_->Width(), h = pagePicture_->Height();
    // Centred in the window: a page 400 wide in a window of 520 starts at 60. A page larger than
    // the window gets a negative offset and is cut on both sides.
    PaintBox1->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
  } else {
    PaintBox1->setGeometry(PictureRect());
  }
  // The box may reach under the tool bar and PnColor, so it is kept at the bottom of the stack.
  PaintBox1->lower();
  PaintBox1->update();
}

void Tdlg_look_jpg::FitPicture() {
  scale_.Fit(picture_.Width(), picture_.Height(), width(), height());
  LayOut();
}

// Decodes into a local image, so a failed load leaves picture_ alone. pageMode_ is not touched
// here: in page mode the new picture stays unseen until the caller turns that mode off.
bool Tdlg_look_jpg::LoadPicture(const AnsiString& file) {
  TPngImage loaded;
  if (!LoadImageAsPng(loaded, file)) return false;
  picture_ = loaded;
  FitPicture();
  return true;
}

void Tdlg_look_jpg::SetPicture(const QImage& picture) {
  picture_ = TPngImage();
  // Brought to a 32-bit format, with an alpha channel only if the source has one.
  picture_.SetImage(picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                      : QImage::Format_RGB32));
  FitPicture();
}

bool Tdlg_look_jpg::RememberPicture(const AnsiString& name) {
  if (hosts_ == nullptr) return false;
  return RememberReferencePicture(hosts_->folders.ProgramFolder(), name, picture_);
}

bool Tdlg_look_jpg::PasteFromClipboard() {
  const QImage bitmap = ClipboardBitmap();
  if (bitmap.isNull()) return false;
  SetPicture(bitmap);
  return true;
}

void Tdlg_look_jpg::PasteClick() {
  // Tested before page mode is left, so an empty clipboard keeps the page on show.
  if (ClipboardBitmap().isNull()) return;
  pageMode_ = false;
  if (PasteFromClipboard()) RememberPicture({});
}

void Tdlg_look_jpg::OpenFileClick() {
  if (hosts_ == nullptr) return;
  const AnsiString file = hosts_->display.View().OpenPictureFile();
  if (file.empty()) return;
  // Page mode ends before loading, because LoadPicture lays out on success. On failure it returns
  // without a layout, so LayOut is called here to bring back the previous picture.
  pageMode_ = false;
  if (!LoadPicture(file)) {
    LayOut();
    return;
  }
  RememberPicture(file);
}

void Tdlg_look_jpg::PutOnCanvasClick() {
  // In page mode the page's image replaces picture_ and is what gets inserted, while the window
  // goes on showing the page.
  if (pageMode_ && pagePicture_ != nullptr) {
    picture_ = TPngImage();
    picture_.SetImage(pagePicture_->Image());
  }
  if (hosts_ == nullptr || picture_.Empty()) return;
  hosts_->drawing.InsertPicture(picture_.Image(), true);
}

// Does not lay out; the caller must. scale_ keeps the value of the last picture, so a zoom steps
// on from there. page_ and its bitmap stay for later use.
void Tdlg_look_jpg::LeavePageMode() {
  if (!pageMode_) return;
  pageMode_ = false;
  if (pagePicture_ != nullptr) {
    picture_ = TPngImage();
    picture_.SetImage(pagePicture_->Image());
  }
}

void Tdlg_look_jpg::Zoom(TReferenceZoom zoom) {
  LeavePageMode();
  scale_.Zoom(zoom);
  LayOut();
}

void Tdlg_look_jpg::NextSize() {
  sizeStep_ = NextReferenceWindowStep(sizeStep_);
  const TPoint size = ReferenceWindowSize(sizeStep_);
  resize(size.x, size.y);  // the picture keeps its scale
}

void Tdlg_look_jpg::PickColour(const QPoint& at, bool border) {
  const QRect box = PictureRect();
  if (picture_.Empty() || !box.contains(at)) return;
  // Window offset times scale gives the picture pixel: 100 from the left edge at scale 2 is pixel
  // 200. In a picture 200 wide that lies one past the end, so it is held at 199.
  const int x = std::min(picture_.Width() - 1, static_cast<int>((at.x() - box.left()) * scale_.scale));
  const int y = std::min(picture_.Height() - 1, static_cast<int>((at.y() - box.top()) * scale_.scale));
  const QColor c = picture_.Image().pixelColor(x, y);
  PnColor->setText(QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue()));
  PnColor->move(width() - PnColor->width() - 6, 0);
  PnColor->raise();
  PnColor->show();
  if (hosts_ == nullptr) return;
  const int colour = platform::RGB(c.red(), c.green(), c.blue());
  hosts_->drawing.PickColour(colour, border);
}

bool Tdlg_look_jpg::LoadDocumentPage(const AnsiString& file) {
  if (hosts_ == nullptr || !platform::FileExists(file)) return false;
  std::string bytes;
  if (!platform::ReadWholeFile(file, bytes)) return false;
  // At least 1, because the scale divides by the paper size.
  const int paperWidth = std::max(1, hosts_->pictures.PaperPixelWidth());
  const int paperHeight = std::max(1, hosts_->pictures.PaperPixelHeight());
  pageBackColour_ = kWhite;
  // The smaller ratio lets the whole paper fit: 1040 x 800 in a window of 520 x 436 gives 0.5 and
  // 0.545, so 0.5 is taken and the page picture becomes 520 x 400.
  pageScale_ = std::min(static_cast<double>(width()) / paperWidth, static_cast<double>(height()) / paperHeight);
  if (pagePicture_ == nullptr) pagePicture_ = std::make_unique<platform::TBitmap>();
  pagePicture_->SetSize(std::max(1, static_cast<int>(std::floor(pageScale_ * paperWidth))),
                        std::max(1, static_cast<int>(std::floor(pageScale_ * paperHeight))));
  pageMode_ = true;
  if (page_ == nullptr)
    page_ = std::make_unique<TP>();
  else
    page_->FreeLayers();
  const TDemoPageText read = ReadDemoPageText(bytes);
  pageBackColour_ = read.backColour;
  if (read.found) pageText_ = read.pageText;
  // A readable file in which no page is found parses an empty text and still answers true;
  // pageText_ then keeps the last text found.
  page_->RawText = TRawPageText(read.found ? read.pageText : AnsiString());
  page_->ParseRawText();
  // Scaled once, after parsing, so the groups now live in page picture pixels. That is why the
  // demonstrations multiply their document coordinates by pageScale_.
  page_->ScaleUniform(pageScale_);
  LayOut();
  RenderPage();
  return true;
}

// Keeps the bitmap size and pageScale_ of the last load. The page object stays, only without
// layers, so the demonstrations find no group and end at once.
bool Tdlg_look_jpg::ClearDemoPage() {
  if (page_ == nullptr) return false;
  pageMode_ = true;
  page_->FreeLayers();
  pageBackColour_ = kWhite;
  RenderPage();
  return true;
}

void Tdlg_look_jpg::RenderPage() { Redraw(true, nullptr); }

void Tdlg_look_jpg::Redraw(bool marks, const QPoint* pointer) {
  if (page_ == nullptr || pagePicture_ == nullptr) return;
  TCanvas& canvas = *pagePicture_->Canvas;
  canvas.Brush->Style = bsSolid;
  canvas.Brush->Color = pageBackColour_;
  // Every frame starts from a full fill, which wipes the previous pointer; page, marks and pointer
  // then go on top in that order.
  canvas.FillRect({0, 0, pagePicture_->Width(), pagePicture_->Height()});
  QIODevice* side = hosts_ != nullptr ? hosts_->document.Document().SideStream() : nullptr;
  page_->Paint(*pagePicture_, side, false);
  if (marks) page_->PaintSelectionMarks(*pagePicture_, true);
  if (pointer != nullptr) DrawPointer(pointer->x(), pointer->y());
  LayOut();
}

// Draws a white arrow with a black outline, its tip at x + 1, y. Relies on Redraw having checked
// pagePicture_.
void Tdlg_look_jpg::DrawPointer(int x, int y) {
  TCanvas& canvas = *pagePicture_->Canvas;
  canvas.Pen->Color = clBlack;
  canvas.Pen->Width = 1;
  canvas.Brush->Style = bsSolid;
  canvas.Brush->Color = clWhite;
  canvas.Polygon({TPoint{x, y + 39}, TPoint{x + 12, y + 36}, TPoint{x + 21, y + 58}, TPoint{x + 28, y + 54},
                  TPoint{x + 18, y + 33}, TPoint{x + 30, y + 29}, TPoint{x + 1, y}});
}

void Tdlg_look_jpg::Wait(int ms) {
  // LayOut only schedules a repaint, so the frame is painted at once here. The local loop then
  // keeps handling events, which may even destroy the window; callers must check before touching
  // members again.
  PaintBox1->repaint();
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

namespace {

// The numbers of a text joined by ","; missing ones are 0.
std::vector<double> JoinedNumbers(std::string_view text, size_t count) {
  std::vector<double> out(count, 0);
  for (size_t i = 0; i < count; ++i) {
    const size_t comma = text.find(',');
    out[i] = TextToReal(text.substr(0, comma));
    // Without a further comma the remaining entries stay 0: "30" with count 2 gives 30 and 0.
    // Numbers beyond count are ignored.
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return out;
}

}  // namespace

TG* Tdlg_look_jpg::FirstSelectedPageGroup() const {
  if (page_ == nullptr) return nullptr;
  const auto [layer, group] = page_->FirstSelectedGroup();
  // The group belongs to the page and dies with its layers, so the pointer must not be kept across
  // a Wait.
  return page_->ValidLayer(layer) ? page_->Layer(layer)->Group(group) : nullptr;
}

AnsiString Tdlg_look_jpg::DemoMoveTo(std::string_view xy) {
  TG* g = FirstSelectedPageGroup();
  if (g == nullptr) return "no";
  const std::vector<double> at = JoinedNumbers(xy, 2);
  const int tx = static_cast<int>(std::floor(at[0] * pageScale_));
  const int ty = static_cast<int>(std::floor(at[1] * pageScale_));
  const TPointD c = g->CenterXY();
  // A fifth of the way, rounded down. From 100 to 93 the step is -2, giving frames at 98, 96, 94
  // and 92; the exact move after the loop then lands on 93.
  const int stepX = static_cast<int>(std::floor((tx - c.x) / 5)), stepY = static_cast<int>(std::floor((ty - c.y) / 5));
  QPoint p(static_cast<int>(c.x), static_cast<int>(c.y));
  QPointer<Tdlg_look_jpg> alive(this);
  for (int i = 0; i < 4; ++i) {
    p += QPoint(stepX, stepY);
    page_->MoveSelectedCentersTo(p.x(), p.y());
    Redraw(true, &p);
    Wait(200);
    // alive turns null when the window was destroyed during the wait. It must be tested first,
    // since page_ is itself a member of that window.
    if (alive == nullptr || page_ == nullptr) return "no";
  }
  page_->MoveSelectedCentersTo(tx, ty);
  const QPoint end(tx, ty);
  Redraw(true, &end);
  return "no";
}

AnsiString Tdlg_look_jpg::DemoScaleTo(std::string_view rect) {
  TG* g = FirstSelectedPageGroup();
  if (g == nullptr) return "no";
  const std::vector<double> r = JoinedNumbers(rect, 4);
  const int x1 = static_cast<int>(std::floor(r[0] * pageScale_)), y1 = static_cast<int>(std::floor(r[1] * pageScale_));
  const int x2 = static_cast<int>(std::floor(r[2] * pageScale_)), y2 = static_cast<int>(std::floor(r[3] * pageScale_));
  const TRectD b = g->GetBounds();
  const double w = b.right - b.left, h = b.bottom - b.top;
  // Rules out a flat target and a division by a zero width or height below.
  if (x1 == x2 || y1 == y2 || w <= 0 || h <= 0) return "no";
  // The factor per frame adds a fifth of the relative change: from 100 to 200 wide it is 1.2. Four
  // frames compound to about 207, not 180, so FitToRect sets the exact rectangle at the end.
  const double fx = 1 - ((w - (x2 - x1)) / w) / 5, fy = 1 - ((h - (y2 - y1)) / h) / 5;
  const double rcx = (x1 + x2) / 2.0, rcy = (y1 + y2) / 2.0;
  double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
  const double stepX = (rcx - cx) / 5, stepY = (rcy - cy) / 5;
  QPointer<Tdlg_look_jpg> alive(this);
  for (int i = 0; i < 4; ++i) {
    g->ScaleXY(fx, fy);
    // The centre is tracked as a fraction and set anew after each scaling, so rounding does not
    // build up over the frames.
    cx += stepX;
    cy += stepY;
    page_->MoveSelectedCentersTo(cx, cy);
    const QPoint at(static_cast<int>(cx), static_cast<int>(cy));
    Redraw(true, &at);
    Wait(200);
    if (alive == nullptr || page_ == nullptr) return "no";
    // Looked up again because the page may have been reloaded or emptied during the wait, which
    // frees the old group.
    if ((g = FirstSelectedPageGroup()) == nullptr) return "no";
  }
  g->FitToRect({static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2), static_cast<double>(y2)},
               w > h);
  const QPoint centre(static_cast<int>(rcx), static_cast<int>(rcy));
  Redraw(true, &centre);
  return "no";
}

AnsiString Tdlg_look_jpg::SetSelectionColour(int colour) {
  TG* g = FirstSelectedPageGroup();
  if (g == nullptr || g->UnitCount < 1) return "no";
  TU* shape = g->Unit(0);
  shape->BrushColor = colour;
  if (shape->Shape == 81 || shape->Shape == 281) shape->PenColor = colour;
  RenderPage();
  return "no";
}

AnsiString Tdlg_look_jpg::PageToScreen(double x, double y) const {
  if (page_ == nullptr) return "no";
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  // Scale, then the box's place in the window, then the window's place on screen: x 200 at scale
  // 0.5, with the box at 60 and the window at 300, gives 460.
  const int sx = static_cast<int>(std::floor(x * pageScale_ + PaintBox1->x() + origin.x()));
  const int sy = static_cast<int>(std::floor(y * pageScale_ + PaintBox1->y() + origin.y()));
  return IntToText(sx) + "," + IntToText(sy);
}

bool Tdlg_look_jpg::ShowCurrentPage() {
  if (hosts_ == nullptr || hosts_->document.IsDocumentEmpty()) return false;
  const AnsiString path = hosts_->folders.ProgramFolder() + "\\__look_jpg.png";
  if (!SavePageAsPicture(hosts_->document.Document(), hosts_->pictures, path, true)) return false;
  TPngImage loaded;
  if (!LoadImageAsPng(loaded, path)) return false;
  // The mode and picture change only after both saving and reading back have succeeded.
  pageMode_ = false;
  picture_ = loaded;
  FitPicture();
  return true;
}

void Tdlg_look_jpg::SlideToRightEdge() {
  const QScreen* screen = this->screen();
  const int screenWidth = screen != nullptr ? screen->geometry().width() : 0;
  // Uses the width with the frame, since x() and move() also refer to the framed window. A new
  // call during a slide computes its step from the current position and counts from 0 again.
  slideDx_ = ReferenceSlideStep(screenWidth, frameGeometry().width(), x());
  slideDy_ = 0;
  slideTicks_ = 0;
  Timer1->start();
}

void Tdlg_look_jpg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PnColor->move(width() - PnColor->width() - 6, 0);
  // Only a new layout, not FitPicture, so the zoom chosen by the user survives a change of size.
  LayOut();
}

void Tdlg_look_jpg::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  // Purely sideways scrolling has no vertical part and does not zoom; otherwise only the sign
  // counts, so each event is one zoom step.
  if (delta == 0) return;
  Zoom(delta < 0 ? TReferenceZoom::kWheelDown : TReferenceZoom::kWheelUp);
  event->accept();
}

}  // namespace hlxk
