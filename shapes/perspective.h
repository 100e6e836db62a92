// Depth and face layout on real coordinates: perspective maps that squeeze
// a figure towards a vanishing edge, small warps used while posing figure
// parts, the standard boxes of face parts (front face and turned face; the
// face-part keys are in foundation/vocabulary.h), a default face template
// and points along circular arcs.  Nothing here draws; nothing here fails.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

// A mapped point and the local scale factor there (1 where nothing
// changes); callers scale line widths and sub-shapes by it.
struct TPerspectivePoint {
  double x = 0;
  double y = 0;
  double s = 1;
};

// (X, Y) is the vanishing edge's position, W and H the figure's extent.
// ToTop compresses the rows 0 … H into Y … H, each row's width shrinking
// linearly to nothing at row Y; the other three are the same map turned.
// A map whose condition fails (Y = H or H = 0 for ToTop, …) returns the
// point unchanged with scale 1.
TPerspectivePoint PerspectiveToTop(TPointD p, double X, double Y, double W, double H);
TPerspectivePoint PerspectiveToBottom(TPointD p, double X, double Y, double W, double H);
TPerspectivePoint PerspectiveToRight(TPointD p, double X, double Y, double W, double H);
TPerspectivePoint PerspectiveToLeft(TPointD p, double X, double Y, double W, double H);


// Standard box of a face part in a front face box.  width_type 1-3 (other
// values: no narrowing), shift 1 raises and 2 lowers the features by a
// sixteenth of the usable height; the contour xs are the face outline's
// left and right x at ear level.  Keys compare without ASCII case; an
// unknown key gives the face box itself.
TRectD FacePartRect(const TRectD& face, int width_type, int shift, double left_contour_x,
                    double right_contour_x, std::string_view key);
// The same for a face turned by angle (0, -30, -60, -90, -120, -150, 180);
// the ears are placed from the caller's anchor x.  An unknown key gives the
// face box.
TRectD TurnedFacePartRect(const TRectD& face, int angle, std::string_view key, double ear_anchor_x);

// Whole-pixel points, one per column, of the circle of radius r through
// both points: Upper has its centre below the chord and gives the upper
// half, Lower the reverse.  r should be at least half the horizontal chord.
TmyPo ArcPointsUpper(double x1, double y1, double x2, double y2, double r);
TmyPo ArcPointsLower(double x1, double y1, double x2, double y2, double r);
// The y of the first point whose x is x, minus offset; 0 when there is none.
int MyPoYAt(int x, int offset, const TmyPo& points);

}  // namespace hlxk
