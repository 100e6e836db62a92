// Size steps of a face drawn as an element group: its shapes carry the face
// part names (Face, Eye_L, Eye_R, Brow_L, Brow_R, Nose, Mouth_U, Mouth_D,
// Tooth); unnamed shapes are the face's other lines.  Every step works on
// the shapes' base outlines; the group is then laid out again from them and
// fitted into the box it had, so the face keeps its place and size while
// its features change.  The design lines (the face as first drawn) are
// what the reset forms return to.
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string_view>
#include <vector>

#include "document/group.h"
#include "foundation/text_helpers.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// A name that is not in the group gives null, so each caller must test the result before using it.
TU* Named(TG& g, std::string_view name) {
  const int i = g.FindUnitByUName(name);
  return i >= 0 ? g.Unit(i) : nullptr;
}

const TU* Named(const TG& g, std::string_view name) {
  const int i = g.FindUnitByUName(name);
  return i >= 0 ? g.Unit(i) : nullptr;
}

double SinDegrees(double angle) { return std::sin(angle * std::numbers::pi / 180); }
double CosDegrees(double angle) { return std::cos(angle * std::numbers::pi / 180); }

// The box a reshaping step fits the face back into.
struct TFaceBox {
  int left;
  int top;
  int width;
  int height;
};

// A group whose box was never measured (not painted yet) measures it now.
TFaceBox RememberBox(TG& g) {
  // The box has to be taken before a step changes any outline, because it is what LayOut restores.
  if (g.BoxWidth() <= 0 || g.BoxHeight() <= 0) g.UpdateBox();
  return {g.BoxLeft(), g.BoxTop(), g.BoxWidth(), g.BoxHeight()};
}

// The group laid out from its base outlines and fitted into the box.
void LayOut(TG& g, const TFaceBox& box) {
  // The page points are rebuilt from the base first and fitted second; in the other order the
  // rebuilding would undo the fit.
  g.ResetToBase();
  g.SetBox(box.left, box.top, box.width, box.height);
}

// The y of the line through the base points a and c at the x of point b.
int CornerLineY(const TG& g, int unit, int a, int b, int c) {
  // The interpolation counts from point a, so a's own y, rounded down, is added to get a position.
  return g.InterpolateBaseY(unit, a, b, c) +
         FloorToInt(g.Unit(unit)->base_po[static_cast<size_t>(a)].y);
}

// The unnamed shapes' design lines are found by their place in the group.
std::string_view DesignLineOf(const TG& g, int unit) {
  const TU* u = g.Unit(unit);
  // A named shape is looked up by the text before the first '=', regardless of case, and gets an
  // empty line when none matches. The view returned points into DesignLines and holds only while
  // that list is unchanged.
  if (!u->UName.empty()) {
    for (int i = 0; i < g.DesignLines.Count(); ++i) {
      const std::string_view line = g.DesignLines[i];
      if (EqualsNoCase(line.substr(0, line.find('=')), u->UName)) return line;
    }
    return {};
  }
  return unit < g.DesignLines.Count() ? std::string_view(g.DesignLines[unit]) : std::string_view();
}

// Reads "name=outline" or "name=left,top=outline". A line starting "Nose=12,30=" puts the base at
// 12, 30, but only when with_position is set; otherwise the outline alone returns. An index out of
// range or a line without '=' leaves the shape as it is.
void RestoreUnit(TG& g, int unit, bool with_position) {
  if (unit < 0 || unit >= g.UnitCount) return;
  const std::string_view line = DesignLineOf(g, unit);
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return;
  const std::string_view rest = line.substr(eq + 1);
  const size_t eq2 = rest.find('=');
  const std::string_view outline = eq2 == std::string_view::npos ? rest : rest.substr(eq2 + 1);
  const std::string_view position = eq2 == std::string_view::npos ? std::string_view() : rest.substr(0, eq2);
  TU* u = g.Unit(unit);
  u->SetBasePoText(outline);
  if (with_position && !position.empty()) {
    const size_t comma = position.find(',');
    u->base_left = TextToInt(position.substr(0, comma));
    // A place without a comma is only a left value, and the top becomes 0.
    u->base_top = comma == std::string_view::npos ? 0 : TextToInt(position.substr(comma + 1));
  }
}

