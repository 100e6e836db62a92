// Typed geometry values, base layouts, rebuilding a group from text and
// replacing its content while it keeps its place.

#include <cmath>
#include <string_view>

#include "document/group.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// Rounds down also below zero: -2.5 gives -3, where WholePart in the shape factory would give -2.
int Floor(double v) { return static_cast<int>(std::floor(v)); }

// "a,b" into its two numbers.
void SplitPair(std::string_view text, double& a, double& b) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    // Without a comma the second number is 0, so "120" means 120 and 0. A typed size then asks for
    // height 0, and a typed position for top 0.
    a = TextToReal(text);
    b = 0;
    return;
  }
  a = TextToReal(text.substr(0, comma));
  b = TextToReal(text.substr(comma + 1));
}

// Every shape moves so that the frame (or box) edge lands on value.
void PlaceEdge(TG& g, double value, bool horizontal) {
  g.UpdateBox();
  // With a frame shape the typed value is meant for the frame, not the box. If the box starts at
  // 40 and the frame at 50, b is 10, and typing 100 moves the frame to 100 + (50 - 40) - 10 = 100.
  // Without a frame b stays 0 and the box edge lands on the value.
  const int f = g.FindFrameUnit();
  double b = 0;
  if (f >= 0) b = horizontal ? g.Unit(f)->Left - g.BoxX : g.Unit(f)->Top - g.BoxY;
  const double box = horizontal ? g.BoxLeft() : g.BoxTop();
  for (int i = 0; i < g.UnitCount; ++i) {
    TU* u = g.Unit(i);
    if (horizontal)
      u->Left = value + (std::floor(u->Left) - box) - b;
    else
      u->Top = value + (std::floor(u->Top) - box) - b;
    u->Normalize();
  }
  // The box is measured for the moved shapes, and once more after the arcs have been refreshed.
  g.UpdateBox();
  g.RefreshArcs();
  g.UpdateBox();
}

// The size a typed side asks of the box: as typed without a frame side,
// else scaled so that the frame gets that size.
double BoxSideFor(double typed, double box_side, double frame_side, bool has_frame) {
  // A box 120 wide around a frame 100 wide, with 50 typed, gives 50 * 120 / 100 = 60 for the box.
  // A frame side of 0 cannot be divided by, so the typed value is used as it is.
  if (!has_frame || frame_side == 0) return typed;
  return std::floor(typed * box_side / frame_side);
}

void ResizeTyped(TG& g, bool set_w, double w, bool set_h, double h) {
  g.UpdateBox();
  g.StoreBase();
  g.BaseW = g.BoxW;
  g.BaseH = g.BoxH;
  // Must follow StoreBase, which fills UnitBaseOffsets itself, measured from the base rectangle.
  g.RecordUnitOffsets(g.BoxX, g.BoxY);
  const int f = g.FindFrameUnit();
  const double fw = f >= 0 ? g.Unit(f)->Width : 0;
  const double fh = f >= 0 ? g.Unit(f)->Height : 0;
  // A side that was not typed keeps the box's present size, which makes its scale factor 1.
  const double nw = set_w ? BoxSideFor(w, g.BoxW, fw, f >= 0) : g.BoxW;
  const double nh = set_h ? BoxSideFor(h, g.BoxH, fh, f >= 0) : g.BoxH;
  g.ScaleToSize(nw, nh);
  g.UpdateBox();
}

bool IsFigureGroup(const TG& g) { return g.SingleShapeCode() == "2222"; }

}  // namespace

// Returns false on every path, so the result does not tell whether a value was applied.
bool TG::SetTypedValue(int code, std::string_view text) {
  if (Deleted) return false;
  const int i = FirstSelectedUnit();
  if (i < 0) return false;
  TU* u = Unit(i);
  // In this state the value goes to the one outline point at po_idx. Codes 1 and 2 set its x and
  // y; other codes change nothing.
  if (u->select == 2) {
    const int n = static_cast<int>(u->Po.size());
    if (u->po_idx < 0 || u->po_idx >= n) return false;
    TPointD& p = u->Po[static_cast<size_t>(u->po_idx)];
    // Points are stored relative to the box, so a typed 150 with the box at 100 becomes 50.
    if (code == 1) p.x = TextToReal(text) - BoxLeft();
    if (code == 2) p.y = TextToReal(text) - BoxTop();
    return false;
  }
  if (G_select > 0) SetGeometryValue(code, text);
  return false;
}

