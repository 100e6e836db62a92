// The installed motion of the groups, its defaults, and the group's own
// methods that hand their calls to it.
#include "document/group_motion_services.h"

namespace hlxk {

// --- Defaults: nothing moves, nothing is posed -------------------------------------------------

TG::TMotionStepResult TGroupMotion::StepMotion(TG& group, TRunContext&, int, int, int,
                                               QIODevice*, bool, AnsiString& name) {
  // The name is written on each call, so text left over from an earlier group cannot survive in
  // the caller's variable. Deleted is tested first, so GName does not show for a deleted group
  // even if it is still filled.
  name = group.Deleted ? AnsiString() : group.GName;
  return {};
}

int TGroupMotion::QueueActionTrack(TG&, std::string_view, std::string_view, std::string_view) {
  return 0;
}

bool TGroupMotion::StepActionFrame(TG&, int) { return false; }

bool TGroupMotion::StepExpressionFrame(TG&, int) { return false; }

namespace {
// Not owned: nothing here deletes it, so whoever installs a motion must keep the object alive
// until it is replaced or nullptr is set.
TGroupMotion* g_motion = nullptr;
}  // namespace

TGroupMotion& GroupMotion() {
  static TGroupMotion defaults;
  // The pointer is read again on each call, so a change through SetGroupMotion takes effect with
  // the next call. A reference kept by a caller would still name the previous motion.
  return g_motion != nullptr ? *g_motion : defaults;
}

void SetGroupMotion(TGroupMotion* motion) { g_motion = motion; }

// --- The group's calls -----------------------------------------------------------------------

TG::TMotionStepResult TG::StepMotion(TRunContext& run, int frame, int page_width, int page_height,
                                     QIODevice* picture_store, bool pace, AnsiString& name) {
  return GroupMotion().StepMotion(*this, run, frame, page_width, page_height, picture_store, pace,
                                  name);
}

int TG::QueueActionTrack(std::string_view text, std::string_view mode, std::string_view flip) {
  return GroupMotion().QueueActionTrack(*this, text, mode, flip);
}

bool TG::StepActionFrame(int frame) { return GroupMotion().StepActionFrame(*this, frame); }

bool TG::StepExpressionFrame(int frame) { return GroupMotion().StepExpressionFrame(*this, frame); }

}  // namespace hlxk
