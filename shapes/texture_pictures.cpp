// Names and cache of the built-in texture pictures, and the four small
// pattern pictures drawn on black.
#include "shapes/texture_pictures.h"

#include <array>
#include <cmath>

#include "foundation/text_helpers.h"
#include "shapes/texture_painting.h"

namespace hlxk {

using namespace texture_painting;

namespace {

// n of "<prefix>n" with 1 <= n <= count (ASCII case ignored), else 0.
int NumberAfter(std::string_view prefix, std::string_view name, int count) {
  // At most two characters may follow the prefix, so the number built below stays under 100 and
  // cannot overflow. A name no longer than the prefix stops here too, before name[prefix.size()]
  // is read.
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 2) return 0;
  if (!EqualsNoCase(name.substr(0, prefix.size()), prefix)) return 0;
  int n = 0;
  for (char ch : name.substr(prefix.size())) {
    if (ch < '0' || ch > '9') return 0;
    n = n * 10 + (ch - '0');
  }
  // Keeps one spelling per picture: "b_texture_7" gives 7, while "b_texture_07" gives 0, as does
  // "b_texture_0".
  if (name[prefix.size()] == '0') return 0;  // no leading zeros
  return n >= 1 && n <= count ? n : 0;
}

constexpr int kPatternSize = 20;

// Colours of the pattern pictures keep away from black, their key colour.
QImage DrawPattern(int n) {
  QImage img(kPatternSize, kPatternSize, QImage::Format_RGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);  // hard edges against the key
  const QPointF c(kPatternSize / 2.0, kPatternSize / 2.0);
  switch (n) {
    case 1: {  // star
      QPolygonF star;
      for (int k = 0; k < 10; ++k) {
        // y grows downwards, so -90 degrees puts the first point at the top. Steps of 36 degrees
        // then alternate between tips at radius 9 and notches at 3.8.
        const double a = (-90 + k * 36) * kPi / 180;
        const double r = k % 2 == 0 ? 9.0 : 3.8;
        // An upright five-pointed star reaches 9 above its centre but only about 7.3 below it; the
        // extra 0.5 moves it down towards the middle of the picture.
        star << QPointF(c.x() + r * std::cos(a), c.y() + 0.5 + r * std::sin(a));
      }
      p.setPen(QPen(QColor(226, 132, 20), 1));
      p.setBrush(QColor(255, 214, 48));
      p.drawPolygon(star);
      break;
    }
    case 2: {  // heart
      QPainterPath heart(QPointF(10, 17));
      // The outline starts at the bottom tip (10, 17), climbs the left lobe, dips to the notch at
      // (10, 6.5) and returns down the right lobe to the tip.
      heart.cubicTo(QPointF(2, 11), QPointF(1, 4), QPointF(6, 3.5));
      heart.cubicTo(QPointF(8.5, 3.2), QPointF(10, 5.5), QPointF(10, 6.5));
      heart.cubicTo(QPointF(10, 5.5), QPointF(11.5, 3.2), QPointF(14, 3.5));
      heart.cubicTo(QPointF(19, 4), QPointF(18, 11), QPointF(10, 17));
      p.setPen(QPen(QColor(190, 30, 70), 1));
      p.setBrush(QColor(240, 72, 110));
      p.drawPath(heart);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 190, 206));
      p.drawEllipse(QPointF(6.5, 6.5), 1.5, 1.5);
      break;
    }
    case 3: {  // flower
      p.setPen(QPen(QColor(150, 96, 200), 1));
      p.setBrush(QColor(200, 150, 240));
      for (int k = 0; k < 5; ++k) {
        const double a = (-90 + k * 72) * kPi / 180;
        // Petal centres lie 5 from the middle with radius 3.6, which leaves a hole of radius 1.4.
        // The disc of radius 2.8 drawn afterwards covers it, so it has to come last.
        p.drawEllipse(QPointF(c.x() + 5 * std::cos(a), c.y() + 5 * std::sin(a)), 3.6, 3.6);
      }
      p.setPen(QPen(QColor(230, 150, 20), 1));
      p.setBrush(QColor(255, 220, 60));
      p.drawEllipse(c, 2.8, 2.8);
      break;
    }
    case 4: {  // snowflake
      p.setPen(QPen(QColor(150, 210, 250), 2));
      for (int k = 0; k < 6; ++k) {
        const double a = k * 60 * kPi / 180;
        const QPointF tip(c.x() + 8.5 * std::cos(a), c.y() + 8.5 * std::sin(a));
        p.drawLine(c, tip);
        const QPointF mid(c.x() + 5.5 * std::cos(a), c.y() + 5.5 * std::sin(a));
        for (int side = -1; side <= 1; side += 2) {
          // Each arm carries two side twigs that leave it 5.5 from the centre, turned 45 degrees
          // to either side of the arm's own direction.
          const double b = a + side * 45 * kPi / 180;
          p.drawLine(mid, QPointF(mid.x() + 3 * std::cos(b), mid.y() + 3 * std::sin(b)));
        }
      }
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(230, 246, 255));
      p.drawEllipse(c, 2, 2);
      break;
    }
    default:
      return {};
  }
  return img;
}

}  // namespace

int TexturePictureNumber(std::string_view name) {
  return NumberAfter("b_texture_", name, kTexturePictureCount);
}

int PatternPictureNumber(std::string_view name) {
  return NumberAfter("a_texture_", name, kPatternPictureCount);
}

QImage TexturePictureImage(int n) {
  if (n < 1 || n > kTexturePictureCount) return {};
  // Drawn on first use (a few milliseconds each) and shared after.
  static std::array<QImage, kTexturePictureCount + 1> cache;
  // n is used directly as the index, which is why the array has one slot more than there are
  // pictures; slot 0 stays empty.
  QImage& img = cache[static_cast<size_t>(n)];
  if (img.isNull()) {
    img = DrawNatureTexture(n);
    // The two generators split the numbers 1 to 40 between them. A null image from the first means
    // the number belongs to the second: 4 is passed on, 5 is not.
    if (img.isNull()) img = DrawCraftTexture(n);
  }
  return img;
}

QImage PatternPictureImage(int n) {
  if (n < 1 || n > kPatternPictureCount) return {};
  static std::array<QImage, kPatternPictureCount + 1> cache;
  QImage& img = cache[static_cast<size_t>(n)];
  if (img.isNull()) img = DrawPattern(n);
  return img;
}

bool BuiltInTexturePng(std::string_view name, TPngImage& png) {
  // A name that does not match becomes number 0, which yields a null image, so the function
  // returns before it touches png.
  const QImage img = TexturePictureImage(TexturePictureNumber(name));
  if (img.isNull()) return false;
  png.SetImage(img);
  png.Transparent = false;
  png.TransparentColor = clBlack;
  return true;
}

bool BuiltInPatternBitmap(std::string_view name, TBitmap& bmp) {
  const QImage img = PatternPictureImage(PatternPictureNumber(name));
  if (img.isNull()) return false;
  bmp.SetImage(img);
  bmp.SetPixelFormat(pf24bit);
  // Must stay the colour that DrawPattern fills the background with, or the square around the
  // symbol would show.
  bmp.SetTransparentColor(clBlack);
  bmp.Transparent = true;
  return true;
}

}  // namespace hlxk
