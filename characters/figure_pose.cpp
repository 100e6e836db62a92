/*
 * Free functions that pass pose work on to the figure's own methods and keep no state themselves.
 */
#include "document/figure_pose.h"

#include "shapes/shape.h"

namespace hlxk {

void SetFigureJointText(TU& figure, std::string_view joints) { figure.SetJointsFromPoseText(joints); }

void RefreshFigureBoneMarks(TU& figure) { figure.SetBoneOrientFlags(); }

void SetFigureLeftTop(TU& figure, double x, double y) { figure.Work().track_origin = {x, y}; }

double PoseFigureFromTrack(TU& figure, std::string_view track, std::string_view expression,
                           bool fit, bool pose_given, double& scale_x, double& scale_y,
                           double proportion1, double proportion2) {
  // Without a given pose the track is replaced by an empty text, while the expression, scales,
  // proportions and fit flag are still passed on.
  return figure.ApplyPoseLine(pose_given ? track : std::string_view{}, expression, scale_x, scale_y,
                              proportion1, proportion2, fit);
}

}  // namespace hlxk
