// The operations of the character tools on the selected skeleton figure:
// the layer finds the figure and hands the call to the figure services.
#include "document/group.h"
#include "document/layer.h"
#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "shapes/figure/figure_services.h"

namespace hlxk {

using namespace hlxk::literals;

// Two lookups must succeed: the first selected group, then a skeleton figure in that group. If
// either index is negative the answer is null, so a figure in a second selected group is not found
// when the first has none. Nothing is cached; each operation below looks the figure up anew, tests
// for null and only then calls the figure services. The refresh switch goes straight to
// FirstSelectedGroup.
TU* TL::SelectedFigure(bool refresh) {
  const int first = FirstSelectedGroup(refresh);
  if (first < 0) return nullptr;
  TG& g = *Group(first);
  const int s = g.FindShape(kSkeletonFigureKind);
  return s >= 0 ? g.Unit(s) : nullptr;
}

AnsiString TL::FigureHeadText() {
  TU* f = SelectedFigure(false);
  return f != nullptr ? Figures().HeadBoneText(*f) : AnsiString{};
}

AnsiString TL::FigureBoneLine(int joint) {
  TU* f = SelectedFigure(false);
  return f != nullptr ? Figures().BoneLine(*f, joint) : AnsiString{};
}

AnsiString TL::GetBoneSuitMaterial(int joint) {
  TU* f = SelectedFigure(false);
  return f != nullptr ? Figures().BoneSuitMaterial(*f, joint) : AnsiString{};
}

TRect TL::GetBoneRect(int joint) {
  TU* f = SelectedFigure(false);
  return f != nullptr ? Figures().BoneRect(*f, joint) : TRect{};
}

AnsiString TL::GetBoneText(int joint) {
  TU* f = SelectedFigure(false);
  return f != nullptr ? Figures().BoneText(*f, joint) : AnsiString{};
}

// The bone is looked up by its end joint before anything is replaced, so an unknown joint leaves
// the figure untouched. True means that the bone was found; the outcome of the replacement itself
// is not reported.
bool TL::PutBonePart(int joint, std::string_view text) {
  TU* f = SelectedFigure(false);
  if (f == nullptr || f->FindBoneByEndJoint(joint) < 0) return false;
  f->ReplaceBonePartsCentred(joint, text);
  return true;
}

// A query that can also write: with select at 1 the head joint is stored as the selected one. In
// other states a negative joint is answered as the head but not stored, so select 2 with
// selected_joint -1 returns kHeadJoint and leaves -1 in the field. Only a missing figure gives -1.
int TL::SelectedFigureJoint() {
  TU* f = SelectedFigure(false);
  if (f == nullptr) return -1;
  if (f->select == 1) f->selected_joint = kHeadJoint;
  return f->selected_joint >= 0 ? f->selected_joint : kHeadJoint;
}

bool TL::FigureLensClick(int x, int y) {
  TU* f = SelectedFigure(false);
  return f != nullptr && f->PickBoneAt(x, y);
}

// Unlike the figure calls around it, this one visits every live group with a selection, and
// answers true as soon as one of them reports a change.
bool TL::LensOperation(int code, int cx, int cy, int rx, int ry) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (g.Deleted || g.G_select <= 0) continue;
    // Codes 0 to 7 are done by the group as a whole; any other code goes to its shapes one by one.
    // Code 7 therefore ends in RegionNudge, while 8 reaches the loop below.
    if (code >= 0 && code <= 7) {
      if (g.RegionNudge(code, cx, cy, rx, ry)) any = true;
      continue;
    }
    // Trimming keeps what lies inside the lens.
    for (int k = 0; k < g.UnitCount; ++k)
      if (g.Unit(k)->LensOperation(code, {cx, cy}, {rx, ry}, {0, 0}, {0, 0})) any = true;
  }
  return any;
}

void TL::SetBonePartsEscaped(int joint, std::string_view text) {
  if (TU* f = SelectedFigure(false)) Figures().SetBonePartsEscaped(*f, joint, text);
}

void TL::ColourFigureParts(std::string_view category, int colour) {
  if (TU* f = SelectedFigure(false)) Figures().ColourFigureParts(*f, category, colour);
}

