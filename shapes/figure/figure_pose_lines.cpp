// A skeleton figure posed from a pose line: the position and joints of the
// line, its keyed fields (orient list, bone paint order, body facing, hand
// and foot descriptors), the parts of each bone re-posed onto the new
// joints, and the hands and feet sized and placed by their descriptors.
// Pose lines come from track files made elsewhere, so every count they
// carry is capped and every number that does not parse counts as 0.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "shapes/coordinate_limit.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"
#include "shapes/figure/figure_services.h"
#include "shapes/figure/joint_list.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// More joints or listed bones than any figure has are damage, not a pose.
constexpr size_t kMaxPoseJoints = 256;
constexpr size_t kMaxListedBones = 64;

// Calls the function with each key and value of a ";"-separated descriptor.
template <typename Each>
void ForEachItem(std::string_view text, char separator, char assign, Each each) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view item = text.substr(start, end - start);
    start = end + 1;
    if (item.empty()) continue;
    const size_t eq = item.find(assign);
    each(item.substr(0, eq), eq == std::string_view::npos ? std::string_view{} : item.substr(eq + 1));
  }
}

// "x,y;" pairs of reals, a value that is not a number 0; at most the cap.
TmyPoD ParsePoints(std::string_view text) {
  TmyPoD points;
  size_t start = 0;
  while (start < text.size() && points.size() < kMaxPoseJoints) {
    const size_t end = text.find(';', start);
    if (end == std::string_view::npos) break;  // the count is the number of ";"
    const std::string_view pair = text.substr(start, end - start);
    start = end + 1;
    const size_t comma = pair.find(',');
    points.push_back({TextToReal(pair.substr(0, comma)),
                      comma == std::string_view::npos ? 0 : TextToReal(pair.substr(comma + 1))});
  }
  return points;
}

int WholeDistance(TPointD a, TPointD b) {
  return static_cast<int>(std::floor(std::hypot(b.x - a.x, b.y - a.y)));
}

TPointD Midpoint(TPointD a, TPointD b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

bool IsTrueFlag(std::string_view v) { return v == "1" || EqualsNoCase(Trim(v), "True"); }

// Sizes and offsets of a hand or foot descriptor.
struct TFitItems {
  double xiw = 1, xih = 1, dx = 0, dy = 0, ll = 0;
};

TFitItems ReadFitItems(std::string_view descriptor) {
  TFitItems f;
  ForEachItem(descriptor, ';', ':', [&](std::string_view key, std::string_view value) {
    const double v = TextToReal(value);
    if (EqualsNoCase(key, "Xiw")) f.xiw = v;
    else if (EqualsNoCase(key, "Xih")) f.xih = v;
    else if (EqualsNoCase(key, "dx")) f.dx = v;
    else if (EqualsNoCase(key, "dy")) f.dy = v;
    else if (EqualsNoCase(key, "ll")) f.ll = v;
  });
  return f;
}

bool BoxHasSize(const TRectD& b) { return b.right > b.left && b.bottom > b.top; }

// The bone's parts scaled about the origin and moved so that their part box
// is centred on the point.
void CentrePartsOn(TKG& bone, TPointD at) {
  const TRectD b = bone.PlacedBounds(false);
  bone.MoveAllParts(at.x - (b.left + b.right) / 2, at.y - (b.top + b.bottom) / 2);
  bone.CommitPartOffsets();
}

}  // namespace

int TU::ReadOrientList(std::string_view text) {
  Work().orient_list = ParseJointList(text);
  if (Work().orient_list.size() > kMaxListedBones) Work().orient_list.resize(kMaxListedBones);
  return static_cast<int>(Work().orient_list.size());
}

bool TU::IsOrientJoint(int joint) const {
  return std::find(Work().orient_list.begin(), Work().orient_list.end(), joint) != Work().orient_list.end();
}

void TU::SetBoneOrientFlags() {
  for (auto& bone : bones) bone->orient = IsOrientJoint(bone->p_idx2);
}

void TU::ReorderBones(std::string_view joint_list) {
  // The listed bones in the list's order (a bone listed again is not taken
  // twice), the others dropped; each bone settles as its text written and
  // read back would: parts that write nothing gone, the anchor on its start
  // joint.
  std::vector<std::unique_ptr<TKG>> ordered;
  for (int joint : ParseJointList(joint_list)) {
    if (ordered.size() == kMaxListedBones) break;
    const auto it = std::find_if(bones.begin(), bones.end(),
                                 [joint](const std::unique_ptr<TKG>& b) { return b && b->p_idx2 == joint; });
    if (it == bones.end()) continue;
    ordered.push_back(std::move(*it));
  }
  for (auto& bone : ordered) {
    std::erase_if(bone->parts, [](const std::unique_ptr<TKU>& u) { return u->LeftOutOfBoneText(); });
    for (auto& part : bone->parts) part->SettleAsWritten();
    const bool known = bone->p_idx1 >= 0 && static_cast<size_t>(bone->p_idx1) < Po.size();
    const TPointD at = known ? Po[static_cast<size_t>(bone->p_idx1)] : TPointD{};
    bone->SetAnchor(at.x, at.y);
  }
  // No text stands for the bones now: a save writes them afresh.
  ClearBones();
  bones = std::move(ordered);
}

