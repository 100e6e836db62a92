/*
 * Connects the buttons, mouse and keys of the window to cutter_, which holds the picture, the cut
 * and the piece; the window itself keeps only the current colour, the chosen tool and whether a
 * stroke is going on. Input changes cutter_ first and then asks for a repaint. PBox, Paper and
 * EdPaper are plain widgets, so eventFilter both paints them and receives their mouse events.
 * Splitter1 with picture and preview and PnEdit with the enlarged piece take turns in the same
 * place, and ToggleDetailEditor swaps them.
 */
#include "pages/ui/texture_cutter_window.h"

#include <QApplication>
#include <QBitmap>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/media_services.h"
#include "foundation/selection_zones.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/ui/selection_zone_cursor.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "shapes/picture_loading.h"
#include "shapes/png_image.h"

namespace hlxk {

using namespace hlxk::literals;
using platform::TColor;

namespace {

// Without a hint the caption serves as the tooltip too: Button1 shows 打开 in both places, while
// Box_White is labelled 白 with the tip 白色.
QToolButton* Button(QWidget* parent, const char* name, const AnsiString& caption, const AnsiString& hint = {}) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(caption));
  b->setToolTip(Q(hint.empty() ? caption : hint));
  return b;
}

// A TColor keeps red in its lowest byte and blue in the third: 0x0080FF is red 255, green 128,
// blue 0. QRgb has them the other way round, so the two must not be mixed without these helpers.
QColor QColourOf(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
TColor ColourOf(const QColor& c) { return platform::RGB(c.red(), c.green(), c.blue()); }

// The piece with its black pixels see-through.
QImage PieceWithTransparency(const platform::TBitmap& piece) {
  // In this format each pixel is one 32-bit QRgb with alpha, which the cast of scanLine below
  // relies on.
  QImage image = piece.Image().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    // Only the colour bits are compared, so a black pixel is cleared whatever its alpha; 0x010101,
    // the opaque black of Box_Black1, is not zero and stays.
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((row[x] & 0xFFFFFF) == 0) row[x] = 0;
  }
  return image;
}

}  // namespace

