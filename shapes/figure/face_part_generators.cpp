// The face-part generators that expressions drive: mouth shapes bent along
// circle arcs, pressed, dropped or narrowed; the eyeballs' look; the nose
// shortened or widened; the brows turned and moved.  Each one leaves the
// changed family where it was.  The numbers are what tells one expression
// from another and are fixed.
#include <algorithm>
#include <cmath>

#include "foundation/ellipse_geometry.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"
#include "shapes/perspective.h"

namespace hlxk {

namespace {

constexpr const char* kMouth = "Mouth";

double Width(const TRectD& r) { return r.right - r.left; }
double Height(const TRectD& r) { return r.bottom - r.top; }
double CentreX(const TRectD& r) { return (r.left + r.right) / 2; }
double CentreY(const TRectD& r) { return (r.top + r.bottom) / 2; }

// The two lip arcs on the chord across the mouth at the box's centre line.
struct TLipArcs {
  TmyPo upper;
  TmyPo lower;
  int base = 0;  // floored chord height
};

// Offset of the arc at a whole x: 0 where it has no point there.
double ArcOffset(const TmyPo& arc, double x, int base) {
  return MyPoYAt(static_cast<int>(std::floor(x)), base, arc);
}

int ArcDepth(const TmyPo& arc) {
  if (arc.empty()) return 0;
  const TRect b = MyPoBounds(arc);
  return b.bottom - b.top;
}

// A circle of the radius reaches both ends of a chord of the width only
// when the radius is at least half of it; narrower mouths keep their shape.
bool ArcFits(double width, double radius) { return width > 0 && radius * 2 >= width; }

// Every mouth part's points moved down by the arc of their lip: Mouth_U by
// the upper arc, Mouth_D by the lower one, the whole mouth and Mouth_C by
// the lower arc from the centre line down and by the upper one above it
// (not at all above it when keep_top).
void ShapeAlongArcs(TKG& bone, const TLipArcs& arcs, double by, bool keep_top) {
  for (size_t i = 0; i < bone.parts.size(); ++i) {
    if (!bone.IsFamilyPart(kMouth, i)) continue;
    TKU& part = *bone.parts[i];
    const bool upper_lip = EqualsNoCase(part.UName, "Mouth_U");
    const bool lower_lip = EqualsNoCase(part.UName, "Mouth_D");
    for (TPointD& p : part.Po) {
      const bool lower = lower_lip || (!upper_lip && p.y >= by);
      if (!lower && keep_top && !upper_lip) continue;
      p.y += ArcOffset(lower ? arcs.lower : arcs.upper, p.x, arcs.base);
    }
    if (part.ArcMode) {
      part.Po3FromPo();
      part.ClearArcPolygon();
    }
  }
}

TmyPo Arc(bool upper, const TRectD& mouth, double y0, double radius) {
  return upper ? ArcPointsUpper(mouth.left, y0, mouth.right, y0, radius)
               : ArcPointsLower(mouth.left, y0, mouth.right, y0, radius);
}

// Moves the mouth so that the box's point picked by the function is back
// where it was.
template <typename Pick>
void PutMouthBack(TKG& bone, double x, double y, Pick pick) {
  const TRectD box = bone.FamilyBoxBounds(kMouth);
  const TPointD now = pick(box);
  bone.MoveNamedParts(kMouth, x - now.x, y - now.y);
}

}  // namespace

void TKG::MouthArcShape(int type) {
  static constexpr double kRadius[] = {1.8, 1.3, 1.0, 0.8, 0.7};
  static constexpr double kWiden[] = {1, 1, 1, 1.015, 1.02};
  if (type < 1 || type > 5) return;
  const TRectD mouth = PartBoundsByName(kMouth);
  const double w = Width(mouth);
  const double r = std::floor(w * kRadius[type - 1]);
  if (!ArcFits(w, r)) return;
  const TRectD box = FamilyBoxBounds(kMouth);
  const double bx = CentreX(box);
  const double by = CentreY(box);
  const int base = static_cast<int>(std::floor(by));
  const TLipArcs arcs{Arc(true, mouth, by, r), Arc(false, mouth, by, r), base};
  ShapeAlongArcs(*this, arcs, by, false);
  if (kWiden[type - 1] != 1) ScaleFamily(kMouth, kWiden[type - 1], 1);
  PutMouthBack(*this, bx, by, [](const TRectD& b) { return TPointD{CentreX(b), CentreY(b)}; });
  AdjustCheeks(0, 0.6 * ArcDepth(arcs.lower));
}

void TKG::MouthSmileShape(int type) {
  static constexpr double kAcross[] = {1.0, 1.1, 1.15, 1.2};
  if (type < 1 || type > 4) return;
  const TRectD box = FamilyBoxBounds(kMouth);
  const TRectD mouth = PartBoundsByName(kMouth);
  const double w = Width(mouth);
  if (!ArcFits(w, 1.2 * w)) return;
  const double bx = CentreX(box);
  const double by = CentreY(box);
  const TLipArcs arcs{Arc(false, mouth, by, 1.2 * w * 1.1), Arc(false, mouth, by, 1.2 * w),
                      static_cast<int>(std::floor(by))};
  ShapeAlongArcs(*this, arcs, by, false);
  ScaleFamily(kMouth, kAcross[type - 1], 0.96);
  PutMouthBack(*this, bx, box.bottom, [](const TRectD& b) { return TPointD{CentreX(b), b.bottom}; });
  AdjustCheeks((Width(FamilyBoxBounds(kMouth)) - w) / 2, 0);
}

void TKG::MouthFrownShape(int type) {
  struct TFrown {
    double c, m, f;
  };
  static constexpr TFrown kFrown[] = {{1.2, 0.8, 0.98}, {1.1, 0.8, 1.0}, {1.0, 0.75, 1.005},
                                      {0.9, 0.7, 1.012}};
  if (type < 1 || type > 4) return;
  const TFrown& k = kFrown[type - 1];
  const TRectD box = FamilyBoxBounds(kMouth);
  const TRectD mouth = PartBoundsByName(kMouth);
  const double w = Width(mouth);
  if (!ArcFits(w, k.c * w * k.m)) return;
  const double bx = CentreX(box);
  const double by = CentreY(box);
  const TLipArcs arcs{Arc(true, mouth, by, k.c * w * k.m), Arc(true, mouth, by, k.c * w),
                      static_cast<int>(std::floor(by))};
  ShapeAlongArcs(*this, arcs, by, false);
  ScaleFamily(kMouth, k.f, 1);
  PutMouthBack(*this, bx, box.top, [](const TRectD& b) { return TPointD{CentreX(b), b.top}; });
}

void TKG::MouthPressShape(int type) {
  if (type < 1 || type > 3) return;
  static constexpr double kShare[] = {8, 6, 4};
  const double e = Height(PartBoundsByName(kMouth)) / kShare[type - 1];
  const double by = CentreY(FamilyBoxBounds(kMouth));
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!IsFamilyPart(kMouth, i)) continue;
    TKU& part = *parts[i];
    // Each point moves towards the centre line, never past the line one
    // pixel off it, and never away from it.
    for (TPointD& p : part.Po) {
      if (p.y >= by) p.y = std::min(p.y, std::max(p.y - e, by + 1));
      else p.y = std::max(p.y, std::min(p.y + e, by - 1));
    }
    if (part.ArcMode) {
      part.Po3FromPo();
      part.ClearArcPolygon();
    }
  }
}

