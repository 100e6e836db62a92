// Path pieces: parsing, scaling, placing, painting and writing.
#include "shapes/path_piece.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/colour_math.h"
#include "shapes/light_rendering.h"
#include "shapes/ornament_glyphs.h"
#include "shapes/pixel_rows.h"

namespace hlxk {

namespace {

// The sum is made in 64 bits, where three int values cannot overflow, and the limit of 2^30 leaves
// later int arithmetic some headroom.
int ClampedSum(std::int64_t a, std::int64_t b, std::int64_t c) {
  const std::int64_t limit = std::int64_t{1} << 30;
  return static_cast<int>(std::clamp(a + b + c, -limit, limit));
}

// The colour of a shape adjusted by a piece's percentage.
int AdjustedColour(int colour, int percent) {
  if (percent > 0) return LightenColor(colour, percent);
  if (percent < 0) return DarkenColor(colour, -percent);
  return colour;
}

// A colour attribute: a number, or a percentage when it holds "%".
void ReadColourAttribute(std::string_view value, int& colour, int& percent, bool& given) {
  // "-30%" stores percent = -30 and leaves given false, so the colour is worked out later from the
  // shape's colour. A plain number sets given, and the shape's colour is then ignored.
  const size_t pct = value.find('%');
  if (pct != std::string_view::npos) {
    percent = TextToInt(value.substr(0, pct));
    return;
  }
  colour = TextToInt(value);
  given = true;
}

AnsiString NumberText(double v) {
  // Whole values are written without a fraction; the 2e9 bound keeps the cast inside the int
  // range.
  if (v == std::floor(v) && std::abs(v) < 2e9) return IntToText(static_cast<int>(v));
  return RealToText(v);
}

}  // namespace

int ScaleCoordinate(int v, double factor) {
  // Kept well inside the int range whatever a damaged scale asks for.
  constexpr double kLimit = 1 << 28;
  // Rounding goes down for negative values too: -3 * 0.5 gives -2, while 3 * 0.5 gives 1.
  const double r = std::floor(v * factor);
  if (!(r > -kLimit)) return -static_cast<int>(kLimit);  // also NaN
  if (r > kLimit) return static_cast<int>(kLimit);
  return static_cast<int>(r);
}

TGP::TGP(std::string_view path_line, bool has_code) {
  // A bare list leaves code at 0, which is kPolygon, and the other fields at their defaults.
  if (!has_code) {
    ParsePoints(path_line);
    return;
  }
  // Without "=" the whole line becomes the head and the piece has no points; without a comma the
  // whole head is the code. In "77,1,0,32768=132,243;0,5;" the code is 77, the attributes are
  // "1,0,32768" and the origin is (132, 243).
  const size_t eq = path_line.find('=');
  const std::string_view head = path_line.substr(0, eq);
  if (eq != std::string_view::npos) ParsePoints(path_line.substr(eq + 1));
  const size_t comma = head.find(',');
  code = TextToInt(head.substr(0, comma));
  if (comma != std::string_view::npos) ParseAttributes(head.substr(comma + 1));
}

void TGP::ParseAttributes(std::string_view attributes) {
  // A single ":" anywhere switches the whole list to key form, and items without a colon are then
  // skipped.
  const bool key_form = attributes.find(':') != std::string_view::npos;
  int field = 0;
  size_t start = 0;
  // The test is <= so that an empty last item is still visited; after it start is size + 1 and the
  // loop ends.
  while (start <= attributes.size()) {
    size_t end = attributes.find(',', start);
    if (end == std::string_view::npos) end = attributes.size();
    const std::string_view item = attributes.substr(start, end - start);
    start = end + 1;

    std::string_view key;
    std::string_view value = item;
    int slot = -1;
    if (key_form) {
      const size_t colon = item.find(':');
      if (colon == std::string_view::npos) continue;
      key = item.substr(0, colon);
      value = item.substr(colon + 1);
      static constexpr std::string_view kKeys[] = {"penwidth", "penColor",      "BrushColor",
                                                   "light",    "light_per",     "light_shadowH",
                                                   "light_type", "light_border"};
      for (int k = 0; k < 8; ++k)
        if (EqualsNoCase(key, kKeys[k])) slot = k;
    } else {
      // The field is counted before the test for empty, so skipped fields keep their place:
      // ",,255" sets only the brush colour.
      slot = field++;
      if (slot >= 8) break;
      if (item.empty()) continue;  // an empty field keeps the default
    }
    switch (slot) {
      case 0:
        // Both fields take the parsed width, and Scale changes neither of them.
        pen_width = pen_width_read = TextToReal(value);
        pen_width_given = true;
        break;
      case 1: ReadColourAttribute(value, pen_color, pen_percent, pen_color_given); break;
      case 2: ReadColourAttribute(value, brush_color, brush_percent, brush_color_given); break;
      case 3: light = TextToInt(value); break;
      case 4: light_per = TextToInt(value); break;
      case 5: light_shadowH = TextToInt(value); break;
      case 6: light_type = TextToInt(value); break;
      case 7: light_border = TextToInt(value); break;
      default: break;  // unknown key
    }
  }
}

TmyPo PolygonTextPoints(std::string_view text) {
  TmyPo all;
  all.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), ';')));
  std::string number;
  TPoint p;
  // A comma ends x and a semicolon ends y and the point. "5;" has no comma and gives (0, 5); in
  // "1,2,3;" the later comma wins and gives (2, 3).
  for (char ch : text) {
    if (ch == ',') {
      p.x = TextToInt(number);
      number.clear();
    } else if (ch == ';') {
      p.y = TextToInt(number);
      number.clear();
      all.push_back(p);
      // Clears x so that a following point without a comma does not inherit it.
      p = {};
    } else {
      number += ch;
    }
  }
  return all;
}

