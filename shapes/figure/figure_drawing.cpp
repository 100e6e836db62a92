// Painting skeleton figures (kind 2222) bone by bone in paint order, the
// turned head, the four-limbed stick figure (kind 2777), and the editing
// overlays of both: the stick lines, the selected bone's part outlines,
// the hand and foot orientation tick and the hold-parts frame.
//
// Coordinates: joints and part points are relative to the figure's
// Left/Top.  A bone's parts are painted at the origin, shifted by the
// bone's start joint minus its anchor (zero under the hold-parts flag,
// where the anchor stands in for the start joint).  Overlays work in whole
// pixels.
#include <cmath>

#include "shapes/figure/body_part.h"
#include "shapes/figure/figure_services.h"
#include "shapes/figure/held_group_source.h"
#include "shapes/geometry.h"

namespace hlxk {

using platform::TBitmap;
using platform::TCanvas;

namespace {

constexpr int kLime = 0x00FF00;
constexpr size_t kStickFigureJoints = 20;

bool HasJoint(const TU& u, int joint) { return joint >= 0 && static_cast<size_t>(joint) < u.Po.size(); }

// A joint in whole page pixels: the origin rounded down plus the joint
// rounded down.
TPoint PageJoint(const TU& u, int joint) {
  const TPointD& p = u.Po[static_cast<size_t>(joint)];
  return {FloorToInt(u.Left) + FloorToInt(p.x), FloorToInt(u.Top) + FloorToInt(p.y)};
}

// A polyline through the joints in whole page pixels; nothing when one of
// them is missing.
void JointPolyline(TCanvas& canvas, const TU& u, std::initializer_list<int> joints) {
  TmyPo line;
  for (int j : joints) {
    if (!HasJoint(u, j)) return;
    line.push_back(PageJoint(u, j));
  }
  canvas.Polyline(line);
}

// The stick figure's own graph: the hexagonal body, neck and head, four
// limbs of three segments.
constexpr std::initializer_list<int> kStickBody = {0, 1, 2, 3, 4, 5, 0};
constexpr std::initializer_list<int> kStickHead = {0, 6, 7};
constexpr std::initializer_list<int> kStickLimb1 = {1, 8, 9, 10};
constexpr std::initializer_list<int> kStickLimb2 = {2, 11, 12, 13};
constexpr std::initializer_list<int> kStickLimb3 = {3, 14, 15, 16};
constexpr std::initializer_list<int> kStickLimb4 = {4, 17, 18, 19};

void StickGraph(TCanvas& canvas, const TU& u) {
  for (auto joints : {kStickBody, kStickHead, kStickLimb1, kStickLimb2, kStickLimb3, kStickLimb4})
    JointPolyline(canvas, u, joints);
}

bool IsHandOrFootStart(int joint) { return joint == 3 || joint == 7 || joint == 13 || joint == 17; }

}  // namespace

// --- Held groups --------------------------------------------------------------------------------

namespace {

HeldGroupSource& DefaultHeldGroups() {
  static HeldGroupSource none;
  return none;
}

HeldGroupSource*& HeldGroupSlot() {
  static HeldGroupSource* current = &DefaultHeldGroups();
  return current;
}

}  // namespace

HeldGroupSource& HeldGroups() { return *HeldGroupSlot(); }

void SetHeldGroupSource(HeldGroupSource* source) {
  HeldGroupSlot() = source != nullptr ? source : &DefaultHeldGroups();
}

bool TKG::HasHeldGroup() const { return held_layer >= 0 && held_group >= 0; }

void TKG::DrawHeldGroup(TBitmap& bitmap) const {
  HeldGroups().PaintHeldGroup(held_layer, held_group, bitmap);
}

// --- Figures ----------------------------------------------------------------------------------

void TU::DrawFigure(TBitmap& bitmap) {
  if (Shape != kSkeletonFigureKind) return;
  JoinLimbSeams();
  DrawBones(bitmap, Left, Top);
}

TPointD TU::BonePaintStart(const TKG& bone) const {
  // Under the hold-parts flag, and for a start joint that is not in the
  // joint list, the parts are painted where they were placed.
  if (hold_parts || !HasJoint(*this, bone.p_idx1)) return {bone.anchor_x, bone.anchor_y};
  return Po[static_cast<size_t>(bone.p_idx1)];
}

void TU::DrawBones(TBitmap& bitmap, double ox, double oy) {
  for (auto& bone : bones) {
    if (bone->p_idx2 == kHeadJoint) bone->tears_level = KG_Smile_Tears;
    const TPointD start = BonePaintStart(*bone);
    bone->Draw(bitmap, Body_Ori, ox, oy, start.x, start.y);
  }
}

void TU::DrawBone(TBitmap& bitmap, int end_joint) {
  const int i = FindBoneByEndJoint(end_joint);
  if (i < 0) return;
  TKG& bone = *bones[static_cast<size_t>(i)];
  const TPointD start = BonePaintStart(bone);
  bone.Draw(bitmap, Body_Ori, Left, Top, start.x, start.y);
}

void TKG::Draw(TBitmap& bitmap, int body_ori, double ox, double oy, double sx, double sy) {
  const bool held = HasHeldGroup();
  if (held && held_behind) DrawHeldGroup(bitmap);
  // A head turned up to a full profile (|facing| <= 90) still shows its face,
  // drawn for that side; only one turned further away shows the back of the head.
  if (p_idx2 == kHeadJoint && std::abs(body_ori) > 90)
    DrawTurnedHead(bitmap, ox, oy, sx, sy);
  else
    DrawParts(bitmap, ox, oy, sx, sy);
  if (held && !held_behind) DrawHeldGroup(bitmap);
}

void TKG::DrawParts(TBitmap& bitmap, double ox, double oy, double sx, double sy) {
  for (auto& part : parts) part->Draw(bitmap, ox, oy, sx - anchor_x, sy - anchor_y);
  DrawTears(bitmap, ox + sx - anchor_x, oy + sy - anchor_y);
}

void TKG::DrawTurnedHead(TBitmap& bitmap, double ox, double oy, double sx, double sy) {
  if (parts.empty()) return;
  const double dx = sx - anchor_x;
  const double dy = sy - anchor_y;
  int pen = 0;
  int brush = 0;
  const int hair = LargestHairPart();
  if (hair >= 0) {
    pen = parts[static_cast<size_t>(hair)]->PenColor;
    brush = parts[static_cast<size_t>(hair)]->BrushColor;
  }
  auto named = [](const TKU& part, std::string_view name) { return EqualsNoCase(part.UName, name); };
  for (auto& part : parts)
    if (named(*part, "Ear_L") || named(*part, "Ear_R")) part->Draw(bitmap, ox, oy, dx, dy);
  for (auto& part : parts) {
    if (!named(*part, "Face")) continue;
    const int own_pen = part->PenColor;
    const int own_brush = part->BrushColor;
    part->PenColor = pen;
    part->BrushColor = brush;
    part->Draw(bitmap, ox, oy, dx, dy);
    part->PenColor = own_pen;
    part->BrushColor = own_brush;
  }
  for (auto& part : parts)
    if (named(*part, "Hair")) part->Draw(bitmap, ox, oy, dx, dy);
}

// --- The stick figure ------------------------------------------------------------------------------

void TU::DrawStickFigure(TBitmap& bitmap) {
  // A stick figure has 20 joints; fewer is a damaged shape, drawn not at all.
  if (Shape != kStickFigureKind || Po.size() < kStickFigureJoints) return;
  TCanvas& canvas = *bitmap.Canvas;
  canvas.Pen->Width = 1;
  canvas.Pen->Style = platform::psSolid;
  canvas.Brush->Style = platform::bsClear;
  StickGraph(canvas, *this);
  static constexpr int kSegments[14][2] = {{0, 6},   {6, 7},   {1, 8},   {8, 9},   {9, 10},
                                           {2, 11},  {11, 12}, {12, 13}, {3, 14},  {14, 15},
                                           {15, 16}, {4, 17},  {17, 18}, {18, 19}};
  for (const auto& s : kSegments) {
    const TPoint a = PageJoint(*this, s[0]);
    const TPoint b = PageJoint(*this, s[1]);
    LimbCapsuleDraw(canvas, a.x, a.y, b.x, b.y, light_x, 0);
  }
}

// --- Overlays ------------------------------------------------------------------------------------

void TU::DrawSkeletonLines(TCanvas& canvas) {
  canvas.Pen->Color = 0;
  canvas.Pen->Width = 1;
  canvas.Pen->Style = platform::psSolid;
  canvas.Brush->Style = platform::bsClear;
  if (Shape == kStickFigureKind) {
    // The stick figure has no joint 20: its overlay follows its own graph.
    StickGraph(canvas, *this);
    return;
  }
  JointPolyline(canvas, *this, {0, 1, 2, 3, 4});
  JointPolyline(canvas, *this, {0, 5, 6, 7, 8});
  JointPolyline(canvas, *this, {0, 9, 10, 11, 12, 13, 14});
  JointPolyline(canvas, *this, {10, 15, 16, 17, 18});
  JointPolyline(canvas, *this, {0, 19, 20});
}

void TU::DrawBoneOverlay(TCanvas& canvas, int ox, int oy) {
  const int joint = selected_joint >= 0 ? selected_joint : po_idx;
  if (joint < 0) return;
  for (auto& bone : bones) {
    if (bone->p_idx2 != joint) continue;
    if (!joint_mode) {
      bone->current_part = -1;
    } else {
      // The start joint as it stands (the anchor for one not in the list).
      const TPointD start = HasJoint(*this, bone->p_idx1) ? Po[static_cast<size_t>(bone->p_idx1)]
                                                          : TPointD{bone->anchor_x, bone->anchor_y};
      bone->DrawEditOverlay(canvas, ox, oy, part_editing, FloorToInt(start.x), FloorToInt(start.y));
    }
    if (!IsHandOrFootStart(bone->p_idx1) || !HasJoint(*this, bone->p_idx1) ||
        !HasJoint(*this, bone->p_idx2))
      continue;
    // The orientation tick: 15 pixels from beside the bone to its middle,
    // on the one side or the other by the orient flag.
    const TPointD a = Po[static_cast<size_t>(bone->p_idx1)];
    const TPointD b = Po[static_cast<size_t>(bone->p_idx2)];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len <= 0) continue;
    const double dx = (b.x - a.x) / len;
    const double dy = (b.y - a.y) / len;
    const double mx = Left + (a.x + b.x) / 2;
    const double my = Top + (a.y + b.y) / 2;
    const double side = bone->orient ? -15 : 15;
    canvas.Pen->Color = kLime;
    canvas.Pen->Width = 4;
    canvas.Pen->Style = platform::psSolid;
    canvas.Brush->Color = kLime;
    canvas.Brush->Style = platform::bsSolid;
    canvas.MoveTo(FloorToInt(mx + side * -dy), FloorToInt(my + side * dx));
    canvas.LineTo(FloorToInt(mx), FloorToInt(my));
    canvas.Pen->Width = 1;
  }
}