void TKG::MouthDropShape(int type) {
  static constexpr double kRadius[] = {1.5, 0.9, 0.6};
  static constexpr double kUpper[] = {1.2, 1.3, 1.4};
  static constexpr double kWiden[] = {1.01, 1.015, 1.02};
  if (type < 1 || type > 3) return;
  const TRectD mouth = PartBoundsByName(kMouth);
  const double w = Width(mouth);
  const double r = w * kRadius[type - 1];
  if (!ArcFits(w, r)) return;
  const TRectD box = FamilyBoxBounds(kMouth);
  const double bx = CentreX(box);
  const double by = CentreY(box);
  const TLipArcs arcs{Arc(true, mouth, by, r * kUpper[type - 1]), Arc(false, mouth, by, r),
                      static_cast<int>(std::floor(by))};
  ShapeAlongArcs(*this, arcs, by, true);
  ScaleFamily(kMouth, kWiden[type - 1], 1);
  const int depth = ArcDepth(arcs.lower);
  PutMouthBack(*this, bx, by - 0.2 * depth,
               [](const TRectD& b) { return TPointD{CentreX(b), CentreY(b)}; });
  AdjustCheeks(0, 0.6 * depth);
}

void TKG::MouthWidthShape(int type) {
  static constexpr double kFactor[] = {0.6, 0.7, 0.85, 1, 1.2, 1.3};
  if (type < 1 || type > 6) return;
  StretchFamilyX(kMouth, kFactor[type - 1], kFactor[type - 1]);
}

