#include "shapes/figure/figure_services.h"

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "shapes/coordinate_limit.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/joint_list.h"
#include "foundation/block_lines.h"
#include "foundation/text_helpers.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

// A comma list of joints: items trimmed, empty items left out, each read as
// an integer (0 when it is not a number).
std::vector<int> ParseJointList(std::string_view list) {
  std::vector<int> joints;
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    const AnsiString item = Trim(list.substr(start, comma - start));
    if (!item.empty()) joints.push_back(TextToInt(item));
    start = comma + 1;
  }
  return joints;
}

// --- Bones of a figure ---------------------------------------------------------

namespace {

bool HasJoint(const TU& u, int joint) {
  return joint >= 0 && static_cast<size_t>(joint) < u.Po.size();
}

// A bone text's length and hash; the empty text gives (0, 0).
std::pair<size_t, size_t> Fingerprint(std::string_view text) {
  if (text.empty()) return {0, 0};
  return {text.size(), std::hash<std::string_view>{}(text)};
}

// The bones of a bone text for a figure with these joints.
std::vector<std::unique_ptr<TKG>> ParseBones(std::string_view text, const TmyPoD& joint_points) {
  std::vector<std::unique_ptr<TKG>> bones;
  const size_t joints = joint_points.size();
  TKG* bone = nullptr;
  TKU* part = nullptr;
  block_lines::ForEachLine(text, [&](std::string_view line) {
    std::string_view key;
    std::string_view value;
    block_lines::SplitLine(line, key, value);
    auto is = [&](std::string_view k) { return EqualsNoCase(key, k); };
    if (is("KG") || is("G")) {
      bones.push_back(std::make_unique<TKG>());
      bone = bones.back().get();
      part = nullptr;
      return;
    }
    if (bone == nullptr) return;  // lines before the first bone are dropped
    if (is("orient")) {
      bone->orient = IsTrueText(value);
    } else if (is("tagname")) {
      bone->tagname.assign(value);
    } else if (is("part_variant")) {
      bone->spare_variants.push_back(UnescapeBreaks78(value));
    } else if (is("variant_slot")) {
      bone->variant_slot = TextToInt(value);
    } else if (is("p_idx2")) {
      bone->p_idx2 = TextToInt(value);
    } else if (is("p_idx1")) {
      bone->p_idx1 = TextToInt(value);
      // A start joint outside the joint list keeps its number but gives no
      // anchor.
      if (bone->p_idx1 >= 0 && static_cast<size_t>(bone->p_idx1) < joints) {
        const TPointD& p = joint_points[static_cast<size_t>(bone->p_idx1)];
        bone->SetAnchor(p.x, p.y);
      }
    } else if (is("KGEnd") || is("GEnd")) {
      for (auto& u : bone->parts) u->UpdateSize();
    } else if (is("KU") || is("U")) {
      bone->parts.push_back(std::make_unique<TKU>());
      part = bone->parts.back().get();
    } else if (is("KUEnd") || is("UEnd") || is("design")) {
      // nothing
    } else if (part != nullptr) {
      part->ReadKey(key, value);
    }
  });
  return bones;
}

}  // namespace

void TU::ReadBones(std::string_view text) {
  ClearBones();
  bones = ParseBones(text, Po);
  bones_text.assign(text);
  bones_read = std::make_unique<TBonesRead>();
  bones_read->joints = Po;
}

std::pair<size_t, size_t> TU::ReadBonesFingerprint() {
  if (!bones_read) return {0, 0};
  TBonesRead& read = *bones_read;
  if (!read.known) {
    // The bones read again from their text, as they stood after the read,
    // and written as a plain save would have written them then (a material
    // write without box parts is the same text).
    const std::vector<std::unique_ptr<TKG>> then = ParseBones(bones_text, read.joints);
    AnsiString settled;
    for (const auto& b : then) {
      const bool known = b->p_idx1 >= 0 && static_cast<size_t>(b->p_idx1) < read.joints.size();
      settled += b->SettledText(known ? read.joints[static_cast<size_t>(b->p_idx1)] : TPointD{}, known,
                                false);
    }
    std::tie(read.size, read.hash) = Fingerprint(settled);
    read.known = true;
    read.joints = TmyPoD();
  }
  return {read.size, read.hash};
}