// Every shape's points, place and base, to put a face back as it was.
struct TFaceSnapshot {
  // The constructor fills this by position in braces, so the order of these fields must match the
  // order there.
  struct TUnitState {
    TmyPoD po;
    TmyPoD base_po;
    double left, top, base_left, base_top;
    int base_width, base_height;
  };
  std::vector<TUnitState> units;

  explicit TFaceSnapshot(const TG& g) {
    for (int i = 0; i < g.UnitCount; ++i) {
      const TU* u = g.Unit(i);
      units.push_back({u->Po, u->base_po, u->Left, u->Top, u->base_left, u->base_top,
                       u->base_width, u->base_height});
    }
  }
  void Restore(TG& g) const {
    // States are matched by index, so the group must still have the same shapes in the same order.
    for (int i = 0; i < g.UnitCount && static_cast<size_t>(i) < units.size(); ++i) {
      TU* u = g.Unit(i);
      const TUnitState& s = units[static_cast<size_t>(i)];
      u->Po = s.po;
      u->base_po = s.base_po;
      u->Left = s.left;
      u->Top = s.top;
      u->base_left = s.base_left;
      u->base_top = s.base_top;
      u->base_width = s.base_width;
      u->base_height = s.base_height;
      u->Normalize();
    }
    g.UpdateBox();
  }
};

// The lowest point of a shape's outline on the page.
double LowestY(const TU& u) {
  // An outline without points returns this very low start value.
  double y = -1e300;
  for (const TPointD& p : u.Po) y = std::max(y, u.Top + p.y);
  return y;
}

// Region side values: the shape's base box, or the default when missing.
struct TBaseBox {
  // The default sides are used when the named shape is missing; found lets callers tell them from
  // a real box.
  double left = 0, top = 0, right = 400, bottom = 400;
  bool found = false;
};

TBaseBox BaseBoxOf(const TG& g, std::string_view name) {
  const TU* u = Named(g, name);
  if (u == nullptr) return {};
  return {u->base_left, u->base_top, u->base_left + u->base_width, u->base_top + u->base_height,
          true};
}