void TKG::MouthShapeByCode(int code) {
  if (code >= 1 && code <= 5) MouthArcShape(code);
  else if (code >= 6 && code <= 9) MouthSmileShape(code - 5);
  else if (code >= 10 && code <= 13) MouthFrownShape(code - 9);
  else if (code >= 14 && code <= 16) MouthPressShape(code - 13);
  else if (code >= 17 && code <= 19) MouthDropShape(code - 16);
  else if (code >= 20 && code <= 25) MouthWidthShape(code - 19);
}

void TKG::AdjustCheeks(double widen, double drop) {
  if (widen == 0 && drop == 0) return;
  const TRectD box = FamilyBoxBounds(kMouth);
  const double bx = CentreX(box);
  const double by = CentreY(box);
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!IsFamilyPart("Face", i) && !IsFamilyPart("Other", i)) continue;
    TKU& part = *parts[i];
    for (TPointD& p : part.Po) {
      if (widen != 0 && p.y >= box.top && p.y <= box.bottom) p.x += p.x >= bx ? widen : -widen;
      if (drop != 0 && p.y > by) p.y += drop;
    }
    if (part.ArcMode) {
      part.Po3FromPo();
      part.ClearArcPolygon();
    }
  }
}

void TKG::EyeballLook(int code) {
  static constexpr int kLeft[] = {10, 5, -10, -5, 10, 5, -10, -5};
  static constexpr int kRight[] = {10, 5, -10, -5, -10, -5, 10, 5};
  if (code < 1 || code > 8) return;
  CommitPartOffsets();
  const struct {
    const char* eye;
    const char* ball;
    int divisor;
  } eyes[] = {{"Eye_L", "Eye_L_B", kLeft[code - 1]}, {"Eye_R", "Eye_R_B", kRight[code - 1]}};
  for (const auto& e : eyes) {
    const double shift = Width(PartBoundsByName(e.eye)) / e.divisor;
    bool ball = false;
    for (auto& part : parts)
      if (EqualsNoCase(part->UName, e.ball)) {
        part->MoveAndCommit(shift, 0);
        ball = true;
      }
    if (ball) continue;
    const TRectD box = EyeBoxBounds(e.eye);
    for (size_t i = 0; i < parts.size(); ++i)
      if (IsFamilyPart(e.eye, i) && parts[i]->InsideBox(box)) parts[i]->MoveAndCommit(shift, 0);
  }
}

void TKG::NoseShape(int code) {
  struct TFactors {
    double fx, fy;
  };
  static constexpr TFactors kNose[] = {{1, 0.998},   {1, 0.995},   {1, 0.992},
                                       {1.012, 1},   {1.014, 1},   {1.016, 1}};
  if (code < 1 || code > 6) return;
  const TRectD before = PartBoundsByName("Nose");
  if (!RectHasArea(before)) return;
  ScaleFamily("Nose", kNose[code - 1].fx, kNose[code - 1].fy);
  const TRectD after = PartBoundsByName("Nose");
  MoveNamedParts("Nose", CentreX(before) - CentreX(after), before.top - after.top);
}

void TKG::BrowShape(int code) {
  struct TBrow {
    double angle, gap_share, rise_share;  // dx = g / gap_share, dy = v / rise_share
  };
  // The left brow's values; the right brow turns and moves across the other way.
  static constexpr TBrow kBrow[] = {
      {5, 0, -8}, {10, -15, -6}, {15, -10, -4}, {-3, 20, 8}, {-5, 15, 6}};
  if (code < 1 || code > 5) return;
  const TBrow& k = kBrow[code - 1];
  const double gap = PartBoundsByName("Brow_R").left - PartBoundsByName("Brow_L").right;
  const struct {
    const char* brow;
    const char* eye;
    double side;
  } brows[] = {{"Brow_L", "Eye_L", 1}, {"Brow_R", "Eye_R", -1}};
  for (const auto& b : brows) {
    const TRectD box = PartBoundsByName(b.brow);
    if (!RectHasArea(box)) continue;
    const double cx = CentreX(box);
    const double cy = CentreY(box);
    const double v = CentreY(PartBoundsByName(b.eye)) - cy;
    const double dx = k.gap_share == 0 ? 0 : b.side * gap / k.gap_share;
    RotateFamily(b.brow, b.side * k.angle, cx, cy, 0, 0);
    const TRectD turned = PartBoundsByName(b.brow);
    MoveNamedParts(b.brow, cx + dx - CentreX(turned), cy + v / k.rise_share - CentreY(turned));
  }
}

}  // namespace hlxk
