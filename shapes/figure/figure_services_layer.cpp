// The figure services of the operations that layers and groups hand to a
// skeleton figure: they reach the figure's own operations (replacement,
// colours, face parts, part moves and zooms, the joint and the part under
// the pointer).  What is not built yet answers from what the figure holds
// and drops no data.
#include <algorithm>
#include <string>

#include "foundation/text_helpers.h"
#include "platform/string_list.h"
#include "shapes/figure/figure_services.h"

namespace hlxk {

namespace {

const TKG* BoneOf(const TU& figure, int joint) {
  const int i = figure.FindBoneByEndJoint(joint);
  return i >= 0 ? figure.bones[static_cast<size_t>(i)].get() : nullptr;
}

// The bone at the figure's selected joint (the edited point when none).
int CurrentJoint(const TU& figure) { return figure.SelectedJoint(); }

FigureServices& DefaultFigureServices() {
  static FigureServices defaults;
  return defaults;
}

FigureServices*& FigureServicesSlot() {
  static FigureServices* current = &DefaultFigureServices();
  return current;
}

}  // namespace

FigureServices& Figures() { return *FigureServicesSlot(); }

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
  return bone != nullptr ? bone->VariantList() : AnsiString{};
}

AnsiString FigureServices::BoneSuitMaterial(TU& figure, int joint) {
  return figure.BoneSuitText(joint);
}

TRect FigureServices::BoneRect(TU& figure, int joint) {
  const TKG* bone = BoneOf(figure, joint);
  if (bone == nullptr) return {};
  const TRectD b = bone->Bounds();
  return TRect{static_cast<int>(b.left), static_cast<int>(b.top), static_cast<int>(b.right),
               static_cast<int>(b.bottom)};
}

AnsiString FigureServices::BoneText(TU& figure, int joint) {
  const TKG* bone = BoneOf(figure, joint);
  return bone != nullptr ? bone->BlockText() : AnsiString{};
}

void FigureServices::SetBonePartsEscaped(TU& figure, int joint, std::string_view text) {
  ReplaceBoneParts(figure, joint, UnescapeBreaks56(text));
}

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
void FigureServices::SetFacePart(TU& figure, const TFacePartRequest& request) {
  figure.PlaceFacePartForType(request.joint, request.size_class, request.mirror, request.text,
                              request.part_name, request.option);
}

void FigureServices::PlacePart(TU& figure, int joint, bool mirror, bool frontal,
                               const TRect& source, const TRect& target, std::string_view text,
                               std::string_view part_name) {
  // Boxes are given when the caller measured the face the part was drawn
  // with; empty ones let the part list's own boxes stand in.
  const auto real = [](const TRect& r) {
    return TRectD{static_cast<double>(r.left), static_cast<double>(r.top),
                  static_cast<double>(r.right), static_cast<double>(r.bottom)};
  };
  const bool boxes_given = source.right > source.left && target.right > target.left;
  figure.ReplaceHairFitted(joint, frontal, boxes_given, real(source), real(target), text,
                           part_name);
  if (!mirror) return;
  const int i = figure.FindBoneByEndJoint(joint);
  if (i >= 0 && !Trim(text).empty())
    figure.bones[static_cast<size_t>(i)]->MirrorNamedPartsInPlace(part_name);
}
void FigureServices::TurnHead(TU& figure, int joint, int horizontal, int vertical) {
  figure.TurnHead(joint, horizontal, vertical);
}
void FigureServices::SetHandMaterial(TU& figure, std::string_view name, bool left_hand, int) {
  figure.SetHandMaterialByName(name, left_hand, !left_hand);
}
void FigureServices::OrderBonesByFacing(TU& figure, bool skirt, bool foot, bool no_long_top,
                                        bool pants_top) {
  figure.ReorderBonesForFacing(skirt, foot, no_long_top, pants_top);
}
void FigureServices::AddBonePart(TU& figure, int joint, std::string_view text,
                                 std::string_view name) {
  const int i = figure.FindBoneByEndJoint(joint);
  if (i < 0 || Trim(text).empty()) return;
  TKG& bone = *figure.bones[static_cast<size_t>(i)];
  // The new parts go on top of the old ones, centred where those are (as
  // they come on a bone without parts).
  const TRectD old_box = bone.PlacedBounds(false);
  TKG added;
  added.ReadPartList(name.empty() ? bone.NewPartName() : AnsiString(name), text, 0);
  added.CommitPartOffsets();
  const TRectD new_box = added.PlacedBounds(false);
  if (RectHasArea(old_box) && RectHasArea(new_box)) {
    const TPointD to = RectCentre(old_box), from = RectCentre(new_box);
    added.MoveAllParts(to.x - from.x, to.y - from.y);
  }
  bone.ReadPartList(name.empty() ? bone.NewPartName() : AnsiString(name), added.PlacedPartsText(0, 0),
                    bone.MaxGroupNumber() + 1);
  bone.CommitPartOffsets();
}
void FigureServices::ResetHeadPose(TU& figure) {
  figure.ApplyExpressionState(kHeadJoint, figure.KG_Smile_Eye, figure.KG_Smile_Mouth, figure.KG_Smile_Eye_ball,
                              figure.KG_Smile_Nose, figure.KG_Smile_Brow, 0, 0);
}
void FigureServices::SetBonePartsAt(TU& figure, int joint, std::string_view text) {
  // The text is the skeleton part editor's variant list; the bone keeps
  // every drawing and wears the one in use, fitted into the old parts' box
  // when it differs from them.  An empty list leaves the bone without parts.
  const int i = figure.FindBoneByEndJoint(joint);
  if (i < 0) return;
  TKG& bone = *figure.bones[static_cast<size_t>(i)];
  const AnsiString current = bone.InUseText();
  AnsiString chosen;
  if (!bone.TakeVariantList(text, chosen)) {
    bone.Clear();
    bone.spare_variants.clear();
    bone.variant_slot = 0;
    return;
  }
  if (chosen == current) return;
  const TRectD old_box = bone.PlacedBounds(false);
  if (figure.ReplaceBonePartsInBox(joint, chosen, false, false) || !RectHasArea(old_box)) return;
  // Parts the box fit cannot measure (a head drawn without a named face or
  // mouth) are fitted whole into the old parts' box.
  bone.CommitPartOffsets();
  const TRectD box = bone.PlacedBounds(false);
  if (!RectHasArea(box)) return;
  const double k = std::min((old_box.right - old_box.left) / (box.right - box.left),
                            (old_box.bottom - old_box.top) / (box.bottom - box.top));
  bone.ScaleAllParts(k, k);
  bone.CommitPartOffsets();
  const TRectD scaled = bone.PlacedBounds(false);
  const TPointD to = RectCentre(old_box), from = RectCentre(scaled);
  bone.MoveAllParts(to.x - from.x, to.y - from.y);
  bone.CommitPartOffsets();
}
AnsiString FigureServices::HeadPartText(TU& figure, int joint, std::string_view part_name) {
  return figure.BoneFamilyText(joint, part_name);
}
TRectD FigureServices::HeadPartRect(TU& figure, int joint, std::string_view part_name) {
  return figure.BoneFamilyBounds(joint, part_name);
}
bool FigureServices::SetFacePartByName(TU& figure, int joint, std::string_view part_name,
                                       std::string_view text) {
  const int i = figure.FindBoneByEndJoint(joint);
  if (i < 0 || Trim(text).empty()) return false;
  figure.ClearPartPolygonCaches();
  return figure.bones[static_cast<size_t>(i)]->ReplaceFamily(part_name, text);
}
bool FigureServices::SelectBonePartByName(TU& figure, int bone, std::string_view name) {
  if (bone < 0 || static_cast<size_t>(bone) >= figure.bones.size()) return false;
  return figure.bones[static_cast<size_t>(bone)]->SelectFamily(name);
}

