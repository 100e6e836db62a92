// The element group: rotation about its box centre, its locate points, a
// given point or its bounds centre; rebuilding from its own text after a
// turn; mirroring left-right and top-bottom.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "document/group.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/figure_services.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

constexpr int kSkeletonKind = 2222;

int Floor(double v) { return static_cast<int>(std::floor(v)); }

bool IsFigureGroup(const TG& g) { return g.FirstUnitShape() == kSkeletonKind; }

// The three comma-separated fields of "x,y,angle".
void SplitThree(std::string_view text, std::string_view out[3]) {
  for (int i = 0; i < 3; ++i) {
    const size_t p = text.find(',');
    out[i] = text.substr(0, p);
    text = p == std::string_view::npos ? std::string_view{} : text.substr(p + 1);
  }
}

}  // namespace

bool TG::Rotate(double angle) {
  return RotateAbout(Floor(BoxX + BoxW / 2), Floor(BoxY + BoxH / 2), angle);
}

bool TG::RotateAbout(int cx, int cy, double angle) {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->RotateAbout(TransformPictureStore, cx, cy, angle);
  if (HasLocatePoints()) {
    // Turned as page points, stored back against the box origin as it was.
    for (TPointD& p : Locate_Po) {
      const TPointD r = RotatePointDeg(cx, cy, BoxX + p.x, BoxY + p.y, angle);
      p = {r.x - BoxX, r.y - BoxY};
    }
  }
  return UpdateBox();
}

bool TG::RotateAboutLocateCenter(double angle) {
  const int cx = Floor(BoxX + (Locate_Po[0].x + Locate_Po[1].x) / 2);
  const int cy = Floor(BoxY + (Locate_Po[0].y + Locate_Po[1].y) / 2);
  return RotateAbout(cx, cy, angle);
}

bool TG::RotateUnitsAbout(int cx, int cy, double angle) {
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->Shape != kSkeletonKind) {
      u->RotateAround(TransformPictureStore, cx, cy, angle);
      continue;
    }
    // A skeleton figure turns its joints here, keeping its own angle; its
    // bones' parts follow in RotateFigureParts about the same centre.
    const auto own_angle = u->angle;
    u->RotateAbout(TransformPictureStore, cx, cy, angle);
    u->angle = own_angle;
  }
  return UpdateBox();
}

void TG::RotateAtCenter(double angle) {
  RecalcBounds();
  const TPointD c = CenterXY();
  RotateUnitsAbout(Floor(c.x), Floor(c.y), angle);
  // A figure's parts follow its turned joints.
  if (IsFigureGroup(*this)) RotateFigureParts(angle, c);
  RecalcBounds();
}

void TG::ReloadKeepingBox() {
  if (Deleted || FirstLiveUnit() < 0) return;
  const double x = BoxX, y = BoxY, w = BoxW, h = BoxH;
  if (HasFigureUnit()) {
    // A figure's bones are settled by reading them anew.  The keys the
    // group's own text leaves out stay as they were.
    const AnsiString text = WriteText(false, {});
    const AnsiString sc_file = SC_File, suit_style = suitStyle;
    TStringList design = DesignLines;
    LoadText(text, 0, 0, true, true);
    SC_File = sc_file;
    suitStyle = suit_style;
    DesignLines = std::move(design);
  } else {
    SettleUnitsAsRead();
  }
  // The shapes are new objects: region marks no longer apply.
  RegionMarks.clear();
  // The turned outline becomes the base that later size edits start from.
  for (int i = 0; i < UnitCount; ++i) Unit(i)->StoreBase();
  BoxX = x;
  BoxY = y;
  BoxW = w;
  BoxH = h;
  BaseW = w;
  BaseH = h;
  RecordUnitOffsets(x, y);
  BaseRecorded = true;
}

bool TG::HasFigureUnit() const {
  for (int i = 0; i < UnitCount; ++i)
    if (IsFigureKind(Unit(i)->Shape)) return true;
  return false;
}

int TG::TurnFigureAround() {
  int figures = 0, turned = 0;
  for (int i = 0; i < UnitCount; ++i) {
    TU& u = *Unit(i);
    if (u.deleted || !IsFigureKind(u.Shape)) continue;
    ++figures;
    if (u.Body_Ori == 0 || u.Body_Ori == 180) {
      u.Body_Ori = 180 - u.Body_Ori;
      ++turned;
    }
  }
  return figures > 0 ? turned : -1;
}

void TG::SettleUnitsAsRead() {
  // What the group's text would leave out: deleted shapes, areas and lines
  // without points.
  std::erase_if(Units, [](const std::unique_ptr<TU>& u) { return !u->WrittenInBlock(); });
  UnitCount = static_cast<int>(Units.size());
  EditedUnit = -1;
  UnitBaseOffsets.clear();
  UnitBaseFontSizes.clear();
  for (int i = 0; i < UnitCount; ++i) Unit(i)->SettleAsRead();
  // Read with selection: a single shape is selected itself, several as the
  // whole group.
  if (UnitCount == 1) {
    Unit(0)->select = 1;
  } else if (UnitCount > 1) {
    G_select = 1;
  }
  if (HasLocatePoints()) {
    ParseLocatePoints(LocatePointsText());
  } else {
    ClearLocatePoints();
  }
  G_Ang = TextToReal(RealToText(G_Ang));
  G_Angle_BF = TextToInt(RealToText(G_Angle_BF));
}

bool TG::RotateAtCommand(QIODevice* picture_store, std::string_view text) {
  std::string_view f[3];
  SplitThree(text, f);
  const int x = TextToInt(f[0]);
  const int y = TextToInt(f[1]);
  const double angle = TextToReal(f[2]);
  QIODevice* const kept_store = TransformPictureStore;
  TransformPictureStore = picture_store;
  bool done = true;
  switch (G_select) {
    case 1:
    case 2:
      if (!IsFigureGroup(*this)) G_Ang += angle;
      RotateUnitsAbout(x, y, angle);
      ReloadKeepingBox();
      if (IsFigureGroup(*this)) RotateFigureParts(angle, TPointD{double(x), double(y)});
      break;
    case 3: {
      const int i = FirstSelectedUnit();
      if (i >= 0) {
        TU* u = Unit(i);
        const int state = u->select;
        u->RotateAround(picture_store, x, y, angle);
        u->select = state;
      } else {
        G_Ang += angle;
        RotateUnitsAbout(x, y, angle);
      }
      break;
    }
    default:
      done = false;
  }
  TransformPictureStore = kept_store;
  return done;
}

void TG::FlipHorizontal() {
  UpdateBox();
  FlipHorizontalIn(BoxX, BoxW);
}

void TG::FlipHorizontalIn(double left, double width) {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->Mirror(TransformPictureStore, left, width);
  UpdateBox();
}

void TG::FlipVertical() {
  UpdateBox();
  for (int i = 0; i < UnitCount; ++i)
    Unit(i)->MirrorVertical(TransformPictureStore, BoxY, BoxH);
  UpdateBox();
}

}  // namespace hlxk

namespace hlxk {

bool TG::FlipFigurePartsVertical(double height, double top) {
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->deleted || u->Shape != kSkeletonKind) continue;
    if (Figures().FlipFigurePartsVertical(*u, height, top)) any = true;
  }
  return any;
}

bool TG::RotateFigureParts(double angle, TPointD centre) {
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->deleted || u->Shape != TShapeKind::kSkeletonFigure) continue;
    u->RotateFigure(angle, centre.x, centre.y);
    any = true;
  }
  return any;
}

}  // namespace hlxk