void TGP::ParsePoints(std::string_view text) {
  const TmyPo all = PolygonTextPoints(text);
  // Text without a complete point leaves origin, points and extent as they were.
  if (all.empty()) return;
  origin = all.front();
  points.assign(all.begin() + 1, all.end());
  // Starting from 0 means negative relative coordinates never count. Points 0,5; 8,0; 42,1 give an
  // extent of (42, 5).
  extent = {0, 0};
  for (const TPoint& q : points) {
    extent.x = std::max(extent.x, q.x);
    extent.y = std::max(extent.y, q.y);
  }
}

// Overwrites the stored values, so repeated calls multiply up and round again each time. The
// placed points are not touched; PlaceAt has to run afterwards.
void TGP::Scale(double factor) {
  origin = {ScaleCoordinate(origin.x, factor), ScaleCoordinate(origin.y, factor)};
  extent = {ScaleCoordinate(extent.x, factor), ScaleCoordinate(extent.y, factor)};
  for (TPoint& q : points) q = {ScaleCoordinate(q.x, factor), ScaleCoordinate(q.y, factor)};
}

// Rebuilds placed from the relative points, which stay unchanged, so one piece can be placed at
// many positions in turn.
void TGP::PlaceAt(int dx, int dy) {
  placed.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i)
    placed[i] = {ClampedSum(points[i].x, origin.x, dx), ClampedSum(points[i].y, origin.y, dy)};
}

void TGP::DrawAsPolyline(TBitmap& target) const { target.Canvas->Polyline(placed); }

void TGP::DrawAsPolygon(TBitmap& target) const { target.Canvas->Polygon(placed); }

