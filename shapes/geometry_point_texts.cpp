// Point-list and integer-list texts.
#include "foundation/text_helpers.h"
#include "shapes/geometry.h"

namespace hlxk {

// The last point ends in a semicolon too: (3,4) and (5,6) give "3,4;5,6;". No points give an empty
// text.
AnsiString PointsToText(std::span<const TPoint> points) {
  AnsiString text;
  for (const TPoint& p : points) text += std::to_string(p.x) + "," + std::to_string(p.y) + ";";
  return text;
}

AnsiString RealPointsToText(std::span<const TPointD> points) {
  AnsiString text;
  // This is just a starting capacity; longer point texts make the string grow.
  text.reserve(points.size() * 8);
  for (const TPointD& p : points) AppendRealPoint(text, p.x, p.y);
  return text;
}

AnsiString IntsToText(std::span<const int> values) {
  AnsiString text;
  for (int v : values) text += std::to_string(v) + ",";
  return text;
}

}  // namespace hlxk