// Bends the mouth into a smile (up = true) or a pained mouth by the angle.
void BendMouth(TG& g, int angle, bool up) {
  // Starts from the design lines each time, so the angle is absolute and repeated bends do not add
  // up. The corners of the upper lip are set on an arc, the points between follow, and the lower
  // lip is then fastened to the same corners.
  const TFaceBox box = RememberBox(g);
  // Taken before the design lines are applied, so that the later exits can return the face as it
  // was on entry, earlier steps included.
  const TFaceSnapshot before(g);
  g.ApplyDesignLines(nullptr);
  TU* nose = Named(g, "Nose");
  TU* upper = Named(g, "Mouth_U");
  TU* lower = Named(g, "Mouth_D");
  // Angle 0 ends here, after the design lines have been applied and without a bend.
  if (nose == nullptr || upper == nullptr || lower == nullptr || angle == 0) return;
  if (upper->base_po.empty() || lower->base_po.empty()) return;
  const int h = FloorToInt(LowestY(*upper) - LowestY(*nose));
  // The corners lie on a circle of radius 3h: t is half the mouth's new width and F the height of
  // the arc. For h = 20 and 20 degrees, t is 20, u is 56 and F is 4.
  const int t = FloorToInt(3 * h * SinDegrees(angle));
  const int u = FloorToInt(3 * h * CosDegrees(angle));
  const int F = 3 * h - u;
  const TPoint half = upper->BaseHalfSize();
  const int hw = half.x, hh = half.y;
  const int right_u = upper->BaseMaxXIndex(), left_u = upper->BaseMinXIndex();
  const int v = FloorToInt(upper->base_po[static_cast<size_t>(right_u)].x - hw);
  // A nose touching the lip or a lip narrower than two pixels gives a zero
  // divisor: the face stays as it was.
  if (t == 0 || v == 0 || F == 0) {
    before.Restore(g);
    return;
  }
  // y grows downwards, so a smile takes F off to lift the corners and pain adds it: with hh = 5
  // and F = 4 the corners go to 1 or to 9.
  const int corner_y = up ? hh - F : hh + F;
  auto bend = [&](TU& lip, int left, int right, double divisor) {
    for (size_t i = 0; i < lip.base_po.size(); ++i) {
      // The corners are skipped because they are set on their own; bending them too would move
      // them off the arc.
      if (static_cast<int>(i) == left || static_cast<int>(i) == right) continue;
      TPointD& p = lip.base_po[i];
      // Spreads the distance from the middle in the ratio t to v, rounded down. With t = 20 and v
      // = 10 a point 5 from the middle goes to 10.
      const int H = FloorToInt(static_cast<double>(t) / v * FloorToInt(p.x - hw));
      p.x = hw + H;
      const int I = FloorToInt(F / divisor * H);
      const int r = FloorToInt(I * SinDegrees((1 - std::fabs(static_cast<double>(I) / F)) * 90));
      p.y += up ? -std::abs(r) : std::abs(r);
    }
  };
  upper->base_po[static_cast<size_t>(left_u)] = {static_cast<double>(hw - t), static_cast<double>(corner_y)};
  upper->base_po[static_cast<size_t>(right_u)] = {static_cast<double>(hw + t), static_cast<double>(corner_y)};
  // The corners are turned into group positions, because the lower lip has a base place of its own
  // and must meet the upper one at the same spots.
  const TPointD left_corner{upper->base_left + hw - t, upper->base_top + corner_y};
  const TPointD right_corner{upper->base_left + hw + t, upper->base_top + corner_y};
  bend(*upper, left_u, right_u, t);
  const int left_d = lower->BaseMinXIndex(), right_d = lower->BaseMaxXIndex();
  lower->base_po[static_cast<size_t>(left_d)] = {left_corner.x - lower->base_left,
                                                 left_corner.y - lower->base_top};
  lower->base_po[static_cast<size_t>(right_d)] = {right_corner.x - lower->base_left,
                                                  right_corner.y - lower->base_top};
  // The lower lip needs its own divisor, measured after its corner was moved; zero would make the
  // bend divide by zero, so the face is put back.
  const int d = FloorToInt(lower->base_po[static_cast<size_t>(right_d)].x - hw);
  if (d == 0) {
    before.Restore(g);
    return;
  }
  bend(*lower, left_d, right_d, d);
  // Left until both lips are done: the corner positions were worked out from the upper lip's old
  // base place.
  upper->NormalizeBase();
  lower->NormalizeBase();
  LayOut(g, box);
}

}  // namespace

// --- Restoring from the design ---------------------------------------------------------------

void TG::RestoreFromDesign(int unit) { RestoreUnit(*this, unit, false); }

// The form to use when a step may also have changed the shape's place, since the plain form
// returns the outline only.
void TG::RestoreFromDesignWithPos(int unit) { RestoreUnit(*this, unit, true); }

// --- Lips, eyes, brows, nose ------------------------------------------------------------------

void TG::OpenLips(int v, bool reset) {
  // Both lips are looked up before anything changes, so a face lacking one of them stays
  // untouched.
  const int iu = FindUnitByUName("Mouth_U");
  const int id = FindUnitByUName("Mouth_D");
  if (iu < 0 || id < 0) return;
  const TFaceBox box = RememberBox(*this);
  if (reset) {
    RestoreFromDesign(iu);
    RestoreFromDesign(id);
    // The restored outlines are measured again before the new change is put on them.
    GetBaseRect();
  }
  // The upper lip opens upwards, the lower one downwards; neither crosses
  // the line between its corners.
  for (const auto& [unit, up] : {std::pair{iu, true}, std::pair{id, false}}) {
    TU& lip = *Unit(unit);
    const int a = lip.BaseMinXIndex(), c = lip.BaseMaxXIndex();
    // A negative index means a lip without points.
    if (a < 0) continue;
    for (size_t i = 0; i < lip.base_po.size(); ++i) {
      if (static_cast<int>(i) == a || static_cast<int>(i) == c) continue;
      TPointD& p = lip.base_po[i];
      p.y += up ? -v : v;
      const int line = CornerLineY(*this, unit, a, static_cast<int>(i), c);
      // Matters when v is negative and closes the mouth: if the corner line is at 20 and an upper
      // lip point would come to 23, it stops at 20, so the lips do not pass through each other.
      if (up ? p.y > line : p.y < line) p.y = line;
    }
    lip.NormalizeBase();
  }
  LayOut(*this, box);
}