bool TL::ReplaceFigureBoneParts(int joint, std::string_view text, bool switch1, bool switch2) {
  TU* f = SelectedFigure(false);
  return f != nullptr && Figures().FitBoneParts(*f, joint, text, switch1, switch2);
}

bool TL::SetFigureBoneItem(int joint, std::string_view text, bool on) {
  TU* f = SelectedFigure(false);
  return f != nullptr && Figures().SetBoneItem(*f, joint, text, on);
}

// Without a figure the answer is 0, which a caller can't tell from a figure whose Body_Ori is 0.
int TL::SelectedFigureBodyOri() {
  TU* f = SelectedFigure(false);
  return f != nullptr ? f->Body_Ori : 0;
}

void TL::SetFigureFacePart(const TFacePartRequest& request) {
  if (TU* f = SelectedFigure(true)) Figures().SetFacePart(*f, request);
}

void TL::PlaceFigurePart(int joint, bool mirror, bool frontal, const TRect& source,
                         const TRect& target, std::string_view text,
                         std::string_view part_name) {
  if (TU* f = SelectedFigure(true))
    Figures().PlacePart(*f, joint, mirror, frontal, source, target, text, part_name);
}

void TL::TurnFigureHead(int a, int b, int c) {
  if (TU* f = SelectedFigure(true)) Figures().TurnHead(*f, a, b, c);
}

void TL::SetFigureHandMaterial(std::string_view name, bool left_hand, int flags) {
  if (TU* f = SelectedFigure(true)) Figures().SetHandMaterial(*f, name, left_hand, flags);
}

void TL::OrderFigureBones(bool skirt, bool foot, bool no_long_top, bool pants_top) {
  if (TU* f = SelectedFigure(true))
    Figures().OrderBonesByFacing(*f, skirt, foot, no_long_top, pants_top);
}

void TL::AddBonePartText(int joint, std::string_view text, std::string_view name) {
  if (TU* f = SelectedFigure(true)) Figures().AddBonePart(*f, joint, text, name);
}

void TL::ResetFigureHead() {
  if (TU* f = SelectedFigure(true)) Figures().ResetHeadPose(*f);
}

void TL::SetBonePartsByJoint(int joint, std::string_view text) {
  if (TU* f = SelectedFigure(false)) Figures().SetBonePartsAt(*f, joint, text);
}

AnsiString TL::HeadPartText(std::string_view part_name) {
  TU* f = SelectedFigure(true);
  return f != nullptr ? Figures().HeadPartText(*f, kHeadJoint, part_name) : AnsiString{};
}

TRectD TL::HeadPartRect(std::string_view part_name) {
  TU* f = SelectedFigure(true);
  return f != nullptr ? Figures().HeadPartRect(*f, kHeadJoint, part_name) : TRectD{};
}

bool TL::SetFacePartByName(std::string_view part_name, std::string_view text) {
  TU* f = SelectedFigure(true);
  return f != nullptr && Figures().SetFacePartByName(*f, kHeadJoint, part_name, text);
}

bool TL::SelectHeadPartByName(std::string_view part_name) {
  TU* f = SelectedFigure(true);
  if (f == nullptr) return false;
  // Joints and bones are numbered separately: the fields below take the joint,
  // SelectBonePartByName takes the bone index. The lookup comes before the writes, so a figure
  // without a head bone keeps its editing state.
  const int bone = f->FindBoneByEndJoint(kHeadJoint);
  if (bone < 0) return false;
  // The head is edited point by point with both joint switches on.
  f->selected_joint = kHeadJoint;
  f->po_idx = kHeadJoint;
  // Value 2 is point editing, the state FigureJointAt looks for; at 1 SelectedFigureJoint would
  // reset the joint to the head.
  f->select = 2;
  f->joint_selected = true;
  f->joint_mode = true;
  // The editing state is already changed here, so a false answer for an unmatched part still
  // leaves the head selected.
  return Figures().SelectBonePartByName(*f, bone, part_name);
}

}  // namespace hlxk
