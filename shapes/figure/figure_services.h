// Skeleton-figure services of the shape: reading and writing a figure's
// bones, its dot sizes, and the bone look-ups that the shape's text block
// and pose line use.  The operations are members of TU (shapes/shape.h) and
// of TKG (shapes/figure/bone.h); they are defined in shapes/figure/figure_services.cpp.
// Below them, FigureServices: the figure operations that layers and groups
// hand on (shapes/figure/figure_services_layer.cpp).  They stand on the
// floor of the figure itself, beside the operations they reach, so no
// lower file calls a higher one.
//
// Until bones are parsed, a figure keeps its bone text exactly as it was
// read and gives it back unchanged, so documents with figures survive a
// round trip byte for byte.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/points.h"
#include "shapes/figure/bone.h"
#include "shapes/shape.h"

namespace hlxk {

// Kind codes of the skeleton figure and of the stick figure.
inline constexpr int kSkeletonFigureKind = 2222;
inline constexpr int kStickFigureKind = 2777;

inline bool IsFigureKind(int shape) {
  return shape == kSkeletonFigureKind || shape == kStickFigureKind;
}

}  // namespace hlxk

// --- Figure operations that the document code hands on ----------------------
//
// The operations of the character figures that layers and groups forward to
// a skeleton figure (the selected figure's tools, the figure's steps of group
// transforms, the figure texts).  They reach the figure's own operations;
// what is not built yet answers from what the figure already holds (its
// joints, its bones as read) and changes nothing it cannot change whole, so
// a figure keeps its data intact.  Tests install theirs (SetFigureServices).
namespace hlxk {

// End joints of the bones the tools address.
inline constexpr int kLeftHandJoint = 4;
inline constexpr int kRightHandJoint = 8;
inline constexpr int kLeftFootJoint = 14;
inline constexpr int kRightFootJoint = 18;
inline constexpr int kHeadJoint = 20;

// The arguments of a face part put onto a bone (as a rule the head).
struct TFacePartRequest {
  int joint = kHeadJoint;  // end joint of the bone
  int size_class = 0;      // face type: 0 front, 1 to 3 turned further, -1 a plain fit
  bool mirror = false;     // the part is the mirrored copy of a paired part
  AnsiString text;         // the part list
  AnsiString part_name;    // Face, Eye_L, Brow_L, Nose, Ear_L, Ear_R, Hair, Mouth ...
  int option = 0;          // arch: 1 up, 2 down, anything else none
};

class FigureServices {
 public:
  virtual ~FigureServices() = default;