void TG::OpenEye(int unit, int v, bool reset) {
  // Also catches the -1 of a name not found, which is why OpenEyes passes its lookups on
  // unchecked.
  if (unit < 0 || unit >= UnitCount) return;
  const TFaceBox box = RememberBox(*this);
  if (reset) {
    RestoreFromDesign(unit);
    GetBaseRect();
  }
  TU& eye = *Unit(unit);
  const int a = eye.BaseMinXIndex(), c = eye.BaseMaxXIndex();
  if (a < 0) return;
  // The chain between the corners in point order, and the chain outside.
  std::vector<int> inner, outer;
  for (int i = 0; i < static_cast<int>(eye.base_po.size()); ++i) {
    if (i == a || i == c) continue;
    (i > a && i < c ? inner : outer).push_back(i);
  }
  auto y_sum = [&](const std::vector<int>& chain) {
    long long s = 0;
    for (int i : chain) s += FloorToInt(eye.base_po[static_cast<size_t>(i)].y);
    return s;
  };
  // The lower lid (the larger sum) opens downwards; on equal sums the chain
  // between the corners goes up.
  const bool inner_down = y_sum(inner) > y_sum(outer);
  for (const auto& [chain, down] : {std::pair{&inner, inner_down}, std::pair{&outer, !inner_down}}) {
    for (int i : *chain) {
      TPointD& p = eye.base_po[static_cast<size_t>(i)];
      p.y += down ? v : -v;
      const int line = CornerLineY(*this, unit, a, i, c);
      // A lid may close down to the line between the corners but not cross it.
      if (down ? p.y < line : p.y > line) p.y = line;
    }
  }
  eye.NormalizeBase();
  LayOut(*this, box);
}

void TG::OpenEyes(int v, bool reset) {
  OpenEye(FindUnitByUName("Eye_L"), v, reset);
  OpenEye(FindUnitByUName("Eye_R"), v, reset);
}

namespace {

// A brow turned about one end: the other end moves down by v.
void TiltBrow(TG& g, std::string_view name, int v, bool reset, bool right) {
  const int unit = g.FindUnitByUName(name);
  if (unit < 0) return;
  const TFaceBox box = RememberBox(g);
  // The right brow gets its design place back along with its outline, the left one only its
  // outline.
  if (reset) {
    if (right)
      g.RestoreFromDesignWithPos(unit);
    else
      g.RestoreFromDesign(unit);
    g.GetBaseRect();
  }
  TU& brow = *g.Unit(unit);
  const int lo = brow.BaseMinXIndex(), hi = brow.BaseMaxXIndex();
  if (lo < 0) return;
  const double x0 = brow.base_po[static_cast<size_t>(lo)].x;
  const double x1 = brow.base_po[static_cast<size_t>(hi)].x;
  const int w = FloorToInt(x1 - x0);
  if (w == 0) return;  // a brow without width has no end to tilt
  for (TPointD& p : brow.base_po) {
    // The run is counted from the end that stays: the leftmost point for the left brow, the
    // rightmost for the right. With v = 6 and a width of 30, a point halfway along moves by 3 and
    // the free end by 6.
    const int run = right ? FloorToInt(x1 - p.x) : FloorToInt(p.x - x0);
    p.y += FloorToInt(static_cast<double>(v) / w * run);
  }
  brow.NormalizeBase();
  // The right brow goes through SetBoxFromBase instead of LayOut, again after the points were
  // rebuilt from the base.
  if (right) {
    g.ResetToBase();
    g.SetBoxFromBase(box.left, box.top, box.width, box.height);
  } else {
    LayOut(g, box);
  }
}

}  // namespace

void TG::TiltLeftBrow(int v, bool reset) { TiltBrow(*this, "Brow_L", v, reset, false); }
void TG::TiltRightBrow(int v, bool reset) { TiltBrow(*this, "Brow_R", v, reset, true); }

// A positive v lowers the free ends of both brows and a negative one raises them.
void TG::TiltBrows(int v, bool reset) {
  TiltLeftBrow(v, reset);
  TiltRightBrow(v, reset);
}

