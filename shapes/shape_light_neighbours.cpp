// The outline and texture code of the shape as the light drawers call it.
#include <algorithm>
#include <limits>

#include "platform/canvas.h"
#include "shapes/fill_textures.h"
#include "shapes/light_rendering.h"
#include "shapes/shape.h"

namespace hlxk {

// Passes each request on to the shape's own members or to DrawTexture; what is decided here is
// only the outline variant and the narrowing of the texture origin.
void DrawShapeThickBorder(TU& u, TBitmap& target, const TmyPo& points) {
  u.DrawThickBorderBand(target, points);
}

void DrawShapeSmoothOutline(TU& u, TBitmap& target, const TmyPo& points, bool skip_hidden_edges) {
  const int n = static_cast<int>(points.size());
  // Edge visibility is built for these n points before the edges are drawn; an empty po_del takes
  // the plain outline.
  if (skip_hidden_edges && !u.po_del.empty()) {
    u.BuildEdgeVisibility(n);
    u.DrawAntialiasedVisibleEdges(target, points, n);
  } else {
    u.DrawAntialiasedOutline(target, points, n);
  }
}

void PaintShapeTexture(TU& u, TBitmap& fill, std::int64_t origin_x, std::int64_t origin_y) {
  // An origin outside the int range is held at its limit: 3000000000 becomes 2147483647 instead of
  // wrapping.
  auto to_int = [](std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
  };
  DrawTexture(u, fill, {to_int(origin_x), to_int(origin_y)});
}

}  // namespace hlxk
