// A skeleton figure's expression: eight small integers (KG_Smile_ fields)
// stepped by the character panel's buttons, written and read as a one-line
// descriptor, and applied to the parts of the head bone through the face
// generators; the face turned aside and tilted; the body-turn button.
#include <cmath>
#include <utility>

#include "foundation/text_helpers.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"
#include "shapes/figure/figure_services.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// The descriptor's keys in writing order with their fields.
struct TExpressionKey {
  const char* name;
  int TU::*field;
};
// Writer, reader and the clearing step all walk this table, so an expression field added here
// joins all three. Tears is listed, but both zeroing loops skip it.
constexpr TExpressionKey kExpressionKeys[] = {
    {"Tears", &TU::KG_Smile_Tears}, {"oriH", &TU::KG_Smile_oriH},
    {"oriV", &TU::KG_Smile_oriV},   {"Eye", &TU::KG_Smile_Eye},
    {"Mouth", &TU::KG_Smile_Mouth}, {"Eye_ball", &TU::KG_Smile_Eye_ball},
    {"Nose", &TU::KG_Smile_Nose},   {"Brow", &TU::KG_Smile_Brow}};

// value + step within lo..hi, wrapping past either end to the other.
int StepWrapped(int value, int step, int lo, int hi) {
  // Only the sign of step counts: a step of 4 moves by one. In the range -3..3 a value of 3
  // stepped up becomes -3.
  if (step == 0) return value;
  value += step > 0 ? 1 : -1;
  if (value > hi) return lo;
  if (value < lo) return hi;
  return value;
}

// The mouth groups of the mouth buttons: code, range.
struct TMouthGroup {
  int code, lo, hi;
};
constexpr TMouthGroup kMouthGroups[] = {{10, 6, 9},   {20, 0, 5},   {30, 10, 13},
                                        {40, 17, 19}, {50, 14, 16}, {60, 20, 25}};
constexpr int kMouthSingleTop = 22;  // the single steps wrap between 0 and this
constexpr int kClearExpression = 1000;

// A group's button cycles through its range with 0 in between. Code 10 takes 8 to 9, 9 to 0, and
// 0, being outside 6..9, to 6; code -10 runs 6, 0, 9. A value from another group enters at the low
// end going forward. Codes 1 and -1 ignore the groups.
int StepMouth(int value, int code) {
  if (code == 1) return value + 1 > kMouthSingleTop ? 0 : value + 1;
  if (code == -1) return value - 1 < 0 ? kMouthSingleTop : value - 1;
  for (const TMouthGroup& g : kMouthGroups) {
    if (code == g.code) {
      if (value < g.lo || value > g.hi) return g.lo;
      return value + 1 > g.hi ? 0 : value + 1;
    }
    if (code == -g.code) {
      // The open mouth counts 0 as its closed state: 0, 5, 4, ... 1, 0.
      if (value < g.lo || value > g.hi) return g.lo == 0 ? 0 : g.hi;
      // Without this case the open mouth would stick at 0, because the line below turns everything
      // under 1 into 0.
      if (g.lo == 0 && value == 0) return g.hi;
      return value - 1 < (g.lo == 0 ? 1 : g.lo) ? 0 : value - 1;
    }
  }
  return value;
}

TKG* BoneEnding(TU& figure, int joint) {
  const int i = figure.FindBoneByEndJoint(joint);
  return i >= 0 ? figure.bones[static_cast<size_t>(i)].get() : nullptr;
}

// The face turn's bends and shifts by oriV: the seven families' bend, the
// hair's bend (shares of the face width) and the shift (share of its height).
struct TNod {
  double bend, hair_bend, shift;
};
bool NodOf(int ori_v, TNod& nod) {
  static constexpr TNod kUp[] = {{-30, -30, -20}, {-30, -25, -15}, {-30, -20, -12}};
  static constexpr TNod kDown[] = {{30, 30, 20}, {30, 20, 15}, {30, 10, 12}};
  if (ori_v >= 1 && ori_v <= 3) nod = kUp[ori_v - 1];
  else if (ori_v <= -1 && ori_v >= -3) nod = kDown[-ori_v - 1];
  else return false;
  return true;
}

}  // namespace

// Fields at 0 are left out, so a neutral expression gives an empty text; oriH 2 with Mouth 7 gives
// "oriH:2;Mouth:7;".
AnsiString TU::ExpressionText() const {
  AnsiString text;
  for (const TExpressionKey& k : kExpressionKeys) {
    const int value = this->*k.field;
    if (value == 0) continue;
    text += k.name;
    text += ':';
    AppendIntText(text, value);
    text += ';';
  }
  return text;
}

