#include "document/figure_pose.h"

#include "foundation/text_helpers.h"
#include "shapes/shape.h"

namespace hlxk {

void SetFigureJointText(TU& figure, std::string_view joints) {
  const AnsiString points = SplitBefore("\t", joints);
  if (points.empty()) return;
  figure.SetPoText(points);
}

void RefreshFigureBoneMarks(TU&) {}

void SetFigureLeftTop(TU&, double, double) {}

double PoseFigureFromTrack(TU&, std::string_view, std::string_view, bool, bool pose_given,
                           double&, double&, double, double) {
  return pose_given ? 1 : 0;
}

}  // namespace hlxk
