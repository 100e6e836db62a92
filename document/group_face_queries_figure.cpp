// Group operations on its skeleton figures: body-part points, face steps
// and expressions, pose and bone export texts, figure parts in front or
// behind, hover and hit answers, and the paint-order entries and per-bone
// painting through which a layer interleaves figure bones with groups.
#include <array>
#include <cmath>

#include "document/figure_part_services.h"
#include "document/group.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/canvas.h"
#include "shapes/figure/figure_services.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// Index of the first live skeleton figure of the group; -1 when none.
int FirstLiveFigure(const TG& g) {
  // Callers need no test of their own for a deleted group: it reads the same as a group without a
  // figure.
  if (g.Deleted) return -1;
  return g.FindShape(kSkeletonFigureKind);
}

}  // namespace

// Not a pure query: for the two places handled at the end it also changes, through SetBoneBehind,
// how a bone is layered. The result starts as the centre of the group with figure and bone at -1,
// and each step that succeeds refines it.
TG::TBodyPartPoint TG::BodyPartPoint(std::string_view place) {
  const TRectD b = GetBounds();
  TBodyPartPoint result{(b.left + b.right) / 2, (b.top + b.bottom) / 2, -1, -1};
  // The edge names keep the centre of the bounds.
  if (IsEdgePlaceWord(place)) return result;
  const int slot = BodyPartIndex(place);
  const int f = FirstLiveFigure(*this);
  if (f < 0) return result;
  TU& figure = *Unit(f);
  result.figure = f;
  const int bone = figure.FindBoneByEndJoint(slot);
  if (bone >= 0) {
    // The bone's bounds are relative to the figure, so its Left and Top are added: parts from 10
    // to 30 in a figure at Left 100 give x = 120.
    const TRectD parts = figure.bones[static_cast<size_t>(bone)]->Bounds();
    result.x = (parts.left + parts.right) / 2 + figure.Left;
    result.y = (parts.top + parts.bottom) / 2 + figure.Top;
    result.bone = bone;
  }
  const int bone_count = static_cast<int>(figure.bones.size());
  // The branches below use bone 0 or the last bone, which do not exist in a figure without bones.
  if (bone_count == 0) return result;
  // Only the bone is replaced here; x and y keep the point found above. Body_Ori decides which end
  // of the bone list is taken: the last bone, set behind, or bone 0, set not behind.
  if (place == "背后"_gbk) {
    if (figure.Body_Ori != 0) {
      result.bone = bone_count - 1;
      FigureParts().SetBoneBehind(figure, result.bone, true);
    } else {
      result.bone = 0;
      FigureParts().SetBoneBehind(figure, 0, false);
    }
  } else if (place == "胸前"_gbk) {
    if (figure.Body_Ori != 0) {
      result.bone = 0;
      FigureParts().SetBoneBehind(figure, 0, false);
    } else {
      // The loop does not stop at the first match. With cover bones at 2 and 5 both are set behind
      // and the result names 5. Without any, the bone found by the joint stays.
      for (int i = 0; i < bone_count; ++i) {
        if (!IsBodyCoverSlot(figure.bones[static_cast<size_t>(i)]->p_idx2)) continue;
        result.bone = i;
        FigureParts().SetBoneBehind(figure, i, true);
      }
    }
  }
  return result;
}

double TG::BodyPartAngle(std::string_view place) const {
  // An empty place, an edge word and a group without a figure all give 0, which cannot be told
  // from a real angle of 0.
  if (place.empty() || IsEdgePlaceWord(place)) return 0;
  const int f = FirstLiveFigure(*this);
  return f < 0 ? 0 : Unit(f)->BoneAngle(BodyPartIndex(place));
}

bool TG::AnimateFigureFace(int eye_step, int mouth_step) {
  const int f = FirstLiveFigure(*this);
  if (f < 0) return false;
  TU& figure = *Unit(f);
  // The head parts are animated only when some bone ends at the head joint.
  if (figure.FindBoneByEndJoint(kHeadJoint) < 0) return false;
  FigureParts().AnimateHeadParts(figure, eye_step, mouth_step);
  return false;
}

bool TG::ApplyFaceExpression(std::string_view expression) {
  // The shapes are tried in order and the first that accepts the expression ends the search, so at
  // most one shape reports the change.
  for (int i = 0; i < UnitCount; ++i)
    if (Figures().ApplyFaceExpression(*Unit(i), expression)) return true;
  return false;
}

AnsiString TG::FaceExpressionText() const {
  if (Deleted) return {};
  for (int i = 0; i < UnitCount; ++i) {
    AnsiString text = Unit(i)->ExpressionText();
    if (!text.empty()) return text;
  }
  return {};
}

int TG::FigureSpineLength() const {
  for (int i = 0; i < UnitCount; ++i) {
    // The length is cut to a whole number before the test, so 0.8 counts as 0 and the search goes
    // on to the next shape.
    const int length = static_cast<int>(Unit(i)->SpineLength());
    if (length != 0) return length;
  }
  return 0;
}

AnsiString TG::FirstPoseLine() {
  if (Deleted) return {};
  for (int i = 0; i < UnitCount; ++i) {
    AnsiString line = Unit(i)->GetPoseLine({});
    if (!line.empty()) return line;
  }
  return {};
}

AnsiString TG::SkeletonExportText(std::string_view joint_list) {
  const int f = FirstLiveFigure(*this);
  if (f < 0) return {};
  TU& figure = *Unit(f);
  // Two lines, each ended by CR LF: the pose after "old_track=" and the bones after "KG=". Only
  // the bones text passes through EscapeBreaks56.
  return "old_track=" + figure.GetPoseLine({}) + "\r\nKG=" +
         EscapeBreaks56(figure.WriteBones(joint_list)) + "\r\n";
}

int TG::FigurePartToFront() {
  // The shape's kind is not tested here; -1 is returned directly when nothing is selected.
  const int s = FirstSelectedUnit();
  return s >= 0 ? FigureParts().PartToFront(*Unit(s)) : -1;
}

bool TG::CurrentPartHit(int x, int y) {
  const int s = FirstSelectedUnit();
  return s >= 0 && Figures().CurrentPartHit(*Unit(s), x, y);
}

// --- Paint order ------------------------------------------------------------------------------

void TG::PaintBonePart(TBitmap& bitmap, QIODevice* picture_store, int joint) {
  if (Deleted || G_Hide) return;
  const int f = FirstLiveFigure(*this);
  // A group without a figure draws all its shapes whatever the joint, so a caller going through
  // the joints must call it once only or it is painted repeatedly. With a figure, only that
  // figure's parts for the joint are drawn, and the other shapes of the group are not.
  if (f < 0) {
    for (int i = 0; i < UnitCount; ++i) Unit(i)->Draw(bitmap, picture_store);
  } else {
    FigureParts().DrawBoneParts(*Unit(f), bitmap, picture_store, joint);
  }
  // The box is measured after the first painting that gets this far and then left alone. A hidden
  // or deleted group returns earlier and stays unmeasured.
  if (!BoxMeasured) {
    UpdateBox();
    BoxMeasured = true;
  }
  // Painted last, so that the cross lies over the shapes drawn in this call.
  if (ShowCentreCross) PaintCentreCross(*bitmap.Canvas);
}

}  // namespace hlxk