void TG::MoveNose(int v, bool reset) {
  const int unit = FindUnitByUName("Nose");
  if (unit < 0) return;
  const TFaceBox box = RememberBox(*this);
  if (reset) {
    RestoreFromDesign(unit);
    GetBaseRect();
  }
  TU& nose = *Unit(unit);
  // y grows downwards, so a positive v lowers the nose.
  for (TPointD& p : nose.base_po) p.y += v;
  nose.NormalizeBase();
  LayOut(*this, box);
}

void TG::WidenShape(int unit, int v, bool reset) {
  if (unit < 0 || unit >= UnitCount) return;
  const TFaceBox box = RememberBox(*this);
  if (reset) {
    RestoreFromDesign(unit);
    GetBaseRect();
  }
  TU& u = *Unit(unit);
  const double half = u.base_width / 2.0;
  // Both halves move apart, so the width changes by twice v: 20 with v = 2 becomes 24. A negative
  // v narrows the shape.
  for (TPointD& p : u.base_po) p.x += p.x <= half ? -v : v;
  u.NormalizeBase();
  LayOut(*this, box);
}

void TG::WidenNose(int v, bool reset) { WidenShape(FindUnitByUName("Nose"), v, reset); }

void TG::WidenLips(int v, bool reset) {
  WidenShape(FindUnitByUName("Mouth_U"), v, reset);
  WidenShape(FindUnitByUName("Mouth_D"), v, reset);
}

namespace {

// The face outline below the upper lip: widened (across) or lengthened.
void ReshapeJaw(TG& g, int v, bool reset, bool across) {
  const int face = g.FindUnitByUName("Face");
  const TU* lip = Named(g, "Mouth_U");
  if (face < 0 || lip == nullptr) return;
  const TFaceBox box = RememberBox(g);
  if (reset) {
    g.RestoreFromDesign(face);
    if (v == 0) return;
    g.GetBaseRect();
  }
  // Copied before the outline changes; only points below this row belong to the jaw. With the row
  // at 120 and a face base top of 10, a point at 110 stays and one at 111 moves.
  const int t = FloorToInt(lip->base_top);
  const double m = lip->base_left + lip->base_width / 2.0;
  TU& u = *g.Unit(face);
  for (TPointD& p : u.base_po) {
    if (FloorToInt(u.base_top + p.y) <= t) continue;
    // The side is decided by the middle of the lip, not of the face, so the jaw widens about the
    // mouth.
    if (across)
      p.x += u.base_left + p.x < m ? -v : v;
    else
      p.y += v;
  }
  u.NormalizeBase();
  LayOut(g, box);
}

}  // namespace

void TG::WidenJaw(int v, bool reset) { ReshapeJaw(*this, v, reset, true); }
void TG::LengthenJaw(int v, bool reset) { ReshapeJaw(*this, v, reset, false); }

// --- The face's other lines ---------------------------------------------------------------------

void TG::MoveLinesIn(const TRect& region, int v, bool reset) {
  // Only live shapes without a name are touched. The region is in base positions like the outlines
  // and should be taken before the features around it move.
  const TFaceBox box = RememberBox(*this);
  for (int i = 0; i < UnitCount; ++i) {
    TU& u = *Unit(i);
    if (!u.UName.empty() || u.deleted) continue;
    if (reset) {
      RestoreFromDesign(i);
      // Done per shape before the region test, which needs the restored points and their base
      // place to agree.
      u.NormalizeBase();
      GetBaseRect();
    }
    for (TPointD& p : u.base_po) {
      const double x = u.base_left + p.x, y = u.base_top + p.y;
      // The side borders are excluded but the top and bottom rows count: a point exactly on
      // region.left stays, one on region.top moves.
      if (x > region.left && x < region.right && y >= region.top && y <= region.bottom) p.y += v;
    }
    u.NormalizeBase();
  }
  LayOut(*this, box);
}

namespace {

TRect RegionRect(double l, double t, double r, double b) {
  return {FloorToInt(l), FloorToInt(t), FloorToInt(r), FloorToInt(b)};
}

// The lip's base box widened by half its width on each side.
std::pair<double, double> WidenedAcross(const TBaseBox& lip) {
  if (!lip.found) return {0, 400};
  const double w = lip.right - lip.left;
  // A lip from 100 to 140 gives 80 to 160, which takes in the lines beside the corners of the
  // mouth.
  return {lip.left - w / 2, lip.right + w / 2};
}

double MiddleY(const TBaseBox& b, double fallback) {
  return b.found ? (b.top + b.bottom) / 2 : fallback;
}

}  // namespace