void TU::ReadPoseKeys(std::string_view text) {
  Work().orient_list.clear();
  Work().pending_bone_order.clear();
  Work().pending_hand_l.clear();
  Work().pending_hand_r.clear();
  Work().pending_foot_l.clear();
  Work().pending_foot_r.clear();
  ForEachItem(text, '\t', '=', [&](std::string_view key, std::string_view value) {
    if (EqualsNoCase(key, "orient")) ReadOrientList(value.substr(0, value.find(';')));
    else if (EqualsNoCase(key, "pidx_sno")) Work().pending_bone_order.assign(value);
    else if (EqualsNoCase(key, "Hand_L")) Work().pending_hand_l.assign(value);
    else if (EqualsNoCase(key, "Hand_R")) Work().pending_hand_r.assign(value);
    else if (EqualsNoCase(key, "Foot_L")) Work().pending_foot_l.assign(value);
    else if (EqualsNoCase(key, "Foot_R")) Work().pending_foot_r.assign(value);
    else if (EqualsNoCase(key, "body_ori1")) Body_Ori = TextToInt(value);
  });
}

void TU::SetJointsFromPoseText(std::string_view text) {
  const size_t tab = text.find('\t');
  SetPoText(text.substr(0, tab));
  ClampCoordinates(Po);
  ReadPoseKeys(tab == std::string_view::npos ? std::string_view{} : text.substr(tab + 1));
}

void TU::SpreadShouldersAndHips(double hip_factor, double shoulder_factor) {
  TmyPoD& t = Work().pose_target;
  if (t.size() < 19) return;
  const auto spread = [&](double factor, int base, int first_a, int first_b) {
    if (factor == 1) return;
    const TPointD va{t[static_cast<size_t>(first_a)].x - t[static_cast<size_t>(base)].x,
                     t[static_cast<size_t>(first_a)].y - t[static_cast<size_t>(base)].y};
    const TPointD vb{t[static_cast<size_t>(first_b)].x - t[static_cast<size_t>(base)].x,
                     t[static_cast<size_t>(first_b)].y - t[static_cast<size_t>(base)].y};
    for (int k = 0; k < 4; ++k) {
      t[static_cast<size_t>(first_a + k)].x += (factor - 1) * va.x;
      t[static_cast<size_t>(first_a + k)].y += (factor - 1) * va.y;
      t[static_cast<size_t>(first_b + k)].x += (factor - 1) * vb.x;
      t[static_cast<size_t>(first_b + k)].y += (factor - 1) * vb.y;
    }
  };
  spread(hip_factor, 10, 11, 15);
  spread(shoulder_factor, 0, 1, 5);
}

double TU::ApplyPoseLine(std::string_view line, std::string_view expression, double& scale_x,
                         double& scale_y, double shoulder_factor, double hip_factor, bool fit) {
  if (Shape != kSkeletonFigureKind) return 0;
  Body_Ori = 0;
  if (!expression.empty()) {
    const size_t eq = expression.find('=');
    ReadExpressionText(eq == std::string_view::npos ? std::string_view{} : expression.substr(eq + 1));
  }
  if (line.empty()) return 0;

  const size_t semi = line.find(';');
  const std::string_view head = line.substr(0, semi);
  const size_t comma = head.find(',');
  const TPointD at{ClampCoordinate(TextToReal(head.substr(0, comma))),
                   comma == std::string_view::npos ? 0 : ClampCoordinate(TextToReal(head.substr(comma + 1)))};
  const TPointD kept{Left, Top};
  Left = 0;
  Top = 0;
  const std::string_view rest = semi == std::string_view::npos ? std::string_view{} : line.substr(semi + 1);
  const size_t tab = rest.find('\t');
  Work().pose_target = ParsePoints(rest.substr(0, tab));
  ClampCoordinates(Work().pose_target);

  double ratio = 1;
  if (fit && Po.size() > 9 && Work().pose_target.size() > 9) {
    const int now = WholeDistance(Po[9], Po[0]);
    const int target = WholeDistance(Work().pose_target[9], Work().pose_target[0]);
    if (target != 0) ratio = static_cast<double>(now) / target;
    scale_x *= ratio;
    scale_y *= ratio;
  }
  ReadPoseKeys(tab == std::string_view::npos ? std::string_view{} : rest.substr(tab + 1));
  if (Work().pose_target.size() != Po.size()) {
    Left = kept.x;
    Top = kept.y;
    return ratio;
  }
  // Each axis takes its own factor; a factor of 1 leaves that axis alone.
  for (TPointD& p : Work().pose_target) {
    p.x = ClampCoordinate(p.x * scale_x);
    p.y = ClampCoordinate(p.y * scale_y);
  }
  SpreadShouldersAndHips(hip_factor, shoulder_factor);
  FitPartsToBones();
  const auto joint = [](const TmyPoD& points, int i) {
    return i >= 0 && static_cast<size_t>(i) < points.size() ? points[static_cast<size_t>(i)] : TPointD{};
  };
  for (auto& bone : bones) {
    const TPointD a = joint(Po, bone->p_idx1), b = joint(Po, bone->p_idx2);
    const TPointD ta = joint(Work().pose_target, bone->p_idx1), tb = joint(Work().pose_target, bone->p_idx2);
    bone->RefitParts(a, b, ta, tb);
    if (bone->orient != IsOrientJoint(bone->p_idx2)) bone->MirrorPartsAcross(ta, tb);
    bone->SetAnchor(ta.x, ta.y);
  }
  Left = kept.x - scale_x * (Work().track_origin.x - at.x);
  Top = kept.y - scale_y * (Work().track_origin.y - at.y);
  Po = Work().pose_target;
  if (!Work().pending_bone_order.empty() && Work().pending_bone_order != BoneOrderText({}))
    ReorderBones(Work().pending_bone_order);
  ApplyHandMaterial(Work().pending_hand_l, true);
  ApplyHandMaterial(Work().pending_hand_r, false);
  FitHandToDescriptor(Work().pending_hand_l, true);
  FitHandToDescriptor(Work().pending_hand_r, false);
  FitFootToDescriptor(Work().pending_foot_l, true);
  FitFootToDescriptor(Work().pending_foot_r, false);
  Normalize();
  select = 2;
  return ratio;
}

