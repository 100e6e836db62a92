// What the element group asks of the figure code when it builds a skeleton
// figure (kind 2222) from a motion text: the joints, the bone marks, the
// figure's left-top origin and the pose from a motion track.
//
// These are the operations the shape factory needs so far.  Until the
// figure code poses figures, they keep the figure's data as it is given:
// joint points are taken as the figure's points, nothing else is changed.
// Declared on the floor of the shape factory that calls them; defined by
// the figure code (characters/figure_pose.cpp).
#pragma once

#include <string_view>

namespace hlxk {

class TU;

// The figure's joint points and joint extras: "x,y;x,y;...", a TAB, then
// the extras.
void SetFigureJointText(TU& figure, std::string_view joints);
// Marks each bone whose end joint is in the figure's joint list.
void RefreshFigureBoneMarks(TU& figure);
// The left-top origin of the figure's pose.
void SetFigureLeftTop(TU& figure, double x, double y);

// Applies the expression (the text after "=" of expression) and, when a
// pose is given, poses the figure from the track ("x,y;" joints, a TAB, the
// joint extras).  With fit, the ratio between the track's and the figure's
// proportions multiplies scale_x and scale_y.  The last two factors are body
// proportion factors (1 = unchanged).  Returns 0 without a pose, else the
// ratio (1 without fit).
double PoseFigureFromTrack(TU& figure, std::string_view track, std::string_view expression,
                           bool fit, bool pose_given, double& scale_x, double& scale_y,
                           double proportion1, double proportion2);

}  // namespace hlxk
