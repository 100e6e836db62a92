// The element group: creation, clearing, locate points, face sizes, design
// lines and the small selection operations.
#include "document/group.h"

#include <QImage>

#include "document/frame_sequence.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/coordinate_limit.h"
#include "shapes/png_image.h"
#include "shapes/pooled_blocks.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// The pivot mark of the edit frame, drawn round the frame's pivot.
constexpr std::string_view kPivotOutline =
    "0,9;0,12;3,13;3,15;2,17;4,19;7,18;8,18;9,21;13,21;14,18;16,18;19,19;20,17;19,15;19,13;"
    "22,12;22,9;19,8;19,6;20,3;19,2;16,3;14,2;13,0;9,0;8,2;7,3;4,1;2,3;3,6;3,8;";

// Parses "x,y;x,y;..." into whole points: as many points as the text has
// ';' (at most max_points when that is not negative); a number ends at ','
// (x) or ';' (y) and reads as 0 when it is no number.
TmyPo ParseIntPoints(std::string_view text) {
  TmyPo points;
  size_t count = 0;
  for (char c : text) count += (c == ';') ? 1 : 0;
  points.reserve(count);
  AnsiString number;
  TPoint p;
  for (char c : text) {
    if (points.size() >= count) break;
    if (c == ',') {
      p.x = TextToInt(number);
      number.clear();
    } else if (c == ';') {
      p.y = TextToInt(number);
      number.clear();
      points.push_back(p);
      p = TPoint{};
    } else {
      number += c;
    }
  }
  return points;
}

}  // namespace

TG::TG() {
  ClearFaceSizes();
  ClearLocatePoints();
}

TG::~TG() { Clear(); }

void* TG::operator new(size_t size) { return PoolOf<TG>().Take(size); }
void TG::operator delete(void* block, size_t size) { PoolOf<TG>().Give(block, size); }

void TG::Clear() {
  FrameSequence.reset();
  MaskPng0.reset();
  MaskPng1.reset();
  Picture.reset();
  FrameImage.reset();
  PictureBitmap.reset();
  WorkBitmap.reset();
  DesignLines.Clear();
  ClearLocatePoints();
  suitStyle.clear();
  SC_File.clear();
  // Freeing a shape cannot fail (its destructor throws nothing), so every
  // shape is freed and the count reset.
  Units.clear();
  UnitBaseOffsets.clear();
  UnitBaseFontSizes.clear();
  UnitCount = 0;
  EditedUnit = -1;
}

const TmyPo& TG::PivotOutline() {
  // Parsed once and shared: no group holds a copy of it.
  static const TmyPo pivot = ParseIntPoints(kPivotOutline);
  return pivot;
}

void TG::ParseTrackPoints(std::string_view text) { TrackPoints = ParseIntPoints(text); }

void TG::ClearLocatePoints() {
  Locate_Po[0] = TPointD{};
  Locate_Po[1] = TPointD{};
}

bool TG::HasLocatePoints() const {
  return Locate_Po[0].x != Locate_Po[1].x || Locate_Po[0].y != Locate_Po[1].y;
}

AnsiString TG::LocatePointsText() const {
  return RealToText(Locate_Po[0].x) + "," + RealToText(Locate_Po[0].y) + ";" +
         RealToText(Locate_Po[1].x) + "," + RealToText(Locate_Po[1].y);
}

void TG::ParseLocatePoints(std::string_view text) {
  const AnsiString first = SplitBefore(";", text);
  const AnsiString second = SplitAfter(";", text);
  Locate_Po[0].x = TextToReal(SplitBefore(",", first));
  Locate_Po[0].y = TextToReal(SplitAfter(",", first));
  Locate_Po[1].x = TextToReal(SplitBefore(",", second));
  Locate_Po[1].y = TextToReal(SplitAfter(",", second));
  ClampCoordinates(Locate_Po);
}

void TG::ClearFaceSizes() {
  size_eye_open = size_mouth_open = size_mouth_width = size_brow = 0;
  size_tooth = size_nose_height = size_nose_width = size_smile = 0;
  size_pain = size_eyelash = size_eyecenter = size_eyetears = 0;
  size_eyedltx = size_eyedltxb = size_jaw_width = size_jaw_height = 0;
}

void TG::CaptureDesign() {
  DesignLines.Clear();
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->deleted) continue;
    DesignLines.Add(u->SummaryLine());
  }
}

bool TG::NudgeUnits(int dx, int dy) {
  for (int i = 0; i < UnitCount; ++i) {
    Unit(i)->Left = ClampCoordinate(Unit(i)->Left + dx);
    Unit(i)->Top = ClampCoordinate(Unit(i)->Top + dy);
  }
  return false;
}

void TG::PaintOffset(TBitmap& bitmap, QIODevice* picture_store, int dx, int dy) {
  if (Deleted || G_Hide) return;
  for (int i = 0; i < UnitCount; ++i) Unit(i)->DrawOffset(bitmap, picture_store, dx, dy);
}

void TG::SelectAllUnits() {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->select = 1;
}

void TG::ClearUnitSelection() {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->select = 0;
}

int TG::SelectWhole() {
  const int live = LiveUnitCount();
  if (live > 1) {
    Deselect();
    G_select = 1;
  } else {
    SelectAllUnits();
    G_select = 2;
  }
  return live;
}

bool TG::SelectIfTouched(int x1, int y1, int x2, int y2) {
  if (Deleted) return true;
  ClearUnitSelection();
  bool touched = false;
  for (int i = 0; i < UnitCount && !touched; ++i) {
    TU* u = Unit(i);
    touched = !u->deleted && !u->locked && u->OverlapsRect(x1, y1, x2, y2);
  }
  if (touched) {
    Deselect();
    if (LiveUnitCount() == 1) {
      SelectAllUnits();
      G_select = 2;
    } else {
      G_select = 1;
    }
  }
  return true;
}

bool TG::SelectUnitsInRect(int x1, int y1, int x2, int y2) {
  if (Deleted) return true;
  ClearUnitSelection();
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (!u->deleted && !u->locked && u->OverlapsRect(x1, y1, x2, y2)) u->select = 1;
  }
  return true;
}

}  // namespace hlxk
