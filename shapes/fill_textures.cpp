// Fill textures: catalogue, texture by name, marks and pictures in the fill,
// and the picture-texture preview.
#include "shapes/fill_textures.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "shapes/colour_math.h"
#include "shapes/geometry.h"
#include "shapes/hex_picture_text.h"
#include "shapes/picture_loading.h"
#include "shapes/shape.h"
#include "shapes/texture_pictures.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kPngFromText = 1010;
constexpr int kPngByName = 1011;
// TextureCatalogue reaches this value through i / 4 + 1 for i = 16 to 19, and DrawTexture switches
// on it, so a change here needs the matching change in the catalogue.
constexpr int kSmallPictures = 5;

// The forty picture entries of the catalogue, in catalogue order.
struct PictureEntry {
  const char* name;  // UTF-8
  int number;        // b_texture_<number>
};
constexpr PictureEntry kPictureEntries[] = {
    {"草坪", 1},   {"羊毛", 4},   {"浮萍", 5},   {"枯草", 7},   {"干菌", 8},
    {"麦苗", 9},   {"白菊", 10},  {"牛皮", 11},  {"大理石", 12}, {"红砖", 13},
    {"草垫", 14},  {"砂子", 15},  {"土地", 16},  {"布面", 17},  {"竹编", 18},
    {"毛衣", 19},  {"波浪", 20},  {"树叶1", 21}, {"树叶2", 22}, {"竹叶1", 23},
    {"竹叶2", 24}, {"鹅卵石", 25}, {"水草", 26},  {"野草", 27},  {"木地板", 28},
    {"树皮1", 6},  {"树皮2", 29}, {"树皮3", 30}, {"树皮4", 31}, {"树皮5", 32},
    {"树皮5", 33}, {"湖水1", 2},  {"湖水2", 34}, {"湖水3", 35}, {"海水1", 3},
    {"海水2", 36}, {"草地1", 37}, {"草地2", 38}, {"草地3", 39}, {"草地4", 40}};

// One row of the mark-pattern table.
struct MarkStyle {
  int step = 0;  // 0: no such pattern
  bool lighten = true;
  int amount = 0;
};

// Even variants lighten the fill colour and odd ones darken it. An unknown kind or a variant
// outside 0 to 3 gives the default style, whose step 0 makes DrawMarks stop. Kind 2, variant 1
// gives step 6, darkened by 40; variant 2 gives step 12, lightened by 80.
MarkStyle MarkStyleOf(int kind, int variant) {
  if (variant < 0 || variant > 3) return {};
  const bool light = variant % 2 == 0;
  switch (kind) {
    case 1: return {20, light, variant < 2 ? 80 : 30};
    case 2:
      if (variant < 2) return {6, light, light ? 80 : 40};
      return {12, light, 80};
    case 3: return {variant < 2 ? 10 : 8, light, 80};
    case 4: return {12, light, 80};
    default: return {};
  }
}

