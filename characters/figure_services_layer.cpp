// The figure services of the operations that layers and groups hand to a
// skeleton figure: they reach the figure's own operations (replacement,
// colours, part moves and zooms, the part under the pointer).  What is not
// built yet answers from what the figure holds and drops no data.
#include <string>

#include "document/group.h"
#include "foundation/text_helpers.h"
#include "shapes/figure_services.h"

namespace hlxk {

namespace {

// Bones are looked up by their end joint, p_idx2. A negative joint or one where no bone ends gives
// nullptr, which callers must test.
const TKG* BoneOf(const TU& figure, int joint) {
  const int i = figure.FindBoneByEndJoint(joint);
  return i >= 0 ? figure.bones[static_cast<size_t>(i)].get() : nullptr;
}

// The bone at the figure's selected joint (the edited point when none).
int CurrentJoint(const TU& figure) { return figure.SelectedJoint(); }

FigureServices& DefaultFigureServices() {
  // A local static is built on first use, so the defaults are ready even when another file asks
  // for them during start-up.
  static FigureServices defaults;
  return defaults;
}

// Returns the pointer itself by reference, so that SetFigureServices can replace it and Figures
// sees the change on its next call.
FigureServices*& FigureServicesSlot() {
  static FigureServices* current = &DefaultFigureServices();
  return current;
}

}  // namespace

FigureServices& Figures() { return *FigureServicesSlot(); }

// Only the pointer is kept and nothing is deleted here, so the installed object must outlive its
// use. nullptr brings the defaults back.
void SetFigureServices(FigureServices* services) {
  FigureServicesSlot() = services != nullptr ? services : &DefaultFigureServices();
}

// --- Bones of the selected figure ------------------------------------------------------

void FigureServices::ReplaceBoneParts(TU& figure, int joint, std::string_view text) {
  figure.ReplaceBonePartsFitted(joint, text);
}

AnsiString FigureServices::HeadBoneText(TU& figure) { return BoneText(figure, kHeadJoint); }

AnsiString FigureServices::BoneLine(TU& figure, int joint) {
  const TKG* bone = BoneOf(figure, joint);
  if (bone == nullptr) return {};
  // The block's own line breaks are escaped because the result must be a single line, ended by the
  // one break added here. SetBonePartsEscaped undoes the same escaping on the text it is given.
  return "1=" + EscapeBreaks56(bone->BlockText()) + "\r\n";
}

AnsiString FigureServices::BoneSuitMaterial(TU& figure, int joint) {
  return figure.BoneSuitText(joint);
}

TRect FigureServices::BoneRect(TU& figure, int joint) {
  const TKG* bone = BoneOf(figure, joint);
  if (bone == nullptr) return {};
  const TRectD b = bone->Bounds();
  // The casts cut towards zero instead of rounding: 12.9 becomes 12 and -3.7 becomes -3. A joint
  // without a bone has already returned a rectangle of zeros.
  return TRect{static_cast<int>(b.left), static_cast<int>(b.top), static_cast<int>(b.right),
               static_cast<int>(b.bottom)};
}

AnsiString FigureServices::BoneText(TU& figure, int joint) {
  const TKG* bone = BoneOf(figure, joint);
  return bone != nullptr ? bone->BlockText() : AnsiString{};
}

void FigureServices::SetBonePartsEscaped(TU& figure, int joint, std::string_view text) {
  // Once unescaped, the text takes the same way as plain text, so both forms are fitted to the
  // bone alike.
  ReplaceBoneParts(figure, joint, UnescapeBreaks56(text));
}

void FigureServices::PlaceBonePartsText(TU&, int, std::string_view, int, int, int, int) {}
void FigureServices::ColourFigureParts(TU& figure, std::string_view category, int colour) {
  figure.ColourFigureParts(category, colour);
}
bool FigureServices::FitBoneParts(TU& figure, int joint, std::string_view text, bool replace_only,
                                  bool mirror) {
  return figure.ReplaceBonePartsInBox(joint, text, replace_only, mirror);
}
bool FigureServices::SetBoneItem(TU& figure, int joint, std::string_view text, bool on) {
  return figure.PutBoneMaterial(joint, text, on);
}
void FigureServices::SetFacePart(TU&, const TFacePartRequest&) {}
void FigureServices::PlacePart(TU&, int, bool, bool, const TRect&, const TRect&, std::string_view,
                               std::string_view) {}
void FigureServices::TurnHead(TU& figure, int joint, int horizontal, int vertical) {
  figure.TurnHead(joint, horizontal, vertical);
}
void FigureServices::SetBonePose(TU&, int, const std::array<int, 8>&) {}
void FigureServices::SetHandMaterial(TU& figure, std::string_view name, bool left_hand, int) {
  // The second flag is the opposite of the first, so exactly one hand is named: left_hand true
  // passes (true, false), and false passes (false, true).
  figure.SetHandMaterialByName(name, left_hand, !left_hand);
}
void FigureServices::OrderBonesByFacing(TU& figure, bool skirt, bool foot, bool, bool) {
  figure.ReorderBonesForFacing(skirt, foot);
}
void FigureServices::AddBonePart(TU&, int, std::string_view, std::string_view) {}
void FigureServices::ResetHeadPose(TU&) {}
void FigureServices::SetBonePartsAt(TU&, int, std::string_view) {}
AnsiString FigureServices::HeadPartText(TU&, int, std::string_view) { return {}; }
TRectD FigureServices::HeadPartRect(TU&, int, std::string_view) { return {}; }
void FigureServices::SetFacePartByName(TU&, std::string_view, std::string_view, int, int,
                                       const TRect&, unsigned char) {}
bool FigureServices::SelectBonePartByName(TU&, int, std::string_view) { return false; }

// --- Figure texts and queries ----------------------------------------------------------

AnsiString FigureServices::FigureText(TU&, bool) { return {}; }

AnsiString FigureServices::SkeletonExportText(TU& figure, std::string_view joint_list) {
  return figure.GetPoseLine(joint_list);
}

int FigureServices::BoneDrawPointCount(const TU& figure) { return figure.BoneOutlinePointCount(); }
bool FigureServices::ApplyFaceExpression(TU& figure, std::string_view expression) {
  return figure.ReadExpressionText(expression);
}
bool FigureServices::JointAt(TU&, int, int) { return false; }
bool FigureServices::CurrentPartHit(TU& figure, int x, int y) {
  // SelectedBoneHit answers with a number for which 0 is also a hit, so the test is against 0 and
  // not for a nonzero value.
  return figure.SelectedBoneHit(x, y) >= 0;
}
bool FigureServices::MakeCartoonHead(TG& group, std::string_view name) {
  return group.MakeCartoonHead(name);
}
bool FigureServices::MakeCartoonFace(TG& group, std::string_view name) {
  return group.MakeCartoonFace(name);
}
bool FigureServices::ReplaceCurrentBonePart(TU& figure, std::string_view text, double k) {
  return figure.ReplaceSelectedPartGroup(text, k);
}

// --- The figure's steps of group transforms -------------------------------------------------

void FigureServices::MoveCurrentFigureParts(TU& figure, double dx, double dy) {
  // Without a current bone every bone's parts move.
  const int i = figure.FindBoneByEndJoint(CurrentJoint(figure));
  // This covers both no selected joint and a selected joint where no bone ends. When there is a
  // bone, MoveCurrent leaves the choice of what moves to that bone.
  if (i < 0)
    figure.MoveBones(dx, dy);
  else
    figure.bones[static_cast<size_t>(i)]->MoveCurrent(dx, dy);
}

// Only a negative joint means the whole figure. A joint of 0 or more without a bone moves nothing,
// unlike in MoveCurrentFigureParts, where a missing bone moves them all.
void FigureServices::MoveFigureParts(TU& figure, int joint, double dx, double dy) {
  if (joint < 0) {
    figure.MoveBones(dx, dy);
    return;
  }
  const int i = figure.FindBoneByEndJoint(joint);
  if (i >= 0) figure.bones[static_cast<size_t>(i)]->MoveAllParts(dx, dy);
}

void FigureServices::ScaleBonePartsAt(TU& figure, int joint, double k) { figure.ZoomBone(joint, k); }
void FigureServices::ScaleAllBoneParts(TU& figure, double k) { figure.ZoomAllBones(k); }

void FigureServices::RotateCurrentBone(TU& figure, double angle) {
  // The selection turns; a hand by its own angle, taking its material
  // again (without its bone the hand still keeps the angle).
  const int joint = CurrentJoint(figure);
  // With a bone at the joint the turn goes to the selected part, and the return keeps the angle
  // from being added here as well.
  if (BoneOf(figure, joint) != nullptr) {
    figure.RotateSelectedPart(angle);
    return;
  }
  // The angle is added to what the hand already holds, so turns of 10 and then 15 add up to 25.
  // Any joint other than the two hands is left alone.
  if (joint == kLeftHandJoint) figure.Hand_L_Ang += angle;
  if (joint == kRightHandJoint) figure.Hand_R_Ang += angle;
}

// With a bone at the selected joint only that bone is zoomed, and the answer is true. Otherwise
// the whole figure is scaled, and the answer is what ScaleAll reported; the steps after it do not
// alter it.
bool FigureServices::ScaleFigure(TU& figure, double k) {
  if (BoneOf(figure, CurrentJoint(figure)) != nullptr) {
    ScaleBonePartsAt(figure, CurrentJoint(figure), k);
    return true;
  }
  // The figure itself is scaled first, because the parts are then fitted to the bones at their new
  // size. Normalize comes last so that it works on the final points and parts.
  const bool changed = figure.ScaleAll(k, k);
  figure.FitPartsToBones();
  figure.ScaleBoneParts(k, k);
  figure.Normalize();
  return changed;
}

bool FigureServices::FlipFigurePartsVertical(TU& figure, double, double) {
  // The answer depends on the kind alone: true for the skeleton figure (2222), false for the stick
  // figure (2777) and other shapes. The two numbers passed in play no part.
  return figure.Shape == kSkeletonFigureKind;
}

}  // namespace hlxk
