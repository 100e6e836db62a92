// Small outline texts made from a shape's points, from which the edit
// commands build border bands and light or dark patches.
#include <algorithm>
#include <cstdlib>

#include "foundation/text_helpers.h"
#include "shapes/colour_math.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// The indices from the pinned vertex to the selected one, taken round the
// outline; empty unless both are valid and more than one index apart.
std::vector<size_t> PinSpan(const TU& u) {
  const int n = static_cast<int>(u.Po.size());
  const int from = u.nail_idx;
  const int to = u.po_idx;
  if (from < 0 || to < 0 || from >= n || to >= n || std::abs(from - to) <= 1) return {};
  // A selected index before the pinned one runs past the end and is wrapped by the modulo: with 5
  // points, 3 to 1 gives end 6 and indices 3, 4, 0, 1.
  const int end = to < from ? to + n : to;
  std::vector<size_t> span;
  for (int i = from; i <= end; ++i) span.push_back(static_cast<size_t>(i % n));
  return span;
}

// A pinned span is written in page coordinates; without one, the whole outline scaled by 0.6 stays
// relative to the shape, so a centre goes with it.
AnsiString PatchLines(const TU& u, int colour) {
  AnsiString out;
  const AnsiString span = u.PinSpanText();
  if (!span.empty()) {
    out += "po=" + span + "\r\n";
  } else {
    out += "po=" + u.ScaledIntPoText(0.6) + "\r\n";
    out += "center=" + IntToText(u.LeftInt() + u.Width / 2) + "," +
           IntToText(u.TopInt() + u.Height / 2) + "\r\n";
  }
  out += "color=" + IntToText(colour) + "\r\n";
  out += "PenWidth=0\r\n";
  return out;
}

}  // namespace

AnsiString TU::ScaledIntPoText(double f) const {
  AnsiString out;
  for (const TPointD& p : Po) {
    out += IntToText(FloorToInt(f * p.x));
    out += ',';
    out += IntToText(FloorToInt(f * p.y));
    out += ';';
  }
  return out;
}

AnsiString TU::PinSpanText() const {
  AnsiString out;
  for (size_t i : PinSpan(*this)) AppendRealPoint(out, Left + Po[i].x, Top + Po[i].y);
  return out;
}

AnsiString TU::BorderRingText(double f) const {
  // Zero sizes must leave here because inner divides by Width and Height.
  if (Po.size() <= 2 || Width == 0 || Height == 0) return {};
  // The larger inset serves both axes: f 0.9 on a 200 by 100 shape gives max(5, 10) = 10, an inner
  // box of 180 by 80.
  const double h = std::max((1 - f) * Height / 2, (1 - f) * Width / 2);
  auto outer = [&](size_t i) { return TPointD{Left + Po[i].x, Top + Po[i].y}; };
  auto inner = [&](size_t i) {
    return TPointD{Left + h + Po[i].x * (Width - 2 * h) / Width,
                   Top + h + Po[i].y * (Height - 2 * h) / Height};
  };
  AnsiString out;
  auto add = [&out](TPointD p) { AppendRealPoint(out, p.x, p.y); };
  const std::vector<size_t> span = PinSpan(*this);
  if (span.empty()) {
    for (size_t i = Po.size(); i-- > 0;) add(inner(i));
    for (size_t i = 0; i < Po.size(); ++i) add(outer(i));
    // Repeating the first points closes both outlines; the seam between inner(0) and outer(0) is
    // walked out and back, so it encloses no area.
    add(outer(0));
    add(inner(0));
  } else {
    for (size_t i : span) add(outer(i));
    // Going back along the inner side joins both runs into one closed strip.
    for (size_t k = span.size(); k-- > 0;) add(inner(span[k]));
  }
  return out;
}

// Percent 10 becomes f 0.9, an inset of 5% of the longer side; when there is no ring, the po line
// is still written without points.
AnsiString TU::BorderBandLines(double percent) const {
  AnsiString out = "po=" + BorderRingText(1 - percent / 100) + "\r\n";
  out += "color=" + IntToText(PenColor) + "\r\n";
  out += "PenWidth=0\r\n";
  return out;
}

AnsiString TU::LightPatchLines() const { return PatchLines(*this, LightenColor(BrushColor, 30)); }

AnsiString TU::DarkPatchLines() const { return PatchLines(*this, DarkenColor(BrushColor, 30)); }

}  // namespace hlxk