Tdlg_texture_make::Tdlg_texture_make(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_texture_make"));
  setWindowTitle(Q("图片纹理剪切"_gbk));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  // Gives colour_ a value before ShowColour reads it at the end of the constructor.
  colour_ = ColourOf(palette().button().color());
  auto* column = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  Button1 = Button(this, "Button1", "打开"_gbk);
  Button3 = Button(this, "Button3", "粘贴"_gbk);
  Button4 = Button(this, "Button4", "抓屏"_gbk);
  Button2 = Button(this, "Button2", "边界融解"_gbk);
  Button7 = Button(this, "Button7", "全选"_gbk);
  Button8 = Button(this, "Button8", "细节编辑"_gbk);
  Button5 = Button(this, "Button5", "保存"_gbk);
  Button6 = Button(this, "Button6", "关闭"_gbk);
  for (QToolButton* b : {Button1, Button3, Button4, Button2, Button7, Button8, Button5, Button6}) bar->addWidget(b);
  bar->addStretch(1);
  // Takes the keyboard so that the arrow keys reach the cutter.
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  // No width instead of hide(): a hidden widget cannot hold the keyboard focus.
  Edit1->setFixedWidth(0);
  Edit1->installEventFilter(this);
  bar->addWidget(Edit1);
  column->addLayout(bar);

  Splitter1 = new QSplitter(this);
  Paper = new QWidget(Splitter1);
  Paper->setObjectName(QStringLiteral("Paper"));
  Paper->installEventFilter(this);
  ScrollBox2 = new QScrollArea(Splitter1);
  ScrollBox2->setObjectName(QStringLiteral("ScrollBox2"));
  ScrollBox2->setAlignment(Qt::AlignCenter);
  PBox = new QWidget;
  PBox->setObjectName(QStringLiteral("PBox"));
  // Without tracking, moves arrive only while a button is held, and the cursor could not follow
  // the zone under the mouse.
  PBox->setMouseTracking(true);
  PBox->installEventFilter(this);
  // A placeholder size until TakePicture sets the real one. The scroll area does not resize its
  // widget by default, so PBox keeps the size it is given.
  PBox->resize(1, 1);
  ScrollBox2->setWidget(PBox);
  // The preview a third, the picture two thirds.
  Splitter1->setStretchFactor(0, 1);
  Splitter1->setStretchFactor(1, 2);
  Splitter1->setSizes({300, 600});
  column->addWidget(Splitter1, 1);
  PopupMenu1 = new QMenu(this);
  QAction* paste = PopupMenu1->addAction(Q("粘贴(&P)"_gbk), this, [this] { PastePicture(); });
  paste->setObjectName(QStringLiteral("P1"));
  paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  addAction(paste);
  ScrollBox2->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ScrollBox2, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(ScrollBox2->mapToGlobal(at)); });

  PnEdit = new QWidget(this);
  PnEdit->setObjectName(QStringLiteral("PnEdit"));
  auto* editColumn = new QVBoxLayout(PnEdit);
  auto* strip = new QHBoxLayout;
  SpeedButton1 = Button(PnEdit, "SpeedButton1", "画笔"_gbk);
  SpeedButton36 = Button(PnEdit, "SpeedButton36", "吸色"_gbk, "吸色管(鼠标右键)"_gbk);
  for (QToolButton* b : {SpeedButton1, SpeedButton36}) {
    b->setCheckable(true);
    // Auto-exclusive buttons with the same parent form one group, so checking one in ChoosePen
    // releases the other.
    b->setAutoExclusive(true);
  }
  SpeedButton1->setChecked(true);
  ColorBox = new QLabel(PnEdit);
  ColorBox->setObjectName(QStringLiteral("ColorBox"));
  ColorBox->setToolTip(Q("当前颜色"_gbk));
  ColorBox->setFixedSize(32, 24);
  ColorBox->setFrameShape(QFrame::Box);
  Box_White = Button(PnEdit, "Box_White", "白"_gbk, "白色"_gbk);
  Box_Black1 = Button(PnEdit, "Box_Black1", "黑"_gbk, "黑色"_gbk);
  Box_Black2 = Button(PnEdit, "Box_Black2", "透"_gbk, "透明"_gbk);
  LabR = new QLabel(PnEdit);
  LabG = new QLabel(PnEdit);
  LabB = new QLabel(PnEdit);
  LabXY = new QLabel(PnEdit);
  LabXY->setObjectName(QStringLiteral("LabXY"));
  SpeedButton27 = Button(PnEdit, "SpeedButton27", "关闭"_gbk);
  for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton36, ColorBox, Box_White, Box_Black1,
                                                    Box_Black2, LabR, LabG, LabB, LabXY})
    strip->addWidget(w);
  strip->addStretch(1);
  strip->addWidget(SpeedButton27);
  editColumn->addLayout(strip);
  EdPaper = new QWidget(PnEdit);
  EdPaper->setObjectName(QStringLiteral("EdPaper"));
  EdPaper->setMouseTracking(true);
  EdPaper->installEventFilter(this);
  editColumn->addWidget(EdPaper, 1);
  column->addWidget(PnEdit, 1);
  // The detail editor starts closed; DetailEditorShown reads its state from this flag and no
  // separate variable is kept.
  PnEdit->hide();

  connect(Button1, &QToolButton::clicked, this, [this] { OpenPicture(); });
  connect(Button3, &QToolButton::clicked, this, [this] { PastePicture(); });
  connect(Button4, &QToolButton::clicked, this, [this] { GrabScreen(); });
  connect(Button2, &QToolButton::clicked, this, [this] {
    cutter_.BlendEdges();
    Redraw();
  });
  connect(Button7, &QToolButton::clicked, this, [this] {
    cutter_.SelectAll();
    Redraw();
  });
  connect(Button8, &QToolButton::clicked, this, [this] { ToggleDetailEditor(); });
  connect(Button5, &QToolButton::clicked, this, [this] { SavePiece(); });
  connect(Button6, &QToolButton::clicked, this, [this] {
    // While the detail editor is open 关闭 only leaves it; a second click closes the window.
    if (DetailEditorShown())
      ToggleDetailEditor();
    else
      close();
  });
  connect(SpeedButton27, &QToolButton::clicked, this, [this] { ToggleDetailEditor(); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { ChoosePen(true); });
  connect(SpeedButton36, &QToolButton::clicked, this, [this] { ChoosePen(false); });
  connect(Box_White, &QToolButton::clicked, this, [this] { SetCurrentColour(platform::clWhite); });
  // Nearly black on purpose: 0 means transparent here, so opaque black has to differ from it by a
  // little.
  connect(Box_Black1, &QToolButton::clicked, this, [this] { SetCurrentColour(platform::RGB(1, 1, 1)); });
  connect(Box_Black2, &QToolButton::clicked, this, [this] { SetCurrentColour(0); });
  ShowColour();
}

