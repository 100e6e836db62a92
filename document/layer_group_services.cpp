// Group steps that the layer and the page need and that the group does not
// offer itself yet: storing the base outline and turning light curves into
// areas.

#include "document/layer.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk::group_services {

void StoreBase(TG& g) {
  for (int i = 0; i < g.UnitCount; ++i) {
    TU& u = *g.Unit(i);
    if (!u.deleted) u.StoreBase();
  }
  g.UpdateBox();
}

void ConvertLightCurves(TG& g, int paper_width, int paper_height) {
  const int count = g.UnitCount;
  for (int i = 0; i < count; ++i) {
    TU& curve = *g.Unit(i);
    if (curve.deleted || curve.Shape != TShapeKind::kLine) continue;
    const int type = curve.light_type;
    int band = 0;
    if (type == 1 || type == 11)
      band = 381;
    else if (type == 2 || type == 12)
      band = 383;
    else
      continue;
    const AnsiString points = curve.SplitLightCurve(paper_width, paper_height);
    if (points.empty()) continue;
    g.AddUnit(curve.LeftInt(), curve.TopInt(), 0, 0, band, curve.PenColor, {}, {}, 0, 0, false);
    TU& added = *g.Unit(g.UnitCount - 1);
    const TU& source = *g.Unit(i);
    added.PenWidth = 0;
    added.PenColor = source.PenColor;
    added.SetPoText(points);
    added.light_type = source.light_type;
    added.light_per = source.light_per;
  }
}

}  // namespace hlxk::group_services
