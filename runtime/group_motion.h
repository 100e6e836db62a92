// The runtime's motion of a group (TGroupMotion, document/group_motion_services.h):
// the per-frame step of a group in group_motion.cpp and group_motion_modes.cpp
// with the words of sizes and the placement rules the motion modes use, and
// the action and expression frames of a person in action_frames.cpp.  The
// random fractions that copies of one material share within a frame are
// RememberedRandomFraction's (foundation/caches.h), emptied by the frame
// step at the start of every frame.
#pragma once

#include <string_view>

#include "document/group.h"
#include "document/group_motion_services.h"
#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

// Installed at start-up (SetGroupMotion).
class TRuntimeGroupMotion final : public TGroupMotion {
 public:
  // Frame step (the mode survives the step, the selection is given back),
  // blinking, the frame scroll, the shapes' own effects, the act and the
  // motion mode.
  TG::TMotionStepResult StepMotion(TG& group, TRunContext& run, int frame, int page_width,
                                   int page_height, QIODevice* picture_store, bool pace,
                                   AnsiString& name) override;
  // The action track (mode 替换 replaces the running one, any other
  // appends; an empty text or "----无----" stops it on its pose); the flip
  // word ("1" mirrored) is kept with every frame.
  int QueueActionTrack(TG& group, std::string_view text, std::string_view mode,
                       std::string_view flip) override;
  // The body of the frame's facing, posed from the frame line with the
  // face line, put back where the motion has taken the figure, recoloured.
  bool StepActionFrame(TG& group, int frame) override;
  bool StepExpressionFrame(TG& group, int frame) override;
};

// Frames per phase of the 进入 modes: 小 2, 中 3, 大 4, 特大 5, else 1.
int SizeRank(std::string_view word);
// 特大, 大, 中, 小 or 特小.
bool IsSizeWord(std::string_view word);

namespace group_motion {

// The group plays an action track (its frame lines; a person's bodies
// alone move like any group).
bool PlaysActionTrack(const TG& g);
// The group plays an action track or turns by the act 旋转: its moves
// accumulate in acc_dx / acc_dy (it is rebuilt or re-posed every frame).
bool Accumulates(const TG& g);
// Moves of the mode table: a free move (accumulated when Accumulates), a
// straight move (the walking modes) and a plain move.
void FreeMove(TG& g, int dx, int dy);
void StraightMove(TG& g, int dx, int dy);
// The integer centre of the bounds.
TPoint Centre(TG& g);
// None of the picture, frame-sequence and video sources is set.
bool HasNoPicture(const TG& g);

// The rules of the mode families in group_motion_modes.cpp; each returns
// false when the mode word is none of its family.
struct TStep {
  TG& g;
  TRunContext& run;
  int frame;
  int W;
  int H;
  QIODevice* store;
  TG::TMotionStepResult& result;
};
bool StepTrackMode(TStep& s);
bool StepEntryOrReveal(TStep& s);
bool StepRiseOrFall(TStep& s);

}  // namespace group_motion

}  // namespace hlxk
