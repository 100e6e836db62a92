// Part commands of a skeleton figure: simple parts added to the selected
// bone, copying and pasting parts, the paint order of a part or a bone,
// zooming a bone's parts or the whole figure, and the arm reach towards a
// point.
#include <cmath>
#include <string_view>

#include "shapes/figure/figure_editing.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/figure_editing.h"
#include "shapes/figure/figure_services.h"

namespace hlxk {

using figure_editing::BoneAtJoint;
using figure_editing::CurrentBone;
using figure_editing::CurrentPart;
using figure_editing::HasJoint;
using figure_editing::Joint;

namespace {

// The argument's items: what follows the first ",", cut at the next ones.
std::string_view AfterComma(std::string_view text) {
  const size_t comma = text.find(',');
  return comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
}

std::string_view BeforeComma(std::string_view text) { return text.substr(0, text.find(',')); }

int ItemValue(std::string_view text) { return TextToInt(Trim(BeforeComma(text))); }

// A whole-pixel point text.
AnsiString PointText(std::initializer_list<std::pair<int, int>> points) {
  AnsiString out;
  for (const auto& [x, y] : points) out += IntToText(x) + "," + IntToText(y) + ";";
  return out;
}

// What a new part is made of.
struct TNewPart {
  int shape = 0;
  int brush = 0;
  int pen = 0;
  double pen_width = -1;  // the default when negative
  int ustyle = 0;
  int light = 0;
  int light_per = -1;
  AnsiString page_outline;  // page coordinates; the bone's middle shape when empty
};

enum class TMiddleShape { kDiagonal, kDiamond, kSquare };

// Appends the part to the selected bone, at its middle unless an outline
// is given; it becomes current and part editing starts.
void AddToCurrentBone(TU& f, const TNewPart& spec, TMiddleShape middle) {
  if (f.selected_joint < 0) return;
  TKG* bone = CurrentBone(f);
  if (bone == nullptr) return;
  const TPointD a = Joint(f, bone->p_idx1), b = Joint(f, bone->p_idx2);
  const int cx = FloorToInt(a.x + b.x) / 2;
  const int cy = FloorToInt(a.y + b.y) / 2;
  AnsiString outline;
  if (!Trim(spec.page_outline).empty()) {
    outline = spec.page_outline;
  } else if (middle == TMiddleShape::kDiagonal) {
    outline = PointText({{cx - 10, cy - 10}, {cx + 10, cy + 10}});
  } else if (middle == TMiddleShape::kDiamond) {
    outline = PointText({{cx, cy - 10}, {cx - 10, cy}, {cx, cy + 10}, {cx + 10, cy}});
  } else {
    outline = PointText({{cx - 10, cy - 10}, {cx - 10, cy + 10}, {cx + 10, cy + 10}, {cx + 10, cy - 10}});
  }
  const int index = bone->AddPart(0, 0, spec.shape, spec.brush, outline);
  TKU& part = *bone->parts[static_cast<size_t>(index)];
  // A given outline is in page coordinates.
  if (!Trim(spec.page_outline).empty()) part.MoveBy(-f.Left, -f.Top);
  part.PenColor = spec.pen;
  if (spec.pen_width >= 0) part.PenWidth = spec.pen_width;
  part.UStyle = spec.ustyle;
  if (spec.light != 0) part.light = spec.light;
  if (spec.light_per >= 0) part.light_per = spec.light_per;
  f.part_editing = true;
}

// Brush colour before the next ",", pen colour all that follows it.
TNewPart BrushAndPen(std::string_view text, int shape) {
  const std::string_view values = AfterComma(text);
  TNewPart spec;
  spec.shape = shape;
  spec.brush = ItemValue(values);
  spec.pen = TextToInt(Trim(AfterComma(values)));
  return spec;
}

// Colour items and an outline after the third "," of the argument.
TNewPart AreaPart(std::string_view text, bool equal_fill_and_pen) {
  const std::string_view first = AfterComma(text);
  const std::string_view second = AfterComma(first);
  TNewPart spec;
  spec.brush = ItemValue(first);
  if (equal_fill_and_pen) {
    spec.pen = spec.brush;
    spec.pen_width = ItemValue(second);
    spec.ustyle = 1;
  } else {
    spec.pen = ItemValue(second);
  }
  spec.page_outline.assign(AfterComma(second));
  return spec;
}

// Every bone anchored at its start joint, as a bone text is written.
void AnchorForText(TU& f) {
  for (auto& bone : f.bones) {
    bone->CommitPartOffsets();
    if (HasJoint(f, bone->p_idx1)) {
      const TPointD p = Joint(f, bone->p_idx1);
      bone->MoveAnchorTo(p.x, p.y);
    }
  }
}

// The current part, or with part 0 current the bone, moves to the front
// (painted first) or the back of its array.
int PlaceSelection(TU& f, bool first) {
  const int entry = f.selected_joint;
  const int b = f.CurrentBoneIndex();
  if (b < 0) return entry;
  AnchorForText(f);
  TKG& bone = *f.bones[static_cast<size_t>(b)];
  if (bone.current_part != 0) {
    if (first)
      bone.SendCurrentPartBack();
    else
      bone.BringCurrentPartFront();
    return entry;
  }
  AnsiString before, after;
  for (size_t i = 0; i < f.bones.size(); ++i) {
    if (static_cast<int>(i) == b) continue;
    (static_cast<int>(i) < b ? before : after) += f.bones[i]->BlockText();
  }
  const AnsiString moved = bone.BlockText();
  f.ReadBones(first ? moved + before + after : before + after + moved);
  if (TKG* again = BoneAtJoint(f, f.selected_joint)) again->current_part = 0;
  return entry;
}

// Pending offsets are committed before the selection scales.
void ScaleBoneSelection(TKG& bone, bool selection, double f) {
  bone.CommitPartOffsets();
  bone.ScaleSelection(selection, f);
}

}  // namespace

// --- Adding parts --------------------------------------------------------------------------------

void TU::AddLinePart(std::string_view text) {
  TNewPart spec;
  spec.shape = 81;
  spec.brush = ItemValue(AfterComma(text));
  AddToCurrentBone(*this, spec, TMiddleShape::kDiagonal);
}

void TU::AddAreaPart(std::string_view text) {
  AddToCurrentBone(*this, AreaPart(text, false), TMiddleShape::kDiamond);
}

void TU::AddAreaPartB(std::string_view text) {
  AddToCurrentBone(*this, AreaPart(text, true), TMiddleShape::kDiamond);
}

void TU::AddCirclePart(std::string_view text) {
  AddToCurrentBone(*this, BrushAndPen(text, kPartEllipse), TMiddleShape::kDiagonal);
}

void TU::AddLightPart(std::string_view text) {
  AddToCurrentBone(*this, BrushAndPen(text, 5), TMiddleShape::kSquare);
}

void TU::AddDarkPart(std::string_view text) {
  AddToCurrentBone(*this, BrushAndPen(text, 6), TMiddleShape::kSquare);
}

void TU::AddLightTexturePart(std::string_view) {
  TNewPart spec;
  spec.light = 151;
  spec.light_per = 5;
  AddToCurrentBone(*this, spec, TMiddleShape::kSquare);
}

void TU::AddDarkTexturePart(std::string_view) {
  TNewPart spec;
  spec.light = 152;
  spec.light_per = 5;
  AddToCurrentBone(*this, spec, TMiddleShape::kSquare);
}

// --- Hidden edges, copies and pastes ---------------------------------------------------------------

void TU::ToggleCurrentPartPoDel() {
  if (selected_joint < 0) return;
  if (TKG* bone = CurrentBone(*this)) bone->TogglePoDelOfCurrent();
}

void TU::ClearCurrentPartPoDel() {
  if (selected_joint < 0) return;
  if (TKG* bone = CurrentBone(*this)) bone->ClearPoDelOfCurrent();
}

void TU::DuplicateSelectedPart() {
  if (selected_joint < 0) return;
  TKG* bone = CurrentBone(*this);
  if (bone != nullptr && CurrentPart(*bone) != nullptr) bone->DuplicateCurrentPart();
}

AnsiString TU::CopySelectedPartText() {
  if (selected_joint < 0) return {};
  TKG* bone = CurrentBone(*this);
  if (bone != nullptr && CurrentPart(*bone) != nullptr) return bone->CopyCurrentPartText();
  return {};
}

AnsiString TU::PasteParts(std::string_view text) {
  if (Trim(text).empty()) return "没有复制元素"_gbk;
  int b = CurrentBoneIndex();
  if (b < 0) b = HeadBoneIndex();
  if (b < 0) return {};
  AddPartGroupFitted(bones[static_cast<size_t>(b)]->p_idx2, text);
  return {};
}

// --- Paint order ----------------------------------------------------------------------------------

int TU::PlaceSelectionFirst() {
  if (!joint_mode) return -1;
  return PlaceSelection(*this, true);
}

int TU::PlaceSelectionLast() { return PlaceSelection(*this, false); }

// --- Zoom ------------------------------------------------------------------------------------------

void TU::ZoomSelection(double factor) {
  if (TKG* bone = CurrentBone(*this)) {
    ScaleBoneSelection(*bone, part_editing, factor);
    return;
  }
  // Without a bone the whole figure grows about its start.
  BeginTransform();
  ScaleFromStart(factor, factor);
  FitPartsToBones();
  ScaleBoneParts(factor, factor);
  Normalize();
}

void TU::ZoomAllBones(double factor) {
  for (auto& bone : bones) ScaleBoneSelection(*bone, true, factor);
}

void TU::ZoomBone(int joint, double factor) {
  TKG* bone = BoneAtJoint(*this, joint);
  if (bone == nullptr) return;
  bone->current_part = -1;
  ScaleBoneSelection(*bone, true, factor);
}

// --- Arm reach --------------------------------------------------------------------------------------

}  // namespace hlxk