bool TG::SetGeometryValue(int code, std::string_view text) {
  // Codes 12 and 13 ignore this number and split the text into a pair themselves. Code 7 uses no
  // value. An unknown code changes nothing but still returns true.
  const double v = TextToReal(text);
  switch (code) {
    case 1: PlaceEdge(*this, v, true); break;
    case 2: PlaceEdge(*this, v, false); break;
    case 3: ResizeTyped(*this, true, v, false, 0); break;
    case 4: ResizeTyped(*this, false, 0, true, v); break;
    case 5:
      if (v != 0) {
        // The centre is taken before the rotation and the reload, so that the figure parts turn
        // about the point the group had at the start.
        const TPointD centre = CenterXY();
        Rotate(v);
        ReloadKeepingBox();
        RotateFigureParts(v, centre);
      }
      break;
    case 6:
      if (v != 0) {
        TiltForwardBack(v);
        ReloadKeepingBox();
      }
      break;
    case 7: TaperBottom(); break;
    case 8: StretchQuadrantV(Floor(v)); break;
    case 9: StretchQuadrantH(Floor(v)); break;
    case 10: ShearHorizontal(Floor(v)); break;
    case 11: ShearVertical(Floor(v)); break;
    case 12: {
      double w = 0, h = 0;
      SplitPair(text, w, h);
      ResizeTyped(*this, true, w, true, h);
      break;
    }
    case 13: {
      double x = 0, y = 0;
      SplitPair(text, x, y);
      // Each call measures the box afresh, so the vertical move starts from the result of the
      // horizontal one.
      PlaceEdge(*this, x, true);
      PlaceEdge(*this, y, false);
      break;
    }
    default: break;
  }
  return true;
}

// Records the state that ScaleToSize works from. The shapes store their own bases before the base
// rectangle is read. BaseW and BaseH are copied from the box, so the box must be up to date, which
// ResizeTyped ensures by calling UpdateBox first.
void TG::StoreBase() {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->StoreBase();
  const TRect base = GetBaseRect();
  UnitBaseOffsets.assign(static_cast<size_t>(UnitCount), TPointD{});
  for (int i = 0; i < UnitCount; ++i) {
    const TU* u = Unit(i);
    UnitBaseOffsets[static_cast<size_t>(i)] = {u->Left - base.left, u->Top - base.top};
  }
  BaseW = BoxW;
  BaseH = BoxH;
}

void TG::ScaleToSize(double width, double height) {
  // Besides skipping deleted and hidden groups, this keeps the two divisions below from dividing
  // by zero.
  if (Deleted || G_Hide || BaseW == 0 || BaseH == 0) return;
  // Factors are relative to the stored base, not the present size, so repeated calls do not add
  // up: from a base of 200, 300 gives 1.5 and a following 100 gives 0.5.
  ScaleX = width / BaseW;
  ScaleY = height / BaseH;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    // A shape without a stored offset, such as one added since StoreBase, falls back to its
    // present distance from the box.
    const TPointD off = static_cast<size_t>(i) < UnitBaseOffsets.size()
                            ? UnitBaseOffsets[static_cast<size_t>(i)]
                            : TPointD{u->Left - BoxX, u->Top - BoxY};
    // Rounded down to whole steps: an offset of 33 at 1.5 becomes 49.
    u->Left = BoxX + std::floor(ScaleX * off.x);
    u->Top = BoxY + std::floor(ScaleY * off.y);
    u->ScaleFromBase(ScaleX, ScaleY);
    if (u->arc_mode) {
      u->SyncPo3();
      u->ExpandArcs();
    }
  }
  // The box stays as the caller set it: the shapes are laid out from their
  // base positions, and measuring the floored layout here would move the
  // side the caller holds still by a pixel at every step of a handle drag.
}

void TG::ReplaceFromText(std::string_view text) { LoadText(text, 0, 0, false, true); }

