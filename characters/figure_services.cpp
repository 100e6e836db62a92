#include "shapes/figure_services.h"

#include <string>

#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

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

}  // namespace

// --- Bone --------------------------------------------------------------------

void TKG::CommitPartOffsets() {
  // A bone without parts has no pending offsets.
}

TRectD TKG::Bounds() const {
  // Empty when hidden, and empty while the bone holds no parts.
  return TRectD{};
}

// --- Bones of a figure ---------------------------------------------------------

void TU::ReadBones(std::string_view text) {
  bones.clear();
  bones_text.assign(text);
}

AnsiString TU::WriteBones(std::string_view joint_list) {
  if (bones.empty()) {
    // The bone text is kept whole as it was read.  A request for some bones
    // gets all of it: nothing is known yet about which bone is which, and
    // handing out too much loses less than handing out nothing.
    return bones_text;
  }
  for (auto& bone : bones) bone->CommitPartOffsets();
  AnsiString out;
  if (Trim(joint_list).empty()) {
    for (const auto& bone : bones) out += bone->raw_text;
    return out;
  }
  for (int joint : ParseJointList(joint_list)) {
    const int i = FindBoneByEndJoint(joint);
    if (i >= 0) out += bones[static_cast<size_t>(i)]->raw_text;
  }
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
  // Parts move with their bones; bones without parts have nothing to move.
  (void)dx;
  (void)dy;
}

int TU::SyncBoneAnchors() { return static_cast<int>(bones.size()); }

void TU::RefreshBones() {}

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
      Dot_Size[static_cast<size_t>(i++)] = TextToReal(number);
      number.clear();
    } else {
      number += ch;
    }
  }
}

// --- Light curves -----------------------------------------------------------------

bool TU::IsLightCurve() const {
  return !deleted && Shape == 81 &&
         (light_type == 1 || light_type == 2 || light_type == 11 || light_type == 12);
}

}  // namespace hlxk