void Tdlg_texture_make::TakePicture(const QImage& picture) {
  // A picture the cutter refuses changes neither the size of PBox nor what is shown.
  if (!cutter_.TakePicture(picture)) return;
  // PBox gets exactly the picture's size and is painted from (0, 0) unscaled, so mouse positions
  // in it are picture coordinates.
  PBox->resize(picture.size());
  Redraw();
}

void Tdlg_texture_make::OpenPicture() {
  platform::FileDialogRequest request;
  request.filter = "图形文件(*.jpg;*.png;*.gif;*.bmp)|*.jpg;*.png;*.bmp;*.gif|所有文件(*.*)|*.*"_gbk;
  const AnsiString file = platform::Ui().AskOpenFileName(request);
  if (file.empty()) return;
  TPngImage png;
  // A file that cannot be read leaves the picture as it was.
  if (!LoadImageAsPng(png, file)) return;
  TakePicture(png.DrawingImage());
  // Clicking the button or using the file dialog may have moved the focus; with it back in Edit1
  // the arrow keys work at once.
  Edit1->setFocus();
}

void Tdlg_texture_make::PastePicture() {
  const QImage image = QApplication::clipboard()->image();
  if (image.isNull()) {
    platform::Ui().ShowMessage("剪贴板内没有图"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  TakePicture(image);
  Edit1->setFocus();
}

void Tdlg_texture_make::GrabScreen() {
  // The window goes away first so that it does not cover what is to be grabbed. It comes back
  // below whether or not a part was taken; without one the old picture stays.
  hide();
  QImage part;
  int colour = 0;
  if (GrabScreenPart(0, part, colour)) TakePicture(part);
  showMaximized();
  raise();
  Edit1->setFocus();
}

// isHidden() tells whether the panel itself was hidden, not whether it is on screen, so the answer
// holds even while the whole window is hidden, as in GrabScreen.
bool Tdlg_texture_make::DetailEditorShown() const { return !PnEdit->isHidden(); }

void Tdlg_texture_make::ToggleDetailEditor() {
  if (DetailEditorShown()) {
    // Leaving only swaps the views and repaints. The piece is not cut again, so the painted pixels
    // stay in cutter_.
    PnEdit->hide();
    Splitter1->show();
    ScrollBox2->setContextMenuPolicy(Qt::CustomContextMenu);
    Redraw();
    return;
  }
  // With no piece there is nothing to enlarge, and the button does nothing.
  if (!cutter_.HasPiece()) return;
  ScrollBox2->setContextMenuPolicy(Qt::NoContextMenu);
  // Edits start again from the picture.
  cutter_.CutPiece();
  Splitter1->hide();
  PnEdit->show();
  ChoosePen(true);
  Redraw();
}

void Tdlg_texture_make::SetCurrentColour(TColor colour) {
  colour_ = colour;
  ShowColour();
}

// Used by the buttons and by code alike. setChecked does not emit clicked, so the connections to
// clicked do not call back into this method.
void Tdlg_texture_make::ChoosePen(bool pen) {
  pen_ = pen;
  (pen ? SpeedButton1 : SpeedButton36)->setChecked(true);
}

void Tdlg_texture_make::ShowColour() {
  // Transparent has no colour values to show: a hatch replaces the fill and the three labels stay
  // without numbers.
  if (colour_ == 0) {
    QPixmap hatch(ColorBox->size());
    hatch.fill(palette().button().color());
    QPainter p(&hatch);
    p.fillRect(hatch.rect(), QBrush(Qt::black, Qt::DiagCrossPattern));
    ColorBox->setPixmap(hatch);
    LabR->setText(QStringLiteral("R:"));
    LabG->setText(QStringLiteral("G:"));
    LabB->setText(QStringLiteral("B:"));
    return;
  }
  QPixmap fill(ColorBox->size());
  fill.fill(QColourOf(colour_));
  ColorBox->setPixmap(fill);
  LabR->setText(QStringLiteral("R:%1").arg(colour_ & 0xFF));
  LabG->setText(QStringLiteral("G:%1").arg((colour_ >> 8) & 0xFF));
  LabB->setText(QStringLiteral("B:%1").arg((colour_ >> 16) & 0xFF));
}

// update() only schedules a repaint, and several requests before the next one are merged. For a
// hidden widget it does nothing, so the same call serves both views.
void Tdlg_texture_make::Redraw() {
  PBox->update();
  Paper->update();
  EdPaper->update();
}

void Tdlg_texture_make::SavePiece() {
  if (!cutter_.HasPiece()) return;
  platform::FileDialogRequest request;
  request.filter = "PNG图片文件(*.png)|*.png|JPEG图片文件(*.jpg)|*.jpg"_gbk;
  request.defaultExt = "png";
  const AnsiString file = platform::Ui().AskSaveFileName(request);
  // An empty name means that the user gave up, so no message follows; a failed save is reported
  // with the file's name.
  if (file.empty()) return;
  if (!cutter_.SavePiece(file))
    platform::Ui().ShowMessage("文件没有保存"_gbk + " " + file, "提示"_gbk, platform::kMsgOk);
}

// Where the enlarged piece lies in EdPaper, centred. Painting and EditorMouse both use it, so the
// pixel hit is the one seen; a change to one alone would shift the strokes. The piece is divided
// by the factor: with 0.125 a piece of 100 x 50 becomes 800 x 400, and in an EdPaper of 800 x 600
// it starts at (0, 100).
QRect Tdlg_texture_make::EnlargedRect() const {
  const platform::TBitmap& piece = cutter_.Piece();
  if (!cutter_.HasPiece()) return {};
  const double f = TTextureCutter::EnlargedFactor(piece.Width(), piece.Height(), EdPaper->width(),
                                                  EdPaper->height());
  const int w = int(piece.Width() / f), h = int(piece.Height() / f);
  return {(EdPaper->width() - w) / 2, (EdPaper->height() - h) / 2, w, h};
}

// The cast comes before the type is looked at, so callers may pass mouse events only; eventFilter
// sees to that.
bool Tdlg_texture_make::PictureMouse(QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint p = mouse->position().toPoint();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      Edit1->setFocus();
      if (mouse->button() == Qt::LeftButton) cutter_.Press(p.x(), p.y());
      return true;
    case QEvent::MouseMove:
      if (mouse->buttons() & Qt::LeftButton) {
        // During a drag only the picture is repainted; the preview follows on release through
        // Redraw, which spares drawing all tiles at each move.
        if (cutter_.Move(p.x(), p.y())) PBox->update();
      } else {
        PBox->setCursor(SelectionZoneCursor(cutter_.ZoneAt(p.x(), p.y())));
      }
      return true;
    case QEvent::MouseButtonRelease:
      cutter_.Release();
      Redraw();
      return true;
    default: return false;
  }
}

bool Tdlg_texture_make::EditorMouse(QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QRect shown = EnlargedRect();
  // Relative to the enlarged piece, not to EdPaper, as PiecePixelAt expects; in the margin around
  // the piece onPiece is false.
  const QPoint p = mouse->position().toPoint() - shown.topLeft();
  TPoint pixel;
  const bool onPiece = cutter_.PiecePixelAt(p.x(), p.y(), shown.width(), shown.height(), pixel);
  // Shown counting from 1: the top left pixel (0, 0) reads "1,1". Off the piece the last position
  // stays.
  if (onPiece) LabXY->setText(QStringLiteral("%1,%2").arg(pixel.x + 1).arg(pixel.y + 1));
  const auto paint = [this, onPiece, pixel] {
    if (onPiece && cutter_.PaintPixel(pixel, colour_)) Redraw();
  };
  if (event->type() == QEvent::MouseButtonPress) {
    const bool right = mouse->button() == Qt::RightButton;
    // With the pipette any button takes the colour under the mouse, and the right one also goes
    // back to the pen, even off the piece.
    if (!pen_) {
      if (onPiece) SetCurrentColour(cutter_.PixelColour(pixel));
      if (right) ChoosePen(true);
      return true;
    }
    if (right) {
      if (onPiece) SetCurrentColour(cutter_.PixelColour(pixel));
      return true;
    }
    // Set even when the press misses the piece, so a stroke may begin in the margin and paint once
    // it reaches the piece.
    painting_ = true;
    paint();
    return true;
  }
  if (event->type() == QEvent::MouseMove) {
    // painting_ is set only by a press that paints, so dragging with the right button held leaves
    // no trace.
    if (painting_ && pen_) paint();
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    painting_ = false;
    return true;
  }
  return false;
}

// Returning true ends the event here: for a paint event the widget's own painting is skipped, for
// a key Edit1 never sees it.
bool Tdlg_texture_make::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == Edit1 && type == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool resize = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    // One step per key press: Ctrl+Right calls Arrow(1, 0, true), Up alone Arrow(0, -1, false).
    int dx = 0, dy = 0;
    switch (key->key()) {
      case Qt::Key_Left: dx = -1; break;
      case Qt::Key_Right: dx = 1; break;
      case Qt::Key_Up: dy = -1; break;
      case Qt::Key_Down: dy = 1; break;
      case Qt::Key_Delete: return true;
      default: return false;
    }
    if (!cutter_.HasPicture()) return true;
    cutter_.Arrow(dx, dy, resize);
    Redraw();
    return true;
  }
  if (watched == PBox) {
    if (type == QEvent::Paint) {
      QPainter painter(PBox);
      painter.drawImage(0, 0, cutter_.PictureWithCut());
      return true;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)
      return PictureMouse(event);
  }
  if (watched == Paper && type == QEvent::Paint) {
    // At least 1 x 1, as the splitter may squeeze Paper down to nothing.
    platform::TBitmap preview(std::max(1, Paper->width()), std::max(1, Paper->height()));
    cutter_.DrawTiles(preview, ColourOf(palette().button().color()));
    QPainter painter(Paper);
    painter.drawImage(0, 0, preview.Image());
    return true;
  }
  if (watched == EdPaper) {
    if (type == QEvent::Paint) {
      QPainter painter(EdPaper);
      // The background goes first, so the see-through pixels of the piece drawn over it show the
      // button colour.
      painter.fillRect(EdPaper->rect(), palette().button());
      if (cutter_.HasPiece()) painter.drawImage(EnlargedRect(), PieceWithTransparency(cutter_.Piece()));
      return true;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)
      return EditorMouse(event);
  }
  return QDialog::eventFilter(watched, event);
}

void ShowTextureCutter() {
  Tdlg_texture_make& cutter = *FindOrCreateForm<Tdlg_texture_make>("Tdlg_texture_make");
  cutter.showMaximized();
  // The window may already be open behind others; showing it again does not by itself bring it to
  // the front.
  cutter.raise();
  cutter.activateWindow();
  cutter.Edit1->setFocus();
}

}  // namespace hlxk
