// Desktop capture through the primary screen, and the mouse cursor drawn
// into captured frames.
#include "shapes/screen_capture.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace hlxk {

std::unique_ptr<TBitmap> ScreenCaptureBitmap;

namespace {

QScreen* PrimaryScreen() {
  if (QGuiApplication::instance() == nullptr) return nullptr;
  return QGuiApplication::primaryScreen();
}

// The arrow cursor, its tip (the hot spot) at (0, 0): a black outline round
// a white body, as the system's standard arrow.
const TPoint kArrow[] = {{0, 0},  {0, 16}, {4, 12}, {7, 18}, {9, 17},
                         {6, 11}, {11, 11}};

}  // namespace

TSize DesktopSize() {
  QScreen* screen = PrimaryScreen();
  if (screen == nullptr) return {};
  const QRect r = screen->geometry();
  return {r.width(), r.height()};
}

bool CaptureDesktopInto(TBitmap& bitmap) {
  if (bitmap.Empty()) return false;
  bool grabbed = false;
  QImage frame(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
  frame.fill(Qt::black);
  // The offscreen platform has no desktop to grab: its answer is a picture
  // of undefined memory, so the frame stays black there.
  QScreen* screen = QGuiApplication::platformName() == QLatin1String("offscreen") ? nullptr : PrimaryScreen();
  if (screen) {
    const QRect g = screen->geometry();
    // A window id of 0 is the whole desktop.
    const QPixmap shot = screen->grabWindow(0, g.x(), g.y(), bitmap.Width(), bitmap.Height());
    if (!shot.isNull()) {
      QPainter p(&frame);
      p.drawImage(0, 0, shot.toImage());
      grabbed = true;
    }
  }
  const bool transparent = bitmap.Transparent;
  bitmap.SetImage(frame);
  bitmap.SetPixelFormat(pf24bit);
  bitmap.Transparent = transparent;
  return grabbed;
}

void CaptureDesktop() {
  if (ScreenCaptureBitmap) CaptureDesktopInto(*ScreenCaptureBitmap);
}

bool CursorScreenPos(TPoint& pos) {
  QScreen* screen = PrimaryScreen();
  if (screen == nullptr) return false;
  const QPoint p = QCursor::pos(screen);
  pos = {p.x() - screen->geometry().x(), p.y() - screen->geometry().y()};
  return true;
}

void DrawCursorAt(TBitmap& bitmap, TPoint pos) {
  if (bitmap.Empty()) return;
  TCanvas& c = *bitmap.Canvas;
  const TPen pen = *c.Pen;
  const TBrush brush = *c.Brush;
  TPoint pts[std::size(kArrow)];
  for (size_t i = 0; i < std::size(kArrow); ++i) pts[i] = {pos.x + kArrow[i].x, pos.y + kArrow[i].y};
  c.Pen->Color = clBlack;
  c.Pen->Width = 1;
  c.Pen->Style = psSolid;
  c.Pen->Mode = pmCopy;
  c.Brush->Color = clWhite;
  c.Brush->Style = bsSolid;
  c.Polygon(pts);
  *c.Pen = pen;
  *c.Brush = brush;
}

void DrawCursorHighlightAt(TBitmap& bitmap, TPoint pos, int radius, TColor colour,
                           const AnsiString& text) {
  if (bitmap.Empty()) return;
  TCanvas& c = *bitmap.Canvas;
  if (radius > 0) {
    c.Pen->Color = colour;
    c.Pen->Width = 3;
    c.Pen->Style = psSolid;
    c.Pen->Mode = pmCopy;
    c.Brush->Style = bsClear;
    c.Ellipse(pos.x - radius, pos.y - radius, pos.x + radius, pos.y + radius);
  }
  if (!text.empty()) {
    c.Font->Color = clRed;
    c.Font->SetSize(15);
    c.Brush->Color = clWhite;
    c.Brush->Style = bsSolid;
    c.TextOut(pos.x, pos.y, text);
  }
}

}  // namespace hlxk
