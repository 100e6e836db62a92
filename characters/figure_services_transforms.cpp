// Figure services that the shape's transforms call: turning and mirroring
// a skeleton figure's bones.  Bones hold no parts yet, so there is nothing
// of theirs to turn or mirror; what the operations do to the shape's own
// fields (the hand settings) is done here.
#include <utility>

#include "shapes/figure_services.h"

namespace hlxk {

bool TU::RotateFigure(double a, double cx, double cy) {
  (void)a;
  (void)cx;
  (void)cy;
  return Shape == kSkeletonFigureKind;
}

bool TU::MirrorFigure(double a, double w) {
  (void)a;
  (void)w;
  if (Shape != kSkeletonFigureKind) return false;
  // The left hand becomes the right one and back.
  std::swap(Hand_L, Hand_R);
  std::swap(Hand_L_Ang, Hand_R_Ang);
  std::swap(Hand_L_Rotate_H, Hand_R_Rotate_H);
  std::swap(Hand_L_Rotate_V, Hand_R_Rotate_V);
  return true;
}

}  // namespace hlxk