void TGP::Paint(TBitmap& target) {
  TCanvas& c = *target.Canvas;
  // With no pen width the outline is one pixel in the brush colour, so it blends into the fill; a
  // plain line piece is then drawn in the brush colour.
  if (pen_width > 0) {
    c.Pen->Width = static_cast<int>(std::min(std::floor(pen_width), 4096.0));
    c.Pen->Color = pen_color;
  } else {
    c.Pen->Width = 1;
    c.Pen->Color = brush_color;
  }
  c.Pen->Style = platform::psSolid;
  c.Pen->Mode = platform::pmCopy;
  // A pattern bitmap left on the brush would take precedence over the colour set next.
  c.Brush->Bitmap = nullptr;
  c.Brush->Color = brush_color;
  c.Brush->Style = platform::bsSolid;

  switch (code) {
    case kPolygon: c.Polygon(placed); break;
    case kEllipse:
      // The first two points are opposite corners in any order; min and max sort them into a
      // proper box.
      if (placed.size() >= 2) {
        const TPoint a = placed[0], b = placed[1];
        c.Ellipse(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                  std::max(a.y, b.y));
      }
      break;
    case kStripe: PaintStripe(target); break;
    case kBlob:
      // The extent's width serves as the blob size, so a wider or more enlarged blob gets more
      // inner copies.
      if (light == 0)
        ShadedBlob(c, brush_color, 0, 0, placed, extent.x);
      else
        RingedBlob(c, brush_color, 0, 0, placed, extent.x);
      break;
    default: c.Polyline(placed); break;
  }
}

void TGP::ApplyShapePenColour(int colour) {
  // Worked out afresh from the shape's colour on every call, so repeated calls do not add up the
  // percentage.
  if (!pen_color_given) pen_color = AdjustedColour(colour, pen_percent);
}

void TGP::ApplyShapeBrushColour(int colour) {
  if (!brush_color_given) brush_color = AdjustedColour(colour, brush_percent);
}

// Stripe piece: the stripe light with the piece's own settings, a mask and
// outline pen m pixels wide, no fading of the top and bottom quarters and
// no colour tint.
void TGP::PaintStripe(TBitmap& target) {
  if (target.Empty() || placed.size() < 2) return;
  const bool line_stripe = light_type == 1;
  // A line stripe takes its pen width from light_border; a filled stripe uses one pixel.
  const std::int64_t m = line_stripe ? std::max(0, light_border) : 1;
  const int n = std::max(1, light_per);

  // 64-bit bounds, so that the widths and margins below cannot overflow.
  std::int64_t min_x = placed[0].x, max_x = min_x, min_y = placed[0].y, max_y = min_y;
  for (const TPoint& q : placed) {
    min_x = std::min<std::int64_t>(min_x, q.x);
    max_x = std::max<std::int64_t>(max_x, q.x);
    min_y = std::min<std::int64_t>(min_y, q.y);
    max_y = std::max<std::int64_t>(max_y, q.y);
  }
  const std::int64_t bw = max_x - min_x + 2 * m;
  const std::int64_t bh = max_y - min_y + 2 * m;
  if (bw <= 2 || bh <= 2) return;
  // The box's top-left is the placed points' corner moved out by the margin;
  // the mask points are measured from the same corner.
  const int margin = static_cast<int>(std::min<std::int64_t>(m, 256)) +
                     (line_stripe ? 0 : EdgeMapMargin(n));
  const TLightBox box =
      MakeLightBox(min_x - m, min_y - m, bw, bh, target.Width(), target.Height(), margin);
  if (box.Empty()) return;

  TmyPo local;
  TmyPo page_points;
  for (const TPoint& q : placed) {
    // The same outline in two coordinate systems: local for the mask, whose corner is the work
    // corner of the box, and page_points for the target.
    local.push_back(ClampDrawPoint(std::int64_t{q.x} - box.work_left, std::int64_t{q.y} - box.work_top));
    page_points.push_back(ClampDrawPoint(q.x, q.y));
  }
  const int pen = static_cast<int>(std::min<std::int64_t>(m, 4096));

  TBitmap mask(box.work_width, box.work_height);
  TCanvas& mc = *mask.Canvas;
  mc.Brush->Color = clBlack;
  mc.Brush->Style = platform::bsSolid;
  mc.FillRect({0, 0, box.work_width, box.work_height});
  mc.Pen->Style = platform::psSolid;
  mc.Pen->Color = clWhite;
  mc.Pen->Width = pen;
  mc.Brush->Color = clWhite;
  if (line_stripe) mc.Polyline(local);
  else mc.Polygon(local);

  if (LightMapFromMask(mask, light_map)) {
    if (line_stripe) {
      // A line stripe has one flat weight of 80 over all of its covered pixels, whereas a filled
      // one gets its weights from the edge map.
      for (int x = 0; x < light_map.Width(); ++x)
        for (int y = 0; y < light_map.Height(); ++y)
          if (light_map.At(x, y) != 0) light_map.At(x, y) = 80;
    } else {
      ApplyEdgeMap(light_map, n);
    }
    // e = a / d; light 1: B + (255 - B) * e, else B - B * e, rounded down.
    const std::int64_t d = light_shadowH > 0 ? 100 * std::int64_t{light_shadowH} : 100;
    for (int y = 0; y < box.work_height; ++y) {
      // The page is read here, before the black figure below is drawn over it. The lit colours go
      // into the mask, which doubles as the output bitmap.
      const std::uint8_t* page = target.ScanLine(box.work_top + y);
      std::uint8_t* out = mask.ScanLine(y);
      if (!page || !out) continue;
      for (int x = 0; x < box.work_width; ++x) {
        const std::int64_t a = light_map.At(x, y);
        const int tx = box.work_left + x;
        if (a == 0 || tx < 0 || tx >= target.Width()) continue;
        // Pixels are four bytes wide; only the three colour bytes are written.
        for (int ch = 0; ch < 3; ++ch) {
          const std::int64_t b = page[tx * 4 + ch];
          const std::int64_t v = light == 1 ? pixel_rows::FloorDiv(b * d + (255 - b) * a, d)
                                            : pixel_rows::FloorDiv(b * d - b * a, d);
          out[x * 4 + ch] = pixel_rows::ClampByte(v);
        }
      }
    }
  }
  light_map = TLightMap();

  // The figure is first painted black on the page with the same pen width and outline as the mask.
  // The mask is then ORed on top: over black it gives the lit colours, and its own black
  // surroundings leave the page as it was.
  TCanvas& c = *target.Canvas;
  c.Pen->Style = platform::psSolid;
  c.Pen->Mode = platform::pmCopy;
  c.Pen->Color = clBlack;
  c.Pen->Width = pen;
  c.Brush->Bitmap = nullptr;
  c.Brush->Color = clBlack;
  c.Brush->Style = platform::bsSolid;
  if (line_stripe) c.Polyline(page_points);
  else c.Polygon(page_points);
  // The copy mode is put back afterwards; the pen and brush settings are not.
  const TCopyMode old_mode = c.CopyMode;
  c.CopyMode = platform::cmSrcPaint;
  c.Draw(box.work_left, box.work_top, mask);
  c.CopyMode = old_mode;
}