// Reaches from the middle of the nose down to the bottom of the upper lip. A missing shape is
// replaced by the default side, so a region always comes back.
TRect TG::RegionAboveMouth() const {
  const TBaseBox lip = BaseBoxOf(*this, "Mouth_U");
  const auto [l, r] = WidenedAcross(lip);
  return RegionRect(l, MiddleY(BaseBoxOf(*this, "Nose"), 0), r, lip.found ? lip.bottom : 400);
}

// Reaches from the top of the lower lip to the bottom of the face.
TRect TG::RegionBelowMouth() const {
  const TBaseBox lip = BaseBoxOf(*this, "Mouth_D");
  const TBaseBox face = BaseBoxOf(*this, "Face");
  const auto [l, r] = WidenedAcross(lip);
  return RegionRect(l, lip.found ? lip.top : 0, r, face.found ? face.bottom : 400);
}

// Spans from the left eye's left side to the right eye's right side; the left eye alone gives the
// top row.
TRect TG::RegionBelowEyes() const {
  const TBaseBox left = BaseBoxOf(*this, "Eye_L");
  const TBaseBox right = BaseBoxOf(*this, "Eye_R");
  return RegionRect(left.found ? left.left : 0, left.found ? left.top : 0,
                    right.found ? right.right : 400, MiddleY(BaseBoxOf(*this, "Nose"), 400));
}

TRect TG::RegionAboveEyes() const {
  const TBaseBox left = BaseBoxOf(*this, "Eye_L");
  const TBaseBox right = BaseBoxOf(*this, "Eye_R");
  const TBaseBox brow = BaseBoxOf(*this, "Brow_L");
  // The region ends at the left eye's leftmost point, its corner, rather than at the top of its
  // box; without an eye or its points the default stays.
  double bottom = 400;
  if (const TU* eye = Named(*this, "Eye_L"); eye != nullptr && eye->BaseMinXIndex() >= 0)
    bottom = eye->base_top + eye->base_po[static_cast<size_t>(eye->BaseMinXIndex())].y;
  return RegionRect(left.found ? left.left : 0, brow.found ? brow.top : 0,
                    right.found ? right.right : 400, bottom);
}

// --- Teeth, smile and pain ------------------------------------------------------------------------

void TG::BuildTeeth(int size) {
  // The tooth shape is the mouth opening: the upper lip's lower contour joined to the lower lip's
  // upper one. It has to be rebuilt whenever the lips change. The size does not alter this outline
  // and is only stored with the shape.
  TU* tooth = Named(*this, "Tooth");
  const TU* upper = Named(*this, "Mouth_U");
  const TU* lower = Named(*this, "Mouth_D");
  if (tooth == nullptr || upper == nullptr || lower == nullptr) return;
  const TFaceBox box = RememberBox(*this);
  // The origins are cleared so that the numbers of the joined contours stand as positions; both
  // outlines are normalised only after they are set.
  tooth->Left = 0;
  tooth->Top = 0;
  tooth->SetPoText(upper->LowerContourText() + lower->UpperContourText());
  tooth->SetBasePoText(upper->BaseLowerContourText() + lower->BaseUpperContourText());
  tooth->base_left = 0;
  tooth->base_top = 0;
  tooth->tooth_size = size;
  tooth->Normalize();
  tooth->NormalizeBase();
  LayOut(*this, box);
}

void TG::SmileMouth(int angle) { BendMouth(*this, angle, true); }
void TG::PainMouth(int angle) { BendMouth(*this, angle, false); }

// --- Eye settings -----------------------------------------------------------------------------------

namespace {

// Calls set for each eye present, with true for the left one, so that a setting can treat the
// sides differently.
template <typename Set>
void ForBothEyes(TG& g, Set set) {
  if (TU* e = Named(g, "Eye_L")) set(*e, true);
  if (TU* e = Named(g, "Eye_R")) set(*e, false);
}

}  // namespace

