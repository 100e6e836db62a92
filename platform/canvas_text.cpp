// Text output and measuring, also with turned fonts.
#include <QFont>
#include <QFontMetrics>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/saturating.h"
#include "platform/canvas_detail.h"
#include "platform/font_table.h"

namespace hlxk::platform {

using namespace canvas_detail;

namespace {

// Pixel sizes beyond this are taken as this (a huge size would only make
// the glyph cache slow; nothing the program draws comes near it).
constexpr int kMaxPixelSize = 4000;

double TurnDegrees(const TFont& f) { return f.Orientation / 10.0; }

// The transform that puts the top-left of the text cell at (x, y), turned
// counter-clockwise by the font's escapement.
QTransform CellTransform(int x, int y, const TFont& f) {
  QTransform t;
  t.translate(x, y);
  double a = TurnDegrees(f);
  if (a != 0) t.rotate(-a);
  return t;
}

}  // namespace

QFont QtFontOf(const TFont& font) {
  QFont f(FontFamilyFor(font.Name));
  f.setStyleStrategy(QFont::NoAntialias);
  f.setKerning(false);
  int weight = font.Weight > 0 ? std::clamp(font.Weight, 1, 1000)
                               : ((font.Style & fsBold) ? 700 : 400);
  f.setWeight(static_cast<QFont::Weight>(weight));
  f.setItalic(font.Style & fsItalic);
  f.setUnderline(font.Style & fsUnderline);
  f.setStrikeOut(font.Style & fsStrikeOut);
  int px;
  if (font.Height < 0) {
    px = -static_cast<long long>(font.Height) > kMaxPixelSize ? kMaxPixelSize : -font.Height;
  } else if (font.Height == 0) {
    px = 12;
  } else {
    // A positive height is the whole cell (ascent + descent).
    f.setPixelSize(100);
    int cell = QFontMetrics(f).height();
    px = cell > 0 ? static_cast<int>(std::lround(std::min(font.Height, kMaxPixelSize) * 100.0 / cell))
                  : font.Height;
  }
  f.setPixelSize(std::clamp(px, 1, kMaxPixelSize));
  if (font.Width > 0) {
    int natural = QFontMetrics(f).horizontalAdvance(QLatin1Char('x'));
    if (natural > 0)
      f.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * font.Width / natural)), 1, 4000));
  }
  return f;
}

const QFont& TCanvas::CurrentQFont() {
  std::string key = font_.Name;
  key += '\0';
  key += std::to_string(font_.Height) + ',' + std::to_string(font_.Style) + ',' +
         std::to_string(font_.Weight) + ',' + std::to_string(font_.Width);
  if (qfont_ && key == fontKey_) return *qfont_;
  qfont_ = std::make_unique<QFont>(QtFontOf(font_));
  fontKey_ = std::move(key);
  return *qfont_;
}

TSize TCanvas::TextExtent(const AnsiString& text) {
  QFontMetrics fm(CurrentQFont());
  return TSize{fm.horizontalAdvance(GbkToQString(text)), fm.height()};
}

void TCanvas::AddTextToPath(int x, int y, const QString& s) {
  const QFont& f = CurrentQFont();
  QFontMetrics fm(f);
  QPainterPath glyphs;
  glyphs.addText(QPointF(0, fm.ascent()), f, s);
  path_->addPath(CellTransform(x, y, font_).map(glyphs));
  pathNeedsMove_ = true;
}

void TCanvas::TextOut(int x, int y, const AnsiString& text) {
  QString s = GbkToQString(text);
  const QFont& f = CurrentQFont();
  QFontMetrics fm(f);
  int w = fm.horizontalAdvance(s);
  if (pathOpen_) {
    AddTextToPath(x, y, s);
  } else if (QPainter* p = Painter()) {
    p->setTransform(CellTransform(x, y, font_));
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The platform fills the cell behind the text with a solid brush only.
    if (brush_.Style == bsSolid) p->fillRect(QRect(0, 0, w, fm.height()), QtColour(brush_.Color));
    p->setFont(f);
    p->setPen(QtColour(font_.Color));
    p->drawText(QPointF(0, fm.ascent()), s);
    p->resetTransform();
  }
  PenPos = TPoint{SaturatingAdd(x, w), y};
}

}  // namespace hlxk::platform