AnsiString TGP::WriteBlock(int dx, int dy) const {
  // Other kinds are still written without points, just without the Po line.
  if (points.empty() && (code == kPolygon || code == kLine)) return {};
  AnsiString s;
  auto line = [&s](std::string_view key, const AnsiString& value) {
    s += key;
    s += '=';
    s += value;
    s += "\r\n";
  };
  s += "U=1\r\n";
  // Only the origin is moved by (dx, dy); the points are written relative to it, and placed is not
  // used.
  line("Left", IntToText(origin.x + dx));
  line("Top", IntToText(origin.y + dy));
  line("Width", IntToText(extent.x));
  line("Height", IntToText(extent.y));
  line("Shape", IntToText(code));
  line("PenWidth", NumberText(pen_width));
  line("PenColor", IntToText(pen_color));
  line("BrushColor", IntToText(brush_color));
  if (!points.empty()) {
    AnsiString po;
    for (const TPoint& q : points) po += IntToText(q.x) + "," + IntToText(q.y) + ";";
    line("Po", po);
  }
  if (light != 0) line("light", IntToText(light));
  // Left out only at 2. A new piece starts with light_per = 1, so an untouched piece does write
  // this line.
  if (light_per != 2) line("light_per", IntToText(light_per));
  if (light_type != 0) line("light_type", IntToText(light_type));
  s += "UEnd\r\n";
  return s;
}

}  // namespace hlxk