// --- Figure texts and queries ----------------------------------------------------------

AnsiString FigureServices::SkeletonExportText(TU& figure, std::string_view joint_list) {
  return figure.GetPoseLine(joint_list);
}

int FigureServices::BoneDrawPointCount(const TU& figure) { return figure.BoneOutlinePointCount(); }
bool FigureServices::ApplyFaceExpression(TU& figure, std::string_view expression) {
  return figure.ReadExpressionText(expression);
}
bool FigureServices::JointAt(TU& figure, int x, int y) {
  // Within the point pick tolerance, also while the joints are not being
  // dragged (bone editing).
  return figure.Shape == kSkeletonFigureKind && figure.HasPointNear(x, y);
}
bool FigureServices::CurrentPartHit(TU& figure, int x, int y) {
  return figure.SelectedBoneHit(x, y) >= 0;
}
bool FigureServices::ReplaceCurrentBonePart(TU& figure, std::string_view text, double k) {
  return figure.ReplaceSelectedPartGroup(text, k);
}

// --- The figure's steps of group transforms -------------------------------------------------

void FigureServices::MoveCurrentFigureParts(TU& figure, double dx, double dy) {
  // Without a current bone every bone's parts move.
  const int i = figure.FindBoneByEndJoint(CurrentJoint(figure));
  if (i < 0)
    figure.MoveBones(dx, dy);
  else
    figure.bones[static_cast<size_t>(i)]->MoveCurrent(dx, dy);
}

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
  if (BoneOf(figure, joint) != nullptr) {
    figure.RotateSelectedPart(angle);
    return;
  }
  if (joint == kLeftHandJoint) figure.Hand_L_Ang += angle;
  if (joint == kRightHandJoint) figure.Hand_R_Ang += angle;
}

bool FigureServices::ScaleFigure(TU& figure, double k) {
  if (BoneOf(figure, CurrentJoint(figure)) != nullptr) {
    ScaleBonePartsAt(figure, CurrentJoint(figure), k);
    return true;
  }
  const bool changed = figure.ScaleAll(k, k);
  figure.FitPartsToBones();
  figure.ScaleBoneParts(k, k);
  figure.Normalize();
  return changed;
}

bool FigureServices::FlipFigurePartsVertical(TU& figure, double, double) {
  return figure.Shape == kSkeletonFigureKind;
}

}  // namespace hlxk