  // --- Bones of the selected figure ------------------------------------------
  // The bone ending at the joint takes the text as its parts, sized to the
  // old ones; nothing when there is no such bone.
  virtual void ReplaceBoneParts(TU& figure, int joint, std::string_view text);
  // The head bone's (joint 20) text.
  virtual AnsiString HeadBoneText(TU& figure);
  // "1=" + the bone's text with its line breaks escaped (05/06) + CR LF;
  // empty when there is no such bone.
  virtual AnsiString BoneLine(TU& figure, int joint);
  // The bone's parts as a material block; empty when it has no parts.
  virtual AnsiString BoneSuitMaterial(TU& figure, int joint);
  // The bone's rectangle; zeros when there is none.
  virtual TRect BoneRect(TU& figure, int joint);
  // The bone's text placed between its two joints.
  virtual AnsiString BoneText(TU& figure, int joint);
  // Unescapes the text (05/06 back to CR/LF), then ReplaceBoneParts.
  virtual void SetBonePartsEscaped(TU& figure, int joint, std::string_view text);
  // Colours the part groups of a category (衣服, 皮肤, 衣领腰带, 头发).
  virtual void ColourFigureParts(TU& figure, std::string_view category, int colour);
  // The bone's parts replaced by the text fitted to the old parts' box;
  // false when there is no such bone.
  virtual bool FitBoneParts(TU& figure, int joint, std::string_view text, bool switch1,
                            bool switch2);
  // Sets an item on the bone (the hands drop their hand item first); true
  // when it was set.
  virtual bool SetBoneItem(TU& figure, int joint, std::string_view text, bool on);
  // The face part fitted into its place on the bone for the face type.
  virtual void SetFacePart(TU& figure, const TFacePartRequest& request);
  // The part list (hair, as a rule) put on the bone as the named family,
  // keeping the place it had against the face it was drawn with: `source`
  // is its box there and `target` that face's box (both empty: the list's
  // own box and fitting box).  A profile adjustment follows the figure's
  // facing when `frontal` says the list was drawn for the front; `mirror`
  // mirrors the family in place.
  virtual void PlacePart(TU& figure, int joint, bool mirror, bool frontal, const TRect& source,
                         const TRect& target, std::string_view text, std::string_view part_name);
  virtual void TurnHead(TU& figure, int a, int b, int c);
  // Nothing when the name is not a hand material.
  virtual void SetHandMaterial(TU& figure, std::string_view name, bool left_hand, int flags);
  virtual void OrderBonesByFacing(TU& figure, bool skirt, bool foot, bool no_long_top,
                                  bool pants_top);
  virtual void AddBonePart(TU& figure, int joint, std::string_view text, std::string_view name);
  // The head's face features (eyes, eyeballs, nose, brows, mouth) drawn
  // again for the figure's face counters; the turn and the nod are the
  // head-turn step's (TurnHead), so that a face is never turned twice.
  virtual void ResetHeadPose(TU& figure);
  virtual void SetBonePartsAt(TU& figure, int joint, std::string_view text);
  virtual AnsiString HeadPartText(TU& figure, int joint, std::string_view part_name);
  virtual TRectD HeadPartRect(TU& figure, int joint, std::string_view part_name);
  // The named part family of the bone (Face, Eye_L with its eyeball, Mouth
  // with its lips ...) replaced by the part blocks of the text, in its place
  // among the parts; false, nothing changed, without the bone or for a text
  // without parts.
  virtual bool SetFacePartByName(TU& figure, int joint, std::string_view part_name,
                                 std::string_view text);
  // The bone (by index) makes the first part variant whose name matches the
  // current one; false when none matches.
  virtual bool SelectBonePartByName(TU& figure, int bone, std::string_view name);

  // --- Figure texts and queries ------------------------------------------------
  // The skeleton export of a group: its pose line and bone text.
  virtual AnsiString SkeletonExportText(TU& figure, std::string_view joint_list);
  // Outline points the figure's bones draw (the display speed test).
  virtual int BoneDrawPointCount(const TU& figure);
  virtual bool ApplyFaceExpression(TU& figure, std::string_view expression);
  // A joint of the figure lies under the page point (within the point pick
  // tolerance) / the current bone's part lies under it.
  virtual bool JointAt(TU& figure, int x, int y);
  virtual bool CurrentPartHit(TU& figure, int x, int y);
  // The figure's part replacement with a material text (part switch on).
  virtual bool ReplaceCurrentBonePart(TU& figure, std::string_view text, double k);

  // --- The figure's steps of group transforms -----------------------------------
  // The parts of the current bone (all bones when none is current) move.
  virtual void MoveCurrentFigureParts(TU& figure, double dx, double dy);
  // The parts of the bone ending at the joint (all bones for a negative
  // joint) move.
  virtual void MoveFigureParts(TU& figure, int joint, double dx, double dy);
  virtual void ScaleBonePartsAt(TU& figure, int joint, double k);
  virtual void ScaleAllBoneParts(TU& figure, double k);
  // Turns the current bone's parts about the bone centre.
  virtual void RotateCurrentBone(TU& figure, double angle);
  // Without a current bone the whole figure, else that bone's parts.
  virtual bool ScaleFigure(TU& figure, double k);
  // Flips every bone's parts top-bottom; false for other shapes.
  virtual bool FlipFigurePartsVertical(TU& figure, double height, double top);
};

// The installed services (the defaults until SetFigureServices).
FigureServices& Figures();
// nullptr puts the defaults back.
void SetFigureServices(FigureServices* services);

}  // namespace hlxk