// The fields are zeroed before parsing, so a key that is absent means 0, except for Tears, which
// keeps its value. When no key is known the zeroed fields remain, but the parts are not reapplied
// and the result is false.
bool TU::ReadExpressionText(std::string_view descriptor) {
  if (Shape != kSkeletonFigureKind) return false;
  for (const TExpressionKey& k : kExpressionKeys)
    if (k.field != &TU::KG_Smile_Tears) this->*k.field = 0;
  bool known = false;
  size_t start = 0;
  while (start <= descriptor.size()) {
    size_t end = descriptor.find(';', start);
    if (end == std::string_view::npos) end = descriptor.size();
    const std::string_view item = descriptor.substr(start, end - start);
    // Advancing before the empty-item test keeps ";;" from stalling the loop. After the last item
    // start is size + 1, which ends it.
    start = end + 1;
    if (item.empty()) continue;
    const size_t colon = item.find(':');
    const std::string_view key = item.substr(0, colon);
    const std::string_view value = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
    for (const TExpressionKey& k : kExpressionKeys)
      if (EqualsNoCase(key, k.name)) {
        // A repeated key overwrites the earlier value, so the last one counts.
        this->*k.field = TextToInt(value);
        known = true;
      }
  }
  if (known) ReapplyExpression();
  return known;
}

void TU::ReapplyExpression() {
  ApplyExpressionState(kHeadJoint, KG_Smile_Eye, KG_Smile_Mouth, KG_Smile_Eye_ball, KG_Smile_Nose,
                       KG_Smile_Brow, KG_Smile_oriH, KG_Smile_oriV);
}

void TU::StepExpression(int joint, int eye, int mouth, int eye_ball, int nose, int brow, int turn,
                        int nod, bool tears) {
  if (Shape != kSkeletonFigureKind) return;
  TKG* head = BoneEnding(*this, joint);
  if (head == nullptr) return;
  const auto flag = [](int step) { return step != 0 ? "1" : "0"; };
  // The key records which kinds of step were asked for, not their direction: eye +1 and eye -1
  // both give "e1m0eb0n0b0s0d0". The mouth code goes in whole because it also selects the group.
  // Snapshots are dropped when the key differs from the previous press, and this happens before
  // the parts are changed below.
  AnsiString key = "e";
  key += flag(eye);
  key += "m";
  AppendIntText(key, mouth);
  key += "eb";
  key += flag(eye_ball);
  key += "n";
  key += flag(nose);
  key += "b";
  key += flag(brow);
  key += "s";
  key += flag(turn);
  key += "d";
  key += flag(nod);
  if (key != Work().expression_step_key) head->DropSnapshots();
  Work().expression_step_key = std::move(key);
  head->ToggleSnapshots();

  KG_Smile_Eye = StepWrapped(KG_Smile_Eye, eye, -5, 5);
  KG_Smile_Eye_ball = StepWrapped(KG_Smile_Eye_ball, eye_ball, 0, 8);
  KG_Smile_Nose = StepWrapped(KG_Smile_Nose, nose, 0, 6);
  KG_Smile_Brow = StepWrapped(KG_Smile_Brow, brow, 0, 5);
  KG_Smile_oriH = StepWrapped(KG_Smile_oriH, turn, -3, 3);
  KG_Smile_oriV = StepWrapped(KG_Smile_oriV, nod, -3, 3);
  if (tears) KG_Smile_Tears = KG_Smile_Tears >= 5 ? 0 : KG_Smile_Tears + 1;
  // This also discards the steps just made above. With all seven values at 0, the apply call below
  // changes no part.
  if (mouth == kClearExpression) {
    for (const TExpressionKey& k : kExpressionKeys)
      if (k.field != &TU::KG_Smile_Tears) this->*k.field = 0;
  } else {
    KG_Smile_Mouth = StepMouth(KG_Smile_Mouth, mouth);
  }
  ApplyExpressionState(joint, KG_Smile_Eye, KG_Smile_Mouth, KG_Smile_Eye_ball, KG_Smile_Nose,
                       KG_Smile_Brow, KG_Smile_oriH, KG_Smile_oriV);
}

