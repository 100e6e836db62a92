// The choices a skeleton figure makes about its own parts that the document
// code asks for when it orders, splits or shadows groups: the current part,
// moving it in front of or behind its neighbours, and the figure's shadow
// block.  They reach the figure's own operations (members of TU in
// shapes/figure/); the shadow is the figure's own block in grey.  They
// stand on the floor of their callers, the groups and layers, above the
// figure; tests install their own with SetFigurePartServices.
#pragma once

#include "platform/gbk.h"
#include "shapes/shape.h"

namespace hlxk {

class FigurePartServices {
 public:
  virtual ~FigurePartServices() = default;
  // When the figure's part switch is on, the number of the current part of
  // the bone at its edited joint; -1 otherwise.
  virtual int CurrentPartNumber(TU& figure) { return figure.CurrentPartIndex(); }
  // The current part is drawn in front of its neighbours; the current
  // joint, -1 when none.
  virtual int PartToFront(TU& figure) { return figure.PlaceSelectionLast(); }
  // "G", "Style=1", every part's U block placed at its joint, "GEnd".
  virtual AnsiString FigureShadowText(TU& figure) {
    AnsiString out = "G\r\nStyle=1\r\n";
    out += figure.BlockTextFiltered({}, true);
    out += "GEnd\r\n";
    return out;
  }

  // --- Face, pose and bone painting steps the group asks for -----------------
  // One face step on the head bone's parts (joint 20): eyes scaled by
  // 1 + eye_step / 100, the mouth fitted in the face and scaled by
  // 1 + mouth_step / 100; the parts' design and pending offsets as the
  // figure keeps them.
  virtual void AnimateHeadParts(TU& figure, int eye_step, int mouth_step) {
    figure.AnimateHeadParts(eye_step, mouth_step);
  }
  // Marks the bone (by index) to be drawn behind (or in front of) the body:
  // the group held at the bone is painted under its parts, or over them.
  virtual void SetBoneBehind(TU& figure, int bone, bool behind) { figure.SetBoneBehind(bone, behind); }
  // Draws only the parts of the bone ending at the joint; a figure whose
  // bones are not known yet is drawn whole, so it never goes missing.
  virtual void DrawBoneParts(TU& figure, TBitmap& bitmap, QIODevice* picture_store, int joint) {
    if (figure.deleted || figure.Hide || figure.BrushClear) return;
    if (figure.bones.empty())
      figure.Draw(bitmap, picture_store);
    else
      figure.DrawBone(bitmap, joint);
  }
  // Number of parts over all bones.
  virtual int PartCount(const TU& figure) {
    size_t n = 0;
    for (const auto& bone : figure.bones) n += bone->parts.size();
    return static_cast<int>(n);
  }
  // --- end of face, pose and bone painting steps --------------------------------

  // --- Group deletion (document/group_selection.cpp) ---
  // The current part of the bone at the figure's selected joint is marked
  // deleted; nothing when no joint is selected or that bone has no current
  // part.
  virtual void DeleteFigurePart(TU& figure) { figure.MarkSelectedPartRemoved(); }
  // --- end of group deletion ---------------------------------------
};

// The installed services (the defaults above until SetFigurePartServices).
inline FigurePartServices*& FigurePartServicesSlot() {
  static FigurePartServices defaults;
  static FigurePartServices* current = &defaults;
  return current;
}
inline FigurePartServices& FigureParts() { return *FigurePartServicesSlot(); }
// nullptr puts the defaults back.
inline void SetFigurePartServices(FigurePartServices* services) {
  static FigurePartServices defaults;
  FigurePartServicesSlot() = services != nullptr ? services : &defaults;
}

}  // namespace hlxk