bool TU::ApplyHandMaterial(std::string_view descriptor, bool left) {
  if (descriptor.empty()) return false;
  AnsiString& name = left ? Hand_L : Hand_R;
  double& angle = left ? Hand_L_Ang : Hand_R_Ang;
  bool& turn_h = left ? Hand_L_Rotate_H : Hand_R_Rotate_H;
  bool& turn_v = left ? Hand_L_Rotate_V : Hand_R_Rotate_V;
  bool named = false;
  ForEachItem(descriptor, ';', ':', [&](std::string_view key, std::string_view value) {
    if (EqualsNoCase(key, "Name")) {
      name = Trim(value);
      named = true;
    } else if (EqualsNoCase(key, "H")) {
      turn_h = IsTrueFlag(value);
    } else if (EqualsNoCase(key, "V")) {
      turn_v = IsTrueFlag(value);
    } else if (EqualsNoCase(key, "Ang")) {
      angle = TextToReal(value);
    }
  });
  if (!named || name.empty()) return false;
  const int joint = left ? kLeftHandJoint : kRightHandJoint;
  const int i = FindBoneByEndJoint(joint);
  if (i < 0 || Po.size() <= static_cast<size_t>(joint)) return false;
  const AnsiString material = HandMaterialText(name);
  if (material.empty()) return false;
  TKG& bone = *bones[static_cast<size_t>(i)];
  const AnsiString cuff = bone.TaggedBlockText(100);
  PlaceHandMaterial(joint, material, angle, turn_v, turn_h, !left);
  if (!cuff.empty()) {
    const bool cuff_first = !bone.parts.empty() && bone.parts.front()->tag == 100;
    const AnsiString now = bone.BlockText();
    bone.ReplaceParts(cuff_first ? cuff + now : now + cuff);
  }
  return true;
}

namespace {

// The hand or foot bone ending at the joint sized and placed by the
// descriptor; nothing for an empty part box (nothing to size).
bool FitLimbEnd(TU& figure, std::string_view descriptor, int joint) {
  if (descriptor.empty()) return false;
  const int i = figure.FindBoneByEndJoint(joint);
  if (i < 0 || figure.Po.size() <= static_cast<size_t>(joint)) return false;
  const TFitItems f = ReadFitItems(descriptor);
  TKG& bone = *figure.bones[static_cast<size_t>(i)];
  bone.CommitPartOffsets();
  const TRectD box = bone.PlacedBounds(false);
  if (!BoxHasSize(box)) return false;
  const TPointD a = figure.Po[static_cast<size_t>(joint - 1)];
  const TPointD b = figure.Po[static_cast<size_t>(joint)];
  const int length = WholeDistance(a, b);
  const double k = f.xiw > f.xih ? f.xiw * length / (box.right - box.left)
                                 : f.xih * length / (box.bottom - box.top);
  if (k > 0 && std::isfinite(k)) bone.ScaleAllParts(k, k);
  const double share = f.ll != 0 ? length / f.ll : 1;
  const TPointD mid = Midpoint(a, b);
  CentrePartsOn(bone, {mid.x - f.dx * share, mid.y - f.dy * share});
  return true;
}

}  // namespace

bool TU::FitHandToDescriptor(std::string_view descriptor, bool left) {
  return FitLimbEnd(*this, descriptor, left ? kLeftHandJoint : kRightHandJoint);
}

bool TU::FitFootToDescriptor(std::string_view descriptor, bool left) {
  return FitLimbEnd(*this, descriptor, left ? kLeftFootJoint : kRightFootJoint);
}

}  // namespace hlxk