void TG::SetEyelashes(int n) { ForBothEyes(*this, [n](TU& e, bool) { e.eyelash = n; }); }
void TG::SetEyeCentreLight(int n) { ForBothEyes(*this, [n](TU& e, bool) { e.CenterLight = n; }); }
void TG::SetEyeTears(int n) { ForBothEyes(*this, [n](TU& e, bool) { e.tears = n; }); }
void TG::SetEyeballShift(int n) { ForBothEyes(*this, [n](TU& e, bool) { e.eyedltx = n; }); }
void TG::SetEyeballShiftApart(int n) {
  // Opposite signs for the two eyes: n = 3 gives 3 and -3. This writes the same field as
  // SetEyeballShift, so the later call wins.
  ForBothEyes(*this, [n](TU& e, bool left) { e.eyedltx = left ? n : -n; });
}

// --- One step of a size value -------------------------------------------------------------------------

namespace {

// At a step's limit the shapes named (and with lines the unnamed ones) go
// back to their design outline and place, so the face is as designed.
void RestoreAsDesigned(TG& g, std::initializer_list<std::string_view> names, bool lines) {
  const TFaceBox box = RememberBox(g);
  for (int i = 0; i < g.UnitCount; ++i) {
    TU& u = *g.Unit(i);
    if (u.deleted) continue;
    // A shape without a name can be chosen only by lines; named ones are compared regardless of
    // case.
    bool chosen = lines && u.UName.empty();
    for (std::string_view n : names) chosen = chosen || (!u.UName.empty() && EqualsNoCase(u.UName, n));
    if (!chosen) continue;
    g.RestoreFromDesignWithPos(i);
    u.NormalizeBase();
  }
  // One layout after all the shapes, so the fit sees the finished face.
  LayOut(g, box);
}

void StepMouthOpen(TG& g) {
  g.size_mouth_open += 3;
  if (g.size_mouth_open < 36) {
    // Both regions are taken before the lips open, since they are derived from the lips' and the
    // nose's base boxes, which the next calls change.
    const TRect above = g.RegionAboveMouth(), below = g.RegionBelowMouth();
    g.OpenLips(3, false);
    g.MoveNose(-2, false);
    g.MoveLinesIn(above, -2, false);
    g.MoveLinesIn(below, 2, false);
    if (g.size_tooth > 0) g.BuildTeeth(g.size_tooth);
    return;
  }
  g.size_mouth_open = 0;
  // At the limit the design is restored rather than the steps taken back, because rounding and the
  // corner-line stops cannot be reversed exactly. From 0 there are eleven steps, up to 33, and the
  // twelfth lands here.
  RestoreAsDesigned(g, {"Mouth_U", "Mouth_D", "Nose"}, true);
  // The lips have returned to their design, so the opening between them must be built again.
  g.BuildTeeth(g.size_tooth);
}

void StepEyeOpen(TG& g) {
  g.size_eye_open += 3;
  if (g.size_eye_open < 21) {
    // Measured before the eyes and brows move, as their boxes give the regions' sides.
    const TRect below = g.RegionBelowEyes(), above = g.RegionAboveEyes();
    g.OpenEyes(3, false);
    g.TiltBrows(-3, false);
    g.MoveLinesIn(below, 3, false);
    g.MoveLinesIn(above, -3, false);
    return;
  }
  // The cycle restarts with narrowed eyes: the counter and the change from the design are both
  // -10, and steps of 3 then lead up to 20 before the next restart.
  g.size_eye_open = -10;
  g.OpenEyes(-10, true);
  RestoreAsDesigned(g, {"Brow_L", "Brow_R"}, true);
}

void StepToothSize(TG& g) {
  g.size_tooth += 3;
  // The sizes run 0, 3, 6, 9, 12 and back to 0.
  if (g.size_tooth > 12) g.size_tooth = 0;
  // Teeth need an open mouth. A mouth opened less than 8 is set to 8 from the design, and the
  // counter with it, so that both agree for the next mouth step.
  if (g.size_mouth_open < 8) {
    g.size_mouth_open = 8;
    const TRect above = g.RegionAboveMouth(), below = g.RegionBelowMouth();
    g.OpenLips(8, true);
    g.MoveLinesIn(above, -8, true);
    g.MoveLinesIn(below, 8, true);
  }
  g.BuildTeeth(g.size_tooth);
}

// +5, at least 20, past 30 back to 0.
int NextBendValue(int value) {
  // From 0 this gives 20, 25, 30 and then 0, which returns the mouth to its design.
  value += 5;
  if (value < 20) value = 20;
  if (value > 30) value = 0;
  return value;
}

// A value stepped by `step`, wrapping to `wrap` past `limit`.
int Stepped(int value, int step, int limit, int wrap) {
  // The limit itself is still reached: with step 3, limit 9 and wrap -9, 6 becomes 9 and 9 becomes
  // -9.
  value += step;
  return value > limit ? wrap : value;
}

}  // namespace

