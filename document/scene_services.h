// Group steps of the animation runtime that the layer's and the page's
// scene operations call: ranges, track points, resizing a family member,
// replacing content in place, pulling shapes onto the page, the size word
// of a motion mode, the anchor of a figure.  These are written out here
// since their rules are fixed; the parts that belong to the figures and to
// the runtime's action code (reaching with an arm, scaling a figure's
// parts, action and expression tracks, drawing effects, action frames) are
// virtual methods of SceneServices, whose defaults keep the data intact.
// Declared on the floor of the document code that calls it; defined by the
// runtime (runtime/scene_services.cpp), which installs its services.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

class TG;
class TU;

// The action word that stops a running action or expression.
AnsiString NoActionWord();  // "----无----"

class SceneServices {
 public:
  virtual ~SceneServices() = default;

  // The figure of the group stretches its arm on the side of the point
  // toward it; false for a deleted group or one without a live skeleton
  // figure.  The default reaches nothing and answers false.
  virtual bool FigureReachTo(TG& group, int x, int y);
  // Every bone's parts of the figure scaled about their own centres by k.
  // The default hands it to the figure services (Figures()), which the
  // group's own scaling of figure parts uses too.
  virtual void ScaleAllBoneParts(TU& figure, double k);
  // The action track: nothing without action frames; an empty action or
  // "----无----" clears and stops the running action; "替换" clears it
  // before the new one is taken.  The default only clears.
  virtual void ApplyActionTrack(TG& group, std::string_view action, std::string_view mode);
  // The expression track: nothing (0) without action frames; an empty text
  // or "----无----" clears the expression lists (0); otherwise ("替换"
  // clears first) every non-blank trimmed line joins the expression list;
  // the number of lines added.
  virtual int ApplyExpressionTrack(TG& group, std::string_view text, std::string_view mode);
  // The material's blocks become the group's action frames, the first is
  // loaded as its content and the frame index list is built; the number of
  // frames.
  virtual int LoadActionFrames(TG& group, std::string_view material, int paper_height,
                               int paper_width);
};

// The installed services (the defaults until SetSceneServices).
SceneServices& Scene();
// nullptr puts the defaults back.
void SetSceneServices(SceneServices* services);

namespace scene_steps {

// The group's centre moved by (dx, dy) stays inside its movement rectangle,
// or without one inside (-width, -height)-(2 width, 2 height).
bool InMoveRange(TG& group, int dx, int dy, int width, int height);
// Shifts every track point by the same amount so that the first lands on
// (x, y); the number of points.
int MoveTrackPointsTo(TG& group, int x, int y);
// A family member (tagged, same base ignoring ASCII case, live) is scaled
// to width x height about the centre of its bounds; false otherwise or for
// degenerate bounds.
bool ResizeNamed(TG& group, std::string_view name, double width, double height);
// The content gives way to the material, scaled by 1.5 times the larger of
// old / new width and height and centred where the old bounds were;
// nothing when the old bounds are degenerate.  G_select stays.
void ReplaceKeepingPlace(TG& group, std::string_view material);
// Vertices outside 0..width, 0..height are pulled onto the nearest edge;
// the number of shapes that moved one.  0 for a deleted or hidden group.
int ClampToPage(TG& group, int width, int height);
// By mode_ori: "特大" 80, "大" 60, "中" 30, "小" 20, "特小" 10, else 30.
int SizeStep(const TG& group);
// Left + x, Top + y of point 9 of the first live skeleton figure; (0, 0)
// when there is none.
TPointD FigureAnchor(const TG& group);

}  // namespace scene_steps

}  // namespace hlxk
