// Cartoon proportions for the figure of a named group: a big head on a
// smaller body, and a face with a higher forehead, a wider jaw and its
// ears, brows, eyes and hair moved outwards and enlarged.  The face work is
// done on the head bone (the bone ending at joint 20).
#include <algorithm>
#include <cmath>
#include <string_view>

#include "document/group.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/figure_editing.h"
#include "shapes/figure/figure_services.h"

namespace hlxk {

using figure_editing::BoneAtJoint;

namespace {

// The group's figure with a head bone, when the group carries the name.
TU* CartoonFigure(TG& g, std::string_view name) {
  // An unnamed group never matches, not even when the name asked for is empty too.
  if (g.GName.empty() || !EqualsNoCase(g.GName, name)) return nullptr;
  const int i = g.FindShape(kSkeletonFigureKind);
  if (i < 0) return nullptr;
  TU* f = g.Unit(i);
  // A figure without a head bone counts as no figure, so callers may dereference the head bone
  // without a check of their own.
  return BoneAtJoint(*f, kHeadJoint) != nullptr ? f : nullptr;
}

}  // namespace

// The whole group takes the factor 0.6 and the head bone then 2.6 of its own, together 1.56, so
// the head gains on the body. The old centre is read before the scaling and restored last; false
// means that nothing was changed.
bool TG::MakeCartoonHead(std::string_view name) {
  TU* f = CartoonFigure(*this, name);
  if (f == nullptr) return false;
  cartoon = true;
  const TPointD centre = RectCentre(GetBounds());
  Scale(0.6);
  TKG& head = *BoneAtJoint(*f, kHeadJoint);
  head.CommitPartOffsets();
  // Read after the shrinking but before the zoom: this is the level the enlarged head is put back
  // on.
  const double bottom = head.Bounds().bottom;
  f->ZoomBone(kHeadJoint, 2.6);
  // The head grows upwards and sideways from the neck.
  head.MoveAllParts(0, bottom - head.Bounds().bottom);
  UpdateBox();
  const TPointD now = RectCentre(GetBounds());
  MoveBy(centre.x - now.x, centre.y - now.y);
  return true;
}

// Reshapes the outline first, because the part steps work from its new box and crossings. A part
// the head lacks is skipped in its own step and does not make the result false.
bool TG::MakeCartoonFace(std::string_view name) {
  TU* f = CartoonFigure(*this, name);
  if (f == nullptr) return false;
  TKG& head = *BoneAtJoint(*f, kHeadJoint);
  head.CommitPartOffsets();
  const TPointD centre = RectCentre(GetBounds());
  const TRectD face0 = head.PartBoundsByName("Face");
  head.StretchFamilyYAt("Face", 1.8, 1, 30);
  head.ScaleFamily("Face", 1.4, 1);
  const TRectD face1 = head.PartBoundsByName("Face");
  // Puts the outline back on its old middle and bottom row, so the added height goes upwards. If
  // the middle went from 100 to 104 and the bottom from 200 to 215, the move is -4 and -15.
  head.MoveNamedParts("Face", RectCentre(face0).x - RectCentre(face1).x, face0.bottom - face1.bottom);
  head.CommitPartOffsets();
  const TRectD box = head.PartBoundsByName("Face");
  CartoonEars(*f, head, box);
  CartoonBrows(*f, head, box);
  CartoonEyes(*f, head, box);
  CartoonNose(*f, head, box);
  CartoonMouth(*f, head, box);
  CartoonHair(*f, head, box);
  UpdateBox();
  const TPointD now = RectCentre(GetBounds());
  MoveBy(centre.x - now.x, centre.y - now.y);
  return true;
}

namespace {

double Width(const TRectD& b) { return b.right - b.left; }
double Height(const TRectD& b) { return b.bottom - b.top; }

// The face outline's crossings at the row.
std::pair<double, double> Crossings(const TKG& head, const TRectD& face, double y) {
  const TSpanX span = head.FamilyWidthAtY("Face", RectCentre(face).x, y);
  return {span.left, span.right};
}

void MoveAcross(TKG& head, std::string_view name, double dx) { head.MoveNamedParts(name, dx, 0); }

}  // namespace

bool TG::CartoonEars(TU& f, TKG& head, const TRectD& face) {
  const double w = Width(face);
  if (head.HasFaceFamily("Ear_L")) {
    const TRectD e = head.PartBoundsByName("Ear_L");
    const double left = Crossings(head, face, RectCentre(e).y).first;
    // The ear's right edge ends a fortieth of the face width inside the outline: with w = 200 and
    // the crossing at 100, at 105.
    MoveAcross(head, "Ear_L", left + w / 40 - e.right);
  }
  if (head.HasFaceFamily("Ear_R")) {
    // Offset of the ear's left edge from the right crossing; the default mirrors the left ear. For
    // w = 120 it is -3, and for -30, -60, -90, -120 and -150 it is -15, -30, -52, -74 and -83.
    double p = -w / 40;
    switch (f.Body_Ori) {
      case -150: p = -2 * w / 3 - w / 40; break;
      case -120: p = -2 * w / 3 + w / 20; break;
      case -90: p = -w / 2 + w / 15; break;
      case -60: p = -w / 4; break;
      case -30: p = -w / 8; break;
      default: break;
    }
    const TRectD e = head.PartBoundsByName("Ear_R");
    const double right = Crossings(head, face, RectCentre(e).y).second;
    MoveAcross(head, "Ear_R", right + p - e.left);
  }
  return true;
}

bool TG::CartoonBrows(TU& f, TKG& head, const TRectD& face) {
  const double w = Width(face);
  if (head.HasFaceFamily("Brow_L")) MoveAcross(head, "Brow_L", -w / 10);
  if (head.HasFaceFamily("Brow_R")) {
    if (f.Body_Ori == -90) {
      const TRectD b = head.PartBoundsByName("Brow_R");
      // At this heading the brow is not shifted by a fraction: its left edge is set on the
      // outline's left crossing.
      MoveAcross(head, "Brow_R", Crossings(head, face, RectCentre(b).y).first - b.left);
    } else {
      MoveAcross(head, "Brow_R", w / 10);
    }
  }
  return true;
}

bool TG::CartoonEyes(TU& f, TKG& head, const TRectD& face) {
  const double w = Width(face), h = Height(face);
  if (head.HasFaceFamily("Eye_L")) {
    head.MoveNamedParts("Eye_L", -w / 10, h / 30);
    head.ScaleFamilyBy("Eye_L", 1.5);
  }
  if (head.HasFaceFamily("Eye_R")) {
    // Takes back part of the outward shift: for w = 120 the eye moves 12, but 9 at -30 and 8 at
    // -60.
    const double q = f.Body_Ori == -30 ? -w / 40 : f.Body_Ori == -60 ? -w / 30 : 0;
    head.MoveNamedParts("Eye_R", w / 10 + q, h / 30);
    head.ScaleFamilyBy("Eye_R", 1.5);
    if (f.Body_Ori == -90) {
      // Measured after the enlargement, which changes the eye's left edge. The crossing is taken
      // on the brow's row, not the eye's.
      const TRectD brow = head.PartBoundsByName("Brow_R");
      const TRectD eye = head.PartBoundsByName("Eye_R");
      MoveAcross(head, "Eye_R", Crossings(head, face, RectCentre(brow).y).first - eye.left);
    }
  }
  return true;
}

bool TG::CartoonNose(TU& f, TKG& head, const TRectD& face) {
  if (head.HasFaceFamily("Nose") && (f.Body_Ori == -30 || f.Body_Ori == -60))
    MoveAcross(head, "Nose", -Width(face) / 20);
  return true;
}

bool TG::CartoonMouth(TU& f, TKG& head, const TRectD& face) {
  if (!head.HasFaceFamily("Mouth")) return true;
  if (f.Body_Ori == -90) {
    const TRectD m = head.PartBoundsByName("Mouth");
    // Sets the mouth's left edge on the outline, at the mouth's own middle row.
    MoveAcross(head, "Mouth", Crossings(head, face, RectCentre(m).y).first - m.left);
  } else if (f.Body_Ori == -60 || f.Body_Ori == -30) {
    MoveAcross(head, "Mouth", -Width(face) / 20);
  }
  return true;
}

bool TG::CartoonHair(TU&, TKG& head, const TRectD& face) {
  if (!head.HasFaceFamily("Hair")) return true;
  head.ScaleFamily("Hair", 1.4, 1.4);
  head.MoveNamedParts("Hair", 0, -Height(face) / 20);
  head.CommitPartOffsets();
  return true;
}

}  // namespace hlxk