AnsiString TU::WriteBones(std::string_view joint_list, bool as_material) {
  for (auto& bone : bones) {
    bone->CommitPartOffsets();
    if (HasJoint(*this, bone->p_idx1)) {
      const TPointD& p = Po[static_cast<size_t>(bone->p_idx1)];
      bone->MoveAnchorTo(p.x, p.y);
    }
  }
  // The bones asked for, in the order asked; all of them without a list.
  std::vector<size_t> chosen;
  if (Trim(joint_list).empty()) {
    for (size_t i = 0; i < bones.size(); ++i) chosen.push_back(i);
  } else {
    for (int joint : ParseJointList(joint_list)) {
      const int i = FindBoneByEndJoint(joint);
      if (i >= 0) chosen.push_back(static_cast<size_t>(i));
    }
  }
  AnsiString out;
  for (size_t i : chosen) out += bones[i]->BlockText(as_material);
  // All bones in their own order, written as they were read: the text they
  // were read from is given back byte for byte.
  bool all_in_order = chosen.size() == bones.size();
  for (size_t k = 0; all_in_order && k < chosen.size(); ++k) all_in_order = chosen[k] == k;
  if (all_in_order && Fingerprint(out) == ReadBonesFingerprint()) return bones_text;
  return out;
}

void TU::ClearBones() {
  bones.clear();
  bones_text.clear();
  bones_read.reset();
}

int TU::FindBoneByStartJoint(int joint) const {
  if (joint < 0) return -1;
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i]->p_idx1 == joint) return static_cast<int>(i);
  return -1;
}

TPointD TU::BoneStartPoint(int bone) const {
  if (bone < 0 || static_cast<size_t>(bone) >= bones.size()) return {};
  const int joint = bones[static_cast<size_t>(bone)]->p_idx1;
  return HasJoint(*this, joint) ? Po[static_cast<size_t>(joint)] : TPointD{};
}

AnsiString TU::PartNameList() const {
  if (Shape != kSkeletonFigureKind) return {};
  // Sorted without regard to ASCII case: the names are upper-cased.
  std::vector<AnsiString> names;
  for (const auto& bone : bones) bone->AddPartNames(names);
  AnsiString out;
  for (const AnsiString& n : names) out += n + "\r\n";
  return out;
}

int TU::FindBoneByEndJoint(int joint) const {
  if (joint < 0) return -1;
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i]->p_idx2 == joint) return static_cast<int>(i);
  return -1;
}

AnsiString TU::MarkedHandFootJoints() const {
  AnsiString out;
  for (int joint : {4, 8, 14, 18}) {
    const int i = FindBoneByEndJoint(joint);
    if (i >= 0 && bones[static_cast<size_t>(i)]->orient) {
      out += IntToText(joint);
      out += ',';
    }
  }
  return out;
}

AnsiString TU::BoneEndJointList(std::string_view joint_list) const {
  AnsiString out;
  if (Trim(joint_list).empty()) {
    for (const auto& bone : bones) {
      out += IntToText(bone->p_idx2);
      out += ',';
    }
    return out;
  }
  for (int joint : ParseJointList(joint_list)) {
    const int i = FindBoneByEndJoint(joint);
    if (i < 0) continue;
    out += IntToText(bones[static_cast<size_t>(i)]->p_idx2);
    out += ',';
  }
  return out;
}

void TU::MoveBones(double dx, double dy) {
  for (auto& bone : bones) bone->MoveAllParts(dx, dy);
}

int TU::SetAnchorsToStartJoints() {
  for (size_t i = 0; i < bones.size(); ++i) {
    if (!HasJoint(*this, bones[i]->p_idx1)) continue;
    const TPointD p = BoneStartPoint(static_cast<int>(i));
    bones[i]->SetAnchor(p.x, p.y);
  }
  return static_cast<int>(bones.size());
}

void TU::ClearPartPolygonCaches() {
  for (auto& bone : bones) bone->ClearArcPolygons();
}

// --- Dot sizes ------------------------------------------------------------------

AnsiString TU::WriteDotSizes() const {
  if (Dot_Size.empty()) return {};
  AnsiString out = "Dot_Size=";
  for (double s : Dot_Size) {
    out += RealToText(s);
    out += ',';
  }
  return out;
}

void TU::ReadDotSizes(std::string_view text) {
  const int n = CountCharIn(',', text);
  Dot_Size.assign(static_cast<size_t>(n), 0.0);
  int i = 0;
  std::string number;
  for (char ch : text) {
    if (i >= n) break;
    if (ch == ',') {
      Dot_Size[static_cast<size_t>(i++)] = ClampStampScale(TextToReal(number));
      number.clear();
    } else {
      number += ch;
    }
  }
}

// --- Light curves -----------------------------------------------------------------

bool TU::IsLightCurve() const {
  return !deleted && Shape == TShapeKind::kLine &&
         (light_type == 1 || light_type == 2 || light_type == 11 || light_type == 12);
}

}  // namespace hlxk