// Commands are matched regardless of case, and an unknown one changes nothing and answers false.
// Most sizes keep a counter on the group next to the outlines: a step changes both by the same
// amount, and past the limit the counter wraps while the outline is redone from the design, so the
// two must be changed together.
bool TG::StepFaceSize(std::string_view command) {
  auto is = [&](std::string_view n) { return EqualsNoCase(command, n); };
  if (is("mouth_open")) {
    StepMouthOpen(*this);
  } else if (is("mouth_width")) {
    size_mouth_width += 2;
    if (size_mouth_width < 26) {
      WidenLips(2, false);
      // Each widening drops the teeth: the counter is cleared and the tooth shape is rebuilt with
      // size 0 along the new lips.
      size_tooth = 0;
      BuildTeeth(0);
    } else {
      size_mouth_width = -16;
      WidenLips(-16, true);
      BuildTeeth(size_tooth);
    }
  } else if (is("eye_open")) {
    StepEyeOpen(*this);
  } else if (is("brow_height")) {
    size_brow += 3;
    if (size_brow < 31) {
      TiltBrows(3, false);
    } else {
      // The restart value is applied to the design outline, so rounding from the previous round of
      // steps does not pile up.
      size_brow = -30;
      TiltBrows(-30, true);
    }
  } else if (is("nose_height")) {
    size_nose_height += 3;
    if (size_nose_height < 16) {
      MoveNose(3, false);
    } else {
      size_nose_height = -15;
      MoveNose(-15, true);
    }
  } else if (is("nose_width")) {
    size_nose_width += 2;
    if (size_nose_width < 13) {
      WidenNose(2, false);
    } else {
      // This counter wraps to 0, where the face is as designed, so restoring the nose is enough.
      size_nose_width = 0;
      RestoreAsDesigned(*this, {"Nose"}, false);
    }
  } else if (is("tooth_size")) {
    StepToothSize(*this);
  } else if (is("face_smile")) {
    size_smile = NextBendValue(size_smile);
    SmileMouth(size_smile);
    size_tooth = 0;
  } else if (is("face_pain")) {
    size_pain = NextBendValue(size_pain);
    PainMouth(size_pain);
    size_tooth = 0;
  } else if (is("face_eyelash")) {
    size_eyelash = Stepped(size_eyelash, 3, 20, 0);
    SetEyelashes(size_eyelash);
  } else if (is("face_eyecenter")) {
    size_eyecenter = Stepped(size_eyecenter, 1, 20, 0);
    SetEyeCentreLight(size_eyecenter);
  } else if (is("face_eyetears")) {
    size_eyetears = Stepped(size_eyetears, 1, 5, 0);
    SetEyeTears(size_eyetears);
  } else if (is("face_eyedltx")) {
    size_eyedltx = Stepped(size_eyedltx, 3, 9, -9);
    // Both eyeball shifts write the same field of the eyes, so the counter of the other one is
    // cleared to match what is shown.
    size_eyedltxb = 0;
    SetEyeballShift(size_eyedltx);
  } else if (is("face_eyedltxb")) {
    size_eyedltx = 0;
    size_eyedltxb = Stepped(size_eyedltxb, 3, 9, 0);
    SetEyeballShiftApart(size_eyedltxb);
  } else if (is("jaw_width") || is("jaw_height")) {
    const bool across = is("jaw_width");
    int& value = across ? size_jaw_width : size_jaw_height;
    value += 3;
    if (value <= 12) {
      across ? WidenJaw(value, false) : LengthenJaw(value, false);
    } else {
      value = -12;
      across ? WidenJaw(-12, true) : LengthenJaw(-12, true);
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace hlxk