void TKG::DrawEditOverlay(TCanvas& canvas, int ox, int oy, bool part_editing, int sx, int sy) {
  const int x = ox + sx - FloorToInt(anchor_x);
  const int y = oy + sy - FloorToInt(anchor_y);
  TKU* current = CurrentPart();
  if (current != nullptr) current->HandleColor = current_part == 0 ? clRed : clBlue;
  auto frame = [&](const TRectD& box, TColor colour) {
    if (!RectHasArea(box)) return;
    canvas.Pen->Color = colour;
    canvas.Pen->Width = 1;
    canvas.Pen->Style = platform::psSolid;
    canvas.Brush->Style = platform::bsClear;
    canvas.Rectangle(FloorToInt(box.left) + x, FloorToInt(box.top) + y, FloorToInt(box.right) + x,
                     FloorToInt(box.bottom) + y);
  };
  if (part_editing && current != nullptr) {
    if (CountPartsNamed(current->UName) < 2)
      current->DrawHandles(canvas, x, y, 0, 0);
    else
      frame(PartBoundsByName(current->UName), clBlue);
    return;
  }
  for (auto& part : parts) part->DrawSelectionOutline(canvas, x, y, 0, 0);
  frame(Bounds(), clRed);
}

bool TU::DrawHoldFrame(TCanvas& canvas) {
  if (!hold_parts) return false;
  const int x1 = LeftInt();
  const int y1 = TopInt();
  const int x2 = x1 + Width;
  const int y2 = y1 + Height;
  canvas.Pen->Color = clRed;
  canvas.Pen->Width = 1;
  canvas.Pen->Style = platform::psSolid;
  canvas.Brush->Style = platform::bsClear;
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y1);
  canvas.LineTo(x2, y2);
  canvas.LineTo(x1, y2);
  canvas.LineTo(x1, y1);
  for (TPoint c : {TPoint{x1, y1}, TPoint{x2, y1}, TPoint{x2, y2}, TPoint{x1, y2}})
    canvas.Ellipse(c.x - 5, c.y - 5, c.x + 5, c.y + 5);
  return true;
}

}  // namespace hlxk