void Line(TCanvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// One mark centred on the grid point (x, y) of the fill.
void DrawMark(TCanvas& c, int kind, int variant, int x, int y) {
  // Variants 0 and 1 share one form, 2 and 3 the other; within a pair only the colour, set
  // beforehand by DrawMarks, and for some kinds its amount differ.
  const bool first = variant < 2;
  switch (kind) {
    case 1:
      // The arc's box is 20 wide, the same as the grid step of kind 1, so neighbouring boxes touch
      // without overlapping on a regular grid.
      if (first) c.Arc(x - 10, y - 10, x + 10, y + 10, x - 5, y + 10, x + 10, y - 5);
      else c.Ellipse(x - 5, y - 5, x + 5, y + 5);
      break;
    case 2:
      if (first) {
        Line(c, x, y, x + 4, y - 4);
      } else {
        c.MoveTo(x - 4, y - 4);
        c.LineTo(x, y);
        c.LineTo(x + 4, y - 4);
      }
      break;
    case 3:
      if (first) {
        Line(c, x, y, x, y - 4);
        Line(c, x, y, x - 4, y + 4);
        Line(c, x, y, x + 4, y + 4);
      } else {
        Line(c, x - 2, y - 2, x + 2, y + 2);
        Line(c, x - 2, y + 2, x + 2, y - 2);
      }
      break;
    case 4:
      if (first) {
        Line(c, x - 4, y, x + 4, y);
        Line(c, x - 2, y - 2, x + 2, y - 2);
        Line(c, x - 2, y + 2, x + 2, y + 2);
      } else {
        Line(c, x, y - 4, x, y + 4);
        Line(c, x - 2, y - 2, x - 2, y + 2);
        Line(c, x + 2, y - 2, x + 2, y + 2);
      }
      break;
    default:
      break;
  }
}

// The shape's outline rounded down (its drawing points).
TmyPo RoundedPoints(const TU& u) {
  TmyPo pts;
  pts.reserve(u.Po.size());
  for (const TPointD& p : u.Po) pts.push_back({FloorToInt(p.x), FloorToInt(p.y)});
  return pts;
}

// Calls f(x, y) in fill coordinates for every grid point whose mark (at
// most `margin` pixels from its point) can reach the fill. The grid is the
// one over the box (0, 0)-(right, bottom) of the rounded points: columns
// right div sx + 1, rows bottom div sy + 1, points (c*sx + sx div 2,
// r*sy + sy div 2), the odd rows of a staggered grid without the half step.
template <typename F>
void ForEachGridPoint(const TU& u, int sx, int sy, int margin, TPoint origin, const TBitmap& fill,
                      F f) {
  // Both steps are divisors below, and a negative one would break the row and column ranges.
  if (sx <= 0 || sy <= 0) return;
  const TmyPo pts = RoundedPoints(u);
  if (pts.size() < 2) return;
  // The maxima start from the first point rather than 0, so an outline lying well left of or above
  // the box corner gives a count of zero or less and draws nothing. With right = -50 and a step of
  // 20, columns is -2 + 1 = -1.
  std::int64_t right = pts[0].x, bottom = pts[0].y;
  for (const TPoint& p : pts) {
    right = std::max<std::int64_t>(right, p.x);
    bottom = std::max<std::int64_t>(bottom, p.y);
  }
  const std::int64_t columns = right / sx + 1;
  const std::int64_t rows = bottom / sy + 1;
  if (columns <= 0 || rows <= 0) return;
  const bool staggered = u.light_texture_type == 1;
  // C++ division cuts towards zero, but the first row and column need rounding down for negative
  // values: -33 over 20 must give -2, not -1.
  auto floorDiv = [](std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && (a < 0) ? 1 : 0);
  };
  // Only the rows and columns near the fill: the rest is never seen, and a
  // damaged outline of huge extent costs nothing.
  const std::int64_t r0 = std::max<std::int64_t>(0, floorDiv(std::int64_t{origin.y} - margin - sy, sy));
  // One extra row is allowed past the margin, then the range is cut to the grid. With origin 0,
  // step 20, margin 13, a fill 100 high and bottom 100, the sum gives 5 + 1 = 6, and rows - 1
  // limits it to 5.
  const std::int64_t r1 =
      std::min<std::int64_t>(rows - 1, floorDiv(std::int64_t{origin.y} + fill.Height() + margin, sy) + 1);
  const std::int64_t c0 = std::max<std::int64_t>(0, floorDiv(std::int64_t{origin.x} - margin - sx, sx));
  const std::int64_t c1 =
      std::min<std::int64_t>(columns - 1, floorDiv(std::int64_t{origin.x} + fill.Width() + margin, sx) + 1);
  for (std::int64_t r = r0; r <= r1; ++r) {
    const std::int64_t y = r * sy + sy / 2 - origin.y;
    // With a step of 20, even rows have their points at 10, 30, 50 and staggered odd rows at 0,
    // 20, 40, before the origin is taken off.
    const std::int64_t offset = (staggered && r % 2 == 1) ? 0 : sx / 2;
    for (std::int64_t c = c0; c <= c1; ++c)
      f(static_cast<int>(c * sx + offset - origin.x), static_cast<int>(y));
  }
}

// The mark colour derives from the shape's own brush colour. Pen and brush both get it, because
// the ellipse of kind 1 is filled as well as outlined.
void DrawMarks(const TU& u, TBitmap& fill, TPoint origin) {
  const int kind = u.light_texture;
  const int variant = u.light_textureH;
  const MarkStyle style = MarkStyleOf(kind, variant);
  if (style.step == 0) return;
  TCanvas& c = *fill.Canvas;
  const TColor brush = ColorToRGB(u.BrushColor);
  const TColor mark = style.lighten ? LightenColor(brush, style.amount) : DarkenColor(brush, style.amount);
  c.Pen->Color = mark;
  c.Pen->Style = psSolid;
  c.Brush->Color = mark;
  c.Brush->Style = bsSolid;
  // The margin must cover the farthest reach of any mark, 10 pixels for the arc, plus the pen; a
  // smaller one would drop marks whose edge still shows in the fill.
  const int margin = 12 + std::max(1, c.Pen->Width);
  ForEachGridPoint(u, style.step, style.step, margin, origin, fill,
                   [&](int x, int y) { DrawMark(c, kind, variant, x, y); });
}

