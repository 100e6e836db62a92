// The animation runtime's motion of a group, as the group reaches it: one
// frame of the group's own motion (its motion mode, act and the shapes'
// effects) and the action and expression frames that pose a person's
// figure from its tracks.  The group keeps the state (TG's motion and
// person fields, TG::Runtime); the steps are the runtime's
// (runtime/group_motion*.cpp, runtime/action_frames.cpp), installed at
// start-up with SetGroupMotion.  TG::StepMotion, TG::QueueActionTrack,
// TG::StepActionFrame and TG::StepExpressionFrame hand their calls to the
// installed motion; until one is installed nothing moves, no track is
// taken and no frame is posed, so the group's data stay as they were.
//
// Below the interface, the look-ups the group's own action-track code
// (group_action_tracks.cpp) shares with the runtime's action frames.
#pragma once

#include <string_view>

#include "document/group.h"
#include "platform/gbk.h"
#include "platform/points.h"

class QIODevice;

namespace hlxk {

class TRunContext;

class TGroupMotion {
 public:
  virtual ~TGroupMotion() = default;

  // One frame of the group's motion (TG::StepMotion).  The default moves
  // nothing; name gets GName, empty for a deleted group.
  virtual TG::TMotionStepResult StepMotion(TG& group, TRunContext& run, int frame,
                                           int page_width, int page_height,
                                           QIODevice* picture_store, bool pace, AnsiString& name);
  // The figure takes an action track (TG::QueueActionTrack); the number of
  // frames added.  The default takes none (0).
  virtual int QueueActionTrack(TG& group, std::string_view text, std::string_view mode,
                               std::string_view flip);
  // One action frame, or one frame of the expression alone
  // (TG::StepActionFrame, TG::StepExpressionFrame); true when a frame was
  // posed.  The defaults pose nothing (false).
  virtual bool StepActionFrame(TG& group, int frame);
  virtual bool StepExpressionFrame(TG& group, int frame);
};

// The installed motion (the defaults until SetGroupMotion).
TGroupMotion& GroupMotion();
// nullptr puts the defaults back.
void SetGroupMotion(TGroupMotion* motion);

namespace action_frames {

// The group's first live shape when it is a skeleton figure, else nullptr.
TU* FigureOf(TG& group);
// Left + x, Top + y of point 9 of that figure; (0, 0) without one.
TPointD AnchorOf(TG& group);
// Index of the body of a facing among the person's bodies
// (TG::Runtime.action_frame_oris); -1 when there is none.
int BodyIndex(const TG& group, int facing);
// An empty (blank) text or "----无----" stops a track.
bool IsStop(std::string_view text);

}  // namespace action_frames

}  // namespace hlxk