// Line i belongs to shape i and reads "name=x,y=outline" or "name=outline". A null design means
// the group's own DesignLines; with none of those the result is false. Shapes beyond the last line
// stay unchanged.
bool TG::ApplyDesignLines(const AnsiString* design) {
  if (design == nullptr && DesignLines.Count() == 0) return false;
  // Taken once before any outline changes, so all positions are measured from the same origin.
  const TPoint origin = RecalcBoundsOrigin();
  TStringList given;
  if (design != nullptr) given.SetText(*design);
  const TStringList& lines = design != nullptr ? given : DesignLines;
  for (int i = 0; i < UnitCount; ++i) {
    const std::string_view line =
        i < lines.Count() ? std::string_view(lines[i]) : std::string_view();
    const size_t eq = line.find('=');
    const std::string_view name = line.substr(0, eq);
    const std::string_view rest =
        eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
    const size_t eq2 = rest.find('=');
    std::string_view pos = rest.substr(0, eq2);
    std::string_view outline =
        eq2 == std::string_view::npos ? std::string_view() : rest.substr(eq2 + 1);
    // With a single "=" the part after it was read as the position, so it is moved over to the
    // outline. The same happens when the outline after a second "=" is empty.
    if (outline.empty()) {
      outline = pos;
      pos = {};
    }
    if (outline.empty()) continue;
    TU* u = Unit(i);
    u->UName.assign(name);
    u->SetPoText(outline);
    const size_t comma = pos.find(',');
    const std::string_view px = pos.substr(0, comma);
    const std::string_view py =
        comma == std::string_view::npos ? std::string_view() : pos.substr(comma + 1);
    // For "leaf=10,20=0,0;5,5;" and an origin of 100,50 the shape goes to 110,70.
    u->Left = TextToInt(px) + origin.x;
    u->Top = TextToInt(py) + origin.y;
  }
  return true;
}

void TG::ReplaceKeepingBox(std::string_view text) {
  // Saved before the load replaces the content. Setting the box comes last, so the rotation does
  // not alter the final place and size.
  const double x = BoxX, y = BoxY, w = BoxW, h = BoxH;
  LoadText(text, 0, 0, false, true);
  if (G_Ang != 0) {
    Rotate(G_Ang);
    ReloadKeepingBox();
  }
  SetBoxFromBase(x, y, w, h);
}

void TG::ReplaceFigureKeepingPose(std::string_view text) {
  // Position, pose and order are all read before LoadText replaces the shapes they come from.
  const double left = BoxX, top = BoxY;
  const AnsiString pose = FirstPoseLine();
  const int order = Order;
  LoadText(text, 0, 0, false, true);
  Order = order;
  UpdateBox();
  const int last = LastLiveUnit();
  if (last >= 0) {
    double sx = 1, sy = 1;
    Unit(last)->ApplyPoseLine(pose, {}, sx, sy, 1, 1, true);
  }
  UpdateBox();
  // Shifts by the difference measured after the pose is applied: an old left of 100 and a new one
  // of 130 give -30. Unlike ReplaceKeepingBox, this does not restore the size.
  MoveBy(left - BoxX, top - BoxY);
}

void TG::ReplaceFigureHead(std::string_view text) {
  const int last = LastLiveUnit();
  // Without a live shape nothing happens.
  if (last >= 0) Figures().ReplaceBoneParts(*Unit(last), kHeadJoint, text);
}

// Content replacement by material kind: a figure material keeps a figure
// group's pose, any other material becomes a figure group's head; other
// groups keep their box.
namespace {
void ReplaceContent(TG& g, std::string_view kind, std::string_view text) {
  const bool figure_group = IsFigureGroup(g);
  if (kind == "2222") {
    if (figure_group)
      g.ReplaceFigureKeepingPose(text);
    else
      g.ReplaceKeepingBox(text);
  } else if (figure_group) {
    g.ReplaceFigureHead(text);
  } else {
    g.ReplaceKeepingBox(text);
  }
}
}  // namespace

bool TG::ReplaceNamedContent(std::string_view kind, std::string_view text,
                             std::string_view new_name, std::string_view name) {
  // A group without a name never matches, not even when an empty name is asked for.
  if (GName.empty() || !EqualsNoCase(GName, name)) return false;
  ReplaceContent(*this, kind, text);
  // Set after the replacement, so the new name stands whatever the load did to GName.
  GName.assign(new_name);
  return true;
}

bool TG::ReplaceSelectedContent(std::string_view kind, std::string_view text) {
  if (G_select <= 0) return false;
  ReplaceContent(*this, kind, text);
  return true;
}

}  // namespace hlxk