// A value of 0 leaves its feature alone rather than resetting it. The turn comes last, so it acts
// on the features as just shaped.
void TU::ApplyExpressionState(int joint, int eye, int mouth, int eye_ball, int nose, int brow,
                              int ori_h, int ori_v) {
  if (Shape != kSkeletonFigureKind) return;
  TKG* head = BoneEnding(*this, joint);
  if (head == nullptr) return;
  if (eye != 0) {
    // Eye -5 gives factor 0, 2 gives 1.4 and 5 gives 2. The floor at 0 matters for values below
    // -5, which a descriptor can supply.
    const double factor = std::max(0.0, 1 + 0.2 * eye);
    head->StretchFamilyY("Eye_L", factor, factor);
    head->StretchFamilyY("Eye_R", factor, factor);
  }
  if (mouth != 0) head->MouthShapeByCode(mouth);
  if (eye_ball != 0) head->EyeballLook(eye_ball);
  if (nose != 0) head->NoseShape(nose);
  if (brow != 0) head->BrowShape(brow);
  if (ori_h != 0 || ori_v != 0) TurnFace(joint, ori_h, ori_v);
}

void TU::TurnFace(int joint, int ori_h, int ori_v) {
  if (Shape != kSkeletonFigureKind) return;
  TKG* head = BoneEnding(*this, joint);
  if (head == nullptr) return;
  if (ori_h != 0) {
    head->CommitPartOffsets();
    const TRectD box = head->PlacedBounds(false);
    // The axis is the middle of the head's box and the second argument half its width: a box from
    // 40 to 100 gives 70 and 30, with 10.0 for ori_h 2. Larger turns are skipped, while the nod
    // below still runs.
    if (ori_h >= -3 && ori_h <= 3)
      head->TurnPartsAboutAxis((box.left + box.right) / 2, (box.right - box.left) / 2, 5.0 * ori_h);
  }
  TNod nod;
  if (NodOf(ori_v, nod)) {
    // The face box is measured once, after the sideways turn, so every family bends against the
    // same reference. Hair is bent but not shifted.
    const TRectD face = head->PlacedBoundsByName("Face");
    const double w = face.right - face.left;
    const double h = face.bottom - face.top;
    static constexpr const char* kBent[] = {"Eye_L", "Eye_R", "Brow_L", "Brow_R",
                                            "Nose",  "Mouth", "Other"};
    for (const char* family : kBent) {
      head->BulgeFamily(family, face, w / nod.bend);
      head->MoveNamedParts(family, 0, h / nod.shift);
    }
    head->BulgeFamily("Hair", face, w / nod.hair_bend);
  }
  head->CommitPartOffsets();
}

// A horizontal of 100 or -100 tilts the whole head; other nonzero values step the sideways turn by
// one. The current face turn is applied at the end in either case.
void TU::TurnHead(int joint, int horizontal, int vertical) {
  if (Shape != kSkeletonFigureKind) return;
  if (horizontal == 100 || horizontal == -100) {
    AnchorBonesToJoints();
    FitPartsToBones();
    ClearPartPolygonCaches();
    const int before = Work().head_tilt;
    // The tilt moves by 5 and wraps at 30: from -30 a further press of 100 gives 30, so the joint
    // then rotates by the difference, 60.
    Work().head_tilt += horizontal > 0 ? -5 : 5;
    if (Work().head_tilt < -30) Work().head_tilt = 30;
    if (Work().head_tilt > 30) Work().head_tilt = -30;
    if (Po.size() > static_cast<size_t>(kHeadJoint)) {
      // The head stands at the tilt: it turns by this press's change only.
      TPointD& top = Po[kHeadJoint];
      const TPointD& neck = Po[kHeadJoint - 1];
      top = RotatePointDeg(neck.x, neck.y, top.x, top.y, Work().head_tilt - before);
      TKG* head = BoneEnding(*this, kHeadJoint);
      if (head != nullptr && head->p_idx1 >= 0 && static_cast<size_t>(head->p_idx1) < Po.size())
        head->RefitPartsFromDesign(Po[static_cast<size_t>(head->p_idx1)], top);
      // The rotation moved a joint, so the bones are anchored to the joints again before the face
      // is turned.
      AnchorBonesToJoints();
    }
  } else if (horizontal == 1) {
    KG_Smile_oriH = StepWrapped(KG_Smile_oriH, 1, -3, 3);
  } else if (horizontal != 0) {
    KG_Smile_oriH = StepWrapped(KG_Smile_oriH, -1, -3, 3);
  }
  if (vertical != 0) KG_Smile_oriV = StepWrapped(KG_Smile_oriV, vertical, -3, 3);
  TurnFace(joint, KG_Smile_oriH, KG_Smile_oriV);
}

void TU::AnimateHeadParts(int eye_step, int mouth_step) {
  const int head = HeadBoneIndex();
  if (head >= 0) bones[static_cast<size_t>(head)]->AnimateFace(eye_step, mouth_step);
}

void TU::SetBoneBehind(int bone, bool behind) {
  if (bone < 0 || static_cast<size_t>(bone) >= bones.size()) return;
  bones[static_cast<size_t>(bone)]->held_behind = behind;
}

}  // namespace hlxk
