// Face parts put into their places on a figure's head bone by its facing:
// each chosen material replaces the family of its name; the face keeps the
// old face's size, the other parts go into slots laid out inside the face
// box, the left brow, eye and ear are mirrored copies of right-side
// materials, and side views squeeze the far half of a part.
#include <cmath>
#include <string_view>

#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/figure_editing.h"
#include "shapes/figure/figure_services.h"
#include "shapes/perspective.h"

namespace hlxk {

using figure_editing::BoneAtJoint;
using figure_editing::Joint;

namespace {

// The facing angles a placement knows; any other counts as front.
int Facing(const TU& f) {
  switch (f.Body_Ori) {
    case -30: case -60: case -90: case -120: case -150: case 180: return f.Body_Ori;
    default: return 0;
  }
}

enum class TEdgeX { kCentre, kLeft, kRight };
enum class TEdgeY { kCentre, kBottom };

struct TSlotRule {
  std::string_view name;
  std::initializer_list<int> excluded;
  bool mirrored;
  bool by_height;
  TEdgeX ax;
  TEdgeY ay;
};

const TSlotRule* RuleOf(std::string_view name) {
  static const TSlotRule rules[] = {
      {"Brow_L", {180, -150, -120, -90}, true, false, TEdgeX::kCentre, TEdgeY::kCentre},
      {"Brow_R", {180, -150, -120}, false, false, TEdgeX::kCentre, TEdgeY::kCentre},
      {"Eye_L", {180, -150, -120, -90}, true, false, TEdgeX::kCentre, TEdgeY::kCentre},
      {"Eye_R", {180, -150, -120}, false, false, TEdgeX::kCentre, TEdgeY::kCentre},
      {"Nose", {180, -150, -120}, false, true, TEdgeX::kCentre, TEdgeY::kBottom},
      {"Mouth", {180, -150, -120}, false, false, TEdgeX::kLeft, TEdgeY::kCentre},
      {"Ear_L", {-30, -60, -90, -120, -150}, true, true, TEdgeX::kRight, TEdgeY::kCentre},
      {"Ear_R", {}, false, true, TEdgeX::kLeft, TEdgeY::kCentre},
  };
  for (const TSlotRule& r : rules)
    if (EqualsNoCase(r.name, name)) return &r;
  return nullptr;
}

bool Excluded(const TSlotRule& rule, int facing) {
  for (int a : rule.excluded)
    if (a == facing) return true;
  return false;
}

// The face box before the placement.
TRectD FaceBoxOf(const TKG& head) {
  const TRectD face = head.PlacedBoundsByName("Face");
  return RectHasArea(face) ? face : head.PlacedBounds(false);
}

// The bone's parts without the family, then the material as that family
// one part group above the bone's highest; the last part is current.
void ReplaceFamily(TKG& head, std::string_view name, std::string_view material) {
  const int group = head.MaxGroupNumber() + 1;
  head.ReplaceParts(head.BlockTextExcept(name));
  head.ReadPartList(name, material, group);
  head.current_part = static_cast<int>(head.parts.size()) - 1;
}

// Every part named exactly like the family (an eye also its eyeball)
// mirrored left-right within the family's box width.
void MirrorFamily(TKG& head, std::string_view name) {
  head.CommitPartOffsets();
  const TRectD b = head.PartBoundsByName(name);
  const AnsiString ball = AnsiString(name) + "_B";
  for (auto& part : head.parts)
    if (part->UName == name || (EqualsNoCase(name, "Eye_L") && part->UName == ball))
      part->MirrorX(b.right - b.left);
  head.CommitPartOffsets();
}

// The family scaled from its design outline to the slot and moved so that
// the rule's edges of its placed box land on the slot's.
bool FitIntoSlot(TU& f, TKG& head, std::string_view name, const TRectD& slot, bool by_height, TEdgeX ax,
                 TEdgeY ay, bool final_move = true) {
  const TRectD p = head.PlacedBoundsByName(name);
  if (!RectHasArea(p)) return false;
  const double k = by_height ? (slot.bottom - slot.top) / (p.bottom - p.top)
                             : (slot.right - slot.left) / (p.right - p.left);
  head.PlaceBetween(Joint(f, head.p_idx1), Joint(f, head.p_idx2));
  head.ScaleNamedPartsFromDesign(name, k, k);
  head.CommitPartOffsets();
  if (!final_move) return true;
  const TRectD q = head.PlacedBoundsByName(name);
  const double dx = ax == TEdgeX::kLeft    ? slot.left - q.left
                    : ax == TEdgeX::kRight ? slot.right - q.right
                                           : RectCentre(slot).x - RectCentre(q).x;
  const double dy = ay == TEdgeY::kBottom ? slot.bottom - q.bottom : RectCentre(slot).y - RectCentre(q).y;
  head.MoveNamedParts(name, dx, dy);
  head.CommitPartOffsets();
  return true;
}

// The family moved across so that its placed box's left edge meets the
// face outline's left at the row.
void AlignToFaceFront(TKG& head, std::string_view name, const TRectD& slot, double row) {
  const double left = head.FamilyWidthAtY("Face", RectCentre(slot).x, row).left;
  head.MoveNamedParts(name, left - head.PlacedBoundsByName(name).left, 0);
  head.CommitPartOffsets();
}

// The far half of a turned face part drawn in.
void SqueezeForFacing(TKG& head, std::string_view name, int facing, const TRectD& slot) {
  struct TSqueeze {
    std::string_view name;
    int facing;
    double left, right;
    bool align;
  };
  static const TSqueeze table[] = {
      {"Brow_L", -30, 0.8, 1, false}, {"Brow_L", -60, 0.4, 1, false},
      {"Eye_L", -30, 0.6, 1, false},  {"Eye_L", -60, 0.2, 1, false},
      {"Brow_R", -90, 0.1, 0.85, true}, {"Eye_R", -90, 0.1, 0.85, true},
      {"Mouth", -30, 0.8, 1, false},  {"Mouth", -60, 0.4, 1, false},
      {"Mouth", -90, 0.05, 0.6, true},
  };
  for (const TSqueeze& s : table) {
    if (s.facing != facing || !EqualsNoCase(s.name, name)) continue;
    head.StretchFamilyX(name, s.left, s.right);
    head.CommitPartOffsets();
    if (s.align) AlignToFaceFront(head, name, slot, RectCentre(slot).y);
  }
}

// The ear row of the face box.
double EarRow(const TRectD& face) {
  const double h = face.bottom - face.top;
  const double f = h - h / 8 - h / 30;
  return face.top + h / 8 + f / 3 + f / 6;
}

// The face's largest part's colours given to the family's first part.
void TakeFaceColours(TKG& head, std::string_view name) {
  const TFamilyColours c = head.FamilyColours("Face");
  if (head.colours_found) head.SetFirstFamilyColours(name, c.brush, c.pen);
}

void PlaceEar(TU& f, TKG& head, bool left, std::string_view material) {
  const std::string_view name = left ? "Ear_L" : "Ear_R";
  const TSlotRule& rule = *RuleOf(name);
  const int facing = Facing(f);
  if (Excluded(rule, facing)) return;
  const TRectD face = FaceBoxOf(head);
  const AnsiString back = facing == 180 ? StandardMaterialText("后耳朵"_gbk) : AnsiString{};
  ReplaceFamily(head, name, facing == 180 ? std::string_view(back) : material);
  const TPenRecord pen = head.FamilyPen("Face");
  if (left) {
    head.SetFamilyPen(name, pen);
    MirrorFamily(head, name);
    head.StretchFamilyX(name, 0.5, 0.5);
  } else {
    double k = 1;
    if (facing == 0 || facing == 180) k = 0.5;
    if (facing == -30 || facing == -150) k = 0.65;
    if (facing == -60 || facing == -120) k = 0.8;
    head.StretchFamilyX(name, k, k);
  }
  head.CommitPartOffsets();
  TakeFaceColours(head, name);
  const TSpanX row = head.FamilyWidthAtY("Face", RectCentre(face).x, EarRow(face));
  const TRectD slot = TurnedFacePartRect(face, facing, name, left ? row.left : row.right);
  if (!FitIntoSlot(f, head, name, slot, true, rule.ax, rule.ay, left)) return;
  if (left) return;
  head.SetFamilyPen(name, pen);
  const TRectD q = head.PlacedBoundsByName(name);
  head.MoveNamedParts(name, slot.left - q.left, RectCentre(slot).y - RectCentre(q).y);
  head.CommitPartOffsets();
}

void PlaceNose(TU& f, TKG& head, std::string_view material, bool adapted) {
  const TSlotRule& rule = *RuleOf("Nose");
  const int facing = Facing(f);
  if (Excluded(rule, facing) || (facing == -90 && adapted)) return;
  const TRectD face = FaceBoxOf(head);
  ReplaceFamily(head, "Nose", material);
  head.CommitPartOffsets();
  head.StretchFamilyX("Nose", 0.33, 0.33);
  head.CommitPartOffsets();
  const TRectD slot = TurnedFacePartRect(face, facing, "Nose", 0);
  if (!FitIntoSlot(f, head, "Nose", slot, true, rule.ax, rule.ay)) return;
  const double w = head.PlacedBoundsByName("Nose").right - head.PlacedBoundsByName("Nose").left;
  if (adapted && (facing == -30 || facing == -60)) {
    const bool slight = facing == -30;
    head.StretchFamilyX("Nose", slight ? 0.8 : 0.5, slight ? 1.2 : 1.5);
    head.ShearFamily("Nose", slight ? 6 : 12);
    head.MoveNamedParts("Nose", -(slight ? w / 8 : w / 5), 0);
    head.CommitPartOffsets();
  } else if (facing == -90) {
    const double left = head.FamilyWidthAtY("Face", RectCentre(slot).x, slot.bottom).left;
    head.MoveNamedParts("Nose", left - head.PlacedBoundsByName("Nose").right, 0);
    head.CommitPartOffsets();
  }
}

void PlaceFace(TU& f, TKG& head, std::string_view material, int pen, int brush, const TRectD& reference,
               bool adapted) {
  const TRectD face = FaceBoxOf(head);
  ReplaceFamily(head, "Face", material);
  if (adapted) head.SetFirstFamilyColours("Face", brush, pen);
  if (head.HasFaceFamily("Face")) {
    const TFamilyColours c = head.FamilyColours("Face");
    for (int joint : {19, kLeftHandJoint, kRightHandJoint})
      if (TKG* skin = BoneAtJoint(f, joint)) skin->SetSkinColours(c.brush, c.pen);
  }
  head.CommitPartOffsets();
  const TRectD n = head.PlacedBoundsByName("Face");
  if (!RectHasArea(n)) return;
  double kx = (face.bottom - face.top) / (n.bottom - n.top), ky = kx;
  if (adapted) {
    const TRectD r = (reference.right > reference.left || reference.bottom > reference.top) ? reference : face;
    kx = (r.right - r.left) / (n.right - n.left);
    ky = (r.bottom - r.top) / (n.bottom - n.top);
    const int facing = Facing(f);
    if (facing == -150) kx *= 1.15;
    if (facing == -120 || facing == -90) kx *= 1.2;
    if (facing == -60 || facing == -30) kx *= 1.1;
  }
  head.ScaleFamily("Face", kx, ky);
  head.CommitPartOffsets();
  const TRectD now = head.PlacedBoundsByName("Face");
  head.MoveNamedParts("Face", RectCentre(face).x - RectCentre(now).x, RectCentre(face).y - RectCentre(now).y);
  head.CommitPartOffsets();
}

// Brows, eyes and the mouth: exactly their rule.
void PlaceBySlot(TU& f, TKG& head, std::string_view name, std::string_view material) {
  const TSlotRule& rule = *RuleOf(name);
  const int facing = Facing(f);
  if (Excluded(rule, facing)) return;
  const TRectD face = FaceBoxOf(head);
  ReplaceFamily(head, rule.name, material);
  if (rule.mirrored) MirrorFamily(head, rule.name);
  const TRectD slot = TurnedFacePartRect(face, facing, rule.name, 0);
  if (!FitIntoSlot(f, head, rule.name, slot, rule.by_height, rule.ax, rule.ay)) return;
  SqueezeForFacing(head, rule.name, facing, slot);
}

}  // namespace

void TU::PlaceFacePart(std::string_view name, std::string_view material, int pen, int brush,
                       const TRectD& reference, bool adapted) {
  TKG* head = BoneAtJoint(*this, kHeadJoint);
  if (head == nullptr) return;
  if (EqualsNoCase(name, "Face")) {
    PlaceFace(*this, *head, material, pen, brush, reference, adapted);
  } else if (EqualsNoCase(name, "Nose")) {
    PlaceNose(*this, *head, material, adapted);
  } else if (EqualsNoCase(name, "Ear_L") || EqualsNoCase(name, "Ear_R")) {
    PlaceEar(*this, *head, EqualsNoCase(name, "Ear_L"), material);
  } else if (RuleOf(name) != nullptr) {
    PlaceBySlot(*this, *head, name, material);
  }
}

}  // namespace hlxk
