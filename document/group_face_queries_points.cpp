// Per-shape steps of a group: arc-point modes, point clean-up and the
// rubber, the element count, text fitting and centring, and the per-frame
// light pulses.
#include "document/figure_part_services.h"
#include "document/group.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// These three are values of a shape's Shape field. FitTextUnits chooses by them how it recognises
// a change.
constexpr int kTextKind = 4;
constexpr int kTextBoxKind = 3000;
constexpr int kLimbKind = 201;

}  // namespace

// The three arc steps go to every shape, selected or not, without a test here. Any shape that
// should stay out has to decide that in its own method.
void TG::EnterArcMode() {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->EnterArcMode();
}

void TG::LeaveArcMode() {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->LeaveArcMode();
}

void TG::DropArcMode() {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->DropArcMode();
}

void TG::OptimizePoints() {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->OptimizePoints();
}

void TG::ThinPoints() {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->ThinPoints();
}

// A figure counts as itself plus its parts: a live line and a figure of 12 parts give 1 + 1 + 12 =
// 14. Deleted shapes are left out, but a hidden group is still counted.
int TG::ElementCount() const {
  if (Deleted) return 0;
  int n = 0;
  for (int i = 0; i < UnitCount; ++i) {
    const TU& u = *Unit(i);
    if (u.deleted) continue;
    ++n;
    if (u.Shape == kSkeletonFigureKind) n += FigureParts().PartCount(u);
  }
  return n;
}

bool TG::FitTextUnits(TBitmap* bitmap) {
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    TU& u = *Unit(i);
    if (u.deleted || u.select <= 0) continue;
    if (u.Shape == kTextKind || u.Shape == kTextBoxKind) {
      // For the two text kinds a change means a different font size, so the size is noted before
      // the fit: 12 going to 10 reports true, while a fit that keeps 12 does not.
      const double before = u.FontSize;
      u.FitAfterEdit(bitmap);
      if (u.FontSize != before) any = true;
    } else if (u.Shape == kLimbKind) {
      // For this kind the return value of FitAfterEdit itself tells whether something changed.
      if (u.FitAfterEdit(bitmap)) any = true;
    }
  }
  return any;
}

// The frame and period go unchanged to every shape, so all shapes of the group pulse in step. The
// two pulses below work the same way.
void TG::PulseLightPer(int frame, int period) {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->PulseLightPercent(frame, period);
}

void TG::PulseLight(int frame, int period) {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->PulseGlow(frame, period);
}

void TG::PulseShadow(int frame, int period) {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->PulseShadow(frame, period);
}

}  // namespace hlxk