void DrawSmallPictures(const TU& u, TBitmap& fill, TPoint origin) {
  const int variant = u.light_textureH;
  if (variant < 0 || variant > 3) return;
  TBitmap picture;
  if (!LoadPatternPicture("a_texture_" + std::to_string(variant + 1), picture)) return;
  const int w = picture.Width();
  const int h = picture.Height();
  if (w <= 0 || h <= 0) return;
  TCanvas& c = *fill.Canvas;
  // The grid step is the picture's own size, so the pictures adjoin. For a width of 15 the first
  // points are 7 and 22, and taking off w / 2 = 7 puts the left edges at 0 and 15.
  ForEachGridPoint(u, w, h, std::max(w, h) + 1, origin, fill,
                   [&](int x, int y) { c.Draw(x - w / 2, y - h / 2, picture); });
}

}  // namespace

void TextureCatalogue(TStringList& list) {
  list.Clear();
  const AnsiString common = "常用"_gbk;
  // Five kinds with four variants each: i = 6 gives "常用7=base:2,2".
  for (int i = 0; i < 20; ++i)
    list.Add(common + std::to_string(i + 1) + "=base:" + std::to_string(i / 4 + 1) + "," +
             std::to_string(i % 4));
  for (const PictureEntry& e : kPictureEntries)
    list.Add(platform::Utf8ToGbk(e.name) + "=png:b_texture_" + std::to_string(e.number));
}

void SetTextureByName(TU& u, std::string_view name) {
  TStringList list;
  TextureCatalogue(list);
  // The loop goes on after a match, so if two lines share a name the later one's values stand.
  for (const AnsiString& line : list) {
    if (!EqualsNoCase(SplitBefore("=", line), name)) continue;
    const AnsiString value = SplitAfter("=", line);
    const AnsiString kind = SplitBefore(":", value);
    const AnsiString rest = SplitAfter(":", value);
    if (kind == "base") {
      u.light_texture = TextToInt(SplitBefore(",", rest));
      u.light_textureH = TextToInt(SplitAfter(",", rest));
    } else if (kind == "png") {
      // The variant in light_textureH keeps its old value here, which does no harm since picture
      // kinds don't read it.
      u.light_texture = kPngByName;
      u.light = 31;
      u.light_png_txt = rest;
    }
  }
}

bool LoadTexturePicture(int kind, std::string_view text, TPngImage& png) {
  // Empty text fails for either kind before any loading is tried.
  if (text.empty()) return false;
  if (kind == kPngFromText) return HexTextToPng(text, &png);
  if (kind != kPngByName) return false;
  // The program's own pictures first; any other name is looked for among
  // the built-in resources.
  if (BuiltInTexturePng(text, png)) return true;
  return LoadPngResource(png, text);
}

bool LoadPatternPicture(std::string_view name, TBitmap& bmp) {
  if (BuiltInPatternBitmap(name, bmp)) return true;
  return LoadBitmapResource(bmp, name);
}

void TilePicture(TBitmap& bmp, const TPngImage& png, TPoint phase) {
  const int w = png.Width();
  const int h = png.Height();
  if (w <= 0 || h <= 0 || bmp.Empty()) return;
  const QImage image = png.DrawingImage();
  // The remainder of a negative phase is negative, so w is added and the remainder taken again:
  // for phase -40 and w = 16, -8 becomes 8.
  const int x0 = ((phase.x % w) + w) % w;
  const int y0 = ((phase.y % h) + h) % h;
  TCanvas& c = *bmp.Canvas;
  // A phase above 0 leaves a strip at the top or left, so tiling starts one picture earlier: x0 =
  // 6 with w = 16 starts at -10.
  for (int y = y0 == 0 ? 0 : y0 - h; y < bmp.Height(); y += h)
    for (int x = x0 == 0 ? 0 : x0 - w; x < bmp.Width(); x += w) c.DrawImage(x, y, image);
}

void DrawTexture(const TU& u, TBitmap& fill, TPoint origin) {
  if (fill.Empty()) return;
  switch (u.light_texture) {
    case 1:
    case 2:
    case 3:
    case 4:
      DrawMarks(u, fill, origin);
      break;
    case kSmallPictures:
      DrawSmallPictures(u, fill, origin);
      break;
    case kPngFromText:
    case kPngByName: {
      TPngImage png;
      if (!LoadTexturePicture(u.light_texture, u.light_png_txt, png)) return;
      // The negated origin keeps the tiles fixed to the box corner, so a cut-down fill shows the
      // same pattern as the whole one. Origin 40 with width 16 starts at -8, which is 32 in the
      // box, two whole pictures along.
      TilePicture(fill, png, {-origin.x, -origin.y});
      break;
    }
    default:
      break;
  }
}

}  // namespace hlxk
